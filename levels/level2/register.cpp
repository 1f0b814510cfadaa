/*
 * Registers level 2's clip classes by running its three parts.
 */
#include "levels/level2/register.hpp"

namespace level2 {

void registerClasses(engine::AssetLibrary& library) {
  registerSunrise(library);
  registerFlowerCard(library);
  registerPartyRoom(library);
}

}  // namespace level2
