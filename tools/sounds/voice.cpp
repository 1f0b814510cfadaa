// Voice lines: a synthesiser speaks the words in the speaker's voice (a child, the teacher, a
// group of children together, a crowd), then the take is cleaned up: rumble filtered out,
// silence trimmed, kept between 0.3 and 4 seconds, evened out (compressed) so that its soft
// consonants carry, faded at both ends so it starts and ends at rest.
//
// The words are spoken by natural voices: festival's HTS voice for the teacher, flite's voices
// for the children. A child is the synthesiser's adult voice given a child's pitch (flite sets
// it in the voice's own excitation, so the voice stays smooth) and a child's shorter vocal tract:
// the take is read faster than it was made, which raises every resonance, and the synthesiser
// was asked for a pitch and pace that much lower and slower, so that the child comes out at the
// pitch and pace of their recipe. espeak-ng's many cheap voices make the crowds.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/audio_wav.hpp"
#include "recipe.hpp"

extern char** environ;

namespace snd {
namespace {

constexpr double kMinSeconds = 0.32;  // a word of its own, with a breath after it
constexpr double kMaxSeconds = 3.8;

const std::set<std::string> kMoods = {"laugh", "sob", "worry", "wonder", "babble"};

const Speaker& findSpeaker(const Context& ctx, const std::string& name, const Params& p) {
  auto it = ctx.speakers.find(name);
  if (it == ctx.speakers.end()) p.fail("unknown speaker \"" + name + "\"");
  return it->second;
}

std::string fixed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

std::string tempPath(Context& ctx, const char* what, const char* ext) {
  return ctx.tempDir + "/" + what + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(ctx.tempCounter.fetch_add(1)) + ext;
}

// A scheme string holding `text`.
std::string schemeString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The take a synthesiser wrote, as a mono buffer at its own rate.
Buffer readTake(const std::string& path, const std::string& who, const std::string& where, int& rate) {
  engine::PcmData pcm;
  try {
    pcm = engine::readWavFile(path);
  } catch (const engine::AudioError& e) {
    std::remove(path.c_str());
    throw RecipeError(where + ": " + who + "'s output: " + e.what());
  }
  std::remove(path.c_str());
  rate = pcm.rate;
  std::vector<std::int16_t> mono = engine::toMono(pcm, pcm.rate);
  Buffer b(mono.size());
  for (std::size_t i = 0; i < mono.size(); ++i) b[i] = mono[i] / 32768.0f;
  return b;
}

}  // namespace

void runProgram(const std::string& program, const std::vector<std::string>& args,
                const std::string& stdoutPath, const std::string& what, const std::string& where) {
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                   stdoutPath.empty() ? "/dev/null" : stdoutPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw RecipeError(where + ": cannot run " + program + ": " + std::strerror(rc));
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw RecipeError(where + ": waiting for " + program + ": " + std::strerror(errno));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw RecipeError(where + ": " + what);
}

Buffer speak(Context& ctx, const Speaker& speaker, const std::string& words, double speedFactor,
             const std::string& where) {
  if (words.empty() || words[0] == '-')
    throw RecipeError(where + ": words must not be empty or start with '-'");
  for (unsigned char c : words)
    if (c < 0x20) throw RecipeError(where + ": words must be one line of text");
  std::string path = tempPath(ctx, "speak", ".wav");
  const std::string failed = "\"" + words + "\" could not be spoken (voice \"" + speaker.voice + "\")";
  const bool child = !ctx.unshifted;
  const double formant = child ? speaker.formant : 1.0;
  const double pace = speaker.tempo * speedFactor;
  std::string who;

  switch (speaker.engine) {
    case Engine::Espeak: {
      who = "espeak-ng";
      std::string speed =
          std::to_string(std::max(80, static_cast<int>(std::lround(speaker.speed * speedFactor))));
      runProgram(ctx.espeak,
                 {"espeak-ng", "-v", speaker.voice, "-p", std::to_string(speaker.pitch), "-s", speed, "-g",
                  std::to_string(speaker.gap), "-w", path, words},
                 "", "espeak-ng failed: " + failed, where);
      break;
    }
    case Engine::Flite: {
      who = "flite";
      // Made slower and lower by the formant factor: reading it faster brings both back.
      std::vector<std::string> args = {"flite",
                                       "-voice",
                                       speaker.voice,
                                       "-o",
                                       path,
                                       "--setf",
                                       "duration_stretch=" + fixed(formant / pace)};
      if (child && speaker.f0 > 0) {
        args.insert(args.end(), {"--setf", "int_f0_target_mean=" + fixed(speaker.f0 / formant)});
        if (speaker.f0Range > 0)
          args.insert(args.end(), {"--setf", "int_f0_target_stddev=" + fixed(speaker.f0Range / formant)});
      }
      args.insert(args.end(), {"-t", words});
      runProgram(ctx.flite, args, "", "flite failed: " + failed, where);
      break;
    }
    case Engine::Festival: {
      who = "festival";
      // The HTS engine takes its pace as a rate ("-r", above 1 quicker) after the voice's own
      // settings.
      std::string script = tempPath(ctx, "speak", ".scm");
      {
        std::ofstream out(script);
        out << "(voice_" << speaker.voice << ")\n"
            << "(set! hts_engine_params (append " << speaker.voice
            << "::hts_engine_params (list (list \"-r\" " << fixed(pace) << "))))\n"
            << "(set! line (Utterance Text " << schemeString(words) << "))\n"
            << "(utt.synth line)\n"
            << "(utt.save.wave line " << schemeString(path) << " 'riff)\n";
        if (!out) throw RecipeError(where + ": cannot write " + script);
      }
      try {
        runProgram(ctx.festival, {"festival", "--batch", script}, "", "festival failed: " + failed, where);
      } catch (const RecipeError&) {
        std::remove(script.c_str());
        std::remove(path.c_str());
        throw;
      }
      std::remove(script.c_str());
      break;
    }
  }
  int rate = 0;
  Buffer take = readTake(path, who, where, rate);
  return resample(take, rate * formant, kRate);
}

Speaker varied(const Speaker& s, double pitchSpread, double tempoSpread, Rng& rng) {
  Speaker v = s;
  int steps = static_cast<int>(std::lround(pitchSpread * 100));
  switch (s.engine) {
    case Engine::Espeak:
      v.pitch = std::clamp(s.pitch + rng.range(-steps, steps), 0, 99);
      if (tempoSpread > 0)
        v.speed = static_cast<int>(s.speed * rng.uniform(1 - tempoSpread, 1 + tempoSpread));
      break;
    case Engine::Flite:
      if (s.f0 > 0) v.f0 = s.f0 * rng.uniform(1 - pitchSpread, 1 + pitchSpread);
      [[fallthrough]];
    case Engine::Festival:
      if (tempoSpread > 0) v.tempo = s.tempo * rng.uniform(1 - tempoSpread, 1 + tempoSpread);
      break;
  }
  return v;
}

Speaker readSpeaker(const std::string& name, const Params& p) {
  Speaker s;
  s.name = name;
  s.chorus = p.texts("chorus", {});
  if (!s.chorus.empty()) return s;
  std::string engine = p.text("engine");
  s.voice = p.text("voice");
  if (s.voice.empty() || s.voice[0] == '-') p.fail("bad \"voice\"");
  auto inRange = [&](const char* key, double value, double lo, double hi) {
    if (value < lo || value > hi)
      p.fail("\"" + std::string(key) + "\" must be " + fixed(lo) + " to " + fixed(hi));
    return value;
  };
  if (engine == "espeak-ng") {
    s.engine = Engine::Espeak;
    s.pitch = p.integer("pitch", 50);
    s.speed = p.integer("speed", 175);
    s.gap = p.integer("gap", 0);
    if (s.pitch < 0 || s.pitch > 99) p.fail("\"pitch\" must be 0 to 99");
    if (s.speed < 80 || s.speed > 450) p.fail("\"speed\" must be 80 to 450 words a minute");
  } else if (engine == "flite" || engine == "festival") {
    s.engine = engine == "flite" ? Engine::Flite : Engine::Festival;
    s.tempo = inRange("tempo", p.num("tempo", 1.0), 0.5, 2.0);
    if (s.engine == Engine::Flite) {
      s.f0 = p.num("f0", 0.0);
      if (s.f0 != 0) inRange("f0", s.f0, 80, 600);
      s.f0Range = inRange("f0Range", p.num("f0Range", 0.0), 0, 200);
      s.formant = inRange("formant", p.num("formant", 1.0), 0.8, 1.5);
    } else {
      // festival's voice is named in scheme, and only an HTS voice takes its pace as we set it.
      for (char c : s.voice)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') p.fail("bad \"voice\"");
      if (s.voice.size() < 4 || s.voice.substr(s.voice.size() - 4) != "_hts")
        p.fail("festival speaks here with an HTS voice (a name ending in _hts)");
    }
  } else {
    p.fail("\"engine\" must be festival, flite or espeak-ng");
  }
  return s;
}

namespace {

// Several voices saying the same words, each a little early or late.
Buffer chorus(Context& ctx, const Speaker& group, const std::string& words, double speedFactor,
              const Params& p, Rng& rng) {
  Buffer mix;
  for (const std::string& member : group.chorus) {
    Buffer take =
        speak(ctx, varied(findSpeaker(ctx, member, p), 0.06, 0.07, rng), words, speedFactor, p.where());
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

Buffer makeVoice(const Params& p, Context& ctx, bool loop, Rng& rng) {
  const Speaker& who = findSpeaker(ctx, p.text("speaker"), p);
  std::string words = p.text("words");
  bool phone = p.flag("phone", false);
  double speedFactor = p.num("speed", 1.0);
  double gapAfter = p.num("gapAfter", loop ? 0.3 : 0.0);  // a loop's breath before it repeats
  // A line of sounds rather than words: laughing, sobbing, babble, "uh oh", "hmm?".
  std::string mood = p.text("mood", "");
  if (!mood.empty() && !kMoods.count(mood)) p.fail("\"mood\" must be laugh, sob, worry, wonder or babble");

  Buffer b;
  for (int attempt = 0; attempt < 4; ++attempt) {
    b = who.chorus.empty() ? speak(ctx, who, words, speedFactor, p.where())
                           : chorus(ctx, who, words, speedFactor, p, rng);
    // Rumble and the DC offset out.
    Biquad hp = Biquad::highpass(90);
    for (float& x : b) x = hp.process(x);
    trimSilence(b, 0.015f);
    if (secondsOf(b.size()) <= kMaxSeconds) break;
    speedFactor *= 1.2;  // too long: say it a little quicker
  }
  if (b.empty()) p.fail("the voice produced silence for \"" + words + "\"");
  if (secondsOf(b.size()) > kMaxSeconds)
    p.fail("\"" + words + "\" takes " + std::to_string(secondsOf(b.size())) +
           " s even spoken quickly; shorten it");
  if (mood == "sob") shake(b, 6.5, 0.0025, 0.5);  // the voice breaks and throbs
  compress(b, 0.1f, 3.0);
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
