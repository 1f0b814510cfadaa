// The sound controller's rules against the headless mixer, and the catalogue's bindings.

#include "sound/sound_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "engine/audio.hpp"
#include "engine/audio_drivers.hpp"
#include "engine/runtime.hpp"

using namespace engine;
using SC = SoundController_Quillaby;

namespace {

// Checks the sound controller by playing synthetic tones through a headless mixer and reading back
// channels, volumes and logged events. The fixture fills the mixer's library with one tone per
// catalogue entry, attaches the mixer to the runtime and constructs the controller last. Tests
// call the controller, advance time with ticks() and then look at a channel or count plays. Two
// tests stand outside the fixture and build their own runtime, one with no mixer and one with a
// recording left out.
std::shared_ptr<const Sound> tone(const std::string& name, double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Sound::kRate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(3000 * std::sin(i * 0.05));
  return std::make_shared<Sound>(name, std::move(samples));
}

// A runtime with a headless mixer holding a half-second recording for every asset class.
struct Sounds : ::testing::Test {
  // Declaration order matters: the driver binds to the mixer, so the mixer is built first, and the
  // controller, declared last, is destroyed before the other three.
  Runtime rt;
  Mixer mixer;
  HeadlessAudioDriver driver{mixer};
  std::unique_ptr<SC> sc;

  void SetUp() override {
    for (const auto& e : SC::kMusics) mixer.library().add(tone(e.assetClass, 0.5));
    for (const auto& e : SC::kSounds) mixer.library().add(tone(e.assetClass, 0.5));
    rt.setMixer(&mixer);
    // Built only after the library is filled and the mixer attached, because the controller
    // reports missing recordings during construction, as the last test relies on.
    sc = std::make_unique<SC>();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) driver.pull();
  }
  // Counts over the driver's whole log, so tests compare running totals, not plays since the last
  // call. Counting by asset class identifies one id because no two ids share a class.
  int plays(const std::string& assetClass) const {
    int n = 0;
    for (const auto& e : driver.events()) n += e.kind == AudioEventKind::Play && e.sound == assetClass;
    return n;
  }
};

TEST_F(Sounds, EveryIdHasItsOwnObjectWithItsFactorAndLoopFlag) {
  std::set<std::string> classes;
  int loops = 0;
  for (int id = 0; id < SC::kSoundCount; ++id) {
    const auto& e = SC::kSounds[static_cast<std::size_t>(id)];
    // Ids double as indexes into the table, so an entry out of place would make the remaining
    // checks of this pass meaningless.
    ASSERT_EQ(e.id, id);
    EXPECT_EQ(sc->sound(id).assetClass(), e.assetClass);
    EXPECT_EQ(sc->sound(id).customVolumeMax, e.factor);
    EXPECT_EQ(sc->sound(id).isLooping, e.loops);
    loops += e.loops;
    classes.insert(e.assetClass);
  }
  for (int id = 0; id < SC::kMusicCount; ++id) {
    EXPECT_TRUE(sc->music(id).isLooping) << "every music piece loops";
    classes.insert(SC::kMusics[static_cast<std::size_t>(id)].assetClass);
  }
  // Effects and music share one set, so a class used once as an effect and again as music would
  // also leave it short. A new catalogue entry with its own class changes this number.
  EXPECT_EQ(classes.size(), 193u) << "no asset class serves two ids";
  EXPECT_EQ(loops, 25);
  // The constant's name suggests a loop, but the entry is a one-shot.
  EXPECT_FALSE(sc->sound(SC::SOUND_CFLYLOOP).isLooping);
  EXPECT_EQ(sc->sound(SC::SOUND_JUICE).assetClass(), "WaterSound_Quillaby");
  EXPECT_EQ(sc->sound(SC::SOUND_WATER).assetClass(), "water_Quillaby");
  // Pinning ids at both 0 and 182 catches an entry inserted between them, which would shift the
  // later ids.
  EXPECT_EQ(SC::MUSIC_WELCOME, 0);
  EXPECT_EQ(SC::SOUND_WATCH, 0);
  EXPECT_EQ(SC::SOUND_STAR2, 182);
  EXPECT_TRUE(rt.errors().empty());
}

