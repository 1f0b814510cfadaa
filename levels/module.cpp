// The game module's entry: the shell opens Quillaby.so and calls this once for its runtime. It
// names the module's top class, the controller "Quillaby", which the shell constructs, and
// registers every clip class of the game into the asset library: the game frame's, then each
// level's.

#include "engine/module.hpp"

#include <type_traits>

#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "levels/register.hpp"

extern "C" void quillaby_module_register(engine::ModuleClasses& classes, engine::AssetLibrary& library) {
  levels::registerModule(library);
  // Built through the asset library, so the controller gets its timeline like every clip.
  classes.add("Quillaby", [] { return engine::runtime().library().create("Quillaby"); });
}

// The shell looks the entry up by name; this keeps its type in step with the engine's.
static_assert(std::is_same_v<decltype(&quillaby_module_register), engine::ModuleEntry>);
