#pragma once
// The flower-card mini game's scripted clips: the shaking item buttons, the petals whose glue
// spreads when the scene starts them, Pomsy's calls and praises, and her happy pose. Each finds
// the scene Step5_Quillaby among its ancestors when its frame runs; built anywhere else (the
// asset checker, a test) it plays its frames and calls nothing.

#include <string>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/scene_clips.hpp"

class Step5_Quillaby;

namespace level2 {

// The flower-card scene this clip plays in, or nullptr.
Step5_Quillaby* flowerCardScene(const engine::DisplayObject& clip);

// An item button (leaf, glue, smiley, photo): it rests on frame 1 until the scene plays it, then
// shakes with its sound; every third pass starts again at frame 2 with the sound, the others at
// "fr_cnt". A tap anywhere on it reports the button itself.
class Mc_mini_game_button_1_816 : public engine::MovieClip {
 public:
  Mc_mini_game_button_1_816();
  static engine::ClassUses uses();
};

// A petal glued in both passes: the first glue spreads over frames 2 to 8, the second over 9 to
// 15; each stop tells the scene that the glue has set.
class Mc_paper_7_797 : public ScenePose<Step5_Quillaby> {
 public:
  Mc_paper_7_797();
};

// The petal glued in the first pass only: its glue sets on frame 9.
class Mc_paer_leafcopy_803 : public ScenePose<Step5_Quillaby> {
 public:
  Mc_paer_leafcopy_803();
};

// One of Pomsy's calls after a wrong drop: the line on its key frame, and her figure back to
// "normal" on its last.
class PomsyCall : public ScenePose<Step5_Quillaby> {
 protected:
  PomsyCall(const char* key, int keyFrame, int lastFrame);
};

// One of Pomsy's praises: the line on its key frame; on its last it stops and tells the scene
// which praise (the label her figure stands on) has ended.
class PomsyPraise : public ScenePose<Step5_Quillaby> {
 protected:
  PomsyPraise(const char* key, int keyFrame, int lastFrame);
};

}  // namespace level2

// Pomsy's voice clips. The art carries two sets with the same actions on other frames; her
// figure in this scene holds the first.
class Babystep2oops_418 : public level2::PomsyCall {
 public:
  Babystep2oops_418() : PomsyCall("oops", 7, 11) {}
};
class Babystep2focus_421 : public level2::PomsyCall {
 public:
  Babystep2focus_421() : PomsyCall("focus", 5, 26) {}
};
class Babystep2d4copy10_423 : public level2::PomsyCall {
 public:
  Babystep2d4copy10_423() : PomsyCall("comeOn", 4, 13) {}
};
class Babystep2d4copy11_424 : public level2::PomsyPraise {
 public:
  Babystep2d4copy11_424() : PomsyPraise("good", 4, 14) {}
};
class Babystep2d4copy12_426 : public level2::PomsyPraise {
 public:
  Babystep2d4copy12_426() : PomsyPraise("superb", 4, 18) {}
};
class Babystep2d4awesome_429 : public level2::PomsyPraise {
 public:
  Babystep2d4awesome_429() : PomsyPraise("awesome", 6, 20) {}
};
class Babystep2d4copy15_440 : public level2::PomsyCall {
 public:
  Babystep2d4copy15_440() : PomsyCall("oops", 3, 11) {}
};
class Babystep2d4copy16_442 : public level2::PomsyCall {
 public:
  Babystep2d4copy16_442() : PomsyCall("focus", 4, 8) {}
};
class Babystep2d4copy18_444 : public level2::PomsyPraise {
 public:
  Babystep2d4copy18_444() : PomsyPraise("good", 4, 16) {}
};
class Babystep2d4copy19_445 : public level2::PomsyPraise {
 public:
  Babystep2d4copy19_445() : PomsyPraise("superb", 4, 11) {}
};
class Babystep2d4copy20_449 : public level2::PomsyPraise {
 public:
  Babystep2d4copy20_449() : PomsyPraise("awesome", 5, 14) {}
};

// Pomsy's happy pose: on frames 1, 4 and 7 her hand shows the band frame of the shared state.
class Babyhappycopy_451 : public engine::MovieClip {
 public:
  Babyhappycopy_451();
  static engine::ClassUses uses();
};
