// The mixer's rules, played on the headless driver with tiny recordings made here: flat levels
// (a constant sample value, so every output sample can be checked exactly) and sine tones.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "engine/audio.hpp"
#include "engine/audio_drivers.hpp"
#include "support/scratch.hpp"

namespace {

using engine::AudioEvent;
using engine::AudioEventKind;
using engine::Channel;
using engine::HeadlessAudioDriver;
using engine::Mixer;
using engine::Sound;

constexpr int kTickFrames = 44100 / 25;  // output frames per pull at 44.1 kHz
constexpr int kRampFrames = 176;         // Mixer::kRampMs at 44.1 kHz

// A recording of `parts` flat stretches: {milliseconds, sample value}.
std::shared_ptr<const Sound> flat(const std::string& name, std::vector<std::pair<int, int>> parts) {
  std::vector<std::int16_t> s;
  for (auto [ms, value] : parts)
    s.insert(s.end(), static_cast<std::size_t>(ms * Sound::kRate / 1000), static_cast<std::int16_t>(value));
  return std::make_shared<const Sound>(name, std::move(s));
}

std::shared_ptr<const Sound> sine(const std::string& name, double hz, int ms, double amplitude) {
  std::vector<std::int16_t> s(static_cast<std::size_t>(ms * Sound::kRate / 1000));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / Sound::kRate)));
  return std::make_shared<const Sound>(name, std::move(s));
}

// The mixer on a headless driver at 44.1 kHz stereo, or without any output.
struct Rig {
  explicit Rig(bool withOutput) {
    if (withOutput) driver.emplace(mixer, engine::HeadlessAudioOptions{{44100, 2}, 25, false});
  }
  // Pulls one tick and returns its left channel.
  std::vector<int> pull() {
    auto all = driver->pull();
    std::vector<int> left;
    for (std::size_t i = 0; i < all.size(); i += 2) left.push_back(all[i]);
    return left;
  }
  const std::vector<AudioEvent>& events() const { return driver->events(); }

  Mixer mixer;
  std::optional<HeadlessAudioDriver> driver;
};

// Every sample of `tick` from `from` on is `value` (give or take the rounding of one step).
void expectLevel(const std::vector<int>& tick, int value, std::size_t from = 0) {
  for (std::size_t i = from; i < tick.size(); ++i) {
    ASSERT_NEAR(tick[i], value, 1) << "at frame " << i;
  }
}

struct MixerRule {
  const char* name;
  bool withOutput;
  std::function<void(Rig&)> run;
};

void PrintTo(const MixerRule& rule, std::ostream* os) {
  *os << rule.name << (rule.withOutput ? " (with an output)" : "");
}

