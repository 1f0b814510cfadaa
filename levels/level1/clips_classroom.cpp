/*
 * Gives the classroom's clips their behaviour by hanging work on frame numbers of their timelines.
 * As a clip plays, it raises sound keys on some frames and, on its last scripted frame, calls a
 * Step1_Quillaby method or moves its holder to another label, which is how the scene learns that
 * an animation is over. The uses() functions list the children and labels the code relies on in
 * the art. registerClassroom binds the classes to symbol names. Frame numbers, labels and child
 * names must therefore change together with the art.
 */
#include "levels/level1/clips_classroom.hpp"

#include "game/quillaby.hpp"
#include "levels/level1/register.hpp"
#include "levels/level1/step1.hpp"

using engine::ClassUses;
using engine::MovieClip;

namespace level1 {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& hintLabels() {
  static const std::vector<std::string> labels = {"wantWendo", "placeWendo", "clickMe",
                                                  "keepAside", "wantPaper",  "collectPaper",
                                                  "wannaGo",   "clickPaper", "pickMe"};
  return labels;
}

namespace {

// What every child's clip has: its tap area while it shows, and the labels the scene and the
// scheme's moods move it to.
ClassUses childUses(const char* tapArea, std::vector<std::string> labels) {
  // The four labels are the ones the mood tables in levels/characters.cpp move a figure between;
  // adding them here keeps each child's own list down to its scene animations.
  for (const char* mood : {"normal", "watch", "tense", "sobbing"}) labels.emplace_back(mood);
  return {{.path = tapArea, .label = "normal"}, {.labels = std::move(labels)}};
}

}  // namespace

}  // namespace level1

// ---------------------------------------------------------------- the children's clips

ClassUses PomsyInClass_Quillaby::uses() {
  auto uses = level1::childUses("hHit", {"clap", "introAnim", "lookLirra", "lookOriko", "okAnim", "okAnim1",
                                         "lookMam", "booAnim", "finishDiag", "laugh", "thinkAnim",
                                         "partyDiag", "highfiveAnim", "surpriseDiag", "endLaugh", "blank"});
  // The inner figure is named at "booAnim", while the tap area is named at "normal": a child is
  // looked up at the label where the code needs it.
  uses.push_back({.path = "innerPomsy", .label = "booAnim"});
  return uses;
}

ClassUses WendoInClass_Quillaby::uses() {
  auto uses = level1::childUses("kHit", {"blank", "lookPomsy", "lookLirra", "lookOriko", "okAnim", "booAnim",
                                         "laugh", "highfiveAnim", "talkAnim", "goAnim"});
  uses.push_back({.path = "innerWendo", .label = "booAnim"});
  return uses;
}

ClassUses RuffoInClass_Quillaby::uses() {
  return level1::childUses("jHit", {"clap", "introAnim", "lookOriko", "okAnim", "yehAnim", "laugh"});
}

ClassUses OrikoInClass_Quillaby::uses() {
  return level1::childUses(
      "aHit", {"clap", "introAnim", "lookPomsy", "lookLirra", "lookDalla", "okAnim", "yehAnim", "laugh"});
}

ClassUses DallaInClass_Quillaby::uses() {
  return level1::childUses("mHit",
                           {"clap", "introAnim", "lookPomsy", "lookLirra", "okAnim", "yehAnim", "laugh"});
}

// ---------------------------------------------------------------- Pomsy

Babystnd3_4step_1d1_213::Babystnd3_4step_1d1_213() {
  // The sound key comes on frame 7 and the scene hears of the end on frame 40. The other intro
  // clips report to the same introDone, on frame 19 or 20, so a change to that method touches all
  // four.
  keyOn(7, "pomsy");
  stopAndCall(40, &Step1_Quillaby::introDone);
}

Babystnd3_4step_1d2copy2_226::Babystnd3_4step_1d2copy2_226() {
  keyOn(2, "allOk");
  stopAndCall(13, &Step1_Quillaby::okDone);
}

Babystnd3_4step_1d2copy_227::Babystnd3_4step_1d2copy_227() {
  keyOn(2, "pomsyOk");
  stopAndCall(13, &Step1_Quillaby::pomsyOkDone);
}

Babystnd3_4step_boom_229::Babystnd3_4step_boom_229() {
  // Two scene calls sit on one timeline: playPhoto on frame 7 comes before booDone on frame 15.
  // Nothing in this constructor carries the clip on from frame 7 to frame 15.
  stopAndCall(7, &Step1_Quillaby::playPhoto);
  stopAndCall(15, &Step1_Quillaby::booDone);
}

Babystnd3_4step_1d4_228::Babystnd3_4step_1d4_228() {
  // A talking clip pairs "talk" with "stopTalk", here on frames 2 and 19, one frame before the
  // scene is called on frame 20. Keep the stop key ahead of the final frame, so that the voice has
  // ended when the scene moves on.
  keyOn(2, "talk");
  keyOn(19, "stopTalk");
  stopAndCall(20, &Step1_Quillaby::finishedDone);
}

