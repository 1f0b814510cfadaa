/*
 * Runs the carnival ride as a chain of steps in which nextActionT names the one act the player can
 * do now. The tick counts out the pauses and opens the teacher's bubble; the clips report back
 * through the public callbacks when a bubble, the bar, the controller or the ride has finished
 * moving, and those callbacks unlock the next hit area or start the next pause. Input goes through
 * pickTable for taps and onBabyClick for drops, and both check nextActionT first. The class is
 * shown by two sets of figures, standing and seated, with one set blank while the other is seen.
 */
#include "levels/level4/step9.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

// The order here is also the order of arr1, which init fills from this list.
constexpr const char* kHits[] = {"hitPlace", "hitAll", "hitController"};

std::string seatedPath(const std::string& figure) {
  return "ride.inRide." + figure;
}

}  // namespace

// The keys are what playEffects is called with. An entry with true as its second value is a stop
// key: stopLaugh names the same sound as laugh, so it leaves the other children's laughs, which
// have sounds of their own, alone.
Step9_Quillaby::Step9_Quillaby() : PlayScene(9, kFramesPerSecond) {
  effects_ = {
      {"sob", {SC::SOUND_SOB}},
      {"jSob", {SC::SOUND_SOBJ}},
      {"kSob", {SC::SOUND_SOBK}},
      {"aSob", {SC::SOUND_SOBA}},
      {"mSob", {SC::SOUND_SOBM}},
      {"stopSob", {SC::SOUND_SOB, true}},
      {"watch", {SC::SOUND_WATCH}},
      {"kWatch", {SC::SOUND_WATCHK}},
      {"jWatch", {SC::SOUND_WATCHJ}},
      {"aWatch", {SC::SOUND_WATCHA}},
      {"mWatch", {SC::SOUND_WATCHM}},
      {"tense", {SC::SOUND_TENSED}},
      {"aTense", {SC::SOUND_TENSEDA}},
      {"mTense", {SC::SOUND_TENSEDM}},
      {"jTense", {SC::SOUND_TENSEDJ}},
      {"kTense", {SC::SOUND_TENSEDK}},
      {"laugh", {SC::SOUND_LAUGH}},
      {"jLaugh", {SC::SOUND_LAUGHJ}},
      {"kLaugh", {SC::SOUND_LAUGHK}},
      {"mLaugh", {SC::SOUND_LAUGHM}},
      {"aLaugh", {SC::SOUND_LAUGHA}},
      {"tLaugh", {SC::SOUND_TLAUGH}},
      {"stopLaugh", {SC::SOUND_LAUGH, true}},
      {"click", {SC::SOUND_CLICK}},
      {"drop", {SC::SOUND_DROP}},
      {"clap", {SC::SOUND_CLAP}},
      {"talk", {SC::SOUND_TALK}},
      {"gClap", {SC::SOUND_GCLAP}},
      {"stopTalk", {SC::SOUND_TALK, true}},
      {"pop", {SC::SOUND_POPAPPEAR1}},
      {"knob", {SC::SOUND_KNOB}},
      {"lock", {SC::SOUND_LOCK}},
      {"unLock", {SC::SOUND_UNLOCK}},
      {"cYeah", {SC::SOUND_CYEAH}},
      {"cAww", {SC::SOUND_CAWW}},
      {"cOhh", {SC::SOUND_COHH}},
  };
}

Step9_Quillaby::~Step9_Quillaby() = default;

// Each name ends in 2, and allTo relies on that to find the figure inside the ride. The order is
// also that of arr.
const std::vector<std::string>& Step9_Quillaby::seated() {
  static const std::vector<std::string> names = {"pomsy2", "wendo2", "oriko2",
                                                 "ruffo2", "dalla2", "teacher2"};
  return names;
}

const std::vector<std::string>& Step9_Quillaby::standing() {
  static const std::vector<std::string> names = {"teacher1", "dalla1", "pomsy1",
                                                 "wendo1",   "ruffo1", "oriko1"};
  return names;
}

