#pragma once
// The food stall's scripted clips: the order bubble, the order card, the patience meter, the
// burger on the plate, the frosting, the drink machine, the customers' arrivals, thanks and
// departures, the poses that show a wrist, and the stopped pictures. Each finds the scene
// Step10_Quillaby among its ancestors when its frame runs; built anywhere else (the asset
// checker, a test) it plays its frames and calls nothing.

#include <string>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "game/quillaby.hpp"
#include "levels/scene_clips.hpp"

class Step10_Quillaby;

// The order bubble: closed on frame 1; played, it is open on 3 and brings the order card.
class hintbubbleallstep4mini_1679 : public ScenePose<Step10_Quillaby> {
 public:
  hintbubbleallstep4mini_1679();
  static engine::ClassUses uses();
};

// The order card: hidden on frame 1; played, it is in on 7 (hudCame) and gone on 10 (hudGone).
class food_panel_1677 : public ScenePose<Step10_Quillaby> {
 public:
  food_panel_1677();
  static engine::ClassUses uses();
};

// The patience meter's holder: hidden on frame 1; played, it is in on 6 (heartCame) and gone on
// 10 (heartGone).
class heart_6_1681 : public ScenePose<Step10_Quillaby> {
 public:
  heart_6_1681();
  static engine::ClassUses uses();
};

// The burger on the plate: stands on its frame; played from 3 the sauce goes on, and on 45 it
// stops and tells the scene.
class burger_1_1663 : public ScenePose<Step10_Quillaby> {
 public:
  burger_1_1663();
  static engine::ClassUses uses();
};

// The frosting on the muffin on the plate: on 26 ("end") it stops and tells the scene.
class Mc_Frocream_1668 : public ScenePose<Step10_Quillaby> {
 public:
  Mc_Frocream_1668();
  static engine::ClassUses uses();
};

// The soft-drink machine: idle on frame 1; played, it pours with its loop sound from 3, falls
// silent on 57, stands full on 58 (drinkDone) and empty on 59.
class mc_softdrinkmachine_1660 : public ScenePose<Step10_Quillaby> {
 public:
  mc_softdrinkmachine_1660();
  static engine::ClassUses uses();
};

// The teacher's customer clip: stands on the frame it is sent to; its children take no taps.
class Mc_teacherstandingstep4mini_1573 : public engine::MovieClip {
 public:
  Mc_teacherstandingstep4mini_1573();
  static engine::ClassUses uses();

 protected:
  void constructed() override { stop(); }
};

// An arrival under "comeAnim": on its frame `Last` it stops and the customer has come.
template <int Last>
class StallArrival : public ScenePose<Step10_Quillaby> {
 public:
  StallArrival();
  static engine::ClassUses uses() { return {{.frame = Last}}; }
};

// A departure under "goAnim" or "angryAnim": on its frame `Last` it stops and the customer has
// left.
template <int Last>
class StallDeparture : public ScenePose<Step10_Quillaby> {
 public:
  StallDeparture();
  static engine::ClassUses uses() { return {{.frame = Last}}; }
};

using pmyin_1601 = StallArrival<5>;
using orikoin_1616 = StallArrival<7>;
using pomsygocopy_1598 = StallDeparture<6>;
using orikogo_1609 = StallDeparture<8>;
using orikogocopy_1612 = StallDeparture<7>;

// A thanks ("Thank") or yummy ("Yummy") clip: the customer holds the order (its child `mc` at
// the order's label), says its line on frame `Voice` and on 25 goes on to "goAnim".
template <char Letter, int Voice, bool Yummy>
class StallThanks : public ScenePose<Step10_Quillaby> {
 public:
  StallThanks();
  static engine::ClassUses uses() {
    return {{.path = "mc", .frame = 1, .labels = {"burger", "drink", "muffin"}}, {.frame = 25}};
  }
};

using Babynormalthanks_1599 = StallThanks<'h', 4, false>;
using Babynormalthankscopy_1600 = StallThanks<'h', 5, true>;
using Mc_Ulbrorthanks_1651 = StallThanks<'j', 4, false>;
using Mc_Ulbrorthankscopy_1652 = StallThanks<'j', 4, true>;
using Japni_normalwiththasnks_1614 = StallThanks<'a', 4, false>;
using Japni_normalwithyummy_1615 = StallThanks<'a', 4, true>;
using wendonormalthanks_1626 = StallThanks<'k', 4, false>;
using wendonormalyummy_1627 = StallThanks<'k', 4, true>;
using teffathanks_1636 = StallThanks<'m', 3, false>;
using teffathankscopy_1638 = StallThanks<'m', 4, true>;
using Tchr_Stndnormalwithfoodcopy_1592 = StallThanks<'t', 5, false>;
using Tchr_Stndnormalwithfoodcopy2_1593 = StallThanks<'t', 5, true>;

// A customer walking off with the food: on frame 1, when the scene is three levels up (the
// pose stands in a departure of a customer of the scene), its child `mc` shows the order.
class Babynormalwithfood_1596 : public engine::MovieClip {
 public:
  Babynormalwithfood_1596();
  static engine::ClassUses uses();
};

// Oriko sobbing at the stall: on frames 1, 11 and 20 her wrist shows her band frame.
class Japni_sobbingcopy7_1613 : public HandPose {
 public:
  Japni_sobbingcopy7_1613();
  static engine::ClassUses uses();
};

// A child's pose at the stall that shows a wrist: on frame 1 the wrist `hand` shows the child's
// band frame.
template <int* Hand>
class StallWrist : public HandPose {
 public:
  StallWrist() : HandPose(*Hand, {1}) {}
  static engine::ClassUses uses() { return handUses({1}); }
};

// Dalla's: her `hand` and her `band`.
class StallDallaWrist : public HandPose {
 public:
  StallDallaWrist() : HandPose(Quillaby::dallaHand, {1}, &Quillaby::dallaBand) {}
  static engine::ClassUses uses() { return handUses({1}, true); }
};

// The stopped pictures of a muffin and of a glass: they take no taps.
class StallPicture : public engine::MovieClip {
 public:
  StallPicture();
};
using cupcake_1copy4_1688 = StallPicture;
using softdrinkglasscopy3_1689 = StallPicture;
