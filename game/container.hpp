#pragma once
// The scene container: the plain holder that the controller makes anew each time a scene is to
// run. It builds the scene numbered Quillaby::currentLevel (its class named by the scenes'
// table, level_flow.hpp, and made through the asset library's registry), relays every tick and the
// pointer-down, up, move, over and out events to the scene's hooks, and when the scene is left stops and
// dismantles it completely. A container is never reused.

#include <memory>
#include <string>

#include "engine/events.hpp"
#include "engine/movieclip.hpp"
#include "game/step.hpp"

class Container_Quillaby : public engine::MovieClip {
 public:
  Container_Quillaby();
  ~Container_Quillaby() override;

  // Whether a scene of that number can be built: in range, and its class registered as a scene.
  // When not, the reason (naming the number and the class) goes to `why`.
  [[nodiscard]] static bool canBuild(int sceneNumber, std::string* why = nullptr);

  // Builds the scene numbered Quillaby::currentLevel, adds it, stops it at frame 1, calls its
  // init() and starts the six relays. Returns false, after reporting the error, when no scene
  // could be built (the number is out of range, its class is not registered or is no scene, or
  // its constructor threw); the container then stays empty and listens to nothing.
  bool init();

  // Tears the scene down: its removeLoopSounds(), the six relays off, every clip of the scene
  // stopped, its children removed, the scene taken off and `step` emptied. Safe to call from
  // inside one of the scene's own hooks, and more than once.
  void removeListeners();

  // The relays: each passes its event on, unchanged, to the scene's hook of the same name.
  void onDown(engine::Event& event);
  void onUp(engine::Event& event);
  void onMove(engine::Event& event);
  void onOut(engine::Event& event);
  void onOver(engine::Event& event);
  void onEnter(engine::Event& event);

  // Stops `clip` and every timeline clip below it, walking children in index order.
  static void stopAllClips(engine::DisplayObjectContainer& node);

  // The scene held; empty before init and after teardown.
  std::shared_ptr<Step_Quillaby> step;

 private:
  // Slots of the six relays, in the order they are added.
  enum Slot { kDown, kEnter, kMove, kOut, kOver, kUp };
};
