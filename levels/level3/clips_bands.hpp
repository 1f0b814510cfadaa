#pragma once
// The band-making mini game's scripted clips: Pomsy's talks, drink, snack and praises; the
// tying and wishing of Pomsy with each friend; the friends' arrivals and departures; the need
// bubble; the band panel, its carousel, the letters panel and the tray; the friends' poses that
// show the band on the wrist once it has been given; and the band pictures. Each finds the scene
// Step7_Quillaby among its ancestors when its frame runs; built anywhere else it plays its frames
// and calls nothing.

#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/scene_clips.hpp"

class Step7_Quillaby;

namespace level3 {

// A talk of Pomsy's: talking from `talkFrom` to `talkTo`, then on `last` it stops and calls the
// scene.
class PomsyTalk : public ScenePose<Step7_Quillaby> {
 protected:
  PomsyTalk(int talkFrom, int talkTo, int last, void (Step7_Quillaby::*done)());
};

// A praise of Pomsy's: the line on frame 7, and on its last frame the next friend is called.
class PomsyPraise : public ScenePose<Step7_Quillaby> {
 protected:
  PomsyPraise(const char* key, int last);
};

// Pomsy ties the band on a friend: the smoke puff's sound, then the holder moves to the wish.
class BandTying : public ScenePose<Step7_Quillaby> {
 protected:
  BandTying(int smokeFrame, int last, const char* wishLabel);
};

// Pomsy and a friend wish each other a happy Quillaby; on frame 55 the friend's callback.
class FriendWish : public ScenePose<Step7_Quillaby> {
 protected:
  FriendWish(int pomsyFrame, int friendFrame, const char* friendKey, void (Step7_Quillaby::*done)());
};

// A friend's pose that shows the wrist: on each of `frames` its child `hand` shows the friend's
// hand field of the shared state (2: wearing the band), and, where given, its child `band` the
// band field.
class WristPose : public engine::MovieClip {
 protected:
  WristPose(const int& hand, std::vector<int> frames, const int* band = nullptr);
};

// A picture: frame 1 stops it and its pieces take no taps; `deaf` pictures take none themselves.
class Picture : public engine::MovieClip {
 public:
  explicit Picture(bool deaf = false);
};
class DeafPicture : public Picture {
 public:
  DeafPicture() : Picture(true) {}
};

}  // namespace level3

// Pomsy's talks, drink and snack.
class BabyLetsmake_900 : public level3::PomsyTalk {
 public:
  BabyLetsmake_900();
};
class Babythirsty_901 : public level3::PomsyTalk {
 public:
  Babythirsty_901();
};
class Babythirstycopy_902 : public level3::PomsyTalk {
 public:
  Babythirstycopy_902();
};
// Drinking the juice in two sips; the sips' sound is stopped outside the effect keys.
class Babydrink_903 : public ScenePose<Step7_Quillaby> {
 public:
  Babydrink_903();
};
// Eating the candy: three times through, counted in the scene's loopCntH.
class Babycake_907 : public ScenePose<Step7_Quillaby> {
 public:
  Babycake_907();
};

// The four praises.
class Babythumbsupcopy2_898 : public level3::PomsyPraise {
 public:
  Babythumbsupcopy2_898() : PomsyPraise("amazing", 28) {}
};
class Babythumbsupcopy3_899 : public level3::PomsyPraise {
 public:
  Babythumbsupcopy3_899() : PomsyPraise("good", 28) {}
};
class Babythumbsupcopy_7_896 : public level3::PomsyPraise {
 public:
  Babythumbsupcopy_7_896() : PomsyPraise("gWrk", 20) {}
};
class Babythumbsupcopy_897 : public level3::PomsyPraise {
 public:
  Babythumbsupcopy_897() : PomsyPraise("superb", 28) {}
};

// Tying the band on each friend (Wendo's is the game's shared band clip).
class Babystndstpbandfixoriko_1231 : public level3::BandTying {
 public:
  Babystndstpbandfixoriko_1231() : BandTying(7, 15, "orikoWishAnim") {}
};
class Babystndstpbandfixdalla_1228 : public level3::BandTying {
 public:
  Babystndstpbandfixdalla_1228() : BandTying(7, 15, "dallaWishAnim") {}
};
class Babystndstpbandfixruffo_1217 : public level3::BandTying {
 public:
  Babystndstpbandfixruffo_1217() : BandTying(9, 16, "ruffoWishAnim") {}
};

// The wishes.
class BabystndstphappyQlbyoriko_1233 : public level3::FriendWish {
 public:
  BabystndstphappyQlbyoriko_1233();
};
class BabystndstphappyQlbywendo_1227 : public level3::FriendWish {
 public:
  BabystndstphappyQlbywendo_1227();
};
class BabystndstphappyQlbydalla_1230 : public level3::FriendWish {
 public:
  BabystndstphappyQlbydalla_1230();
};
class BabystndstphappyQlbyruffo_1225 : public level3::FriendWish {
 public:
  BabystndstphappyQlbyruffo_1225();
};

// A friend walks in (frame 5: asks for the band) or out (frame 5: has left), by its holder's name.
class Mc_oriko_in3copy2_1245 : public ScenePose<Step7_Quillaby> {
 public:
  Mc_oriko_in3copy2_1245();
};
class Mc_oriko_in3copy3_1246 : public ScenePose<Step7_Quillaby> {
 public:
  Mc_oriko_in3copy3_1246();
};

// Pomsy's need bubble: closed on frame 1, open and asking on frame 3.
class hintbubbletpmy2copy_1273 : public ScenePose<Step7_Quillaby> {
 public:
  hintbubbletpmy2copy_1273();
};

// The band panel: away on 1, in and resting on 6, gone on 9.
class fband_appear_1261 : public ScenePose<Step7_Quillaby> {
 public:
  fband_appear_1261();
};
// The carousel of the four plain bands: resting on 1, 7, 14 and 21; the backward slides end on
// 28, 35 and 42 and jump to the band they arrive at.
class boxband_1265 : public ScenePose<Step7_Quillaby> {
 public:
  boxband_1265();
};
// The letters panel: away on 1, "pop" on 2, resting on 6, gone on 9.
class txtboxappear_1257 : public ScenePose<Step7_Quillaby> {
 public:
  txtboxappear_1257();
};
// The tray: away on 1, resting on 5, gone on 9.
class Mc_tray_1251 : public ScenePose<Step7_Quillaby> {
 public:
  Mc_tray_1251();
};

// The friends' wrist poses.
class Japni_normalband_1244 : public level3::WristPose {
 public:
  Japni_normalband_1244();
};
class Japni_normalbandcopy_1247 : public level3::WristPose {
 public:
  Japni_normalbandcopy_1247();
};
class teffanormalbandband_1238 : public level3::WristPose {
 public:
  teffanormalbandband_1238();
};
// Wendo's and Ruffo's poses in this game, which show the wrist the same way.
class PbWendoWrist : public level3::WristPose {
 public:
  PbWendoWrist();
};
class PbRuffoWrist : public level3::WristPose {
 public:
  PbRuffoWrist();
};