// The labels listed are those the code below sends each figure to, so a new pose needs its label
// here too. For bubbleT.hint they are the values of nextActionT that get a bubble; startRide is
// missing because it is set without one.
engine::ClassUses Step9_Quillaby::uses() {
  engine::ClassUses u = {
      {.path = "teacher1", .frame = 1, .labels = {"normal", "blank", "laugh", "tense"}},
      {.path = "ride", .frame = 1},
      {.path = "ride.inRide", .frame = 1},
      {.path = "ride.inRide.teacher2", .frame = 1, .labels = {"blank", "normal", "laugh", "tense"}},
      {.path = "ride.inRide.rodMc", .frame = 1},
      {.path = "controllerMc", .frame = 1},
      {.path = "controllerMc.mc.mc1", .frame = 1},
      {.path = "bgMc", .frame = 1},
      {.path = "Djodi", .frame = 1},
      {.path = "bubbleT", .frame = 1},
      {.path = "bubbleT.hint", .frame = 1, .labels = {"pickAll", "pickUs"}},
  };
  // The teacher is listed apart because she has a tense pose and the children do not, while only
  // the children cheer and clap in their seats.
  for (const char* kid : {"pomsy", "ruffo", "oriko", "dalla", "wendo"}) {
    u.push_back({.path = std::string(kid) + "1", .frame = 1, .labels = {"normal", "blank", "laugh"}});
    u.push_back({.path = seatedPath(std::string(kid) + "2"),
                 .frame = 1,
                 .labels = {"blank", "normal", "yeahAnim", "clap"}});
  }
  for (const char* hit : kHits) u.push_back({.path = hit, .frame = 1});
  return withTopBarUses(std::move(u));
}

// ---------------------------------------------------------------- set-up

void Step9_Quillaby::constructed() {
  setScreen();
}

void Step9_Quillaby::setScreen() {
  // The carnival ambience loops from the start (only in the game: a scene built alone, by the
  // asset checker say, has no sound controller).
  if (Quillaby::soundController) sound().playSound(SC::SOUND_CARNIVALAMB);
  resumeLevel();  // the clock, the bar (clamped) and the score from the bus trip
  arr.clear();
  for (const auto& name : seated()) {
    // The seated figures start blank and take no pointer input; hitPlace answers for the whole
    // group.
    auto figure = engine::Element<MovieClip>(*this, seatedPath(name)).get();
    figure->gotoAndStop("blank");
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
    arr.push_back(figure);
  }
  bandsOff();  // the children ride bare-handed, whatever the level before gave them
  getGameTime(levelTime);
}

// All three areas start closed, so nothing can be tapped until a callback opens one. Setting
// canShow starts the opening count in tick; without it the first need would never be raised.
void Step9_Quillaby::init() {
  arr1.clear();
  for (const char* hit : kHits) {
    auto area = engine::Element<DisplayObject>(*this, hit).get();
    area->setMouseEnabled(false);
    arr1.push_back(area);
  }
  canShow = true;
}

// ---------------------------------------------------------------- the tick

void Step9_Quillaby::tick() {
  // The opening: the teacher's first need.
  if (canShow && ++orderWait >= kOpeningFrames) {
    nextActionT = "pickAll";
    showBubbleT = true;
    orderWait = 0;
    canShow = false;
  }
  // The riders' cheer after the ride.
  if (isHappy1 && ++loopCntT >= kCheerFrames) {
    sound().stopSound(SC::SOUND_GCLAP);
    // The cheer and the laugh share this counter, so it must be back at 0 before the other one
    // starts.
    loopCntT = 0;
    isHappy1 = false;
    // The cast holds because setScreen fills arr with movie clips only. The normal pose also
    // matters later: TeacherReaction makes the seated teacher tense only from normal.
    for (const auto& f : arr) static_cast<MovieClip&>(*f).gotoAndStop("normal");
    takeAllOut();
  }
  // The laugh, then back to the bus trip.
  if (isHappy && ++loopCntT >= kLaughFrames) {
    // The return must follow at once, since the steps below would work on a scene that has been
    // left.
    handBack();
    return;
  }
  carry();
  if (clockStep()) return;  // timed out: the scene has been left
  bubbleOpener();
  if (!isWaitingT) TeacherReaction();
}

