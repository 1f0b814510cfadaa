/*
 * A small state machine makes the card: nextActionH names the open step, and a tap or drop counts
 * only when it fits that step. pickTable puts the item on the pointer, onBabyClick judges where it
 * is dropped, and setTweenValue answers a miss. Right drops change the card and score through
 * resetPeraH, while the clips' callbacks appriciateDone and checkGlue open the following step once
 * a praise or a petal's glue has ended. The tick counts the opening, Pomsy's impatience and the
 * closing hold. arr serves two steps in turn, first as the petals still to glue and then as the
 * queue of petals still to get a photo.
 */
#include "levels/level2/step5.hpp"

#include <algorithm>

#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

constexpr const char* kPomsy = "pomsy.innerPomsy";
constexpr const char* kButtons[] = {"leaf", "glue", "smiley", "photo"};
constexpr const char* kImages[] = {"Dleaf", "Dglue", "Dsmiley", "Dphoto"};

// The petals of each glue pass: all eight the first time, p1 to p7 the second.
std::deque<std::string> gluePass(int petals) {
  std::deque<std::string> out;
  for (int i = 1; i <= petals; ++i) out.push_back(std::string("p").append(std::to_string(i)));
  return out;
}

// A petal's photo slot: its name followed by its own digit (p5 -> p55).
std::string slotOf(const std::string& petal) {
  return petal + petal.substr(1);
}

}  // namespace

Step5_Quillaby::Step5_Quillaby() : PlayScene(5, kFramesPerSecond) {
  effects_ = {
      {"shake1", {SC::SOUND_SHAKE}},
      {"click", {SC::SOUND_CLICK}},
      {"glow", {SC::SOUND_GLOW}},
      {"rDrop", {SC::SOUND_RDROP}},
      {"drop", {SC::SOUND_DROP}},
      {"glow1", {SC::SOUND_GLOW1}},
      {"watch", {SC::SOUND_WATCH}},
      {"laugh", {SC::SOUND_LAUGH}},
      {"stopLaugh", {SC::SOUND_LAUGH, true}},
      {"stopSob", {SC::SOUND_SOB, true}},
      {"oops", {SC::SOUND_OOPS}},
      {"focus", {SC::SOUND_FOCUS}},
      {"comeOn", {SC::SOUND_COMEON}},
      {"good", {SC::SOUND_GOOD}},
      {"superb", {SC::SOUND_SUPERB}},
      {"awesome", {SC::SOUND_AWESOME}},
      {"sob", {SC::SOUND_SOB}},
      {"tense", {SC::SOUND_TENSED}},
      {"clap", {SC::SOUND_CLAP}},
      {"talk", {SC::SOUND_TALK}},
      {"stopTalk", {SC::SOUND_TALK, true}},
  };
}

Step5_Quillaby::~Step5_Quillaby() = default;

const std::deque<std::string>& Step5_Quillaby::photoOrder() {
  // Built once and shared. The photo step copies it into arr and pops from the copy, so the order
  // itself stays whole.
  static const std::deque<std::string> order = {"p5", "p6", "p7", "p1", "p2", "p3", "p4"};
  return order;
}

engine::GlowFilter Step5_Quillaby::petalGlow() {
  return hintGlow(engine::Color{0, 1, 0, 1});  // green, 0x00FF00
}

