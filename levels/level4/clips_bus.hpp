#pragma once
// The bus trip's scripted clips. The scene tells its story by moving its seated characters to
// frame labels; under a label stands an animation of one of these classes, whose frame actions
// play one of the scene's effect keys, count passes in a counter of the scene (H.loopCnt ...),
// move the character that holds the animation back to "normal", or call the scene back when the
// animation ends. The need bubbles, the roadside, the tray, the gift box and the greeting text
// are played by the scene or by themselves.
//
// A clip finds its scene among its ancestors each time a frame runs: built anywhere else (the
// asset checker, a test) it plays its frames and calls no scene.

#include <string>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/scene_clips.hpp"

class Step8_Quillaby;

namespace level4 {

// An animation that plays under one label of a character in the bus.
class BusPose : public ScenePose<Step8_Quillaby> {};

// A clip that stands on its first frame until it is played, plays once and stands on its last
// frame (the ribbon of the closing celebration).
class StillAtEnds : public engine::MovieClip {
 protected:
  void constructed() override;
};

// A need bubble of the bus trip: closed on frame 1, "canAct" on frame 3.
template <Who W>
class BusBubble : public NeedBubble {
 public:
  BusBubble() : NeedBubble(W, 3) {}
};

}  // namespace level4

// ---------------------------------------------------------------- the need bubbles

class hintbubblepmy_step4_1489 : public level4::BusBubble<Who::H> {  // bubbleH, Pomsy
 public:
  static engine::ClassUses uses();
};
class hintbubblepmy_step4copy_1498 : public level4::BusBubble<Who::T> {  // bubbleT, the teacher
 public:
  static engine::ClassUses uses();
};
class hintbubbleteachr_step4_1484 : public level4::BusBubble<Who::J> {  // bubbleJ, never opened
 public:
  static engine::ClassUses uses();
};
class hintbubbleteachr_step4copy3_1493 : public level4::BusBubble<Who::M> {  // bubbleM
 public:
  static engine::ClassUses uses();
};
class hintbubbleteachr_step4copy4_1496 : public level4::BusBubble<Who::K> {  // bubbleK
 public:
  static engine::ClassUses uses();
};
class hintbubbleteachr_step4copy_1497 : public level4::BusBubble<Who::A> {  // bubbleA
 public:
  static engine::ClassUses uses();
};

// ---------------------------------------------------------------- the balloon and the road

// Pomsy's "balloonAnim": three passes, each hands one more balloon (`hBalloon`) and takes one
// from the bunch she holds (`inBalloon` of `balloon`); the third ends with balloonDone.
class Babysitstpdwithballonfly_1413 : public level4::BusPose {
 public:
  Babysitstpdwithballonfly_1413();
  static engine::ClassUses uses();
};

// The roadside, looping while the bus drives: the chosen stop comes into view (frame 1 the ride,
// frame 5 the stall, in `stallMc` of `mc2`) and the roadside halts on frame 6 or 7.
class treespan_1293 : public level4::BusPose {
 public:
  treespan_1293();
  static engine::ClassUses uses();
};

class Tchr_Stndstep4d7_1328 : public level4::BusPose {  // the teacher, "foodDiag"
 public:
  Tchr_Stndstep4d7_1328();
  static engine::ClassUses uses();
};
class teffastep4d1copy_1343 : public level4::BusPose {  // Dalla, "fingerAnim"
 public:
  teffastep4d1copy_1343();
  static engine::ClassUses uses();
};

// The tray: away on frame 1; played, it comes in ("pop") and stands on 3; played on, it leaves
// on 4.
class Mc_tray_1_1468 : public level4::BusPose {
 public:
  Mc_tray_1_1468();
  static engine::ClassUses uses();
};

// The greeting text: hidden on frame 1 (and takes no taps); played, it stands up on 4; played
// again, it goes away and is back on frame 1 after 7.
class haapy_quillaby_text_1477 : public engine::MovieClip {
 public:
  haapy_quillaby_text_1477();
  static engine::ClassUses uses();
};

// ---------------------------------------------------------------- the gift giving

