/*
 * Builds the lookup from the symbol names used in the art to the C++ classes that drive those
 * symbols, so that a placed clip can get its frame scripts and methods. It works by one
 * registerClass call per name on the library passed in: the string is the key and the template
 * argument is the class. Some classes stand under several names, mostly through loops. The
 * function keeps no state of its own, and each name occurs once in the table. The three sections
 * follow the scenes Step3_Quillaby, Step5_Quillaby and Step4_Quillaby.
 */
#include "levels/level2/register.hpp"

#include "levels/level2/clips_flowercard.hpp"
#include "levels/level2/clips_partyroom.hpp"
#include "levels/level2/step3.hpp"
#include "levels/level2/step4.hpp"
#include "levels/level2/step5.hpp"

namespace level2 {

// One row per class, by the symbol name the art and the code use; one section per scene.
void registerClasses(engine::AssetLibrary& library) {
  // The sunrise.
  library.registerClass<Step3_Quillaby>("Step3_Quillaby");
  // The end of the sunrise hangs on this clip and the next. This one starts the sun on its frame
  // 5, and the sun's frame 6 sets canShow1, without which Step3_Quillaby never begins its closing
  // count.
  library.registerClass<school_bg_1_832>("school_bg_1_832");
  // The sun finds its scene by casting its parent's parent to Step3_Quillaby. The cast gives null
  // and the flag stays unset if the scene is of another class, so the scene's own row above
  // matters too.
  library.registerClass<school_bg_833>("school_bg_833");

  // The flower-card mini game and its clips.
  library.registerClass<Step5_Quillaby>("Step5_Quillaby");
  // The four item buttons are one clip class, each with its own item picture.
  library.registerClass<Mc_mini_game_button_1_816>("Mc_mini_game_button_1_816");
  // With the row above this makes four names for one type, so code that must tell the buttons
  // apart cannot go by their C++ class.
  for (const char* button : {"FcButtonGlue", "FcButtonSmiley", "FcButtonPhoto"})
    library.registerClass<Mc_mini_game_button_1_816>(button);
  // The seven petals glued twice are one clip class, each in its own colour.
  library.registerClass<Mc_paper_7_797>("Mc_paper_7_797");
  // Six names here and the row above make seven. The keys are string literals, so they stay valid
  // after the loop ends.
  for (const char* petal : {"FcPetal2", "FcPetal3", "FcPetal4", "FcPetal5", "FcPetal6", "FcPetal7"})
    library.registerClass<Mc_paper_7_797>(petal);
  // In rows like this one the compiler checks only the template argument. A misspelt class fails
  // to build, but a misspelt string still compiles and simply registers another name.
  library.registerClass<Mc_paer_leafcopy_803>("Mc_paer_leafcopy_803");
  library.registerClass<Babystep2oops_418>("Babystep2oops_418");
  library.registerClass<Babystep2focus_421>("Babystep2focus_421");
  library.registerClass<Babystep2d4copy10_423>("Babystep2d4copy10_423");
  library.registerClass<Babystep2d4copy11_424>("Babystep2d4copy11_424");
  library.registerClass<Babystep2d4copy12_426>("Babystep2d4copy12_426");
  library.registerClass<Babystep2d4awesome_429>("Babystep2d4awesome_429");
  library.registerClass<Babystep2d4copy15_440>("Babystep2d4copy15_440");
  library.registerClass<Babystep2d4copy16_442>("Babystep2d4copy16_442");
  library.registerClass<Babystep2d4copy18_444>("Babystep2d4copy18_444");
  library.registerClass<Babystep2d4copy19_445>("Babystep2d4copy19_445");
  library.registerClass<Babystep2d4copy20_449>("Babystep2d4copy20_449");
  library.registerClass<Babyhappycopy_451>("Babyhappycopy_451");
  // Nine names share StillClip. One that needs frame scripts or methods of its own has to leave
  // this list and get its own class and row.
  for (const char* still : {"FcPomsyFigure", "FlowerCard_Quillaby", "FcLeafItem", "FcGlueItem", "FcSmileyItem",
                            "FcPhotoItem", "FcPhotos", "FcHintHand", "FcPomsyHand"})
    library.registerClass<StillClip>(still);

  // The party room and its clips.
  library.registerClass<Step4_Quillaby>("Step4_Quillaby");
  // Step4_Quillaby starts a pose on a figure and returns; its callbacks, such as penDone or
  // shockDone, carry the story on afterwards.
  library.registerClass<Mc_Baby_step2sit_711>("Mc_Baby_step2sit_711");
  library.registerClass<Babyputting_ball_721>("Babyputting_ball_721");
  library.registerClass<Babypulling_rope_723>("Babypulling_rope_723");
  library.registerClass<Baby_step2d1_725>("Baby_step2d1_725");
  library.registerClass<Babythumbsup_644>("Babythumbsup_644");
  library.registerClass<Babymakingsmiley_645>("Babymakingsmiley_645");
  library.registerClass<Babyshoking_640>("Babyshoking_640");
  library.registerClass<Babystep2d3_655>("Babystep2d3_655");
  library.registerClass<Babystep2d4_656>("Babystep2d4_656");
  library.registerClass<Babycutting_paper_658>("Babycutting_paper_658");
  library.registerClass<Babypapertrow_662>("Babypapertrow_662");
  library.registerClass<Babystep2d5_670>("Babystep2d5_670");
  library.registerClass<Babystep2d6_671>("Babystep2d6_671");
  library.registerClass<Babythumb_clap_673>("Babythumb_clap_673");
  library.registerClass<Babystep2d7_674>("Babystep2d7_674");
  library.registerClass<Mc_oriko_in_698>("Mc_oriko_in_698");
  library.registerClass<Japni_step_2d1_699>("Japni_step_2d1_699");
  library.registerClass<Japni_step2d2_585>("Japni_step2d2_585");
  library.registerClass<Japni_step2spraycopy_583>("Japni_step2spraycopy_583");
  library.registerClass<Japni_nice_586>("Japni_nice_586");
  library.registerClass<Japni_remoteon_588>("Japni_remoteon_588");
  library.registerClass<Mc_Ulbrostep2spray_554>("Mc_Ulbrostep2spray_554");
  library.registerClass<teffastep2d2_629>("teffastep2d2_629");
  library.registerClass<wendo_in_709>("wendo_in_709");
  library.registerClass<wendostep2d1_710>("wendostep2d1_710");
  library.registerClass<Babyclap_643>("Babyclap_643");
  library.registerClass<Babyhappysit_718>("Babyhappysit_718");
  library.registerClass<Babylaughcopy_636>("Babylaughcopy_636");
  library.registerClass<Japni_clapcopy2_696>("Japni_clapcopy2_696");
  library.registerClass<Mc_Ulbrolaughcopy_541>("Mc_Ulbrolaughcopy_541");
  library.registerClass<Mc_Ulbrotensecopy_543>("Mc_Ulbrotensecopy_543");
  library.registerClass<wendoclapcopy_708>("wendoclapcopy_708");
  library.registerClass<wendosobcopy_707>("wendosobcopy_707");
  library.registerClass<hintbubbletpmy2_753>("hintbubbletpmy2_753");
  library.registerClass<hintbubblelothercharacter2_762>("hintbubblelothercharacter2_762");
  library.registerClass<hintbubblelothercharacter2copy2_768>("hintbubblelothercharacter2copy2_768");
  library.registerClass<hintbubblelothercharacter2copy_771>("hintbubblelothercharacter2copy_771");
  library.registerClass<hintbubblelothercharacter2copy3_767>("hintbubblelothercharacter2copy3_767");
  library.registerClass<confetticopy2_727>("confetticopy2_727");
  library.registerClass<music_button_3_744>("music_button_3_744");
  library.registerClass<knock_535>("knock_535");
  library.registerClass<Mc_paper_3copy_740>("Mc_paper_3copy_740");
  // Here the key differs from the class name, so a search for the class name does not lead to the
  // symbol.
  library.registerClass<PaintStages_Quillaby>("L2PaintStages");
  // The dark overlay and the drag images let taps through to what lies beneath.
  for (const char* clear : {"Darkroom_750", "FXGDFGDGF_786", "GHFGHFH_791", "HFGG_785", "JGHFG_788", "XFGHXFFH_781",
                            "sdadasd_780", "all_dragcopy_778"})
    library.registerClass<level2::NoTaps>(clear);
  // The placements and the room's clips that the scene moves by label or frame.
  for (const char* still : {"L2Pomsy2_Quillaby", "L2Pomsy3_Quillaby", "L2Pomsy4_Quillaby", "L2Ruffo1_Quillaby",
                            "L2Ruffo2_Quillaby", "L2Ruffo3_Quillaby", "L2Oriko1_Quillaby", "L2Oriko2_Quillaby",
                            "L2Oriko3_Quillaby", "L2Dalla1_Quillaby", "L2Dalla2_Quillaby", "L2Dalla3_Quillaby",
                            "L2Dalla4_Quillaby", "L2Wendo_Quillaby", "L2HintHand", "L2HintH", "L2HintM", "L2HintJ",
                            "L2HintA", "L2HintK", "L2Door", "L2KnockHolder", "L2Fan", "L2WallLight", "L2Paint",
                            "L2YellowPaper", "L2YellowOnTable", "L2OrangePaper", "L2OrangePile", "L2Hand",
                            "L2CountNumber", "L2PomsyDrag"})
    library.registerClass<StillClip>(still);
}

}  // namespace level2
