#pragma once
// The credits, laid over the settings: who made the game, buttons to the family's web portal
// and to the maker's, an address that does nothing, and Back to the settings.

#include "engine/library.hpp"
#include "game/quillaby.hpp"

class CreditScreen_Quillaby : public Screen_Quillaby {
 public:
  static engine::ClassUses uses();

  void init() override;
  void removeListeners();
  void remove() override { removeListeners(); }

 private:
  void onTap(engine::Event& event);
};
