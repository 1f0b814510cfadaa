/*
 * Registers the classroom's clip classes, then those of the professions game.
 */
#include "levels/level1/register.hpp"

namespace level1 {

void registerClasses(engine::AssetLibrary& library) {
  registerClassroom(library);
  registerProfessions(library);
}

}  // namespace level1
