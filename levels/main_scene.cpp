#include "levels/main_scene.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "game/level_flow.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

char letterOf(Who w) {
  return "HKJMAT"[static_cast<int>(w)];
}

Who whoOf(char letter) {
  switch (letter) {
    case 'H':
      return Who::H;
    case 'K':
      return Who::K;
    case 'J':
      return Who::J;
    case 'M':
      return Who::M;
    case 'A':
      return Who::A;
    default:
      return Who::T;
  }
}

namespace {

// The effect-key prefix and mood sounds of each character (Pomsy's keys have no prefix).
struct MoodKeys {
  const char* watch;
  const char* tense;
  const char* sob;
  const char* laugh;
};

MoodKeys moodKeys(Who w) {
  switch (w) {
    case Who::H:
      return {"watch", "tense", "sob", "laugh"};
    case Who::K:
      return {"kWatch", "kTense", "kSob", "kLaugh"};
    case Who::J:
      return {"jWatch", "jTense", "jSob", "jLaugh"};
    case Who::M:
      return {"mWatch", "mTense", "mSob", "mLaugh"};
    case Who::A:
      return {"aWatch", "aTense", "aSob", "aLaugh"};
    case Who::T:
      break;
  }
  return {"", "", "", ""};  // the teacher's moods are silent
}

bool has(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

}  // namespace

MainScene::MainScene(Params params)
    : PlayScene(params.scene, params.framesPerSecond), params_(std::move(params)) {
  effects_ = {
      {"watch", {SC::SOUND_WATCH}},
      {"tense", {SC::SOUND_TENSED}},
      {"sob", {SC::SOUND_SOB}},
      {"laugh", {SC::SOUND_LAUGH}},
      {"kWatch", {SC::SOUND_WATCHK}},
      {"kTense", {SC::SOUND_TENSEDK}},
      {"kSob", {SC::SOUND_SOBK}},
      {"kLaugh", {SC::SOUND_LAUGHK}},
      {"jWatch", {SC::SOUND_WATCHJ}},
      {"jTense", {SC::SOUND_TENSEDJ}},
      {"jSob", {SC::SOUND_SOBJ}},
      {"jLaugh", {SC::SOUND_LAUGHJ}},
      {"mWatch", {SC::SOUND_WATCHM}},
      {"mTense", {SC::SOUND_TENSEDM}},
      {"mSob", {SC::SOUND_SOBM}},
      {"mLaugh", {SC::SOUND_LAUGHM}},
      {"aWatch", {SC::SOUND_WATCHA}},
      {"aTense", {SC::SOUND_TENSEDA}},
      {"aSob", {SC::SOUND_SOBA}},
      {"aLaugh", {SC::SOUND_LAUGHA}},
      {"stopSob", {SC::SOUND_SOB, true}},
      {"stopLaugh", {SC::SOUND_LAUGH, true}},
      {"stopTalk", {SC::SOUND_TALK, true}},
  };
  // Which visit this is: a fresh one, or a return from a mini game with the clock, bar and score
  // it left.
  visit_ = flow::visit(params_.scene);
  firstAct_ = visit_ == 0;
}

MainScene::~MainScene() = default;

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
  addEffectKeys(effects_);
  // A visit is fresh or a return; the scene's constructor-time choice lives in its set-ups.
  if (visit_ > 0) {
    levelTime = Quillaby::lTime;
    gameBar->gotoAndStop(std::clamp(Quillaby::barFrame, 1, gameBar->totalFrames()));
    gameScore = scoreSlot();
    scoreText->setText(std::to_string(gameScore));
    setScreen1();
  } else {
    levelTime = params_.levelTime;
    setScreen();
  }
  getGameTime(levelTime);

  auto life = lifetime().watch();
  t1 = engine::Tween::create(nullptr, engine::TweenProperty::X, engine::Easing::RegularEaseOut, 0, 0, 0.4,
                             life);
  t2 = engine::Tween::create(nullptr, engine::TweenProperty::Y, engine::Easing::RegularEaseOut, 0, 0, 0.4,
                             life);
  t1->onFinish([this] { onMotionFinish(); });
  arr1 = params_.hitAreas;
  for (const auto& hit : arr1) setInput(hit, false);
  currentPomsy = clip("pomsy1").find();
  currentWendo = clip("wendo1").find();
  canShow = true;
  if (params_.ambience >= 0) sound().playSound(params_.ambience);
}

void MainScene::tick() {
  // A step that leaves the scene (a hand-over, the time-out) ends the tick there.
  if (params_.pomsyLoopSoundsEveryFrame) stopPomsyLoopSounds();
  countdowns();
  if (left()) return;
  if (canShow) {
    ++orderWait;
    const int wait = visit_ > 0 ? params_.openingDelayReturn : params_.openingDelayFresh;
    if (orderWait >= wait) {
      orderWait = 0;
      canShow = false;
      openingStep();
      if (left()) return;
    }
  }
  carry();
  if (clockStep()) return;  // timed out: the scene has been left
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
  state(w).nextAction = need;
  state(w).showBubble = true;
}

