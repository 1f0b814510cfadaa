// Level 2 played through in one run on the headless host, with the game's own art, classes and
// controller: from Level 2's card (as Level 1's Next opens it) through the sunrise, the party
// room's first visit, the flower card and the second visit to the level-up panel, and its Next
// into Level 3's card. Every scene is the real one, reached by the hand-over of the scene
// before it; nothing sets the clock, the score or the bar between them. Also Replay from the
// panel back through the sunrise, and the clock running out in each scene that has one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level2_player.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level2_tests {
namespace {

// The world of the run, made before the player that plays on it.
struct RunWorld {
  explicit RunWorld(std::uint64_t seed) : world(levels_tests::allArt(), {}, seed) {}
  levels_tests::LevelWorld world;
};

class Level2Run : public ::testing::Test, protected RunWorld, protected Level2Player {
 protected:
  explicit Level2Run(std::uint64_t seed = 1) : RunWorld(seed), Level2Player(RunWorld::world) {}
  using Level2Player::world;

  // Level 2's card as Level 1's Next opens it, then its Start.
  void startFromTheCard() {
    world.host.tick();
    Quillaby::currentLevel = 3;
    world.game->createTutorial();
    ASSERT_NO_FATAL_FAILURE(start());
  }
};

// ---------------------------------------------------------------- the level, every order of the draws

// A seed of the game's random source, and the order of the two pairs of tasks it draws.
struct Draws {
  std::uint64_t seed;
  const char* order;
};

void PrintTo(const Draws& d, std::ostream* os) {
  *os << "seed " << d.seed << ": " << d.order;
}

class Level2Draws : public Level2Run, public ::testing::WithParamInterface<Draws> {
 protected:
  Level2Draws() : Level2Run(GetParam().seed) {}
};

TEST_P(Level2Draws, FromTheCardToThePanelAndNextIntoLevel3sCard) {
  ASSERT_NO_FATAL_FAILURE(startFromTheCard());
  ASSERT_NO_FATAL_FAILURE(sunrise());
  const auto met = firstVisit();
  EXPECT_EQ(pairsOrder(met), GetParam().order);
  ASSERT_NO_FATAL_FAILURE(flowerCard());
  const auto mark = world.mark();
  ASSERT_NO_FATAL_FAILURE(secondVisit());

  const int bonus = panel();
  EXPECT_THAT(world.soundsPlayed(mark), Contains("SOUND_LEVELUP"));

  const auto next = world.mark();
  room.tap("levelUp.scoreBox.btnNext");
  EXPECT_EQ(world.soundsPlayed(next).front(), "SOUND_SELECTION");
  EXPECT_EQ(world.game->GameState, "play");
  EXPECT_EQ(Quillaby::currentLevel, 6);
  ASSERT_TRUE(world.game->tutorial);
  EXPECT_EQ(world.game->tutorial->currentFrame(), 6) << "Level 3's card";
  EXPECT_THAT(world.musicPlayed(next), ElementsAre("MUSIC_INGAME4"));
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_FALSE(Quillaby::starFlag);
  EXPECT_EQ(Quillaby::totalScore2, 3700 + bonus) << "the level's score is kept for the end of the run";
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryOrder, Level2Draws,
    ::testing::Values(Draws{2, "bowl, sprays, lights, balls"}, Draws{3, "bowl, sprays, balls, lights"},
                      Draws{8, "sprays, bowl, lights, balls"}, Draws{1, "sprays, bowl, balls, lights"}),
    [](const ::testing::TestParamInfo<Draws>& p) { return "Seed" + std::to_string(p.param.seed); });

// ---------------------------------------------------------------- Replay

TEST_F(Level2Run, ReplayFromThePanelGoesThroughTheSunriseToAFreshFirstVisitThatPlaysAgain) {
  ASSERT_NO_FATAL_FAILURE(startFromTheCard());
  ASSERT_NO_FATAL_FAILURE(sunrise());
  firstVisit();
  ASSERT_NO_FATAL_FAILURE(flowerCard());
  ASSERT_NO_FATAL_FAILURE(secondVisit());
  const double stars = Quillaby::star2;

  const auto mark = world.mark();
  room.tap("levelUp.btnReplay");
  EXPECT_TRUE(world.scene<Step3_Quillaby>()) << "the sunrise again, without the card";
  EXPECT_THAT(world.screens(), Not(Contains("Tutorial_Quillaby")));
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_INGAME3"));
  EXPECT_EQ(Quillaby::totalScore2, 0);
  ASSERT_NO_FATAL_FAILURE(sunrise());
  EXPECT_EQ(clockShown(), 360);
  EXPECT_EQ(Quillaby::star2, stars) << "the last rank stays until the level ends again";
  room.until([&] { return room.asks(Who::H, "wantBall"); }, "a fresh first visit asks for the ball");
  firstVisit();
  EXPECT_TRUE(world.scene<Step5_Quillaby>()) << "and hands over to the flower card again";
  EXPECT_THAT(world.errors(), IsEmpty());
}

// ---------------------------------------------------------------- the clock runs out

// Waits, touching nothing more, until the level's clock has run out (the flower card's second
// is 31 frames, the party room's 25); checks the lose screen and the score the scene stored.
void expectTimeOut(levels_tests::LevelWorld& world, int score) {
  const auto mark = world.mark();
  world.until([&] { return world.game->GameState == "lose"; }, 361 * 31, "the clock runs out");
  EXPECT_THAT(world.screens(), Contains("YouLose_Quillaby"));
  EXPECT_FALSE(world.game->container);
  EXPECT_EQ(Quillaby::totalScore2, score);
  world.host.tick();
  EXPECT_EQ(world.host.print("finalScore"), "finalScore \"" + std::to_string(score) + "\"");
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_DROP"))) << "nothing held is dropped";
  EXPECT_TRUE(world.cursorVisible());
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Level2Run, TheClockRunsOutInTheFirstVisitWithTheBowlHeld) {
  ASSERT_NO_FATAL_FAILURE(startFromTheCard());
  ASSERT_NO_FATAL_FAILURE(sunrise());
  room.playUntil([&] { return room.asks(Who::M, "wantBowl") || room.asks(Who::A, "wantSpray"); });
  const int score = room.scene->gameScore;
  EXPECT_GT(score, 0);
  room.tap("flowerBowl");
  ASSERT_TRUE(room.scene->dragObject);
  expectTimeOut(world, score);
}

TEST_F(Level2Run, TheClockRunsOutInTheFlowerCard) {
  ASSERT_NO_FATAL_FAILURE(startFromTheCard());
  ASSERT_NO_FATAL_FAILURE(sunrise());
  firstVisit();
  ASSERT_TRUE(card.join());
  card.waitToTake("dropLeaf");
  card.tap("leaf");
  card.tap("hitLeaf");
  expectTimeOut(world, 2400);
}

TEST_F(Level2Run, TheClockRunsOutInTheSecondVisit) {
  ASSERT_NO_FATAL_FAILURE(startFromTheCard());
  ASSERT_NO_FATAL_FAILURE(sunrise());
  firstVisit();
  ASSERT_NO_FATAL_FAILURE(flowerCard());
  ASSERT_NO_FATAL_FAILURE(room.join());
  room.playUntil([&] { return room.asks(Who::H, "pickMe"); });
  expectTimeOut(world, room.scene->gameScore);
  EXPECT_GT(Quillaby::totalScore2, 2800);
}

}  // namespace
}  // namespace level2_tests
