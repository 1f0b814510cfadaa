/*
 * Drives a main scene through two entry points: tick runs the frame, and press handles a tap,
 * first for the level-up panel's buttons and then for picking and dropping. A need travels through
 * CharacterState: raiseNeed stores it, openBubbles starts its bubble, actHint clears isWaiting
 * once it is open, react then counts impatience, and closeNeed sets isWaiting again. Steps that
 * may leave the scene are followed by a left() check or an early return, so the rest of the tick
 * does not run on a scene already handed over. init has to come before the first tick, because it
 * fills the effect keys, the current figures and the fly-back tweens.
 */
#include "levels/main_scene.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "game/level_flow.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

bool has(const std::string& s, const std::string& part) {
  return s.find(part) != std::string::npos;
}

}  // namespace

// The base takes its two numbers from params before the member initialiser moves it away, so the
// body must read params_ and not params.
MainScene::MainScene(Params params)
    : PlayScene(params.scene, params.framesPerSecond), params_(std::move(params)) {
  // Which visit this is: a fresh one, or a return from a mini game with the clock, bar and score
  // it left.
  visit_ = flow::visit(params_.scene);
  // True on a fresh visit only: an act scored after a return from a mini game moves the bar by
  // barStep, not firstBarStep.
  firstAct_ = visit_ == 0;
}

MainScene::~MainScene() = default;

// Returns a reference because init assigns through it. T leaves the switch for the return below
// it, so every path yields a figure.
std::shared_ptr<MovieClip>& MainScene::current(Who w) {
  switch (w) {
    case Who::H:
      return currentPomsy;
    case Who::K:
      return currentWendo;
    case Who::J:
      return currentRuffo;
    case Who::M:
      return currentDalla;
    case Who::A:
      return currentOriko;
    case Who::T:
      break;
  }
  return currentTeacher;
}

CharacterState& MainScene::state(Who w) {
  switch (w) {
    case Who::H:
      return H;
    case Who::K:
      return K;
    case Who::J:
      return J;
    case Who::M:
      return M;
    case Who::A:
      return A;
    case Who::T:
      break;
  }
  return T;
}

// ---------------------------------------------------------------- the scene's life

void MainScene::init() {
  Step_Quillaby::init();
  // Filled before the set-ups run, since playEffects silently ignores a key it does not know.
  addEffectKeys(effects_);
  // A hit area is one invisible piece: switched off it lets taps through to what lies beneath,
  // switched on it reports its own name wherever it is touched. So is the blocker that takes the
  // taps while something is carried.
  std::vector<std::string> whole = params_.hitAreas;
  // Added to the copy only: the blocker is made one piece like the hit areas but stays out of
  // arr1, because carry switches its input by itself.
  whole.emplace_back("soundPannel");
  for (const auto& name : whole) {
    auto area = engine::findByPath(*this, name);
    if (area && area->isContainer())
      static_cast<engine::DisplayObjectContainer&>(*area).setMouseChildren(false);
  }
  // A visit is fresh or a return; the scene's constructor-time choice lives in its set-ups.
  if (visit_ > 0) {
    levelTime = Quillaby::lTime;
    // The clamp matters because the shared frame can be 0 before any level has run, and frames
    // start at 1.
    gameBar->gotoAndStop(std::clamp(Quillaby::barFrame, 1, gameBar->totalFrames()));
    gameScore = scoreSlot();
    scoreText->setText(std::to_string(gameScore));
    if (visit_ > 1)
      setScreen2();
    else
      setScreen1();
  } else {
    levelTime = params_.levelTime;
    setScreen();
  }
  getGameTime(levelTime);

  makeFlyBack();
  arr1 = params_.hitAreas;
  // Comes after the set-ups, so a hit area that one of them switched on ends up off. The figures
  // below are likewise looked up again, replacing a set-up's choice for each character that has a
  // placement.
  for (const auto& hit : arr1) setInput(hit, false);
  for (Who w : kEveryone) {
    const std::string& placement = params_.characters[indexOf(w)].placement;
    if (!placement.empty()) current(w) = clip(placement).find();
  }
  canShow = true;
  if (params_.ambience >= 0) sound().playSound(params_.ambience);
}

