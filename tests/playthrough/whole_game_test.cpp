// The whole game in one run on one world, as a child plays it: the shell's preloader and its
// start button (the game linked into this test stands in for the module file, so the test reads
// the run's state), the title screen, then every level from its card to its panel's Next, each
// level one function of the table below. After the last level the run ends on the win screen
// with the sum of the four levels' scores and the whole part of the mean of their ranks. Also a
// run whose clock runs out in Level 2, after Level 1 is done.
//
// A level is one function (Start on its card, its scenes, its panel and Next, which records the
// level's score and rank), listed in kLevels.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/module.hpp"
#include "engine/render.hpp"
#include "game/level_flow.hpp"
#include "level1/classroom_player.hpp"
#include "level2/level2_player.hpp"
#include "level3/celebration_player.hpp"
#include "level4/bus_player.hpp"
#include "level4/ride_player.hpp"
#include "level4/stall_player.hpp"
#include "shell/preloader.hpp"
#include "shell/shell.hpp"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The game module's entry, linked into this test.
extern "C" void quillaby_module_register(engine::ModuleClasses& classes, engine::AssetLibrary& library);

namespace {

// What a level left when its panel's Next was tapped.
struct LevelDone {
  int score;    // the level's score slot: its points and time bonus
  double rank;  // its star slot: 1 best
};

class WholeGame : public ::testing::Test {
 protected:
  WholeGame() : world(levels_tests::LevelWorld::FromTheShell{}, 7) {}

  // Start on the card the level before opened.
  void start() {
    world.host.waitFor("btnStart");
    EXPECT_EQ(world.host.tap("btnStart")->name(), "btnStart");
  }

  // The shell's preloader plays, its start button is tapped, the game stands on the title screen.
  void fromThePreloader() {
    shell::ShellOptions options;
    options.linkedGame = &quillaby_module_register;
    options.settings.analyticsTrackingIds["android"] = "QB-TEST";
    world.host.start([&](engine::Runtime& rt) { shellMain = shell::startWith(rt, options); });
    using StartClip = shell::Sorvik_preloader_BarDisplay_sg_gfxprecopy_64;
    world.until([&] { return engine::Element<StartClip>(*shellMain->bar, "bar")->armed(); }, 300,
                "the preloader's start button");
    EXPECT_EQ(world.host.tap("start2")->name(), "start2");
    world.until([&] { return shellMain->game() != nullptr; }, 10, "the game is built");
    world.game = std::dynamic_pointer_cast<Quillaby>(shellMain->loadedObject);
    ASSERT_TRUE(world.game) << "the shell built the game's controller";
    EXPECT_EQ(shellMain->GameState, "play");
  }

  // Next on the panel of `level`: the score and rank it stored, and the card of the next level.
  void next(int level, const std::string& button = "levelUp.scoreBox.btnNext") {
    const int score = flow::scoreSlot(level);
    const double rank = flow::starSlot(level);
    const auto mark = world.mark();
    EXPECT_EQ(world.host.tap(button)->name(), "btnNext");
    done.push_back({score, rank});
    const int nextCard = flow::level(level).next;
    if (nextCard != 0) {
      EXPECT_EQ(world.game->GameState, "play");
      ASSERT_TRUE(world.game->tutorial);
      EXPECT_EQ(world.game->tutorial->currentFrame(), nextCard) << "the card after Level " << level;
      const int music = flow::cardMusic(nextCard);
      EXPECT_THAT(world.musicPlayed(mark),
                  ElementsAre(SoundController_Quillaby::kMusics[static_cast<std::size_t>(music)].constant));
    }
  }

  // ------------------------------------------------------------ the levels, one function each

  void level1() {
    level1_tests::ClassroomPlayer child(world);
    ASSERT_NO_FATAL_FAILURE(child.enterClassroom());
    ASSERT_NO_FATAL_FAILURE(child.firstHalf());
    EXPECT_EQ(child.tapIn("paper1"), "paper1");
    EXPECT_EQ(Quillaby::totalScore1, 1400);
    ASSERT_NO_FATAL_FAILURE(child.professions());
    ASSERT_NO_FATAL_FAILURE(child.secondHalf());
    EXPECT_EQ(world.host.print("levelScore"), "levelScore \"2700\"");
    child.waitUntil([] { return Quillaby::starFlag; }, 200);
    ASSERT_NO_FATAL_FAILURE(next(1, "btnNext"));
  }

  void level2() {
    level2_tests::Level2Player child(world);
    ASSERT_NO_FATAL_FAILURE(child.play());
    child.panel();
    ASSERT_NO_FATAL_FAILURE(next(2));
  }

