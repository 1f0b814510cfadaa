#pragma once
// The game frame's table of clip classes: every class the asset library builds by name.

#include "engine/library.hpp"

namespace game {

// Registers the controller, the scene base's container and the game frame's screens and clips.
void registerClasses(engine::AssetLibrary& library);

}  // namespace game