const std::vector<MixerRule> kRules = {
    {"RestartCutsTheOldPlay", true,
     [](Rig& rig) {
       // 100 ms at one level, then another: a fresh start is heard at the first level alone.
       auto s = flat("step", {{100, 4000}, {400, 12000}});
       auto first = rig.mixer.play(s);
       for (int t = 0; t < 5; ++t) rig.pull();
       expectLevel(rig.pull(), 12000);
       first->stop();
       auto second = rig.mixer.play(s);
       expectLevel(rig.pull(), 4000, kRampFrames);  // not 16000: the old play is gone
       EXPECT_FALSE(first->playing());
       EXPECT_TRUE(second->playing());
       EXPECT_NEAR(first->position(), 240.0, 0.1);  // frozen where it was cut
       EXPECT_NEAR(second->position(), 40.0, 0.1);
       EXPECT_EQ(rig.mixer.playingCount(), 1u);
     }},
    {"LoopPositionAdvancesWithTheTicks", true,
     [](Rig& rig) {
       auto loop = rig.mixer.play(flat("loop", {{100, 3000}}), 9999);
       EXPECT_EQ(loop->position(), 0.0);  // nothing mixed yet
       rig.pull();
       EXPECT_NEAR(loop->position(), 40.0, 0.1);
       for (int t = 0; t < 5; ++t) expectLevel(rig.pull(), 3000);  // on past the recording's end
       EXPECT_NEAR(loop->position(), 240.0, 0.1);
       EXPECT_NEAR(loop->positionInRepeat(), 40.0, 0.1);
       EXPECT_TRUE(loop->playing());
     }},
    {"RepeatCountPlaysExactlyThatManyTimes", true,
     [](Rig& rig) {
       auto s = flat("beep", {{50, 8000}});
       auto channel = rig.mixer.play(s, 3);
       std::size_t sounding = 0;
       for (int t = 0; t < 6; ++t)
         for (int v : rig.pull()) sounding += v != 0;
       EXPECT_EQ(sounding, 3 * 2 * s->frames());  // two output frames per recorded one
       EXPECT_FALSE(channel->playing());
       EXPECT_NEAR(channel->position(), 3 * s->durationMs(), 0.01);
       EXPECT_NEAR(channel->positionInRepeat(), s->durationMs(), 0.01);
     }},
    {"VolumeChangeAppliesAtOnce", true,
     [](Rig& rig) {
       auto channel = rig.mixer.play(flat("hum", {{1000, 8000}}));
       expectLevel(rig.pull(), 8000);
       channel->setVolume(0.25);
       expectLevel(rig.pull(), 2000, kRampFrames);
       channel->setVolume(0);
       expectLevel(rig.pull(), 0, kRampFrames);
       EXPECT_TRUE(channel->playing());  // silent, still playing on
       channel->setVolume(1);
       expectLevel(rig.pull(), 8000, kRampFrames);
       EXPECT_NEAR(channel->position(), 160.0, 0.1);
       std::vector<AudioEvent> expected = {
           {0, AudioEventKind::Play, "hum", 1.0, 1},
           {1, AudioEventKind::Volume, "hum", 0.25, 0},
           {2, AudioEventKind::Volume, "hum", 0.0, 0},
           {3, AudioEventKind::Volume, "hum", 1.0, 0},
       };
       EXPECT_EQ(rig.events(), expected);
     }},
    {"LoudVolumeIsLouderAndNeverWraps", true,
     [](Rig& rig) {
       auto tone = sine("tone", 440, 500, 16000);
       auto quiet = rig.mixer.play(tone, 1, 1.0);
       auto a = rig.pull();
       quiet->stop();
       rig.pull();
       auto loud = rig.mixer.play(tone, 1, 4.0);
       auto second = rig.mixer.play(tone, 1, 6.0);  // 10 x in all
       auto b = rig.pull();
       int peakA = 0, peakB = 0;
       for (std::size_t i = 0; i < a.size(); ++i) {
         peakA = std::max(peakA, std::abs(a[i]));
         peakB = std::max(peakB, std::abs(b[i]));
         EXPECT_GE(std::abs(b[i]), std::abs(a[i])) << "at frame " << i;
         if (std::abs(a[i]) > 50) {
           ASSERT_EQ(a[i] > 0, b[i] > 0) << "the loud mix wrapped round at frame " << i;
         }
       }
       EXPECT_NEAR(peakA, 16000, 16);
       EXPECT_GT(peakB, 32000);
       EXPECT_DOUBLE_EQ(loud->volume(), 4.0);
       EXPECT_DOUBLE_EQ(second->volume(), 6.0);
     }},
    {"StopAllSilencesEverything", true,
     [](Rig& rig) {
       std::vector<std::shared_ptr<Channel>> channels = {
           rig.mixer.play(flat("a", {{200, 3000}}), 9999),
           rig.mixer.play(sine("b", 300, 300, 5000), 9999),
           rig.mixer.play(flat("c", {{1000, -2000}})),
       };
       auto before = rig.pull();
       EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](int v) { return v != 0; }));
       rig.mixer.stopAll();
       expectLevel(rig.pull(), 0, kRampFrames);
       expectLevel(rig.pull(), 0);
       for (const auto& c : channels) EXPECT_FALSE(c->playing()) << c->soundName();
       EXPECT_EQ(rig.mixer.playingCount(), 0u);
       ASSERT_FALSE(rig.events().empty());
       EXPECT_EQ(rig.events().back(), (AudioEvent{1, AudioEventKind::StopAll, "", 0, 0}));
     }},
    {"PlayWithoutOutputGivesNoChannel", false,
     [](Rig& rig) {
       std::shared_ptr<Channel> channel;
       EXPECT_NO_THROW(channel = rig.mixer.play(flat("a", {{100, 3000}}), 9999));
       EXPECT_EQ(channel, nullptr);
       EXPECT_EQ(rig.mixer.playingCount(), 0u);
       EXPECT_NO_THROW(rig.mixer.stopAll());
     }},
};

