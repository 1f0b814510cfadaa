#pragma once
// What every playing scene shares, the main scenes and the mini games alike: the top of every
// tick (the score text, the pause skip, the pause button, the custom cursor) and of every
// pointer-down (the pause button), the level clock with its text, the score and the progress
// bar, a carried drag image and its release, the effect keys that fall silent once the level is
// over, the random draw of an index, the hand-over to the next scene of the level, and the
// time-out into the lose screen. MainScene (main_scene.hpp) builds the main-scene scheme on it;
// a mini game derives from it directly.
//
// A playing scene is one row of the scenes' table (game/level_flow.hpp): its number gives its
// level, its score slot and where its hand-over goes.

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/tween.hpp"
#include "game/step.hpp"
#include "levels/hand_over.hpp"

class SoundController_Quillaby;

// What an effect key does: play or stop one sound.
struct EffectKey {
  int sound;
  bool stop = false;
};

// A go-to for a frame or a label that comes from the run's state (a count, a band frame, a drawn
// name), which never fails: a frame outside the clip's frames is clamped to the nearest of them,
// a label the clip lacks leaves the clip where it stands. Either is reported once, naming `who`
// (the scene or clip that asks, with the `part` of it the clip shows: "the hand"), the clip and
// the frame or label. The clip stops there. The label's form returns whether the clip moved.
void clampedGoTo(engine::MovieClip& clip, int frame, const std::string& who, const std::string& part = "");
bool clampedGoTo(engine::MovieClip& clip, const std::string& label, const std::string& who);

class PlayScene : public Step_Quillaby {
 public:
  // `scene` is the scene's number in the scenes' table; `framesPerSecond` is how many running
  // frames take one second off the clock.
  PlayScene(int scene, int framesPerSecond);
  ~PlayScene() override;

  // The container's hooks. Once the scene has been left (handed over, timed out, torn down) they
  // do nothing. The tick: the score text; while paused the custom cursor is parked and nothing
  // more happens; the pause button back to its frame 1; unless the scene holds (its panel is
  // up), the custom cursor, then the scene's own tick(). The pointer-down: the name of the
  // element touched goes to `str`; the pause button pauses unless an image is held, the scene
  // holds or the game is paused already; then the scene's own press().
  void onEnter(engine::Event& event) final;
  void onDown(engine::Event& event) final;

  // Plays or stops the sound of an effect key; nothing at all while effectsSilent() or once the
  // scene has been left. A key without an entry does nothing.
  void playEffects(const std::string& key) override;

  int levelTime = 0;  // seconds left on the level clock
  int tempTime = 0;   // running frames counted within the current second
  int gameScore = 0;
  bool endGame = false;  // the level is over: effects are silent, the cursor stays away
  bool canPick = true;
  bool showHand = true;  // the custom cursor follows the pointer
  std::string str;       // the name of the element under the last pointer-down
  engine::DisplayObjectPtr dragObject;
  engine::DisplayObjectPtr
      targetObject;         // the held image's home, where a fly-back takes it (none: no way back)
  engine::TweenPtr t1, t2;  // the fly-back on x and on y

  // The glow a scene lays on the elements that will take the held item: fully opaque (asked for
  // at alpha 5, beyond the top of the range), blurred 7 across and 10 down, strength 3.
  static engine::GlowFilter hintGlow(engine::Color color);

  // The clock text for a number of seconds: "06:00", "05:59", "00:09".
  static std::string clockText(int seconds);

  // `own` and the elements every played scene has: the top bar (its bar, score, clock, pause
  // button, sound panel and logo) and the two hint hands, each at `frame` (0: any frame) unless
  // `own` already names it.
  static engine::ClassUses withTopBarUses(engine::ClassUses own, int frame = 1);

  // The index a random fraction in [0, 1) picks in a list of `size` names: its whole part times
  // the size, always below the size. Throws std::invalid_argument for an empty list.
  static std::size_t indexFor(double fraction, std::size_t size);

  [[nodiscard]] int sceneNumber() const { return scene_; }
  [[nodiscard]] int level() const { return level_; }

  // The scene of class S that `clip` plays in (the nearest such ancestor), or nullptr: how a
  // scene's scripted clips find the scene they call back.
  template <class S>
  static S* sceneAbove(const engine::DisplayObject& clip) {
    for (auto* up = clip.parent(); up; up = up->parent()) {
      if (auto* scene = dynamic_cast<S*>(up)) return scene;
    }
    return nullptr;
  }

 protected:
  // Takes up the level where the scene before left it: the clock from lTime, the bar from
  // barFrame (a frame outside the bar's is reported and the bar stands at its nearest end) and
  // the score from the level's score slot, with the clock and score texts.
  void resumeLevel();
  // Every child's hand and band frame of the shared state back to 1: no friendship band shows.
  static void bandsOff();
  // A tap on the pause button: the custom cursor goes away; unless `refused` (or the game is
  // paused already) the button shows its pressed face and the game pauses.
  void pauseButtonTapped(bool refused);
  // The scene's own part of a running tick, after the shared top.
  virtual void tick() {}
  // The scene's own part of a pointer-down, after the pause button (which it sees too, by `str`).
  virtual void press() {}
  // Whether the scene holds (a main scene's level-up panel is up): its tick stops after the pause
  // button, and the pause button is refused.
  [[nodiscard]] virtual bool holding() const { return false; }

