#pragma once
// Level 1's table of clip classes: its scenes and the clips their art places, one part per
// scene. Each part is in the file that defines the scene's clips, beside their constructors and
// uses(), so the parts compile side by side.

#include "engine/library.hpp"

namespace level1 {

void registerClasses(engine::AssetLibrary& library);

void registerClassroom(engine::AssetLibrary& library);    // clips_classroom.cpp
void registerProfessions(engine::AssetLibrary& library);  // clips_professions.cpp

}  // namespace level1
