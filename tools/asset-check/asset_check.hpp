#pragma once
// The asset checker: loads the art, builds every symbol once, and confirms that each element
// and label a registered class declares it uses (ClassUses) is there in the art. The game's tests
// call checkAssets with the game's own registry; quillaby-asset-check runs it from the command line.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "engine/library.hpp"

namespace assetcheck {

// Builds every symbol and every registered class once, and checks every class's declared uses.
// Writes one line per fault to `out` and returns how many there were. Runs inside the live
// engine runtime, or makes one for the check when there is none.
int checkAssets(engine::AssetLibrary& library, std::ostream& out);

// Loads the files or folders into the library, reporting every load fault, then (when they
// loaded) runs checkAssets. Returns the number of faults.
int checkAssetFiles(engine::AssetLibrary& library, const std::vector<std::filesystem::path>& files,
                    std::ostream& out);

// The command line: quillaby-asset-check [FILE_OR_FOLDER...] (the source assets/ folder when
// none is given). `registerClasses` fills the registry before the check. Returns the exit code:
// 0 when all is well, 1 with faults, 2 for a bad command line.
int assetCheckMain(int argc, char** argv, const std::function<void(engine::AssetLibrary&)>& registerClasses,
                   const std::filesystem::path& defaultFolder);

// The engine's demonstration classes, which the shipped demo art is checked against.
void registerDemoClasses(engine::AssetLibrary& library);

}  // namespace assetcheck
