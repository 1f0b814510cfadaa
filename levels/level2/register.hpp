#pragma once
// Level 2's table of clip classes: its scenes and the clips their art places, one part per
// scene. Each part is in the file that defines the scene's clips, beside their constructors and
// uses(), so the parts compile side by side.

#include "engine/library.hpp"

namespace level2 {

void registerClasses(engine::AssetLibrary& library);

void registerSunrise(engine::AssetLibrary& library);     // step3.cpp
void registerFlowerCard(engine::AssetLibrary& library);  // clips_flowercard.cpp
void registerPartyRoom(engine::AssetLibrary& library);   // clips_partyroom.cpp

}  // namespace level2
