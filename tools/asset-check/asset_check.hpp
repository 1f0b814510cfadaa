#pragma once
// The asset checker: loads the art, builds every symbol once, and confirms that each registered
// class has its symbol and that each element and label it declares it uses (ClassUses) is there
// in the art. The game's tests call checkAssets with the game's own registry; quillaby-asset-check
// runs it from the command line with every class of the shell, the game module and the demo.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/library.hpp"

namespace assetcheck {

// Which registered classes are checked against the art.
enum class Scope {
  EveryClass,      // the whole art: a class whose symbol is missing is a fault
  ClassesWithArt,  // a part of the art: only the classes whose symbol it holds
};

// Builds every symbol and every registered class once, and checks every class's declared uses.
// Writes one line per fault to `out` and returns how many there were. Runs inside the live
// engine runtime, or makes one for the check when there is none.
int checkAssets(engine::AssetLibrary& library, std::ostream& out, Scope scope = Scope::EveryClass);

// The same check for a part of the art: only the symbols and registered classes whose name, or
// whose file's name ("classroom.json"), holds one of `parts`. Nothing else is built, so only their
// files (and what they show) are parsed. A scene's tests check their own art this way; the whole
// check runs once, on the shipped art (assets.check_shipped).
int checkAssetsOf(engine::AssetLibrary& library, std::ostream& out, const std::vector<std::string>& parts);

// Loads the files or folders into the library, reporting every load fault, then (when they
// loaded) runs checkAssets. Returns the number of faults.
int checkAssetFiles(engine::AssetLibrary& library, const std::vector<std::filesystem::path>& files,
                    std::ostream& out, Scope scope = Scope::EveryClass);

// The command line: quillaby-asset-check [FILE_OR_FOLDER...]. Folders (the source assets/ folder
// when none is given) are the whole art, checked against every class (Scope::EveryClass); with
// single files, the classes whose symbols they hold. `registerClasses` fills the registry before the check
// and may throw to say it could not (the message is printed). Returns the exit code: 0 when all is well, 1
// with faults, 2 for a bad command line or classes that could not be registered.
int assetCheckMain(int argc, char** argv, const std::function<void(engine::AssetLibrary&)>& registerClasses,
                   const std::filesystem::path& defaultFolder);

}  // namespace assetcheck