void MainScene::tick() {
  // A step that leaves the scene (a hand-over, the time-out) ends the tick there.
  stopLoopSounds();
  countdowns();
  if (left()) return;
  if (canShow) {
    // With a delay of 5, canShow set by init leads to the opening step on the fifth running frame.
    ++orderWait;
    int wait = visit_ > 0 ? params_.openingDelayReturn : params_.openingDelayFresh;
    if (visit_ > 1 && params_.openingDelaySecondReturn > 0) wait = params_.openingDelaySecondReturn;
    if (orderWait >= wait) {
      orderWait = 0;
      // Cleared before the step runs, so an openingStep that sets canShow again gets another full
      // delay.
      canShow = false;
      openingStep();
      if (left()) return;
    }
  }
  carry();
  if (clockStep()) return;  // timed out: the scene has been left
  // With holdFrames at 20, holdEnded is first asked on the twentieth count and then on every
  // running frame until it returns true. A startHold made inside a holdEnded that returns true is
  // undone just below.
  if (isHappy && ++happyCnt >= params_.holdFrames) {
    const bool ended = holdEnded();
    if (left()) return;
    if (ended) {
      isHappy = false;
      happyCnt = 0;
    }
  }
  openBubbles();
  for (char c : params_.reactionOrder) {
    const Who w = whoOf(c);
    if (!state(w).isWaiting) react(w);
  }
}

// ---------------------------------------------------------------- needs and bubbles

void MainScene::raiseNeed(Who w, const std::string& need) {
  // A second call before the bubble opens replaces the need but keeps the delay already counted in
  // bubbleCnt.
  state(w).nextAction = need;
  state(w).showBubble = true;
}

bool MainScene::bubbleAt(Who w, const std::string& label) const {
  auto bubble =
      engine::Element<MovieClip>(const_cast<MainScene&>(*this), std::string("bubble") + letterOf(w)).find();
  return bubble && bubble->currentLabel() == label;
}

// The string alone is not enough: closeNeed leaves nextAction in place, so only the bubble's label
// tells an open need from one already met.
bool MainScene::needIs(Who w, const std::string& need) const {
  return state(w).nextAction == need && canAct(w);
}

void MainScene::openBubbles() {
  for (char c : params_.bubbleOrder) {
    const Who w = whoOf(c);
    CharacterState& s = state(w);
    if (!s.showBubble || s.nextAction.empty()) continue;
    auto bubble = clip(std::string("bubble") + c).find();
    // The delay counts only while the bubble rests on frame 1, so a need raised while the bubble
    // is still showing waits until closeNeed sends it back.
    if (!bubble || bubble->currentFrame() != 1) continue;
    // With a bubbleDelay of 5, four frames are skipped and the fifth opens the bubble.
    if (++s.bubbleCnt < params_.bubbleDelay) continue;
    engine::Element<MovieClip>(*bubble, "hint")->gotoAndStop(s.nextAction);
    bubble->gotoAndPlay(2);
    s.showBubble = false;
    s.bubbleCnt = 0;
  }
}

// The state is changed before the hook, so needOpened sees the need as open and may close it
// again.
void MainScene::actHint(Who w) {
  state(w).isWaiting = false;
  state(w).waitingTime = 0;
  needOpened(w);
}

// showBubble is left alone: a follow-up need raised before this call still opens, now that the
// bubble is back on frame 1.
void MainScene::closeNeed(Who w) {
  clip(std::string("bubble") + letterOf(w))->gotoAndStop(1);
  state(w).isWaiting = true;
  state(w).waitingTime = 0;
}

void MainScene::resetPera(Who w) {
  hand1->gotoAndStop(1);
  closeNeed(w);
  if (params_.resetPeraClearsLoopCount) state(w).loopCnt = 0;
}

