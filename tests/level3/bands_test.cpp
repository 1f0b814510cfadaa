// The band-making mini game on the headless host with the real controller and the game's art:
// the whole game from the celebration's hand-off to its hand-back, the carousel's edges, the
// fly-back of a missed drop, Pomsy's impatience and the penalty, the band on each friend's
// wrist, and the time-out into the lose screen. Every tap goes through the pointer at the
// element's place on the real art.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bands_player.hpp"
#include "levels/level3/clips_bands.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level3_tests {
namespace {

// Inheriting the player lets the tests call its methods and read `scene` and `world` directly. The
// framework builds a new fixture for each test, so each one starts with its own world on the
// default seed 1.
class Bands : public ::testing::Test, protected BandsPlayer {};

// ---------------------------------------------------------------- the whole game

// The random draws (the friends' order, the praises, which food comes first) come from the seed.
struct Seed {
  // Serves as the test's name suffix as well as its printed form, so it has to stay unique and
  // limited to letters, digits and underscores.
  const char* what;
  std::uint64_t seed;
};
// Found by the test framework through the argument's namespace; without it a failing parameter
// would be printed as raw bytes.
void PrintTo(const Seed& c, std::ostream* os) {
  *os << c.what;
}

// Does not build on `Bands`, whose player takes the default seed before a test body runs; here the
// body makes its own player from the parameter.
class BandsSeeds : public ::testing::TestWithParam<Seed> {};

// The figures grow by 600 points and 12 bar frames. One delivered band is worth 100 points and 2
// frames, as the waiting test below shows, so four bands give 400 and 8, and the remaining 200 and
// 4 come with the two food breaks.
TEST_P(BandsSeeds, FourBandsAndTwoFoodBreaksHandBack800PointsAndBarFrame25) {
  BandsPlayer p(GetParam().seed);
  ASSERT_TRUE(p.enter(500, 13, 200));
  auto& s = *p.scene;
  // 500 seconds are 8 × 60 + 20.
  EXPECT_EQ(p.world.host.print("txtTime"), "txtTime \"08:20\"");
  EXPECT_EQ(p.world.host.print("scoreText"), "scoreText \"200\"");
  EXPECT_EQ(p.clip("gameBar").currentFrame(), 13);
  // None of these may take a tap before its panel has arrived, which is why `makeBand` begins by
  // waiting for the band panel.
  for (const char* deaf : {"hitPlace", "Prev", "Next", "hitBand", "hitFood"})
    EXPECT_FALSE(p.element(deaf).mouseEnabled()) << deaf;
  for (const auto& who : Step7_Quillaby::friends()) EXPECT_EQ(p.clip(who).currentLabel(), "blank");

  // The opening: Pomsy's talk on the 5th tick.
  p.world.host.tick(4);
  EXPECT_NE(s.currentPomsy->currentLabel(), "bandMakeDiag");
  p.world.host.tick(1);
  EXPECT_EQ(s.currentPomsy->currentLabel(), "bandMakeDiag");

  std::vector<std::string> served, foods;
  for (int band = 0; band < 4; ++band) {
    SCOPED_TRACE("band " + std::to_string(band + 1));
    p.makeBand(band);  // a different band each time: fr_1, fr_2, fr_3, fr_4
    served.push_back(s.friendName);
    // `feed` returns false when the next band or the hand-back comes instead of a food break, so
    // `foods` collects only what was really given.
    if (p.feed()) foods.push_back(s.nextActionH);
    // Once the scene has been left there is no panel to wait for, so another `makeBand` would only
    // run into its time limit.
    if (p.left()) break;
  }
  // The seed decides who comes when; sorting makes the check about each friend being served
  // exactly once, whatever the order.
  std::sort(served.begin(), served.end());
  EXPECT_THAT(served, ElementsAre("dalla", "oriko", "ruffo", "wendo"));
  ASSERT_EQ(foods.size(), 2u);
  EXPECT_NE(foods[0], foods[1]) << "the juice once and the candy once";
  // 2 is the frame that shows the band on the wrist, which the pose test below relies on.
  for (int* hand : {&Quillaby::orikoHand, &Quillaby::wendoHand, &Quillaby::dallaHand, &Quillaby::ruffoHand})
    EXPECT_EQ(*hand, 2);

  const auto mark = p.world.mark();
  p.world.until([&] { return p.left(); }, 400, "the hand-back");
  const auto celebration = p.world.scene<Step6_Quillaby>();
  ASSERT_TRUE(celebration);
  EXPECT_EQ(celebration->visit(), 1) << "the celebration's return visit";
  EXPECT_EQ(celebration->gameScore, 800);
  EXPECT_EQ(engine::Element<engine::MovieClip>(*celebration, "gameBar")->currentFrame(), 25);
  EXPECT_EQ(Quillaby::totalScore3, 800);
  EXPECT_EQ(Quillaby::barFrame, 25);
  EXPECT_EQ(Quillaby::currentLevel, 6);
  // Entered with 500 seconds, the game must hand the remaining time on and have used fewer than
  // 100 of them.
  EXPECT_GT(Quillaby::lTime, 400);
  EXPECT_THAT(p.world.musicPlayed(mark), ElementsAre("MUSIC_INGAME4"));
  EXPECT_THAT(p.world.soundsStopped(mark), Contains("SOUND_LAUGH"));
  EXPECT_THAT(p.world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BandsSeeds,
                         ::testing::Values(Seed{"seed_1", 1}, Seed{"seed_2", 2}, Seed{"seed_3", 3},
                                           Seed{"seed_7", 7}),
                         [](const auto& c) { return std::string(c.param.what); });

// ---------------------------------------------------------------- the carousel

TEST_F(Bands, TheCarouselTurnsBetweenItsEdgesAndIgnoresPressesWhileSliding) {
  ASSERT_TRUE(enter());
  waitForBandPanel();
  struct Step {
    const char* press;
    const char* restsAt;
    int frame;
  };
  // Starts and ends at the left edge and presses once beyond each end: Prev on fr_1 and Next on
  // fr_4 must leave the carousel where it is.
  const Step steps[] = {{"Prev", "fr_1", 1},  {"Next", "fr_2", 7},  {"Next", "fr_3", 14},
                        {"Next", "fr_4", 21}, {"Next", "fr_4", 21}, {"Prev", "fr_3", 14},
                        {"Prev", "fr_2", 7},  {"Prev", "fr_1", 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.press) + " to " + step.restsAt);
    const std::string from = carousel();
    tapOwn(step.press);
    // A press at an edge moves nothing, so the checks for a slide apply only when the resting band
    // changes.
    if (from != step.restsAt) {
      EXPECT_FALSE(scene->canPick) << "picks are off while it slides";
      world.host.tick();
      // If this press counted, the carousel would end one band too far: Next from fr_1 would rest
      // at fr_3 and fail the check against fr_2. At either edge it could not show, so the middle
      // steps carry the proof.
      world.host.tap(step.press);  // ignored mid-slide
    }
    waitForCarousel();
    EXPECT_EQ(carousel(), step.restsAt);
    EXPECT_EQ(clip("bandMc.bandMc1").currentFrame(), step.frame);
    EXPECT_TRUE(scene->canPick);
  }
}

TEST_F(Bands, AMissedPlainBandFliesHomeAndCanBeTakenAgain) {
  ASSERT_TRUE(enter());
  waitForBandPanel();
  EXPECT_EQ(clip("hand1").currentFrame(), Step7_Quillaby::kHandCarousel) << "the hand shows where to start";
  const auto mark = world.mark();
  tapOwn("hitBand");
  // Taking the band switches its picture in the carousel to frame 2 and moves the hint hand on;
  // both have to be undone when the band comes home.
  EXPECT_EQ(clip("bandMc.bandMc1.band.inbandfr_1").currentFrame(), 2);
  EXPECT_EQ(clip("hand1").currentFrame(), 2);
  world.host.tick();
  world.host.tapAt(kMissX, kMissY);
  // The miss starts a tween, and `dragObject` stays set until it ends, so a cleared `dragObject`
  // is the sign that the flight is over.
  EXPECT_TRUE(scene->t1->isPlaying());
  world.until([&] { return !scene->dragObject; }, 30, "the band flies home");
  // -300 is left of the stage, whose x runs from 0 to 800: the carried image is parked out of
  // sight, not removed.
  EXPECT_DOUBLE_EQ(element("Dband").x(), -300);
  EXPECT_EQ(clip("bandMc.bandMc1.band.inbandfr_1").currentFrame(), 1);
  EXPECT_EQ(clip("hand1").currentFrame(), Step7_Quillaby::kHandCarousel) << "back at the carousel";
  EXPECT_EQ(scene->selectedBand, "");
  EXPECT_TRUE(element("hitPlace").mouseEnabled());
  EXPECT_EQ(clip("gameBar").currentFrame(), 13) << "no friend waits: no penalty";
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_CLICK", "SOUND_DROP"));
  // Repeating the pick with a proper drop shows that the miss left nothing behind that blocks a
  // second try.
  carryTo("hitBand", "hitPlace");
  EXPECT_EQ(clip("friendBand").currentLabel(), "fr_1");
}

// ---------------------------------------------------------------- Pomsy waits

TEST_F(Bands, AWaitingPomsyStepsThroughHerMoodsAndAMissCostsTwoBarFrames) {
  ASSERT_TRUE(enter());
  waitForBandPanel();
  carryTo("hitBand", "hitPlace");
  world.until([&] { return ready() && stands("popMc", "end"); }, 200, "the letters panel");
  // Loops over a copy, so the walk does not depend on the scene's own list while the drops are
  // changing its state.
  for (const auto& piece : std::vector<std::string>(scene->arr5))
    carryTo("popMc.letterMc." + piece, "hitPlace");
  // `isWaitingH` turns false when the friend starts to ask and is true again once she has been
  // served, as the last line of this test checks.
  world.until([&] { return !scene->isWaitingH; }, 400, "a friend asks");
  EXPECT_EQ(scene->currentPomsy->currentLabel(), "normal");
  // The ticks add up from the moment the friend asks: still normal at 60, watching at 61, tense at
  // 121, sobbing at 181 and tense again at 241.
  const std::pair<int, const char*> moods[] = {
      {60, "normal"}, {1, "watch"}, {60, "tense"}, {60, "sobbing"}, {60, "tense"}};
  for (const auto& [ticks, mood] : moods) {
    world.host.tick(ticks);
    EXPECT_EQ(scene->currentPomsy->currentLabel(), mood);
  }
  // A finished band dropped beside Pomsy stays carried, silently and free.
  tapOwn("hitPlace");
  // Lets the carried image follow the pointer before the drop, and comes before the mark so that
  // only sounds of the drop are checked.
  world.host.tick();
  const auto mark = world.mark();
  world.host.tapAt(kMissX, kMissY);
  // Differs from a plain band, which flies home after a miss: the finished one stays in hand, so
  // the next tap on Pomsy can still deliver it.
  EXPECT_EQ(scene->dragObject ? scene->dragObject->name() : "", "DfriendBand");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  EXPECT_EQ(clip("gameBar").currentFrame(), 13);
  world.host.tap("pomsy.hit");
  // 200 + 100 points and 13 + 2 bar frames for the delivery; the long wait has not lowered the
  // reward.
  EXPECT_EQ(scene->gameScore, 300);
  EXPECT_EQ(clip("gameBar").currentFrame(), 15);
  EXPECT_TRUE(scene->isWaitingH);
}

// ---------------------------------------------------------------- the band on the wrist

TEST_F(Bands, AFriendGivenABandWearsItInEveryPoseThatShowsTheWrist) {
  struct Case {
    const char* symbol;
    // Points at the game's shared value for that friend, so writing through it changes what the
    // newly created pose reads.
    int* hand;
  };
  for (const Case& c :
       {Case{"Japni_normalband_1244", &Quillaby::orikoHand},
        Case{"Japni_normalbandcopy_1247", &Quillaby::orikoHand},
        Case{"teffanormalbandband_1238", &Quillaby::dallaHand}, Case{"PbWendoWrist", &Quillaby::wendoHand},
        Case{"PbRuffoWrist", &Quillaby::ruffoHand}}) {
    SCOPED_TRACE(c.symbol);
    // 1 is the bare wrist and 2 the one with the band. The value is set before the pose is
    // created, and the tick gives the pose its chance to apply it before the frame is read.
    for (int value : {1, 2}) {
      *c.hand = value;
      auto pose = world.host.library().create(c.symbol);
      world.host.stage().addChild(pose);
      world.host.tick();
      EXPECT_EQ(engine::Element<engine::MovieClip>(*pose, "hand")->currentFrame(), value);
      // Taken off again so that poses do not pile up on the stage from one round to the next.
      world.host.stage().removeChild(pose.get());
    }
  }
}

// ---------------------------------------------------------------- the time-out

struct TimeOutCase {
  // The two flags default to false, so a case that gives only its name is the plain time-out.
  const char* name;
  bool holdBand = false;
  bool atHandBack = false;
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.name;
}

// `Bands` is already a test fixture, so only the parameter interface is added; `TestWithParam`
// would bring in a second `Test` base.
class BandsTimeOut : public Bands, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(BandsTimeOut, TheLastSecondEndsTheTickInTheLoseScreen) {
  const TimeOutCase& c = GetParam();
  ASSERT_TRUE(enter(100));
  waitForBandPanel();
  if (c.holdBand) tapOwn("hitBand");
  if (c.atHandBack) {
    scene->isHappy = true;
    // One short of the hand-back, so that it and the time-out fall due on the same tick. The lose
    // screen must win, and the celebration must not appear.
    scene->happyCnt = Step7_Quillaby::kHandBack - 1;
  }
  // One second left and one frame short of completing it: the single tick below uses up the clock.
  scene->levelTime = 1;
  scene->tempTime = Step7_Quillaby::kFramesPerSecond - 1;
  scene->gameScore = 500;
  // Kept before the tick, as the scene may let go of the image when it ends; null in the cases
  // where nothing is held.
  const auto image = scene->dragObject;
  const auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(world.game->GameState, "lose");
  EXPECT_FALSE(world.scene<Step7_Quillaby>());
  EXPECT_FALSE(world.scene<Step6_Quillaby>()) << "no hand-back after the time-out";
  EXPECT_EQ(Quillaby::totalScore3, 500);
  // The level's time is back at the 100 seconds it was entered with, not at the zero the clock ran
  // down to, while the score of 500 is carried over.
  EXPECT_EQ(Quillaby::lTime, 100);
  // The scene has left the world by now, but the player's shared pointer still keeps it readable.
  EXPECT_TRUE(scene->endGame);
  EXPECT_TRUE(world.cursorVisible());
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  if (image) {
    EXPECT_DOUBLE_EQ(image->x(), -300);
    EXPECT_FALSE(scene->canPick);
  }
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BandsTimeOut,
                         ::testing::Values(TimeOutCase{"nothing_held"}, TimeOutCase{"the_band_held", true},
                                           TimeOutCase{"on_the_hand_back_tick", false, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------- the art

TEST_F(Bands, TheArtHasEveryElementAndLabelTheClassesUse) {
  // Calls the shared function directly because `world` is a reference to the base world, which
  // does not offer the `assetFaults` member that `Level3World` adds.
  EXPECT_THAT(levels_tests::assetFaults(world.host.library(),
                                        {"Step7_Quillaby", "Baby", "Pb", "Mc_oriko", "Mc_tray", "band",
                                         "Japni", "teffa", "hintbubbletpmy2copy", "txtbox", "drgletter"}),
              IsEmpty());
}

TEST_F(Bands, TheHintHandPointsInsideTheWorkPlaceAndTheBubbleCoversNoTapArea) {
  ASSERT_TRUE(enter());
  // Frame 2 is where the hand goes once a band has been picked, so it should point to the place
  // for the drop.
  clip("hand1").gotoAndStop(2);
  world.host.tick();
  // The pointer clip's own origin is its fingertip; converted to global coordinates it can be
  // compared with bounds taken in the same space.
  const auto tip = element("hand1.pointer").localToGlobal({0, 0});
  EXPECT_TRUE(element("hitPlace").getBounds(nullptr).contains(tip)) << tip.x << ", " << tip.y;
  clip("bubbleH").gotoAndStop(3);
  world.host.tick();
  const auto bubble = element("bubbleH").getBounds(nullptr);
  for (const char* area : {"hitPlace", "hitBand", "hitFood", "Prev", "Next"}) {
    const auto box = element(area).getBounds(nullptr);
    // Two boxes are apart when one lies wholly beyond the other on at least one axis. The
    // comparison is strict, so boxes that merely touch count as overlapping here, whereas the
    // `apart` helper of the next test accepts a shared edge.
    const bool apart = box.x > bubble.x + bubble.width || bubble.x > box.x + box.width ||
                       box.y > bubble.y + bubble.height || bubble.y > box.y + box.height;
    EXPECT_TRUE(apart) << area;
  }
}

// Where the band panel rests, the hand at its front band, and each friend standing to ask: all of
// it on the stage, the hand wholly so and clear of the arrows, the friend clear of the work place.
TEST_F(Bands, TheCarouselsHandThePanelAndTheFriendsStandOnTheStageClearOfTheWork) {
  const engine::Rect stage{0, 0, 800, 480};
  // Edges are inclusive: a box that ends exactly at x = 800 or y = 480 is still on the stage.
  auto within = [](const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
  };
  auto apart = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x >= b.right() || b.x >= a.right() || a.y >= b.bottom() || b.y >= a.bottom();
  };
  ASSERT_TRUE(enter());
  waitForBandPanel();
  for (const char* part : {"bandMc", "Prev", "Next"})
    EXPECT_TRUE(within(element(part).getBounds(nullptr), stage)) << part << " is cut by the stage's edge";
  auto& pointing = clip("hand1.pointer");
  // The hand is animated, so its tip and bounds are measured anew on every frame; a single frame
  // could look right while another leaves the band or reaches an arrow.
  for (int f = 1; f <= pointing.totalFrames(); ++f) {
    pointing.gotoAndStop(f);
    const auto tip = pointing.localToGlobal({0, 0});
    EXPECT_TRUE(element("bandMc.bandMc1.band.inbandfr_1").getBounds(nullptr).contains(tip))
        << "at its frame " << f << " the fingertip " << tip.x << ", " << tip.y << " is off the front band";
    // The tip has to lie on the tap area as well as on the picture of the band, or a child
    // following the hand would tap without effect.
    EXPECT_TRUE(element("hitBand").hitTestPoint(tip.x, tip.y, true)) << "a tap there takes no band";
    const auto hand = element("hand1").getBounds(nullptr);
    EXPECT_TRUE(within(hand, stage)) << "frame " << f;
    for (const char* arrow : {"Prev", "Next"})
      EXPECT_TRUE(apart(hand, element(arrow).getBounds(nullptr))) << arrow;
  }
  const auto mat = element("hitPlace").getBounds(nullptr);
  for (const auto& name : Step7_Quillaby::friends()) {
    // Friends start out blank, so each one is put into the standing pose, ticked and only then
    // measured, and afterwards blanked again for the next.
    clip(name).gotoAndStop("normal");
    world.host.tick();
    const auto figure = element(name).getBounds(nullptr);
    EXPECT_TRUE(apart(figure, mat)) << name << " stands in front of the work place: " << figure.x << ".."
                                    << figure.right();
    clip(name).gotoAndStop("blank");
  }
}

// Covers both ends of the draw. For a list of 4, 0.999999999 scales to just under 4 and gives
// index 3; exactly 1.0 scales to 4, one past the end, and must also give 3. A list of one yields
// index 0 for every draw tried.
TEST_F(Bands, RandomIndicesStayBelowTheListsLength) {
  for (std::size_t size : {1u, 2u, 4u}) {
    EXPECT_EQ(PlayScene::indexFor(0.0, size), 0u);
    EXPECT_EQ(PlayScene::indexFor(0.999999999, size), size - 1);
    EXPECT_EQ(PlayScene::indexFor(1.0, size), size - 1);
  }
}

}  // namespace
}  // namespace level3_tests
