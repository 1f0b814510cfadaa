// The sunrise that opens Level 2, on the headless host with the real controller and the game's
// art: its two counts and the zoom clips between them, reached from the level card and from the
// party room's Replay, taps that change nothing, a pause during it, and the hand-over to the
// party room's first half (a stand-in here).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level2_world.hpp"
#include "levels/level2/step3.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level2_tests {
namespace {

// Either entry method fills `scene` and `mark`, and `watch` relies on `scene`, so each test
// asserts the returned pointer first. Holding the shared pointer keeps the scene readable after
// the game has moved on, and gives `watch` the identity to compare against.
class Sunrise : public ::testing::Test {
 protected:
  // Level 1's Next: the level card of Level 2, then its Start.
  std::shared_ptr<Step3_Quillaby> fromTheCard() {
    Quillaby::currentLevel = 3;
    world.game->createTutorial();
    // The music is read from position 0 before the new mark is set, so what the card played stays
    // apart from anything Start plays.
    cardMusic = world.musicPlayed(0);
    mark = world.mark();
    world.game->startGame();
    scene = world.scene<Step3_Quillaby>();
    return scene;
  }
  // The party room's Replay.
  std::shared_ptr<Step3_Quillaby> fromReplay() {
    Quillaby::currentLevel = 3;
    Quillaby::lTime = 0;
    Quillaby::barFrame = 1;
    Quillaby::totalScore2 = 0;
    // The flag has to be up before `startLevel`, which is called here with no card in between; the
    // Replay test then expects the scene's start to have cleared it.
    Quillaby::replayFlag = true;
    mark = world.mark();
    world.game->startLevel();
    scene = world.scene<Step3_Quillaby>();
    return scene;
  }

  // The path must name a clip that the held scene has, since the result is dereferenced unchecked.
  engine::MovieClip& clip(const std::string& path) {
    return *engine::Element<engine::MovieClip>(*scene, path).get();
  }

  // What each tick of the cut scene shows, until the party room is there.
  struct Seen {
    // Ticks count from 1, so 0 means the event was not seen.
    int ambience = 0, zoom = 0, zoomStops = 0, sunRisen = 0, handOver = 0;
  };
  // Runs at most 60 ticks and ends early when the world's scene is no longer the held one. `each`
  // is called before its tick, so what it checks at tick 2 is the state one tick has left.
  Seen watch(const std::function<void(int)>& each = {}) {
    Seen s;
    for (int tick = 1; tick <= 60 && !s.handOver; ++tick) {
      if (each) each(tick);
      // Marked after the callback, so only sounds from the tick itself are counted, not those its
      // taps may make.
      const auto before = world.mark();
      world.host.tick();
      const auto played = world.soundsPlayed(before);
      // Unlike the other fields this one is overwritten, so it holds the last tick that played the
      // ambience. A result of 3 therefore also proves that it was not started again later, the
      // hand-over tick included.
      if (std::find(played.begin(), played.end(), "SOUND_AMB1") != played.end()) s.ambience = tick;
      if (world.scene<Step3_Quillaby>() != scene) {
        s.handOver = tick;
        break;
      }
      if (!s.zoom && clip("zoomMc").isPlaying()) s.zoom = tick;
      if (!s.zoomStops && clip("zoomMc").currentFrame() == 5) s.zoomStops = tick;
      if (!s.sunRisen && scene->canShow1) s.sunRisen = tick;
    }
    return s;
  }

