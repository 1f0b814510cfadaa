#include "game/register.hpp"

#include "game/container.hpp"
#include "game/quillaby.hpp"

namespace game {

// One row per class, by the symbol name the art and the code use. Append new rows at the end.
void registerClasses(engine::AssetLibrary& library) {
  library.registerClass<Quillaby>("Quillaby");
  library.registerClass<Container_Quillaby>("Container_Quillaby");
}

}  // namespace game
