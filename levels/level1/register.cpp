/*
 * Ties the symbol names of the level's art to the C++ classes that give them behaviour, for both
 * scenes, their clips and the plain still pictures. The name is the link, not the class: several
 * classes stand under two names where two drawings behave alike, and the still pictures share two
 * general classes. It only fills the library it is given, and has to run before that library is
 * asked for any of these symbols.
 */
#include "levels/level1/register.hpp"

#include "levels/level1/clips_classroom.hpp"
#include "levels/level1/clips_professions.hpp"
#include "levels/level1/step1.hpp"
#include "levels/level1/step2.hpp"

namespace level1 {

// One row per class, by the symbol name the art and the code use. Append new rows at the end.
void registerClasses(engine::AssetLibrary& library) {
  // handOver refuses to leave for a scene whose class is not registered, so without the rows for
  // the two scenes the level could not move on to them.
  library.registerClass<Step1_Quillaby>("Step1_Quillaby");
  // The professions mini game and its clips.
  library.registerClass<Step2_Quillaby>("Step2_Quillaby");
  // The name is repeated by hand and the compiler does not compare it with the class: a misspelt
  // string still builds, and the symbol is then not found under its real name.
  library.registerClass<toolsicon_457>("toolsicon_457");
  // The four spoken lines differ only in the frame numbers they hand to their bases. The bases
  // have protected constructors and cannot be registered in their place.
  library.registerClass<Babystep2d4copy13_427>("Babystep2d4copy13_427");
  library.registerClass<Babystep2d4copy8_446>("Babystep2d4copy8_446");
  library.registerClass<Babystep2d4copy14_428>("Babystep2d4copy14_428");
  library.registerClass<Babystep2d4copy9_448>("Babystep2d4copy9_448");
  library.registerClass<Babysobbingcopy_455>("Babysobbingcopy_455");
  library.registerClass<wendonormalminigamecopy_404>("wendonormalminigamecopy_404");
  library.registerClass<wendonormalminigamecopy4_403>("wendonormalminigamecopy4_403");
  // Thinking it over ends as trying again does, on the loop's second counted pass.
  library.registerClass<wendonormalminigamecopy4_403>("ProfWendoThink");
  // Of the five costume acts the chef, the farmer and the firefighter count passes in the scene's
  // mixCnt; the painter and the doctor run through once.
  library.registerClass<gorvincookcopy_390>("gorvincookcopy_390");
  library.registerClass<gorvinfarmercopy_479>("gorvinfarmercopy_479");
  library.registerClass<gorvinpaintercopy_487>("gorvinpaintercopy_487");
  library.registerClass<gorvinpainterfiremencopy_499>("gorvinpainterfiremencopy_499");
  library.registerClass<gorvinpainterdoctercopy_513>("gorvinpainterdoctercopy_513");
  library.registerClass<_207_09_036_flamecomp_492>("_207_09_036_flamecomp_492");
  library.registerClass<Dstethocfxc_472>("Dstethocfxc_472");
  // One class serves both figures, even if their drawings differ in length, because it takes its
  // last frame from the clip.
  library.registerClass<PopIn_Quillaby>("ProfPomsyPop_Quillaby");
  library.registerClass<PopIn_Quillaby>("ProfWendoPop_Quillaby");
  // Both captions behave alike; the lines that close them pick one by its instance name in the
  // scene, txtMc or txtMc1, not by class.
  library.registerClass<Caption_Quillaby>("ProfCaptionPomsy_Quillaby");
  library.registerClass<Caption_Quillaby>("ProfCaptionWendo_Quillaby");
  // These have no frame actions, so the name alone is listed. One that gains an action needs a
  // class and a row of its own, and must then leave this list.
  for (const char* still : {"ProfPomsyFigure", "ProfWendoFigure", "CostumeCharacter_Quillaby",
                            "ProfToolSets_Quillaby", "ProfWrongMark", "ProfCaptionLinesPomsy",
                            "ProfCaptionLinesWendo", "ProfPomsyHand", "ProfBar_Quillaby"})
    library.registerClass<StillClip>(still);  // each stops as it is built
  // The classroom's clips.
  library.registerClass<PomsyInClass_Quillaby>("PomsyInClass_Quillaby");
  // The children's classes add nothing but their uses(): each has its own tap area and its own set
  // of labels.
  library.registerClass<WendoInClass_Quillaby>("WendoInClass_Quillaby");
  library.registerClass<RuffoInClass_Quillaby>("RuffoInClass_Quillaby");
  library.registerClass<OrikoInClass_Quillaby>("OrikoInClass_Quillaby");
  library.registerClass<DallaInClass_Quillaby>("DallaInClass_Quillaby");
  // From here on the rows carry the story: the callbacks are set in these constructors, so an
  // animation built without its class would never report its end, and the scene would wait for it.
  library.registerClass<Babystnd3_4step_1d1_213>("Babystnd3_4step_1d1_213");
  library.registerClass<Babystnd3_4step_1d2copy2_226>("Babystnd3_4step_1d2copy2_226");
  library.registerClass<Babystnd3_4step_1d2copy_227>("Babystnd3_4step_1d2copy_227");
  library.registerClass<Babystnd3_4step_boom_229>("Babystnd3_4step_boom_229");
  library.registerClass<Babystnd3_4step_1d4_228>("Babystnd3_4step_1d4_228");
  library.registerClass<Babystnd3_4step1d3_230>("Babystnd3_4step1d3_230");
  library.registerClass<Babystnd3_4step1d4_234>("Babystnd3_4step1d4_234");
  library.registerClass<Babystnd3_4step_hifive_235>("Babystnd3_4step_hifive_235");
  library.registerClass<Babystnd3_4step_1d3_307>("Babystnd3_4step_1d3_307");
  library.registerClass<Babystnd3_4normal1drag_365>("Babystnd3_4normal1drag_365");
  library.registerClass<wendodiloofddf_295>("wendodiloofddf_295");
  library.registerClass<wendohifive_260>("wendohifive_260");
  library.registerClass<wendo_going_out_304>("wendo_going_out_304");
  // Three classes for one kind of introduction, since key and frames differ: "ruffo" on 3 ending
  // on 20, "oriko" on 4 ending on 20, "dalla" on 3 ending on 19.
  library.registerClass<Mc_Ulbrostep_1d1_92>("Mc_Ulbrostep_1d1_92");
  library.registerClass<Japni_step1_d1_173>("Japni_step1_d1_173");
  library.registerClass<teffastep_1d1_123>("teffastep_1d1_123");
  library.registerClass<Japni_step1_d2_180>("Japni_step1_d2_180");
  library.registerClass<Japni_yeah_181>("Japni_yeah_181");
  library.registerClass<Mc_teacherstandingstep1_261>("Mc_teacherstandingstep1_261");
  // Both this row and the next are needed for her entrance: the first clip only moves her to
  // "lookKids", and the second reports that she has come.
  library.registerClass<teacher_coming_in_282>("teacher_coming_in_282");
  library.registerClass<Tchr_Stndlookatkids_283>("Tchr_Stndlookatkids_283");
  library.registerClass<Tchr_Stndstep1_d1_286>("Tchr_Stndstep1_d1_286");
  library.registerClass<Tchr_Stndstep1_d2_287>("Tchr_Stndstep1_d2_287");
  library.registerClass<Tchr_Stndstep1_d3_288>("Tchr_Stndstep1_d3_288");
  library.registerClass<Tchr_Stndstep1_d3copy_289>("Tchr_Stndstep1_d3copy_289");
  library.registerClass<Tchr_Stndstep1_d4_290>("Tchr_Stndstep1_d4_290");
  library.registerClass<teacher_going_out_291>("teacher_going_out_291");
  library.registerClass<Tchr_Stnddovrin_275>("Tchr_Stnddovrin_275");
  // Her impatient pose while she holds the papers keeps her stack right as the calm one does.
  library.registerClass<Tchr_Stnddovrin_275>("L1TeacherTenseHolding");
  // The six bubbles differ only in the Who they pass on; their hint labels are the common list
  // from hintLabels().
  library.registerClass<hintbubbletpmy1_320>("hintbubbletpmy1_320");
  library.registerClass<hintbubbletwendo_322>("hintbubbletwendo_322");
  library.registerClass<hintbubbletruffo_327>("hintbubbletruffo_327");
  library.registerClass<hintbubbletdalla_328>("hintbubbletdalla_328");
  library.registerClass<hintbubbletoriko_326>("hintbubbletoriko_326");
  library.registerClass<hintbubbleteacher1_317>("hintbubbleteacher1_317");
  library.registerClass<D_144>("D_144");
  library.registerClass<octagonpearl_153>("octagonpearl_153");
  // StillFirstFrame, the base the children's clips also build on, and not the StillClip used for
  // the mini game's pictures above. The scene picks the frame these show.
  for (const char* still : {"L1HintHand", "L1ProgressBar", "L1Bell", "L1PhotoHolder", "L1PaperStack",
                            "L1HeldStack", "L1HintH", "L1HintK", "L1HintJ", "L1HintM", "L1HintA", "L1HintT"})
    library.registerClass<StillFirstFrame>(still);
}

}  // namespace level1
