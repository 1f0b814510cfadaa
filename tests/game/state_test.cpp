// The shared state of a run: start values, and what resetScore clears and what it leaves.

#include <gtest/gtest.h>

#include <functional>

#include "world.hpp"

using namespace game_tests;

namespace {

struct Field {
  const char* what;
  std::function<void()> change;  // moves the field off its start value
  std::function<bool()> atStart;
  bool clearedByReset;
};

const std::vector<Field>& fields() {
  using Q = Quillaby;
  static const std::vector<Field> f = {
      {"star1", [] { Q::star1 = 2; }, [] { return Q::star1 == 0; }, true},
      {"star2", [] { Q::star2 = 3; }, [] { return Q::star2 == 0; }, true},
      {"star3", [] { Q::star3 = 1; }, [] { return Q::star3 == 0; }, true},
      {"star4", [] { Q::star4 = 2; }, [] { return Q::star4 == 0; }, true},
      {"star", [] { Q::star = 2; }, [] { return Q::star == 0; }, true},
      {"totalScore1", [] { Q::totalScore1 = 600; }, [] { return Q::totalScore1 == 0; }, true},
      {"totalScore2", [] { Q::totalScore2 = 300; }, [] { return Q::totalScore2 == 0; }, true},
      {"totalScore3", [] { Q::totalScore3 = 700; }, [] { return Q::totalScore3 == 0; }, true},
      {"totalScore4", [] { Q::totalScore4 = 900; }, [] { return Q::totalScore4 == 0; }, true},
      {"isPlayed", [] { Q::isPlayed = true; }, [] { return !Q::isPlayed; }, true},
      {"isPlayed1", [] { Q::isPlayed1 = true; }, [] { return !Q::isPlayed1; }, true},
      {"lTime", [] { Q::lTime = 95; }, [] { return Q::lTime == 0; }, true},
      {"barFrame", [] { Q::barFrame = 40; }, [] { return Q::barFrame == 0; }, true},
      {"photoFrameNo", [] { Q::photoFrameNo = 5; }, [] { return Q::photoFrameNo == 1; }, true},
      {"sprayCnt", [] { Q::sprayCnt = 4; }, [] { return Q::sprayCnt == 0; }, true},
      {"sprayCnt1", [] { Q::sprayCnt1 = 2; }, [] { return Q::sprayCnt1 == 0; }, true},
      {"wendoHand", [] { Q::wendoHand = 2; }, [] { return Q::wendoHand == 1; }, true},
      {"orikoHand", [] { Q::orikoHand = 2; }, [] { return Q::orikoHand == 1; }, true},
      {"dallaHand", [] { Q::dallaHand = 2; }, [] { return Q::dallaHand == 1; }, true},
      {"ruffoHand", [] { Q::ruffoHand = 2; }, [] { return Q::ruffoHand == 1; }, true},
      {"pomsyHand", [] { Q::pomsyHand = 2; }, [] { return Q::pomsyHand == 1; }, true},
      {"dallaBand", [] { Q::dallaBand = 2; }, [] { return Q::dallaBand == 1; }, true},
      {"roseFrame", [] { Q::roseFrame = 4; }, [] { return Q::roseFrame == 1; }, true},
      // Left as they are.
      {"currentLevel", [] { Q::currentLevel = 6; }, [] { return Q::currentLevel == 1; }, false},
      {"Paused", [] { Q::Paused = true; }, [] { return !Q::Paused; }, false},
      {"pauseHome", [] { Q::pauseHome = true; }, [] { return !Q::pauseHome; }, false},
      {"gameIsActive", [] { Q::gameIsActive = true; }, [] { return !Q::gameIsActive; }, false},
      {"musicOff", [] { Q::musicOff = true; }, [] { return !Q::musicOff; }, false},
      {"soundOff", [] { Q::soundOff = true; }, [] { return !Q::soundOff; }, false},
      {"starFlag", [] { Q::starFlag = true; }, [] { return !Q::starFlag; }, false},
      {"replayFlag", [] { Q::replayFlag = true; }, [] { return !Q::replayFlag; }, false},
  };
  return f;
}

class SharedState : public ::testing::TestWithParam<Field> {
 protected:
  void SetUp() override { Quillaby::restoreStartValues(); }
  void TearDown() override { Quillaby::restoreStartValues(); }
};

}  // namespace

TEST_P(SharedState, StartsAtItsStartValueAndResetScoreClearsItOrLeavesIt) {
  const auto& f = GetParam();
  EXPECT_TRUE(f.atStart()) << f.what << " is not at its start value";
  f.change();
  ASSERT_FALSE(f.atStart());
  Quillaby::resetScore();
  EXPECT_EQ(f.atStart(), f.clearedByReset) << f.what;
}

INSTANTIATE_TEST_SUITE_P(Fields, SharedState, ::testing::ValuesIn(fields()), caseName<Field>);

TEST(SharedStateRun, ResetScoreLeavesTheSoundController) {
  World w;
  w.start();
  auto* sc = Quillaby::soundController.get();
  ASSERT_NE(sc, nullptr);
  Quillaby::resetScore();
  EXPECT_EQ(Quillaby::soundController.get(), sc);
}

TEST(SharedStateRun, TheTitleScreenClearsTheRunButKeepsTheSwitches) {
  World w;
  w.start();
  Quillaby::musicOff = true;
  Quillaby::totalScore2 = 300;
  Quillaby::star1 = 2;
  Quillaby::currentLevel = 4;
  Quillaby::earFlag = true;
  w.game->createWelcome();
  EXPECT_TRUE(Quillaby::musicOff);
  EXPECT_EQ(Quillaby::totalScore2, 0);
  EXPECT_EQ(Quillaby::star1, 0);
  EXPECT_EQ(Quillaby::currentLevel, 1);
  EXPECT_FALSE(Quillaby::earFlag);
}
