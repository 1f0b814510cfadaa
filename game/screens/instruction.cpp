/*
 * Closes the instructions on a tap on BtnBack, with the controller taking the screen off.
 */
#include "game/screens/instruction.hpp"

#include "game/screens/menu_support.hpp"

using Sounds = SoundController_Quillaby;

engine::ClassUses Instruction_Quillaby::uses() {
  return {{.path = "BtnBack"}};
}

void Instruction_Quillaby::init() {
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  menus::markButtons(*this, {"BtnBack"});
}

void Instruction_Quillaby::removeListeners() {
  removeEventListener(engine::EventType::Click, {this});
}

void Instruction_Quillaby::onTap(engine::Event& event) {
  if (event.targetName() != "BtnBack") return;
  Quillaby* q = menus::controllerOf(*this, "BtnBack");
  // Without a controller the screen stays up and must keep listening, so this check comes before
  // removeListeners.
  if (!q) return;
  removeListeners();
  q->removeInstructionScreen();
  menus::playSound(Sounds::SOUND_SELECTION);
}
