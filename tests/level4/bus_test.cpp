// The bus trip on the headless host with the real controller and the game's art: each visit from
// its set-up to its hand-off (or its panel) with the level's figures, the choice of visit, the
// balloon and its fly-back, the gifts and the ear bands in every order the draws give, the
// impatience of Pomsy and the teacher, every time-out, and what is out of range. Every tap goes
// through the pointer at the element's place on the real art.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus_player.hpp"
#include "engine/runtime.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level4_tests {
namespace {

using levels_tests::caseName;

class Bus : public ::testing::Test, protected BusPlayer {
 protected:
  std::vector<std::string> seatedLabels() {
    std::vector<std::string> out;
    for (Who w : {Who::H, Who::J, Who::A, Who::M, Who::K, Who::T}) out.push_back(figure(w));
    return out;
  }
  static std::vector<std::string> all(const std::string& l) { return std::vector<std::string>(6, l); }
  // Until the balloon can be picked.
  void waitForBalloon() {
    world.until([&] { return asks(Who::H, "wantBalloon"); }, 100, "Pomsy asks for a balloon");
  }
};

// ---------------------------------------------------------------- the first visit

TEST_F(Bus, TheFirstVisitGivesPomsyHerBalloonAndHandsOver100PointsAndBarFrame8ToTheFoodStall) {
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
  for (const auto& hit : Step8_Quillaby::hitAreaNames()) EXPECT_FALSE(takes(hit)) << hit;

  // Pomsy's need is asked for on the 10th running frame, her bubble starts to open on the 14th.
  world.host.tick(9);
  EXPECT_EQ(scene->H.nextAction, "");
  world.host.tick(1);
  EXPECT_EQ(scene->H.nextAction, "wantBalloon");
  EXPECT_EQ(figure(Who::H), "normal");
  world.host.tick(3);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 1);
  world.host.tick(1);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 2);
  EXPECT_EQ(clip("bubbleH.hint").currentLabel(), "wantBalloon");
  world.host.tick(1);
  EXPECT_TRUE(scene->canAct(Who::H));
  EXPECT_FALSE(scene->H.isWaiting);
  EXPECT_TRUE(takes("hitBalloon"));
  EXPECT_EQ(clip("hand1").currentFrame(), 2);

  const auto mark = world.mark();
  tap("hitBalloon");
  EXPECT_EQ(scene->dragObject->name(), "Dballoon");
  EXPECT_FALSE(element("busMc.balloon").visible());
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  tap(Step8_Quillaby::figureOf(Who::H));
  EXPECT_FALSE(scene->dragObject);
  EXPECT_EQ(scene->gameScore, 100);
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_EQ(figure(Who::H), "balloonAnim");
  EXPECT_TRUE(scene->H.isWaiting);
  EXPECT_FALSE(scene->canPick);
  EXPECT_FALSE(takes("hitBalloon"));

  // Three passes of the balloon animation, then her laugh and the laugh hold.
  world.until([&] { return figure(Who::H) == "laugh"; }, 100, "Pomsy laughs");
  EXPECT_EQ(scene->balloonCnt, 0);
  EXPECT_TRUE(scene->isHappy);
  const int laughTicks = world.until([&] { return scene->stallPanFlag; }, 40, "the stall is chosen");
  EXPECT_EQ(laughTicks, 20);
  EXPECT_EQ(figure(Who::H), "normal");
  world.until([&] { return scene->fingerFlag; }, 120, "the stall comes into view");
  EXPECT_EQ(figure(Who::T), "foodDiag");
  EXPECT_EQ(clip("roadside.mc2.stallMc").currentFrame(), 3);
  world.host.tick(1);
  EXPECT_FALSE(clip("busMc").isPlaying()) << "the bus halts at the stall";
  world.until([&] { return scene->isFood; }, 60, "the teacher has spoken");
  EXPECT_EQ(seatedLabels(), all("normal"));
  const int secondsLeft = scene->levelTime;
  const int countdown = world.until([&] { return left(); }, 20, "the hand-off to the food stall");
  EXPECT_EQ(countdown, Step8_Quillaby::kHandOffFrames);
  EXPECT_EQ(Quillaby::totalScore4, 100);
  EXPECT_EQ(Quillaby::barFrame, 8);
  EXPECT_EQ(Quillaby::lTime, secondsLeft);
  EXPECT_TRUE(Quillaby::isPlayed1);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 10);
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_CLICK", "SOUND_LAUGH"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_BUSAMMB"));
  EXPECT_THAT(world.errors(), IsEmpty());
}


// ---------------------------------------------------------------- the choice of visit

struct VisitCase {
  const char* what;
  bool afterStall, afterRide;
  int visit;
  int openingFrames;
  bool balloonShown, giftsShown;
  std::vector<std::string> seated;  // Pomsy, Ruffo, Oriko, Dalla, Wendo, the teacher
};

void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.what; }

class BusVisit : public Bus, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(BusVisit, IsChosenByTheVisitFlagsAndSetUpWithTheLevelsFigures) {
  const auto& c = GetParam();
  Quillaby::orikoHand = Quillaby::wendoHand = Quillaby::pomsyHand = Quillaby::dallaHand = Quillaby::ruffoHand = 2;
  Quillaby::dallaBand = 2;
  const auto mark = world.mark();
  const bool fresh = !c.afterStall && !c.afterRide;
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
    EXPECT_EQ(element(std::string(Step8_Quillaby::kInBus) + "." + picture).visible(), c.giftsShown) << picture;
  EXPECT_EQ(seatedLabels(), c.seated);
  EXPECT_EQ(clip(std::string(Step8_Quillaby::figureOf(Who::M)) + ".pose.band").currentFrame(), 1);