Babystnd3_4step1d3_230::Babystnd3_4step1d3_230() {
  // This animation repeats, so its end is a number of passes and not a frame: thinkDone is tied to
  // kPasses passes counted at kPassFrame for Who::H. The clip Japni_yeah_181 does the same for
  // Who::A.
  countPasses(kPassFrame, Who::H, kPasses, &Step1_Quillaby::thinkDone);
}

Babystnd3_4step1d4_234::Babystnd3_4step1d4_234() {
  keyOn(5, "talk");
  keyOn(23, "stopTalk");
  stopAndCall(24, &Step1_Quillaby::partyDiagDone);
}

Babystnd3_4step_hifive_235::Babystnd3_4step_hifive_235() {
  keyOn(6, "hiFive");
  stopAndCall(30, &Step1_Quillaby::highfiveDone);
}

Babystnd3_4step_1d3_307::Babystnd3_4step_1d3_307() {
  keyOn(3, "talk");
  keyOn(25, "stopTalk");
  stopAndCall(26, &Step1_Quillaby::surpriseDiagDone);
}

Babystnd3_4normal1drag_365::Babystnd3_4normal1drag_365() {
  // Both switches are needed to take the clip out of pointer handling: the first covers the clip
  // itself, the second everything inside it.
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

// ---------------------------------------------------------------- Wendo

wendodiloofddf_295::wendodiloofddf_295() {
  keyOn(2, "wendo");
  stopAndCall(17, &Step1_Quillaby::newDiagDone1);
}

wendohifive_260::wendohifive_260() {
  // This half of the high five only sounds its key and stops. The scene is told by Pomsy's clip,
  // which calls highfiveDone on its own frame 30, so the two lengths should stay equal.
  keyOn(7, "kThanks");
  stopOn(30);
}

wendo_going_out_304::wendo_going_out_304() {
  stopAndCall(3, &Step1_Quillaby::wendoGone);
}

// ---------------------------------------------------------------- the friends

Mc_Ulbrostep_1d1_92::Mc_Ulbrostep_1d1_92() {
  keyOn(3, "ruffo");
  stopAndCall(20, &Step1_Quillaby::introDone);
}

Japni_step1_d1_173::Japni_step1_d1_173() {
  keyOn(4, "oriko");
  stopAndCall(20, &Step1_Quillaby::introDone);
}

teffastep_1d1_123::teffastep_1d1_123() {
  keyOn(3, "dalla");
  stopAndCall(19, &Step1_Quillaby::introDone);
}

Japni_step1_d2_180::Japni_step1_d2_180() {
  // No scene method is involved here: the clip sends its holder back to "normal" by itself, the
  // label from which the mood tables start.
  stopAndHolderTo(13, "normal");
}

Japni_yeah_181::Japni_yeah_181() {
  countPasses(kPassFrame, Who::A, kPasses, &Step1_Quillaby::yehDone);
}

// ---------------------------------------------------------------- the teacher

Mc_teacherstandingstep1_261::Mc_teacherstandingstep1_261() {
  // The teacher rests on frame 1 until someone moves her to a label. With mouse children off, a
  // tap on any part of her counts as a tap on the whole clip.
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
}

ClassUses Mc_teacherstandingstep1_261::uses() {
  // The dotted path reaches a child of a child: the papers are expected inside innerTeacher at
  // "normal2", not at "normal".
  return {{.path = "innerTeacher", .label = "normal"},
          {.path = "innerTeacher.paper", .label = "normal2"},
          {.labels = {"blank", "comeAnim", "lookKids", "normal", "normal1", "newDiag", "intraDiag",
                      "workDiag", "helpDiag", "goodDiag", "normal2", "goAnim", "tense", "tense2"}}};
}

teacher_coming_in_282::teacher_coming_in_282() {
  // The entrance ends by moving the holder on to "lookKids", so the scene gets no call from this
  // clip.
  stopAndHolderTo(3, "lookKids");
}

Tchr_Stndlookatkids_283::Tchr_Stndlookatkids_283() {
  stopAndCall(13, &Step1_Quillaby::teacherCame);
}

Tchr_Stndstep1_d1_286::Tchr_Stndstep1_d1_286() {
  keyOn(4, "tWendo");
  stopAndCall(23, &Step1_Quillaby::newDiagDone);
}

Tchr_Stndstep1_d2_287::Tchr_Stndstep1_d2_287() {
  keyOn(3, "tDiag");
  stopAndCall(20, &Step1_Quillaby::intraDone);
}

Tchr_Stndstep1_d3_288::Tchr_Stndstep1_d3_288() {
  stopAndCall(23, &Step1_Quillaby::workDiagDone);
}

Tchr_Stndstep1_d3copy_289::Tchr_Stndstep1_d3copy_289() {
  // The end of this speech moves two figures: Pomsy goes to "okAnim1" and the teacher's holder to
  // "normal1". Pomsy's move needs the scene and is skipped without one, but the holder moves
  // either way.
  addFrameScript(23, [this] {
    stop();
    if (auto* s = scene()) s->pomsy1->gotoAndStop("okAnim1");
    holderTo("normal1");
  });
}

Tchr_Stndstep1_d4_290::Tchr_Stndstep1_d4_290() {
  keyOn(4, "tGood");
  stopAndCall(16, &Step1_Quillaby::goodDone);
}

teacher_going_out_291::teacher_going_out_291() {
  stopAndCall(3, &Step1_Quillaby::teacherGone);
}

Tchr_Stnddovrin_275::Tchr_Stnddovrin_275() {
  // The stack is set from the scene's paperCnt whenever this script runs, so the pose shows the
  // current count: at 3, "paper" stops on frame 3. Without a scene it is left as it stands.
  addFrameScript(1, [this] {
    auto* s = scene();
    if (!s) return;
    engine::Element<MovieClip>(*this, "paper")->gotoAndStop(s->paperCnt);
  });
}

ClassUses Tchr_Stnddovrin_275::uses() {
  // The script above looks up "paper" on frame 1, so the art must have it there.
  return {{.path = "paper", .frame = 1}};
}

// ---------------------------------------------------------------- props

D_144::D_144() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
}

