/*
 * Plays the party room as one long chain of needs, over a first visit and a return from the flower
 * card. A raised need lets pickTable hand out the matching drag image; onBabyClick accepts the
 * drop only at the right target, scores it and starts an animation, and the callbacks in the lower
 * half raise the next need. H.nextAction names Pomsy's current step and outlives her bubble, so
 * steps without a bubble are tested on it directly. H.loopCnt, ballCount, hand1 and the pair
 * is1Done and is2Done are shared between steps, so a step that reuses one has to reset it first.
 */
#include "levels/level2/step4.hpp"

#include <algorithm>
#include <array>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

// The names of the pieces inside orangePaper1. A tap is compared with these names, and startHelp
// copies them into piecesLeft.
constexpr const char* kPieces[] = {"p1", "p2", "p3", "p4", "p5", "p6", "p7"};
// Has to equal the number of names in kPieces, because checkNum compares it with the count of
// pieces brought in.
constexpr int kLastPiece = 7;

// The four disco-ball slots and the areas that take a ball into them. A slot's transparency is
// its state: 0 empty, 0.5 offered to the carried ball, 1 filled.
struct Slot {
  // Shown at one of the three transparencies; this value is the only record of whether a ball
  // hangs here.
  const char* slot;
  // Takes the pointer for this slot; offerSlots turns its input on and withdrawSlots turns it off.
  const char* area;
};
constexpr std::array<Slot, 4> kSlots = {{
    {"discoBall11", "hitDisco1"},
    {"discoBall22", "hitDisco2"},
    {"discoBall33", "hitDisco3"},
    {"discoBall44", "hitDisco4"},
}};
// The code compares with "at least kFilled" and "below kFilled", so a slot that is merely offered
// still counts as free.
constexpr double kEmpty = 0, kOffered = 0.5, kFilled = 1;

// The props that can be taken whatever the needs are (a wrong drop flies them back).
bool isFreeProp(const std::string& name) {
  // Names must match in full. "discoBall1" is a loose ball that can be taken, while the slot
  // "discoBall11" only begins the same way and is refused.
  for (const char* prop : {"ball", "flowerBowl", "remote", "scissor", "pen", "spray1", "spray2", "discoBall1",
                           "discoBall2", "discoBall3", "discoBall4"}) {
    if (name == prop) return true;
  }
  return false;
}

// Condition for the silent "watch" to "normal" row in Pomsy's moods. The cast holds because these
// parameters are handed only to Step4_Quillaby's own constructor.
bool isHappy1Of(const MainScene& s) {
  return static_cast<const Step4_Quillaby&>(s).isHappy1;
}

// Builds the settings that the shared scene logic runs on. In the mood tables the extra rows are
// placed before the standard four, and each row reads as from-label, to-label and sound key.
MainScene::Params partyRoomParams() {
  MainScene::Params p;
  p.scene = 4;
  p.levelTime = 360;
  p.openingDelayFresh = 5;
  p.openingDelayReturn = 5;
  p.barStep = 2;
  p.firstBarStep = 17;  // the ball, the level's first act
  auto& c = p.characters;
  // Pomsy: the four moods, and a second cycle from "normal1" without a watch. While the papers
  // are collected her watch goes back to normal, silently.
  c[indexOf(Who::H)] = {
      "pomsy1", 50,
      moods::before({{"watch", "normal", "", false, isHappy1Of},
                     {"normal1", "tense1", "tense"},
                     {"tense1", "sobbing1", "sob"},
                     {"sobbing1", "tense1", "tense"}},
                    moods::fourMoods(Who::H)),
      moods::before(
          {{"normal1", "tense1", "tense"}, {"watch1", "tense1", "tense"}, {"tense1", "sobbing1", "sob"}},
          moods::penalty(Who::H))};
  // Oriko: the four moods, and the same four again from "normal1" while he waits for the fan.
  c[indexOf(Who::A)] = {
      "", 60,
      moods::before({{"normal1", "watch1", "aWatch"},
                     {"watch1", "tense1", "aTense"},
                     {"tense1", "sobbing1", "aSob"},
                     {"sobbing1", "tense1", "aTense"}},
                    moods::fourMoods(Who::A)),
      moods::before(
          {{"normal1", "tense1", "aTense"}, {"watch1", "tense1", "aTense"}, {"tense1", "sobbing1", "aSob"}},
          moods::penalty(Who::A))};
  // Ruffo, Dalla and Wendo: the four moods. None has a figure until the group sits down.
  for (Who w : {Who::J, Who::M, Who::K}) c[indexOf(w)] = {"", 60, moods::fourMoods(w), moods::penalty(w)};
  // No teacher in the party room.
  c[indexOf(Who::T)] = {"", 60, {}, {}};
  // The three orders name the same five characters in different sequences. T is in none of them,
  // in keeping with its empty mood tables.
  p.reactionOrder = "HKJMA";
  p.bubbleOrder = "HKJMA";
  p.penaltyOrder = "HJAMK";
  p.hitAreas = {"hitPlace", "hitPlace1", "hitBowl",   "hitDisco1", "hitDisco2", "hitDisco3",  "hitDisco4",
                "hitLight", "hitYellow", "hitOrange", "hitPlace2", "hitFlower", "hitFlower1", "hitPlace3"};
  // The children's mood sounds go on only while their pose calls for them ("sad" keeps the tense
  // ones); Pomsy's all stop while she, or the group with her, is carried.
  const auto moodSounds = [](int sob, int watch, int tensed, const char* viaKey) {
    // Builds the three entries for one character in the order sob, watch, tense. The loop after
    // the table relies on the sob entry being at index 0.
    return std::vector<LoopSound>{
        {sob, {"sobbing", "ExpSobbing"}, viaKey}, {watch, {"watch"}}, {tensed, {"tense", "sad"}}};
  };
  // Pomsy's row has to stay first: the loop below starts at index 1 and narrows the sob labels of
  // the rows after hers.
  p.loopStoppers = {
      {Who::H, {"Dpomsy", "Djodi"}, moodSounds(SC::SOUND_SOB, SC::SOUND_WATCH, SC::SOUND_TENSED, "stopSob")},
      {Who::M, {}, moodSounds(SC::SOUND_SOBM, SC::SOUND_WATCHM, SC::SOUND_TENSEDM, "")},
      {Who::J, {}, moodSounds(SC::SOUND_SOBJ, SC::SOUND_WATCHJ, SC::SOUND_TENSEDJ, "")},
      {Who::A, {}, moodSounds(SC::SOUND_SOBA, SC::SOUND_WATCHA, SC::SOUND_TENSEDA, "")},
  };
  // Only Pomsy's sob counts "ExpSobbing" among its labels; the friends' stop unless "sobbing".
  for (std::size_t i = 1; i < p.loopStoppers.size(); ++i) p.loopStoppers[i].sounds[0].keepWhile = {"sobbing"};
  p.closingStops = {{"stopLaugh"}, {"", SC::SOUND_GCLAP}};
  p.resetPeraClearsLoopCount = false;  // the clips' pass counters are left alone
  return p;
}

}  // namespace

