#pragma once
// The instructions, laid over the title screen: four pictures of how to play and a Back button.

#include "engine/library.hpp"
#include "game/quillaby.hpp"

class Instruction_Quillaby : public Screen_Quillaby {
 public:
  static engine::ClassUses uses();

  void init() override;
  void removeListeners();
  void remove() override { removeListeners(); }

 private:
  void onTap(engine::Event& event);
};
