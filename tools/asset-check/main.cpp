// quillaby-asset-check: checks the shipped art against every class that uses it: the shell's,
// the game module's (Quillaby.so, beside this executable, as the game loads it) and the demo's.

#include <memory>

#include "asset_check.hpp"
#include "demo/demo_classes.hpp"
#include "engine/module.hpp"
#include "shell/shell.hpp"

int main(int argc, char** argv) {
  std::shared_ptr<engine::LoadedModule> module;  // open until the check is done
  return assetcheck::assetCheckMain(
      argc, argv,
      [&](engine::AssetLibrary& library) {
        shell::registerClasses(library);
        demo::registerDemoClasses(library);
        module = engine::LoadedModule::open(engine::executableDirectory() / "Quillaby.so", library);
      },
      QUILLABY_ASSETS_DIR);
}
