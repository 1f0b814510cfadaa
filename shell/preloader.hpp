#pragma once
// The preloader clips of the shell's art (frame numbers from 1):
//
//   BRP_Brindlepot_preloader_animationpre_61   the shell's element `bar`: the opening animation,
//                                              holding two start clips `bar` and `bar1`.
//                                              12: stop; the shell's playBar1().
//   Sorvik_preloader_BarDisplay_sg_gfxprecopy_64
//                                              a start clip: the growing bar, then the start
//                                              button `start2`. 1: stop. 126: stop; from now on
//                                              a tap on `start2` calls the shell's loadSwf().
//   buttonspre_71                              the start button's look: a hand pointer while
//                                              the pointer is over it.

#include "engine/library.hpp"
#include "engine/movieclip.hpp"

namespace shell {

class MainClass;

class BRP_Brindlepot_preloader_animationpre_61 : public engine::MovieClip {
 public:
  static constexpr int kPlayBarsFrame = 12;

  BRP_Brindlepot_preloader_animationpre_61();
  static engine::ClassUses uses() { return {{.path = "bar"}, {.path = "bar1"}}; }
};

class Sorvik_preloader_BarDisplay_sg_gfxprecopy_64 : public engine::MovieClip {
 public:
  static constexpr int kStartFrame = 126;

  Sorvik_preloader_BarDisplay_sg_gfxprecopy_64();
  static engine::ClassUses uses() { return {{.path = "start2", .frame = kStartFrame}}; }

  // Whether a tap on `start2` now starts the game (from frame 126 on).
  [[nodiscard]] bool armed() const { return armed_; }

  engine::Element<engine::MovieClip> start2{*this, "start2"};

 private:
  void arm();

  bool armed_ = false;
};

class buttonspre_71 : public engine::MovieClip {
 public:
  buttonspre_71();
};

// The shell a preloader clip belongs to: `levels` steps up from the clip. Throws ElementError
// naming the clip when it does not stand there inside a MainClass.
MainClass& shellAbove(engine::MovieClip& clip, int levels);

}  // namespace shell