class MixerRules : public ::testing::TestWithParam<MixerRule> {};

TEST_P(MixerRules, Hold) {
  Rig rig(GetParam().withOutput);
  GetParam().run(rig);
}

INSTANTIATE_TEST_SUITE_P(Headless, MixerRules, ::testing::ValuesIn(kRules),
                         [](const auto& p) { return std::string(p.param.name); });

// Below the limiter's knee channels simply add up.
TEST(Mixer, SumsChannelsBelowTheKnee) {
  Rig rig(true);
  rig.mixer.play(flat("a", {{200, 3000}}));
  rig.mixer.play(flat("b", {{200, 5000}}));
  expectLevel(rig.pull(), 8000);
}

TEST(Mixer, SoftClipIsMonotonicAndBounded) {
  float previous = Mixer::softClip(-20.0f);
  for (float x = -20.0f; x <= 20.0f; x += 0.01f) {
    float y = Mixer::softClip(x);
    ASSERT_GE(y, previous) << x;
    ASSERT_LE(std::fabs(y), 1.0f) << x;
    previous = y;
  }
  EXPECT_FLOAT_EQ(Mixer::softClip(0.5f), 0.5f);  // untouched below the knee
  EXPECT_EQ(Mixer::softClip(std::nanf("")), 0.0f);
}

TEST(Mixer, UnknownSoundNameIsAnErrorNamingIt) {
  Rig rig(true);
  try {
    rig.mixer.play("NoSuchSound_Quillaby");
    FAIL() << "no error";
  } catch (const engine::AudioError& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchSound_Quillaby"), std::string::npos) << e.what();
  }
}

TEST(Mixer, RefusesPlaysWhenEveryChannelIsBusy) {
  Rig rig(true);
  rig.mixer.setMaxChannels(2);
  auto s = flat("a", {{100, 1000}});
  EXPECT_NE(rig.mixer.play(s), nullptr);
  EXPECT_NE(rig.mixer.play(s), nullptr);
  EXPECT_EQ(rig.mixer.play(s), nullptr);
}

// Output formats: a 441 Hz tone mixed for one second comes out as that many frames, the same on
// every channel, with the tone's 882 zero crossings.
struct FormatCase {
  int rate;
  int channels;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.rate << " Hz, " << c.channels << " channels";
}

class MixerFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MixerFormats, MixesUpToTheOutput) {
  const auto [rate, channels] = GetParam();
  Mixer mixer;
  HeadlessAudioDriver driver(mixer, {{rate, channels}, 25, true});
  mixer.play(sine("tone", 441, 2000, 10000));
  for (int t = 0; t < 25; ++t) driver.pull();
  auto mix = driver.mix();
  ASSERT_EQ(mix.size(), static_cast<std::size_t>(rate * channels));
  int crossings = 0;
  for (std::size_t f = 0; f < mix.size() / channels; ++f) {
    for (int c = 1; c < channels; ++c) ASSERT_EQ(mix[f * channels + c], mix[f * channels]) << "frame " << f;
    if (f > 0 && (mix[(f - 1) * channels] < 0) != (mix[f * channels] < 0)) ++crossings;
  }
  EXPECT_NEAR(crossings, 882, 2);
}