engine::ClassUses Step5_Quillaby::uses() {
  engine::ClassUses u = {
      {.path = kPomsy,
       .frame = 1,
       .labels = {"normal", "watch", "oopsAnim", "focusAnim", "comeOnAnim", "goodAnim", "superbAnim",
                  "awesomeAnim", "laugh"}},
      {.path = "flowerMc", .frame = 1},
      {.path = "photo.mc", .frame = 1, .labels = {"blank"}},
      {.path = "hitLeaf", .frame = 1},
      {.path = "hitSmiley", .frame = 1},
  };
  for (const char* b : kButtons) {
    u.push_back({.path = b, .frame = 1});
    u.push_back({.path = std::string(b) + ".mc", .frame = 1});
  }
  for (const char* d : kImages) u.push_back({.path = d, .frame = 1});
  // The card's petals, its middle and the petals' photo slots.
  for (const auto& p : gluePass(8)) u.push_back({.path = "flowerMc." + p, .frame = 1});
  // Seven slots only, p55, p66, p77 and p11 to p44: the eighth petal is glued in the first pass
  // but never gets a photo.
  for (const auto& p : photoOrder()) u.push_back({.path = "flowerMc." + slotOf(p), .frame = 1});
  u.push_back({.path = "flowerMc.flower", .frame = 1});
  return withTopBarUses(std::move(u));
}

// ---------------------------------------------------------------- set-up

void Step5_Quillaby::constructed() {
  resumeLevel();  // the level goes on from where the party room left it
}

// Both drop places stay deaf to the pointer until their item is taken. No step is open yet:
// setting canShow only starts the count in the tick that opens the leaf step.
void Step5_Quillaby::init() {
  makeFlyBack();
  glow_ = petalGlow();
  setInput("hitLeaf", false);
  setInput("hitSmiley", false);
  currentPomsy = engine::Element<MovieClip>(*this, kPomsy).get();
  canShow = true;
}

// ---------------------------------------------------------------- the tick

void Step5_Quillaby::tick() {
  stopPomsyLoopSounds();
  // canShow is tested first, so orderWait stands still once the opening is over. The 30th counted
  // tick opens the leaf step.
  if (canShow && ++orderWait >= kOpeningFrames) {
    nextActionH = "dropLeaf";
    shake("leaf", 2);
    isWaitingH = false;
    waitingTimeH = 0;
    orderWait = 0;
    canShow = false;
  }
  carry();
  if (clockStep()) return;  // timed out: the scene has been left
  // The last photo starts the hold at 0. At 25 the card turns, Pomsy's last praise begins and the
  // count halts; appriciateDone restarts it at 30, past the 25 so that the turn cannot repeat, and
  // 70 ticks later, at 100, the game is handed back.
  if (isHappy) {
    ++happyCnt;
    if (happyCnt == kCardTurns) {
      flowerMc->nextFrame();
      pomsyTo("awesomeAnim");
      isHappy = false;
      happyCnt = 0;
    }
    if (happyCnt >= kHandBack) {
      handBack();
      return;
    }
  }
  if (!isWaitingH) PomsyReaction();
}

// Ties each looping sound to Pomsy's pose: on every tick that gets here, a sound whose label part
// is absent is stopped. The search is case-sensitive, so "ExpSobbing" does not contain "sobbing"
// and needs its own test. Without Pomsy the label is empty and all three sounds stop.
void Step5_Quillaby::stopPomsyLoopSounds() {
  const std::string label = currentPomsy ? currentPomsy->currentLabel() : "";
  auto has = [&](const char* part) { return label.find(part) != std::string::npos; };
  if (!has("watch")) sound().stopSound(SC::SOUND_WATCH);
  if (!has("sobbing") && !has("ExpSobbing")) playEffects("stopSob");
  if (!has("tense") && !has("ExpTense")) sound().stopSound(SC::SOUND_TENSED);
}

// Runs once per tick while isWaitingH is false. From 0, 120 calls bring the count to 120 and the
// next one turns "normal" into "watch" or back; the count then goes on from 1, so later changes
// come every 120 calls. Other poses, such as a praise, are left to play, but the count still
// starts over.
void Step5_Quillaby::PomsyReaction() {
  if (!currentPomsy) return;
  if (waitingTimeH >= kPomsyPeriod) {
    const std::string label = currentPomsy->currentLabel();
    if (label == "normal") {
      pomsyTo("watch");
      playEffects("watch");
    } else if (label == "watch") {
      pomsyTo("normal");
    }
    waitingTimeH = 0;
  }
  ++waitingTimeH;
}

// ---------------------------------------------------------------- input

