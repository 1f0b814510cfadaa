/*
 * Ties the stall's art to its scene: the constructors hang stops, effect keys and calls into
 * Step10_Quillaby on fixed frames, and the scene answers by playing the next clip. A customer's
 * round is such a chain: arrival, order bubble, order card, patience meter, then a thanks or an
 * angry exit, and the departure that clears the stall. A clip that misses its call leaves that
 * chain standing. The food pictures read the scene's currentOrder, so they depend on it staying
 * set until the departure ends. registerStall binds the classes to the symbol names of the art.
 */
#include "levels/level4/clips_stall.hpp"

#include "levels/level4/register.hpp"
#include "levels/level4/step10.hpp"
#include "sound/sound_controller.hpp"

using engine::MovieClip;

namespace {

const std::vector<std::string> kOrders = {"burger", "drink", "muffin"};

// The child `mc` of `clip` to the label of the scene's current order. An order the picture
// lacks (or no order, once the customer has left) is reported and the picture stays put.
void showOrder(MovieClip& clip, const Step10_Quillaby* scene) {
  if (!scene) return;
  auto mc = engine::Element<MovieClip>(clip, "mc").find();
  if (!mc) return;
  clampedGoTo(*mc, scene->currentOrder, clip.symbolName() + ", the food shown");
}

}  // namespace

hintbubbleallstep4mini_1679::hintbubbleallstep4mini_1679() {
  stopOn(1);
  stopAndCall(3, &Step10_Quillaby::actHint);
}

engine::ClassUses hintbubbleallstep4mini_1679::uses() {
  return {{.frame = 3}, {.path = "hint", .frame = 1, .labels = kOrders}};
}

// The same play() call works both ways: from 1 the card runs in and rests on 7, from 7 it runs out
// to 10, where hudGone puts it back on 1 for the next order. Without the stop on 7 the card would
// leave again at once.
food_panel_1677::food_panel_1677() {
  stopOn(1);
  keyOn(2, "appear1");
  stopAndCall(7, &Step10_Quillaby::hudCame);
  stopAndCall(10, &Step10_Quillaby::hudGone);
}

engine::ClassUses food_panel_1677::uses() {
  return {{.frame = 10}, {.path = "mc", .frame = 1, .labels = kOrders}, {.path = "mc", .frame = 10}};
}

// Moves in two legs like the order card. The patience itself is the child `heart`, which the scene
// steps on while this holder rests on 6.
heart_6_1681::heart_6_1681() {
  stopOn(1);
  keyOn(3, "appear2");
  stopAndCall(6, &Step10_Quillaby::heartCame);
  stopAndCall(10, &Step10_Quillaby::heartGone);
}

engine::ClassUses heart_6_1681::uses() {
  return {{.frame = 10},
          {.path = "heart", .frame = 1, .labels = {"fr_watch", "fr_tense", "fr_sob", "end"}},
          {.path = "heart", .frame = 10}};
}

// The frames follow the recipe: the scene steps 1, 2, 3 as lettuce and patti land, plays 3 to 45
// for the sauce and steps to 46 for the top bun. The labels name the drag image expected next, so
// they must agree with the names tested in onBabyClick.
burger_1_1663::burger_1_1663() {
  stopOn(1);
  stopAndCall(45, &Step10_Quillaby::sauceDone);
}

engine::ClassUses burger_1_1663::uses() {
  return {{.frame = 46}, {.labels = {"Dlettuce", "Dpatti", "Dsauce", "Dbun2", "ready"}}};
}

// There is no stop on frame 1: the frosting runs by itself as soon as the scene puts the muffin on
// its second frame.
Mc_Frocream_1668::Mc_Frocream_1668() {
  stopAndCall(26, &Step10_Quillaby::creamDone);
}

engine::ClassUses Mc_Frocream_1668::uses() {
  return {{.frame = 26}, {.labels = {"end"}}};
}

mc_softdrinkmachine_1660::mc_softdrinkmachine_1660() {
  stopOn(1);
  keyOn(3, "cold");
  // Ends the loop that frame 3 began. A machine sent back to frame 1 during the pour never gets
  // here, which is why checkPeople stops the same sound itself.
  addFrameScript(57, [this] {
    if (scene() && Quillaby::soundController)
      Quillaby::soundController->stopSound(SoundController_Quillaby::SOUND_COLDDRINK);
  });
  stopAndCall(58, &Step10_Quillaby::drinkDone);
  stopOn(59);
}