// The base is built from the room's settings first; the glow is then made once and reused whenever
// the paper pieces light up.
Step4_Quillaby::Step4_Quillaby() : MainScene(partyRoomParams()), glow_(pieceGlow()) {}
Step4_Quillaby::~Step4_Quillaby() = default;

engine::GlowFilter Step4_Quillaby::pieceGlow() {
  return hintGlow(engine::Color{1, 1, 0, 1});  // yellow
}

engine::ClassUses Step4_Quillaby::uses() {
  return withSchemeUses({
      {.path = "pomsy1",
       .labels = {"blank", "normal", "ballAnim", "pullAnim", "laugh", "lookFriends", "helloAnim"}},
      {.path = "pomsy2",
       .labels = {"blank", "normal", "thumbsUpAnim", "penAnim", "shockAnim", "helpDiag", "countAnim",
                  "cutAnim", "spreadAnim", "normal1", "tense1", "sobbing1"}},
      {.path = "pomsy2.hit"},
      {.path = "pomsy3", .labels = {"blank", "normal", "seeDiag", "normal2", "thankAnim", "normal1", "clap"}},
      {.path = "pomsy4",
       .labels = {"blank", "normal", "lookDalla", "sad", "comediag", "happyAnim", "lookWendo", "endLaugh"}},
      {.path = "wendo", .labels = {"blank", "normal", "comeAnim", "laugh", "thanksAnim"}},
      {.path = "ruffo1", .labels = {"blank", "normal", "comeAnim", "fingerPointAnim", "hiAnim"}},
      {.path = "ruffo2", .labels = {"blank", "normal", "sprayAnim", "niceDiag", "clap"}},
      {.path = "ruffo3",
       .labels = {"blank", "normal", "lookDalla", "sad", "happyAnim", "lookWendo", "laugh"}},
      {.path = "oriko1", .labels = {"blank", "normal", "comeAnim", "headTouchAnim", "hiAnim"}},
      {.path = "oriko2",
       .labels = {"blank", "normal", "sprayAnim", "thinkAnim", "normal1", "watch1", "tense1", "sobbing1",
                  "niceDiag", "clap"}},
      {.path = "oriko3",
       .labels = {"blank", "normal", "lookDalla", "sad", "remoteAnim", "happyAnim", "lookWendo", "laugh"}},
      {.path = "dalla1", .labels = {"blank", "normal", "comeAnim", "laugh", "hiAnim"}},
      {.path = "dalla2", .labels = {"blank", "normal", "flowerAnim"}},
      {.path = "dalla3", .labels = {"blank", "normal", "niceDiag", "clap"}},
      {.path = "dalla4", .labels = {"blank", "normal", "wishDiag", "sad", "happyAnim", "laugh"}},
      {.path = "bubbleH", .labels = {"canAct"}},
      {.path = "bubbleM", .labels = {"canAct"}},
      {.path = "bubbleJ", .labels = {"canAct"}},
      {.path = "bubbleA", .labels = {"canAct"}},
      {.path = "bubbleK", .labels = {"canAct"}},
      {.path = "Dball"},
      {.path = "Djodi"},
      {.path = "DflowerBowl"},
      {.path = "Dspray"},
      {.path = "DlightMc"},
      {.path = "DdiscoBall"},
      {.path = "Dpen"},
      {.path = "DyellowPaper"},
      {.path = "Dpaper"},
      {.path = "Dscissor"},
      {.path = "Dflower"},
      {.path = "Dpomsy"},
      {.path = "Dremote"},
      {.path = "hitPlace"},
      {.path = "hitPlace1"},
      {.path = "hitBowl"},
      {.path = "hitDisco1"},
      {.path = "hitDisco2"},
      {.path = "hitDisco3"},
      {.path = "hitDisco4"},
      {.path = "hitLight"},
      {.path = "hitYellow"},
      {.path = "hitOrange"},
      {.path = "hitPlace2"},
      {.path = "hitFlower"},
      {.path = "hitFlower1"},
      {.path = "hitPlace3"},
      {.path = "ball"},
      {.path = "flowerBowl"},
      {.path = "spray1"},
      {.path = "spray2"},
      {.path = "lightMc"},
      {.path = "discoBall1"},
      {.path = "discoBall2"},
      {.path = "discoBall3"},
      {.path = "discoBall4"},
      {.path = "pen"},
      {.path = "yellowPaper"},
      {.path = "scissor"},
      {.path = "flower"},
      {.path = "remote"},
      {.path = "cannon"},
      {.path = "doorMc"},
      {.path = "knockMc"},
      {.path = "fan"},
      {.path = "darkPatchMc"},
      {.path = "lightBtn"},
      {.path = "wallLight"},
      {.path = "paintMc"},
      {.path = "paintMc.mc"},
      {.path = "discoBall11"},
      {.path = "discoBall22"},
      {.path = "discoBall33"},
      {.path = "discoBall44"},
      {.path = "yellowPaper1"},
      {.path = "orangePaper1"},
      {.path = "orangePaper1.p1"},
      {.path = "orangePaper2"},
      {.path = "flower1"},
      {.path = "table"},
  });
}

