#include "game/register.hpp"

#include "game/container.hpp"
#include "game/quillaby.hpp"
#include "game/screens/credit_screen.hpp"
#include "game/screens/exit_screen.hpp"
#include "game/screens/instruction.hpp"
#include "game/screens/setting_screen.hpp"
#include "game/screens/sound_switch.hpp"
#include "game/screens/tutorial.hpp"
#include "game/screens/welcome.hpp"
#include "levels/level1/register.hpp"
#include "links/register.hpp"

namespace game {

// One row per class, by the symbol name the art and the code use. Append new rows at the end.
void registerClasses(engine::AssetLibrary& library) {
  library.registerClass<Quillaby>("Quillaby");
  library.registerClass<Container_Quillaby>("Container_Quillaby");
  library.registerClass<Welcome_Quillaby>("Welcome_Quillaby");
  library.registerClass<Instruction_Quillaby>("Instruction_Quillaby");
  library.registerClass<SettingScreen_Quillaby>("SettingScreen_Quillaby");
  library.registerClass<SoundSymbol_Quillaby>("SoundSymbol_Quillaby");
  library.registerClass<SoundSymbol1_Quillaby>("SoundSymbol1_Quillaby");
  library.registerClass<CreditScreen_Quillaby>("CreditScreen_Quillaby");
  library.registerClass<ExitScreen_Quillaby>("ExitScreen_Quillaby");
  library.registerClass<Tutorial_Quillaby>("Tutorial_Quillaby");

  // The link buttons that the game frame's screens place.
  links::registerClasses(library);

  // Level 1: the classroom and its clips.
  level1::registerClasses(library);
}

}  // namespace game
