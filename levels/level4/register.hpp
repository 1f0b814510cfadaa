#pragma once
// Level 4's table of clip classes: its scenes and the clips their art places.

#include "engine/library.hpp"

namespace level4 {

void registerClasses(engine::AssetLibrary& library);

}  // namespace level4