void Step5_Quillaby::shake(const std::string& button, int frame) {
  auto b = clip(button).get();
  if (frame == 1) {
    b->gotoAndStop(1);
    b->play();
  } else {
    b->gotoAndPlay(frame);
  }
}

void Step5_Quillaby::pickTable(const std::string& name) {
  if (name == "leaf" && nextActionH == "dropLeaf") {
    takeLeafOrSmiley("leaf", "Dleaf", "hitLeaf", 2);
  } else if (name == "smiley" && nextActionH == "dropSmiley") {
    takeLeafOrSmiley("smiley", "Dsmiley", "hitSmiley", 3);
  } else if (name == "glue" && nextActionH == "dropGlue") {
    auto mc = clip("glue.mc").get();
    // nextActionH stays "dropGlue" for the whole pass, so this frame test is what refuses a second
    // pick: the button's picture returns to frame 1 only when checkGlue ends the pass.
    if (mc->currentFrame() != 1) return;
    clip("glue")->gotoAndStop(1);
    shakeCnt = 0;
    sound().stopSound(SC::SOUND_SHAKE);
    targetObject.reset();  // the glue never flies back
    mc->nextFrame();
    playEffects("click");
    isWaitingH = false;
    waitingTimeH = 0;
    pomsyTo("normal");
    attachToPointer(engine::Element<DisplayObject>(*this, "Dglue").get());
    for (const auto& p : arr) setGlow(p, true);
    playEffects("glow");
  } else if (name == "photo" && nextActionH == "dropPhoto") {
    auto mc = clip("photo.mc").get();
    if (mc->currentLabel() == "blank") return;
    clip("photo")->gotoAndStop(1);
    shakeCnt = 0;
    sound().stopSound(SC::SOUND_SHAKE);
    playEffects("click");
    targetObject = mc;
    auto image = clip("Dphoto").get();
    // The carried image copies the frame before the button moves on; the other way round the
    // player would carry the photo after the one tapped.
    image->gotoAndStop(mc->currentFrame());
    mc->nextFrame();  // the button shows the next photo
    attachToPointer(image);
    // Only the front petal glows, since the photos go on in a fixed order, whereas held glue
    // lights up every petal left in arr.
    if (!arr.empty()) setGlow(arr.front(), true);
  }
}

// Moves the button's picture one frame on, which flyBackHome undoes after a miss through
// targetObject. handFrame does more than show the hint: onBabyClick accepts the leaf only with the
// hand on frame 2 and the smiley only on frame 3.
void Step5_Quillaby::takeLeafOrSmiley(const std::string& button, const std::string& image,
                                      const std::string& place, int handFrame) {
  auto mc = clip(button + ".mc").get();
  if (mc->currentFrame() != 1) return;
  clip(button)->gotoAndStop(1);
  shakeCnt = 0;
  sound().stopSound(SC::SOUND_SHAKE);
  targetObject = mc;
  playEffects("click");
  mc->nextFrame();
  attachToPointer(engine::Element<DisplayObject>(*this, image).get());
  setInput(place, true);
  hand1->gotoAndStop(handFrame);
}

// ---------------------------------------------------------------- dropping

