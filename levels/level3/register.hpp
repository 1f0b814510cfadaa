#pragma once
// Level 3's table of clip classes: its scenes and the clips their art places.

#include "engine/library.hpp"

namespace level3 {

void registerClasses(engine::AssetLibrary& library);

}  // namespace level3
