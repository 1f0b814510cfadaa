#pragma once
// The level card shown before each level: its picture and number, Start, and the circle logo.
// Each level's card stands on the frame of the level's first scene (the scenes' table,
// level_flow.hpp): the card stands at the frame numbered Quillaby::currentLevel.

#include "engine/library.hpp"
#include "game/quillaby.hpp"

class Tutorial_Quillaby : public Screen_Quillaby {
 public:
  static engine::ClassUses uses();

  // Shows the system cursor, listens for taps and stands at the frame numbered currentLevel.
  void init() override;
  // Stops listening.
  void remove() override;

 protected:
  void constructed() override;

 private:
  void onTap(engine::Event& event);
};
