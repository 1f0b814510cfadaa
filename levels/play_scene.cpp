/*
 * Supplies the frame, tap, carrying, fly-back and clock steps that a scene builds on. onEnter
 * filters out paused and held frames before calling tick, and onDown stores the touched name in
 * str before calling press. Carrying rests on two shared handles, dragObject for the image and
 * targetObject for its home: carryAndDrop offers a tap to the drop table, a refused image flies
 * back, and onMotionFinish lets go of both. makeFlyBack must have created the tweens before the
 * first refused drop. When the clock runs out, clockStep leads through timeOut to gameOver.
 */
#include "levels/play_scene.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <tuple>

#include "engine/runtime.hpp"
#include "game/level_flow.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;

PlayScene::PlayScene(int scene, int framesPerSecond)
    : scene_(scene), level_(flow::levelOf(scene).number), framesPerSecond_(framesPerSecond) {}

PlayScene::~PlayScene() = default;

SoundController_Quillaby& PlayScene::sound() const {
  return *Quillaby::soundController;
}

// A reference into shared state, so assigning to it stores the score. It is keyed by level, so the
// scenes of one level share a slot.
int& PlayScene::scoreSlot() const {
  return flow::scoreSlot(level_);
}

// ---------------------------------------------------------------- the clamped go-to

void clampedGoTo(engine::MovieClip& clip, int frame, const std::string& who, const std::string& part) {
  // At least 1, because std::clamp needs its upper bound not to lie below the lower one. In a clip
  // of 10 frames, 12 shows 10 and 0 shows 1.
  const int last = std::max(1, clip.totalFrames());
  const int shown = std::clamp(frame, 1, last);
  if (shown != frame) {
    const std::string what =
        who + ": " + (part.empty() ? "" : "the " + part + " ") + "frame " + std::to_string(frame);
    // The key joins caller, clip path and frame, so a different wrong frame of the same clip
    // counts as a separate error.
    engine::runtime().reportErrorOnce(who + "/" + clip.path() + "/" + std::to_string(frame),
                                      what + " of " + clip.path() + " (" + clip.symbolName() +
                                          ") is outside its frames 1.." + std::to_string(last) +
                                          "; it shows frame " + std::to_string(shown));
  }
  clip.gotoAndStop(shown);
}

// An unknown label leaves the clip where it is and returns false, so the caller can tell that
// nothing moved.
bool clampedGoTo(engine::MovieClip& clip, const std::string& label, const std::string& who) {
  if (!clip.hasLabel(label)) {
    engine::runtime().reportErrorOnce(who + "/" + clip.path() + "/" + label,
                                      who + ": " + clip.path() + " (" + clip.symbolName() +
                                          ") has no label \"" + label + "\"; it stays on frame " +
                                          std::to_string(clip.currentFrame()));
    return false;
  }
  clip.gotoAndStop(label);
  return true;
}

// ---------------------------------------------------------------- the top of the tick and the press

void PlayScene::onEnter(engine::Event&) {
  if (left()) return;
  // Written before the pause and hold checks, so the text follows gameScore in those frames too.
  scoreText->setText(std::to_string(gameScore));
  if (Quillaby::Paused) {
    bigHand->setX(-500);
    return;
  }
  // Undoes the pressed look that pauseButtonTapped gave the button, on the first frame after the
  // pause.
  btnPause->gotoAndStop(1);
  if (holding()) return;
  // From here on this is a running frame.
  attachHand();
  tick();
}

void PlayScene::onDown(engine::Event& event) {
  if (left()) return;
  str = event.targetName();
  // Refused while something is carried or the scene is holding. The tap still goes on to press,
  // which sees "btnPause" in str.
  if (str == "btnPause") pauseButtonTapped(dragObject || holding());
  press();
}

// ---------------------------------------------------------------- the hand-over

void PlayScene::handOver(const Leaving& leaving) {
  ::handOver(*this, scene_, Carried{levelTime, gameBar->currentFrame(), gameScore}, leaving);
}

// ---------------------------------------------------------------- score and bar

void PlayScene::scoreAndBar(int points, int barFrames) {
  gameScore = std::max(0, gameScore + points);
  // With the bar on frame 2, a step of -2 gives 0 and is held at 1; a step past the end stays on
  // the last frame.
  gameBar->gotoAndStop(std::clamp(gameBar->currentFrame() + barFrames, 1, gameBar->totalFrames()));
}

// ---------------------------------------------------------------- random draws

std::size_t PlayScene::indexFor(double fraction, std::size_t size) {
  if (size == 0) throw std::invalid_argument("a random index was asked of an empty list");
  // For 4 entries, 0.49 scales to 1.96 and gives index 1. A fraction of 1.0 scales to 4, which the
  // min below brings back to 3.
  const double scaled = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(size);
  return std::min(static_cast<std::size_t>(scaled), size - 1);
}

std::size_t PlayScene::drawIndex(std::size_t size) {
  return indexFor(engine::runtime().random().next(), size);
}

