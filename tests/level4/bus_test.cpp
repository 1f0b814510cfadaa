// The bus trip on the headless host with the real controller and the game's art: each visit from
// its set-up to its hand-off (or its panel) with the level's figures, the choice of visit, the
// balloon and its fly-back, the gifts and the ear bands in every order the draws give, the
// impatience of Pomsy and the teacher, every time-out, and what is out of range. Every tap goes
// through the pointer at the element's place on the real art.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bus_player.hpp"
#include "engine/runtime.hpp"
#include "levels/level4/step9.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level4_tests {
namespace {

using levels_tests::caseName;

// Inherits the player, so a test body uses scene, world, tap and figure as its own members.
// GoogleTest builds a new fixture for every test, which gives each its own Level4World with seed
// 1. The Quillaby fields are statics and outlive the fixture, so enter() sets both visit flags
// afresh before it brings the scene up.
class Bus : public ::testing::Test, protected BusPlayer {
 protected:
  // Reads the labels in a fixed seat order. VisitCase::seated lists its expectations in this same
  // order and the two vectors are compared element by element, so a change here has to be made
  // there too.
  std::vector<std::string> seatedLabels() {
    std::vector<std::string> out;
    for (Who w : {Who::H, Who::J, Who::A, Who::M, Who::K, Who::T}) out.push_back(figure(w));
    return out;
  }
  // Six copies, one for each seat that seatedLabels reads. Comparing whole vectors lets a failure
  // show which seat differs.
  static std::vector<std::string> all(const std::string& l) { return std::vector<std::string>(6, l); }
  // Until the balloon can be picked.
  void waitForBalloon() {
    // asks() wants the action set, the need not waiting and canAct true, so this returns once the
    // bubble has opened and not when the need is first set. On a fresh visit that is the 15th
    // tick, well inside the limit of 100.
    world.until([&] { return asks(Who::H, "wantBalloon"); }, 100, "Pomsy asks for a balloon");
  }
};

// ---------------------------------------------------------------- the first visit

TEST_F(Bus, TheFirstVisitGivesPomsyHerBalloonAndHandsOver100PointsAndBarFrame8ToTheFoodStall) {
  // Marked before enter(), because the bus ambience starts during the set-up and would fall
  // outside a mark taken afterwards.
  const auto enterMark = world.mark();
  ASSERT_TRUE(enter(false, false));
  EXPECT_EQ(scene->visit(), 0);
  EXPECT_THAT(world.soundsPlayed(enterMark), Contains("SOUND_BUSAMMB"));
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"10:00\"");
  EXPECT_EQ(scene->gameScore, 0);
  EXPECT_EQ(clip("gameBar").currentFrame(), 1);
  EXPECT_EQ(seatedLabels(), all("singAnim"));
  for (const char* picture : {"car", "piano", "teddy", "ball", "robot"})
    EXPECT_FALSE(element(std::string(Step8_Quillaby::kInBus) + "." + picture).visible()) << picture;
  // No tap may be taken anywhere until a need stands, so every hit area starts switched off.
  for (const auto& hit : Step8_Quillaby::hitAreaNames()) EXPECT_FALSE(takes(hit)) << hit;

  // Pomsy's need is asked for on the 10th running frame, her bubble starts to open on the 14th.
  world.host.tick(9);
  // Nine ticks leave the need unset and the tenth sets it. Checking both sides of the step pins
  // the exact frame, where a single check after ten ticks would also pass if the need came early.
  EXPECT_EQ(scene->H.nextAction, "");
  world.host.tick(1);
  EXPECT_EQ(scene->H.nextAction, "wantBalloon");
  EXPECT_EQ(figure(Who::H), "normal");
  // Ticks 11 to 13. The need has been set since tick 10, yet the bubble still rests on frame 1; it
  // moves to frame 2 on tick 14.
  world.host.tick(3);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 1);
  world.host.tick(1);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 2);
  EXPECT_EQ(clip("bubbleH.hint").currentLabel(), "wantBalloon");
  // Tick 15 is the first on which the need can be met. The hint hand and the balloon's hit area
  // come on with it, so from here a tap on the balloon picks it.
  world.host.tick(1);
  EXPECT_TRUE(scene->canAct(Who::H));
  EXPECT_FALSE(scene->H.isWaiting);
  EXPECT_TRUE(takes("hitBalloon"));
  EXPECT_EQ(clip("hand1").currentFrame(), 2);

  // This mark covers the rest of the visit, up to the exact sound list near the end. The bus
  // ambience began before it and so is not in that list, while any extra sound between the pick
  // and the hand-off would fail it.
  const auto mark = world.mark();
  tap("hitBalloon");
  EXPECT_EQ(scene->dragObject->name(), "Dballoon");
  // While the balloon is carried, the one drawn in the bus is hidden and Dballoon on the pointer
  // stands in for it. The hint hand goes back to its frame 1 at the same time.
  EXPECT_FALSE(element("busMc.balloon").visible());
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  tap(Step8_Quillaby::figureOf(Who::H));
  EXPECT_FALSE(scene->dragObject);
  EXPECT_EQ(scene->gameScore, 100);
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_EQ(figure(Who::H), "balloonAnim");
  // The three checks from here show the visit closed to further picks: the need is marked as
  // waiting, canPick is off and the hit area no longer takes taps.
  EXPECT_TRUE(scene->H.isWaiting);
  EXPECT_FALSE(scene->canPick);
  EXPECT_FALSE(takes("hitBalloon"));

  // Three passes of the balloon animation, then her laugh and the laugh hold.
  world.until([&] { return figure(Who::H) == "laugh"; }, 100, "Pomsy laughs");
  EXPECT_EQ(scene->balloonCnt, 0);
  EXPECT_TRUE(scene->isHappy);
  // The wait returns the ticks it took, counted from the tick on which the label became "laugh".
  // The laugh hold is therefore 20 ticks, the same length as the hold after a clue on the second
  // visit.
  const int laughTicks = world.until([&] { return scene->stallPanFlag; }, 40, "the stall is chosen");
  EXPECT_EQ(laughTicks, 20);
  EXPECT_EQ(figure(Who::H), "normal");
  world.until([&] { return scene->fingerFlag; }, 120, "the stall comes into view");
  EXPECT_EQ(figure(Who::T), "foodDiag");
  EXPECT_EQ(clip("roadside.mc2.stallMc").currentFrame(), 3);
  // The halt comes one tick after fingerFlag is raised, so checking in the same tick would be too
  // early.
  world.host.tick(1);
  EXPECT_FALSE(clip("busMc").isPlaying()) << "the bus halts at the stall";
  world.until([&] { return scene->isFood; }, 60, "the teacher has spoken");
  EXPECT_EQ(seatedLabels(), all("normal"));
  // Read before the countdown and compared with lTime after it. The clock still runs during the
  // countdown, as the time-out cases show, so the two agree only while no second ends within those
  // kHandOffFrames ticks. A change to the timing earlier in the visit can shift that.
  const int secondsLeft = scene->levelTime;
  const int countdown = world.until([&] { return left(); }, 20, "the hand-off to the food stall");
  EXPECT_EQ(countdown, Step8_Quillaby::kHandOffFrames);
  EXPECT_EQ(Quillaby::totalScore4, 100);
  EXPECT_EQ(Quillaby::barFrame, 8);
  EXPECT_EQ(Quillaby::lTime, secondsLeft);
  EXPECT_TRUE(Quillaby::isPlayed1);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 10);
  // (The last is the food stall's ambience, once the stall stands.)
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_CLICK", "SOUND_LAUGH", "SOUND_NATURE"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_BUSAMMB"));
  EXPECT_THAT(world.errors(), IsEmpty());
}

