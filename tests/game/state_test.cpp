// The shared state of a run: what resetScore clears and what it leaves.

#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>

#include "world.hpp"

using namespace game_tests;

namespace {

using Q = Quillaby;

// The values of a run, which resetScore clears, and the rest of the shared state, which it leaves:
// the controller's two lists of fields.
#define QUILLABY_TIE(type, name, start) std::tie(Q::name),
auto runValues() {
  return std::tuple_cat(QUILLABY_RUN_STATE(QUILLABY_TIE) std::tuple<>());
}
auto keptValues() {
  return std::tuple_cat(QUILLABY_KEPT_STATE(QUILLABY_TIE) std::tuple<>());
}
#undef QUILLABY_TIE

// What the fields hold now, as values.
template <class... T>
std::tuple<T...> now(const std::tuple<T&...>& fields) {
  return fields;
}

// Moves every field off the value it holds, as a played run would.
template <class... T>
void moveOff(const std::tuple<T&...>& fields) {
  std::apply([](auto&... f) { ((f = static_cast<std::remove_reference_t<decltype(f)>>(!f ? 3 : 0)), ...); },
             fields);
}

class SharedState : public ::testing::Test {
 protected:
  void SetUp() override { Quillaby::restoreStartValues(); }
  void TearDown() override { Quillaby::restoreStartValues(); }
};

}  // namespace

TEST_F(SharedState, ResetScoreStartsTheRunAsAFreshStartDoesAndLeavesTheRest) {
  const auto freshRun = now(runValues());
  moveOff(runValues());
  moveOff(keptValues());
  ASSERT_NE(now(runValues()), freshRun);
  const auto kept = now(keptValues());
  Quillaby::resetScore();
  EXPECT_EQ(now(runValues()), freshRun);
  EXPECT_EQ(now(keptValues()), kept);
}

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
