#pragma once
// The game frame's table of clip classes: every class the asset library builds by name.

#include "engine/library.hpp"

namespace game {

// Registers the controller, the scene container, the game frame's screens and clips, and the
// link buttons those screens place.
void registerClasses(engine::AssetLibrary& library);

}  // namespace game