  // The opening, on the visit's own frame.
  world.host.tick(c.openingFrames - 1);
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
    world.until([&] { return scene->T.nextAction == "giveEars"; }, 10, "the tray has come");
  }
  EXPECT_THAT(world.errors(), IsEmpty());
}

const std::vector<std::string> kSinging(6, "singAnim");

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
  clip("gameBar").gotoAndStop(5);
  tap("hitBalloon");
  const auto mark = world.mark();
  world.host.tick();
  world.host.tapAt(700, 420);  // the road in front of the bus
  ASSERT_TRUE(flying());
  EXPECT_EQ(clip("gameBar").currentFrame(), 3) << "two bar frames back";
  EXPECT_EQ(figure(Who::H), "tense");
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
  world.host.tick();
  world.host.tapAt(700, 420);
  EXPECT_EQ(figure(Who::H), "sobbing");
  EXPECT_EQ(clip("gameBar").currentFrame(), 1);
  world.until([&] { return !flying(); }, 20, "the balloon lands again");
  carry("hitBalloon", Step8_Quillaby::figureOf(Who::H));
  EXPECT_EQ(scene->gameScore, 100);
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  world.host.tick(2);
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_SOB")) << "her sob ends with the balloon";
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Bus, ThePauseButtonWhileTheBalloonIsCarriedIsARefusedDrop) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  tap("hitBalloon");
  world.host.tick();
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
  tap("hitBalloon");
  EXPECT_FALSE(scene->dragObject) << "the bubble is not open yet";
  waitForBalloon();
  carry("hitBalloon", Step8_Quillaby::figureOf(Who::H));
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
    if (figure(Who::H) != last) steps.emplace_back(n, last = figure(Who::H));
  }
  EXPECT_THAT(steps, ElementsAre(std::pair{51, std::string("watch")}, std::pair{101, std::string("tense")},
                                 std::pair{151, std::string("sobbing")}, std::pair{201, std::string("tense")}));

  BusPlayer teacher;
  ASSERT_TRUE(teacher.enter(true, false, 500, 30, 700));
  teacher.world.until([&] { return teacher.asks(Who::T, "clickMe"); }, 40, "the teacher asks");
  const int tense = teacher.world.until([&] { return teacher.figure(Who::T) == "tense"; }, 100, "the teacher tenses");
  EXPECT_EQ(tense, 61);
  teacher.world.host.tick(200);
  EXPECT_EQ(teacher.figure(Who::T), "tense");
}

// ---------------------------------------------------------------- the bus and its passengers

TEST_F(Bus, TheInsideOfTheBusStaysOnePieceWhileTheBusDrivesAndTheRoadsideLoops) {
  ASSERT_TRUE(enter(false, false));
  const auto inside = engine::Element<engine::DisplayObject>(*scene, Step8_Quillaby::kInBus).get();
  const auto pomsy = scene->currentPomsy;
  ASSERT_TRUE(pomsy);
  EXPECT_EQ(pomsy.get(), &clip(Step8_Quillaby::figureOf(Who::H)));
  std::set<int> busFrames, roadFrames;
  for (int n = 0; n < 210; ++n) {
    world.host.tick();
    busFrames.insert(clip("busMc").currentFrame());
    roadFrames.insert(clip("roadside").currentFrame());
    ASSERT_EQ(engine::Element<engine::DisplayObject>(*scene, Step8_Quillaby::kInBus).get(), inside) << n;
    ASSERT_EQ(&clip(Step8_Quillaby::figureOf(Who::H)), pomsy.get()) << n;
  }
  EXPECT_EQ(busFrames.size(), static_cast<std::size_t>(clip("busMc").totalFrames())) << "the bus drives";
  EXPECT_EQ(roadFrames.size(), static_cast<std::size_t>(clip("roadside").totalFrames())) << "the roadside loops";
}

// ---------------------------------------------------------------- what is out of range

TEST_F(Bus, ABalloonCountOutsideTheBunchsFramesIsClampedAndReportedNeverACrash) {
  ASSERT_TRUE(enter(false, false));
  waitForBalloon();
  carry("hitBalloon", Step8_Quillaby::figureOf(Who::H));
  scene->balloonCnt = 9;
  world.host.tick(20);
  EXPECT_THAT(world.errors(), Contains(::testing::HasSubstr("Pomsy's balloons: frame 9")));
  const std::string bunch = std::string(Step8_Quillaby::figureOf(Who::H)) + ".pose.balloon.inBalloon";
  EXPECT_EQ(clip(bunch).currentFrame(), clip(bunch).totalFrames());
}

TEST_F(Bus, AGiftLabelTheArtLacksIsReportedAndTheBubbleOpensAllTheSame) {
  ASSERT_TRUE(enter(true, false, 500, 30, 700));
  world.host.tick(2);
  scene->randAct = "nobody";
  scene->takeGift();
  EXPECT_THAT(world.errors(), Contains(::testing::HasSubstr("has no label \"fr_nobody\"")));
  EXPECT_EQ(scene->T.nextAction, "giveGift");
  world.host.tick(3);
  EXPECT_TRUE(scene->canAct(Who::T));
}

}  // namespace
}  // namespace level4_tests