// The drawn name leaves the caller's list, so an entry does not come up twice. Drawing from an
// emptied list throws, so refill it first.
std::string PlayScene::drawFrom(std::vector<std::string>& list) {
  const std::size_t index = drawIndex(list.size());
  std::string name = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return name;
}

// ---------------------------------------------------------------- effects

void PlayScene::playEffects(const std::string& key) {
  // Stop keys are dropped here as well, not only the keys that start a sound.
  if (left() || effectsSilent()) return;
  auto it = effects_.find(key);
  if (it == effects_.end()) return;
  if (it->second.stop)
    sound().stopSound(it->second.sound);
  else
    sound().playSound(it->second.sound);
}

void PlayScene::stopLoops(std::initializer_list<int> sounds) {
  for (int id : sounds) sound().stopSound(id);
}

// ---------------------------------------------------------------- elements and the pointer

engine::Point PlayScene::pointer() const {
  const auto* st = stage();
  // Converted to the scene's own coordinates; without a stage the global origin stands in for the
  // pointer.
  return globalToLocal(st ? st->pointer() : engine::Point{});
}

bool PlayScene::pointerWithin(const std::string& element) const {
  auto e = engine::findByPath(*this, element);
  const auto* st = stage();
  // A rectangle test on the element's bounds, so a point in an empty corner of the art counts as
  // within.
  return e && st && e->getBounds(nullptr).contains(st->pointer());
}

void PlayScene::setInput(const std::string& element, bool takesInput) {
  engine::Element<DisplayObject>(*this, element)->setMouseEnabled(takesInput);
}

void PlayScene::goTo(const std::string& element, const std::string& label) {
  clip(element)->gotoAndStop(label);
}

// ---------------------------------------------------------------- carrying

void PlayScene::attachToPointer(engine::DisplayObjectPtr image) {
  // carry passes dragObject itself every frame; the by-value parameter holds its own reference, so
  // the move back is harmless.
  dragObject = std::move(image);
  if (!dragObject) return;
  // Centred on the pointer, and transparent to taps so that the tap below reports its place.
  const engine::Point p = pointer();
  dragObject->setX(p.x);
  dragObject->setY(p.y);
  dragObject->setMouseEnabled(false);
  if (dragObject->isContainer())
    static_cast<engine::DisplayObjectContainer&>(*dragObject).setMouseChildren(false);
}

void PlayScene::carry() {
  auto pannel = soundPannel.find();
  if (!dragObject) {
    if (pannel) pannel->setMouseEnabled(false);
    return;
  }
  if (pannel) pannel->setMouseEnabled(true);
  bigHand->setVisible(false);
  showHand = false;
  // Following the pointer here would overwrite the x and y that the tweens set.
  if (imageFlying()) return;  // the tween places it
  attachToPointer(dragObject);
}

void PlayScene::removeDragObject() {
  if (!dragObject) return;
  // Moved out of view but not taken out of its parent, so the same image can be found by path for
  // the next pick.
  dragObject->setX(-300);
  dragObject.reset();
  // After the end of the game the hand stays away.
  if (!endGame) {
    showHand = true;
    attachHand();
  }
}

void PlayScene::carryAndDrop() {
  if (imageFlying()) return;
  // The drop table accepts by emptying dragObject. If it does not, an image with a home flies
  // back, and one without stays on the pointer.
  if (dragObject) onBabyClick();
  if (left()) return;  // the drop handed over to the next scene
  if (dragObject && targetObject) setTweenValue();
  // After an accepted drop the hands are empty, so the same tap goes on to the pick table.
  if (dragObject) return;
  if (canPick)
    pickTable(str);
  else
    lockedTap(str);
}

// ---------------------------------------------------------------- the fly-back

void PlayScene::makeFlyBack() {
  // Both tweens start without a target; flyBack gives them one for each flight, so the pair is
  // reused.
  auto life = lifetime().watch();
  t1 = engine::Tween::create(nullptr, engine::TweenProperty::X, engine::Easing::RegularEaseOut, 0, 0, 0.4,
                             life);
  t2 = engine::Tween::create(nullptr, engine::TweenProperty::Y, engine::Easing::RegularEaseOut, 0, 0, 0.4,
                             life);
  // Only t1 reports the landing. Both tweens have the same length and start together, and a second
  // callback would run the landing twice.
  t1->onFinish([this] { onMotionFinish(); });
}

// home is expected in the coordinates of the image's parent, and the start point is converted to
// the same.
void PlayScene::flyBack(engine::Point home) {
  // From where the pointer is (on a touch screen the press that drops may land far from where
  // the image was last drawn).
  const auto* st = stage();
  const auto* holder = dragObject->parent();
  const engine::Point global = st ? st->pointer() : engine::Point{};
  const engine::Point from = holder ? holder->globalToLocal(global) : pointer();
  for (const auto& [tween, begin, finish] :
       {std::tuple{t1, from.x, home.x}, std::tuple{t2, from.y, home.y}}) {
    tween->setTarget(dragObject);
    tween->setBegin(begin);
    tween->setFinish(finish);
  }
  t1->start();
  t2->start();
}

