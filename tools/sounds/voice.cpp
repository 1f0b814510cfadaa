// Voice lines: espeak-ng speaks the words in the speaker's voice (a child, the teacher, a group
// of children together, a crowd), then the take is cleaned up: rumble filtered out, silence
// trimmed, kept between 0.3 and 4 seconds, faded at both ends so it starts and ends at rest.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/audio_wav.hpp"
#include "recipe.hpp"

extern char** environ;

namespace snd {
namespace {

constexpr double kMinSeconds = 0.32;  // a word of its own, with a breath after it
constexpr double kMaxSeconds = 3.8;

const Speaker& findSpeaker(const Context& ctx, const std::string& name, const Params& p) {
  auto it = ctx.speakers.find(name);
  if (it == ctx.speakers.end()) p.fail("unknown speaker \"" + name + "\"");
  return it->second;
}

Buffer speakOnce(Context& ctx, const Speaker& who, const std::string& words, double speedFactor,
                 const Params& p, Rng& rng, bool jitter) {
  Speaker s = who;
  s.speed = static_cast<int>(std::lround(s.speed * speedFactor));
  if (jitter) {
    // In a group no two say it quite alike.
    s.pitch = std::clamp(s.pitch + rng.range(-6, 6), 0, 99);
    s.speed = static_cast<int>(s.speed * rng.uniform(0.93, 1.07));
  }
  return speak(ctx, s, words, 1.0, p.where());
}

// Several voices saying the same words, each a little early or late.
Buffer chorus(Context& ctx, const Speaker& group, const std::string& words, double speedFactor,
              const Params& p, Rng& rng) {
  Buffer mix;
  for (const std::string& member : group.chorus) {
    Buffer take = speakOnce(ctx, findSpeaker(ctx, member, p), words, speedFactor, p, rng, true);
    trimSilence(take, 0.02f, 0.0, 0.02);
    normalize(take, 1.0f);
    addAt(mix, take, static_cast<long>(framesOf(rng.uniform(0.0, 0.07))),
          static_cast<float>(rng.uniform(0.6, 1.0)));
  }
  return mix;
}

// As heard through a phone: only the speech band, slightly driven.
void phoneColour(Buffer& b) {
  Biquad hp1 = Biquad::highpass(350), hp2 = Biquad::highpass(350);
  Biquad lp1 = Biquad::lowpass(3200), lp2 = Biquad::lowpass(3200);
  float peak = peakOf(b);
  for (float& x : b)
    x = saturate(lp2.process(lp1.process(hp2.process(hp1.process(x)))) / std::max(peak, 1e-6f), 2.5f);
}

}  // namespace

Buffer speak(Context& ctx, const Speaker& speaker, const std::string& words, double speedFactor,
             const std::string& where) {
  if (words.empty() || words[0] == '-')
    throw RecipeError(where + ": words must not be empty or start with '-'");
  std::string path = ctx.tempDir + "/speak-" + std::to_string(::getpid()) + "-" +
                     std::to_string(ctx.tempCounter.fetch_add(1)) + ".wav";
  std::string pitch = std::to_string(speaker.pitch);
  std::string speed =
      std::to_string(std::max(80, static_cast<int>(std::lround(speaker.speed * speedFactor))));
  std::string gap = std::to_string(speaker.gap);
  std::vector<std::string> args = {"espeak-ng", "-v", speaker.voice, "-p", pitch, "-s",
                                   speed,       "-g", gap,           "-w", path,  words};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Quiet: espeak-ng has nothing to say on its standard output when writing a file.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, ctx.espeak.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw RecipeError(where + ": cannot run " + ctx.espeak + ": " + std::strerror(rc));
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw RecipeError(where + ": waiting for espeak-ng: " + std::strerror(errno));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::remove(path.c_str());
    throw RecipeError(where + ": espeak-ng failed (voice \"" + speaker.voice + "\", words \"" + words +
                      "\")");
  }
  engine::PcmData pcm;
  try {
    pcm = engine::readWavFile(path);
  } catch (const engine::AudioError& e) {
    std::remove(path.c_str());
    throw RecipeError(where + ": espeak-ng's output: " + e.what());
  }
  std::remove(path.c_str());
  std::vector<std::int16_t> mono = engine::toMono(pcm, kRate);
  Buffer b(mono.size());
  for (std::size_t i = 0; i < mono.size(); ++i) b[i] = mono[i] / 32768.0f;
  return b;
}

Buffer makeVoice(const Params& p, Context& ctx, bool loop, Rng& rng) {
  const Speaker& who = findSpeaker(ctx, p.text("speaker"), p);
  std::string words = p.text("words");
  bool phone = p.flag("phone", false);
  double speedFactor = p.num("speed", 1.0);
  double gapAfter = p.num("gapAfter", loop ? 0.3 : 0.0);  // a loop's breath before it repeats

  Buffer b;
  for (int attempt = 0; attempt < 4; ++attempt) {
    b = who.chorus.empty() ? speakOnce(ctx, who, words, speedFactor, p, rng, false)
                           : chorus(ctx, who, words, speedFactor, p, rng);
    // Rumble and the DC offset out.
    Biquad hp = Biquad::highpass(90);
    for (float& x : b) x = hp.process(x);
    trimSilence(b, 0.015f);
    if (secondsOf(b.size()) <= kMaxSeconds) break;
    speedFactor *= 1.2;  // too long: say it a little quicker
  }
  if (b.empty()) p.fail("espeak-ng produced silence for \"" + words + "\"");
  if (secondsOf(b.size()) > kMaxSeconds)
    p.fail("\"" + words + "\" takes " + std::to_string(secondsOf(b.size())) +
           " s even spoken quickly; shorten it");
  if (phone) phoneColour(b);
  if (int claps = p.integer("claps", 0); claps > 0) {
    // A cheer with hands clapping under it.
    Buffer bed = clappingBed(std::min(secondsOf(b.size()) + 0.4, kMaxSeconds), claps, ctx, rng);
    normalize(bed, 0.45f * peakOf(b));
    addAt(b, bed, 0);
  }
  fadeIn(b, 0.004);
  fadeOut(b, 0.03);
  if (secondsOf(b.size()) < kMinSeconds) b.resize(framesOf(kMinSeconds), 0.0f);
  if (gapAfter > 0) b.resize(std::min(b.size() + framesOf(gapAfter), framesOf(kMaxSeconds + 0.15)), 0.0f);
  return b;
}

}  // namespace snd