// Waits until the bubble is back on frame 1 before it counts, so a new need cannot cut into an
// open bubble. The tick that raises the need already counts as one: the first need is raised on
// tick 5 after init, and its bubble opens on tick 9.
void Step9_Quillaby::bubbleOpener() {
  if (!showBubbleT || nextActionT.empty() || bubbleT->currentFrame() != 1) return;
  if (++bubbleCntT < kBubbleDelay) return;
  clip("bubbleT.hint")->gotoAndStop(nextActionT);
  bubbleT->gotoAndPlay(2);
  showBubbleT = false;
  bubbleCntT = 0;
}

// Serves both needs, because only the teacher now on view stands at normal; the other is blank and
// is passed over. The test comes before the increment, so after a reset to 0 she tenses on the
// 61st call, and then the period repeats every 60 since the count resumes from 1. A teacher who is
// already tense stays so.
void Step9_Quillaby::TeacherReaction() {
  if (waitingTimeT >= kTeacherPeriod) {
    auto standingTeacher = clip("teacher1").get();
    auto seatedTeacher = clip(seatedPath("teacher2")).get();
    if (standingTeacher->currentLabel() == "normal")
      standingTeacher->gotoAndStop("tense");
    else if (seatedTeacher->currentLabel() == "normal")
      seatedTeacher->gotoAndStop("tense");
    waitingTimeT = 0;
  }
  ++waitingTimeT;
}

void Step9_Quillaby::handBack() {
  loopCntT = 0;
  isHappy = false;
  playEffects("stopLaugh");
  allTo(standing(), "normal");
  // Back to the bus trip for its third visit; the table starts its music once it stands. The
  // scene has been left when this returns.
  handOver({.stop = {SC::SOUND_CARNIVALAMB}});
}

// ---------------------------------------------------------------- input

bool Step9_Quillaby::bubbleCanAct() {
  return bubbleT->currentFrameLabel() == "canAct";
}

// The two group areas swap roles: hitAll is where the class is picked up for pickAll and where it
// is dropped for pickUs, and hitPlace the reverse. Each pick-up therefore closes its own area and
// opens the other as the target.
void Step9_Quillaby::pickTable(const std::string& name) {
  if (name == "hitAll" && nextActionT == "pickAll" && bubbleCanAct()) {
    allTo(standing(), "blank");
    pickGroup();
    setInput("hitAll", false);
    setInput("hitPlace", true);
    hand1->gotoAndStop(2);
  } else if (name == "hitPlace" && nextActionT == "pickUs" && bubbleCanAct()) {
    allTo(seated(), "blank");
    pickGroup();
    setInput("hitAll", true);
    setInput("hitPlace", false);
    hand1->gotoAndStop(4);
  } else if (name == "hitController" && nextActionT == "startRide") {
    // The controller's area stays open, so clearing the need is what keeps a second tap from
    // scoring again. The handle then turns, and startRide follows from its clip.
    nextActionT = "";
    hand1->gotoAndStop(1);
    updateScoreBar();
    clip("controllerMc.mc.mc1")->play();
  }
}

// One picture, Djodi, stands for the whole class on the pointer, which is why the callers blank
// the figures first. Sending the bubble to frame 1 ends its canAct state, so the same need cannot
// be picked up twice, and isWaitingT stops the teacher's impatience during the carrying.
void Step9_Quillaby::pickGroup() {
  bubbleT->gotoAndStop(1);
  isWaitingT = true;
  waitingTimeT = 0;
  attachToPointer(engine::Element<DisplayObject>(*this, "Djodi").get());
}

