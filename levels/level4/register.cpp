#include "levels/level4/register.hpp"

#include "levels/level4/clips_bus.hpp"
#include "levels/level4/clips_ride.hpp"
#include "levels/level4/clips_stall.hpp"
#include "levels/level4/step10.hpp"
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

  // The food stall and its clips.
  library.registerClass<Step10_Quillaby>("Step10_Quillaby");
  library.registerClass<hintbubbleallstep4mini_1679>("hintbubbleallstep4mini_1679");
  library.registerClass<food_panel_1677>("food_panel_1677");
  library.registerClass<heart_6_1681>("heart_6_1681");
  library.registerClass<burger_1_1663>("burger_1_1663");
  library.registerClass<Mc_Frocream_1668>("Mc_Frocream_1668");
  library.registerClass<mc_softdrinkmachine_1660>("mc_softdrinkmachine_1660");
  library.registerClass<Mc_teacherstandingstep4mini_1573>("Mc_teacherstandingstep4mini_1573");
  library.registerClass<pmyin_1601>("pmyin_1601");
  library.registerClass<orikoin_1616>("orikoin_1616");
  library.registerClass<StallArrival<6>>("StRuffoCome");
  library.registerClass<StallArrival<6>>("StWendoCome");
  library.registerClass<StallArrival<7>>("StDallaCome");
  library.registerClass<StallArrival<8>>("StTeacherCome");
  library.registerClass<pomsygocopy_1598>("pomsygocopy_1598");
  library.registerClass<orikogo_1609>("orikogo_1609");
  library.registerClass<orikogocopy_1612>("orikogocopy_1612");
  library.registerClass<StallDeparture<6>>("StPomsyAngry");
  for (const char* who : {"Ruffo", "Wendo", "Dalla", "Teacher"}) {
    library.registerClass<StallDeparture<8>>(std::string("St") + who + "Go");
    library.registerClass<StallDeparture<8>>(std::string("St") + who + "Angry");
  }
  library.registerClass<Babynormalthanks_1599>("Babynormalthanks_1599");
  library.registerClass<Babynormalthankscopy_1600>("Babynormalthankscopy_1600");
  library.registerClass<Mc_Ulbrorthanks_1651>("Mc_Ulbrorthanks_1651");
  library.registerClass<Mc_Ulbrorthankscopy_1652>("Mc_Ulbrorthankscopy_1652");
  library.registerClass<Japni_normalwiththasnks_1614>("Japni_normalwiththasnks_1614");
  library.registerClass<Japni_normalwithyummy_1615>("Japni_normalwithyummy_1615");
  library.registerClass<wendonormalthanks_1626>("wendonormalthanks_1626");
  library.registerClass<wendonormalyummy_1627>("wendonormalyummy_1627");
  library.registerClass<teffathanks_1636>("teffathanks_1636");
  library.registerClass<teffathankscopy_1638>("teffathankscopy_1638");
  library.registerClass<Tchr_Stndnormalwithfoodcopy_1592>("Tchr_Stndnormalwithfoodcopy_1592");
  library.registerClass<Tchr_Stndnormalwithfoodcopy2_1593>("Tchr_Stndnormalwithfoodcopy2_1593");
  // Every customer walks off with the food in the same pose clip.
  library.registerClass<Babynormalwithfood_1596>("Babynormalwithfood_1596");
  for (const char* who : {"Ruffo", "Oriko", "Wendo", "Dalla", "Teacher"})
    library.registerClass<Babynormalwithfood_1596>(std::string("St") + who + "WithFood");
  library.registerClass<cupcake_1copy4_1688>("cupcake_1copy4_1688");
  library.registerClass<softdrinkglasscopy3_1689>("softdrinkglasscopy3_1689");
  // The children's poses at the stall that show a wrist.
  library.registerClass<Japni_sobbingcopy7_1613>("Japni_sobbingcopy7_1613");
  for (const char* pose : {"Normal", "Watch", "Tense", "Sobbing"}) {
    const std::string p = pose;
    library.registerClass<StallWrist<&Quillaby::pomsyHand>>("StPomsy" + p);
    library.registerClass<StallWrist<&Quillaby::ruffoHand>>("StRuffo" + p);
    library.registerClass<StallWrist<&Quillaby::wendoHand>>("StWendo" + p);
    library.registerClass<StallDallaWrist>("StDalla" + p);
    if (p != "Sobbing") library.registerClass<StallWrist<&Quillaby::orikoHand>>("StOriko" + p);
  }
  // The customers (one frame per label), the trays, the drag images, the muffin on the plate,
  // the pictures of the orders, the meter, the hint hand and the wrists stand on the frame the
  // scene or a clip sends them to.
  for (const char* who : {"Pomsy", "Ruffo", "Oriko", "Wendo", "Dalla"}) {
    library.registerClass<StillClip>(std::string("St") + who);
    library.registerClass<StillClip>(std::string("St") + who + "Wrist");
  }
  for (const char* tray : {"Bun1", "Lettuce", "Patti", "Sauce", "Bun2", "Muffin", "Cream", "Glass"})
    library.registerClass<StillClip>(std::string("StTray") + tray);
  for (const char* image : {"Bun1", "Lettuce", "Patti", "Sauce", "Bun2", "Cream", "Muffin", "Glass", "Burger"})
    library.registerClass<StillClip>(std::string("StDrag") + image);
  for (const char* still : {"StPlateMuffin", "StHeldFood", "StOrderHint", "StOrderCard", "StPatience", "StHintHand"})
    library.registerClass<StillClip>(still);
}

}  // namespace level4