// ---------------------------------------------------------------- the choice of visit

struct VisitCase {
  const char* what;
  bool afterStall, afterRide;
  // 0 with neither flag set, 1 with exactly one of them, 2 with both.
  int visit;
  // The running frame on which canShow goes false, counted from 1. The test ticks to one frame
  // before it and then one further, so both an early and a late opening fail.
  int openingFrames;
  bool balloonShown, giftsShown;
  std::vector<std::string> seated;  // Pomsy, Ruffo, Oriko, Dalla, Wendo, the teacher
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name in a
// failure. It has to stay in the namespace of VisitCase to be found.
void PrintTo(const VisitCase& c, std::ostream* os) {
  *os << c.what;
}

class BusVisit : public Bus, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(BusVisit, IsChosenByTheVisitFlagsAndSetUpWithTheLevelsFigures) {
  const auto& c = GetParam();
  // These are statics that keep their values from one scene to the next. Setting them to 2 before
  // enter() makes the check for 1 below prove that the set-up resets them, not that they happened
  // to be 1 already.
  Quillaby::orikoHand = Quillaby::wendoHand = Quillaby::pomsyHand = Quillaby::dallaHand =
      Quillaby::ruffoHand = 2;
  Quillaby::dallaBand = 2;
  const auto mark = world.mark();
  const bool fresh = !c.afterStall && !c.afterRide;
  // A fresh visit is handed 0 seconds, bar frame 50 and 999 points, and must ignore all three: it
  // shows 10:00, bar frame 1 and score 0. The other visits must keep what they are handed, so 333
  // seconds show as 05:33 (5 * 60 + 33), with bar frame 40 and 2800 points.
  ASSERT_TRUE(enter(c.afterStall, c.afterRide, fresh ? 0 : 333, fresh ? 50 : 40, fresh ? 999 : 2800));
  EXPECT_EQ(scene->visit(), c.visit);
  EXPECT_THAT(world.soundsPlayed(mark), Contains("SOUND_BUSAMMB")) << "every visit hears the bus";
  for (int hand : {Quillaby::orikoHand, Quillaby::wendoHand, Quillaby::pomsyHand, Quillaby::dallaHand,
                   Quillaby::ruffoHand, Quillaby::dallaBand})
    EXPECT_EQ(hand, 1) << "no band in the bus";
  EXPECT_EQ(world.host.print("txtTime"), fresh ? "txtTime \"10:00\"" : "txtTime \"05:33\"");
  EXPECT_EQ(scene->gameScore, fresh ? 0 : 2800);
  EXPECT_EQ(world.host.print("scoreText"), fresh ? "scoreText \"0\"" : "scoreText \"2800\"");
  EXPECT_EQ(clip("gameBar").currentFrame(), fresh ? 1 : 40);
  EXPECT_EQ(element("busMc.balloon").visible(), c.balloonShown);
  for (const char* picture : {"car", "piano", "teddy", "ball", "robot"})
    EXPECT_EQ(element(std::string(Step8_Quillaby::kInBus) + "." + picture).visible(), c.giftsShown)
        << picture;
  EXPECT_EQ(seatedLabels(), c.seated);
  EXPECT_EQ(clip(std::string(Step8_Quillaby::figureOf(Who::M)) + ".pose.band").currentFrame(), 1);

  // The opening, on the visit's own frame.
  world.host.tick(c.openingFrames - 1);
  // For an opening of 10 frames, 9 ticks have passed here and canShow still stands; the tenth
  // clears it. The third visit does the same with 4 and 5.
  EXPECT_TRUE(scene->canShow);
  world.host.tick(1);
  EXPECT_FALSE(scene->canShow);
  if (c.visit == 0) {
    EXPECT_EQ(scene->H.nextAction, "wantBalloon");
    EXPECT_TRUE(scene->H.showBubble);
  } else if (c.visit == 1) {
    EXPECT_EQ(seatedLabels(), all("normal"));
    EXPECT_EQ(scene->T.nextAction, "clickMe");
    EXPECT_TRUE(scene->T.showBubble);
  } else {
    EXPECT_EQ(clip("busMc.inBus.trayMc.tray").currentFrame(), 2) << "the ear-band tray";
    EXPECT_TRUE(clip("busMc.inBus.trayMc").isPlaying());
    // On the third visit the opening only starts the tray moving. The need follows when the tray
    // has arrived, so it is waited for here and not expected on the opening frame as on the other
    // two visits.
    world.until([&] { return scene->T.nextAction == "giveEars"; }, 10, "the tray has come");
  }
  EXPECT_THAT(world.errors(), IsEmpty());
}

// Six entries to match the six seats; a shorter or longer list would fail the vector comparison
// whatever the poses were.
const std::vector<std::string> kSinging(6, "singAnim");

// Two flags give four pairs, and all four are listed. Either flag alone leads to visit 1 with the
// same set-up, so the second and third cases differ just in their flags.
INSTANTIATE_TEST_SUITE_P(
    EveryPairOfFlags, BusVisit,
    ::testing::Values(VisitCase{"fresh", false, false, 0, 10, true, false, kSinging},
                      VisitCase{"after the stall", true, false, 1, 10, false, false, kSinging},
                      VisitCase{"after the ride alone", false, true, 1, 10, false, false, kSinging},
                      VisitCase{"after both",
                                true,
                                true,
                                2,
                                5,
                                false,
                                true,
                                {"lookFront", "lookFront", "lookFront", "viewGift", "lookFront", "normal"}}),
    caseName<VisitCase>);

// ---------------------------------------------------------------- the balloon

TEST_F(Bus, ABalloonDroppedAnywhereButOnPomsyFliesBackToTheBunchWithThePenalty) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  // A fresh visit starts on bar frame 1, where a loss could not show. From 5, the two misses below
  // can be read off as 5 to 3 and 3 to 1.
  clip("gameBar").gotoAndStop(5);
  tap("hitBalloon");
  // Taken after the pick, so the click of the pick stays out of the exact list of sounds the miss
  // makes.
  const auto mark = world.mark();
  world.host.tick();
  world.host.tapAt(700, 420);  // the road in front of the bus
  ASSERT_TRUE(flying());
  EXPECT_EQ(clip("gameBar").currentFrame(), 3) << "two bar frames back";
  EXPECT_EQ(figure(Who::H), "tense");
  // A miss moves her mood on at once and also restarts her waiting count, so the next step of her
  // impatience is counted from the miss.
  EXPECT_EQ(scene->H.waitingTime, 0);
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_DROP", "SOUND_TENSED"));
  EXPECT_DOUBLE_EQ(scene->t1->finish(), Step8_Quillaby::kBalloonHomeX);
  EXPECT_DOUBLE_EQ(scene->t2->finish(), Step8_Quillaby::kBalloonHomeY);

