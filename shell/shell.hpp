#pragma once
// The shell's way in for the hosts: its clip classes and the start function that puts MainClass
// on the stage.

#include <memory>

#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "shell/main_class.hpp"

namespace shell {

// The shell's clip classes: MainClass and the preloader clips.
void registerClasses(engine::AssetLibrary& library);

// The options of the game as shipped: the game module and the settings file beside the
// executable. A settings file that cannot be read is reported to `rt` and leaves the
// settings empty (no analytics); the game starts all the same.
ShellOptions executableOptions(engine::Runtime& rt);

// Registers the shell's classes, builds MainClass from the asset library, runs its start-up and
// puts it on the stage. Returns the shell.
std::shared_ptr<MainClass> startWith(engine::Runtime& rt, const ShellOptions& options);
// The start function of the `quillaby` executable: startWith(rt, executableOptions(rt)).
void start(engine::Runtime& rt);

}  // namespace shell
