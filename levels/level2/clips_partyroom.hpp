#pragma once
// The party room's scripted clips. The scene tells its story by moving its characters to frame
// labels; under a label stands an animation of one of these classes, whose frame actions play one
// of the scene's effect keys, count passes in a counter of the scene (H.loopCnt, A.loopCnt), move
// the character that holds the animation to another label, or call the scene back when the
// animation ends. The need bubbles, the cannon and the light switch stand on the scene itself and
// are played by it; the knocking clip serves any scene that holds it on frame 2 of its `knockMc`.
//
// A clip finds its scene among its ancestors each time a frame runs: built anywhere else (the
// asset checker, a test) it plays its frames and calls no scene.

#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/scene_clips.hpp"

class Step4_Quillaby;

namespace level2 {

// An animation that plays under one label of a character of the party room.
class PartyPose : public ScenePose<Step4_Quillaby> {};

// A need bubble of the party room, "canAct" on frame 4 (Wendo's on 3).
class PartyBubble : public NeedBubble {
 public:
  PartyBubble(Who who, int canActFrame) : NeedBubble(who, canActFrame) {}
};

// A clip that stands on its first frame and takes no taps, nor do its children: a tap on it goes
// to what lies beneath (the drag images, the dark overlay).
class NoTaps : public engine::MovieClip {
 public:
  NoTaps();
};

}  // namespace level2

// ---------------------------------------------------------------- Pomsy

class Mc_Baby_step2sit_711 : public engine::MovieClip {  // pomsy1, seated: a tap anywhere is hers
 public:
  Mc_Baby_step2sit_711();
};
class Babyputting_ball_721 : public level2::PartyPose {  // "ballAnim"
 public:
  Babyputting_ball_721();
};
class Babypulling_rope_723 : public level2::PartyPose {  // "pullAnim"
 public:
  Babypulling_rope_723();
};
class Baby_step2d1_725 : public level2::PartyPose {  // "helloAnim"
 public:
  Baby_step2d1_725();
};
class Babythumbsup_644 : public level2::PartyPose {  // "thumbsUpAnim"
 public:
  Babythumbsup_644();
};
class Babymakingsmiley_645 : public level2::PartyPose {  // "penAnim", as `innerPomsy`
 public:
  Babymakingsmiley_645();
  static engine::ClassUses uses();
};
class Babyshoking_640 : public level2::PartyPose {  // "shockAnim"
 public:
  Babyshoking_640();
};
class Babystep2d3_655 : public level2::PartyPose {  // "helpDiag"
 public:
  Babystep2d3_655();
};
class Babystep2d4_656 : public level2::PartyPose {  // "countAnim": she counts the pieces
 public:
  Babystep2d4_656();
  static engine::ClassUses uses();
};
class Babycutting_paper_658 : public level2::PartyPose {  // "cutAnim"
 public:
  Babycutting_paper_658();
};
class Babypapertrow_662 : public level2::PartyPose {  // "spreadAnim"
 public:
  Babypapertrow_662();
};
class Babystep2d5_670 : public level2::PartyPose {  // "seeDiag"
 public:
  Babystep2d5_670();
};
class Babystep2d6_671 : public level2::PartyPose {  // "thankAnim"
 public:
  Babystep2d6_671();
};
class Babythumb_clap_673 : public level2::PartyPose {  // "comediag"
 public:
  Babythumb_clap_673();
};
class Babystep2d7_674 : public level2::PartyPose {  // "happyAnim"
 public:
  Babystep2d7_674();
};

// ---------------------------------------------------------------- the friends