  // A tap during the flight does nothing.
  world.host.tap("hitBalloon");
  EXPECT_EQ(clip("gameBar").currentFrame(), 3);
  EXPECT_EQ(figure(Who::H), "tense");
  world.until([&] { return !flying(); }, 20, "the balloon lands");
  EXPECT_FALSE(scene->dragObject);
  EXPECT_TRUE(element("busMc.balloon").visible());
  EXPECT_EQ(clip("hand1").currentFrame(), 2);

  // A second miss makes her sob; then the balloon reaches her after all.
  tap("hitBalloon");
  // tapAt presses without ticking first, unlike the player's tap(), so the frame between the pick
  // and the drop is given by hand.
  world.host.tick();
  world.host.tapAt(700, 420);
  EXPECT_EQ(figure(Who::H), "sobbing");
  EXPECT_EQ(clip("gameBar").currentFrame(), 1);
  world.until([&] { return !flying(); }, 20, "the balloon lands again");
  carry("hitBalloon", Step8_Quillaby::figureOf(Who::H));
  EXPECT_EQ(scene->gameScore, 100);
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  // The mood sound is not cut off in the tick of the drop itself; two ticks are allowed for it.
  // The mark still dates from before the first miss, so the window covers both misses and the sob.
  world.host.tick(2);
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_SOB")) << "her sob ends with the balloon";
  EXPECT_THAT(world.errors(), IsEmpty());
}

// A balloon carried to (300, 250) and dropped by a press at (600, 420), as a finger would drop
// it, flies back from the press.
TEST_F(Bus, ABalloonDroppedByAPressAwayFromWhereItWasDrawnFliesBackFromThePress) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  tap("hitBalloon");
  // The carried balloon takes the pointer's place on a tick, not on the move itself. After this
  // tick it is drawn at (300, 250), and the press that follows lands elsewhere with no tick
  // between. That is the one situation in which the drawn place and the press differ.
  world.host.move(300, 250);
  world.host.tick();
  ASSERT_DOUBLE_EQ(scene->dragObject->x(), 300);
  ASSERT_DOUBLE_EQ(scene->dragObject->y(), 250);
  world.host.tapAt(600, 420);
  ASSERT_TRUE(flying());
  // Both starting points must be those of the press, 600 and 420. Had the flight begun from the
  // drawn place they would read 300 and 250.
  EXPECT_DOUBLE_EQ(scene->t1->begin(), 600);
  EXPECT_DOUBLE_EQ(scene->t2->begin(), 420);
  EXPECT_DOUBLE_EQ(scene->t1->finish(), Step8_Quillaby::kBalloonHomeX);
  EXPECT_DOUBLE_EQ(scene->t2->finish(), Step8_Quillaby::kBalloonHomeY);
  world.host.tick();
  EXPECT_GT(scene->dragObject->y(), 250) << "on its way from the press, not from where it was drawn";
  world.until([&] { return !flying(); }, 20, "the balloon lands");
  EXPECT_TRUE(element("busMc.balloon").visible());
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Bus, ThePauseButtonWhileTheBalloonIsCarriedIsARefusedDrop) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  tap("hitBalloon");
  world.host.tick();
  // With something carried, a tap on the button is judged as a drop. It therefore has the effects
  // of a drop on the road: the flight back begins and Pomsy turns tense, while Paused stays false.
  world.host.tap("btnPause");
  EXPECT_FALSE(Quillaby::Paused) << "no pause while carrying";
  EXPECT_TRUE(flying()) << "the tap was a drop that missed";
  EXPECT_EQ(figure(Who::H), "tense");
}

TEST_F(Bus, TheBalloonCannotBeTakenBeforeTheBubbleStandsOpenNorAfterPomsyHasIt) {
  ASSERT_TRUE(enter(false, false));
  // The hit area is switched on by hand, so that only the scene's own tests stand in the way.
  world.until([&] { return scene->H.nextAction == "wantBalloon"; }, 20, "the need is asked");
  element("hitBalloon").setMouseEnabled(true);
  // With nothing carried, tap() fails the test if another element receives the tap. An empty
  // dragObject below therefore means that the scene refused the pick, not that the tap went
  // astray.
  tap("hitBalloon");
  EXPECT_FALSE(scene->dragObject) << "the bubble is not open yet";
  waitForBalloon();
  carry("hitBalloon", Step8_Quillaby::figureOf(Who::H));
  // The drop hid the balloon and switched its area off. Both are undone by hand, so the refusal
  // has to come from the scene's own state, where canPick is false by now.
  element("busMc.balloon").setVisible(true);
  element("hitBalloon").setMouseEnabled(true);
  tap("hitBalloon");
  EXPECT_FALSE(scene->dragObject) << "nothing more is picked in this visit";
}

TEST_F(Bus, TheBalloonAnimationCallsBackOnceAtTheEndOfItsThirdPass) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  carry("hitBalloon", Step8_Quillaby::figureOf(Who::H));
  const std::string pose = std::string(Step8_Quillaby::figureOf(Who::H)) + ".pose";
  std::vector<int> hearts;
  // The predicate also does the recording. It runs as the animation advances and notes the frame
  // of hBalloon whenever the pose stands on its frame 4, which happens once in a pass. Three
  // entries thus mean three passes. The pose is looked up with find() and tested first, since the
  // lookup can come back empty.
  world.until(
      [&] {
        if (figure(Who::H) != "balloonAnim") return true;
        auto anim = engine::Element<engine::MovieClip>(*scene, pose).find();
        if (anim && anim->currentFrame() == 4) hearts.push_back(clip(pose + ".hBalloon").currentFrame());
        return false;
      },
      60, "the balloon animation ends");
  EXPECT_THAT(hearts, ElementsAre(1, 2, 3));
  EXPECT_EQ(figure(Who::H), "laugh");
  EXPECT_EQ(scene->balloonCnt, 0);
}

// ---------------------------------------------------------------- impatience