bool MainScene::bubbleAt(Who w, const std::string& label) const {
  auto bubble =
      engine::Element<MovieClip>(const_cast<MainScene&>(*this), std::string("bubble") + letterOf(w)).find();
  return bubble && bubble->currentLabel() == label;
}

bool MainScene::needIs(Who w, const std::string& need) const {
  return state(w).nextAction == need && canAct(w);
}

void MainScene::openBubbles() {
  for (char c : params_.bubbleOrder) {
    const Who w = whoOf(c);
    CharacterState& s = state(w);
    if (!s.showBubble || s.nextAction.empty()) continue;
    auto bubble = clip(std::string("bubble") + c).find();
    if (!bubble || bubble->currentFrame() != 1) continue;
    if (++s.bubbleCnt < params_.bubbleDelay) continue;
    engine::Element<MovieClip>(*bubble, "hint")->gotoAndStop(s.nextAction);
    bubble->gotoAndPlay(2);
    s.showBubble = false;
    s.bubbleCnt = 0;
  }
}

void MainScene::actHint(Who w) {
  state(w).isWaiting = false;
  state(w).waitingTime = 0;
  needOpened(w);
}

void MainScene::closeNeed(Who w) {
  clip(std::string("bubble") + letterOf(w))->gotoAndStop(1);
  state(w).isWaiting = true;
  state(w).waitingTime = 0;
}

void MainScene::resetPeraH() {
  hand1->gotoAndStop(1);
  closeNeed(Who::H);
  H.loopCnt = 0;
}

void MainScene::resetPeraM() {
  hand1->gotoAndStop(1);
  closeNeed(Who::M);
  M.loopCnt = 0;
}

void MainScene::openHandNeed(Who w, int handFrame) {
  hand1->gotoAndStop(handFrame);
  state(w).waitingTime = 0;
  state(w).isWaiting = false;
}

// ---------------------------------------------------------------- impatience

std::shared_ptr<MovieClip> MainScene::figure(Who w) {
  switch (w) {
    case Who::H:
      return currentPomsy;
    case Who::K:
      return currentWendo;
    case Who::J:
      return clip("ruffo").find();
    case Who::M:
      return clip("dalla").find();
    case Who::A:
      return clip("oriko").find();
    case Who::T:
      break;
  }
  return clip("teacher").find();
}

void MainScene::react(Who w) {
  auto who = figure(w);
  if (!who) return;  // carried: the counter stands still
  CharacterState& s = state(w);
  if (s.waitingTime >= params_.impatience[static_cast<std::size_t>(w)]) {
    moodStep(w, *who);
    s.waitingTime = 0;
  }
  ++s.waitingTime;
}

void MainScene::moodStep(Who w, MovieClip& who) {
  const std::string label = who.currentLabel();
  const MoodKeys keys = moodKeys(w);
  const Temper temper = params_.tempers[static_cast<std::size_t>(w)];
  auto to = [&](const char* next, const char* key) {
    who.gotoAndStop(next);
    if (key && *key) playEffects(key);
  };
  switch (temper) {
    case Temper::Silent:
      if (label == "normal")
        to("tense", nullptr);
      else if (label == "normal2")
        to("tense2", nullptr);
      return;
    case Temper::WatchOnly:
      if (label == "normal")
        to("watch", keys.watch);
      else if (label == "watch")
        to("normal", nullptr);
      return;
    case Temper::FourMoodsWhenAsked:
      if (label == "watch" && !canAct(w)) {
        to("normal", nullptr);
        return;
      }
      [[fallthrough]];
    case Temper::FourMoods:
      if (label == "normal")
        to("watch", keys.watch);
      else if (label == "watch")
        to("tense", keys.tense);
      else if (label == "tense")
        to("sobbing", keys.sob);
      else if (label == "sobbing")
        to("tense", keys.tense);
      return;
  }
}

void MainScene::stopPomsyLoopSounds() {
  auto dpomsy = engine::Element<DisplayObject>(*this, "Dpomsy").find();
  if (dpomsy && dragObject == dpomsy) {
    playEffects("stopSob");
    sound().stopSound(SC::SOUND_WATCH);
    sound().stopSound(SC::SOUND_TENSED);
  }
  if (!currentPomsy) return;
  const std::string label = currentPomsy->currentLabel();
  if (!has(label, "sobbing") && !has(label, "ExpSobbing")) playEffects("stopSob");
  if (!has(label, "watch")) sound().stopSound(SC::SOUND_WATCH);
  if (!has(label, "tense") && !has(label, "ExpTense")) sound().stopSound(SC::SOUND_TENSED);
}

// ---------------------------------------------------------------- carrying

void MainScene::pick(engine::DisplayObjectPtr image, engine::DisplayObjectPtr home) {
  targetObject = std::move(home);
  attachToPointer(std::move(image));
}