void PlayScene::onMotionFinish() {
  // Runs while both handles are still set, as the hook needs them. If the image was let go in
  // mid-flight, as timeOut does, only the clean-up below remains.
  if (targetObject && dragObject) flyBackHome(*dragObject, *targetObject);
  targetObject.reset();
  removeDragObject();
}

// ---------------------------------------------------------------- the clock

void PlayScene::resumeLevel() {
  levelTime = Quillaby::lTime;
  // (0 is the shared state's start value, before any level has run: the bar's first frame.)
  clampedGoTo(*gameBar, Quillaby::barFrame == 0 ? 1 : Quillaby::barFrame, symbolName(), "bar");
  gameScore = scoreSlot();
  getGameTime(levelTime);
  scoreText->setText(std::to_string(gameScore));
}

void PlayScene::bandsOff() {
  Quillaby::orikoHand = 1;
  Quillaby::wendoHand = 1;
  Quillaby::pomsyHand = 1;
  Quillaby::dallaHand = 1;
  Quillaby::ruffoHand = 1;
  Quillaby::dallaBand = 1;
}

engine::GlowFilter PlayScene::hintGlow(engine::Color color) {
  engine::GlowFilter g;
  g.color = color;
  g.alpha = std::min(5.0, 1.0);
  g.blurX = 7;
  g.blurY = 10;
  g.strength = 3;
  return g;
}

engine::ClassUses PlayScene::withTopBarUses(engine::ClassUses own, int frame) {
  for (const char* path :
       {"hand1", "bigHand", "gameBar", "scoreText", "txtTime", "btnPause", "soundPannel", "circleLogo"}) {
    // An entry the scene already gave for this path is kept with its own frame, and no duplicate
    // is added.
    const bool named = std::any_of(own.begin(), own.end(), [&](const auto& use) { return use.path == path; });
    if (!named) own.push_back({.path = path, .frame = frame});
  }
  return own;
}

std::string PlayScene::clockText(int seconds) {
  char buf[16];
  // 75 seconds become "01:15". Minutes may grow past two digits: 6000 seconds become "100:00".
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

void PlayScene::getGameTime(int seconds) {
  txtTime->setText(clockText(std::max(0, seconds)));
}

bool PlayScene::clockStep() {
  // A clock at zero stands still, so the time-out is considered only on the step from 1 to 0. If
  // the level may not end at that moment, it is not tried again later.
  if (levelTime <= 0) return false;
  // At 25 frames per second, 24 frames only count up and the 25th takes a second off.
  if (tempTime < framesPerSecond_ - 1) {
    ++tempTime;
    return false;
  }
  tempTime = 0;
  --levelTime;
  getGameTime(levelTime);
  if (levelTime > 0 || !clockMayEndLevel()) return false;
  timeOut();
  return true;
}

void PlayScene::timeOut() {
  if (dragObject) {
    removeDragObject();
    canPick = false;
  }
  // Must follow removeDragObject, which switches the hand back on.
  showHand = false;
  bigHand->setX(-300);
  showMouse();
  gameOver(0);
}

void PlayScene::gameOver(int n) {
  // Runs for any n, even outside the controller's tree; the score is stored and the level ended
  // only for n = 0.
  showMouse();
  // Only while the scene stands in the controller's tree.
  auto* container = parent();
  if (!container || !dynamic_cast<Quillaby*>(container->parent())) return;
  if (n != 0) return;
  sound().stopAllSoundEffects();
  scoreSlot() = gameScore;
  endGame = true;
  controller().endLevel(0);
}

// ---------------------------------------------------------------- cursor and pause button

void PlayScene::pauseButtonTapped(bool refused) {
  bigHand->setVisible(false);
  bigHand->setX(-500);
  showHand = false;
  if (refused || Quillaby::Paused) return;
  btnPause->gotoAndStop(2);
  Quillaby::pauseFlag = true;
  controller().pauseGame();
  Quillaby::Paused = true;
  // Takes effect after the pause: onEnter returns before attachHand while Paused is set, so the
  // hand reappears on the first running frame.
  showHand = true;
}

void PlayScene::attachHand() {
  if (!showHand) return;
  auto hand = bigHand.get();
  const engine::Point p = pointer();
  hand->setX(p.x);
  hand->setY(p.y);
  // The hand lies right under the pointer, so it must let taps through or it would be reported as
  // the touched element.
  hand->setMouseEnabled(false);
  if (hand->isContainer()) static_cast<engine::DisplayObjectContainer&>(*hand).setMouseChildren(false);
  hand->setVisible(true);
  hideMouse();
}

void PlayScene::hideMouse() {
  engine::runtime().platform().setSystemCursorVisible(false);
}

void PlayScene::showMouse() {
  engine::runtime().platform().setSystemCursorVisible(true);
}
