#pragma once
// The base of every scene. A scene is one stretch of play with its own art (its timeline) and
// rules: the container (container.hpp) builds it, calls its hooks and tears it down when the
// game leaves it. Every hook is empty here; a scene overrides the ones it uses.
//
// The display tree while a scene runs is exactly: controller -> container -> scene -> art. A
// scene reaches the controller as its parent's parent (controller() below).

#include <string>

#include "engine/events.hpp"
#include "engine/movieclip.hpp"
#include "engine/ticker.hpp"

class Quillaby;

class Step_Quillaby : public engine::MovieClip {
 public:
  // Step states that some scenes keep in CurrentStep.
  static constexpr int READY = 0;
  static constexpr int EXECUTING = 1;

  Step_Quillaby();
  ~Step_Quillaby() override;

  // The hooks, in slot order. The container calls init once the scene is built, added and
  // stopped at frame 1; onDown, onUp, onMove, onOut and onOver for the pointer events that
  // reach the container; onEnter on every tick; removeLoopSounds first thing at teardown.
  // Nothing calls onRoll or resetPause.
  virtual void init();
  virtual void onDown(engine::Event& event);
  virtual void onUp(engine::Event& event);
  virtual void onMove(engine::Event& event);
  virtual void onRoll(engine::Event& event);
  virtual void onEnter(engine::Event& event);
  virtual void onOut(engine::Event& event);
  virtual void onOver(engine::Event& event);
  virtual void resetPause();
  virtual void removeLoopSounds();

  // What the shared clips a scene holds call back (the photo flash of the main scenes): play the
  // sound an effect key names, and the end of the flash. Empty here; a scene that holds those
  // clips overrides them.
  virtual void playEffects(const std::string& /*key*/) {}
  virtual void photoDone() {}

  // The controller two levels up; throws engine::ElementError when the scene does not stand in
  // a container under the controller (before it is added, or once it has been torn down).
  [[nodiscard]] Quillaby& controller() const;

  // Ends when the scene is torn down: a tween made with lifetime().watch() as its life, or a
  // listener tied to it, never calls into a scene that has been left.
  [[nodiscard]] engine::Lifetime& lifetime() { return life_; }
  [[nodiscard]] const engine::Lifetime& lifetime() const { return life_; }
  // The scene has been left (torn down by its container): nothing of it may run any more.
  [[nodiscard]] bool left() const { return !life_.alive(); }

  int CurrentStep = 0;
  bool pauseGame = false;

 private:
  engine::Lifetime life_;
};