void MainScene::attachDragObject() {
  if (dragObject || endGame || !canPick) return;
  auto home = engine::findByPath(*this, str);
  auto image = engine::findByPath(*this, "D" + str);
  if (!home || !image) return;
  home->setVisible(false);
  playEffects("click");
  bigHand->setVisible(false);
  actProp();
  pick(image, home);
  hideMouse();
}

bool MainScene::anyNeedOpen() const {
  return std::any_of(kEveryone.begin(), kEveryone.end(), [&](Who w) { return !state(w).isWaiting; });
}

void MainScene::setTweenValue() {
  // The image flies home from where it was dropped, in the scene's own coordinates.
  const engine::Point home = dragObject->parent()->globalToLocal(targetObject->localToGlobal({0, 0}));
  t1->setTarget(dragObject);
  t2->setTarget(dragObject);
  t1->setBegin(dragObject->x());
  t1->setFinish(home.x);
  t2->setBegin(dragObject->y());
  t2->setFinish(home.y);
  t1->start();
  t2->start();
  playEffects("drop");
  if (anyNeedOpen()) {
    // The bar never goes below its first frame.
    gameBar->gotoAndStop(std::max(1, gameBar->currentFrame() - params_.barPenalty));
  }
  for (char c : params_.penaltyOrder) {
    const Who w = whoOf(c);
    if (state(w).isWaiting) continue;
    penaltyStep(w);
    state(w).waitingTime = 0;
  }
}

void MainScene::penaltyStep(Who w) {
  auto who = figure(w);
  if (!who) return;
  const std::string label = who->currentLabel();
  const MoodKeys keys = moodKeys(w);
  if (w == Who::T) {
    if (label == "normal")
      who->gotoAndStop("tense");
    else if (label == "normal2")
      who->gotoAndStop("tense2");
    return;
  }
  if (label == "normal" || label == "watch") {
    who->gotoAndStop("tense");
    playEffects(keys.tense);
  } else if (label == "tense") {
    who->gotoAndStop("sobbing");
    playEffects(keys.sob);
  } else if (w == Who::H && has(label, "ExpNormal")) {
    who->nextFrame();
    playEffects(keys.tense);
  } else if (w == Who::H && has(label, "ExpTense")) {
    who->nextFrame();
    playEffects(keys.sob);
  }
}

void MainScene::onMotionFinish() {
  if (targetObject && dragObject) {
    targetObject->setVisible(true);
    targetObject->setMouseEnabled(true);
    if (targetObject->isContainer()) {
      static_cast<engine::DisplayObjectContainer&>(*targetObject).setMouseChildren(false);
    }
    flyBackLanded(*dragObject, *targetObject);
  }
  targetObject.reset();
  removeDragObject();
}

// ---------------------------------------------------------------- score, bar and clock

void MainScene::updateScoreBar() {
  gameScore += params_.scorePerAct;
  const int step = firstAct_ ? params_.firstBarStep : params_.barStep;
  firstAct_ = false;
  gameBar->gotoAndStop(std::min(gameBar->totalFrames(), gameBar->currentFrame() + step));
}

// ---------------------------------------------------------------- input

void MainScene::press() {
  // (The pause button is PlayScene's.)
  if (str == "btnNext" || str == "btnReplay" || str == "btnHome") {
    if (levelUp->currentLabel() == "end" && Quillaby::starFlag) {
      panelButton(str);
      return;
    }
  }
  if (t1->isPlaying()) return;
  if (dragObject) onBabyClick();
  if (dragObject && targetObject) setTweenValue();
  if (!dragObject && canPick) pickTable(str);
}

void MainScene::panelButton(const std::string& name) {
  sound().playSound(SC::SOUND_SELECTION);
  // Each button ends the level's visits: its next main scene starts afresh.
  if (name == "btnNext") {
    flow::clearVisits();
    gameOver(1);
  } else if (name == "btnReplay") {
    setMouseEnabled(false);
    setMouseChildren(false);
    Quillaby::starFlag = false;
    flow::clearVisits();
    Quillaby::replayFlag = true;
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
  endFlag = true;
  startHold();
}

void MainScene::closingHoldDone() {
  playEffects("stopLaugh");
  sound().stopSound(SC::SOUND_GCLAP);
  levelPop = true;
  showHand = false;
  bigHand->setVisible(false);
  showMouse();
  showLevelUp();
  endGame = true;
  H.isWaiting = true;
  H.waitingTime = 0;
}

int MainScene::timeBonus(int score, int secondsLeft) {
  int bonus = secondsLeft > 0 ? secondsLeft * 10 : 0;
  if (bonus >= score) bonus = score - 50;
  return bonus;
}

int MainScene::starRank(int secondsLeft) {
  if (secondsLeft > 30) return 1;
  if (secondsLeft >= 16) return 2;
  return 3;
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
  scoreSlot() = gameScore + bonusScore;
  calculateStar();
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