engine::ClassUses mc_softdrinkmachine_1660::uses() {
  return {{.frame = 59}, {.labels = {"ready"}}};
}

Mc_teacherstandingstep4mini_1573::Mc_teacherstandingstep4mini_1573() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
}

engine::ClassUses Mc_teacherstandingstep4mini_1573::uses() {
  return {{.path = "hit", .frame = 1}};
}

// The bodies of these templates stand here and not in the header because they take members of
// Step10_Quillaby, which the header only declares.
template <int Last>
StallArrival<Last>::StallArrival() {
  this->stopAndCall(Last, &Step10_Quillaby::custCame);
}

// checkPeople clears the table and starts the wait for the next customer, so a departure that
// stops short of `Last` would end the flow of customers.
template <int Last>
StallDeparture<Last>::StallDeparture() {
  this->stopAndCall(Last, &Step10_Quillaby::checkPeople);
}

template <char Letter, int Voice, bool Yummy>
StallThanks<Letter, Voice, Yummy>::StallThanks() {
  // The order is still set at this point: serve leaves currentOrder alone and checkPeople clears
  // it after the departure.
  this->addFrameScript(1, [this] { showOrder(*this, this->scene()); });
  // The key is the voice letter plus the line: <'h', 5, true> plays "hYummy" on frame 5, <'m', 3,
  // false> plays "mThank" on frame 3.
  this->keyOn(Voice, std::string(1, Letter) + (Yummy ? "Yummy" : "Thank"));
  this->stopAndHolderTo(25, "goAnim");
}

// The clips the stall's art places.
template class StallArrival<5>;
// A combination that only another file constructs needs its line here, or the program does not
// link.
template class StallArrival<6>;
template class StallArrival<7>;
template class StallArrival<8>;
template class StallDeparture<6>;
template class StallDeparture<7>;
template class StallDeparture<8>;
template class StallThanks<'h', 4, false>;
template class StallThanks<'h', 5, true>;
template class StallThanks<'j', 4, false>;
template class StallThanks<'j', 4, true>;
template class StallThanks<'a', 4, false>;
template class StallThanks<'a', 4, true>;
template class StallThanks<'k', 4, false>;
template class StallThanks<'k', 4, true>;
template class StallThanks<'m', 3, false>;
template class StallThanks<'m', 4, true>;
template class StallThanks<'t', 5, false>;
template class StallThanks<'t', 5, true>;

Babynormalwithfood_1596::Babynormalwithfood_1596() {
  addFrameScript(1, [this] {
    // Climbs from the pose to the departure, then to the customer, then to the scene: parent() is
    // level 1 and the loop adds two more. A shorter chain ends in null, the cast passes null on,
    // and showOrder does nothing.
    auto* up = parent();
    for (int level = 1; up && level < 3; ++level) up = up->parent();
    showOrder(*this, dynamic_cast<Step10_Quillaby*>(up));
  });
}

engine::ClassUses Babynormalwithfood_1596::uses() {
  return {{.path = "mc", .frame = 1, .labels = kOrders}};
}

// Sobbing has three frames that set the wrist, so it cannot use StallWrist, which sets it on frame
// 1 alone.
Japni_sobbingcopy7_1613::Japni_sobbingcopy7_1613() : HandPose(Quillaby::orikoHand, {1, 11, 20}) {}

engine::ClassUses Japni_sobbingcopy7_1613::uses() {
  return handUses({1, 11, 20});
}

StallPicture::StallPicture() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

// ---------------------------------------------------------------- the table of this file's classes

