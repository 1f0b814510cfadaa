#include "game/screens/credit_screen.hpp"

#include "game/screens/menu_support.hpp"

using Sounds = SoundController_Quillaby;

engine::ClassUses CreditScreen_Quillaby::uses() {
  return {{.path = "BtnBack"}, {.path = "btnPYGUrl"}, {.path = "btnZNTUrl"}, {.path = "ourURL"}};
}

void CreditScreen_Quillaby::init() {
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  menus::markButtons(*this, {"BtnBack", "btnPYGUrl", "btnZNTUrl"});
}

void CreditScreen_Quillaby::removeListeners() {
  removeEventListener(engine::EventType::Click, {this});
}

void CreditScreen_Quillaby::onTap(engine::Event& event) {
  const std::string& name = event.targetName();
  if (name == "BtnBack") {
    Quillaby* q = menus::controllerOf(*this, name);
    if (!q) return;
    removeListeners();
    q->removeCreditScreen();  // the settings beneath are on top again
    menus::playSound(Sounds::SOUND_SELECTION);
  } else if (name == "btnPYGUrl") {
    menus::openPage("PYGLogo");  // the family's web portal; no sound
  } else if (name == "btnZNTUrl") {
    menus::openPage("ZNTLogo");  // the maker's web portal; no sound
  }
  // ourURL, like any other name, does nothing.
}