INSTANTIATE_TEST_SUITE_P(Rates, MixerFormats,
                         ::testing::Values(FormatCase{44100, 2}, FormatCase{48000, 2}, FormatCase{22050, 1},
                                           FormatCase{96000, 6}, FormatCase{11025, 1}),
                         [](const auto& p) {
                           return std::to_string(p.param.rate) + "x" + std::to_string(p.param.channels);
                         });

// A tick nobody listens to (skip) moves every channel on exactly as mixing it would: after each
// tick the positions, places in the recording and ends agree, and a tick mixed afterwards gives
// the same samples.
struct SkipCase {
  const char* name;
  int rate;
  int ticks;
  // Acts on the mixer before tick `t`; channels it plays go into `channels`.
  std::function<void(Mixer&, std::vector<std::shared_ptr<Channel>>&, int t)> act;
};

void PrintTo(const SkipCase& c, std::ostream* os) {
  *os << c.name << ": " << c.ticks << " ticks at " << c.rate << " Hz";
}

const std::vector<SkipCase> kSkipCases = {
    {"ALoopOverManyRepeats", 44100, 30,
     [](Mixer& m, auto& c, int t) {
       if (t == 0) c.push_back(m.play(flat("loop", {{30, 3000}}), 9999));
     }},
    {"RepeatsThatEndInsideATick", 48000, 12,
     [](Mixer& m, auto& c, int t) {
       if (t == 0) c.push_back(m.play(flat("beep", {{50, 8000}}), 3));
       if (t == 4) c.push_back(m.play(sine("tone", 300, 70, 9000), 2, 0.5));
     }},
    {"StopsAndVolumeChangesDuringGlides", 44100, 10,
     [](Mixer& m, auto& c, int t) {
       if (t == 0) c.push_back(m.play(sine("hum", 200, 1000, 6000), 9999, 2.0));
       if (t == 2) c.back()->setVolume(0.3);
       if (t == 3) {
         c.back()->setVolume(5);
         c.back()->stop();
         c.push_back(m.play(flat("step", {{100, 4000}, {400, 12000}})));
       }
       if (t == 6) m.stopAll();
       if (t == 7) c.push_back(m.play(flat("again", {{100, 2000}}), 4));
     }},
    {"ASoundShorterThanOneStep", 8000, 4,
     [](Mixer& m, auto& c, int t) {
       if (t == 0) c.push_back(m.play(flat("tick", {{1, 7000}}), 500));
       if (t == 1)
         c.push_back(m.play(std::make_shared<const Sound>("one", std::vector<std::int16_t>{5000}), 7));
     }},
};

class SkippedTicks : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkippedTicks, LeaveEveryChannelWhereMixingWould) {
  const SkipCase& c = GetParam();
  Mixer mixed, skipped;
  HeadlessAudioDriver mixing(mixed, {{c.rate, 2}, 25, false});
  HeadlessAudioDriver skipping(skipped, {{c.rate, 2}, 25, false});
  std::vector<std::shared_ptr<Channel>> a, b;
  for (int t = 0; t < c.ticks; ++t) {
    c.act(mixed, a, t);
    c.act(skipped, b, t);
    mixing.pull();
    skipping.skip();
    EXPECT_TRUE(skipping.lastTick().empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      ASSERT_NE(a[i], nullptr);
      ASSERT_NE(b[i], nullptr);
      EXPECT_EQ(a[i]->position(), b[i]->position()) << "channel " << i << " after tick " << t;
      EXPECT_EQ(a[i]->positionInRepeat(), b[i]->positionInRepeat()) << "channel " << i << " after tick " << t;
      EXPECT_EQ(a[i]->playing(), b[i]->playing()) << "channel " << i << " after tick " << t;
    }
    EXPECT_EQ(mixed.playingCount(), skipped.playingCount()) << "after tick " << t;
  }
  const auto heard = mixing.pull();
  const std::vector<std::int16_t> first(heard.begin(), heard.end());
  const auto after = skipping.pull();
  EXPECT_TRUE(std::equal(first.begin(), first.end(), after.begin(), after.end()));
  EXPECT_EQ(mixing.events(), skipping.events());
}

