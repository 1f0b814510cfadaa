#pragma once
// The engine's demonstration classes, for the demonstration art in assets/demo/: what
// `quillaby --headless --root DemoScene` shows and what the asset checker checks that art against.

#include "engine/library.hpp"

namespace demo {

void registerDemoClasses(engine::AssetLibrary& library);

}  // namespace demo
