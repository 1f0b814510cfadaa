// The level-up panel and its star clip in a scene: the opening up to "end", the stars for each
// rank with their sounds on their frames, the buttons locked until the stars rest and acting once
// after, a flag left over from an earlier panel, and taps on the panel's own drawing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clips_world.hpp"

using namespace clips_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Panel : public ::testing::Test {
 protected:
  ClipsWorld w;
  ClipsScene& scene = w.enterScene();

  std::shared_ptr<Levelup_341> panel() { return std::dynamic_pointer_cast<Levelup_341>(scene.levelUp.get()); }
  std::shared_ptr<engine::MovieClip> stars() { return panel()->mySmiley.get(); }
  // Ticks from the panel's start until it stands at "end"; returns the ticks.
  int openPanel(double rank) {
    scene.showLevelUp(1400, 250, rank);
    return w.tickUntil([&] { return panel()->currentLabel() == "end"; });
  }
};

TEST_F(Panel, RestsUnseenAtFrameOneAndStopsAtEndWithTheScoresItWasGiven) {
  w.host.tick(5);
  EXPECT_EQ(panel()->currentFrame(), 1);
  EXPECT_FALSE(panel()->isPlaying());
  // Nothing of it is on the stage while it rests: the score box waits above.
  EXPECT_LT(panel()->scoreBox->getBounds(nullptr).bottom(), 0);

  EXPECT_EQ(openPanel(1), Levelup_341::kEndFrame - Levelup_341::kOpenFrame);
  EXPECT_EQ(panel()->currentFrame(), Levelup_341::kEndFrame);
  w.host.tick(3);
  EXPECT_EQ(panel()->currentFrame(), Levelup_341::kEndFrame) << "nothing moves the panel past its end";
  EXPECT_FALSE(panel()->isPlaying());
  EXPECT_EQ(panel()->levelScore->text(), "1400");
  EXPECT_EQ(panel()->happyScore->text(), "250");
  EXPECT_TRUE(w.host.platform().cursorVisible);
  EXPECT_THAT(w.errors(), IsEmpty());
}

// The star clip for each rank: how many stars, the frame it rests on, and the star sounds by
// the star clip's frame.
struct StarCase {
  const char* what;
  double rank;
  int stars;
  int restFrame;
  std::vector<std::pair<int, std::string>> sounds;  // (star clip frame, sound)
};

void PrintTo(const StarCase& c, std::ostream* os) {
  *os << c.what << ": " << c.stars << " stars, resting at frame " << c.restFrame;
}

class PanelStars : public Panel, public ::testing::WithParamInterface<StarCase> {};

TEST_P(PanelStars, ComeUpOneByOneWithTheirSoundsAndRestWithTheFlagSet) {
  const StarCase& c = GetParam();
  openPanel(c.rank);
  // The star clip's frame f comes f - 1 ticks after the panel's end frame.
  std::vector<std::pair<int, std::string>> heard;
  int restedAt = 0;
  for (int f = 2; f <= 24; ++f) {
    const auto from = w.mark();
    w.host.tick();
    for (const auto& s : w.soundsPlayed(from)) heard.emplace_back(stars()->currentFrame(), s);
    if (Quillaby::starFlag && !restedAt) restedAt = stars()->currentFrame();
  }
  EXPECT_EQ(heard, c.sounds);
  EXPECT_EQ(restedAt, c.restFrame);
  EXPECT_EQ(stars()->currentFrame(), c.restFrame);
  EXPECT_FALSE(stars()->isPlaying());
  EXPECT_EQ(ClipsWorld::starsShown(*stars()), c.stars);
  EXPECT_EQ(star_appe4_01_343::starsFor(c.rank), c.stars);
}

const std::vector<std::pair<int, std::string>> kOneStar{{2, "SOUND_STAR1"}};
const std::vector<std::pair<int, std::string>> kTwoStars{{2, "SOUND_STAR1"}, {8, "SOUND_STAR2"}};
const std::vector<std::pair<int, std::string>> kThreeStars{
    {2, "SOUND_STAR1"}, {8, "SOUND_STAR2"}, {13, "SOUND_STAR1"}};

INSTANTIATE_TEST_SUITE_P(Ranks, PanelStars,
                         ::testing::Values(StarCase{"rank 1", 1, 3, 18, kThreeStars},
                                           StarCase{"rank 2", 2, 2, 12, kTwoStars},
                                           StarCase{"rank 3", 3, 1, 7, kOneStar},
                                           StarCase{"rank 0", 0, 3, 18, kThreeStars},
                                           StarCase{"rank 2.5", 2.5, 3, 18, kThreeStars}),
                         caseName<StarCase>);

