// The win and lose screens as the controller opens them: the final score, the win screen's star
// rank and stars, both animation chains with their sounds on their frames, Play Again (at once on
// the lose screen, after the stars on the win screen), the Back key, and the lose screen's link
// buttons.

#include "game/screens/end_screens.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clips_world.hpp"

using namespace clips_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every test and every parameterised suite below builds on this fixture, and gtest makes a new one
// per test, so each starts from its own world. The helpers look the screen up in the controller on
// each call and do not keep it.
class EndScreens : public ::testing::Test {
 protected:
  // Built before the test body runs: the art is loaded, the controller is started and one tick has
  // passed, but no test scene runs until enterScene.
  ClipsWorld w;

  // Null while the controller holds no win screen, so tests assert it before use. The returned
  // pointer shares ownership: a test that looks at a screen after it closes must take it
  // beforehand.
  std::shared_ptr<YouWin_Quillaby> win() {
    return std::dynamic_pointer_cast<YouWin_Quillaby>(w.game->youWin);
  }
  std::shared_ptr<YouLose_Quillaby> lose() {
    return std::dynamic_pointer_cast<YouLose_Quillaby>(w.game->youLose);
  }
  // The clip playing inside a holder now (the holder's only timeline clip child), or nullptr.
  static std::shared_ptr<engine::MovieClip> inner(const engine::MovieClip& holder) {
    // Plain drawings fail the cast and are passed over. A holder swaps its child when it changes
    // frame, so callers ask again after each tick and do not keep the result.
    for (const auto& c : holder.children()) {
      if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c)) return clip;
    }
    return nullptr;
  }
  // The win screen works out its star rate as it opens, so these must be set before createYouWin.
  void setRanks(double a, double b, double c, double d) {
    Quillaby::star1 = a;
    Quillaby::star2 = b;
    Quillaby::star3 = c;
    Quillaby::star4 = d;
  }
};

// ---------------------------------------------------------------- the final score

TEST_F(EndScreens, BothShowTheSumOfTheFourLevelScores) {
  // A time-out in level 2 after level 1 stored 600 and the party room had reached 300.
  Quillaby::totalScore1 = 600;
  Quillaby::totalScore2 = 300;
  Quillaby::currentLevel = 4;
  w.enterScene();
  // Ending the level with 0 is what opens the lose screen here.
  w.game->endLevel(0);
  ASSERT_TRUE(lose());
  EXPECT_EQ(lose()->finalScore->text(), "900");
  EXPECT_EQ(lose()->scores, 900);
  EXPECT_EQ(Quillaby::currentLevel, 1);
  EXPECT_TRUE(w.host.platform().cursorVisible);

  Quillaby::totalScore3 = 1200;
  Quillaby::totalScore4 = 45;
  w.game->createYouWin();
  ASSERT_TRUE(win());
  // 600 + 300 + 1200 + 45 = 2145. The first two totals are still those of the lose screen's 900,
  // so this also shows that opening that screen leaves the stored totals alone.
  EXPECT_EQ(win()->finalScore->text(), "2145");
  EXPECT_THAT(w.errors(), IsEmpty());
}

// ---------------------------------------------------------------- the win screen's stars

struct RankCase {
  const char* what;
  double ranks[4];
  int starRate;
  // Rank 1 is the best, so the two numbers run opposite ways: rate 1 goes with three stars, rate 2
  // with two and rate 3 with one.
  int stars;
};

// gtest finds this by argument lookup and prints the case in words when a test fails.
void PrintTo(const RankCase& c, std::ostream* os) {
  *os << c.what << ": star rate " << c.starRate << ", " << c.stars << " stars";
}

class WinStars : public EndScreens, public ::testing::WithParamInterface<RankCase> {};