// nextAction and the bubble are not touched, so needIs does not recognise such a need. Clearing
// isWaiting is what makes impatience run and wrong drops count against it.
void MainScene::openHandNeed(Who w, int handFrame) {
  hand1->gotoAndStop(handFrame);
  state(w).waitingTime = 0;
  state(w).isWaiting = false;
}

// ---------------------------------------------------------------- impatience

void MainScene::react(Who w) {
  auto who = current(w);
  if (!who) return;  // carried: the counter stands still
  CharacterState& s = state(w);
  const Character& c = params_.characters[indexOf(w)];
  // The test precedes the increment: with a period of 3 the mood moves on the 4th call, then on
  // the 7th and the 10th. The counter restarts even when no table entry matched.
  if (s.waitingTime >= c.period) {
    moodStep(c.impatience, *who);
    s.waitingTime = 0;
  }
  ++s.waitingTime;
}

// Table order decides: the first entry that matches and whose condition holds is used, and at most
// one is applied per call. A broad "within" entry therefore hides narrower ones placed after it.
bool MainScene::moodStep(const MoodTable& table, MovieClip& who) {
  const std::string label = who.currentLabel();
  for (const MoodStep& step : table) {
    // "within" matches a part of the label; otherwise the whole label must be equal.
    if (step.within ? !has(label, step.from) : label != step.from) continue;
    if (step.when && !step.when(*this)) continue;
    if (step.to.empty())
      who.nextFrame();
    else
      who.gotoAndStop(step.to);
    if (!step.key.empty()) playEffects(step.key);
    return true;
  }
  return false;
}

// The key wins over the number. A key goes through playEffects and is dropped while effects are
// silent, whereas a number is stopped directly. With neither, nothing happens.
void MainScene::stop(const SoundStop& what) {
  if (!what.key.empty())
    playEffects(what.key);
  else if (what.sound >= 0)
    sound().stopSound(what.sound);
}

void MainScene::stopLoopSounds() {
  for (const LoopStopper& stopper : params_.loopStoppers) {
    auto stopIt = [&](const LoopSound& loop) { stop({loop.viaKey, loop.viaKey.empty() ? loop.sound : -1}); };
    // While one of the listed images is carried, the stopper's loops are all stopped, whatever the
    // figure's label. This comes before the figure check because a carried character may have no
    // current figure.
    if (dragObject && std::find(stopper.whileCarried.begin(), stopper.whileCarried.end(),
                                dragObject->name()) != stopper.whileCarried.end()) {
      for (const LoopSound& loop : stopper.sounds) stopIt(loop);
    }
    auto who = current(stopper.who);
    if (!who) continue;
    const std::string label = who->currentLabel();
    for (const LoopSound& loop : stopper.sounds) {
      // A loop with an empty keepWhile list is stopped on every running frame in which the figure
      // is present.
      const bool keep = std::any_of(loop.keepWhile.begin(), loop.keepWhile.end(),
                                    [&](const std::string& part) { return has(label, part); });
      if (!keep) stopIt(loop);
    }
  }
}

// ---------------------------------------------------------------- figures

void MainScene::setAll(std::initializer_list<const char*> instances, const char* label) {
  for (const char* name : instances) goTo(name, label);
}

void MainScene::takeTapsWhole(const std::string& instance) {
  auto figure = clip(instance).get();
  figure->setMouseEnabled(true);
  figure->setMouseChildren(false);
}

void MainScene::show(const std::string& element, bool visible) {
  engine::Element<DisplayObject>(*this, element)->setVisible(visible);
}

void MainScene::moveBubble(Who w, double x, double y) {
  auto bubble = clip(std::string("bubble") + letterOf(w)).get();
  bubble->setX(x);
  bubble->setY(y);
}

// ---------------------------------------------------------------- carrying

void MainScene::dropped() {
  // Both handles must be emptied: carryAndDrop takes a remaining image with a home as a refused
  // drop and would send it flying back.
  removeDragObject();
  targetObject.reset();
}

