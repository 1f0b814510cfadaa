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
  library.registerClasses({
      ENGINE_CLASS(Welcome_Quillaby),
      ENGINE_CLASS(Instruction_Quillaby),
      ENGINE_CLASS(SettingScreen_Quillaby),
      ENGINE_CLASS(SoundSymbol_Quillaby),
      ENGINE_CLASS(SoundSymbol1_Quillaby),
      ENGINE_CLASS(CreditScreen_Quillaby),
      ENGINE_CLASS(ExitScreen_Quillaby),
      ENGINE_CLASS(Tutorial_Quillaby),
  });

  // The shared interface clips, the pause screen and the end screens with their clips.
  library.registerClasses({
      ENGINE_CLASS(Levelup_341),
      ENGINE_CLASS(star_appe4_01_343),
      ENGINE_CLASS(nextBTcopy_351),
      ENGINE_CLASS(Mc_pausebuttoncopy_329),
      ENGINE_CLASS(Mc_photo_frame_1_360),
      ENGINE_CLASS(PYLogo_Quillaby),
      ENGINE_CLASS(CorvellEntertainment_16),
      ENGINE_CLASS(MusicBTcopy_34),
      engine::classRow<MusicBTcopy_34>("EffectsBTcopy_Quillaby"),
      ENGINE_CLASS(_1stpausecopy_330),
      ENGINE_CLASS(Babystndstpbandfixwendo_1226),
      ENGINE_CLASS(PauseScreen_Quillaby),
      ENGINE_CLASS(YouLose_Quillaby),
      ENGINE_CLASS(YouWin_Quillaby),
      ENGINE_CLASS(Babymakingsmileycopy_1710),
      ENGINE_CLASS(Mc_paper_3copy3_1712),
      ENGINE_CLASS(Babyshokingulose_1709),
      ENGINE_CLASS(BabystndstphappyQlbywendocopy_1738),
  });

  // The link buttons that the game frame's screens place.
  links::registerClasses(library);
}

}  // namespace game