  Level2World world;
  std::shared_ptr<Step3_Quillaby> scene;
  std::vector<std::string> cardMusic;
  std::size_t mark = 0;
};

TEST_F(Sunrise, FromTheCardTheCountsRunAndTheSceneHandsOverToTheFirstHalf) {
  ASSERT_TRUE(fromTheCard());
  EXPECT_THAT(cardMusic, Contains("MUSIC_INGAME3"));
  EXPECT_THAT(world.musicPlayed(mark), IsEmpty()) << "the card's music plays on";
  EXPECT_TRUE(scene->canShow);
  EXPECT_EQ(clip("zoomMc").currentFrame(), 1);

  const Seen s = watch([&](int tick) {
    if (tick == 2) {  // both zoom clips wait on their frame 1
      EXPECT_EQ(clip("zoomMc").currentFrame(), 1);
      EXPECT_FALSE(clip("zoomMc").isPlaying());
      EXPECT_FALSE(clip("zoomMc.inMc").isPlaying());
    }
  });
  // The steps add up: 7 + 4 = 11 for the zoom's stop, 11 + 5 = 16 for the sun, 16 + 20 = 36 for
  // the hand-over.
  EXPECT_EQ(s.ambience, 3);
  EXPECT_EQ(s.zoom, 7);
  EXPECT_EQ(s.zoomStops, 11) << "four frames after the zoom starts";
  EXPECT_EQ(s.sunRisen, 16) << "the sun's frame 6, five frames later";
  EXPECT_EQ(s.handOver, 36) << "the 20th tick of the closing count";

  auto room = world.scene<PartyRoomStandIn>();
  ASSERT_TRUE(room);
  EXPECT_FALSE(room->builtReturning) << "the party room starts with its first half";
  EXPECT_EQ(Quillaby::currentLevel, 4);
  EXPECT_EQ(world.game->GameState, "game");
  // The ambience stops, the party room gets the level's music again, and the swish comes last.
  const auto events = world.traceFrom(mark);
  // Keeps just the trace lines that begin with one of the three texts, in the order they happened.
  // As the match below is exact, a second stop or a second start of the music would fail it too.
  std::vector<std::string> order;
  for (const auto& line : events) {
    for (const char* what : {"sound SOUND_AMB1 stop", "music MUSIC_INGAME3 play", "sound SOUND_SWISH play"})
      if (line.rfind(what, 0) == 0) order.push_back(what);
  }
  EXPECT_THAT(order,
              ElementsAre("sound SOUND_AMB1 stop", "music MUSIC_INGAME3 play", "sound SOUND_SWISH play"));
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Sunrise, ReplayShowsItAgainWithoutTheCardAndTheMusicFromItsBeginning) {
  ASSERT_TRUE(fromReplay());
  // Exactly one start of the music, where the way through the card expects none because it is
  // already playing.
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_INGAME3"));
  EXPECT_FALSE(Quillaby::replayFlag);
  EXPECT_THAT(world.screens(), Not(Contains("Tutorial_Quillaby")));
  const Seen s = watch();
  EXPECT_EQ(s.handOver, 36);
  auto room = world.scene<PartyRoomStandIn>();
  ASSERT_TRUE(room);
  EXPECT_FALSE(room->builtReturning);
}

TEST_F(Sunrise, TapsChangeNothing) {
  ASSERT_TRUE(fromTheCard());
  const Seen s = watch([&](int tick) {
    // The remainders spread the taps over x from 100 to 699 and y from 100 to 399; tick 20, for
    // instance, taps at 240, 260. The second tap goes to the zoom clip itself.
    world.host.tapAt(100 + (tick * 37) % 600, 100 + (tick * 53) % 300);
    world.host.tap("zoomMc");
  });
  EXPECT_EQ(s.ambience, 3);
  EXPECT_EQ(s.zoom, 7);
  EXPECT_EQ(s.handOver, 36);
  EXPECT_THAT(world.urls(), IsEmpty());
}

TEST_F(Sunrise, UnderThePauseScreenItRunsOnAndThePartyRoomWaitsForTheResume) {
  ASSERT_TRUE(fromTheCard());
  const Seen s = watch([&](int tick) {
    // Tick 10 falls between the zoom's start at 7 and its stop at 11, so the pause arrives in the
    // middle of the animation.
    if (tick == 10) world.host.deactivate();
  });
  EXPECT_EQ(s.handOver, 36) << "the usual tick";
  auto room = world.scene<PartyRoomStandIn>();
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->builtPaused);
  EXPECT_TRUE(Quillaby::Paused);
  EXPECT_EQ(world.screens().back(), "PauseScreen_Quillaby") << "the pause screen stays on top";
  world.host.activate();
  world.game->unpauseGame();
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Sunrise, TheCutSceneHasNoClockScoreOrBarToRunOut) {
  // With no time on the level's clock, a scene that counted it down could end in the lose screen
  // instead of reaching the hand-over.
  Quillaby::lTime = 0;
  ASSERT_TRUE(fromTheCard());
  for (const char* none : {"btnPause", "txtTime", "scoreText", "gameBar"})
    EXPECT_FALSE(engine::findByPath(*scene, none)) << none;
  const Seen s = watch();
  EXPECT_EQ(s.handOver, 36);
  EXPECT_NE(world.game->GameState, "lose");
}

TEST_F(Sunrise, TheBackKeyLeavesForTheTitleAndTheAmbienceStops) {
  ASSERT_TRUE(fromTheCard());
  // Five ticks put the key press after the ambience starts at 3 and before the zoom starts at 7.
  world.host.tick(5);
  const auto before = world.mark();
  world.host.keyBack();
  EXPECT_EQ(world.game->GameState, "menu");
  EXPECT_FALSE(world.scene<Step3_Quillaby>());
  EXPECT_EQ(Quillaby::currentLevel, 1);
  // Far more than the 36 ticks of the whole cut scene, so a count still running would have brought
  // in the party room by now.
  world.host.tick(60);
  EXPECT_FALSE(world.scene<PartyRoomStandIn>());
  EXPECT_THAT(world.traceFrom(before), Contains(::testing::StartsWith("sound SOUND_AMB1 stop")));
}

TEST_F(Sunrise, TheArtHasEveryElementTheClassesUse) {
  EXPECT_THAT(world.assetFaults({"Step3_Quillaby", "school_bg"}), IsEmpty());
}

}  // namespace
}  // namespace level2_tests