// home may be null; a refused drop then leaves the image on the pointer, as there is nowhere to
// fly to.
void MainScene::pick(engine::DisplayObjectPtr image, engine::DisplayObjectPtr home) {
  targetObject = std::move(home);
  attachToPointer(std::move(image));
}

void MainScene::attachDragObject() {
  if (dragObject || endGame || !canPick) return;
  auto home = engine::findByPath(*this, str);
  auto image = engine::findByPath(*this, dragImageFor(str));
  // Both pieces must exist before anything changes, or the home would be hidden with no image to
  // carry in its place.
  if (!home || !image) return;
  home->setVisible(false);
  playEffects("click");
  bigHand->setVisible(false);
  actProp(image->name());
  pick(image, home);
  hideMouse();
}

bool MainScene::anyNeedOpen() const {
  return std::any_of(kEveryone.begin(), kEveryone.end(), [&](Who w) { return !state(w).isWaiting; });
}

void MainScene::setTweenValue() {
  // The image flies home from the pointer that dropped it: to its home's place, or to the scene's
  // fixed point for it.
  const auto fixed = flyBackPoint(*dragObject);
  // Either point goes through global coordinates into those of the image's parent, because the
  // tweens set the image's x and y there. carryAndDrop makes sure that both image and home are
  // set.
  flyBack(dragObject->parent()->globalToLocal(fixed ? localToGlobal(*fixed)
                                                    : targetObject->localToGlobal({0, 0})));
  playEffects("drop");
  if (!penaltyApplies()) return;
  if (anyNeedOpen()) {
    scoreAndBar(0, -params_.barPenalty);  // (the bar never goes below its first frame)
  }
  for (char c : params_.penaltyOrder) {
    const Who w = whoOf(c);
    if (state(w).isWaiting) continue;
    if (auto who = current(w)) moodStep(params_.characters[indexOf(w)].penalty, *who);
    // Restarted even for a character without a figure, so an impatience step does not follow
    // straight on the penalty step.
    state(w).waitingTime = 0;
  }
}

void MainScene::flyBackHome(DisplayObject& image, DisplayObject& home) {
  home.setVisible(true);
  home.setMouseEnabled(true);
  if (home.isContainer()) static_cast<engine::DisplayObjectContainer&>(home).setMouseChildren(false);
  flyBackLanded(image, home);
}

// ---------------------------------------------------------------- score, bar and clock

void MainScene::updateScoreBar() {
  scoreAndBar(params_.scorePerAct, firstAct_ ? params_.firstBarStep : params_.barStep);
  firstAct_ = false;
}

// ---------------------------------------------------------------- input

void MainScene::press() {
  // (The pause button is PlayScene's.)
  if (str == "btnNext" || str == "btnReplay" || str == "btnHome") {
    // Until the panel has reached "end" and the flag is set, a tap on these names is handled like
    // any other tap.
    if (levelUp->currentLabel() == "end" && Quillaby::starFlag) {
      panelButton(str);
      return;
    }
  }
  carryAndDrop();
}

void MainScene::panelButton(const std::string& name) {
  sound().playSound(SC::SOUND_SELECTION);
  // Each button ends the level's visits: its next main scene starts afresh.
  if (name == "btnNext") {
    // gameOver clears the visits too, but only after its check of the controller's tree; here it
    // happens regardless.
    flow::clearVisits();
    gameOver(1);
  } else if (name == "btnReplay") {
    setMouseEnabled(false);
    setMouseChildren(false);
    Quillaby::starFlag = false;
    flow::clearVisits();
    Quillaby::replayFlag = true;
    // The shared clock, bar and score return to their start values before the controller takes
    // over, and the level restarts at its first scene rather than at this one.
    Quillaby::lTime = 0;
    Quillaby::barFrame = 1;
    scoreSlot() = 0;
    Quillaby::currentLevel = flow::level(level()).firstScene;
    controller().startLevel();
  } else {
    setMouseEnabled(false);
    setMouseChildren(false);
    Quillaby::starFlag = false;
    flow::clearVisits();
    controller().createWelcome();
  }
}