  void level3() {
    level3_tests::Level3Player child(world);
    ASSERT_NO_FATAL_FAILURE(start());
    child.room = world.scene<Step6_Quillaby>();
    ASSERT_TRUE(child.room) << "the celebration";
    child.playRoomUntil([&] { return child.roomLeft(); }, 3000);
    EXPECT_EQ(Quillaby::totalScore3, 200);
    ASSERT_NO_FATAL_FAILURE(child.playTheBandGame());
    EXPECT_EQ(child.room->gameScore, 800);
    child.playRoomUntil([&] { return child.atPanel(); }, 20000);
    EXPECT_EQ(world.host.print("levelUp.scoreBox.levelScore"), "levelUp.scoreBox.levelScore \"4000\"");
    ASSERT_NO_FATAL_FAILURE(next(3));
  }

  void level4() {
    level4_tests::BusPlayer bus(world);
    level4_tests::StallPlayer stall(world);
    level4_tests::RidePlayer ride(world);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(bus.take()) << "the bus trip";
    bus.playVisit();
    ASSERT_TRUE(stall.take()) << "the food stall";
    stall.playThrough();
    ASSERT_TRUE(bus.take());
    bus.playVisit();
    ASSERT_TRUE(ride.take()) << "the carnival ride";
    ride.playThrough();
    ASSERT_TRUE(bus.take());
    bus.playVisit();
    ASSERT_TRUE(bus.scene->levelPop) << "the panel";
    EXPECT_EQ(bus.scene->gameScore, 3600);
    world.until([] { return Quillaby::starFlag; }, 200, "the stars are shown");
    ASSERT_NO_FATAL_FAILURE(next(4));
  }

  // Each level of the run in order; a level is added by appending its function.
  using Level = void (WholeGame::*)();
  static inline const std::vector<Level> kLevels = {&WholeGame::level1, &WholeGame::level2,
                                                    &WholeGame::level3, &WholeGame::level4};

  level4_tests::Level4World world;
  std::shared_ptr<shell::MainClass> shellMain;
  std::vector<LevelDone> done;
};

TEST_F(WholeGame, FromThePreloaderThroughTheFourLevelsToTheWinScreen) {
  ASSERT_NO_FATAL_FAILURE(fromThePreloader());
  world.host.tick();
  ASSERT_EQ(world.game->GameState, "menu") << "the title screen";
  for (const Level level : kLevels) {
    ASSERT_NO_FATAL_FAILURE((this->*level)());
    ASSERT_THAT(world.errors(), IsEmpty()) << "after Level " << done.size();
  }

  // Each level's score stays in its slot for the end of the run.
  for (std::size_t n = 0; n < done.size(); ++n) {
    EXPECT_EQ(flow::scoreSlot(static_cast<int>(n) + 1), done[n].score) << "Level " << n + 1;
    EXPECT_GT(done[n].score, 0);
    EXPECT_GE(done[n].rank, 1);
    EXPECT_LE(done[n].rank, 3);
  }
  const int total =
      std::accumulate(done.begin(), done.end(), 0, [](int sum, const LevelDone& d) { return sum + d.score; });
  RecordProperty("scoreOfTheRun", total);
  ASSERT_EQ(done.size(), static_cast<std::size_t>(flow::kLevels));
  // The win screen: the sum of the four scores and the whole part of the mean of the four ranks.
  double ranks = 0;
  for (const auto& d : done) ranks += d.rank;
  const int starRate = static_cast<int>(ranks / 4);
  EXPECT_EQ(world.game->GameState, "win");
  world.host.tick();
  EXPECT_EQ(world.host.print("finalScore"), "finalScore \"" + std::to_string(total) + "\"");
  EXPECT_EQ(Quillaby::star, starRate);
  world.until([] { return Quillaby::starFlag; }, 200, "the win screen's stars");
  const auto stars = std::dynamic_pointer_cast<engine::MovieClip>(world.host.find("mySmiley"));
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->currentFrame(), starRate == 1 ? 18 : starRate == 2 ? 12 : 7);
  EXPECT_THAT(world.errors(), IsEmpty());
}

// The band of an 800 x 600 stage under the game's 800 x 480 view, pixel for pixel.
std::vector<std::uint32_t> bandBelowTheView(engine::Stage& stage) {
  engine::SoftwareCanvas canvas(800, 600);
  canvas.draw(stage);
  const engine::BitmapData shot = canvas.toBitmap();
  return {shot.pixels.begin() + 480 * 800, shot.pixels.end()};
}

