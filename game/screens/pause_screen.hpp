#pragma once
// The pause screen, laid over a scene while the game is paused. The controller makes it once (in
// Main) and keeps it for the run; pauseGame puts it on top, calls init and puts a still picture
// of the scene at the back of it, under all of its own art; unpauseGame calls remove and takes
// it off. The screen itself keeps the music switch `soundBn` and the effects switch
// `soundBnEffects` (face 1 on, face 2 off), resumes with `btnPlay`, gives the scene up for the
// title screen with `BtnHome`, and shows the circle logo. Its full-stage backdrop takes every
// press, so nothing of the scene beneath is touched while it stands.
//
// The switches only set Quillaby::musicOff and soundOff: during the pause both volumes are 0
// already, and unpauseGame gives back the playing volume of each category that is switched on.

#include "engine/library.hpp"
#include "game/quillaby.hpp"

class PauseScreen_Quillaby : public Screen_Quillaby {
 public:
  static constexpr int kOnFace = 1;
  static constexpr int kOffFace = 2;

  static engine::ClassUses uses();

  // Hides the system cursor, listens for taps, and shows each switch's face from its flag.
  void init() override;
  // Stops listening.
  void remove() override;

  engine::Element<engine::MovieClip> soundBn{*this, "soundBn"};
  engine::Element<engine::MovieClip> soundBnEffects{*this, "soundBnEffects"};

 protected:
  void constructed() override;

 private:
  void onTap(engine::Event& event);
  // Shows a switch at a face; a switch missing from the art is reported.
  void showFace(const engine::Element<engine::MovieClip>& toggle, int face);
};
