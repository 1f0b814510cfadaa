// The celebration and the whole of Level 3 on the headless host with the real controller, the
// game's classes and its art: the level played as a child would from its card through the first
// visit, the band game and the return visit to the panel and its Next, under every draw the first
// and every draw the last; Replay to a fresh first visit; and the celebration's own rules: the
// dice table, the timed steps' exact counts, impatience and the wrong-drop penalty, the
// hand-hinted steps that open no need, the room kept across the close-up, the rose picture past
// the beak's last, and every time-out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "celebration_player.hpp"
#include "engine/random.hpp"
#include "levels/level3/clips_celebration.hpp"
#include "sound/sound_controller.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level3_tests {
namespace {

class Celebration : public ::testing::Test, protected Level3Player {};

// ---------------------------------------------------------------- the whole level

// A profile of the game's random source: every draw its first index, or every draw its last.
struct Profile {
  const char* name;
  double fraction;
  std::vector<std::string> turns;  // the dice turns it gives
};
void PrintTo(const Profile& p, std::ostream* os) {
  *os << p.name;
}

class Level3Profiles : public Celebration, public ::testing::WithParamInterface<Profile> {};

TEST_P(Level3Profiles, FromTheCardToTheLevel4CardWith7950PointsAndThreeStars) {
  world.host.runtime().random().pin(GetParam().fraction);
  const auto cardMark = world.mark();
  fromTheCard();
  EXPECT_THAT(world.musicPlayed(cardMark), Contains("MUSIC_INGAME4"));
  EXPECT_EQ(room->visit(), 0);
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"10:00\"");
  EXPECT_EQ(roomClip("gameBar").currentFrame(), 1);