// On a 4:3 screen the shell makes the stage 800 x 600. The game's view is its top 800 x 480 and
// the band below is the shell's: on the title screen, a level card and in a scene nothing of the
// game shows there and a tap there reaches nothing of it, even where the game's own screens
// reach down into it.
TEST_F(WholeGame, OnA4To3ScreenTheBandBelowTheGamesViewIsTheShells) {
  world.host.platform().screenW = 1024;
  world.host.platform().screenH = 768;
  ASSERT_NO_FATAL_FAILURE(fromThePreloader());
  world.host.tick();
  ASSERT_EQ(world.host.stage().stageHeight(), 600);
  engine::Stage& stage = world.host.stage();

  world.game->setVisible(false);
  const auto shellsArt = bandBelowTheView(stage);
  world.game->setVisible(true);
  const auto white = std::count(shellsArt.begin(), shellsArt.end(), 0xFFFFFFFFu);
  EXPECT_LT(white, static_cast<long>(shellsArt.size()) / 2) << "the shell's art shows in the band";

  // The title screen, and the title screen moved down until its play button lies in the band.
  EXPECT_EQ(bandBelowTheView(stage), shellsArt) << "the title screen";
  auto play = world.host.find("BtnPlay");
  ASSERT_TRUE(play);
  world.game->welcome->setY(300);
  EXPECT_EQ(bandBelowTheView(stage), shellsArt) << "the title screen reaching into the band";
  const engine::Rect button = play->getBounds(nullptr);
  const double x = button.x + button.width / 2, y = button.y + button.height / 2;
  ASSERT_GT(y, 490);
  ASSERT_LT(y, 590);
  const auto target = world.host.tapAt(x, y);
  EXPECT_FALSE(world.game->contains(target.get())) << "a tap in the band reached " << target->path();
  world.host.tick(5);
  EXPECT_FALSE(world.game->tutorial) << "the play button in the band took the tap";
  world.game->welcome->setY(0);

  // A level card and the classroom.
  EXPECT_EQ(world.host.tap("BtnPlay")->name(), "BtnPlay");
  world.host.waitFor("btnStart");
  EXPECT_EQ(bandBelowTheView(stage), shellsArt) << "the level card";
  EXPECT_EQ(world.host.tap("btnStart")->name(), "btnStart");
  world.host.waitFor("btnPause");
  world.host.tick(50);
  EXPECT_EQ(bandBelowTheView(stage), shellsArt) << "the classroom";
  for (const double bandX : {60.0, 400.0, 740.0}) {
    const auto inBand = world.host.tapAt(bandX, 540);
    EXPECT_FALSE(world.game->contains(inBand.get())) << "a tap in the band reached " << inBand->path();
  }
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(WholeGame, AClockRunningOutInLevel2ShowsTheRunsScoreOnTheLoseScreenAndPlayAgainStartsAnew) {
  ASSERT_NO_FATAL_FAILURE(fromThePreloader());
  world.host.tick();
  ASSERT_NO_FATAL_FAILURE(level1());
  const int level1Score = Quillaby::totalScore1;
  level2_tests::Level2Player child(world);
  ASSERT_NO_FATAL_FAILURE(child.start());
  ASSERT_NO_FATAL_FAILURE(child.sunrise());
  child.room.playUntil(
      [&] { return child.room.asks(Who::M, "wantBowl") || child.room.asks(Who::A, "wantSpray"); });
  const int level2Score = child.room.scene->gameScore;
  EXPECT_GT(level2Score, 0);
  const auto mark = world.mark();
  world.until([&] { return world.game->GameState == "lose"; }, 361 * 25, "the party room's clock runs out");
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  world.host.tick();
  EXPECT_EQ(world.host.print("finalScore"),
            "finalScore \"" + std::to_string(level1Score + level2Score) + "\"");

  world.host.tap("BtnPlayAgain");
  world.host.tick();
  EXPECT_EQ(world.game->GameState, "menu") << "the title screen";
  EXPECT_EQ(Quillaby::totalScore1, 0) << "a new run";
  EXPECT_EQ(Quillaby::totalScore2, 0);
  EXPECT_EQ(Quillaby::currentLevel, 1);
  EXPECT_THAT(world.errors(), IsEmpty());
}

// A slow first stretch of Level 4 leaves the food stall too little time: its clock runs out
// with a customer waiting, and the lose screen shows what the four levels had stored.
TEST_F(WholeGame, AClockRunningOutInLevel4sFoodStallEndsTheRunOnTheLoseScreen) {
  ASSERT_NO_FATAL_FAILURE(fromThePreloader());
  world.host.tick();
  for (std::size_t n = 0; n < 3; ++n) ASSERT_NO_FATAL_FAILURE((this->*kLevels[n])());

  level4_tests::BusPlayer bus(world);
  level4_tests::StallPlayer stall(world);
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(bus.take()) << "the bus trip";
  world.until([&] { return bus.scene->levelTime <= 60; }, 600 * 25, "the bus trip's clock down to a minute");
  bus.playVisit();
  ASSERT_TRUE(stall.take()) << "the food stall";
  const int stallFrom = stall.scene->levelTime;
  EXPECT_GT(stallFrom, 0);
  EXPECT_EQ(Quillaby::totalScore4, 100) << "the balloon's points carried into the stall";
  stall.serveNext();

  const auto mark = world.mark();
  bool inTheStall = true;  // on every tick up to the lose screen
  world.until(
      [&] {
        if (world.game->GameState == "lose") return true;
        inTheStall = inTheStall && world.scene<Step10_Quillaby>() == stall.scene;
        return false;
      },
      (stallFrom + 1) * 25, "the stall's clock runs out");
  EXPECT_TRUE(inTheStall) << "lost in the food stall, not after it";
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  EXPECT_GT(Quillaby::totalScore4, 100) << "the customer served counted";
  world.host.tick();
  const int run =
      Quillaby::totalScore1 + Quillaby::totalScore2 + Quillaby::totalScore3 + Quillaby::totalScore4;
  EXPECT_EQ(world.host.print("finalScore"), "finalScore \"" + std::to_string(run) + "\"");
  EXPECT_THAT(world.errors(), IsEmpty());
}

}  // namespace