bool Step5_Quillaby::onBabyClick() {
  const std::string held = dragObject ? dragObject->name() : "";
  if (held == "Dleaf") {
    if (nextActionH != "dropLeaf" || !pointerWithin("hitLeaf") || hand1->currentFrame() != 2) return false;
    removeDragObject();
    flowerMc->nextFrame();
    // This scores the step but also sends Pomsy to "normal" and sets isWaitingH, so the new
    // waiting state and the praise have to be set after it.
    resetPeraH();
    setInput("hitLeaf", false);
    playEffects("rDrop");
    arr = gluePass(8);
    nextActionH = "dropGlue";
    isWaitingH = false;
    waitingTimeH = 0;
    // No item can be picked during the praise; appriciateDone sets canPick again when it ends.
    canPick = false;
    pomsyTo("goodAnim");
    return true;
  }
  if (held == "Dsmiley") {
    if (nextActionH != "dropSmiley" || !pointerWithin("hitSmiley") || hand1->currentFrame() != 3)
      return false;
    removeDragObject();
    flowerMc->nextFrame();
    resetPeraH();
    playEffects("rDrop");
    setInput("hitSmiley", false);
    arr = gluePass(7);
    canPick = false;
    pomsyTo("superbAnim");  // nextActionH stays "dropSmiley" until the praise ends
    return true;
  }
  if (held == "Dglue") {
    if (nextActionH == "dropGlue") dropGlue();
    // dropGlue returns nothing, so the outcome is read from whether the glue is still held.
    return !dragObject;
  }
  if (held == "Dphoto") {
    if (nextActionH != "dropPhoto" || arr.empty() || !pointerWithin("flowerMc." + arr.front())) return false;
    dropPhoto();
    return true;
  }
  return false;
}

// Petals may be glued in any order, but each only once per pass, because a glued petal leaves arr
// and is then refused here.
void Step5_Quillaby::dropGlue() {
  const auto it = std::find(arr.begin(), arr.end(), str);
  if (it == arr.end() || !pointerWithin("flowerMc." + str)) return;  // the glue stays held
  // The glows go out before the petal is erased from arr; afterwards this loop would miss it and
  // leave it glowing.
  for (const auto& p : arr) setGlow(p, false);
  pomsyTo("normal");
  waitingTimeH = 0;
  sound().stopSound(SC::SOUND_GLOW);
  removeDragObject();
  auto p = petal(str).get();
  flowerMc->bringToFront(p.get());
  // What must stay over the glued petal: the bottom petal in the first pass, the smiley after.
  if (auto over =
          engine::Element<DisplayObject>(*this, glueCnt == 0 ? "flowerMc.p8" : "flowerMc.flower").find())
    flowerMc->bringToFront(over.get());
  p->play();  // its glue spreads and it calls checkGlue
  // checkGlue takes an empty arr as the end of the pass, so the petal must be gone from it by the
  // time its clip calls back.
  arr.erase(it);
}

void Step5_Quillaby::dropPhoto() {
  const std::string p = arr.front();
  removeDragObject();
  setGlow(p, false);
  sound().stopSound(SC::SOUND_GLOW);
  playEffects("rDrop");
  engine::Element<DisplayObject>(*this, "flowerMc." + slotOf(p))->setVisible(true);
  pomsyTo("normal");
  waitingTimeH = 0;
  arr.pop_front();
  if (!arr.empty()) {
    shake("photo", 1);  // the next photo
    return;
  }
  btnPause->setMouseEnabled(false);
  // With no step named, pickTable ignores every button during the closing hold.
  nextActionH = "";
  resetPeraH();
  flowerMc->gotoAndStop(5);
  playEffects("glow1");
  isHappy = true;
}

// While petals remain, the glue goes straight back to the pointer without a new tap on its button.
// After the last one the pass is scored, and glueCnt decides what follows: the smiley after pass
// 1, the photos after pass 2.
void Step5_Quillaby::checkGlue() {
  if (!arr.empty()) {
    attachToPointer(engine::Element<DisplayObject>(*this, "Dglue").get());
    for (const auto& p : arr) setGlow(p, true);
    return;
  }
  clip("glue.mc")->gotoAndStop(1);  // the glue lies on its button again
  resetPeraH();
  ++glueCnt;
  if (glueCnt == 1) {
    nextActionH = "dropSmiley";
    isWaitingH = false;
    shake("smiley", 1);
  } else if (glueCnt == 2) {
    flowerMc->gotoAndStop(4);
    // The slots start hidden, and dropPhoto shows them one by one.
    for (const auto& p : photoOrder())
      engine::Element<DisplayObject>(*this, "flowerMc." + slotOf(p))->setVisible(false);
    arr = photoOrder();
    nextActionH = "dropPhoto";
    isWaitingH = false;
    shake("photo", 1);
  }
}

