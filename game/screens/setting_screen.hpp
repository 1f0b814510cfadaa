#pragma once
// The settings, laid over the title screen: the music switch `soundBn` and the effects switch
// `soundBnEffects` (sound_switch.hpp), Back, the credits, and a group with the rate button and
// the family's social page.

#include "engine/library.hpp"
#include "game/quillaby.hpp"

class SettingScreen_Quillaby : public Screen_Quillaby {
 public:
  static engine::ClassUses uses();

  void init() override;
  void removeListeners();
  void remove() override { removeListeners(); }

 private:
  void onTap(engine::Event& event);
};