// The panel's buttons, pressed on every tick from the panel's start: they act only once the
// panel stands at "end" and its stars have rested, and then once. A flag left set by an earlier
// panel (left by the Back key) changes nothing.
struct ButtonCase {
  const char* what;
  const char* path;
  const char* name;
  double rank;
  bool leftOverFlag;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << c.what << " (" << c.path << ")";
}

class PanelButtons : public Panel, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PanelButtons, DoNothingUntilTheStarsRestThenActOnce) {
  const ButtonCase& c = GetParam();
  Quillaby::starFlag = c.leftOverFlag;
  const int restFrame = c.rank == 3 ? 7 : (c.rank == 2 ? 12 : 18);
  scene.showLevelUp(900, 120, c.rank);
  int actedAtStarFrame = 0;
  int presses = 0;
  for (int t = 0; t < 40; ++t) {
    if (w.host.find(c.path)) {
      w.host.tap(c.path);
      ++presses;
      if (!scene.acted.empty() && !actedAtStarFrame) {
        actedAtStarFrame = panel()->currentLabel() == "end" ? stars()->currentFrame() : -1;
      }
    }
    w.host.tick();
  }
  EXPECT_GT(presses, 30);
  EXPECT_THAT(scene.acted, ElementsAre(c.name)) << "acts once, however often it is pressed";
  EXPECT_EQ(actedAtStarFrame, restFrame) << "the first press after the stars rested acts";
  EXPECT_FALSE(Quillaby::starFlag) << "the button clears the flag";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PanelButtons,
    ::testing::Values(ButtonCase{"Next three stars", "levelUp.scoreBox.btnNext", "btnNext", 1, false},
                      ButtonCase{"Replay two stars", "levelUp.btnReplay", "btnReplay", 2, false},
                      ButtonCase{"Home one star", "levelUp.btnHome", "btnHome", 3, false},
                      ButtonCase{"Next after a left over flag", "levelUp.scoreBox.btnNext", "btnNext", 1,
                                 true},
                      ButtonCase{"Replay after a left over flag", "levelUp.btnReplay", "btnReplay", 3, true},
                      ButtonCase{"Home after a left over flag", "levelUp.btnHome", "btnHome", 2, true}),
    caseName<ButtonCase>);

TEST_F(Panel, ItsOwnDrawingLetsPressesThroughUntilEndAndCatchesThemFromThen) {
  // kHit lies beneath the middle of the panel's board.
  const engine::Rect target = w.host.find("kHit")->getBounds(nullptr);
  const double x = target.x + target.width / 2, y = target.y + target.height / 2;
  scene.showLevelUp(100, 10, 1);
  w.host.tick(10);  // the board has dropped in over the target
  ASSERT_LT(panel()->currentFrame(), Levelup_341::kEndFrame);
  ASSERT_TRUE(panel()->scoreBox->getBounds(nullptr).contains({x, y}));
  EXPECT_EQ(w.host.tapAt(x, y)->name(), "kHit");
  w.tickUntil([&] { return panel()->currentLabel() == "end"; });
  EXPECT_EQ(w.host.tapAt(x, y)->name(), "levelUp");
  EXPECT_EQ(w.host.tapAt(20, 460)->name(), "levelUp") << "the whole shade is the panel's";
  EXPECT_THAT(scene.presses, ElementsAre("kHit", "levelUp", "levelUp"));
  EXPECT_THAT(scene.acted, IsEmpty());
}

TEST_F(Panel, ScreenshotWithThreeStars) {
  openPanel(1);
  w.tickUntil([&] { return Quillaby::starFlag; });
  w.host.tick(2);
  w.screenshot("panel-three-stars.png");
  // The three stars are there in gold on the picture: the middle one above the box's centre.
  engine::SoftwareCanvas canvas(800, 480);
  canvas.draw(w.host.stage());
  const engine::Point middle = stars()->localToGlobal({0, -6});
  const std::uint32_t px = canvas.pixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y));
  const int red = (px >> 16) & 0xff, green = (px >> 8) & 0xff, blue = px & 0xff;
  EXPECT_GT(red, 200);
  EXPECT_GT(green, 150);
  EXPECT_LT(blue, 140) << std::hex << px;
}

}  // namespace
