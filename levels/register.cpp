#include "levels/register.hpp"

#include "game/register.hpp"
#include "levels/level1/register.hpp"
#include "levels/level2/register.hpp"
#include "levels/level3/register.hpp"
#include "levels/level4/register.hpp"

namespace levels {

// One row per level. A level's scenes are named in the scenes' table (game/level_flow.hpp); the
// classes here make them.
void registerClasses(engine::AssetLibrary& library) {
  level1::registerClasses(library);  // the classroom, the professions and their clips
  level2::registerClasses(library);  // the sunrise, the party room, the flower card and their clips
  level3::registerClasses(library);  // the band-making mini game and its clips
  level4::registerClasses(library);  // the carnival ride, the food stall and their clips
}

void registerModule(engine::AssetLibrary& library) {
  game::registerClasses(library);
  registerClasses(library);
}

}  // namespace levels