TEST_F(Bus, PomsyStepsThroughHerFourMoodsEvery50FramesAndTheTeacherTensesOnceAfter61) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  std::vector<std::pair<int, std::string>> steps;
  std::string last = figure(Who::H);
  for (int n = 1; n <= 220; ++n) {
    world.host.tick();
    // Records a change and remembers the new label in one expression, so a mood that lasts many
    // ticks gives a single entry, at the tick on which it began.
    if (figure(Who::H) != last) steps.emplace_back(n, last = figure(Who::H));
  }
  // Counted from the tick on which the need could first be met: 51, then every 50 after it. After
  // sobbing she returns to tense and not to watch. The loop of 220 ticks reaches just past the
  // fourth step, so a further early change would also show up here.
  EXPECT_THAT(steps,
              ElementsAre(std::pair{51, std::string("watch")}, std::pair{101, std::string("tense")},
                          std::pair{151, std::string("sobbing")}, std::pair{201, std::string("tense")}));

  // A second player with a world of its own, since the fixture's world is in the middle of a first
  // visit. The Quillaby statics are shared by both worlds, so the fixture's own scene is not used
  // again after this point.
  BusPlayer teacher;
  ASSERT_TRUE(teacher.enter(true, false, 500, 30, 700));
  teacher.world.until([&] { return teacher.asks(Who::T, "clickMe"); }, 40, "the teacher asks");
  const int tense =
      teacher.world.until([&] { return teacher.figure(Who::T) == "tense"; }, 100, "the teacher tenses");
  EXPECT_EQ(tense, 61);
  // 200 further ticks would be enough for several of Pomsy's steps. The teacher has one step, and
  // her label must not change again.
  teacher.world.host.tick(200);
  EXPECT_EQ(teacher.figure(Who::T), "tense");
}

// ---------------------------------------------------------------- the bus and its passengers

TEST_F(Bus, TheInsideOfTheBusStaysOnePieceWhileTheBusDrivesAndTheRoadsideLoops) {
  ASSERT_TRUE(enter(false, false));
  // Addresses are compared, not labels. The scene keeps currentPomsy from the set-up, so if the
  // moving bus timeline replaced its inside or a figure, that pointer would no longer be the
  // figure on the stage.
  const auto inside = engine::Element<engine::DisplayObject>(*scene, Step8_Quillaby::kInBus).get();
  const auto pomsy = scene->currentPomsy;
  ASSERT_TRUE(pomsy);
  EXPECT_EQ(pomsy.get(), &clip(Step8_Quillaby::figureOf(Who::H)));
  std::set<int> busFrames, roadFrames;
  // Long enough for both timelines to show every frame, which the two size checks below confirm.
  // If the art of the bus or the roadside is given more frames than this, the number has to grow
  // with it.
  for (int n = 0; n < 210; ++n) {
    world.host.tick();
    busFrames.insert(clip("busMc").currentFrame());
    roadFrames.insert(clip("roadside").currentFrame());
    ASSERT_EQ(engine::Element<engine::DisplayObject>(*scene, Step8_Quillaby::kInBus).get(), inside) << n;
    ASSERT_EQ(&clip(Step8_Quillaby::figureOf(Who::H)), pomsy.get()) << n;
  }
  EXPECT_EQ(busFrames.size(), static_cast<std::size_t>(clip("busMc").totalFrames())) << "the bus drives";
  EXPECT_EQ(roadFrames.size(), static_cast<std::size_t>(clip("roadside").totalFrames()))
      << "the roadside loops";
}

// ---------------------------------------------------------------- what is out of range

TEST_F(Bus, ABalloonCountOutsideTheBunchsFramesIsClampedAndReportedNeverACrash) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  carry("hitBalloon", Step8_Quillaby::figureOf(Who::H));
  // Forced past the end of the bunch by hand while the balloon animation plays. The scene must
  // report the frame it was asked for, 9, and show the last frame the bunch has.
  scene->balloonCnt = 9;
  world.host.tick(20);
  EXPECT_THAT(world.errors(), Contains(::testing::HasSubstr("Pomsy's balloons: frame 9")));
  const std::string bunch = std::string(Step8_Quillaby::figureOf(Who::H)) + ".pose.balloon.inBalloon";
  EXPECT_EQ(clip(bunch).currentFrame(), clip(bunch).totalFrames());
}

TEST_F(Bus, AGiftLabelTheArtLacksIsReportedAndTheBubbleOpensAllTheSame) {
  ASSERT_TRUE(enter(true, false, 500, 30, 700));
  world.host.tick(2);
  // The gift bubble's label is made as "fr_" plus randAct, so this asks the art for "fr_nobody".
  // The missing label must be reported without stopping the need, which can still be met three
  // ticks later.
  scene->randAct = "nobody";
  scene->takeGift();
  EXPECT_THAT(world.errors(), Contains(::testing::HasSubstr("has no label \"fr_nobody\"")));
  EXPECT_EQ(scene->T.nextAction, "giveGift");
  world.host.tick(3);
  EXPECT_TRUE(scene->canAct(Who::T));
}

// ---------------------------------------------------------------- the gift giving

struct GiftCase {
  const char* what;                                  // the child whose gift comes first
  // Has to agree with the order of the list the draws pick from: wendo, ruffo, oriko, dalla,
  // pomsy. The fixture turns it into the pinned draw.
  int index;                                         // its place in the teacher's list
  const char* clue;                                  // the teacher's clue
  std::vector<std::pair<Who, std::string>> answers;  // the poses tellWho gives
  // Tells which of two flags marks the hold after the answer: isHappy when true, isHappy3 when
  // false. The hold lasts 20 ticks either way.
  bool laughHoldOnPomsy;                             // the hold waits for Pomsy's "laugh1"
  const char* toySound;                              // heard from the drop ("" none)
  bool toyLoops;                                     // ... until the toy's callback stops it
  const char* picture;
  bool othersKeepLooking;  // after the gift the others keep "viewGift"
};

void PrintTo(const GiftCase& c, std::ostream* os) {
  *os << c.what;
}

class BusGift : public Bus, public ::testing::WithParamInterface<GiftCase> {
 protected:
  // The draws give this child first.
  BusGift() { world.host.runtime().random().pin((GetParam().index + 0.5) / 5); }
};

