#pragma once
// Level 3's table of clip classes: its scenes and the clips their art places, one part per
// scene. Each part is in the file that defines the scene's clips, beside their constructors and
// uses(), so the parts compile side by side.

#include "engine/library.hpp"

namespace level3 {

void registerClasses(engine::AssetLibrary& library);

void registerCelebration(engine::AssetLibrary& library);  // clips_celebration.cpp
void registerBands(engine::AssetLibrary& library);        // clips_bands.cpp

}  // namespace level3
