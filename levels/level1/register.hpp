#pragma once
// Level 1's table of clip classes: the classroom scene and the clips its art places.

#include "engine/library.hpp"

namespace level1 {

void registerClasses(engine::AssetLibrary& library);

}  // namespace level1
