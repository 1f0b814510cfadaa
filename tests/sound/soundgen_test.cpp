// The sound generator's voices: the resampler that makes a child's smaller body, a child who
// comes out at the pitch of their recipe (and at the synthesiser's own when unshifted), and
// the faults a speakers' table or a missing synthesiser are reported with.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dsp.hpp"
#include "engine/audio_wav.hpp"
#include "support/scratch.hpp"

// Sines of known frequency go straight through snd::resample and are measured by zero crossings
// and RMS; the rest runs the generator program as a child process and judges it by exit status,
// stderr and the WAV it leaves. In those tests table() must write the recipes before generate()
// runs, and pitchOfLine() reads what the latest run wrote. The stages share nothing but files in
// the fixture's scratch directory, and a second run replaces the recording of the first.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Amplitude 0.5 gives an RMS of 0.5 / sqrt(2), about 0.354, which the level checks compare
// against.
snd::Buffer sine(double hz, double rate, double seconds) {
  snd::Buffer b(static_cast<std::size_t>(rate * seconds));
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<float>(0.5 * std::sin(snd::kTwoPi * hz * i / rate));
  return b;
}

// Frequency by counting upward zero crossings over the middle of the buffer.
double frequencyOf(const snd::Buffer& b, double rate) {
  // Only the middle half is measured, because near the ends a resampling filter has input on one
  // side only.
  std::size_t from = b.size() / 4, to = 3 * b.size() / 4, first = 0, last = 0, count = 0;
  for (std::size_t i = from; i + 1 < to; ++i)
    if (b[i] <= 0 && b[i + 1] > 0) {
      if (count == 0) first = i;
      last = i;
      ++count;
    }
  // N crossings enclose N - 1 whole periods, hence count - 1. Fewer than two crossings give 0,
  // which also avoids dividing by a zero distance.
  return count > 1 ? (count - 1) * rate / static_cast<double>(last - first) : 0;
}

double rmsOfMiddle(const snd::Buffer& b) {
  snd::Buffer mid(b.begin() + static_cast<long>(b.size() / 4),
                  b.begin() + static_cast<long>(3 * b.size() / 4));
  return snd::rmsOf(mid);
}

TEST(Resample, KeepsAToneAndItsLevelAcrossRates) {
  struct Case {
    double from, hz;
  } cases[] = {{16000, 1000}, {32000, 3000}, {22050, 440}, {48000, 9000}};
  for (const Case& c : cases) {
    snd::Buffer out = snd::resample(sine(c.hz, c.from, 0.5), c.from, snd::kRate);
    // Half a second must stay half a second: 8000 samples at 16 kHz become about 11025 at 22,050
    // Hz.
    EXPECT_NEAR(static_cast<double>(out.size()), 0.5 * snd::kRate, 2) << c.from;
    EXPECT_NEAR(frequencyOf(out, snd::kRate), c.hz, c.hz * 0.002) << c.from;
    EXPECT_NEAR(rmsOfMiddle(out), 0.5 / std::sqrt(2.0), 0.01) << c.from;
  }
}

TEST(Resample, ATakeReadFasterRisesByThatFactor) {
  // A 16 kHz take read as if made at 16 kHz * 1.25: every frequency a quarter higher.
  snd::Buffer out = snd::resample(sine(800, 16000, 0.5), 16000 * 1.25, snd::kRate);
  EXPECT_NEAR(frequencyOf(out, snd::kRate), 1000, 2);
  // Read at 20 kHz, the 8000 samples last 0.4 s instead of 0.5, so the take gets shorter as it
  // rises.
  EXPECT_NEAR(static_cast<double>(out.size()), 0.4 * snd::kRate, 2);
}

TEST(Resample, WhatTheNewRateCannotHoldIsFilteredOutNotFoldedBack) {
  // 13 kHz is above 22,050 Hz's Nyquist frequency: it must not come back as a 9 kHz whistle.
  snd::Buffer out = snd::resample(sine(13000, 48000, 0.5), 48000, snd::kRate);
  // The tone went in at an RMS of about 0.354, so this asks for roughly 37 dB of attenuation.
  EXPECT_LT(rmsOfMiddle(out), 0.005);
}

