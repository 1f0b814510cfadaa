#pragma once
// Level 4's table of clip classes: its scenes and the clips their art places, one part per
// scene. Each part is in the file that defines the scene's clips, beside their constructors and
// uses(), so the parts compile side by side.

#include "engine/library.hpp"

namespace level4 {

void registerClasses(engine::AssetLibrary& library);

void registerBusTrip(engine::AssetLibrary& library);  // clips_bus.cpp
void registerRide(engine::AssetLibrary& library);     // clips_ride.cpp
void registerStall(engine::AssetLibrary& library);    // clips_stall.cpp

}  // namespace level4