class Mc_oriko_in_698 : public level2::PartyPose {  // oriko1 "comeAnim"
 public:
  Mc_oriko_in_698();
};
class Japni_step_2d1_699 : public level2::PartyPose {  // oriko1 "hiAnim"
 public:
  Japni_step_2d1_699();
};
class Japni_step2d2_585 : public level2::PartyPose {  // oriko2 "thinkAnim"
 public:
  Japni_step2d2_585();
};
class Japni_step2spraycopy_583 : public level2::PartyPose {  // oriko2 "sprayAnim"
 public:
  Japni_step2spraycopy_583();
};
class Japni_nice_586 : public level2::PartyPose {  // oriko2 "niceDiag"
 public:
  Japni_nice_586();
};
class Japni_remoteon_588 : public level2::PartyPose {  // oriko3 "remoteAnim"
 public:
  Japni_remoteon_588();
};
class Mc_Ulbrostep2spray_554 : public level2::PartyPose {  // ruffo2 "sprayAnim"
 public:
  Mc_Ulbrostep2spray_554();
};
class teffastep2d2_629 : public level2::PartyPose {  // dalla4 "wishDiag"
 public:
  teffastep2d2_629();
};
class wendo_in_709 : public level2::PartyPose {  // wendo "comeAnim"
 public:
  wendo_in_709();
};
class wendostep2d1_710 : public level2::PartyPose {  // wendo "thanksAnim"
 public:
  wendostep2d1_710();
};

// ---------------------------------------------------------------- poses that show a wrist

class Babyclap_643 : public HandPose {
 public:
  Babyclap_643();
  static engine::ClassUses uses();
};
class Babyhappysit_718 : public HandPose {
 public:
  Babyhappysit_718();
  static engine::ClassUses uses();
};
class Babylaughcopy_636 : public HandPose {
 public:
  Babylaughcopy_636();
  static engine::ClassUses uses();
};
class Japni_clapcopy2_696 : public HandPose {
 public:
  Japni_clapcopy2_696();
  static engine::ClassUses uses();
};
class Mc_Ulbrolaughcopy_541 : public HandPose {
 public:
  Mc_Ulbrolaughcopy_541();
  static engine::ClassUses uses();
};
class Mc_Ulbrotensecopy_543 : public HandPose {
 public:
  Mc_Ulbrotensecopy_543();
  static engine::ClassUses uses();
};
class wendoclapcopy_708 : public HandPose {
 public:
  wendoclapcopy_708();
  static engine::ClassUses uses();
};
class wendosobcopy_707 : public HandPose {
 public:
  wendosobcopy_707();
  static engine::ClassUses uses();
};

// ---------------------------------------------------------------- the bubbles

class hintbubbletpmy2_753 : public level2::PartyBubble {
 public:
  hintbubbletpmy2_753() : PartyBubble(Who::H, 4) {}
  static engine::ClassUses uses();
};
class hintbubblelothercharacter2_762 : public level2::PartyBubble {
 public:
  hintbubblelothercharacter2_762() : PartyBubble(Who::M, 4) {}
  static engine::ClassUses uses();
};
class hintbubblelothercharacter2copy2_768 : public level2::PartyBubble {
 public:
  hintbubblelothercharacter2copy2_768() : PartyBubble(Who::J, 4) {}
  static engine::ClassUses uses();
};
class hintbubblelothercharacter2copy_771 : public level2::PartyBubble {
 public:
  hintbubblelothercharacter2copy_771() : PartyBubble(Who::A, 4) {}
  static engine::ClassUses uses();
};
class hintbubblelothercharacter2copy3_767 : public level2::PartyBubble {
 public:
  hintbubblelothercharacter2copy3_767() : PartyBubble(Who::K, 3) {}
};

// ---------------------------------------------------------------- the room

class confetticopy2_727 : public ScenePose<Step4_Quillaby> {  // the cannon
 public:
  confetticopy2_727();
};
class music_button_3_744 : public ScenePose<Step4_Quillaby> {  // the light switch
 public:
  music_button_3_744();
};
// The knocking at the door: on every pass through frame 2 it plays "knock" on the scene two
// levels up, whichever scene that is.
class knock_535 : public engine::MovieClip {
 public:
  knock_535();
};
// The orange paper blowing apart, in frame 2 of `orangePaper1`: when it has run it moves its
// holder on a frame (the pieces lie about).
class Mc_paper_3copy_740 : public engine::MovieClip {
 public:
  Mc_paper_3copy_740();
};
// The stages of the drawing on the wall, which the scene plays on one stretch at a time.
class PaintStages_Quillaby : public engine::MovieClip {
 public:
  PaintStages_Quillaby();
};