// Blending in memory leaves out what an opaque picture above covers: every pixel of the frame is
// the same as when everything is blended. Every 40th frame of the whole run is drawn both ways,
// and every frame of the sunrise, whose zoom stretches its near-full-stage pictures over each
// other, as a window draws them (a zoom stretches the pictures it has until its scale stays).
TEST_F(WholeGame, PicturesUnderOpaqueOnesAreLeftOutAndEveryPixelStaysTheSame) {
  engine::setPicturesWaitForSteadyScale(true);
  ASSERT_NO_FATAL_FAILURE(fromThePreloader());
  world.host.tick();
  engine::SoftwareCanvas canvas(800, 480);
  auto shot = [&](bool skip) {
    engine::setHiddenPicturesSkipped(skip);
    canvas.draw(world.host.stage());
    return canvas.toBitmap().pixels;
  };
  int frames = 0, sunriseFrames = 0, differing = 0;
  std::uint64_t hiddenInTheSunrise = 0;
  std::map<std::string, int> framesOf;
  world.host.setTickObserver([&](double) {
    const std::string scene = world.sceneShown();
    const bool sunrise = scene == "Step3_Quillaby";
    if (!sunrise && world.host.tickCount() % 40 != 0) return;
    // A picture made or swapped between two draws (a zoom's step becoming steady) changes the
    // frame by itself: the frame drawn with everything before and after the one drawn without
    // what is hidden must agree first.
    std::vector<std::uint32_t> before, left, after;
    std::uint64_t hidden = 0;
    for (int tries = 0; tries < 6 && (tries == 0 || before != after); ++tries) {
      before = shot(false);
      const auto hiddenBefore = engine::renderStats().picturesHidden;
      left = shot(true);
      hidden = engine::renderStats().picturesHidden - hiddenBefore;
      after = shot(false);
    }
    ASSERT_EQ(before, after) << "tick " << world.host.tickCount() << " in " << scene
                             << ": the frame never settles";
    const auto& all = before;
    ++frames;
    ++framesOf[scene];
    if (sunrise) {
      ++sunriseFrames;
      hiddenInTheSunrise += hidden;
    }
    if (all != left) {
      ++differing;
      std::size_t at = 0;
      while (at < all.size() && all[at] == left[at]) ++at;
      ADD_FAILURE() << "tick " << world.host.tickCount() << " in " << scene << ": pixel (" << at % 800 << ", "
                    << at / 800 << ") is " << std::hex << left[at] << " with what is hidden left out, "
                    << all[at] << " with everything";
    }
  });
  const auto hiddenAtStart = engine::renderStats().picturesHidden;
  for (const Level level : kLevels) ASSERT_NO_FATAL_FAILURE((this->*level)());
  world.host.setTickObserver(nullptr);
  engine::setHiddenPicturesSkipped(true);
  engine::setPicturesWaitForSteadyScale(false);

  EXPECT_EQ(differing, 0) << "of " << frames << " frames";
  EXPECT_GE(sunriseFrames, 20);
  EXPECT_GT(hiddenInTheSunrise, 0u) << "the sunrise's pictures under its stretched sky";
  EXPECT_GT(engine::renderStats().picturesHidden - hiddenAtStart, static_cast<std::uint64_t>(frames))
      << "most frames hide the scene's backdrop at least";
  for (const char* scene : {"Step1_Quillaby", "Step4_Quillaby", "Step6_Quillaby", "Step8_Quillaby"}) {
    EXPECT_GT(framesOf[scene], 5) << scene;
  }
  EXPECT_THAT(world.errors(), IsEmpty());
}
