/*
 * Ties name strings to the C++ types that the asset library builds for them. The compiler checks
 * the type in a row but not its string, so a misspelt name shows only at run time: for a screen,
 * the controller's makeScreen then reports an error and returns nullptr. The table therefore has
 * to be filled before the controller makes its first screen by name.
 */
#include "game/register.hpp"

#include "game/clips/shared_clips.hpp"
#include "game/container.hpp"
#include "game/quillaby.hpp"
#include "game/screens/credit_screen.hpp"
#include "game/screens/end_screens.hpp"
#include "game/screens/exit_screen.hpp"
#include "game/screens/instruction.hpp"
#include "game/screens/pause_screen.hpp"
#include "game/screens/setting_screen.hpp"
#include "game/screens/sound_switch.hpp"
#include "game/screens/tutorial.hpp"
#include "game/screens/welcome.hpp"
#include "links/register.hpp"

namespace game {

// One row per class, by the symbol name the art and the code use. Append new rows at the end.
void registerClasses(engine::AssetLibrary& library) {
  library.registerClass<Quillaby>("Quillaby", engine::ClassArt::DrawnByCode);
  library.registerClass<Container_Quillaby>("Container_Quillaby", engine::ClassArt::DrawnByCode);
  library.registerClass<Welcome_Quillaby>("Welcome_Quillaby");
  library.registerClass<Instruction_Quillaby>("Instruction_Quillaby");
  library.registerClass<SettingScreen_Quillaby>("SettingScreen_Quillaby");
  library.registerClass<SoundSymbol_Quillaby>("SoundSymbol_Quillaby");
  library.registerClass<SoundSymbol1_Quillaby>("SoundSymbol1_Quillaby");
  library.registerClass<CreditScreen_Quillaby>("CreditScreen_Quillaby");
  library.registerClass<ExitScreen_Quillaby>("ExitScreen_Quillaby");
  library.registerClass<Tutorial_Quillaby>("Tutorial_Quillaby");

  // The shared interface clips, the pause screen and the end screens with their clips.
  library.registerClass<Levelup_341>("Levelup_341");
  library.registerClass<star_appe4_01_343>("star_appe4_01_343");
  library.registerClass<nextBTcopy_351>("nextBTcopy_351");
  library.registerClass<Mc_pausebuttoncopy_329>("Mc_pausebuttoncopy_329");
  library.registerClass<Mc_photo_frame_1_360>("Mc_photo_frame_1_360");
  library.registerClass<PYLogo_Quillaby>("PYLogo_Quillaby");
  library.registerClass<CorvellEntertainment_16>("CorvellEntertainment_16");
  library.registerClass<MusicBTcopy_34>("MusicBTcopy_34");
  // The same class under a second name: a change to MusicBTcopy_34 affects both symbols.
  library.registerClass<MusicBTcopy_34>("EffectsBTcopy_Quillaby");
  library.registerClass<_1stpausecopy_330>("_1stpausecopy_330");
  library.registerClass<Babystndstpbandfixwendo_1226>("Babystndstpbandfixwendo_1226");
  library.registerClass<PauseScreen_Quillaby>("PauseScreen_Quillaby");
  library.registerClass<YouLose_Quillaby>("YouLose_Quillaby");
  library.registerClass<YouWin_Quillaby>("YouWin_Quillaby");
  // This clip and the next two drive the lose animation through their frame scripts. This one
  // sends the screen's orangePaper to frame 2 and its own holder to "shockAnim";
  // Babyshokingulose_1709 then counts kPasses passes before "sobbing". Without its row, a clip
  // would lack those scripts and the chain would stop there.
  library.registerClass<Babymakingsmileycopy_1710>("Babymakingsmileycopy_1710");
  library.registerClass<Mc_paper_3copy3_1712>("Mc_paper_3copy3_1712");
  library.registerClass<Babyshokingulose_1709>("Babyshokingulose_1709");
  // Its end frame calls wendoWishDone on the YouWin_Quillaby two parents up, which starts both
  // laugh poses and their sounds.
  library.registerClass<BabystndstphappyQlbywendocopy_1738>("BabystndstphappyQlbywendocopy_1738");

  // The link buttons that the game frame's screens place.
  links::registerClasses(library);
}

}  // namespace game
