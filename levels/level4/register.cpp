#include "levels/level4/register.hpp"

#include "levels/level4/clips_bus.hpp"
#include "levels/level4/clips_ride.hpp"
#include "levels/level4/step8.hpp"
#include "levels/level4/step9.hpp"

namespace level4 {

// One row per class, by the symbol name the art and the code use; one section per scene.
void registerClasses(engine::AssetLibrary& library) {
  // The bus trip and its clips.
  library.registerClass<Step8_Quillaby>("Step8_Quillaby");
  library.registerClass<hintbubblepmy_step4_1489>("hintbubblepmy_step4_1489");
  library.registerClass<hintbubblepmy_step4copy_1498>("hintbubblepmy_step4copy_1498");
  library.registerClass<hintbubbleteachr_step4_1484>("hintbubbleteachr_step4_1484");
  library.registerClass<hintbubbleteachr_step4copy3_1493>("hintbubbleteachr_step4copy3_1493");
  library.registerClass<hintbubbleteachr_step4copy4_1496>("hintbubbleteachr_step4copy4_1496");
  library.registerClass<hintbubbleteachr_step4copy_1497>("hintbubbleteachr_step4copy_1497");
  library.registerClass<Babysitstpdwithballonfly_1413>("Babysitstpdwithballonfly_1413");
  library.registerClass<treespan_1293>("treespan_1293");
  library.registerClass<Tchr_Stndstep4d7_1328>("Tchr_Stndstep4d7_1328");
  library.registerClass<teffastep4d1copy_1343>("teffastep4d1copy_1343");
  library.registerClass<Mc_tray_1_1468>("Mc_tray_1_1468");
  library.registerClass<haapy_quillaby_text_1477>("haapy_quillaby_text_1477");
  library.registerClass<Tchr_Stndnormalcopy3_1322>("Tchr_Stndnormalcopy3_1322");
  library.registerClass<Babysayok_1419>("Babysayok_1419");
  library.registerClass<Japni_sayok_1366>("Japni_sayok_1366");
  library.registerClass<Tchr_Stndstep4d2_1323>("Tchr_Stndstep4d2_1323");
  library.registerClass<Tchr_Stndstep4d5_1326>("Tchr_Stndstep4d5_1326");
  library.registerClass<Tchr_Stndstep4d6_1327>("Tchr_Stndstep4d6_1327");
  library.registerClass<Tchr_Stndstep4d3_1324>("Tchr_Stndstep4d3_1324");
  library.registerClass<Tchr_Stndstep4d4_1325>("Tchr_Stndstep4d4_1325");
  library.registerClass<Babyhandatruffo_1420>("Babyhandatruffo_1420");
  library.registerClass<Babyhandatoriko_1426>("Babyhandatoriko_1426");
  library.registerClass<Mc_Ulbrosayitsoriko_1386>("Mc_Ulbrosayitsoriko_1386");
  library.registerClass<Babyhandatwendo_1427>("Babyhandatwendo_1427");
  library.registerClass<Mc_Ulbrosayitswendo_1387>("Mc_Ulbrosayitswendo_1387");
  library.registerClass<Japni_atwendo_1369>("Japni_atwendo_1369");
  library.registerClass<teffayeahcopy2_1347>("teffayeahcopy2_1347");
  library.registerClass<Babyshowing_pony_1422>("Babyshowing_pony_1422");
  library.registerClass<Mc_Ulbroplayingpiano_1384>("Mc_Ulbroplayingpiano_1384");
  library.registerClass<Japni_playing_car_1367>("Japni_playing_car_1367");
  library.registerClass<wendonormalstep4playing_harp_1450>("wendonormalstep4playing_harp_1450");
  library.registerClass<teffayeahcopy3_1348>("teffayeahcopy3_1348");
  library.registerClass<Baby_cuddle_1423>("Baby_cuddle_1423");
  library.registerClass<mc_giftboxcapanimation_1471>("mc_giftboxcapanimation_1471");
  library.registerClass<level4::StillAtEnds>("BtRibbon");
  // The seated figures (one frame per label), the tray's faces, the gift, the ear bands, the stop
  // at the roadside, the party balloons, the hint hand and the bubbles' hints, the hands and
  // bands, and the balloon animation's parts stand on the frame they are sent to.
  for (const char* still : {"BtPomsy", "BtRuffo", "BtOriko", "BtDalla", "BtWendo", "BtTeacher", "BtTray", "BtGift",
                            "BtEars", "BtStop", "BtPartyBalloonMc", "BtHintHand", "BtHintH", "BtHintT", "BtHintJ",
                            "BtHintM", "BtHintK", "BtHintA", "BtHand", "BtBand", "BtBalloonSize", "BtHearts"})
    library.registerClass<StillClip>(still);

  // The carnival ride and its clips.
  library.registerClass<Step9_Quillaby>("Step9_Quillaby");
  library.registerClass<hintbubblepmy_step4copy2_1569>("hintbubblepmy_step4copy2_1569");
  library.registerClass<mc_rod_1546>("mc_rod_1546");
  library.registerClass<Mc_cantroler_1_1564>("Mc_cantroler_1_1564");
  library.registerClass<handle_1566>("handle_1566");
  library.registerClass<MC_ride_1_1512>("MC_ride_1_1512");
  library.registerClass<Mc_step4bg_1_1511>("Mc_step4bg_1_1511");
  library.registerClass<wendolaughcopy3_1560>("wendolaughcopy3_1560");
  // The figures (one frame per label), the backdrop, the car, the console, the hint hand and
  // the carried group stand on the frame the scene sends them to.
  for (const char* still : {"RdBackdrop", "RdInRide", "RdConsole", "RdHint", "RdHintHand", "RdGroup", "RdWendoHand"})
    library.registerClass<StillClip>(still);
  for (const char* who : {"Teacher", "Pomsy", "Ruffo", "Oriko", "Dalla", "Wendo"}) {
    library.registerClass<StillClip>(std::string("RdSeated") + who);
    library.registerClass<StillClip>(std::string("RdStanding") + who);
  }
}

}  // namespace level4
