/*
 * Sends each tap on the title screen to the controller by the name of the button hit. Play gives
 * this screen up for the level card, while the instructions and settings open over it. That is why
 * only the Play branch stops listening.
 */
#include "game/screens/welcome.hpp"

#include "game/screens/menu_support.hpp"

using Sounds = SoundController_Quillaby;

engine::ClassUses Welcome_Quillaby::uses() {
  return {{.path = "BtnPlay"},
          {.path = "BtnInstruction"},
          {.path = "BtnSetting"},
          {.path = "moreGames.BtnMoreGame"}};
}

void Welcome_Quillaby::init() {
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  menus::markButtons(*this, {"BtnPlay", "BtnInstruction", "BtnSetting", "moreGames.BtnMoreGame"});
}

void Welcome_Quillaby::remove() {
  removeEventListener(engine::EventType::Click, {this});
}

void Welcome_Quillaby::onTap(engine::Event& event) {
  const std::string& name = event.targetName();
  if (name == "BtnPlay") {
    Quillaby* q = menus::controllerOf(*this, name);
    // With no controller, Play leaves the screen listening and makes no sound.
    if (!q) return;
    remove();
    q->createTutorial();  // the level card of level 1 with its music; this screen is dropped
    menus::playSound(Sounds::SOUND_SELECTION);
  } else if (name == "BtnInstruction") {
    // The sound does not depend on the controller here: if the lookup fails, nothing opens but the
    // selection still plays.
    if (Quillaby* q = menus::controllerOf(*this, name)) q->createInstruction();
    menus::playSound(Sounds::SOUND_SELECTION);
  } else if (name == "BtnSetting") {
    if (Quillaby* q = menus::controllerOf(*this, name)) q->createSetting();
    menus::playSound(Sounds::SOUND_SELECTION);
  } else if (name == "BtnMoreGame") {
    menus::playSound(Sounds::SOUND_SELECTION);  // it opens nothing
  }
}