// ---- the generator ----

struct Outcome {
  // Stays -1 when the program could not be started or was ended by a signal, so it can't be
  // mistaken for an exit code.
  int status = -1;
  std::string errors;
};

// GoogleTest builds a new fixture object for each test, so runs within one test share the
// directories below.
class Generator : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "recipes"); }

  // One table: these speakers, and a line "Hello there, friends!" said by `who`.
  void table(const std::string& speakers, const std::string& who) {
    // The speakers text is pasted in as raw JSON members. The temporary stream closes at the end
    // of the statement, so the file is complete before generate() reads it, and a repeated call
    // replaces the table.
    std::ofstream(dir_ / "recipes" / "voices.json")
        << R"({"speakers": {)" << speakers << R"(}, "sounds": [{"class": "Line_Quillaby", "kind": "voice",
             "speaker": ")"
        << who << R"(", "words": "Hello there, friends!"}]})";
  }

  Outcome generate(std::vector<std::string> extra = {}, std::string flite = QUILLABY_FLITE) {
    std::vector<std::string> args = {QUILLABY_SOUNDGEN,
                                     "--recipes",
                                     (dir_ / "recipes").string(),
                                     "--out",
                                     (dir_ / "out").string(),
                                     "--festival",
                                     QUILLABY_FESTIVAL,
                                     "--flite",
                                     flite,
                                     "--espeak",
                                     QUILLABY_ESPEAK};
    args.insert(args.end(), extra.begin(), extra.end());
    // argv points into the strings of args, so extra had to be added first: growing args
    // afterwards could leave these pointers dangling.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string errors = (dir_ / "errors.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating on open means the text read back belongs to this run alone, which matters where a
    // test runs the generator in a loop.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    Outcome r;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read only after waitpid has returned, when the child has written everything it will.
    std::ifstream in(errors);
    std::stringstream s;
    s << in.rdbuf();
    r.errors = s.str();
    return r;
  }

  // The median fundamental of the made line's loud voiced stretches, by autocorrelation.
  double pitchOfLine() {
    engine::PcmData pcm = engine::readWavFile((dir_ / "out" / "Line_Quillaby.wav").string());
    std::vector<float> x;
    for (std::int16_t v : pcm.samples) x.push_back(v / 32768.0f);
    // At 22,050 Hz this is a 40 ms window (882 samples) moved by 10 ms, with lags of 36 to 315
    // samples, so pitches from about 612 Hz down to 70 Hz can be found.
    const int win = snd::kRate / 25, hop = snd::kRate / 100, minLag = snd::kRate / 600,
              maxLag = snd::kRate / 70;
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    std::vector<double> found;
    // The bound leaves room for the longest lag, since f[i + lag] reads up to maxLag samples past
    // the window. A recording shorter than that yields no frames.
    for (int at = 0; at + win + maxLag < static_cast<int>(x.size()); at += hop) {
      const float* f = x.data() + at;
      double e = 0;
      for (int i = 0; i < win; ++i) e += f[i] * f[i];
      // Skips pauses and faint sounds, more than 20 dB below the loudest sample.
      if (std::sqrt(e / win) < 0.1 * peak) continue;
      double best = 0;
      int bestLag = 0;
      for (int lag = minLag; lag <= maxLag; ++lag) {
        double num = 0, e1 = 0;
        for (int i = 0; i < win; ++i) num += f[i] * f[i + lag], e1 += f[i + lag] * f[i + lag];
        // Dividing by the energy of both stretches makes the score independent of loudness, with 1
        // a perfect repeat. The small constant prevents a division by zero in silence.
        double c = num / std::sqrt(e * e1 + 1e-12);
        // The strict comparison keeps the shortest of equal lags. A periodic sound matches at two
        // periods as well as at one, and the longer lag would report half the pitch.
        if (c > best) best = c, bestLag = lag;
      }
      // A weak best match means an unvoiced frame. Lags are whole samples, so pitch comes in
      // steps: 73 gives 302 Hz and 74 gives 298 Hz, fine enough for a tolerance of 30.
      if (best > 0.8) found.push_back(static_cast<double>(snd::kRate) / bestLag);
    }
    if (found.empty()) return 0;
    // The median shrugs off a minority of frames with an octave error, where a mean would shift.
    std::nth_element(found.begin(), found.begin() + static_cast<long>(found.size() / 2), found.end());
    return found[found.size() / 2];
  }

  // Must be declared before dir_, which is initialised from it.
  test_support::ScratchDir scratch_{"soundgen"};
  const fs::path dir_ = scratch_.path();
};