TEST_P(BusGift, TheClueTheAnswerTheBoxAndTheToyOfTheFirstChild) {
  const auto& c = GetParam();
  // Five steps score 100 each on the way to one finished gift: the teacher's tap 800, her clue
  // 900, the box 1000, the pick 1100 and the drop 1200. The bar gains 2 for each, from 32 to 42.
  ASSERT_TRUE(enter(true, false, 500, 32, 700));
  world.until([&] { return asks(Who::T, "clickMe"); }, 40, "the teacher asks to be tapped");
  tap("hitTeacher");
  EXPECT_EQ(scene->gameScore, 800);
  EXPECT_EQ(figure(Who::T), "giftDiag");
  world.until([&] { return figure(Who::T) == "normal" && figure(Who::H) == "okAnim"; }, 60,
              "the announcement");
  world.until([&] { return scene->randAct != ""; }, 40, "everyone says OK");
  EXPECT_EQ(scene->randAct, c.what);
  // A drawn child is taken out of the list, so no child can be drawn twice. Four are left here,
  // and three once the next gift is drawn.
  EXPECT_EQ(scene->arr2.size(), 4u);
  world.until([&] { return asks(Who::T, "saeDiag"); }, 40, "the tray brings the gift");
  EXPECT_EQ(clip("bubbleT.hint").currentLabel(), "saeDiag");

  auto mark = world.mark();
  tap("hitTeacher");
  EXPECT_EQ(scene->gameScore, 900);
  EXPECT_EQ(figure(Who::T), c.what) << "her clue";
  EXPECT_FALSE(takes("hitTeacher"));
  // Whichever sign of the clue's end comes first stops the wait: the teacher's label changes, a
  // laugh hold starts or one of the answer poses appears. All the answers are then checked in that
  // same tick, so they have to start together.
  world.until(
      [&] {
        return figure(Who::T) != c.what || scene->isHappy3 || scene->isHappy ||
               std::any_of(c.answers.begin(), c.answers.end(),
                           [&](const auto& a) { return figure(a.first) == a.second; });
      },
      60, "the clue's end");
  EXPECT_THAT(world.soundsPlayed(mark), Contains(c.clue));
  for (const auto& [who, pose] : c.answers) EXPECT_EQ(figure(who), pose);
  world.until([&] { return scene->isHappy3 || scene->isHappy; }, 60, "the answer's end");
  EXPECT_EQ(scene->isHappy, c.laughHoldOnPomsy);
  const int hold = world.until([&] { return scene->H.nextAction == "openBox"; }, 40, "the laugh hold");
  EXPECT_EQ(hold, 20);
  EXPECT_EQ(seatedLabels(), all("normal"));
  // Once the hold is over the hint hand points with frame 3 and the box can be tapped. All six
  // figures are back to normal by then.
  EXPECT_EQ(clip("hand1").currentFrame(), 3);
  EXPECT_TRUE(takes("hitGift"));

  tap("hitGift");
  EXPECT_EQ(scene->gameScore, 1000);
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  world.until([&] { return asks(Who::T, "giveGift"); }, 40, "the box opens");
  EXPECT_EQ(clip("bubbleT.hint").currentLabel(), std::string("fr_") + c.what);
  EXPECT_EQ(clip("busMc.inBus.trayMc.tray.box.gift").currentLabel(), c.what);
  EXPECT_TRUE(takes("hitGift1"));
  tap("hitGift1");
  EXPECT_EQ(scene->gameScore, 1100) << "the gift scores at the pick";
  ASSERT_TRUE(scene->dragObject);
  // The carried piece is named "D" plus the child's name, so the art needs one such piece for each
  // child. The box goes to its "end" label in the same tap, as the gift has left it.
  EXPECT_EQ(scene->dragObject->name(), std::string("D") + c.what);
  EXPECT_EQ(clip("busMc.inBus.trayMc.tray.box").currentLabel(), "end");
  const auto* kid = Step8_Quillaby::child(c.what);
  EXPECT_EQ(clip("hand1").currentFrame(), kid->handFrame);
  EXPECT_TRUE(takes(kid->area));

  // Anywhere else the gift stays on the pointer, at no cost.
  mark = world.mark();
  const int bar = clip("gameBar").currentFrame();
  // Any child but the right one will do: wendo, or pomsy when the gift is wendo's own. Unlike a
  // missed balloon, a misplaced gift does not fly back and costs neither bar frames nor a sound.
  tap(std::string(kid->area) == "hitwendo" ? "hitpomsy" : "hitwendo");
  EXPECT_TRUE(scene->dragObject);
  EXPECT_FALSE(flying());
  EXPECT_EQ(clip("gameBar").currentFrame(), bar);
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());

  tap(kid->area);
  EXPECT_FALSE(scene->dragObject);
  EXPECT_EQ(scene->gameScore, 1200);
  EXPECT_EQ(clip("gameBar").currentFrame(), 32 + 2 * 5);
  EXPECT_EQ(figure(kid->who), "giftAnim");
  EXPECT_EQ(figure(Who::T), "normal");
  EXPECT_TRUE(scene->T.isWaiting);
  // After wendo's and oriko's gifts the other four go on with "viewGift"; after the remaining
  // three gifts they are back to "normal" in the tick of the drop.
  for (const auto& other : Step8_Quillaby::children()) {
    if (other.who != kid->who) {
      EXPECT_EQ(figure(other.who), c.othersKeepLooking ? "viewGift" : "normal") << other.name;
    }
  }
  const std::string picture = std::string(Step8_Quillaby::kInBus) + "." + c.picture;
  // The picture in the bus appears when the toy's animation is over, so by then its sound has been
  // heard and a looping one has been stopped. The mark still dates from before the misplaced drop,
  // which was silent.
  world.until([&] { return element(picture).visible(); }, 60, "the toy is played with");
  EXPECT_EQ(figure(kid->who), "normal");
  if (*c.toySound) {
    EXPECT_THAT(world.soundsPlayed(mark), Contains(c.toySound));
  }
  if (c.toyLoops) {
    EXPECT_THAT(world.soundsStopped(mark), Contains(c.toySound)) << "the toy's loop ends with it";
  }
  EXPECT_EQ(scene->arr2.size(), 3u) << "the next gift is drawn";
  EXPECT_EQ(scene->state(kid->who).loopCnt, 0);
  EXPECT_THAT(world.errors(), IsEmpty());
}

// One case for each child, in the order of the list, so that every branch of the clue, the answer
// and the toy is played once as the first gift.
INSTANTIATE_TEST_SUITE_P(
    EveryChild, BusGift,
    ::testing::Values(
        GiftCase{"wendo",
                 0,
                 "SOUND_TWENDO2",
                 {{Who::H, "wendoDiag"}, {Who::M, "wendoDiag"}, {Who::J, "wendoDiag"}, {Who::A, "wendoDiag"}},
                 false,
                 "SOUND_GUITAR",
                 true,
                 "robot",
                 true},
        GiftCase{
            "ruffo", 1, "SOUND_TRUFFO2", {{Who::H, "ruffoAnim"}}, false, "SOUND_PIANO", true, "piano", false},
        GiftCase{"oriko",
                 2,
                 "SOUND_TORIKO2",
                 {{Who::H, "orikoDiag"}, {Who::M, "orikoDiag"}, {Who::J, "orikoDiag"}, {Who::K, "orikoDiag"}},
                 false,
                 "SOUND_CFLYLOOP",
                 false,
                 "car",
                 true},
        GiftCase{"dalla", 3, "SOUND_TDALLA2", {{Who::M, "itsDiag"}}, true, "", false, "ball", false},
        GiftCase{
            "pomsy", 4, "SOUND_TPOMSY2", {{Who::H, "itsDiag"}}, true, "SOUND_TEDDY", false, "teddy", false}),
    caseName<GiftCase>);