class Tchr_Stndnormalcopy3_1322 : public level4::BusPose {  // the teacher, "giftDiag"
 public:
  Tchr_Stndnormalcopy3_1322();
  static engine::ClassUses uses();
};
class Babysayok_1419 : public level4::BusPose {  // Pomsy, "okAnim"
 public:
  Babysayok_1419();
  static engine::ClassUses uses();
};
class Japni_sayok_1366 : public level4::BusPose {  // Oriko, "okAnim"
 public:
  Japni_sayok_1366();
  static engine::ClassUses uses();
};

// The teacher's clues, one under each child's name.
class Tchr_Stndstep4d2_1323 : public level4::BusPose {  // "ruffo"
 public:
  Tchr_Stndstep4d2_1323();
  static engine::ClassUses uses();
};
class Tchr_Stndstep4d5_1326 : public level4::BusPose {  // "oriko"
 public:
  Tchr_Stndstep4d5_1326();
  static engine::ClassUses uses();
};
class Tchr_Stndstep4d6_1327 : public level4::BusPose {  // "wendo"
 public:
  Tchr_Stndstep4d6_1327();
  static engine::ClassUses uses();
};
class Tchr_Stndstep4d3_1324 : public level4::BusPose {  // "dalla"
 public:
  Tchr_Stndstep4d3_1324();
  static engine::ClassUses uses();
};
class Tchr_Stndstep4d4_1325 : public level4::BusPose {  // "pomsy"
 public:
  Tchr_Stndstep4d4_1325();
  static engine::ClassUses uses();
};

// The answers to the clues.
class Babyhandatruffo_1420 : public level4::BusPose {  // Pomsy, "ruffoAnim"
 public:
  Babyhandatruffo_1420();
  static engine::ClassUses uses();
};
class Babyhandatoriko_1426 : public level4::BusPose {  // Pomsy, "orikoDiag"
 public:
  Babyhandatoriko_1426();
  static engine::ClassUses uses();
};
class Mc_Ulbrosayitsoriko_1386 : public level4::BusPose {  // Ruffo, "orikoDiag"
 public:
  Mc_Ulbrosayitsoriko_1386();
  static engine::ClassUses uses();
};
class Babyhandatwendo_1427 : public level4::BusPose {  // Pomsy, "wendoDiag"
 public:
  Babyhandatwendo_1427();
  static engine::ClassUses uses();
};
class Mc_Ulbrosayitswendo_1387 : public level4::BusPose {  // Ruffo, "wendoDiag"
 public:
  Mc_Ulbrosayitswendo_1387();
  static engine::ClassUses uses();
};
class Japni_atwendo_1369 : public level4::BusPose {  // Oriko, "wendoDiag"
 public:
  Japni_atwendo_1369();
  static engine::ClassUses uses();
};
class teffayeahcopy2_1347 : public level4::BusPose {  // Dalla, "itsDiag"
 public:
  teffayeahcopy2_1347();
  static engine::ClassUses uses();
};
class Babyshowing_pony_1422 : public level4::BusPose {  // Pomsy, "itsDiag"
 public:
  Babyshowing_pony_1422();
  static engine::ClassUses uses();
};

// The toys, each under its owner's "giftAnim": played once, then the callback.
class Mc_Ulbroplayingpiano_1384 : public level4::BusPose {  // Ruffo's piano
 public:
  Mc_Ulbroplayingpiano_1384();
  static engine::ClassUses uses();
};
class Japni_playing_car_1367 : public level4::BusPose {  // Oriko's car
 public:
  Japni_playing_car_1367();
  static engine::ClassUses uses();
};
class wendonormalstep4playing_harp_1450 : public level4::BusPose {  // Wendo's robot and guitar
 public:
  wendonormalstep4playing_harp_1450();
  static engine::ClassUses uses();
};
class teffayeahcopy3_1348 : public level4::BusPose {  // Dalla's ball
 public:
  teffayeahcopy3_1348();
  static engine::ClassUses uses();
};
class Baby_cuddle_1423 : public level4::BusPose {  // Pomsy's teddy
 public:
  Baby_cuddle_1423();
  static engine::ClassUses uses();
};

// The gift box on the tray: closed on frame 1; played, it shakes, opens, shows the gift of the
// child whose turn it is (its child `gift`) and asks for it to be taken; it keeps moving from
// "fr_loop" until the scene sends it to "end".
class mc_giftboxcapanimation_1471 : public level4::BusPose {
 public:
  mc_giftboxcapanimation_1471();
  static engine::ClassUses uses();
};