TEST_F(Generator, AChildComesOutAtTheRecipesPitchAndUnshiftedAtTheVoicesOwn) {
  table(R"("kid": {"engine": "flite", "voice": "slt", "f0": 300, "formant": 1.25})", "kid");
  ASSERT_EQ(generate().status, 0);
  // Measured before the next run, which writes to the same WAV.
  double child = pitchOfLine();
  ASSERT_EQ(generate({"--unshifted"}).status, 0);
  double own = pitchOfLine();
  EXPECT_NEAR(child, 300, 30) << "the child's pitch, through the smaller body";
  EXPECT_LT(own, 220) << "unshifted, the adult voice speaks at its own pitch";
  // Also catches the 0 that pitchOfLine() returns when no voiced frame is found, which the upper
  // limit alone would accept.
  EXPECT_GT(own, 120);
}

TEST_F(Generator, TheSameRecipesMakeTheSameRecordings) {
  table(R"("kid": {"engine": "flite", "voice": "kal16", "f0": 260, "formant": 1.2, "tempo": 1.1},
           "teacher": {"engine": "festival", "voice": "cmu_us_slt_arctic_hts"},
           "group": {"chorus": ["kid", "teacher"]})",
        "group");
  ASSERT_EQ(generate().status, 0);
  engine::PcmData first = engine::readWavFile((dir_ / "out" / "Line_Quillaby.wav").string());
  ASSERT_EQ(generate().status, 0);
  engine::PcmData second = engine::readWavFile((dir_ / "out" / "Line_Quillaby.wav").string());
  EXPECT_EQ(first.rate, snd::kRate);
  // Exact equality, sample for sample, for a chorus that mixes two engines.
  EXPECT_EQ(first.samples, second.samples);
}

TEST_F(Generator, ABadSpeakerIsNamedWithWhatIsWrong) {
  struct Case {
    std::string speaker, message;
  } cases[] = {
      {R"({"engine": "flute", "voice": "slt"})", "\"engine\" must be festival, flite or espeak-ng"},
      {R"({"engine": "flite", "voice": "nobody"})", "flite has no voice \"nobody\""},
      {R"({"engine": "flite", "voice": "slt", "formant": 3})", "\"formant\" must be"},
      {R"({"engine": "flite", "voice": "slt", "pitch": 40})", "unknown key(s) \"pitch\""},
      {R"({"engine": "festival", "voice": "cmu_us_nobody_hts"})",
       "festival has no voice \"cmu_us_nobody_hts\""},
      {R"({"engine": "festival", "voice": "kal_diphone"})", "HTS voice"},
  };
  for (const Case& c : cases) {
    table("\"kid\": " + c.speaker, "kid");
    Outcome r = generate();
    EXPECT_EQ(r.status, 1) << c.speaker;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.speaker << "\n" << r.errors;
    // The unknown festival voice is the one case here not required to name the speaker; its
    // message need only name the voice.
    if (c.message.find("festival has no voice") == std::string::npos) {
      EXPECT_NE(r.errors.find("speaker \"kid\""), std::string::npos) << r.errors;
    }
  }
}

TEST_F(Generator, AMissingSynthesiserIsNamedWithItsPackage) {
  table(R"("kid": {"engine": "flite", "voice": "slt"})", "kid");
  // Nothing creates this path, so the program is absent whatever is installed on the machine.
  Outcome r = generate({}, (dir_ / "no-flite").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("missing flite (the Debian package flite)"), std::string::npos) << r.errors;
  EXPECT_NE(r.errors.find("tools/install-deps"), std::string::npos) << r.errors;
  EXPECT_FALSE(fs::exists(dir_ / "out" / "Line_Quillaby.wav"));
}

}  // namespace