// Returns true only when the drop is accepted. The current need decides which area counts, so
// during pickAll a drop back on hitAll is refused.
bool Step9_Quillaby::onBabyClick() {
  if (!dragObject || dragObject->name() != "Djodi") return false;
  if (nextActionT == "pickAll" && pointerWithin("hitPlace")) {
    removeDragObject();
    updateScoreBar();
    setInput("hitPlace", false);
    hand1->gotoAndStop(1);
    allTo(seated(), "normal");
    clip("ride.inRide.rodMc")->play();  // the bar closes
    playEffects("lock");
    return true;
  }
  if (nextActionT == "pickUs" && pointerWithin("hitAll")) {
    removeDragObject();
    updateScoreBar();
    setInput("hitAll", false);
    hand1->gotoAndStop(1);
    allTo(standing(), "laugh");
    for (const char* key : {"laugh", "aLaugh", "tLaugh", "mLaugh", "jLaugh", "kLaugh"}) playEffects(key);
    // Starts the laugh's count from 0; tick hands back to the bus trip on its 20th frame.
    loopCntT = 0;
    isHappy = true;
    return true;
  }
  return false;  // the group stays on the pointer
}

// ---------------------------------------------------------------- the ride, step by step

void Step9_Quillaby::actHintT() {
  // Only now does the teacher's impatience run and the pick-up area open, so a tap before the
  // bubble is ready has no effect.
  isWaitingT = false;
  waitingTimeT = 0;
  if (nextActionT == "pickAll") setInput("hitAll", true);
  if (nextActionT == "pickUs") setInput("hitPlace", true);
}

void Step9_Quillaby::rodClosed() {
  controllerMc->play();  // it comes up
  playEffects("pop");
}

// The need is set without showBubbleT, so no bubble opens; the hint hand's frame 3 is the prompt.
// isWaitingT is still true from the pick-up, so the teacher does not grow tense here.
void Step9_Quillaby::goForIt() {
  setInput("hitController", true);
  hand1->gotoAndStop(3);
  nextActionT = "startRide";
}

void Step9_Quillaby::startRide() {
  controllerMc->play();  // on to its green lamp
  clip(seatedPath("teacher2"))->gotoAndStop("laugh");
  for (const char* kid : {"dalla2", "pomsy2", "wendo2", "ruffo2", "oriko2"})
    clip(seatedPath(kid))->gotoAndStop("yeahAnim");
  bgMc->gotoAndStop(2);  // the moving fair runs
  ride->play();
}

// The same rodMc clip closes and opens the bar, so play carries on from where the closing stopped.
// isHappy1 starts the 30-frame cheer, which counts on loopCntT being 0 already.
void Step9_Quillaby::openLock() {
  clip(seatedPath("teacher2"))->gotoAndStop("laugh");
  for (const char* kid : {"dalla2", "pomsy2", "wendo2", "ruffo2", "oriko2"})
    clip(seatedPath(kid))->gotoAndStop("clap");
  playEffects("gClap");
  playEffects("tLaugh");
  clip("ride.inRide.rodMc")->play();  // the bar opens
  playEffects("unLock");
  isHappy1 = true;
}

// The one bubble clip serves both needs, so it is moved and mirrored to speak from the ride. It
// opens through bubbleOpener after the usual delay.
void Step9_Quillaby::takeAllOut() {
  bubbleT->setX(kBubbleOutX);
  bubbleT->setY(kBubbleOutY);
  bubbleT->setScaleX(-1);
  nextActionT = "pickUs";
  showBubbleT = true;
}

// ---------------------------------------------------------------- score and helpers

void Step9_Quillaby::updateScoreBar() {
  // Called once for each accepted act, so a finished ride adds 300 points and 6 bar frames in all.
  scoreAndBar(kScorePerAct, kBarStep);
}

// The last character decides where the figure is looked up: teacher2 becomes ride.inRide.teacher2,
// while teacher1 is used as it is. A name must not be empty, since back() needs a character.
void Step9_Quillaby::allTo(const std::vector<std::string>& figures, const std::string& label) {
  for (const auto& f : figures) {
    const bool inRide = f.back() == '2';
    clip(inRide ? seatedPath(f) : f)->gotoAndStop(label);
  }
}
