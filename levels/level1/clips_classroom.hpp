#pragma once
// The classroom's scripted clips. The scene tells its story by moving its characters to frame
// labels; under a label stands an animation of one of these classes, whose frame actions play one
// of the scene's effect keys, count passes in a counter of the scene, move the character that
// holds the animation to another label, or call the scene back when the animation ends.
//
// A pose animation stands in a character clip (its holder) placed on the scene, so it reaches
// the scene as its parent's parent; a need bubble stands on the scene itself. The scene is looked
// up each time a frame runs: a clip built anywhere else (the asset checker, a test, a character
// shown alone) plays its frames and does nothing to any scene.
//
// Besides the classes the story names, the art's own character clips of the five children (one
// frame per label, stopped; the scene moves them). The scene's clips that show one frame at a time
// (the hint hand, the progress bar, the bell, the photo holder, the paper stacks and the bubbles'
// hints) are still first frames (levels/scene_clips.hpp).

#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/main_scene.hpp"
#include "levels/scene_clips.hpp"

class Step1_Quillaby;

namespace level1 {

// An animation that plays under one label of a character clip of the classroom.
using ClassroomPose = ScenePose<Step1_Quillaby>;

// A character clip of the classroom: one frame per label, stopped; the tap area lies over the
// figure on every frame but "blank".
class ChildInClass : public StillFirstFrame {};

// The needs a classroom bubble's hint shows, one frame each, labelled with the need.
const std::vector<std::string>& hintLabels();

// A need bubble of the classroom: "canAct" on frame 3, with the classroom's needs.
class ClassroomBubble : public NeedBubble {
 public:
  explicit ClassroomBubble(Who who) : NeedBubble(who) {}
  static engine::ClassUses uses() { return usesWith(hintLabels()); }
};

}  // namespace level1

// ---------------------------------------------------------------- the art's own

class PomsyInClass_Quillaby : public level1::ChildInClass {
 public:
  static engine::ClassUses uses();
};
class WendoInClass_Quillaby : public level1::ChildInClass {
 public:
  static engine::ClassUses uses();
};
class RuffoInClass_Quillaby : public level1::ChildInClass {
 public:
  static engine::ClassUses uses();
};
class OrikoInClass_Quillaby : public level1::ChildInClass {
 public:
  static engine::ClassUses uses();
};
class DallaInClass_Quillaby : public level1::ChildInClass {
 public:
  static engine::ClassUses uses();
};

// ---------------------------------------------------------------- Pomsy (at her desk unless said)

// "introAnim": she says her name and waves.
class Babystnd3_4step_1d1_213 : public level1::ClassroomPose {
 public:
  Babystnd3_4step_1d1_213();
};
// "okAnim": the class agrees.
class Babystnd3_4step_1d2copy2_226 : public level1::ClassroomPose {
 public:
  Babystnd3_4step_1d2copy2_226();
};
// "okAnim1": she says she will help.
class Babystnd3_4step_1d2copy_227 : public level1::ClassroomPose {
 public:
  Babystnd3_4step_1d2copy_227();
};
// "booAnim", as her child innerPomsy: the surprise. It waits on frame 7 while the photo is
// taken; the scene plays it on when the flash has gone.
class Babystnd3_4step_boom_229 : public level1::ClassroomPose {
 public:
  Babystnd3_4step_boom_229();
};
// "finishDiag": she reports that her work is done.
class Babystnd3_4step_1d4_228 : public level1::ClassroomPose {
 public:
  Babystnd3_4step_1d4_228();
};
// "thinkAnim": she thinks for five passes (counted in the scene's loopCntH).
class Babystnd3_4step1d3_230 : public level1::ClassroomPose {
 public:
  Babystnd3_4step1d3_230();
  static constexpr int kPassFrame = 9;
  static constexpr int kPasses = 5;
};
// "partyDiag": her idea of a party.
class Babystnd3_4step1d4_234 : public level1::ClassroomPose {
 public:
  Babystnd3_4step1d4_234();
};
// "highfiveAnim": her high five with Wendo; her clip ends both.
class Babystnd3_4step_hifive_235 : public level1::ClassroomPose {
 public:
  Babystnd3_4step_hifive_235();
};
// "surpriseDiag" of pomsy2, at the front: her surprise line.
class Babystnd3_4step_1d3_307 : public level1::ClassroomPose {
 public:
  Babystnd3_4step_1d3_307();
};
// Pomsy carried (the drag image Dpomsy): taps go through it.
class Babystnd3_4normal1drag_365 : public engine::MovieClip {
 public:
  Babystnd3_4normal1drag_365();
};

// ---------------------------------------------------------------- Wendo

