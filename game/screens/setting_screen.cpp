#include "game/screens/setting_screen.hpp"

#include "game/screens/menu_support.hpp"
#include "links/url_handler.hpp"

using Sounds = SoundController_Quillaby;

engine::ClassUses SettingScreen_Quillaby::uses() {
  return {{.path = "BtnBack"},           {.path = "BtnCredit"},        {.path = "links.BtnFacebook"},
          {.path = "links.BtnRate"},     {.path = "soundBn.s1"},       {.path = "soundBn.s2"},
          {.path = "soundBnEffects.s3"}, {.path = "soundBnEffects.s4"}};
}

void SettingScreen_Quillaby::init() {
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  menus::markButtons(*this, {"BtnBack", "BtnCredit", "links.BtnFacebook", "links.BtnRate"});
}

void SettingScreen_Quillaby::removeListeners() {
  removeEventListener(engine::EventType::Click, {this});
}

void SettingScreen_Quillaby::onTap(engine::Event& event) {
  // The rate and social buttons are found by name wherever they sit on the screen.
  const std::string& name = event.targetName();
  if (name == "BtnBack") {
    Quillaby* q = menus::controllerOf(*this, name);
    if (!q) return;
    removeListeners();
    q->removeSettingScreen();
    menus::playSound(Sounds::SOUND_SELECTION);
  } else if (name == "BtnCredit") {
    if (Quillaby* q = menus::controllerOf(*this, name)) q->createCreditScreen();  // over these settings
    menus::playSound(Sounds::SOUND_SELECTION);
  } else if (name == "BtnFacebook") {
    menus::openPage("PYGFBLogo");  // the family's social page, the same for every portal
    menus::playSound(Sounds::SOUND_SELECTION);
  } else if (name == "BtnRate") {
    URLHandler::openAPKMoreGames();  // the selected portal's more-games page
    menus::playSound(Sounds::SOUND_SELECTION);
  }
}