INSTANTIATE_TEST_SUITE_P(Headless, SkippedTicks, ::testing::ValuesIn(kSkipCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A recording shorter than one output step (one sample, at 8 kHz out) wraps more than once in a
// frame: each wrap is a repeat, and the play never reads past its recording.
TEST(Mixer, ASoundShorterThanOneStepCountsEveryWrapAsARepeat) {
  Mixer mixer;
  HeadlessAudioDriver driver(mixer, {{8000, 1}, 25, false});
  auto one = std::make_shared<const Sound>("one", std::vector<std::int16_t>{6000});
  auto channel = mixer.play(one, 3);
  const auto tick = driver.pull();
  ASSERT_FALSE(tick.empty());
  // A step is 2.75625 samples: frame 0 reads the sample (two repeats pass), frame 1 the third
  // repeat 0.75625 of the way to its silent end, and then the play has ended.
  EXPECT_EQ(tick[0], 6000);
  EXPECT_NEAR(tick[1], 6000 * (1 - 0.75625), 1);
  EXPECT_EQ(tick[2], 0);
  EXPECT_FALSE(channel->playing());
  EXPECT_NEAR(channel->position(), 3 * 1000.0 / Sound::kRate, 1e-9);
}

// The mixing loop gives the plain loop's samples (limiter and rounding on every sample): loud
// sums that reach the limiter, glides, stops and repeats.
TEST(Mixer, TheFastLoopGivesThePlainLoopsSamples) {
  Rig fast(true), plain(true);
  plain.mixer.setPlainLoop(true);
  std::vector<std::shared_ptr<Channel>> channels;
  for (Rig* rig : {&fast, &plain}) {
    rig->mixer.play(sine("low", 110, 900, 12000), 9999, 1.5);
    rig->mixer.play(sine("high", 660, 300, 9000), 3, 2.0);
    rig->mixer.play(flat("step", {{30, 3000}, {20, -7000}}), 40, 0.7);
  }
  std::size_t limited = 0;
  for (int t = 0; t < 40; ++t) {
    if (t == 10)
      for (Rig* rig : {&fast, &plain}) rig->mixer.play(sine("loud", 220, 500, 20000), 1, 6.0);
    if (t == 20)
      for (Rig* rig : {&fast, &plain}) rig->mixer.stopAll();
    if (t == 22)
      for (Rig* rig : {&fast, &plain}) rig->mixer.play(sine("soft", 330, 700, 4000), 2, 0.5);
    const auto a = fast.pull(), b = plain.pull();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      ASSERT_NEAR(a[i], b[i], 1) << "tick " << t << ", frame " << i;
      limited += std::abs(b[i]) > 24576;
    }
  }
  EXPECT_GT(limited, 1000u);  // the limiter's curve was part of it
}

TEST(HeadlessAudio, WritesTheRunsMix) {
  Mixer mixer;
  HeadlessAudioDriver driver(mixer, {{22050, 1}, 25, true});
  mixer.play(flat("a", {{100, 1234}}));
  for (int t = 0; t < 5; ++t) driver.pull();
  const test_support::ScratchDir dir("headless-mix");
  const std::string path = (dir / "mix.wav").string();
  driver.writeWav(path);
  engine::PcmData back = engine::readWavFile(path);
  EXPECT_EQ(back.rate, 22050);
  EXPECT_EQ(back.channels, 1);
  ASSERT_EQ(back.samples.size(), 22050u / 5);
  EXPECT_NEAR(back.samples[10], 1234, 1);
  EXPECT_EQ(back.samples.back(), 0);
}

TEST(HeadlessAudio, WritingAMixThatWasNotKeptIsAnError) {
  Mixer mixer;
  HeadlessAudioDriver driver(mixer);
  const test_support::ScratchDir dir("headless-never");
  EXPECT_THROW(driver.writeWav((dir / "never.wav").string()), engine::AudioError);
}

}  // namespace