// Both merge and insert leave a key that is already in the map as it is. So an entry present on
// arrival wins over the mood effects, and those win over the room's own list below.
void Step4_Quillaby::addEffectKeys(std::map<std::string, EffectKey>& keys) {
  keys.merge(moods::effects());
  keys.insert({
      {"click", {SC::SOUND_CLICK}},    {"drop", {SC::SOUND_DROP}},     {"talk", {SC::SOUND_TALK}},
      {"appear", {SC::SOUND_APPEAR}},  {"dOpen", {SC::SOUND_DOPEN}},   {"dClose", {SC::SOUND_DCLOSE}},
      {"gClap", {SC::SOUND_GCLAP}},    {"cam", {SC::SOUND_CAM}},       {"photo", {SC::SOUND_PHOTO}},
      {"swish", {SC::SOUND_SWISH}},    {"hi", {SC::SOUND_HI}},         {"allHi", {SC::SOUND_ALLHI}},
      {"thanks", {SC::SOUND_THANKS}},  {"shower", {SC::SOUND_SHOWER}}, {"shock", {SC::SOUND_SHOCK}},
      {"chutki", {SC::SOUND_CHUTKI}},  {"blast", {SC::SOUND_BLAST}},   {"paper", {SC::SOUND_PAPER}},
      {"light", {SC::SOUND_LIGHT}},    {"spray", {SC::SOUND_SPRAY}},   {"spray1", {SC::SOUND_SPRAY1}},
      {"ball", {SC::SOUND_BALL}},      {"pull", {SC::SOUND_PULL}},     {"cut", {SC::SOUND_CUT}},
      {"gWork", {SC::SOUND_GOODWORK}}, {"glow", {SC::SOUND_GLOW}},     {"allNice", {SC::SOUND_ALLWOW}},
      {"kWow", {SC::SOUND_KWOW}},      {"fan", {SC::SOUND_FAN}},       {"wish", {SC::SOUND_WISH}},
      {"knock", {SC::SOUND_KNOCK}},    {"rDrop", {SC::SOUND_RDROP}},   {"opt", {SC::SOUND_OPTAPPEAR}},
      {"fr_1", {SC::SOUND_ONE}},       {"fr_2", {SC::SOUND_TWO}},      {"fr_3", {SC::SOUND_THREE}},
      {"fr_4", {SC::SOUND_FOUR}},      {"fr_5", {SC::SOUND_FIVE}},     {"fr_6", {SC::SOUND_SIX}},
      {"fr_7", {SC::SOUND_SEVEN}},
  });
}

// ---------------------------------------------------------------- helpers

void Step4_Quillaby::clickPhoto(int n) {
  // Shared start of both photos. The number is kept in photoFrameNo because photoDone reads it to
  // choose what follows: 2 leads to the friends' hello, 3 to Wendo's thanks.
  clip("doorMc")->gotoAndStop(1);
  playEffects("dClose");
  Quillaby::photoFrameNo = n;
  photoAnim->gotoAndStop(2);
}

// ---------------------------------------------------------------- the two set-ups