// "talkAnim" of wendo2, at the front: he introduces himself.
class wendodiloofddf_295 : public level1::ClassroomPose {
 public:
  wendodiloofddf_295();
};
// "highfiveAnim" of wendo1: his half of the high five, which ends stopped (Pomsy's clip calls).
class wendohifive_260 : public level1::ClassroomPose {
 public:
  wendohifive_260();
};
// "goAnim" of wendo2: he leaves.
class wendo_going_out_304 : public level1::ClassroomPose {
 public:
  wendo_going_out_304();
};

// ---------------------------------------------------------------- the friends

// "introAnim" of Ruffo, Oriko and Dalla: each says its name.
class Mc_Ulbrostep_1d1_92 : public level1::ClassroomPose {
 public:
  Mc_Ulbrostep_1d1_92();
};
class Japni_step1_d1_173 : public level1::ClassroomPose {
 public:
  Japni_step1_d1_173();
};
class teffastep_1d1_123 : public level1::ClassroomPose {
 public:
  teffastep_1d1_123();
};
// "okAnim" of Oriko: a nod, then back to "normal" by itself.
class Japni_step1_d2_180 : public level1::ClassroomPose {
 public:
  Japni_step1_d2_180();
};
// "yehAnim" of Oriko: the friends cheer for four passes (counted in the scene's loopCntA).
class Japni_yeah_181 : public level1::ClassroomPose {
 public:
  Japni_yeah_181();
  static constexpr int kPassFrame = 9;
  static constexpr int kPasses = 4;
};

// ---------------------------------------------------------------- the teacher

// The element `teacher` itself: stopped on its frame, and a tap anywhere on her reports
// "teacher". Her animations stand in it as innerTeacher.
class Mc_teacherstandingstep1_261 : public engine::MovieClip {
 public:
  Mc_teacherstandingstep1_261();
  static engine::ClassUses uses();
};
// "comeAnim": she comes in, then looks at the class.
class teacher_coming_in_282 : public level1::ClassroomPose {
 public:
  teacher_coming_in_282();
};
// "lookKids"
class Tchr_Stndlookatkids_283 : public level1::ClassroomPose {
 public:
  Tchr_Stndlookatkids_283();
};
// "newDiag": she presents Wendo.
class Tchr_Stndstep1_d1_286 : public level1::ClassroomPose {
 public:
  Tchr_Stndstep1_d1_286();
};
// "intraDiag": she asks the children to introduce themselves.
class Tchr_Stndstep1_d2_287 : public level1::ClassroomPose {
 public:
  Tchr_Stndstep1_d2_287();
};
// "workDiag": the day's work.
class Tchr_Stndstep1_d3_288 : public level1::ClassroomPose {
 public:
  Tchr_Stndstep1_d3_288();
};
// "helpDiag": she asks Pomsy for help; at its end Pomsy answers ("okAnim1").
class Tchr_Stndstep1_d3copy_289 : public level1::ClassroomPose {
 public:
  Tchr_Stndstep1_d3copy_289();
};
// "goodDiag": her praise.
class Tchr_Stndstep1_d4_290 : public level1::ClassroomPose {
 public:
  Tchr_Stndstep1_d4_290();
};
// "goAnim": she leaves.
class teacher_going_out_291 : public level1::ClassroomPose {
 public:
  teacher_going_out_291();
};
// Her figure while she holds the papers she has collected ("normal2", and "tense2"): each time it
// starts, its child `paper` shows the scene's paperCnt.
class Tchr_Stnddovrin_275 : public level1::ClassroomPose {
 public:
  Tchr_Stnddovrin_275();
  static engine::ClassUses uses();
};

// ---------------------------------------------------------------- the bubbles

class hintbubbletpmy1_320 : public level1::ClassroomBubble {
 public:
  hintbubbletpmy1_320() : ClassroomBubble(Who::H) {}
};
class hintbubbletwendo_322 : public level1::ClassroomBubble {
 public:
  hintbubbletwendo_322() : ClassroomBubble(Who::K) {}
};
class hintbubbletruffo_327 : public level1::ClassroomBubble {
 public:
  hintbubbletruffo_327() : ClassroomBubble(Who::J) {}
};
class hintbubbletdalla_328 : public level1::ClassroomBubble {
 public:
  hintbubbletdalla_328() : ClassroomBubble(Who::M) {}
};
class hintbubbletoriko_326 : public level1::ClassroomBubble {
 public:
  hintbubbletoriko_326() : ClassroomBubble(Who::A) {}
};
class hintbubbleteacher1_317 : public level1::ClassroomBubble {
 public:
  hintbubbleteacher1_317() : ClassroomBubble(Who::T) {}
};

// ---------------------------------------------------------------- props

// The paper drag image: it reacts as one piece.
class D_144 : public engine::MovieClip {
 public:
  D_144();
};
// The paperweight: one piece on frame 1; on frame 2 it lets taps through.
class octagonpearl_153 : public engine::MovieClip {
 public:
  octagonpearl_153();
};
