#pragma once
// The start function of demonstrations and art checks: one symbol of the asset library alone on
// the stage, until the game's shell puts the game there instead.

#include <string>

#include "host.hpp"

namespace host {

// Registers the engine's demonstration classes, builds `symbol` and adds it to the stage under
// the name "root", so that a script can reach it (`waitfor root ready`).
StartFn showSymbol(std::string symbol);

}  // namespace host
