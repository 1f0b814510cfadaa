/*
 * Registers level 4's clip classes, one scene's table after another.
 */
#include "levels/level4/register.hpp"

namespace level4 {

void registerClasses(engine::AssetLibrary& library) {
  registerBusTrip(library);
  registerRide(library);
  registerStall(library);
}

}  // namespace level4