  // The first visit: Pomsy's talk, then Pomsy carried to the table.
  const auto first = playRoomUntil([&] { return roomLeft(); }, 3000);
  EXPECT_THAT(first, ElementsAre("clickMe", "pickMe"));
  EXPECT_TRUE(world.scene<Step7_Quillaby>()) << "the band game";
  EXPECT_EQ(Quillaby::totalScore3, 200);
  EXPECT_EQ(Quillaby::barFrame, 13);
  EXPECT_TRUE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 7);

  playTheBandGame();
  EXPECT_EQ(room->visit(), 1);
  EXPECT_EQ(room->gameScore, 800);
  EXPECT_EQ(roomClip("gameBar").currentFrame(), 25);
  for (int* hand : {&Quillaby::orikoHand, &Quillaby::wendoHand, &Quillaby::dallaHand, &Quillaby::ruffoHand})
    EXPECT_EQ(*hand, 2);

  // The return visit, to the panel. On each entry into the close-up the die and the glasses are
  // fresh, and the room has kept what it was.
  std::vector<std::string> closeUps;
  const auto beforeEach = [&] {
    if (room->H.nextAction != "clickDice" || room->currentFrame() != Step6_Quillaby::kCloseUpFrame) return;
    if (!closeUps.empty() && closeUps.back() == room->randAct) return;
    closeUps.push_back(room->randAct);
    EXPECT_TRUE(roomElement("dice").visible());
    EXPECT_EQ(roomClip("dice").currentFrame(), 1);
    for (const char* die : {"dice1", "dice2", "dice3", "dice4"})
      EXPECT_FALSE(roomElement(die).visible()) << die;
    for (const char* glass : {"popMc.glass1", "popMc.glass2", "popMc.glass3", "popMc.glass4"})
      EXPECT_EQ(roomClip(glass).currentFrame(), 1) << glass;
    EXPECT_EQ(roomClip("doorMc").currentFrame(), 2) << "the door stays open";
    EXPECT_TRUE(roomElement("box1").visible());
    EXPECT_TRUE(roomElement("roses").visible());
    EXPECT_DOUBLE_EQ(roomElement("bubbleH").x(), 494);
    EXPECT_DOUBLE_EQ(roomElement("bubbleA").y(), 174);
  };
  const auto mark = world.mark();
  const auto met = playRoomUntil([&] { return atPanel(); }, 20000, beforeEach);
  EXPECT_THAT(closeUps, ElementsAreArray(GetParam().turns));
  EXPECT_EQ(std::count_if(met.begin(), met.end(), [](const std::string& n) { return isBudgieNeed(n); }), 6);
  EXPECT_EQ(room->roseCnt, 6);
  EXPECT_EQ(Quillaby::roseFrame, 7);
  EXPECT_EQ(room->gameScore, 4000);
  EXPECT_EQ(roomClip("gameBar").currentFrame(), 100);
  EXPECT_TRUE(room->endFlag);
  EXPECT_GE(room->levelTime, 400);
  EXPECT_EQ(room->bonusScore, 3950);
  EXPECT_EQ(Quillaby::totalScore3, 7950);
  EXPECT_EQ(Quillaby::star3, 1);
  EXPECT_EQ(world.host.print("levelUp.scoreBox.levelScore"), "levelUp.scoreBox.levelScore \"4000\"");
  EXPECT_EQ(world.host.print("levelUp.scoreBox.happyScore"), "levelUp.scoreBox.happyScore \"3950\"");
  EXPECT_EQ(Quillaby::pomsyHand, 2);
  EXPECT_EQ(Quillaby::dallaBand, 2);
  const auto played = world.soundsPlayed(mark);
  for (const char* s : {"SOUND_KNOCK", "SOUND_TQB", "SOUND_RING", "SOUND_RQB", "SOUND_ALLMISS", "SOUND_DICE",
                        "SOUND_SHAKE", "SOUND_CHEER", "SOUND_LEVELUP", "SOUND_STAR2"})
    EXPECT_THAT(played, Contains(s));
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_DANCE", "MUSIC_INGAME4"));

  // Every tap target of the story took its own tap on the real art, with nothing over it.
  for (const char* target :
       {"pomsy1", "oriko1", "dalla1", "doorMc", "budgie", "mobile", "hitAll", "box", "box1", "dice", "glass1",
        "glass2", "glass3", "glass4", "musicSystem", "teacher1"})
    EXPECT_THAT(reached, Contains(target));

  // Next: the Level 4 card.
  const auto next = world.mark();
  tap("levelUp.scoreBox.btnNext");
  EXPECT_EQ(Quillaby::currentLevel, 8);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_THAT(world.musicPlayed(next), ElementsAre("MUSIC_INGAME5"));
  EXPECT_FALSE(world.scene<Step6_Quillaby>());
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Level3Profiles,
    ::testing::Values(
        Profile{"every_draw_first", 0.0, {"dalla", "pomsy", "wendo", "ruffo", "oriko"}},
        Profile{"every_draw_last", engine::Random::kBelowOne, {"oriko", "ruffo", "wendo", "pomsy", "dalla"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Celebration, ReplayFromThePanelStartsAFreshFirstVisitAndKeepsTheBands) {
  enterRoom(true, 500, 25, 800);
  playRoomUntil([&] { return atPanel(); }, 20000);
  const auto mark = world.mark();
  tap("levelUp.btnReplay");
  EXPECT_THAT(world.musicPlayed(mark), Contains("MUSIC_INGAME4"));
  room = world.scene<Step6_Quillaby>();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->visit(), 0);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(room->levelTime, 600);
  EXPECT_EQ(room->gameScore, 0);
  EXPECT_EQ(roomClip("gameBar").currentFrame(), 1);
  EXPECT_EQ(Quillaby::totalScore3, 0);
  // The run's band frames and rose count are the run's: Replay leaves them.
  EXPECT_EQ(Quillaby::pomsyHand, 2);
  EXPECT_EQ(Quillaby::roseFrame, 7);
  world.until([&] { return asks(Who::H, "clickMe"); }, 40, "a fresh first visit asks Pomsy to talk");
  const auto met = playRoomUntil([&] { return roomLeft(); }, 3000);
  EXPECT_THAT(met, ElementsAre("clickMe", "pickMe"));
  EXPECT_EQ(Quillaby::totalScore3, 200);
  EXPECT_EQ(Quillaby::barFrame, 13);
}

// ---------------------------------------------------------------- the first visit

TEST_F(Celebration, PomsyAnswersOnlyOnceHerBubbleStandsAndStaysCarriedUntilTheTable) {
  enterRoom(false);
  world.host.tick(5);  // the opening delay: the need is asked for
  EXPECT_EQ(room->H.nextAction, "clickMe");
  EXPECT_FALSE(room->canAct(Who::H));
  tap("pomsy1");  // the bubble is still opening
  EXPECT_EQ(room->gameScore, 0);
  EXPECT_NE(roomClip("pomsy1").currentLabel(), "bandDiag");
  world.until([&] { return asks(Who::H, "clickMe"); }, 20, "the bubble stands");
  tap("pomsy1");
  EXPECT_EQ(room->gameScore, 100);
  EXPECT_EQ(roomClip("pomsy1").currentLabel(), "bandDiag");
  world.until([&] { return asks(Who::H, "pickMe"); }, 200, "Pomsy asks to be carried");
  tap("pomsy1");
  ASSERT_TRUE(room->dragObject);
  EXPECT_EQ(room->dragObject->name(), "Dpomsy");
  EXPECT_FALSE(room->currentPomsy);
  const int bar = roomClip("gameBar").currentFrame();
  const auto mark = world.mark();
  tap("doorMc");  // not the table
  EXPECT_TRUE(room->dragObject);
  EXPECT_FALSE(flying());
  EXPECT_EQ(roomClip("gameBar").currentFrame(), bar);
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_DROP")));
  tap("btnPause");  // refused while she is carried
  EXPECT_FALSE(Quillaby::Paused);
  tap("hitTable");
  EXPECT_TRUE(roomLeft());
  EXPECT_EQ(Quillaby::totalScore3, 200);
  EXPECT_EQ(Quillaby::barFrame, 13);
  EXPECT_THAT(world.soundsPlayed(mark), Contains("SOUND_SWISH")) << "heard as the band game starts";
}

TEST_F(Celebration, DallaThinksThreePassesBeforeHerBubbleIsAsked) {
  enterRoom(true, 600, 25, 800);
  roomClip("dalla1").gotoAndStop("thinkAnim");
  int passes = 0, last = 0;
  world.until(
      [&] {
        if (room->M.loopCnt > last) ++passes;
        last = room->M.loopCnt;
        return room->M.nextAction == "wantBand";
      },
      200, "Dalla asks");
  EXPECT_EQ(passes, 2) << "two passes counted, the third ends it";
  EXPECT_EQ(room->M.loopCnt, 0);
  EXPECT_TRUE(room->M.showBubble);
  EXPECT_EQ(roomClip("dalla1").currentLabel(), "normal");
}

// ---------------------------------------------------------------- the dice table

TEST_F(Celebration, EachChildsTurnRestsTheSpinOnItsFaceAndShakesItsGlass) {
  enterRoom(true, 600, 25, 800);
  playRoomUntil([&] { return room->T.nextAction == "wantBox" && asks(Who::T, "wantBox"); }, 20000);
  struct Seen {
    std::string die, glass;
    int spinTicks;
  };
  std::map<std::string, Seen> seen;
  // Every turn in the order the draws give: from the tap on the die to the glass's need, and
  // which die shows and which glass shakes then.
  int throwAt = -1;
  playRoomUntil([&] { return asks(Who::H, "keepBoxAside"); }, 20000,
                [&] {
                  if (room->H.nextAction == "clickDice") throwAt = static_cast<int>(world.host.tickCount());
                  if (room->H.nextAction.rfind("glass", 0) == 0 &&
                      room->currentFrame() == Step6_Quillaby::kCloseUpFrame && !seen.count(room->randAct)) {
                    Seen s{"", room->H.nextAction, static_cast<int>(world.host.tickCount()) - throwAt};
                    for (const char* die : {"dice1", "dice2", "dice3", "dice4"})
                      if (roomElement(die).visible()) s.die += die;
                    EXPECT_FALSE(roomElement("dice").visible());
                    EXPECT_EQ(roomClip("popMc." + room->H.nextAction).isPlaying(), true);
                    EXPECT_EQ(room->H.loopCnt, 0);
                    seen[room->randAct] = s;
                  }
                });
  ASSERT_EQ(seen.size(), 5u) << "each child draws once";
  for (const auto& child : Step6_Quillaby::diceTurns()) {
    const auto* row = Step6_Quillaby::diceRow(child);
    ASSERT_TRUE(row) << child;
    EXPECT_EQ(seen[child].die, row->die) << child;
    EXPECT_EQ(seen[child].glass, row->glass) << child;
    // The spin rests on its frame for the child: frame 1 for Pomsy and Wendo, then 6, 13, 20.
    EXPECT_EQ(seen[child].spinTicks - seen["pomsy"].spinTicks, row->spinFrame - 1) << child;
  }
  EXPECT_EQ(Step6_Quillaby::diceRow("teacher"), nullptr);
  // After the fifth turn: the box is put aside, and no sixth turn is drawn.
  EXPECT_TRUE(room->arr2.empty());
  EXPECT_EQ(room->H.nextAction, "keepBoxAside");
}

TEST_F(Celebration, NoTurnIsDrawnFromAnEmptyList) {
  enterRoom(true, 600, 25, 800);
  room->arr2.clear();
  room->randAct = "ruffo";
  room->callRandom();
  EXPECT_EQ(room->randAct, "ruffo");
  for (Who w : kEveryone) EXPECT_FALSE(room->state(w).showBubble);
}

// ---------------------------------------------------------------- the timed steps

// A timed step, started by setting its flag with the shared count at 0: on which tick it acts,
// and what it has done then.
struct Countdown {
  const char* name;
  bool Step6_Quillaby::*flag;
  int ticks;
  std::function<void(Level3Player&)> prepare;
  std::function<bool(Level3Player&)> done;
};
void PrintTo(const Countdown& c, std::ostream* os) {
  *os << c.name;
}

class Countdowns : public Celebration, public ::testing::WithParamInterface<Countdown> {};

TEST_P(Countdowns, ActOnTheirExactTick) {
  const Countdown& c = GetParam();
  enterRoom(true, 600, 25, 800);
  world.host.tick(12);  // past the opening
  if (c.prepare) c.prepare(*this);
  room->H.loopCnt = 0;
  (*room).*c.flag = true;
  world.host.tick(c.ticks - 1);
  EXPECT_FALSE(c.done(*this)) << "one tick early";
  world.host.tick(1);
  EXPECT_TRUE(c.done(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, Countdowns,
    ::testing::Values(
        Countdown{
            "knock_opens_the_door_step",
            &Step6_Quillaby::knockFlag,
            10,
            {},
            [](Level3Player& p) { return p.step("openDoor") && p.roomClip("hand1").currentFrame() == 3; }},
        Countdown{
            "ring_asks_for_the_phone",
            &Step6_Quillaby::ringFlag,
            5,
            {},
            [](Level3Player& p) { return p.step("pickPhone") && p.roomClip("hand1").currentFrame() == 10; }},
        Countdown{
            "music_asks_for_the_music_system",
            &Step6_Quillaby::musicFlag,
            5,
            {},
            [](Level3Player& p) { return p.step("clickMusic") && p.roomClip("hand1").currentFrame() == 15; }},
        Countdown{"zoom_lets_the_friend_speak", &Step6_Quillaby::zoomFlag, 5,
                  [](Level3Player& p) { p.roomClip("phootZoom").gotoAndStop(10); },
                  [](Level3Player& p) { return p.roomClip("phootZoom.lirra").currentFrame() == 2; }},
        Countdown{"photo_laughs_on_tick_10",
                  &Step6_Quillaby::photoFlag,
                  10,
                  {},
                  [](Level3Player& p) { return p.roomClip("pomsy1").currentLabel() == "laugh1"; }},
        Countdown{"photo_is_taken_on_tick_30",
                  &Step6_Quillaby::photoFlag,
                  30,
                  {},
                  [](Level3Player& p) {
                    return p.roomClip("photoAnim").currentFrame() == 2 && Quillaby::photoFrameNo == 4;
                  }},
        Countdown{"dance_photo_on_tick_10",
                  &Step6_Quillaby::danceFlag,
                  10,
                  {},
                  [](Level3Player& p) {
                    return p.roomClip("photoAnim").currentFrame() == 2 && Quillaby::photoFrameNo == 5;
                  }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Celebration, TheDanceGoesOnTenTicksAfterItsPhotoThenTheTeacherAsks) {
  enterRoom(true, 600, 25, 800);
  world.host.tick(12);
  Quillaby::photoFrameNo = 5;
  room->photoDone();
  EXPECT_EQ(room->H.loopCnt, Step6_Quillaby::kDanceAfterPhoto);
  const auto mark = world.mark();
  world.host.tick(9);
  EXPECT_FALSE(room->T.showBubble);
  world.host.tick(1);
  EXPECT_TRUE(room->T.showBubble);
  EXPECT_EQ(room->T.nextAction, "clickMe1");
  EXPECT_FALSE(room->danceFlag);
  EXPECT_EQ(room->H.loopCnt, 0);
  EXPECT_DOUBLE_EQ(roomElement("bubbleT").x(), 256);
  EXPECT_DOUBLE_EQ(roomElement("bubbleT").y(), 93);
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_INGAME4"));
}

// ---------------------------------------------------------------- impatience and the penalty

TEST_F(Celebration, PomsyGrowsImpatientOnTick51AndTheOthersOn61AndHandHintsOpenNoNeed) {
  enterRoom(true, 600, 25, 800);
  // Oriko's first need: the 61st tick after his bubble stands.
  world.until([&] { return asks(Who::A, "clickMe"); }, 40, "Oriko asks");
  world.host.tick(60);
  EXPECT_EQ(roomClip("oriko1").currentLabel(), "normal");
  const auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(roomClip("oriko1").currentLabel(), "watch");
  EXPECT_THAT(world.soundsPlayed(mark), Contains("SOUND_WATCHA"));
  // Pomsy's "normal1" cycle: the 51st tick, then every 50.
  room->currentPomsy->gotoAndStop("normal1");
  room->H.nextAction = "tellWendo";
  room->H.isWaiting = false;
  room->H.waitingTime = 0;
  world.host.tick(50);
  EXPECT_EQ(roomClip("pomsy1").currentLabel(), "normal1");
  world.host.tick(1);
  EXPECT_EQ(roomClip("pomsy1").currentLabel(), "watch1");
  world.host.tick(50);
  EXPECT_EQ(roomClip("pomsy1").currentLabel(), "tense1");
  world.host.tick(50);
  EXPECT_EQ(roomClip("pomsy1").currentLabel(), "sobbing1");
  world.host.tick(50);
  EXPECT_EQ(roomClip("pomsy1").currentLabel(), "tense1");
  // A hand-hinted step leaves her waiting flag alone: no impatience.
  room->H.nextAction = "";
  room->H.isWaiting = true;
  room->currentPomsy->gotoAndStop("normal");
  room->H.loopCnt = 0;
  room->knockFlag = true;
  world.host.tick(Step6_Quillaby::kKnockWait);
  ASSERT_TRUE(step("openDoor"));
  EXPECT_TRUE(room->H.isWaiting);
  world.host.tick(300);
  EXPECT_EQ(roomClip("pomsy1").currentLabel(), "normal");
}

TEST_F(Celebration, AMissedBoxFliesBackCostingTwoBarFramesAndTheTeachersMoodSilently) {
  enterRoom(true, 600, 25, 800);
  playRoomUntil([&] { return asks(Who::T, "wantBox"); }, 20000);
  const int bar = roomClip("gameBar").currentFrame();
  EXPECT_EQ(room->currentTeacher->currentLabel(), "normal");
  tap("box");
  ASSERT_TRUE(room->dragObject);
  EXPECT_EQ(roomClip("hand1").currentFrame(), 12);
  const auto mark = world.mark();
  tap("musicSystem");  // far from the teacher
  EXPECT_TRUE(flying());
  EXPECT_EQ(roomClip("gameBar").currentFrame(), bar - 2);
  EXPECT_EQ(roomClip("teacher2").currentLabel(), "tense");
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_DROP"));
  world.until([&] { return !room->dragObject; }, 30, "the box lands");
  EXPECT_TRUE(roomElement("box").visible());
  EXPECT_EQ(roomClip("hand1").currentFrame(), 1);
  // A second miss: the teacher is tense already and stays so; the bar goes on down.
  tap("box");
  tap("musicSystem");
  EXPECT_EQ(roomClip("teacher2").currentLabel(), "tense");
  EXPECT_EQ(roomClip("gameBar").currentFrame(), bar - 4);
  world.until([&] { return !room->dragObject; }, 30, "the box lands");
  // The box can be taken again and delivered.
  carry("box", "hitBox");
  EXPECT_EQ(roomClip("teacher2").currentLabel(), "letsDiag");
  EXPECT_TRUE(roomElement("box1").visible());
  EXPECT_FALSE(roomElement("box").visible());
}

TEST_F(Celebration, APauseWhileTheBoxIsCarriedIsRefusedAndCountsAsAMissedDrop) {
  enterRoom(true, 600, 25, 800);
  playRoomUntil([&] { return asks(Who::T, "wantBox"); }, 20000);
  const int bar = roomClip("gameBar").currentFrame();
  tap("box");
  tap("btnPause");
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_TRUE(flying());
  EXPECT_EQ(roomClip("gameBar").currentFrame(), bar - 2);
}

// ---------------------------------------------------------------- the roses

TEST_F(Celebration, TheBeakNeverAsksForAPicturePastItsLast) {
  enterRoom(true, 600, 25, 800);
  Quillaby::roseFrame = 40;  // a run well past its first plays
  auto& budgie = roomClip("budgie");
  budgie.gotoAndStop("orikoRoseAnim");
  // The drop's frame 1 shows the picture, frame 2 counts one on and shows the next.
  world.until([&] { return Quillaby::roseFrame == 41; }, 5, "the drop counts the rose");
  auto lip = engine::Element<engine::MovieClip>(budgie, "pose.lip").find();
  ASSERT_TRUE(lip);
  EXPECT_EQ(lip->currentFrame(), lip->totalFrames());
  EXPECT_THAT(world.errors(), IsEmpty());
  EXPECT_EQ(Step6_Quillaby::beakFrame(0, 13), 1);
  EXPECT_EQ(Step6_Quillaby::beakFrame(7, 13), 7);
  EXPECT_EQ(Step6_Quillaby::beakFrame(14, 13), 13);
}

// ---------------------------------------------------------------- the wrists

// Five poses whose tables give no wrist frame show the band all the same, from their first frame:
// Oriko thanking for hers, Dalla having hers tied, Pomsy tying it and wishing, Oriko wishing.
struct BandPose {
  const char* symbol;
  int* hand;
  int* band;  // Dalla's band, or none
};
void PrintTo(const BandPose& p, std::ostream* os) {
  *os << p.symbol;
}

class BandPoses : public Celebration, public ::testing::WithParamInterface<BandPose> {};

TEST_P(BandPoses, ShowTheWristOfTheRunOnTheirFirstFrame) {
  const auto& c = GetParam();
  for (int shown : {2, 1}) {
    *c.hand = shown;
    if (c.band) *c.band = shown;
    auto pose = world.host.library().create(c.symbol);
    ASSERT_TRUE(pose);
    world.host.stage().addChild(pose);
    pose->gotoAndStop(1);
    EXPECT_EQ(engine::Element<engine::MovieClip>(*pose, "hand")->currentFrame(), shown) << "hand " << shown;
    if (c.band) {
      EXPECT_EQ(engine::Element<engine::MovieClip>(*pose, "band")->currentFrame(), shown) << "band " << shown;
    }
    world.host.stage().removeChild(pose.get());
  }
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Celebration, BandPoses,
                         ::testing::Values(BandPose{"Japni_thankupmy_942", &Quillaby::orikoHand, nullptr},
                                           BandPose{"teffanormalhairband_922", &Quillaby::dallaHand,
                                                    &Quillaby::dallaBand},
                                           BandPose{"BabyFbanddalla_879", &Quillaby::pomsyHand, nullptr},
                                           BandPose{"Babyhappyqlby_889", &Quillaby::pomsyHand, nullptr},
                                           BandPose{"Japni_happyqlbyyy_944", &Quillaby::orikoHand, nullptr}),
                         [](const auto& p) { return std::string(p.param.symbol); });

// ---------------------------------------------------------------- the time-outs

// Where the last second runs out; the set-up returns what to check of what must not follow on
// that tick (the scene is torn down by then, so it holds on to what it looks at).
using Check = std::function<void()>;
struct TimeOutCase {
  const char* name;
  std::function<Check(Level3Player&)> setUp;
};
void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.name;
}

class TimeOuts : public Celebration, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOuts, TheLastSecondEndsTheTickInTheLoseScreen) {
  const TimeOutCase& c = GetParam();
  enterRoom(true, 100, 25, 800);
  world.host.tick(12);
  const Check notAfter = c.setUp ? c.setUp(*this) : Check{};
  room->levelTime = 1;
  room->tempTime = 24;
  room->gameScore = 1300;
  const auto image = room->dragObject;
  const auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(world.game->GameState, "lose");
  EXPECT_FALSE(world.scene<Step6_Quillaby>());
  EXPECT_EQ(Quillaby::totalScore3, 1300);
  EXPECT_TRUE(room->endGame);
  EXPECT_FALSE(room->levelPop) << "no panel";
  EXPECT_TRUE(world.cursorVisible());
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_LEVELUP")));
  if (image) {
    EXPECT_DOUBLE_EQ(image->x(), -300);
    EXPECT_FALSE(room->canPick);
  }
  if (notAfter) notAfter();
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  EXPECT_THAT(world.errors(), IsEmpty());
}

// A hold about to end on the very tick: the figure at `label`, and the figure its follow-up moves.
Check holdEndsNow(Level3Player& p, const char* label, const char* movedFigure) {
  p.roomClip("pomsy1").gotoAndStop(label);
  p.room->isHappy = true;
  p.room->happyCnt = 19;
  const auto figure = engine::Element<engine::MovieClip>(*p.room, movedFigure).get();
  const std::string before = figure->currentLabel();
  return
      [figure, before] { EXPECT_EQ(figure->currentLabel(), before) << "the hold's follow-up did not run"; };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeOuts,
    ::testing::Values(TimeOutCase{"waiting_for_oriko", {}},
                      TimeOutCase{"with_the_box_held",
                                  [](Level3Player& p) -> Check {
                                    p.room->levelTime = 600;
                                    p.playRoomUntil([&] { return p.asks(Who::T, "wantBox"); }, 20000);
                                    p.tap("box");
                                    return {};
                                  }},
                      TimeOutCase{"on_the_tick_the_laugh_hold_would_end",
                                  [](Level3Player& p) { return holdEndsNow(p, "laugh", "dalla1"); }},
                      TimeOutCase{"on_the_tick_the_closing_hold_would_end_without_the_closing_step",
                                  [](Level3Player& p) { return holdEndsNow(p, "endLaugh", "levelUp"); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Celebration, AfterTheClosingStepTheClockCanNoLongerEndTheLevel) {
  enterRoom(true, 100, 25, 800);
  world.host.tick(12);
  room->gameScore = 3900;
  room->levelTime = 1;
  room->tempTime = 24;
  room->yeahDone();  // the closing cheer: the bar full
  EXPECT_TRUE(room->endFlag);
  EXPECT_EQ(roomClip("gameBar").currentFrame(), 100);
  world.host.tick(1);
  EXPECT_EQ(room->levelTime, 0);
  EXPECT_TRUE(world.scene<Step6_Quillaby>()) << "no lose screen";
  world.until([&] { return atPanel(); }, 200, "the panel");
  EXPECT_EQ(room->bonusScore, 0);
  EXPECT_EQ(Quillaby::totalScore3, 3900);
  EXPECT_EQ(Quillaby::star3, 3) << "one star";
}

// ---------------------------------------------------------------- the effect keys

// The scene's 62 keys and the sound each plays (or, for the three stop keys, stops).
struct KeyRow {
  const char* key;
  const char* sound;
};
constexpr KeyRow kPlays[] = {
    {"sob", "SOUND_SOB"},        {"kSob", "SOUND_SOBK"},       {"jSob", "SOUND_SOBJ"},
    {"mSob", "SOUND_SOBM"},      {"aSob", "SOUND_SOBA"},       {"watch", "SOUND_WATCH"},
    {"kWatch", "SOUND_WATCHK"},  {"jWatch", "SOUND_WATCHJ"},   {"mWatch", "SOUND_WATCHM"},
    {"aWatch", "SOUND_WATCHA"},  {"tense", "SOUND_TENSED"},    {"kTense", "SOUND_TENSEDK"},
    {"jTense", "SOUND_TENSEDJ"}, {"mTense", "SOUND_TENSEDM"},  {"aTense", "SOUND_TENSEDA"},
    {"laugh", "SOUND_LAUGH"},    {"kLaugh", "SOUND_LAUGHK"},   {"jLaugh", "SOUND_LAUGHJ"},
    {"mLaugh", "SOUND_LAUGHM"},  {"aLaugh", "SOUND_LAUGHA"},   {"tLaugh", "SOUND_TLAUGH"},
    {"talk", "SOUND_TALK"},      {"click", "SOUND_CLICK"},     {"drop", "SOUND_DROP"},
    {"appear", "SOUND_APPEAR"},  {"gClap", "SOUND_GCLAP"},     {"cam", "SOUND_CAM"},
    {"photo", "SOUND_PHOTO"},    {"swish", "SOUND_SWISH"},     {"knock", "SOUND_KNOCK"},
    {"thanks", "SOUND_THANKS"},  {"allWish", "SOUND_WISH"},    {"aThanx", "SOUND_ATHANX"},
    {"mqb", "SOUND_MQB"},        {"tqb", "SOUND_TQB"},         {"kHi", "SOUND_KHI"},
    {"ring", "SOUND_RING"},      {"rqb", "SOUND_RQB"},         {"rDiag", "SOUND_RMISS"},
    {"aqb1", "SOUND_AQB1"},      {"ppl", "SOUND_ALLMISS"},     {"tDiag", "SOUND_TDIAG"},
    {"yeah", "SOUND_CHEER"},     {"hDiag", "SOUND_HDIAG"},     {"cdShake", "SOUND_SHAKE"},
    {"shake", "SOUND_SHAKE"},    {"cdPop", "SOUND_POPAPPEAR"}, {"pop1", "SOUND_POP1"},
    {"pomsy", "SOUND_TPOMSY"},   {"wendo", "SOUND_TWENDO1"},   {"ruffo", "SOUND_TRUFFO"},
    {"dalla", "SOUND_TDALLA"},   {"oriko", "SOUND_TORIKO"},    {"mWow", "SOUND_MWOW"},
    {"kThanx", "SOUND_KTHANKS"}, {"dice", "SOUND_DICE"},       {"dice1", "SOUND_DICE1"},
    {"budgie", "SOUND_BUDGIE"},  {"pibbo", "SOUND_PIBBO"},
};
constexpr KeyRow kStops[] = {
    {"stopSob", "SOUND_SOB"}, {"stopLaugh", "SOUND_LAUGH"}, {"stopTalk", "SOUND_TALK"}};

TEST_F(Celebration, EachOfThe62EffectKeysPlaysOrStopsItsSoundAndNoneOnceTheLevelIsOver) {
  static_assert(std::size(kPlays) + std::size(kStops) == 62);
  enterRoom(true, 600, 25, 800);
  for (const auto& row : kPlays) {
    Quillaby::soundController->stopAllSoundEffects();  // a free channel for each
    const auto mark = world.mark();
    room->playEffects(row.key);
    EXPECT_THAT(world.soundsPlayed(mark), ElementsAre(row.sound)) << row.key;
  }
  for (const auto& row : kStops) {
    Quillaby::soundController->stopAllSoundEffects();
    room->playEffects(row.key == std::string("stopSob")     ? "sob"
                      : row.key == std::string("stopLaugh") ? "laugh"
                                                            : "talk");
    const auto mark = world.mark();
    room->playEffects(row.key);
    EXPECT_THAT(world.soundsStopped(mark), ElementsAre(row.sound)) << row.key;
  }
  const auto mark = world.mark();
  room->playEffects("knoc");  // no such key
  room->levelTime = 0;        // the clock at 0: every key is silent
  room->playEffects("knock");
  room->levelTime = 10;
  room->endGame = true;  // the level is over: silent too
  room->playEffects("laugh");
  room->playEffects("stopLaugh");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  EXPECT_THAT(world.soundsStopped(mark), IsEmpty());
}

// ---------------------------------------------------------------- the art

TEST_F(Celebration, TheArtHasEveryElementAndLabelTheClassesUse) {
  EXPECT_THAT(levels_tests::assetFaults(world.host.library(),
                                        {"Step6_Quillaby", "L3", "Baby", "Japni", "teffa", "wendo", "Mc_",
                                         "Tchr", "Bird", "goto", "fly", "hintbubbletpmy", "glass", "dice",
                                         "boxshke", "musicshake", "J_step2", "teacher_going"}),
              IsEmpty());
}

}  // namespace
}  // namespace level3_tests
