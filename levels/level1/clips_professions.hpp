#pragma once
// The professions mini game's scripted clips. Each calls the scene Step2_Quillaby on the frames
// its animation reaches: the tool panel reports that it has come in, Pomsy's match line opens
// the slots, the costume character's animations name their profession and hand on to the next
// turn, and Wendo's try-again loop ends his answer to a wrong tool.
//
// A clip finds the scene among its ancestors when its frame runs; built anywhere else (the asset
// checker, a test) it does nothing there. The holder of a pose clip is its parent: the figure it
// stands in.

#include <string>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/scene_clips.hpp"

class Step2_Quillaby;

namespace level1 {

// The scene this clip plays in, or nullptr.
Step2_Quillaby* professionsScene(const engine::DisplayObject& clip);

// Pomsy and Wendo pop in: frame 1 is empty and stopped; played, the clip grows the figure in
// and stops on its last frame.
class PopIn_Quillaby : public engine::MovieClip {
 public:
  PopIn_Quillaby();

 protected:
  void constructed() override;
};

// A caption over Pomsy or Wendo: frame 1 closed, frame 2 open (both stopped). Played from frame 1
// it opens; played from frame 2 it shrinks away and comes to rest on frame 1 again. Its child
// `hint` shows the line, one labelled frame each.
class Caption_Quillaby : public engine::MovieClip {
 public:
  Caption_Quillaby();
  static engine::ClassUses uses();
};

// The tool panel `optMc`. Played from frame 1 it comes in and stops on frame 4, where it calls
// optCame; played again it leaves and comes to rest on frame 1, out of view.
class toolsicon_457 : public engine::MovieClip {
 public:
  toolsicon_457();
  static engine::ClassUses uses();
};

// Pomsy's match line, long and short: the line, her caption taken away near its end, and
// matchDiagDone on its last frame.
class PomsyMatchLine : public engine::MovieClip {
 protected:
  PomsyMatchLine(int keyFrame, int captionFrame, int endFrame);
};
class Babystep2d4copy13_427 : public PomsyMatchLine {
 public:
  Babystep2d4copy13_427() : PomsyMatchLine(6, 42, 45) {}
};
class Babystep2d4copy8_446 : public PomsyMatchLine {
 public:
  Babystep2d4copy8_446() : PomsyMatchLine(6, 27, 30) {}
};

// Pomsy names the profession, long and short: the naming line (the scene's professionName), her
// caption taken away, and her figure back to "normal".
class PomsyNamingLine : public engine::MovieClip {
 protected:
  PomsyNamingLine(int keyFrame, int captionFrame, int endFrame);
};
class Babystep2d4copy14_428 : public PomsyNamingLine {
 public:
  Babystep2d4copy14_428() : PomsyNamingLine(6, 17, 20) {}
};
class Babystep2d4copy9_448 : public PomsyNamingLine {
 public:
  Babystep2d4copy9_448() : PomsyNamingLine(6, 13, 16) {}
};

// Pomsy sobbing: her hand shows the band frame of the shared state (bare all through Level 1).
class Babysobbingcopy_455 : public engine::MovieClip {
 public:
  Babysobbingcopy_455();
  static engine::ClassUses uses();
};

// Wendo names the profession (the farmer and the firefighter).
class wendonormalminigamecopy_404 : public engine::MovieClip {
 public:
  wendonormalminigamecopy_404();
};

// Wendo's answer to a wrong tool, a talk loop that never stops by itself: its second counted
// pass calls tryAgainDone, which moves him back to "normal". His think-it-over answer runs the
// same loop in another drawing.
class wendonormalminigamecopy4_403 : public engine::MovieClip {
 public:
  wendonormalminigamecopy4_403();
};

// The costume character's profession animations. The three loops count their passes in the
// scene's mixCnt: the naming on the first pass, the hand-on on the last.
class ProfessionLoop : public engine::MovieClip {
 protected:
  ProfessionLoop(int countFrame, const char* profession, int lastPass);
};
class gorvincookcopy_390 : public ProfessionLoop {
 public:
  gorvincookcopy_390() : ProfessionLoop(9, "chef", 4) {}
  static engine::ClassUses uses();
};
class gorvinfarmercopy_479 : public ProfessionLoop {
 public:
  gorvinfarmercopy_479();
};
class gorvinpainterfiremencopy_499 : public ProfessionLoop {
 public:
  gorvinpainterfiremencopy_499() : ProfessionLoop(7, "fire", 4) {}
};
class gorvinpaintercopy_487 : public engine::MovieClip {
 public:
  gorvinpaintercopy_487();
};
class gorvinpainterdoctercopy_513 : public engine::MovieClip {
 public:
  gorvinpainterdoctercopy_513();
};

// A flame of the firefighter's turn: it rests on frame 1 until the right drop plays it, and goes
// out on frame 10, where the crackling stops.
class _207_09_036_flamecomp_492 : public engine::MovieClip {
 public:
  _207_09_036_flamecomp_492();
};

// The stethoscope's drag image: neither it nor its child takes pointer input.
class Dstethocfxc_472 : public engine::MovieClip {
 public:
  Dstethocfxc_472();
  static engine::ClassUses uses();
};

}  // namespace level1
