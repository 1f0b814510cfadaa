// The controller with the game's own screens and art (the game's class table and the shipped
// assets), and a stand-in scene: the way in through Play, the level card and Start, and out
// through the Back key, as a player would take it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "levels/register.hpp"
#include "world.hpp"

using namespace game_tests;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class RealScreens : public ::testing::Test {
 protected:
  RealScreens() {
    Quillaby::restoreStartValues();
    journal().clear();
    TestStep_Quillaby::actions().clear();
    host.loadAssets(QUILLABY_ASSETS_DIR);
    levels::registerModule(host.library());
    host.library().registerClass<TestStep_Quillaby>("Step1_Quillaby");
    shell = std::make_shared<FakeShell>();
    host.stage().addChild(shell);
    game = std::dynamic_pointer_cast<Quillaby>(host.library().create("Quillaby"));
    shell->addChild(game);
  }
  ~RealScreens() override { Quillaby::restoreStartValues(); }

  // The game's errors but the ones of pieces not built yet (recordings, later screens).
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const auto& e : host.runtime().errors()) {
      if (e.find("no recording") == std::string::npos &&
          e.find("PauseScreen_Quillaby") == std::string::npos) {
        out.push_back(e);
      }
    }
    return out;
  }

  host::HeadlessHost host;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<Quillaby> game;
};

}  // namespace

TEST_F(RealScreens, PlayCardStartAndBackKeyWithTheGamesOwnScreens) {
  ASSERT_TRUE(game);
  game->Main();
  host.tick();
  EXPECT_EQ(game->GameState, "menu");
  ASSERT_TRUE(game->welcome);

  host.tap("BtnPlay");
  host.tick();
  EXPECT_EQ(game->GameState, "play");
  ASSERT_TRUE(game->tutorial);
  EXPECT_FALSE(game->welcome);

  host.tap("btnStart");
  host.tick(3);
  EXPECT_EQ(game->GameState, "game");
  ASSERT_TRUE(game->container);
  auto scene = std::dynamic_pointer_cast<TestStep_Quillaby>(game->container->step);
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->ticks, 3);
  EXPECT_FALSE(game->tutorial);

  EXPECT_TRUE(host.keyBack());
  host.tick();
  EXPECT_EQ(game->GameState, "menu");
  EXPECT_FALSE(game->container);
  EXPECT_EQ(game->numChildren(), 1);
  EXPECT_THAT(journal(), Contains(StartsWith("Step1_Quillaby.removeLoopSounds in container")));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(RealScreens, ADevelopersStartOpensTheCardOfTheLevelNamedInTheEnvironment) {
  ::setenv("QUILLABY_CARD", "3", 1);
  game->Main();
  ::unsetenv("QUILLABY_CARD");
  host.tick();
  EXPECT_EQ(game->GameState, "play");
  ASSERT_TRUE(game->tutorial);
  EXPECT_EQ(Quillaby::currentLevel, 6);
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(RealScreens, ADevelopersStartNamingNoLevelKeepsTheTitleScreenAndSaysWhy) {
  ::setenv("QUILLABY_CARD", "9", 1);
  game->Main();
  ::unsetenv("QUILLABY_CARD");
  host.tick();
  EXPECT_EQ(game->GameState, "menu");
  EXPECT_THAT(errors(), Contains(HasSubstr("QUILLABY_CARD=9: not a level")));
}

TEST_F(RealScreens, TheOverlaysAndTheExitQuestionWithTheGamesOwnScreens) {
  game->Main();
  host.tap("BtnSetting");
  host.tap("BtnCredit");
  EXPECT_EQ(game->GameState, "credit");
  host.keyBack();
  EXPECT_EQ(game->GameState, "setting");
  host.keyBack();
  EXPECT_EQ(game->GameState, "menu");
  EXPECT_EQ(game->numChildren(), 1);
  host.keyBack();
  ASSERT_TRUE(game->exitScreen);
  host.tick(40);  // the question's panel arrives, then its buttons act
  host.tap("btnNo");
  EXPECT_FALSE(game->exitScreen);
  EXPECT_EQ(game->numChildren(), 1);
  EXPECT_THAT(errors(), IsEmpty());
}