void Step4_Quillaby::setScreen() {
  // pomsy1 is the one figure missing from this list: she is in the room from the start and waits
  // there for the ball.
  for (const char* name : {"pomsy2", "pomsy3", "pomsy4", "wendo", "oriko1", "oriko2", "oriko3", "ruffo1",
                           "ruffo2", "ruffo3", "dalla1", "dalla2", "dalla3", "dalla4"}) {
    auto figure = clip(name).get();
    figure->gotoAndStop("blank");
    // Blank figures must not catch taps meant for the props. The figures that groupSeated brings
    // in later are passed to takeTapsWhole there.
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
  for (const char* name : {"flower1", "flower", "yellowPaper1", "orangePaper2"}) show(name, false);
  // Transparency doubles as the slot's state, so this also marks all four slots as free.
  for (const auto& s : kSlots) engine::Element<DisplayObject>(*this, s.slot)->setAlpha(kEmpty);
  clip("paintMc")->gotoAndStop(2);
  clip("doorMc")->gotoAndStop(2);  // open
}

// Prepares the return visit. The figures left out of the blank list, pomsy2, ruffo2, dalla3 and
// oriko2, are the group that is seated while Pomsy shows her card.
void Step4_Quillaby::setScreen1() {
  // (The clock, bar and score come back from the flower card through the scheme.)
  for (const char* name : {"pomsy1", "pomsy3", "pomsy4", "wendo", "oriko1", "oriko3", "ruffo1", "ruffo3",
                           "dalla1", "dalla2", "dalla4"}) {
    auto figure = clip(name).get();
    figure->gotoAndStop("blank");
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
  // The room stands decorated; the card made in the mini game lies on the table.
  for (const char* name : {"flower1", "discoBall1", "discoBall2", "discoBall3", "discoBall4", "lightMc",
                           "ball", "yellowPaper1", "yellowPaper", "orangePaper2", "orangePaper1"}) {
    show(name, false);
  }
  clip("wallLight")->gotoAndStop(2);
  clip("paintMc")->gotoAndStop(2);
  auto stages = clip("paintMc.mc").get();
  // The first visit plays the wall picture forward a stage at a time; here it jumps to its last
  // frame, as all those tasks are behind the player.
  stages->gotoAndStop(stages->totalFrames());
  // The same place that checkDone gives Pomsy's bubble on the first visit. That step is not played
  // again here, so the move is made by hand.
  moveBubble(Who::H, 371, 255);
}

void Step4_Quillaby::openingStep() {
  if (visit() == 0) {
    raiseNeed(Who::H, "wantBall");
    return;
  }
  // On the first visit groupSeated records which Pomsy is the current one. No group is carried in
  // before this need, so it is set here, ahead of raising it.
  currentPomsy = clip("pomsy2").find();
  raiseNeed(Who::H, "wantFlower");
}

// Covers what can only be offered once a bubble has opened. The bowl and the disco balls can be
// picked up before they are asked for, when actProp finds no matching need and offers nothing. The
// lights and the yellow paper need no such case, since pickTable refuses them until their need is
// open.
void Step4_Quillaby::needOpened(Who w) {
  if (w == Who::H) {
    if (H.nextAction == "pickUs") setInput("hitPlace", true);
    // A disco ball already carried when the bubble asks for it is offered the empty slots now.
    if (H.nextAction == "placeDisco" && dragObject && dragObject->name() == "DdiscoBall") offerSlots();
  } else if (w == Who::M) {
    if (M.nextAction == "wantBowl" && dragObject && dragObject->name() == "DflowerBowl") {
      setInput("hitBowl", true);
      // The same hint frame that actProp sets when the bowl is picked up after the bubble has
      // opened.
      hand1->gotoAndStop(3);
    }
  }
}

// ---------------------------------------------------------------- the timed steps

void Step4_Quillaby::countdowns() {
  // The three never run at once; each counts on Pomsy's loop counter.
  if (waitFlag) {
    // After the lights are off: the knocking, then the hint hand at the door.
    ++H.loopCnt;
    // Of the 30 counts in this wait the knocking takes the last 20: it starts at 10, and the hint
    // hand appears at 30.
    if (H.loopCnt == 10) clip("knockMc")->gotoAndStop(2);
    if (H.loopCnt >= 30) {
      hand1->gotoAndStop(11);
      H.nextAction = "openDoor";  // no bubble and no impatience
      H.loopCnt = 0;
      waitFlag = false;
    }
  }
  if (sadFlag) {
    // Everyone sad after Dalla's wish, until Pomsy speaks up.
    if (++H.loopCnt >= 30) {
      // The counter goes back to 0 and the flag is cleared together, so the step runs once and
      // leaves a clean count for the next user of H.loopCnt.
      H.loopCnt = 0;
      sadFlag = false;
      goTo("pomsy4", "comediag");
      setAll({"oriko3", "dalla4", "ruffo3"}, "normal");
    }
  }
  if (fanFlag) {
    // The fan blows the orange paper apart; then Pomsy's drawing goes on to its end.
    ++H.loopCnt;
    if (H.loopCnt == 10) {
      clip("orangePaper1")->gotoAndStop(2);
      clip("paintMc.mc")->play();
    }
    if (H.loopCnt >= 30) {
      H.loopCnt = 0;
      fanFlag = false;
      // The inner drawing is looked up with find and skipped when it is not there. The flag is
      // already cleared by then, so the count ends either way.
      if (auto drawing = clip("pomsy2.innerPomsy").find()) drawing->gotoAndPlay("fr_cnt");
    }
  }
}

// ---------------------------------------------------------------- the celebration holds

bool Step4_Quillaby::holdEnded() {
  // Tells the holds apart by the label a figure is showing, so no separate variable records which
  // hold is running. Renaming one of these labels in the art, or moving the figure on early, would
  // leave its hold unrecognised. A figure that is not found counts as no match.
  auto at = [this](const char* instance, const char* label) {
    auto figure = clip(instance).find();
    return figure && figure->currentLabel() == label;
  };
  if (at("pomsy1", "laugh")) {
    // After the first photo the friends say hello.
    playEffects("stopLaugh");
    // Pomsy leaves "laugh" here, so this branch cannot match again at the end of a later hold.
    goTo("pomsy1", "lookFriends");
    setAll({"ruffo1", "dalla1", "oriko1"}, "hiAnim");
    playEffects("allHi");
    return true;
  }
  if (at("pomsy3", "clap")) {
    // The card is up: the group gathers again.
    sound().stopSound(SC::SOUND_GCLAP);
    setAll({"pomsy3", "ruffo2", "dalla3", "oriko2"}, "normal");
    // Opens the area over the seated group. A tap on it still does nothing until the need raised
    // below is open, because pickTable tests for both.
    setInput("hitPlace3", true);
    raiseNeed(Who::H, "pickUs1");
    return true;
  }
  if (at("pomsy4", "endLaugh")) {
    closingHoldDone();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- the pick table

std::string Step4_Quillaby::dragImageFor(const std::string& name) const {
  // The four balls share one drag image and so do the two spray cans: "discoBall3" gives
  // "DdiscoBall", "spray2" gives "Dspray". Which ball or can was taken therefore makes no
  // difference at the drop.
  if (name.find("discoBall") != std::string::npos) return "DdiscoBall";
  if (name.find("spray") != std::string::npos) return "Dspray";
  return MainScene::dragImageFor(name);
}

// Opens the target for the prop just picked up, but only while its need is open; otherwise the
// prop is carried with nowhere to go. flyBackLanded undoes each of these four offers, so a new
// case here needs its counterpart there.
void Step4_Quillaby::actProp(const std::string& image) {
  if (image == "DflowerBowl" && needIs(Who::M, "wantBowl")) {
    setInput("hitBowl", true);
    hand1->gotoAndStop(3);
  } else if (image == "DlightMc" && needIs(Who::H, "placeLights")) {
    setInput("hitLight", true);
    hand1->gotoAndStop(5);
  } else if (image == "DdiscoBall" && needIs(Who::H, "placeDisco")) {
    offerSlots();
  } else if (image == "DyellowPaper" && needIs(Who::H, "placeYellow")) {
    setInput("hitYellow", true);
    hand1->gotoAndStop(7);
  }
}

// Decides what a tap on a named object picks up or sets off. Apart from the free props, each
// branch also asks for the matching step or need, so a tap out of turn falls through with no
// effect.
void Step4_Quillaby::pickTable(const std::string& name) {
  if (isFreeProp(name) || (name == "lightMc" && needIs(Who::H, "placeLights")) ||
      (name == "yellowPaper" && needIs(Who::H, "placeYellow")) ||
      (name == "flower" && needIs(Who::H, "wantFlower"))) {
    attachDragObject();
  } else if (H.nextAction == "colloectPapers" && paperPick &&
             std::find(piecesLeft.begin(), piecesLeft.end(), name) != piecesLeft.end()) {
    // paperPick limits the player to one piece at a time, and piecesLeft rules out pieces that
    // were already taken.
    pickPiece(name);
  } else if ((name == "pomsy1" || name == "hitPlace") && needIs(Who::H, "pickUs")) {
    // Either name will do: the tap may land on Pomsy herself or on the area over the group, which
    // needOpened switches on with the bubble.
    pickGroup("pomsy1", {"ruffo1", "dalla1", "oriko1"}, "hitPlace");
  } else if (name == "hitPlace3" && needIs(Who::H, "pickUs1")) {
    pickGroup("pomsy3", {"ruffo2", "dalla3", "oriko2"}, "hitPlace3");
  } else if (name == "fan" && needIs(Who::A, "fanOn")) {
    // The fan is switched on: the paper will blow apart.
    resetPera(Who::A);
    clip("fan")->gotoAndStop(2);
    playEffects("fan");
    scored();
    // Takes back the flag that askForFan set while Oriko was thinking of the fan.
    sprayFlag = false;
    goTo("oriko2", "sprayAnim");
    // The count has to start from 0 before fanFlag lets countdowns run. Left at 12, for example,
    // it would skip the moment at 10 when the paper blows apart and the picture plays on.
    H.loopCnt = 0;
    fanFlag = true;
  } else if (name == "fan" && needIs(Who::H, "switchOffFan")) {
    resetPera(Who::H);
    clip("fan")->gotoAndStop(1);
    sound().stopSound(SC::SOUND_FAN);
    scored();
    goTo("pomsy2", "normal");
    raiseNeed(Who::H, "placeYellow");
  } else if (name == "hit" && needIs(Who::H, "clickMe")) {
    // Pomsy spreads the cut-out pieces: off to the flower card when she is done.
    resetPera(Who::H);
    // The tap arrives as "hit" rather than "pomsy2" because cutDone turned on her child objects.
    scored();
    show("table", false);
    show("orangePaper2", false);
    // The scene leaves for the card when the spreading ends, so pausing and picking are both shut
    // off until then.
    btnPause->setMouseEnabled(false);
    goTo("pomsy2", "spreadAnim");
    canPick = false;
  } else if (name == "hit" && needIs(Who::H, "pickMe")) {
    // Pomsy herself is carried over to show her card.
    resetPera(Who::H);
    goTo("pomsy2", "blank");
    // Nobody stands in for Pomsy while she is carried; the drop on hitPlace2 makes pomsy3 the
    // current one.
    currentPomsy.reset();
    auto image = engine::findByPath(*this, "Dpomsy");
    // The frame is set only when the image was found and is a movie clip; with a null result the
    // cast gives null and this is skipped.
    if (auto* drag = dynamic_cast<MovieClip*>(image.get())) drag->gotoAndStop(2);
    pick(image, nullptr);
    setInput("hitPlace2", true);
    hand1->gotoAndStop(9);
  } else if (name == "hitFlower" && needIs(Who::H, "dropFlower")) {
    // The card is taken from Pomsy's place; her need stays open and she waits from "normal".
    pick(engine::findByPath(*this, "Dflower"), nullptr);
    playEffects("click");
    goTo("pomsy3", "normal");
    // Starts her wait afresh, as the need itself is not closed by taking the card.
    H.waitingTime = 0;
    // The pick-up area closes as the target opens, so while the card is in hand a tap here cannot
    // start a second pick.
    setInput("hitFlower", false);
    setInput("hitFlower1", true);
    hand1->gotoAndStop(10);
  } else if (name == "dalla4" && needIs(Who::M, "clickMe")) {
    resetPera(Who::M);
    scored();
    goTo("dalla4", "wishDiag");
    setAll({"pomsy4", "ruffo3", "oriko3"}, "lookDalla");
  } else if (name == "lightBtn" && needIs(Who::J, "lightOff")) {
    playEffects("click");
    resetPera(Who::J);
    goTo("ruffo3", "normal");
    scored();
    clip("darkPatchMc")->nextFrame();
    clip("lightBtn")->play();
    canPick = false;  // to the end of the level
  }
}

// Handles the two taps that come after the light switch has set canPick to false for good. Neither
// step has a bubble, so they are tested on H.nextAction and not with needIs.
void Step4_Quillaby::lockedTap(const std::string& name) {
  if (name == "cannon" && H.nextAction == "welcomeWendo") {
    // The cannon fires once.
    H.nextAction = "";
    hand1->gotoAndStop(1);
    scored();
    clip("cannon")->play();
    playEffects("blast");
  } else if (name == "doorMc" && H.nextAction == "openDoor" && clip("doorMc")->currentFrame() == 1) {
    // H.nextAction stays "openDoor" until Wendo has come in. What blocks a second tap is the
    // door's frame: the branch asks for frame 1 and moves the door to frame 2.
    clip("knockMc")->gotoAndStop(1);
    scored();
    hand1->gotoAndStop(1);
    clip("doorMc")->gotoAndStop(2);
    playEffects("dOpen");
    sound().stopSound(SC::SOUND_KNOCK);
    goTo("wendo", "comeAnim");
    playEffects("appear");
  }
}

// Lifts Pomsy and her friends as the single image Djodi, for both moves of the group. The need is
// closed here, yet H.nextAction still says "pickUs" or "pickUs1", and the drop on hitPlace1 reads
// it to know which group to seat where.
void Step4_Quillaby::pickGroup(const char* pomsyPlacement, std::initializer_list<const char*> friends,
                               const char* area) {
  setInput(area, false);
  closeNeed(Who::H);
  goTo(pomsyPlacement, "blank");
  currentPomsy.reset();
  setInput("hitPlace1", true);
  hand1->gotoAndStop(2);
  pick(engine::findByPath(*this, "Djodi"), nullptr);
  for (const char* name : friends) goTo(name, "blank");
}

void Step4_Quillaby::pickPiece(const std::string& piece) {
  // No further piece can be taken until checkNum sets this again after the count.
  paperPick = false;
  pick(engine::findByPath(*this, "Dpaper"), nullptr);
  playEffects("click");
  // Done before the piece leaves piecesLeft: the glow is removed only from pieces on that list,
  // and the picked one would otherwise keep it.
  glowPiecesLeft(false);
  sound().stopSound(SC::SOUND_GLOW);
  engine::Element<DisplayObject>(*this, "orangePaper1." + piece)->setVisible(false);
  piecesLeft.erase(std::remove(piecesLeft.begin(), piecesLeft.end(), piece), piecesLeft.end());
  setInput("hitOrange", true);
  // More than a hint: the drop in onBabyClick is accepted only while the hand stands on frame 8.
  hand1->gotoAndStop(8);
}

// Changes only the pieces still on the list; an empty optional takes the glow off.
void Step4_Quillaby::glowPiecesLeft(bool on) {
  for (const auto& piece : piecesLeft) {
    engine::Element<DisplayObject>(*this, "orangePaper1." + piece)
        ->setGlow(on ? std::optional(glow_) : std::nullopt);
  }
}

// Opens the slots that are still free. With one ball hung in discoBall22, the other three go to
// 0.5 and their areas take the pointer, while discoBall22 stays at 1.
void Step4_Quillaby::offerSlots() {
  for (const auto& s : kSlots) {
    auto slot = engine::Element<DisplayObject>(*this, s.slot).get();
    if (slot->alpha() >= kFilled) continue;
    slot->setAlpha(kOffered);
    setInput(s.area, true);
  }
}

void Step4_Quillaby::withdrawSlots() {
  for (const auto& s : kSlots) {
    // Closes the area of a filled slot as well; the test below then spares only its transparency,
    // so hung balls stay in view.
    setInput(s.area, false);
    auto slot = engine::Element<DisplayObject>(*this, s.slot).get();
    if (slot->alpha() < kFilled) slot->setAlpha(kEmpty);
  }
}

// ---------------------------------------------------------------- the drop table

bool Step4_Quillaby::onBabyClick() {
  // Returns true only when the carried image was accepted. The order inside a branch is free in
  // places, but each accepted drop calls dropped and scored once, directly or through a helper.
  // With nothing in hand there is nothing to judge.
  if (!dragObject) return false;
  const std::string image = dragObject->name();
  if (image == "Dball" && needIs(Who::H, "wantBall") && pointerWithin("pomsy1")) {
    // The level's first act: Pomsy pulls the ball's rope and her friends come in.
    dropped();
    resetPera(Who::H);
    scored();
    show("cannon", false);
    goTo("pomsy1", "ballAnim");
    // Picking stays locked through the rope, the friends' entrance and the photo; photoDone
    // unlocks it.
    canPick = false;
    return true;
  }
  if (image == "Djodi" && pointerWithin("hitPlace1")) {
    // pickGroup has already closed the need, so the step name is what separates the first seating
    // from the second.
    if (H.nextAction == "pickUs") {
      setInput("hitPlace1", false);
      dropped();
      scored();
      hand1->gotoAndStop(1);
      groupSeated({"pomsy2", "ruffo2", "dalla2", "oriko2"});
      // The first pair of tasks, in a random order: Dalla's bowl or the sprays.
      if (drawIndex(2) == 1) {
        raiseNeed(Who::M, "wantBowl");
        // Set when the task is given out, not when it is finished. The flag gets its meaning in
        // checkDone, which is called only once the task is complete.
        is1Done = true;
      } else {
        raiseNeed(Who::A, "wantSpray");
        is2Done = true;
      }
      return true;
    }
    if (H.nextAction == "pickUs1") {
      setInput("hitPlace1", false);
      dropped();
      scored();
      hand1->gotoAndStop(1);
      groupSeated({"pomsy4", "ruffo3", "dalla4", "oriko3"});
      // Dalla now sits in another place as dalla4, so her bubble is moved before the need opens
      // it.
      moveBubble(Who::M, 628, 148);
      raiseNeed(Who::M, "clickMe");
      return true;
    }
    return false;
  }
  if (image == "DflowerBowl" && needIs(Who::M, "wantBowl") && pointerWithin("hitBowl")) {
    setInput("hitBowl", false);
    scored();
    hand1->gotoAndStop(1);
    closeNeed(Who::M);
    dropped();
    show("cannon", false);  // for the rest of the visit
    goTo("dalla2", "flowerAnim");
    // The next need is raised at once, without waiting for the flower animation to end.
    checkDone();
    return true;
  }
  if (image == "Dspray") {
    // The sprays are one task in two halves. Oriko's can only passes the need on to Ruffo;
    // checkDone is called after Ruffo's, so the pair moves on only when both have been served.
    if (needIs(Who::A, "wantSpray") && pointerWithin("oriko2")) {
      dropped();
      resetPera(Who::A);
      scored();
      goTo("oriko2", "sprayAnim");
      raiseNeed(Who::J, "wantSpray");
      return true;
    }
    if (needIs(Who::J, "wantSpray") && pointerWithin("ruffo2")) {
      dropped();
      resetPera(Who::J);
      scored();
      goTo("ruffo2", "sprayAnim");  // for the rest of the visit
      checkDone();
      return true;
    }
    return false;
  }
  if (image == "DlightMc" && needIs(Who::H, "placeLights") && pointerWithin("hitLight")) {
    setInput("hitLight", false);
    hand1->gotoAndStop(1);
    dropped();
    scored();
    resetPera(Who::H);
    goTo("pomsy2", "normal");
    clip("wallLight")->gotoAndStop(2);
    checkDone1();
    return true;
  }
  if (image == "DdiscoBall" && needIs(Who::H, "placeDisco")) return dropDiscoBall();
  if (image == "Dpen" && needIs(Who::H, "wantPen") && pointerWithin("pomsy2.hit")) {
    hand1->gotoAndStop(1);
    dropped();
    scored();
    resetPera(Who::H);
    // The paper and the table are out of view while she draws; penDone brings them back.
    show("yellowPaper", false);
    show("table", false);
    goTo("pomsy2", "penAnim");
    return true;
  }
  if (image == "DyellowPaper" && needIs(Who::H, "placeYellow") && pointerWithin("hitYellow")) {
    hand1->gotoAndStop(1);
    dropped();
    scored();
    resetPera(Who::H);
    show("yellowPaper1", true);
    clip("yellowPaper1")->gotoAndStop(2);
    setInput("hitYellow", false);
    goTo("pomsy2", "helpDiag");
    return true;
  }
  if (image == "Dpaper" && H.nextAction == "colloectPapers" && pointerWithin("hitOrange") &&
      hand1->currentFrame() == 8) {
    // A drop outside hitOrange does not get here, so the piece is counted only when it has reached
    // the pile.
    dropPaperPiece();
    return true;
  }
  if (image == "Dscissor" && needIs(Who::H, "wantScissor") && pointerWithin("pomsy2.hit")) {
    dropped();
    resetPera(Who::H);
    scored();
    // Cleared away for the cutting animation and shown again by cutDone.
    show("table", false);
    show("orangePaper2", false);
    goTo("pomsy2", "cutAnim");
    clip("paintMc.mc")->play();
    playEffects("cut");
    return true;
  }
  if (image == "Dflower") {
    // One card image serves two steps: first it is given to Pomsy in pomsy2, and later it is taken
    // from her place and put up at hitFlower1.
    if (needIs(Who::H, "wantFlower") && pointerWithin("pomsy2.hit")) {
      hand1->gotoAndStop(1);
      dropped();
      scored();
      resetPera(Who::H);
      goTo("pomsy2", "normal1");
      raiseNeed(Who::H, "pickMe");
      return true;
    }
    if (needIs(Who::H, "dropFlower") && pointerWithin("hitFlower1")) {
      // The card is up on its place: everyone claps.
      hand1->gotoAndStop(1);
      dropped();
      scored();
      resetPera(Who::H);
      setInput("hitFlower1", false);
      show("flower1", true);
      setAll({"dalla3", "pomsy3", "oriko2", "ruffo2"}, "clap");
      playEffects("gClap");
      // "clap" on pomsy3, set just above, is what holdEnded looks for when this hold runs out.
      startHold();
      return true;
    }
    return false;
  }
  // Tested on the step name because her need was already reset when she was picked up.
  if (image == "Dpomsy" && H.nextAction == "pickMe" && pointerWithin("hitPlace2")) {
    hand1->gotoAndStop(1);
    dropped();
    scored();
    resetPera(Who::H);
    // Fills the place that was emptied when she was lifted, now with the Pomsy who stands beside
    // her card.
    currentPomsy = clip("pomsy3").find();
    goTo("pomsy3", "seeDiag");
    setInput("hitPlace2", false);
    return true;
  }
  if (image == "Dremote" && needIs(Who::A, "wantRemote") && pointerWithin("oriko3")) {
    dropped();
    resetPera(Who::A);
    scored();
    goTo("oriko3", "remoteAnim");
    return true;
  }
  return false;
}

void Step4_Quillaby::groupSeated(std::initializer_list<const char*> placements) {
  // Pomsy, Ruffo, Dalla and Oriko, in that order.
  static constexpr std::array<Who, 4> kWho = {Who::H, Who::J, Who::M, Who::A};
  std::size_t i = 0;
  for (const char* name : placements) {
    goTo(name, "normal");
    takeTapsWhole(name);
    // Pairs each name with a character by position alone, so callers must keep the order and pass
    // no more than four names; a fifth would read past the end of kWho.
    current(kWho[i++]) = clip(name).find();
  }
}

bool Step4_Quillaby::dropDiscoBall() {
  // The first empty slot under the pointer takes the ball.
  for (const auto& s : kSlots) {
    auto slot = engine::Element<DisplayObject>(*this, s.slot).get();
    // Filled slots are passed over, so a second ball let go on a hung one is refused unless a free
    // slot's area is also under the pointer.
    if (slot->alpha() >= kFilled || !pointerWithin(s.area)) continue;
    dropped();
    hand1->gotoAndStop(1);
    // Set before the loop below, which would otherwise take this slot for an empty one and hide
    // the ball just hung.
    slot->setAlpha(kFilled);
    ++ballCount;
    for (const auto& other : kSlots) {
      auto o = engine::Element<DisplayObject>(*this, other.slot).get();
      if (o->alpha() < kFilled) o->setAlpha(kEmpty);
    }
    playEffects("rDrop");
    scored();
    goTo("pomsy2", "normal");
    H.waitingTime = 0;
    // The need stays open for the next ball until the fourth hangs.
    if (ballCount == 4) {
      // Three balls leave the need open; the fourth closes it and lets checkDone1 choose the next
      // step.
      closeNeed(Who::H);
      checkDone1();
    }
    return true;
  }
  return false;
}

void Step4_Quillaby::dropPaperPiece() {
  dropped();
  // The counter used for the disco balls serves again here; startHelp set it to 0, so it now
  // counts pieces.
  ++ballCount;
  setInput("hitOrange", false);
  hand1->gotoAndStop(1);
  H.isWaiting = true;
  scored();
  goTo("pomsy2", "countAnim");
  H.waitingTime = 0;
  // The pile grows by a frame with each piece.
  auto pile = clip("orangePaper2").get();
  // The first piece reveals the pile on frame 1 and each later one moves it on by one: after the
  // third piece it stands on frame 3, after the seventh on frame 7.
  if (ballCount == 1) {
    pile->setVisible(true);
    pile->gotoAndStop(1);
  } else {
    pile->nextFrame();
  }
}

void Step4_Quillaby::flyBackLanded(DisplayObject& image, DisplayObject& /*home*/) {
  // What was offered to the image is taken back, while its need still stands as it was offered.
  const std::string name = image.name();
  if (name == "DflowerBowl" && needIs(Who::M, "wantBowl")) {
    setInput("hitBowl", false);
    hand1->gotoAndStop(1);
  } else if (name == "DlightMc" && needIs(Who::H, "placeLights")) {
    setInput("hitLight", false);
    hand1->gotoAndStop(1);
  } else if (name == "DyellowPaper" && needIs(Who::H, "placeYellow")) {
    setInput("hitYellow", false);
    hand1->gotoAndStop(1);
  } else if (name == "DdiscoBall" && needIs(Who::H, "placeDisco")) {
    // No hint hand to put back, as offerSlots does not move it.
    withdrawSlots();
  }
}

// ---------------------------------------------------------------- the pairs of the first visit

void Step4_Quillaby::checkDone() {
  // Called when a task of the first pair is finished. If the bowl came first, only is1Done is set,
  // so the sprays are raised and is2Done is set too; the next call finds both and starts the
  // second pair. With the sprays first it runs the other way round.
  if (is1Done && is2Done) {
    // Cleared because the second pair uses the same flags with new meanings: is1Done for the
    // lights, is2Done for the disco balls.
    is1Done = is2Done = false;
    moveBubble(Who::H, 371, 255);
    // The second pair, in a random order: the lights or the disco balls.
    if (drawIndex(2) == 1) {
      raiseNeed(Who::H, "placeLights");
      is1Done = true;
    } else {
      raiseNeed(Who::H, "placeDisco");
      is2Done = true;
    }
  } else if (is1Done) {
    raiseNeed(Who::A, "wantSpray");
    is2Done = true;
  } else if (is2Done) {
    raiseNeed(Who::M, "wantBowl");
    is1Done = true;
  }
}

void Step4_Quillaby::checkDone1() {
  // Works as checkDone does, for the second pair. After lights then balls, the first call sees
  // is1Done alone and raises the balls; the second sees both and sends Pomsy to her thumbs-up,
  // which leads on to the pen.
  if (is1Done && is2Done) {
    goTo("pomsy2", "thumbsUpAnim");
    return;
  }
  goTo("pomsy2", "normal");
  H.waitingTime = 0;
  H.isWaiting = true;
  // Moves the wall picture on after the first task of this pair only; the second returns above.
  clip("paintMc.mc")->play();
  if (is1Done) {
    raiseNeed(Who::H, "placeDisco");
    is2Done = true;
  } else if (is2Done) {
    raiseNeed(Who::H, "placeLights");
    is1Done = true;
  }
}

// ---------------------------------------------------------------- the first visit's callbacks

void Step4_Quillaby::callEveyone() {
  setAll({"ruffo1", "oriko1", "dalla1"}, "comeAnim");
}

void Step4_Quillaby::ballDone1() {
  goTo("oriko1", "headTouchAnim");
  goTo("dalla1", "laugh");
  goTo("ruffo1", "fingerPointAnim");
  playEffects("mLaugh");
  playEffects("jLaugh");
  // Photo 2 makes photoDone start a hold, after which the friends say hello.
  clickPhoto(2);
}

void Step4_Quillaby::ballDone() {
  show("cannon", true);
  // Besides being her reaction, "laugh" is the label by which holdEnded recognises the hold after
  // the first photo.
  goTo("pomsy1", "laugh");
  playEffects("laugh");
}

// Closes the photo and continues by its number; a number other than 2 or 3 would only give picking
// back.
void Step4_Quillaby::photoDone() {
  photoAnim->gotoAndStop(1);
  canPick = true;
  if (Quillaby::photoFrameNo == 2) {
    startHold();
  } else if (Quillaby::photoFrameNo == 3) {
    // Takes back the unlock made just above: after the light switch, picking stays off to the end
    // of the level.
    canPick = false;
    goTo("wendo", "thanksAnim");
    setAll({"pomsy4", "oriko3", "ruffo3"}, "lookWendo");
    // Dalla gets "normal" because dalla4, unlike the other three, has no "lookWendo" among its
    // labels.
    goTo("dalla4", "normal");
  }
}

void Step4_Quillaby::hiDone() {
  setAll({"oriko1", "ruffo1", "dalla1"}, "normal");
  goTo("pomsy1", "helloAnim");
  playEffects("hi");
}

void Step4_Quillaby::pomsyHelloDone() {
  goTo("pomsy1", "normal");
  // pickTable expects the name "pomsy1", so the tap has to be reported by the whole figure and not
  // by a part of it.
  takeTapsWhole("pomsy1");
  raiseNeed(Who::H, "pickUs");
}

void Step4_Quillaby::thumbShown() {
  goTo("pomsy2", "normal");
  raiseNeed(Who::H, "wantPen");
}

void Step4_Quillaby::askForFan() {
  goTo("oriko2", "thinkAnim");
  // Stays set until the player switches on the fan in pickTable.
  sprayFlag = true;
}

void Step4_Quillaby::turnOnFan() {
  goTo("oriko2", "normal1");
  raiseNeed(Who::A, "fanOn");
}

void Step4_Quillaby::penDone() {
  // Puts back what the drop of the pen hid, and returns the pen to view as well.
  show("yellowPaper", true);
  clip("yellowPaper")->gotoAndStop(2);
  show("table", true);
  show("pen", true);
  H.loopCnt = 0;
  goTo("pomsy2", "shockAnim");
  playEffects("shock");
}

void Step4_Quillaby::shockDone() {
  goTo("pomsy2", "normal");
  raiseNeed(Who::H, "switchOffFan");
}

void Step4_Quillaby::startHelp() {
  // The seven pieces glow: the player brings them one by one, with no penalty meanwhile.
  goTo("pomsy2", "normal");
  // Taps must report the single pieces p1 to p7, since pickTable looks the tapped name up in
  // piecesLeft.
  clip("orangePaper1")->setMouseChildren(true);
  // Lets the mood row guarded by isHappy1Of bring Pomsy from "watch" back to "normal" while the
  // collecting lasts; checkNum clears it after the last piece.
  isHappy1 = true;
  H.nextAction = "colloectPapers";  // no bubble: the glow and the hint hand show it
  H.waitingTime = 0;
  H.isWaiting = false;
  // The disco balls left this at their own total, and the pieces have to be counted from 0.
  ballCount = 0;
  // Filled before the glow is switched on, because glowPiecesLeft walks this list.
  piecesLeft.assign(std::begin(kPieces), std::end(kPieces));
  glowPiecesLeft(true);
  paperPick = true;
  playEffects("glow");
}

void Step4_Quillaby::checkNum() {
  goTo("pomsy2", "normal");
  // Opens another round or ends the collecting. With 3 pieces in, the remaining four glow again
  // and picking is unlocked; with 7 in, she asks for the scissors.
  if (ballCount >= kLastPiece) {
    isHappy1 = false;
    raiseNeed(Who::H, "wantScissor");
    return;
  }
  H.isWaiting = false;
  H.waitingTime = 0;
  glowPiecesLeft(true);
  paperPick = true;
  playEffects("glow");
}

void Step4_Quillaby::cutDone() {
  auto pomsy = clip("pomsy2").get();
  pomsy->gotoAndStop("normal");
  // Without this her taps would not arrive as "hit", and the needs "clickMe" and "pickMe" could
  // not be answered in pickTable.
  pomsy->setMouseChildren(true);  // from now on a tap on her reports her spot `hit`
  show("table", true);
  show("scissor", true);
  show("orangePaper2", true);
  // The pieces bring the pile as far as frame 7, so frame 8 is reached only here, after the
  // cutting.
  clip("orangePaper2")->gotoAndStop(8);
  raiseNeed(Who::H, "clickMe");
}

void Step4_Quillaby::spreadDone() {
  H.waitingTime = 0;
  H.isWaiting = true;
  // Off to the flower card; the swish is heard as it comes into view. Nothing after this.
  handOver({.thenSound = SC::SOUND_SWISH});
}

// ---------------------------------------------------------------- the second visit's callbacks

void Step4_Quillaby::seeDiagDone() {
  goTo("pomsy3", "normal2");
  setAll({"oriko2", "dalla3", "ruffo2"}, "niceDiag");
  playEffects("allNice");
  playEffects("gClap");
}

void Step4_Quillaby::niceDone() {
  // Ends the applause begun in seeDiagDone, before Pomsy gives her thanks.
  sound().stopSound(SC::SOUND_GCLAP);
  goTo("pomsy3", "thankAnim");
  setAll({"oriko2", "dalla3", "ruffo2"}, "normal");
}

void Step4_Quillaby::pomsyThankDone() {
  goTo("pomsy3", "normal1");
  auto bubble = clip("bubbleH").get();
  // The bubble is made smaller and moved together, before the need below is raised.
  bubble->setScaleX(0.8);
  bubble->setScaleY(0.8);
  moveBubble(Who::H, 360, 128);
  // Lets the player take the card from her place; pickTable swaps this area for hitFlower1 once
  // the card is in hand.
  setInput("hitFlower", true);
  raiseNeed(Who::H, "dropFlower");
}

void Step4_Quillaby::wishDiagDone() {
  setAll({"pomsy4", "ruffo3", "dalla4", "oriko3"}, "sad");
  for (const char* key : {"tense", "aTense", "mTense", "jTense"}) playEffects(key);
  // Reset before the flag is raised, as countdowns reads this counter: left at 12, the sadness
  // would end after 18 counts instead of 30.
  H.loopCnt = 0;
  sadFlag = true;
}

void Step4_Quillaby::comeOnDiagDone() {
  goTo("pomsy4", "normal");
  moveBubble(Who::A, 511, 150);
  raiseNeed(Who::A, "wantRemote");
}

void Step4_Quillaby::remoteDone() {
  // The remote returns to view after Oriko has used it.
  show("remote", true);
  goTo("oriko3", "normal");
  clip("lightBtn")->play();
  playEffects("opt");
}

void Step4_Quillaby::turnOffLights() {
  moveBubble(Who::J, 171, 145);
  raiseNeed(Who::J, "lightOff");
}

void Step4_Quillaby::wendoCame() {
  goTo("wendo", "normal");
  clip("darkPatchMc")->nextFrame();
  playEffects("light");
  // The cannon has to report taps under its own name, which is what lockedTap compares.
  takeTapsWhole("cannon");
  // Written straight into the step, with no bubble raised; the hint hand set below shows the
  // player what to tap.
  H.nextAction = "welcomeWendo";
  hand1->gotoAndStop(12);
}

void Step4_Quillaby::cannonDone() {
  // Goes to a fixed frame, whereas the light switch and Wendo's entrance each moved the patch on
  // by one.
  clip("darkPatchMc")->gotoAndStop(2);
  goTo("wendo", "laugh");
  playEffects("kLaugh");
  setAll({"pomsy4", "oriko3", "ruffo3", "dalla4"}, "happyAnim");
  playEffects("wish");
}

void Step4_Quillaby::happyDone() {
  // Photo 3 makes photoDone go on to Wendo's thanks instead of starting a hold.
  clickPhoto(3);
}

void Step4_Quillaby::wendoThankDone() {
  // The closing step: from here on the clock can no longer end the level.
  startClosing();
  setAll({"wendo", "oriko3", "ruffo3", "dalla4"}, "laugh");
  // holdEnded recognises the closing hold by this label and passes it to closingHoldDone, so Pomsy
  // must still show it when the hold runs out.
  goTo("pomsy4", "endLaugh");
  for (const char* key : {"laugh", "aLaugh", "jLaugh", "mLaugh", "kLaugh"}) playEffects(key);
}
