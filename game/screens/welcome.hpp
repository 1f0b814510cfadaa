#pragma once
// The title screen: the game's name, the friends, and the buttons Play, instructions and
// settings (and a more-games button that only sounds). It lies at the back; the instructions
// and the settings are laid over it, and it keeps listening while they are.

#include "engine/library.hpp"
#include "game/quillaby.hpp"

class Welcome_Quillaby : public Screen_Quillaby {
 public:
  static engine::ClassUses uses();

  // Starts listening for taps (once).
  void init() override;
  // Stops listening.
  void remove() override;

 private:
  void onTap(engine::Event& event);
};