TEST_F(Sounds, AOneShotPlayedAgainIsCutAndStartsOver) {
  sc->playSound(SC::SOUND_SELECTION);
  // Moves the first play off position 0, so that the 0 read from the second channel proves a fresh
  // start.
  ticks(3);
  auto first = sc->sound(SC::SOUND_SELECTION).channel();
  sc->playSound(SC::SOUND_SELECTION);
  auto second = sc->sound(SC::SOUND_SELECTION).channel();
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->playing());
  EXPECT_EQ(second->position(), 0);
  EXPECT_EQ(mixer.playingCount(), 1u);
  EXPECT_EQ(sc->currentSoundIndex(), SC::SOUND_SELECTION);
}

TEST_F(Sounds, ALoopUnderWayPlaysOnAndAStoppedLoopStartsOver) {
  sc->playSound(SC::SOUND_SOB);
  ticks(3);
  auto channel = sc->sound(SC::SOUND_SOB).channel();
  sc->playSound(SC::SOUND_SOB);
  EXPECT_EQ(sc->sound(SC::SOUND_SOB).channel(), channel);
  EXPECT_EQ(plays("sobbingSound_Quillaby"), 1);
  // A loop is a play with a large repeat count.
  EXPECT_EQ(channel->repeats(), 9999);
  sc->stopSound(SC::SOUND_SOB);
  sc->playSound(SC::SOUND_SOB);
  EXPECT_EQ(plays("sobbingSound_Quillaby"), 2);
  EXPECT_EQ(sc->sound(SC::SOUND_SOB).channel()->position(), 0);
}

TEST_F(Sounds, ALoopPlayedTwiceInOneTickKeepsOnePlayStartedAtTheSecondCall) {
  sc->playSound(SC::SOUND_SOB);
  sc->playSound(SC::SOUND_SOB);
  // With no tick between the calls, the second is not treated as a loop under way: it logs another
  // play and replaces the first, hence two plays but one channel sounding. The test above has
  // ticks in between and logs only one.
  EXPECT_EQ(plays("sobbingSound_Quillaby"), 2);
  EXPECT_EQ(mixer.playingCount(), 1u);
}

TEST_F(Sounds, PlayMusicRules) {
  sc->playMusic(SC::MUSIC_INGAME1);
  ticks(2);
  auto first = sc->music(SC::MUSIC_INGAME1).channel();
  sc->playMusic(SC::MUSIC_INGAME1);
  EXPECT_EQ(sc->music(SC::MUSIC_INGAME1).channel(), first) << "the same music plays on without a break";

  sc->stopCurrentMusic();
  EXPECT_EQ(sc->currentMusicIndex(), SC::MUSIC_INGAME1) << "stopping keeps the current id";
  sc->playMusic(SC::MUSIC_INGAME1);
  // One play from the first call, none from the repeat, one after the stop. As the current id
  // survives a stop, an equal id alone must not count as music still playing.
  EXPECT_EQ(plays("IngameSound1_Quillaby"), 2) << "after a stop the same id starts again";

  sc->playMusic(SC::MUSIC_INGAME2);
  EXPECT_FALSE(sc->music(SC::MUSIC_INGAME1).holdsChannel());
  EXPECT_TRUE(sc->music(SC::MUSIC_INGAME2).holdsChannel());
  EXPECT_EQ(mixer.playingCount(), 1u);

  sc->stopAllMusics();
  sc->playMusic(SC::MUSIC_INGAME2);
  // The first play was the switch from MUSIC_INGAME1, the second follows the stop of all music.
  EXPECT_EQ(plays("IngameSound2_Quillaby"), 2);
}