  // A random index into a list of `size` names (indexFor with the game's random source), and a
  // name taken out of the list with it. The list must not be empty.
  static std::size_t drawIndex(std::size_t size);
  static std::string drawFrom(std::vector<std::string>& list);

  // A scored act: `points` onto the score (never below 0) and the bar `barFrames` on (back, when
  // negative), within its frames.
  void scoreAndBar(int points, int barFrames);

  // Hands over to the next scene of the level (the scenes' table names it), carrying the clock,
  // the bar's frame and the score; see hand_over.hpp. The caller does nothing more afterwards.
  void handOver(const Leaving& leaving);

  // Whether the effect keys are silent now: once the level is over (endGame) or while the clock
  // stands at 0. (The bus trip's closing runs on after its clock, so it hears only endGame.)
  [[nodiscard]] virtual bool effectsSilent() const { return endGame || levelTime <= 0; }
  // Whether the clock reaching 0 now ends the level (the main scenes refuse once their closing
  // has begun).
  [[nodiscard]] virtual bool clockMayEndLevel() const { return !endGame; }
  // Whether the held image is flying back under a tween (then the tween places it, not the
  // pointer).
  [[nodiscard]] bool imageFlying() const { return t1 && t1->isPlaying(); }

  // One running frame of the clock: counts the frame, takes a second off when its frames are
  // full and writes the clock text. Returns true when the clock ran out and the level was left
  // (the time-out): the caller's tick ends there.
  bool clockStep();
  // The clock ran out: the held image is released (and nothing more may be picked), the cursor
  // is parked, the system cursor shows, and gameOver(0).
  void timeOut();
  // n = 0: the lose screen, with the level's score slot holding the score so far. The system
  // cursor always shows; the rest happens only while the scene stands under the controller.
  virtual void gameOver(int n);

  // The carried image, once a running frame: the input blocker takes taps while an image is
  // held, the custom cursor hides, and the image follows the pointer, transparent to taps.
  void carry();
  // Puts the image on the pointer, centred and transparent to taps.
  void attachToPointer(engine::DisplayObjectPtr image);
  // Releases the held image (parked off stage at x = -300); the custom cursor comes back unless
  // the level is over.
  void removeDragObject();

  // The pointer-down of a scene that carries: nothing while the image flies back; with an image
  // held, the drop table (onBabyClick), and when the drop was refused and the image has a home,
  // the fly-back (setTweenValue); with nothing held, the pick table, or lockedTap while nothing
  // may be picked (canPick false). A drop that hands over ends it there.
  void carryAndDrop();
  // The drop table: releases the image and returns true when the drop is accepted.
  virtual bool onBabyClick() { return false; }
  // A refused drop of an image with a home: the fly-back (flyBack) and what the scene's refusal
  // costs.
  virtual void setTweenValue() {}
  // The pick table, by the name of the element tapped (nothing carried, picking allowed).
  virtual void pickTable(const std::string& /*name*/) {}
  // A tap with nothing carried while picking is not allowed: the taps a scene takes while its
  // story holds the objects back (a door, a cannon).
  virtual void lockedTap(const std::string& /*name*/) {}

  // The fly-back: makeFlyBack (in init) makes its two tweens, on x and on y, 0.4 seconds each with
  // a regular ease-out, idle, the end of the x tween calling onMotionFinish; flyBack sends the
  // held image from the pointer to `home`, in the coordinates of the image's parent.
  void makeFlyBack();
  void flyBack(engine::Point home);
  // The end of a fly-back: with the image and its home both still set, the scene takes its home
  // back (flyBackHome); then the home is forgotten and the image released.
  void onMotionFinish();
  virtual void flyBackHome(engine::DisplayObject& /*image*/, engine::DisplayObject& /*home*/) {}

  void attachHand();
  void hideMouse();
  void showMouse();
  void getGameTime(int seconds);

  // Whether the pointer lies within the element's bounding box (drawn or not, input or not).
  [[nodiscard]] bool pointerWithin(const std::string& element) const;
  // The pointer in the scene's own coordinates.
  [[nodiscard]] engine::Point pointer() const;
  void setInput(const std::string& element, bool takesInput);
  void goTo(const std::string& element, const std::string& label);
  void stopLoops(std::initializer_list<int> sounds);
  SoundController_Quillaby& sound() const;
  // The level's score slot of the shared state.
  int& scoreSlot() const;

  engine::Element<engine::MovieClip> clip(const std::string& path) { return {*this, path}; }
  engine::Element<engine::DisplayObject> bigHand{*this, "bigHand"};
  engine::Element<engine::MovieClip> gameBar{*this, "gameBar"};
  engine::Element<engine::TextField> scoreText{*this, "scoreText"};
  engine::Element<engine::TextField> txtTime{*this, "txtTime"};
  engine::Element<engine::MovieClip> btnPause{*this, "btnPause"};
  engine::Element<engine::DisplayObject> soundPannel{*this, "soundPannel"};

  // The scene's effect keys.
  std::map<std::string, EffectKey> effects_;

 private:
  int scene_;
  int level_;
  int framesPerSecond_;
};
