/*
 * Gives a scene its first step number, event handlers that do nothing, and a checked way up to the
 * game controller.
 */
#include "game/step.hpp"

#include "engine/library.hpp"
#include "game/quillaby.hpp"

Step_Quillaby::Step_Quillaby() = default;
Step_Quillaby::~Step_Quillaby() = default;

void Step_Quillaby::init() {
  CurrentStep = 1;
}
void Step_Quillaby::onDown(engine::Event&) {}
void Step_Quillaby::onUp(engine::Event&) {}
void Step_Quillaby::onMove(engine::Event&) {}
void Step_Quillaby::onRoll(engine::Event&) {}
void Step_Quillaby::onEnter(engine::Event&) {}
void Step_Quillaby::onOut(engine::Event&) {}
void Step_Quillaby::onOver(engine::Event&) {}
void Step_Quillaby::resetPause() {}
void Step_Quillaby::removeLoopSounds() {}

// Climbs two levels, from the scene to its container and on to the controller. It returns a
// reference, so a broken chain throws, and the message tells a missing container from a misplaced
// one.
Quillaby& Step_Quillaby::controller() const {
  auto* holder = parent();
  auto* game = holder ? dynamic_cast<Quillaby*>(holder->parent()) : nullptr;
  if (!game) {
    throw engine::ElementError("scene " + symbolName() +
                               (holder ? " stands in a container that is not under the game controller"
                                       : " is not in a scene container (not built yet, or already left)"));
  }
  return *game;
}