TEST_P(WinStars, AreTheWholePartOfTheMeanRank) {
  const RankCase& c = GetParam();
  setRanks(c.ranks[0], c.ranks[1], c.ranks[2], c.ranks[3]);
  w.game->createYouWin();
  ASSERT_TRUE(win());
  EXPECT_EQ(win()->starRate, c.starRate);
  // The star clip is driven by this shared value, the same one showLevelUp sets for the level-up
  // panel, so the screen's rate has to arrive here too.
  EXPECT_EQ(Quillaby::star, c.starRate);
  // The stars come up one by one, so counting them means something only once the flag says they
  // rest. tickUntil gives a negative number when 40 ticks were not enough.
  ASSERT_GE(w.tickUntil([] { return Quillaby::starFlag; }, 40), 0);
  EXPECT_EQ(ClipsWorld::starsShown(*win()->mySmiley), c.stars);
  EXPECT_FALSE(win()->mySmiley->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Ranks, WinStars,
                         ::testing::Values(RankCase{"ranks 1 1 2 2", {1, 1, 2, 2}, 1, 3},
                                           RankCase{"ranks 2 3 3 3", {2, 3, 3, 3}, 2, 2},
                                           RankCase{"ranks 1 1 1 2", {1, 1, 1, 2}, 1, 3},
                                           RankCase{"ranks 3 3 3 3", {3, 3, 3, 3}, 3, 1},
                                           RankCase{"ranks 2 2 2 3", {2, 2, 2, 3}, 2, 2}),
                         caseName<RankCase>);

// ---------------------------------------------------------------- the win screen's chain

TEST_F(EndScreens, WinChainTiesTheBandWishesAndEndsLaughingWithTheStarsBeside) {
  setRanks(2, 2, 2, 2);
  w.game->createYouWin();
  ASSERT_TRUE(win());
  auto pomsy = win()->pomsy.get();
  auto wendo = win()->wendo.get();
  EXPECT_EQ(pomsy->currentLabel(), "wendoAnim");
  EXPECT_EQ(wendo->currentLabel(), "blank");
  // Each sound with where it came from: the clip in `pomsy` and its frame, or the stars.
  std::vector<std::string> heard;
  // A mark before each tick limits soundsPlayed to that tick, so the frame read afterwards is the
  // one the sound belongs to. The star sounds come from another clip in the same ticks and are
  // left out to keep the order of the chain plain.
  for (int t = 0; t < 90; ++t) {
    const auto from = w.mark();
    w.host.tick();
    for (const auto& s : w.soundsPlayed(from)) {
      if (s == "SOUND_STAR1" || s == "SOUND_STAR2") continue;
      auto clip = inner(*pomsy);
      heard.push_back(s + " at " + pomsy->currentLabel() + " " +
                      std::to_string(clip ? clip->currentFrame() : 0));
    }
  }
  // The match is exact over all 90 ticks, so a chain that started over or a laugh triggered twice
  // would fail as well.
  EXPECT_THAT(heard, ElementsAre("SOUND_SMOKE at wendoAnim 7", "SOUND_HQB at wendoWishAnim 4",
                                 "SOUND_KQB at wendoWishAnim 26", "SOUND_LAUGH at laugh 1",
                                 "SOUND_LAUGHK at laugh 1"));
  EXPECT_EQ(pomsy->currentLabel(), "laugh");
  EXPECT_EQ(wendo->currentLabel(), "laugh");
  EXPECT_TRUE(Quillaby::starFlag);
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST_F(EndScreens, WinPlayAgainWaitsForTheStarsThenLeadsToTheTitleScreen) {
  setRanks(1, 1, 1, 1);
  Quillaby::starFlag = true;  // left over from a level's panel left by the Back key
  w.game->createYouWin();
  int presses = 0;
  // The screen must clear the old flag as it opens. If it did not, this loop would be skipped and
  // the check for the three-star rest frame below would fail. Each round taps before it ticks, so
  // the press that would act is left for after the loop.
  while (!Quillaby::starFlag && presses < 40) {
    w.host.tap("BtnPlayAgain");
    ASSERT_EQ(w.game->GameState, "win") << "Play Again acted before the stars, press " << presses;
    w.host.tick();
    ++presses;
  }
  EXPECT_EQ(win()->mySmiley->currentFrame(), star_appe4_01_343::kRestThree);
  const auto from = w.mark();
  w.host.tap("BtnPlayAgain");
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_THAT(w.screens(), ElementsAre("Welcome_Quillaby"));
  EXPECT_FALSE(w.game->youWin);
  EXPECT_FALSE(Quillaby::starFlag);
  EXPECT_THAT(w.soundsPlayed(from), ::testing::Contains("SOUND_SELECTION"));
}

TEST_F(EndScreens, TheBackKeyOnTheWinScreenStopsItsLaughAndOpensTheTitleScreen) {
  w.game->createYouWin();
  w.tickUntil([&] { return win()->pomsy->currentLabel() == "laugh"; }, 120);
  ASSERT_EQ(win()->pomsy->currentLabel(), "laugh");
  // Held here because the controller lets go of the screen on the Back key, while the last checks
  // still read its clips.
  auto screen = win();
  const auto from = w.mark();
  w.host.tick(30);
  EXPECT_THAT(w.traced("sound SOUND_LAUGH stop", from), IsEmpty())
      << "the laugh goes on while the screen stands";
  EXPECT_TRUE(w.host.keyBack());
  EXPECT_EQ(w.game->GameState, "menu");
  // Counted from the same mark as the 30 quiet ticks, so the one stop is the key's doing.
  EXPECT_THAT(w.traced("sound SOUND_LAUGH stop", from), ::testing::SizeIs(1));
  EXPECT_EQ(screen->pomsy->currentFrame(), 1);
  EXPECT_EQ(screen->mySmiley->currentFrame(), 1);
}

// ---------------------------------------------------------------- the lose screen's chain

TEST_F(EndScreens, LoseChainFliesThePaperShocksPomsyThreeTimesAndEndsSobbing) {
  w.enterScene();
  w.game->endLevel(0);
  ASSERT_TRUE(lose());
  auto pomsy = lose()->pomsy.get();
  auto paper = lose()->orangePaper.get();
  EXPECT_EQ(pomsy->currentLabel(), "penAnim");
  std::vector<std::string> events;
  int lastCnt = 0;
  int paperFrame = paper->currentFrame();
  // The limit of 120 ticks only keeps a stuck chain from looping forever; the label check after
  // the loop then reports it.
  for (int t = 0; t < 120 && pomsy->currentLabel() != "sobbing"; ++t) {
    const auto from = w.mark();
    w.host.tick();
    auto clip = inner(*pomsy);
    const std::string where = pomsy->currentLabel() + " " + std::to_string(clip ? clip->currentFrame() : 0);
    // Within one tick the events are noted in a fixed order: paper, sounds, then cnt. The expected
    // list depends on that order, so keep it when adding an event.
    if (paper->currentFrame() != paperFrame) {
      paperFrame = paper->currentFrame();
      events.push_back("orangePaper " + std::to_string(paperFrame) + " at " + where);
    }
    for (const auto& s : w.soundsPlayed(from)) {
      // A paper sound is placed by the flying paper's own frame while the holder is on frame 2;
      // every other sound is placed by Pomsy's clip.
      auto flying = s == "SOUND_PAPER" && paper->currentFrame() == 2 ? inner(*paper) : nullptr;
      events.push_back(s + (flying ? " at paper " + std::to_string(flying->currentFrame()) : " at " + where));
    }
    // Only changes are noted. The third shock shows as cnt going from 2 back to 0, which is why
    // the list ends in 1, 2, 0.
    if (lose()->cnt != lastCnt) {
      lastCnt = lose()->cnt;
      events.push_back("cnt " + std::to_string(lastCnt));
    }
  }
  // The paper lands (its frame 22) while Pomsy is already shocked (the pen's frame 24 came first).
  EXPECT_THAT(events, ElementsAre("orangePaper 2 at penAnim 7", "SOUND_PAPER at paper 4",
                                  "SOUND_SHOCK at shockAnim 1", "orangePaper 3 at shockAnim 4", "cnt 1",
                                  "cnt 2", "cnt 0"));
  EXPECT_EQ(pomsy->currentLabel(), "sobbing");
  w.host.tick(60);
  EXPECT_EQ(pomsy->currentLabel(), "sobbing") << "Pomsy stays sobbing";
  EXPECT_EQ(paper->currentFrame(), 3);
  EXPECT_THAT(w.errors(), IsEmpty());
}

// Play Again on the lose screen acts at once, at any moment of the animation.
class LosePlayAgain : public EndScreens, public ::testing::WithParamInterface<int> {};

// The value is the number of ticks before the press; 0 presses before the new screen has had a
// single tick.
TEST_P(LosePlayAgain, ActsAtOnce) {
  w.enterScene();
  w.game->endLevel(0);
  // Taken before the tap, since youLose is empty afterwards and the clips' frames are still to be
  // checked.
  auto screen = lose();
  w.host.tick(GetParam());
  const auto from = w.mark();
  w.host.tap("BtnPlayAgain");
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_THAT(w.screens(), ElementsAre("Welcome_Quillaby"));
  EXPECT_FALSE(w.game->youLose);
  EXPECT_EQ(Quillaby::currentLevel, 1);
  const auto sounds = w.soundsPlayed(from);
  ASSERT_FALSE(sounds.empty());
  // Only the last sound is fixed, as the press may set off others before it.
  EXPECT_EQ(sounds.back(), "SOUND_SELECTION");
  EXPECT_EQ(screen->pomsy->currentFrame(), 1) << "the screen put its clips back";
  EXPECT_EQ(screen->orangePaper->currentFrame(), 1);
  w.host.tick(40);
  EXPECT_THAT(w.traced("sound SOUND_SHOCK play", from), IsEmpty()) << "nothing of the screen plays on";
}

INSTANTIATE_TEST_SUITE_P(Moments, LosePlayAgain, ::testing::Values(0, 10, 30, 80),
                         test_support::valueNamed("after_ticks"));

// ---------------------------------------------------------------- the lose screen's link buttons

struct LinkCase {
  // The button's name serves both to find the clip and to tap it. The two store addresses are the
  // APPS and GP entries of the game's row in testLinks.
  const char* what;
  const char* button;
  const char* url;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << c.what << " (" << c.button << "): " << c.url;
}

class LoseLinks : public EndScreens, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LoseLinks, OpenTheirPageFromFrameTwoOnAndNeverFromFrameOne) {
  const LinkCase& c = GetParam();
  URLHandler::setPortal("PYG");
  w.game->createYouLose();
  auto button = w.clip(c.button);
  ASSERT_TRUE(button);
  // A new clip shows its frame 1 for one tick and goes on to frame 2 at the next.
  for (int t = 0; t < 2; ++t) {
    ASSERT_EQ(button->currentFrame(), 1);
    w.host.tap(c.button);
    w.host.tick();
  }
  EXPECT_THAT(w.urls(), IsEmpty()) << "at frame 1 the button opens nothing";
  ASSERT_EQ(button->currentFrame(), 2);
  const auto from = w.mark();
  w.host.tap(c.button);
  w.host.tick(3);
  w.host.tap(c.button);
  // urls() is read without a mark, so it covers the whole test: exactly two entries also means
  // that the early taps did not open a page late.
  EXPECT_THAT(w.urls(), ElementsAre(c.url, c.url)) << "once per tap";
  EXPECT_THAT(w.soundsPlayed(from), ::testing::Not(::testing::Contains("SOUND_SELECTION")));
  // A link button leaves the game where it was: the lose screen stays open, and the menu's
  // selection sound is not played.
  EXPECT_EQ(w.game->GameState, "lose");
  EXPECT_TRUE(w.game->youLose);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LoseLinks,
    ::testing::Values(LinkCase{"App Store", "applePlayBtn", "https://example.org/test/apps-quillaby"},
                      LinkCase{"Google Play", "googlePlayBtn", "https://example.org/test/gp-quillaby"},
                      LinkCase{"social page", "button_FB", "https://example.org/test/family-social"},
                      LinkCase{"portal logo", "zentoria", "https://example.org/test/family-home"}),
    caseName<LinkCase>);

}  // namespace