TEST_F(Bus, TheSecondVisitGivesFiveGiftsAndHandsOver2800PointsAndBarFrame74ToTheRide) {
  ASSERT_TRUE(enter(true, false, 500, 32, 700));
  const auto met = playUntil([&] { return scene->ridePanFlag; });
  // The opening tap on the teacher is one need, and each of the five children adds three: her
  // clue, the box and the gift. 1 + 5 * 3 = 16, whatever order the draws give.
  EXPECT_EQ(met.size(), 16u);
  // A gift is one need but scores twice, at the pick and at the drop. That makes 1 + 5 * 4 = 21
  // scores: 700 + 2100 = 2800 points, and a bar of 32 + 21 * 2 = 74.
  EXPECT_EQ(scene->gameScore, 2800);
  EXPECT_EQ(clip("gameBar").currentFrame(), 74);
  for (const char* picture : {"car", "piano", "teddy", "ball", "robot"})
    EXPECT_TRUE(element(std::string(Step8_Quillaby::kInBus) + "." + picture).visible()) << picture;
  EXPECT_EQ(clip("busMc.inBus.trayMc").currentFrame(), 1) << "the tray stays away";
  world.until([&] { return scene->fingerFlag; }, 120, "the ride comes into view");
  EXPECT_EQ(clip("roadside.mc2.stallMc").currentFrame(), 2);
  EXPECT_EQ(figure(Who::M), "fingerAnim");
  EXPECT_EQ(figure(Who::T), "viewDalla");
  world.until([&] { return scene->isRide; }, 40, "Dalla has pointed");
  EXPECT_EQ(seatedLabels(), all("normal"));
  EXPECT_EQ(world.until([&] { return left(); }, 20, "the hand-off to the ride"),
            Step8_Quillaby::kHandOffFrames);
  EXPECT_EQ(Quillaby::totalScore4, 2800);
  EXPECT_EQ(Quillaby::barFrame, 74);
  // The player still holds the scene after the hand-off, so its clock can be read as it stood when
  // the level moved on. Unlike the first visit's check, this one holds even if a second ends
  // during the countdown.
  EXPECT_EQ(Quillaby::lTime, scene->levelTime) << "the clock of the hand-off's tick";
  EXPECT_TRUE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 9);
  EXPECT_TRUE(world.scene<Step9_Quillaby>());
  EXPECT_THAT(world.errors(), IsEmpty());
}

// ---------------------------------------------------------------- the ear bands and the end

TEST_F(Bus, EachEarBandIsTakenByATapOnTheBandsDrawnOnTheTrayNotOnlyOnTheTrayUnderThem) {
  // With every draw at 0.0 the first child left in the list is taken, so the bands go out in list
  // order.
  world.host.runtime().random().pin(0.0);  // wendo, ruffo, oriko, dalla, pomsy
  ASSERT_TRUE(enter(true, true, 500, 80, 3100));
  world.until([&] { return asks(Who::T, "giveEars"); }, 40, "the teacher asks for the bands");
  for (const char* kid : {"wendo", "ruffo", "oriko", "dalla", "pomsy"}) {
    SCOPED_TRACE(kid);
    // Near the top of what is drawn: the arc of the highest band left, well above the tray.
    const auto bands = element("busMc.inBus.trayMc.tray.ears").getBounds(nullptr);
    ASSERT_GT(bands.height, 0);
    // Pressed at the middle of the bands' width and 6 below their top edge. The bounds are read
    // again for each child, because the drawing changes as bands leave the tray. The tap has to
    // land on hitGift, so that area must reach up over the bands.
    const auto target = world.host.tapAt(bands.x + bands.width / 2, bands.y + 6);
    EXPECT_EQ(target ? target->name() : "(nothing)", "hitGift");
    ASSERT_TRUE(scene->dragObject);
    EXPECT_EQ(scene->dragObject->name(), "Dear");
    tap(Step8_Quillaby::child(kid)->area);
    EXPECT_FALSE(scene->dragObject);
  }
}