octagonpearl_153::octagonpearl_153() {
  // The clip waits on frame 1 and reaches frame 2 only when moved from outside.
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
  // On frame 2 the clip no longer takes the pointer. The script of frame 1 does not switch it back
  // on, so going back there is not enough to make it respond again.
  addFrameScript(2, [this] { setMouseEnabled(false); });
}

// ---------------------------------------------------------------- the table of this file's classes

namespace level1 {

// The classroom and its clips: one row per class, by the symbol name the art and the code use.
void registerClassroom(engine::AssetLibrary& library) {
  // A frame script exists only if its class is built for the symbol, so a new clip class needs a
  // row here as well as its constructor.
  library.registerClasses({
      ENGINE_CLASS(Step1_Quillaby),
      ENGINE_CLASS(PomsyInClass_Quillaby),
      ENGINE_CLASS(WendoInClass_Quillaby),
      ENGINE_CLASS(RuffoInClass_Quillaby),
      ENGINE_CLASS(OrikoInClass_Quillaby),
      ENGINE_CLASS(DallaInClass_Quillaby),
      ENGINE_CLASS(Babystnd3_4step_1d1_213),
      ENGINE_CLASS(Babystnd3_4step_1d2copy2_226),
      ENGINE_CLASS(Babystnd3_4step_1d2copy_227),
      ENGINE_CLASS(Babystnd3_4step_boom_229),
      ENGINE_CLASS(Babystnd3_4step_1d4_228),
      ENGINE_CLASS(Babystnd3_4step1d3_230),
      ENGINE_CLASS(Babystnd3_4step1d4_234),
      ENGINE_CLASS(Babystnd3_4step_hifive_235),
      ENGINE_CLASS(Babystnd3_4step_1d3_307),
      ENGINE_CLASS(Babystnd3_4normal1drag_365),
      ENGINE_CLASS(wendodiloofddf_295),
      ENGINE_CLASS(wendohifive_260),
      ENGINE_CLASS(wendo_going_out_304),
      ENGINE_CLASS(Mc_Ulbrostep_1d1_92),
      ENGINE_CLASS(Japni_step1_d1_173),
      ENGINE_CLASS(teffastep_1d1_123),
      ENGINE_CLASS(Japni_step1_d2_180),
      ENGINE_CLASS(Japni_yeah_181),
      ENGINE_CLASS(Mc_teacherstandingstep1_261),
      ENGINE_CLASS(teacher_coming_in_282),
      ENGINE_CLASS(Tchr_Stndlookatkids_283),
      ENGINE_CLASS(Tchr_Stndstep1_d1_286),
      ENGINE_CLASS(Tchr_Stndstep1_d2_287),
      ENGINE_CLASS(Tchr_Stndstep1_d3_288),
      ENGINE_CLASS(Tchr_Stndstep1_d3copy_289),
      ENGINE_CLASS(Tchr_Stndstep1_d4_290),
      ENGINE_CLASS(teacher_going_out_291),
      ENGINE_CLASS(Tchr_Stnddovrin_275),
      // Her impatient pose while she holds the papers keeps her stack right as the calm one does.
      engine::classRow<Tchr_Stnddovrin_275>("L1TeacherTenseHolding"),
      ENGINE_CLASS(hintbubbletpmy1_320),
      ENGINE_CLASS(hintbubbletwendo_322),
      ENGINE_CLASS(hintbubbletruffo_327),
      ENGINE_CLASS(hintbubbletdalla_328),
      ENGINE_CLASS(hintbubbletoriko_326),
      ENGINE_CLASS(hintbubbleteacher1_317),
      ENGINE_CLASS(D_144),
      ENGINE_CLASS(octagonpearl_153),
  });
  // These symbols need no behaviour of their own, so they share one class and differ only in the
  // name it is registered under.
  for (const char* still : {"L1HintHand", "L1ProgressBar", "L1Bell", "L1PhotoHolder", "L1PaperStack",
                            "L1HeldStack", "L1HintH", "L1HintK", "L1HintJ", "L1HintM", "L1HintA", "L1HintT"})
    library.registerClass<StillFirstFrame>(still);
}

}  // namespace level1
