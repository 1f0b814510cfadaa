/*
 * Brings the shell up on a runtime. The options are gathered first, then the clip classes go into
 * the asset library, MainClass is created from it by name, started with the options and only then
 * put on the stage.
 */
#include "shell/shell.hpp"

#include "engine/module.hpp"
#include "shell/preloader.hpp"
#include "shell/settings.hpp"

namespace shell {

void registerClasses(engine::AssetLibrary& library) {
  library.registerClass<MainClass>("MainClass");
  library.registerClass<BRP_Brindlepot_preloader_animationpre_61>("BRP_Brindlepot_preloader_animationpre_61");
  library.registerClass<Sorvik_preloader_BarDisplay_sg_gfxprecopy_64>(
      "Sorvik_preloader_BarDisplay_sg_gfxprecopy_64");
  library.registerClass<buttonspre_71>("buttonspre_71");
}

ShellOptions executableOptions(engine::Runtime& rt) {
  ShellOptions options;
  try {
    // Set before the file is read, so a settings error still leaves the module directory filled
    // in.
    options.moduleDir = engine::executableDirectory();
    options.settings = readShellSettings(options.moduleDir / kSettingsFileName);
  } catch (const std::exception& e) {
    rt.reportError(std::string("shell settings: ") + e.what());
  }
  return options;
}

std::shared_ptr<MainClass> startWith(engine::Runtime& rt, const ShellOptions& options) {
  // Comes before createAs, which asks the library for one of these names.
  registerClasses(rt.library());
  auto main = rt.library().createAs<MainClass>("MainClass");
  main->startUp(options);
  rt.stage().addChild(main);
  return main;
}

void start(engine::Runtime& rt) {
  startWith(rt, executableOptions(rt));
}

}  // namespace shell