TEST_F(Bus, TheThirdVisitGivesEachChildOneBandThenThePhotoTheCelebrationAndThePanel) {
  world.host.runtime().random().pin(0.0);  // wendo, ruffo, oriko, dalla, pomsy
  ASSERT_TRUE(enter(true, true, 500, 80, 3100));
  world.until([&] { return asks(Who::T, "giveEars"); }, 40, "the teacher asks for the bands");
  EXPECT_THAT(scene->arr2, ElementsAre("wendo", "ruffo", "oriko", "dalla", "pomsy"));
  EXPECT_TRUE(takes("hitGift"));
  int score = 3100, bar = 80;
  for (const char* kid : {"wendo", "ruffo", "oriko", "dalla", "pomsy"}) {
    const auto* child = Step8_Quillaby::child(kid);
    tap("hitGift");
    ASSERT_TRUE(scene->dragObject);
    EXPECT_EQ(scene->dragObject->name(), "Dear");
    EXPECT_EQ(scene->randAct, kid);
    EXPECT_EQ(clip("hand1").currentFrame(), child->handFrame);
    // Not to a child whose turn it is not, even one without a band.
    const auto mark = world.mark();
    // Pomsy comes last, so for the first four turns she is a child still without a band, and she
    // must be refused all the same. On her own turn the wrong child is wendo, who already has one.
    tap(std::string(kid) == "pomsy" ? "hitwendo" : "hitpomsy");
    EXPECT_TRUE(scene->dragObject) << kid;
    EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
    tap(child->area);
    EXPECT_FALSE(scene->dragObject) << kid;
    EXPECT_EQ(figure(child->who), "normal1");
    // EXPECT_EQ evaluates its arguments once, so the running totals can advance inside the check.
    // They go from 3100 to 3600 points and, on the next line, from bar frame 80 to 90.
    EXPECT_EQ(scene->gameScore, score += 100);
    EXPECT_EQ(clip("gameBar").currentFrame(), bar += 2);
    EXPECT_FALSE(takes(child->area));
  }
  EXPECT_EQ(clip("busMc.inBus.trayMc.tray.ears").currentFrame(), 6) << "no band left on the tray";
  EXPECT_TRUE(scene->endFlag) << "from the fifth band the clock can no longer end the level";
  EXPECT_TRUE(Quillaby::earFlag);
  EXPECT_FALSE(scene->canPick);
  EXPECT_TRUE(scene->T.isWaiting);
  EXPECT_EQ(clip("bubbleT").currentFrame(), 1);

  world.until([&] { return scene->isHappy1; }, 10, "the tray leaves");
  EXPECT_EQ(seatedLabels(), all("posAnim"));
  EXPECT_EQ(world.until([&] { return clip("photoAnim").currentFrame() == 2; }, 10, "the photo"), 5);
  EXPECT_EQ(Quillaby::photoFrameNo, 6);
  // Restarted here so that the exact list holds the photo's sounds alone; the mark is set again
  // before the celebration for the same reason.
  auto mark = world.mark();
  world.until([&] { return scene->isHappy2; }, 40, "the photo is taken");
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_CAM", "SOUND_PHOTO", "SOUND_SWISH"));
  EXPECT_EQ(clip("photoAnim").currentFrame(), 1);
  EXPECT_EQ(figure(Who::T), "normal");
  for (Who w : {Who::H, Who::J, Who::A, Who::M, Who::K}) EXPECT_EQ(figure(w), "normal1");

  // The celebration, count by count.
  mark = world.mark();
  std::vector<int> balloonsUp, greeting;
  int busStopped = 0, cheered = 0, fullBar = 0;
  for (int count = 1; count <= 60; ++count) {
    world.host.tick();
    // The zero doubles as "not seen yet", so the first count on which the bus stands still is
    // kept. cheered and fullBar work the same way.
    if (!busStopped && !clip("busMc").isPlaying()) busStopped = count;
    for (int b = 1; b <= 3; ++b) {
      // The size test keeps a balloon from being recorded again on later counts. Once balloon 1
      // has given its entry the size is 1, and 1 is not less than 1, while balloon 2 can still add
      // its own.
      if (clip("busMc.balloon" + std::to_string(b) + ".mc").currentFrame() == 2 &&
          balloonsUp.size() < static_cast<std::size_t>(b))
        balloonsUp.push_back(count);
    }
    if (!cheered && figure(Who::H) == "cheerAnim") cheered = count;
    // Every count on frame 4 is kept here, so the first and last entries give the stretch for
    // which the greeting stands, 23 to 45.
    if (clip("qlbyMc").currentFrame() == 4) greeting.push_back(count);
    if (!fullBar && clip("gameBar").currentFrame() == 100) fullBar = count;
  }
  EXPECT_EQ(busStopped, 5);
  EXPECT_THAT(balloonsUp, ElementsAre(7, 9, 11));
  EXPECT_EQ(cheered, 15);
  EXPECT_EQ(figure(Who::T), "laugh");
  EXPECT_EQ(greeting.front(), 23) << "up from count 20, standing from its frame 4";
  EXPECT_EQ(greeting.back(), 45);
  EXPECT_EQ(clip("qlbyMc").currentFrame(), 1) << "gone again";
  EXPECT_EQ(fullBar, 50);
  EXPECT_FALSE(element("btnPause").mouseEnabled());
  EXPECT_EQ(figure(Who::H), "endLaugh");
  for (Who w : {Who::J, Who::A, Who::M, Who::K}) EXPECT_EQ(figure(w), "finalLaugh");
  EXPECT_TRUE(scene->levelPop);
  EXPECT_TRUE(scene->endGame);
  for (const auto& hit : Step8_Quillaby::hitAreaNames()) EXPECT_FALSE(takes(hit)) << hit;
  EXPECT_THAT(world.soundsPlayed(mark),
              ElementsAre("SOUND_TLAUGH", "SOUND_CHEER", "SOUND_WISH", "SOUND_LAUGH", "SOUND_LAUGHJ",
                          "SOUND_LAUGHK", "SOUND_LAUGHA", "SOUND_LAUGHM", "SOUND_TLAUGH", "SOUND_LEVELUP"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_CHEER"));
  EXPECT_EQ(scene->gameScore, 3600);
  // The five bands bring the score to 3600. The bonus is worked out from that score and the
  // seconds left, and is added to totalScore4 while gameScore stays as it was.
  EXPECT_EQ(scene->bonusScore, MainScene::timeBonus(3600, scene->levelTime));
  EXPECT_EQ(Quillaby::totalScore4, 3600 + scene->bonusScore);
  EXPECT_EQ(Quillaby::star4, MainScene::starRank(scene->levelTime));
  EXPECT_EQ(Quillaby::star, Quillaby::star4);
  EXPECT_TRUE(world.cursorVisible());

  // The panel's buttons wait for its stars; afterwards effects are silent.
  world.host.tap("levelUp.scoreBox.btnNext");
  EXPECT_TRUE(world.scene<Step8_Quillaby>()) << "Next before the stars does nothing";
  mark = world.mark();
  scene->playEffects("laugh");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  EXPECT_THAT(world.errors(), IsEmpty());
}

// The level can no longer be lost once the fifth band is given, so the clock may run down to 0
// during the closing: the photo, the cheer, the wish and the laughs sound all the same.
TEST_F(Bus, TheClosingIsHeardInFullWhenTheClockRunsOutRightAfterTheFifthBand) {
  world.host.runtime().random().pin(0.0);  // wendo, ruffo, oriko, dalla, pomsy
  ASSERT_TRUE(enter(true, true, 500, 80, 3100));
  playUntil([&] { return scene->endFlag; }, 2000);
  ASSERT_TRUE(scene->endFlag);
  // The last second of the clock ends with the next running frame.
  scene->levelTime = 1;
  // One frame short of a full second with one second on the clock, so the next tick brings
  // levelTime to 0. That is the moment at which a level that can still be lost would end.
  scene->tempTime = scene->params().framesPerSecond - 1;
  auto mark = world.mark();
  world.host.tick();
  EXPECT_EQ(scene->levelTime, 0);
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"00:00\"");
  ASSERT_FALSE(left()) << "no time-out after the fifth band";

  world.until([&] { return scene->isHappy2; }, 60, "the photo is taken");
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_CAM", "SOUND_PHOTO", "SOUND_SWISH"));
  mark = world.mark();
  // The panel opens within the 60 counts of the celebration, so this limit leaves one tick to
  // spare. A clock at 0 must not delay it.
  world.until([&] { return scene->levelPop; }, 61, "the panel");
  EXPECT_THAT(world.soundsPlayed(mark),
              ElementsAre("SOUND_TLAUGH", "SOUND_CHEER", "SOUND_WISH", "SOUND_LAUGH", "SOUND_LAUGHJ",
                          "SOUND_LAUGHK", "SOUND_LAUGHA", "SOUND_LAUGHM", "SOUND_TLAUGH", "SOUND_LEVELUP"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_CHEER"));
  EXPECT_EQ(scene->levelTime, 0);
  EXPECT_EQ(scene->bonusScore, 0) << "no second left, no bonus";
  EXPECT_EQ(Quillaby::star4, 3);
  // Once the panel is up the keys are silent, clock or no clock.
  mark = world.mark();
  scene->playEffects("laugh");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Bus, ReplayOnThePanelStartsTheLevelAgainWithAFullClockAndHomeGoesToTheTitle) {
  for (const char* button : {"btnReplay", "btnHome"}) {
    // Each button gets a new player and world, because the tap leaves the scene that the panel
    // belongs to.
    BusPlayer p;
    ASSERT_TRUE(p.enter(true, true, 500, 80, 3100));
    p.playVisit();
    ASSERT_TRUE(p.scene->levelPop);
    // The buttons do nothing until the stars are shown, so tapping as soon as levelPop is set
    // would be lost.
    p.world.until([&] { return Quillaby::starFlag; }, 200, "the stars are shown");
    const auto mark = p.world.mark();
    p.world.host.tap(std::string("levelUp.") + button);
    EXPECT_FALSE(Quillaby::isPlayed) << button;
    EXPECT_FALSE(Quillaby::isPlayed1) << button;
    EXPECT_FALSE(Quillaby::starFlag) << button;
    if (std::string(button) == "btnReplay") {
      auto again = p.world.scene<Step8_Quillaby>();
      ASSERT_TRUE(again);
      // The player still holds the old scene, so its address cannot have been reused and a
      // different pointer really does mean a new scene.
      EXPECT_NE(again, p.scene);
      EXPECT_EQ(again->visit(), 0);
      EXPECT_EQ(again->levelTime, 600);
      EXPECT_EQ(again->gameScore, 0);
      EXPECT_EQ(Quillaby::totalScore4, 0);
      EXPECT_THAT(p.world.musicPlayed(mark), Contains("MUSIC_INGAME5"));
      EXPECT_THAT(p.world.soundsPlayed(mark), Contains("SOUND_BUSAMMB")) << "the bus drives again";
    } else {
      EXPECT_EQ(p.world.game->GameState, "menu");
      EXPECT_FALSE(p.world.scene<Step8_Quillaby>());
    }
  }
}

// ---------------------------------------------------------------- the time-outs

struct TimeOutCase {
  const char* what;
  bool afterStall, afterRide;
  // Takes the player as a parameter because the table is built outside any fixture. It must stop
  // inside the bus, which the test checks before it touches the clock.
  std::function<void(BusPlayer&)> reach;  // plays on to the stretch
  bool lost;                              // the clock running out there loses the level
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.what;
}

class BusTimeOut : public Bus, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(BusTimeOut, TheClockRunningOutLosesTheLevelUntilTheFifthBandIsOn) {
  const auto& c = GetParam();
  ASSERT_TRUE(enter(c.afterStall, c.afterRide, 300, 40, 2000));
  c.reach(*this);
  ASSERT_FALSE(left()) << "the stretch was reached in the bus";
  scene->levelTime = 1;
  // 24 frames already counted plus the tick below complete the last second, so the clock reaches 0
  // in exactly that tick and inside the stretch just reached.
  scene->tempTime = 24;
  // Kept from before the tick, since the time-out must pass on the score as it stood.
  const int score = scene->gameScore;
  const auto mark = world.mark();
  world.host.tick(1);
  if (c.lost) {
    EXPECT_EQ(world.game->GameState, "lose");
    EXPECT_TRUE(left());
    EXPECT_EQ(Quillaby::totalScore4, score);
    EXPECT_FALSE(scene->dragObject) << "whatever was carried is let go";
    EXPECT_TRUE(world.cursorVisible());
    // Some stretches are countdowns to a hand-off. A time-out there must win, so the trace after
    // the mark may show neither of the scenes the visits hand over to.
    EXPECT_THAT(world.traceFrom(mark), Not(Contains("scene Step10_Quillaby")))
        << "no hand-off after the time-out";
    EXPECT_THAT(world.traceFrom(mark), Not(Contains("scene Step9_Quillaby")));
  } else {
    EXPECT_NE(world.game->GameState, "lose");
    EXPECT_EQ(scene->levelTime, 0);
    // The clock is at 0, yet the remaining needs, if any, and the closing still play on to the
    // panel. With no bonus the total equals the score.
    playVisit();
    ASSERT_TRUE(scene->levelPop) << "the panel opens all the same";
    EXPECT_EQ(scene->bonusScore, 0);
    EXPECT_EQ(Quillaby::star4, 3);
    EXPECT_EQ(Quillaby::totalScore4, scene->gameScore);
  }
  EXPECT_THAT(world.errors(), IsEmpty());
}

// Plays on until `done`, meeting the needs on the way.
std::function<void(BusPlayer&)> until(std::function<bool(BusPlayer&)> done) {
  // done is captured by value, because the returned function is stored in the case table and runs
  // long after this call has ended. The inner lambda may capture by reference, as it is used only
  // while playUntil runs.
  return [done](BusPlayer& p) { p.playUntil([&] { return done(p); }); };
}

// The cases run through the three visits in order. The last three come after the fifth band, when
// endFlag is set, and are the ones the clock can no longer lose.
INSTANTIATE_TEST_SUITE_P(
    EveryStretch, BusTimeOut,
    ::testing::Values(
        TimeOutCase{"the first visits opening", false, false, [](BusPlayer& p) { p.world.host.tick(3); },
                    true},
        TimeOutCase{"Pomsys need open", false, false,
                    until([](BusPlayer& p) { return p.asks(Who::H, "wantBalloon"); }), true},
        TimeOutCase{"the balloon carried", false, false,
                    [](BusPlayer& p) {
                      // Waits without meeting the need, so that the pick alone follows and the
                      // balloon is still on the pointer when the clock runs out.
                      p.world.until([&] { return p.asks(Who::H, "wantBalloon"); }, 100, "the balloon");
                      p.tap("hitBalloon");
                    },
                    true},
        TimeOutCase{"the balloon flying back", false, false,
                    [](BusPlayer& p) {
                      p.world.until([&] { return p.asks(Who::H, "wantBalloon"); }, 100, "the balloon");
                      p.tap("hitBalloon");
                      p.world.host.tick();
                      p.world.host.tapAt(700, 420);
                    },
                    true},
        TimeOutCase{"the balloon animation", false, false,
                    until([](BusPlayer& p) { return p.figure(Who::H) == "balloonAnim"; }), true},
        TimeOutCase{"the countdown to the stall", false, false,
                    until([](BusPlayer& p) { return p.scene->isFood; }), true},
        TimeOutCase{"the gift announcement", true, false,
                    until([](BusPlayer& p) { return p.figure(Who::T) == "giftDiag"; }), true},
        TimeOutCase{"a gift carried", true, false,
                    [](BusPlayer& p) {
                      // Meets the needs up to the open box, then takes the gift without giving it.
                      // meetANeed would do both taps at once and leave nothing carried.
                      p.playUntil([&] { return p.asks(Who::T, "giveGift"); });
                      p.tap("hitGift1");
                    },
                    true},
        TimeOutCase{"the laugh after a clue", true, false,
                    until([](BusPlayer& p) { return p.scene->isHappy3 || p.scene->isHappy; }), true},
        TimeOutCase{"the countdown to the ride", true, false,
                    until([](BusPlayer& p) { return p.scene->isRide; }), true},
        TimeOutCase{"a band carried", true, true,
                    [](BusPlayer& p) {
                      p.world.until([&] { return p.asks(Who::T, "giveEars"); }, 40, "the bands");
                      p.tap("hitGift");
                    },
                    true},
        TimeOutCase{"the tray leaving after the fifth band", true, true,
                    until([](BusPlayer& p) { return p.scene->endFlag; }), false},
        TimeOutCase{"the photo", true, true,
                    until([](BusPlayer& p) { return p.clip("photoAnim").currentFrame() == 2; }), false},
        TimeOutCase{"the celebration", true, true,
                    until([](BusPlayer& p) { return p.scene->isHappy2 && p.scene->happyCnt == 30; }), false}),
    caseName<TimeOutCase>);

}  // namespace
}  // namespace level4_tests