TEST_F(Sounds, VolumesAreCategoryTimesFactor) {
  struct Row {
    const char* what;
    std::optional<int> musicVolume, soundVolume;  // none: left at the start value
    bool isMusic;
    int id;
    double expected;
  };
  // Expected values are the category volume over 100 times the entry's factor. MUSIC_GAMEOVER at
  // 60 gives 0.6 x 1.3 = 0.78, so a factor may exceed 1. Only music is capped at 100: 150 gives
  // 1.0 for MUSIC_DANCE but 1.5 for SOUND_CLICK.
  const Row rows[] = {
      {"start volumes: MUSIC_WELCOME at 0.6 x 0.7", {}, {}, true, SC::MUSIC_WELCOME, 0.42},
      {"start volumes: SOUND_CLICK at 0.6", {}, {}, false, SC::SOUND_CLICK, 0.6},
      {"MUSIC_INGAME2 at 60", 60, {}, true, SC::MUSIC_INGAME2, 0.12},
      {"MUSIC_GAMEOVER at 60", 60, {}, true, SC::MUSIC_GAMEOVER, 0.78},
      {"music above 100 is taken as 100", 150, {}, true, SC::MUSIC_DANCE, 1.0},
      {"music below 0 is taken as 0", -10, {}, true, SC::MUSIC_DANCE, 0.0},
      {"SOUND_SHAKE at 100", {}, 100, false, SC::SOUND_SHAKE, 6.0},
      {"SOUND_SELECTION at 100", {}, 100, false, SC::SOUND_SELECTION, 4.0},
      {"SOUND_CARNIVALAMB at 100", {}, 100, false, SC::SOUND_CARNIVALAMB, 0.5},
      {"effects have no upper limit", {}, 150, false, SC::SOUND_CLICK, 1.5},
      {"effects below 0 are taken as 0", {}, -10, false, SC::SOUND_CLICK, 0.0},
  };
  for (const auto& r : rows) {
    // A new controller for each row brings back the start volumes. The mixer is shared by all
    // rows, which is why each row stops its own sounds at the end.
    SC fresh;
    if (r.musicVolume) fresh.setMusicVolume(*r.musicVolume);
    if (r.soundVolume) fresh.setSoundVolume(*r.soundVolume);
    if (r.isMusic)
      fresh.playMusic(r.id);
    else
      fresh.playSound(r.id);
    auto& object = r.isMusic ? fresh.music(r.id) : fresh.sound(r.id);
    // Stops here when no channel was given, since the next check reads through it.
    ASSERT_TRUE(object.holdsChannel()) << r.what;
    EXPECT_NEAR(object.channel()->volume(), r.expected, 1e-6) << r.what;
    fresh.stopAllMusics();
    fresh.stopAllSoundEffects();
  }
}

TEST_F(Sounds, SilencedCategoriesPlayOnAndAreHeardAgain) {
  sc->playMusic(SC::MUSIC_INGAME1);
  ticks(2);
  sc->setMusicVolume(0);
  EXPECT_EQ(sc->music(SC::MUSIC_INGAME1).channel()->volume(), 0);
  // These ticks pass at volume 0 and must still move the music forward.
  ticks(2);
  sc->setMusicVolume(80);
  auto channel = sc->music(SC::MUSIC_INGAME1).channel();
  ASSERT_TRUE(channel->playing()) << "the music never stopped";
  EXPECT_NEAR(channel->volume(), 0.8 * 0.3, 1e-6);
  EXPECT_GT(channel->position(), 100) << "heard again from where it got to";

  sc->setSoundVolume(0);
  sc->playSound(SC::SOUND_CLICK);
  EXPECT_EQ(sc->sound(SC::SOUND_CLICK).channel()->volume(), 0);
  sc->setSoundVolume(100);
  // The click began at volume 0 and still got a channel, so raising the category reaches a sound
  // already under way.
  EXPECT_EQ(sc->sound(SC::SOUND_CLICK).channel()->volume(), 1) << "raised while it still sounds";
}

