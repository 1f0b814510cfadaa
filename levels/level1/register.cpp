#include "levels/level1/register.hpp"

#include "levels/level1/step1.hpp"

namespace level1 {

// One row per class, by the symbol name the art and the code use. Append new rows at the end.
void registerClasses(engine::AssetLibrary& library) {
  library.registerClass<Step1_Quillaby>("Step1_Quillaby");
}

}  // namespace level1
