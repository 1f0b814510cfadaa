/*
 * Ties the symbol names of level 3's art to the C++ classes that play them, by adding rows to the
 * engine's asset library. registerClasses is the entry point: it has registerCelebration add the
 * celebration scene and its clips, then adds the band-making game and its clips itself. A symbol
 * is named either after its class or by joining a prefix, a character and a label, so many symbols
 * can share one class such as StillClip or ChildPose. The names are plain strings: a misspelt one
 * still compiles, and its symbol is then left without a row. No state is kept here beyond what
 * goes into the library.
 */
#include "levels/level3/register.hpp"

#include "levels/level3/clips_bands.hpp"
#include "levels/level3/clips_celebration.hpp"
#include "levels/level3/step6.hpp"
#include "levels/level3/step7.hpp"

namespace level3 {

namespace {

// The celebration and its clips.
void registerCelebration(engine::AssetLibrary& library) {
  // The scene and the six need bubbles are written out in full; the clips after them go through
  // the macro below. Both forms make the same kind of row.
  library.registerClass<Step6_Quillaby>("Step6_Quillaby");
  // The bubbles differ in the character they are built for: the class name gives no hint of it, so
  // look at the Who in each constructor. This one is built with Who::H, the next with Who::K.
  library.registerClass<hintbubbletpmy3_1166>("hintbubbletpmy3_1166");
  library.registerClass<hintbubbletpmycfgfgcopy3_1183>("hintbubbletpmycfgfgcopy3_1183");
  library.registerClass<hintbubbletpmycfgfgcopy2_1181>("hintbubbletpmycfgfgcopy2_1181");
  library.registerClass<hintbubbletpmycfgfgcopy_1182>("hintbubbletpmycfgfgcopy_1182");
  library.registerClass<hintbubbletpmycfgfg_1179>("hintbubbletpmycfgfg_1179");
  library.registerClass<hintbubbletpmycfgfgcopy4_1184>("hintbubbletpmycfgfgcopy4_1184");
// The macro takes both the type and its symbol name from one word: QUILLABY_CLASS(boxshke_1052)
// registers class boxshke_1052 as "boxshke_1052". Renaming a class here therefore renames its
// symbol too, and the art must follow. The macro is undefined after the list, so it can't leak
// into the rows below.
#define QUILLABY_CLASS(Name) library.registerClass<Name>(#Name);
  // The opening, the bands and the teacher's wish.
  QUILLABY_CLASS(BabyDilogeuser_878)
  QUILLABY_CLASS(Japni_thankupmy_942)
  QUILLABY_CLASS(teffathink_920)
  QUILLABY_CLASS(teffanormalhairband_922)
  QUILLABY_CLASS(BabyFbanddalla_879)
  QUILLABY_CLASS(Babyhappyqlby_889)
  QUILLABY_CLASS(teacher_going_outVX_983)
  QUILLABY_CLASS(Tchr_Stndstep1_happyqlbyVX_979)
  QUILLABY_CLASS(Babyhappyqlbyther_890)
  QUILLABY_CLASS(Mc_Ulbroqlbytcher_850)
  QUILLABY_CLASS(wendoqlbyther_954)
  QUILLABY_CLASS(teffahqlby_923)
  QUILLABY_CLASS(Japni_happyqlbyyy_944)
  QUILLABY_CLASS(Birdflyin_1068)
  QUILLABY_CLASS(birdflytodog_step01_1079)
  QUILLABY_CLASS(Babylaughcopy5_873)
  QUILLABY_CLASS(teffaclapst_919)
  QUILLABY_CLASS(teffasobbingst_918)
  // The roses, the pets and the phone call.
  QUILLABY_CLASS(Birdonly_rosedrop_1069)
  QUILLABY_CLASS(Birdonly_fly_1055)
  QUILLABY_CLASS(flyoriko_1080)
  QUILLABY_CLASS(Japni_rose_945)
  QUILLABY_CLASS(Birdflytopibbo_1070)
  QUILLABY_CLASS(gotodalla_1082)
  QUILLABY_CLASS(teffarose_924)
  QUILLABY_CLASS(Birdflytopmy_1071)
  QUILLABY_CLASS(gotopmy_1083)
  QUILLABY_CLASS(Babyrose_891)
  QUILLABY_CLASS(Birdflytoruffo_1072)
  QUILLABY_CLASS(gotoruffo_1084)
  QUILLABY_CLASS(Mc_Ulbrorose_851)
  QUILLABY_CLASS(Birdflytowendo_1073)
  QUILLABY_CLASS(gotowendo_1085)
  QUILLABY_CLASS(wendorose_955)
  QUILLABY_CLASS(gotowendocopy_1086)
  QUILLABY_CLASS(Tchr_StndroseVX_980)
  QUILLABY_CLASS(Babythanxbaggi_892)
  QUILLABY_CLASS(gotowendocopy2_1087)
  QUILLABY_CLASS(Birdflyreturn_1074)
  QUILLABY_CLASS(Babystepmeetmypets_893)
  QUILLABY_CLASS(wendohipibbo_957)
  QUILLABY_CLASS(Birdflywendoshoulder_1076)
  QUILLABY_CLASS(gotowendohand_1088)
  QUILLABY_CLASS(Birdflyout_1092)
  QUILLABY_CLASS(gotowendoout_1099)
  QUILLABY_CLASS(Mc_phon_1121)
  QUILLABY_CLASS(J_step2Happqb_1135)
  QUILLABY_CLASS(J_step2Happqbcopy_1136)
  QUILLABY_CLASS(Babyhappyqlbytherphon_1141)
  QUILLABY_CLASS(Babyhappyqlbytherphoncopy_1142)
  QUILLABY_CLASS(Japni_happyqlbyphon_1147)
  QUILLABY_CLASS(Mc_Ulbrolaughrose_849)
  QUILLABY_CLASS(wendolaughrose_953)
  // The circle, the dice game, the dance and the end.
  QUILLABY_CLASS(Tchr_Stndstep1_letsVX_1051)
  QUILLABY_CLASS(boxshke_1052)
  QUILLABY_CLASS(Mc_dice_1206)
  QUILLABY_CLASS(dicedrop1_1208)
  QUILLABY_CLASS(dicerotret_1210)
  QUILLABY_CLASS(glasssssss_1200)
  QUILLABY_CLASS(Tchr_SittingpickchitVX_1046)
  QUILLABY_CLASS(Tchr_SittingchitdailogVX_1048)
  QUILLABY_CLASS(teffaclapstep_2wow_1009)
  QUILLABY_CLASS(wendothnku_1034)
  QUILLABY_CLASS(BabyDilogeuserdance_997)
  QUILLABY_CLASS(musicshake_1101)
  QUILLABY_CLASS(Tchr_Stndstep1_letsplayVX_981)
  QUILLABY_CLASS(Babyyeah_895)
  QUILLABY_CLASS(Babydancecopy_894)
  QUILLABY_CLASS(Mc_Ulbrodance_867)
  QUILLABY_CLASS(wendodance_959)
  QUILLABY_CLASS(teffadance_926)
  QUILLABY_CLASS(Mc_Ulbroyeah_868)
  QUILLABY_CLASS(Japni_clapsitting_1020)
  QUILLABY_CLASS(Japni_happysitting_1016)
  QUILLABY_CLASS(Japni_normalwatchsitting_1017)
  QUILLABY_CLASS(Mc_Ulbroclapsittting_991)
  QUILLABY_CLASS(wendolaughsitting_1029)
  QUILLABY_CLASS(teffasobbingsttep_2sit_1007)
#undef QUILLABY_CLASS
  library.registerClass<level3::L3PhoneCaption>("L3PhoneCaption");
  // The placements, the props and the pictures that the scene moves by label or frame.
  for (const char* placement :
       {"Pomsy1", "Pomsy2", "Pomsy3", "Oriko1", "Oriko2", "Dalla1", "Dalla2", "Ruffo1", "Ruffo2", "Wendo1",
        "Wendo2", "Teacher1", "Teacher2", "Budgie", "Pibbo", "Budgie1", "Pibbo1"})
    library.registerClass<StillClip>(std::string("L3") + placement + "_Quillaby");
  // These symbols have no behaviour of their own. They share StillClip, and the scene moves them
  // by frame or label; one that needs frame actions has to leave this list and get its own class.
  for (const char* still : {"L3Door", "L3Mobile", "L3MusicSystem", "L3Light1", "L3Light2", "L3Light3",
                            "L3Light4", "L3Captions", "L3TurnCard", "L3DiceWobble", "L3Beak", "L3ChitText",
                            "L3HintH", "L3HintK", "L3HintJ", "L3HintM", "L3HintA", "L3HintT", "L3HintHand"})
    library.registerClass<StillClip>(still);
  // Two symbols for each of the six on the phone: "lirra" gives "L3PhoneTile_lirra" and
  // "L3PhoneFace_lirra". The names here are in lower case, unlike the placements above, and the
  // join keeps the case as it stands.
  for (const char* who : {"lirra", "pomsy", "ruffo", "oriko", "dalla", "wendo"}) {
    library.registerClass<StillClip>(std::string("L3PhoneTile_") + who);
    library.registerClass<StillClip>(std::string("L3PhoneFace_") + who);
  }
  // The children's other poses, standing ("L3PomsyNormal") and seated ("L3PomsySitNormal"): each
  // shows its wrist with the band frames on its first frame.
  const auto poses = [&]<level3::Wrist (*who)()>(const char* name,
                                                 std::initializer_list<const char*> labels) {
    // The wrist function is a template argument because ChildPose<who> is a separate type for each
    // function; an ordinary parameter could not choose a type at compile time. The name and the
    // labels are run-time values, since they go into the string alone.
    for (const char* label : labels) {
      // Joined without a separator: name "Pomsy" and label "SitClap" give "L3PomsySitClap". The
      // capital letters in the labels are what keeps the parts readable, and they have to match
      // the art.
      library.registerClass<level3::ChildPose<who>>(std::string("L3") + name + label);
    }
  };
  // The long call form is needed because no argument mentions the wrist function, so the compiler
  // can't deduce it. Pairing the wrong function with a name would still compile and would show
  // another child's band.
  poses.operator()<level3::pomsyWrist>(
      "Pomsy", {"Normal",    "Watch",        "Tense",      "Sobbing",     "Normal1",    "Watch1",
                "Tense1",    "Sobbing1",     "Clap",       "EndLaugh",    "Laugh1",     "LookMam",
                "LookOriko", "SitNormal",    "SitWatch",   "SitTense",    "SitSobbing", "SitClap",
                "SitLaugh",  "SitLookDalla", "SitLookMam", "SitLookWendo"});
  // The lists are not meant to be equal. Oriko has no "SitNormal", "SitWatch" or "SitClap" here;
  // three seated Japni clips are registered above under their own class names.
  poses.operator()<level3::orikoWrist>(
      "Oriko", {"Normal", "Watch", "Tense", "Sobbing", "Normal1", "Watch1", "Tense1", "Sobbing1", "Clap",
                "DanceAnim", "Laugh", "Laugh1", "LookMam", "LookOriko", "YeahAnim", "SitTense", "SitSobbing",
                "SitLaugh", "SitLookMam"});
  // "Sobbing" is left out for Dalla because her sobbing is a class of its own, teffasobbingst_918,
  // registered above. Her wrist function also supplies the band field, so these poses move `band`
  // as well as `hand`.
  poses.operator()<level3::dallaWrist>(
      "Dalla",
      {"Normal", "Watch", "Tense", "Normal1", "Laugh", "Laugh1", "LookMam", "LookOriko", "Ties", "Wishes",
       "YeahAnim", "SitNormal", "SitWatch", "SitTense", "SitClap", "SitLaugh", "SitLookMam"});
  // No "YeahAnim" for Ruffo: his cheer is Mc_Ulbroyeah_868, registered above.
  poses.operator()<level3::ruffoWrist>(
      "Ruffo", {"Normal", "Watch", "Tense", "Sobbing", "Normal1", "Clap", "Laugh", "LookMam", "LookOriko",
                "SitNormal", "SitWatch", "SitTense", "SitSobbing", "SitLaugh", "SitLookMam"});
  poses.operator()<level3::wendoWrist>(
      "Wendo", {"Normal", "Watch", "Tense", "Sobbing", "Normal1", "Clap", "Laugh", "LookMam", "LookOriko",
                "YeahAnim", "SitNormal", "SitWatch", "SitTense", "SitSobbing", "SitLaugh", "SitLookMam"});
}

}  // namespace

// One row per class, by the symbol name the art and the code use.
void registerClasses(engine::AssetLibrary& library) {
  // The celebration's rows are kept in a function of their own; a class used by both scenes, such
  // as StillClip, may appear under different names in both halves.
  registerCelebration(library);

  // The band-making mini game and its clips.
  library.registerClass<Step7_Quillaby>("Step7_Quillaby");
  library.registerClass<BabyLetsmake_900>("BabyLetsmake_900");
  library.registerClass<Babythirsty_901>("Babythirsty_901");
  library.registerClass<Babythirstycopy_902>("Babythirstycopy_902");
  library.registerClass<Babydrink_903>("Babydrink_903");
  library.registerClass<Babycake_907>("Babycake_907");
  library.registerClass<Babythumbsupcopy2_898>("Babythumbsupcopy2_898");
  library.registerClass<Babythumbsupcopy3_899>("Babythumbsupcopy3_899");
  library.registerClass<Babythumbsupcopy_7_896>("Babythumbsupcopy_7_896");
  library.registerClass<Babythumbsupcopy_897>("Babythumbsupcopy_897");
  library.registerClass<Babystndstpbandfixoriko_1231>("Babystndstpbandfixoriko_1231");
  library.registerClass<Babystndstpbandfixdalla_1228>("Babystndstpbandfixdalla_1228");
  library.registerClass<Babystndstpbandfixruffo_1217>("Babystndstpbandfixruffo_1217");
  library.registerClass<BabystndstphappyQlbyoriko_1233>("BabystndstphappyQlbyoriko_1233");
  library.registerClass<BabystndstphappyQlbywendo_1227>("BabystndstphappyQlbywendo_1227");
  library.registerClass<BabystndstphappyQlbydalla_1230>("BabystndstphappyQlbydalla_1230");
  library.registerClass<BabystndstphappyQlbyruffo_1225>("BabystndstphappyQlbyruffo_1225");
  // Every friend's arrival and departure is one clip class, each showing its own friend.
  library.registerClass<Mc_oriko_in3copy2_1245>("Mc_oriko_in3copy2_1245");
  library.registerClass<Mc_oriko_in3copy3_1246>("Mc_oriko_in3copy3_1246");
  // Three more arrivals and three more departures reuse the two classes just registered: "Wendo"
  // gives "PbWendoCome" and "PbWendoGo". A change to either class therefore shows in all four
  // friends' clips.
  for (const char* who : {"Wendo", "Dalla", "Ruffo"}) {
    library.registerClass<Mc_oriko_in3copy2_1245>(std::string("Pb") + who + "Come");
    library.registerClass<Mc_oriko_in3copy3_1246>(std::string("Pb") + who + "Go");
  }
  library.registerClass<hintbubbletpmy2copy_1273>("hintbubbletpmy2copy_1273");
  library.registerClass<fband_appear_1261>("fband_appear_1261");
  library.registerClass<boxband_1265>("boxband_1265");
  library.registerClass<txtboxappear_1257>("txtboxappear_1257");
  library.registerClass<Mc_tray_1251>("Mc_tray_1251");
  library.registerClass<Japni_normalband_1244>("Japni_normalband_1244");
  library.registerClass<Japni_normalbandcopy_1247>("Japni_normalbandcopy_1247");
  library.registerClass<teffanormalbandband_1238>("teffanormalbandband_1238");
  library.registerClass<PbWendoWrist>("PbWendoWrist");
  library.registerClass<PbRuffoWrist>("PbRuffoWrist");
  // Four pictures share level3::Picture and the two after them share level3::DeafPicture, so these
  // symbol names have no C++ class of the same name to search for.
  for (const char* picture : {"band1_1269", "_2_band_1270", "_3_band_1271", "_4_band_1272"})
    library.registerClass<level3::Picture>(picture);
  for (const char* picture : {"dragbandcopy_1276", "drglettercopy_1277"})
    library.registerClass<level3::DeafPicture>(picture);
  for (const char* still :
       {"PbPomsyFigure", "PbPomsyFriend", "PbOrikoFigure", "PbWendoFigure", "PbDallaFigure", "PbRuffoFigure",
        "PbFriendBand",  "PbLetters",     "PbFood",        "PbJuice",       "PbCandy",       "PbPlainBand1",
        "PbPlainBand2",  "PbPlainBand3",  "PbPlainBand4",  "PbDragBand",    "PbDragLetter",  "PbDragShape",
        "PbHint",        "PbHintHand",    "PbWristHand",   "PbWristBand"})
    library.registerClass<StillClip>(still);
  // Each piece on a band and on the letters panel stands on the frame the scene sends it to.
  for (const char* band : {"fr_1", "fr_2", "fr_3", "fr_4"}) {
    // The symbol names come from the scene's own recipe, so a piece added to a recipe gets its row
    // without an edit here. A new band does need its name in the list above.
    const auto& recipe = Step7_Quillaby::recipe(band);
    // The same piece name serves in two places under two prefixes, so a piece that stands both on
    // the band and in the panel has two symbols, each moved on its own.
    for (const auto& piece : recipe.pieces) library.registerClass<StillClip>("PbOnBand_" + piece);
    for (const auto& piece : recipe.panel) library.registerClass<StillClip>("PbInPanel_" + piece);
  }
}

}  // namespace level3