// ---------------------------------------------------------------- the wrong drop and the fly-back

std::string Step5_Quillaby::openButton() const {
  if (nextActionH == "dropLeaf") return "leaf";
  if (nextActionH == "dropSmiley") return "smiley";
  if (nextActionH == "dropPhoto") return "photo";
  return "";
}

void Step5_Quillaby::setTweenValue() {
  const std::string button = openButton();
  if (!button.empty()) {
    const auto home = engine::Element<DisplayObject>(*this, button).get();
    flyBack({home->x(), home->y()});
  }
  playEffects("drop");
  // Pomsy calls out only while a step is open. Three misses give oops, focus and come on, then the
  // count returns to 0 and the fourth gives oops again.
  if (!isWaitingH) {
    ++tweenCnt;
    stopLoops({SC::SOUND_OOPS, SC::SOUND_FOCUS, SC::SOUND_COMEON});
    if (tweenCnt == 1) {
      pomsyTo("oopsAnim");
    } else if (tweenCnt == 2) {
      pomsyTo("focusAnim");
    } else {
      pomsyTo("comeOnAnim");
      tweenCnt = 0;
    }
    waitingTimeH = 0;
  }
}

void Step5_Quillaby::flyBackHome(DisplayObject& /*image*/, DisplayObject& home) {
  // Undoes the step forward made at the pick: a photo taken at frame 3 left the button on 4, and
  // this returns it to 3.
  if (auto* mc = dynamic_cast<MovieClip*>(&home)) mc->prevFrame();  // back on its button
  const std::string button = openButton();
  if (!button.empty()) shake(button, 1);
  if (button == "photo" && !arr.empty()) {
    setGlow(arr.front(), false);
    sound().stopSound(SC::SOUND_GLOW);
  }
  hand1->gotoAndStop(1);
}

// ---------------------------------------------------------------- praise, score and the hand-back

void Step5_Quillaby::appriciateDone(const std::string& label) {
  pomsyTo("normal");
  canPick = true;
  if (label == "goodAnim") {
    shake("glue", 1);  // the first glue pass
  } else if (label == "superbAnim") {
    nextActionH = "dropGlue";
    isWaitingH = false;
    waitingTimeH = 0;
    shake("glue", 1);  // the second glue pass
  } else if (label == "awesomeAnim") {
    pomsyTo("laugh");
    playEffects("laugh");
    happyCnt = kAfterPraise;
    isHappy = true;
  }
}

// Closes a step and scores it. It runs once per finished step, not per petal or photo, so a whole
// card brings 5 x 100 = 500 points and 5 x 2 = 10 bar frames.
void Step5_Quillaby::resetPeraH() {
  waitingTimeH = 0;
  isWaitingH = true;
  hand1->gotoAndStop(1);
  pomsyTo("normal");
  updateScoreBar();
}

void Step5_Quillaby::updateScoreBar() {
  scoreAndBar(kScorePerStep, kBarStep);
}

// All the closing state is set before handOver, because the scene is gone afterwards; the tick
// returns at once for the same reason.
void Step5_Quillaby::handBack() {
  playEffects("stopLaugh");
  isHappy = false;
  happyCnt = 0;
  levelPop = true;
  showHand = false;
  bigHand->setVisible(false);
  showMouse();
  endGame = true;
  waitingTimeH = 0;
  isWaitingH = true;
  // Back to the party room's second half; the hand-back asks again for its music, which the
  // controller has just started (that changes nothing). The scene has been left when this returns.
  handOver({});
}

// ---------------------------------------------------------------- helpers

void Step5_Quillaby::setGlow(const std::string& name, bool on) {
  if (auto p = petal(name).find()) p->setGlow(on ? std::optional<engine::GlowFilter>(glow_) : std::nullopt);
}

void Step5_Quillaby::pomsyTo(const std::string& label) {
  if (currentPomsy) currentPomsy->gotoAndStop(label);
}
