/*
 * Registers the clip classes of level 3, celebration first, then bands.
 */
#include "levels/level3/register.hpp"

namespace level3 {

void registerClasses(engine::AssetLibrary& library) {
  registerCelebration(library);
  registerBands(library);
}

}  // namespace level3
