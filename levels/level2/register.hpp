#pragma once
// Level 2's table of clip classes: its scenes and the clips their art places.

#include "engine/library.hpp"

namespace level2 {

void registerClasses(engine::AssetLibrary& library);

}  // namespace level2