// ---------------------------------------------------------------- holds and the level's end

void MainScene::startHold() {
  isHappy = true;
  happyCnt = 0;
}

void MainScene::startClosing() {
  btnPause->setMouseEnabled(false);
  gameBar->gotoAndStop(gameBar->totalFrames());
  // Keeps the clock from losing the level during the hold. The clock still counts down, so bonus
  // and rank use the seconds left when the panel opens.
  endFlag = true;
  startHold();
}

void MainScene::closingHoldDone() {
  for (const SoundStop& what : params_.closingStops) stop(what);
  // Makes holding() true, so onEnter no longer reaches tick from the next frame on.
  levelPop = true;
  showHand = false;
  bigHand->setVisible(false);
  showMouse();
  showLevelUp();
  endGame = true;
  H.isWaiting = true;
  H.waitingTime = 0;
}

// Score 1000 with 20 seconds left gives 200. Score 100 with 20 seconds would also give 200, which
// is not below the score, so the bonus becomes 100 - 50 = 50.
int MainScene::timeBonus(int score, int secondsLeft) {
  int bonus = secondsLeft > 0 ? secondsLeft * kBonusPerSecond : 0;
  if (bonus >= score) bonus = score - kBonusShortOfScore;
  return bonus;
}

// 31 seconds give rank 1, 30 and 16 give rank 2, and 15 gives rank 3.
int MainScene::starRank(int secondsLeft) {
  if (secondsLeft > kRankOneAbove) return 1;
  if (secondsLeft >= kRankTwoFrom) return 2;
  return 3;
}

engine::ClassUses MainScene::withSchemeUses(engine::ClassUses own) {
  const engine::ClassUses scheme = {
      {.path = "levelUp", .labels = {"end"}},
      {.path = "levelUp.scoreBox.levelScore"},
      {.path = "levelUp.scoreBox.happyScore"},
      {.path = "photoAnim"},
  };
  own.insert(own.end(), scheme.begin(), scheme.end());
  // The scene's own top-bar entries survive, since only paths not yet named are added.
  return withTopBarUses(std::move(own), 0);
}

void MainScene::showLevelUp() {
  showHand = false;
  bigHand->setX(-300);
  showMouse();
  endGame = true;
  bonusScore = timeBonus(gameScore, levelTime);
  engine::Element<engine::TextField>(*this, "levelUp.scoreBox.levelScore")
      ->setText(std::to_string(gameScore));
  engine::Element<engine::TextField>(*this, "levelUp.scoreBox.happyScore")
      ->setText(std::to_string(bonusScore));
  // Only the shared slot receives the bonus; gameScore stays as it was, and so does the score text
  // that onEnter writes from it.
  scoreSlot() = gameScore + bonusScore;
  calculateStar();
  // Must precede the level-up sound, which it would otherwise cut off.
  sound().stopAllSoundEffects();
  levelUp->gotoAndPlay(2);
  sound().playSound(SC::SOUND_LEVELUP);
}

void MainScene::calculateStar() {
  levelStar = starRank(levelTime);
  flow::starSlot(level()) = levelStar;
  Quillaby::star = levelStar;
  sound().stopAllSoundEffects();
}

void MainScene::gameOver(int n) {
  if (n != 1) {
    PlayScene::gameOver(n);  // the lose screen
    return;
  }
  showMouse();
  // Only while the scene stands in the controller's tree.
  auto* container = parent();
  if (!container || !dynamic_cast<Quillaby*>(container->parent())) return;
  Quillaby::starFlag = false;
  sound().stopAllSoundEffects();
  flow::clearVisits();
  const int next = flow::level(level()).next;
  if (next == 0) {
    controller().createYouWin();  // the last level: the game is won
    return;
  }
  Quillaby::currentLevel = next;
  controller().createTutorial();
}
