#include "levels/level3/register.hpp"

#include "levels/level3/clips_bands.hpp"
#include "levels/level3/step7.hpp"

namespace level3 {

// One row per class, by the symbol name the art and the code use.
void registerClasses(engine::AssetLibrary& library) {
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
  for (const char* picture : {"band1_1269", "_2_band_1270", "_3_band_1271", "_4_band_1272"})
    library.registerClass<level3::Picture>(picture);
  for (const char* picture : {"dragbandcopy_1276", "drglettercopy_1277"})
    library.registerClass<level3::DeafPicture>(picture);
  for (const char* still : {"PbPomsyFigure", "PbPomsyFriend", "PbOrikoFigure", "PbWendoFigure", "PbDallaFigure",
                            "PbRuffoFigure", "PbFriendBand", "PbLetters", "PbFood", "PbJuice", "PbCandy",
                            "PbPlainBand1", "PbPlainBand2", "PbPlainBand3", "PbPlainBand4", "PbDragBand", "PbDragLetter",
                            "PbDragShape", "PbHint", "PbHintHand", "PbWristHand", "PbWristBand"})
    library.registerClass<StillClip>(still);
  // Each piece on a band and on the letters panel stands on the frame the scene sends it to.
  for (const char* band : {"fr_1", "fr_2", "fr_3", "fr_4"}) {
    const auto& recipe = Step7_Quillaby::recipe(band);
    for (const auto& piece : recipe.pieces) library.registerClass<StillClip>("PbOnBand_" + piece);
    for (const auto& piece : recipe.panel) library.registerClass<StillClip>("PbInPanel_" + piece);
  }
}

}  // namespace level3