namespace level4 {

// The food stall and its clips: one row per class, by the symbol name the art and the code use.
void registerStall(engine::AssetLibrary& library) {
  // One class may stand under several symbols: StallArrival<6> serves both "StRuffoCome" and
  // "StWendoCome". The number must be the last frame of that symbol's art.
  library.registerClasses({
      ENGINE_CLASS(Step10_Quillaby),
      ENGINE_CLASS(hintbubbleallstep4mini_1679),
      ENGINE_CLASS(food_panel_1677),
      ENGINE_CLASS(heart_6_1681),
      ENGINE_CLASS(burger_1_1663),
      ENGINE_CLASS(Mc_Frocream_1668),
      ENGINE_CLASS(mc_softdrinkmachine_1660),
      ENGINE_CLASS(Mc_teacherstandingstep4mini_1573),
      ENGINE_CLASS(pmyin_1601),
      ENGINE_CLASS(orikoin_1616),
      engine::classRow<StallArrival<6>>("StRuffoCome"),
      engine::classRow<StallArrival<6>>("StWendoCome"),
      engine::classRow<StallArrival<7>>("StDallaCome"),
      engine::classRow<StallArrival<8>>("StTeacherCome"),
      ENGINE_CLASS(pomsygocopy_1598),
      ENGINE_CLASS(orikogo_1609),
      ENGINE_CLASS(orikogocopy_1612),
      engine::classRow<StallDeparture<6>>("StPomsyAngry"),
  });
  for (const char* who : {"Ruffo", "Wendo", "Dalla", "Teacher"}) {
    // Both exits of these four end on frame 8. Pomsy's end on 6, and Oriko's on 8 and 7, so those
    // have rows of their own above.
    library.registerClass<StallDeparture<8>>(std::string("St") + who + "Go");
    library.registerClass<StallDeparture<8>>(std::string("St") + who + "Angry");
  }
  library.registerClasses({
      ENGINE_CLASS(Babynormalthanks_1599),
      ENGINE_CLASS(Babynormalthankscopy_1600),
      ENGINE_CLASS(Mc_Ulbrorthanks_1651),
      ENGINE_CLASS(Mc_Ulbrorthankscopy_1652),
      ENGINE_CLASS(Japni_normalwiththasnks_1614),
      ENGINE_CLASS(Japni_normalwithyummy_1615),
      ENGINE_CLASS(wendonormalthanks_1626),
      ENGINE_CLASS(wendonormalyummy_1627),
      ENGINE_CLASS(teffathanks_1636),
      ENGINE_CLASS(teffathankscopy_1638),
      ENGINE_CLASS(Tchr_Stndnormalwithfoodcopy_1592),
      ENGINE_CLASS(Tchr_Stndnormalwithfoodcopy2_1593),
      // Every customer walks off with the food in the same pose clip.
      ENGINE_CLASS(Babynormalwithfood_1596),
  });
  for (const char* who : {"Ruffo", "Oriko", "Wendo", "Dalla", "Teacher"})
    library.registerClass<Babynormalwithfood_1596>(std::string("St") + who + "WithFood");
  library.registerClasses({
      ENGINE_CLASS(cupcake_1copy4_1688),
      ENGINE_CLASS(softdrinkglasscopy3_1689),
      // The children's poses at the stall that show a wrist.
      ENGINE_CLASS(Japni_sobbingcopy7_1613),
  });
  for (const char* pose : {"Normal", "Watch", "Tense", "Sobbing"}) {
    const std::string p = pose;
    library.registerClass<StallWrist<&Quillaby::pomsyHand>>("StPomsy" + p);
    library.registerClass<StallWrist<&Quillaby::ruffoHand>>("StRuffo" + p);
    library.registerClass<StallWrist<&Quillaby::wendoHand>>("StWendo" + p);
    library.registerClass<StallDallaWrist>("StDalla" + p);
    // Oriko's sobbing pose is the row Japni_sobbingcopy7_1613 above.
    if (p != "Sobbing") library.registerClass<StallWrist<&Quillaby::orikoHand>>("StOriko" + p);
  }
  // The customers (one frame per label), the trays, the drag images, the muffin on the plate,
  // the pictures of the orders, the meter, the hint hand and the wrists stand on the frame the
  // scene or a clip sends them to.
  for (const char* who : {"Pomsy", "Ruffo", "Oriko", "Wendo", "Dalla"}) {
    // The teacher is left out here, having a customer clip class of its own,
    // Mc_teacherstandingstep4mini_1573.
    library.registerClass<StillClip>(std::string("St") + who);
    library.registerClass<StillClip>(std::string("St") + who + "Wrist");
  }
  for (const char* tray : {"Bun1", "Lettuce", "Patti", "Sauce", "Bun2", "Muffin", "Cream", "Glass"})
    library.registerClass<StillClip>(std::string("StTray") + tray);
  for (const char* image :
       {"Bun1", "Lettuce", "Patti", "Sauce", "Bun2", "Cream", "Muffin", "Glass", "Burger"})
    library.registerClass<StillClip>(std::string("StDrag") + image);
  for (const char* still :
       {"StPlateMuffin", "StHeldFood", "StOrderHint", "StOrderCard", "StPatience", "StHintHand"})
    library.registerClass<StillClip>(still);
}

}  // namespace level4
