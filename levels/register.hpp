#pragma once
// The levels' tables of clip classes, and what the game module registers. Registration runs
// downward: the game frame's table (game/register.hpp) knows no level; this one calls the game
// frame's and then each level's.

#include "engine/library.hpp"

namespace levels {

// Every level's scenes and clips, level by level.
void registerClasses(engine::AssetLibrary& library);

// Everything the game module registers: the game frame's classes, then every level's.
void registerModule(engine::AssetLibrary& library);

}  // namespace levels