TEST_F(Sounds, VolumeBeforeAnyPlayOnlySetsTheStartingVolume) {
  sc->setMusicVolume(50);
  EXPECT_EQ(mixer.playingCount(), 0u);
  sc->playMusic(SC::MUSIC_WELCOME);
  EXPECT_NEAR(sc->music(SC::MUSIC_WELCOME).channel()->volume(), 0.35, 1e-6);
}

TEST_F(Sounds, StopsOfWhatIsNotSoundingDoNothing) {
  sc->stopSound(SC::SOUND_CLICK);
  sc->stopCurrentSound();
  sc->stopCurrentMusic();
  // Not even a stop event may be logged.
  EXPECT_TRUE(driver.events().empty());
  EXPECT_TRUE(rt.errors().empty());
}

TEST_F(Sounds, AllEffectsStopButNotTheMusic) {
  sc->playMusic(SC::MUSIC_INGAME1);
  sc->playSound(SC::SOUND_AMB);
  sc->playSound(SC::SOUND_CLICK);
  sc->stopAllSoundEffects();
  EXPECT_FALSE(sc->sound(SC::SOUND_AMB).holdsChannel());
  EXPECT_FALSE(sc->sound(SC::SOUND_CLICK).holdsChannel());
  EXPECT_TRUE(sc->music(SC::MUSIC_INGAME1).holdsChannel());
}

TEST_F(Sounds, ALoopStoppedByTheRuntimeStartsAgain) {
  // Leaving a scene also stops all sound of the runtime; a loop played afterwards must sound.
  sc->playSound(SC::SOUND_AMB);
  ticks(3);
  // Stops the channels without telling the controller, which must therefore notice that its loop
  // no longer sounds instead of trusting its own record of having started it.
  mixer.stopAll();
  sc->playSound(SC::SOUND_AMB);
  ASSERT_TRUE(sc->sound(SC::SOUND_AMB).holdsChannel());
  EXPECT_TRUE(sc->sound(SC::SOUND_AMB).channel()->playing());
}

TEST(SoundsWithoutOutput, PlaysGiveNoChannelAndNoError) {
  Runtime rt;
  SC sc;  // no mixer: the game runs silent
  sc.playSound(SC::SOUND_CLICK);
  sc.playMusic(SC::MUSIC_WELCOME);
  sc.setSoundVolume(100);
  sc.stopAllSoundEffects();
  EXPECT_FALSE(sc.sound(SC::SOUND_CLICK).holdsChannel());
  EXPECT_FALSE(sc.music(SC::MUSIC_WELCOME).holdsChannel());
  // Running without a mixer is a normal state, not an error to report.
  EXPECT_TRUE(rt.errors().empty());
}

TEST(SoundsWithoutRecordings, AMissingRecordingIsNamedAndStaysSilent) {
  Runtime rt;
  Mixer mixer;
  HeadlessAudioDriver driver{mixer};
  for (const auto& e : SC::kSounds) {
    // The conversion to std::string makes this a comparison of text; two plain character pointers
    // would be compared by address.
    if (std::string(e.assetClass) != "doorknock_Quillaby") mixer.library().add(tone(e.assetClass, 1));
  }
  for (const auto& e : SC::kMusics) mixer.library().add(tone(e.assetClass, 1));
  rt.setMixer(&mixer);
  SC sc;
  // The error is there before anything is played, and there is one for the single recording left
  // out.
  ASSERT_EQ(rt.errors().size(), 1u);
  EXPECT_NE(rt.errors()[0].find("SOUND_KNOCK"), std::string::npos);
  EXPECT_NE(rt.errors()[0].find("doorknock_Quillaby"), std::string::npos);
  sc.playSound(SC::SOUND_KNOCK);
  EXPECT_FALSE(sc.sound(SC::SOUND_KNOCK).holdsChannel());
  // One missing recording must not silence the others.
  sc.playSound(SC::SOUND_CLICK);
  EXPECT_TRUE(sc.sound(SC::SOUND_CLICK).holdsChannel());
}

}  // namespace
