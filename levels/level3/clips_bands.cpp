/*
 * Drives the animations of the band-making mini game, mostly by frame scripts set in constructors.
 * A few base clips hold the common patterns (a talk, a praise, a wish, a wrist pose), and the
 * concrete classes mainly supply frame numbers, sound keys and the scene method to call at the
 * end. Control passes back and forth: the scene starts a clip, and the clip stops on its last
 * frame and calls Step7_Quillaby, which decides what comes next. registerBands ties the classes to
 * the symbol names.
 */
#include "levels/level3/clips_bands.hpp"

#include "game/quillaby.hpp"
#include "levels/level3/register.hpp"
#include "levels/level3/step7.hpp"

using engine::MovieClip;
using S = Step7_Quillaby;

namespace level3 {

// The talking sound has to be ended by its own key before the last frame, where the scene takes
// over. BabyLetsmake_900, for example, talks from frame 4 to 23 and calls startBand on 25.
PomsyTalk::PomsyTalk(int talkFrom, int talkTo, int last, void (S::*done)()) {
  keyOn(talkFrom, "talk");
  keyOn(talkTo, "stopTalk");
  stopAndCall(last, done);
}

PomsyPraise::PomsyPraise(const char* key, int last) {
  keyOn(7, key);
  stopAndCall(last, &S::callRandomPerson);
}

// The end is not reported to the scene here: the holder is sent on to wishLabel instead.
BandTying::BandTying(int smokeFrame, int last, const char* wishLabel) {
  keyOn(smokeFrame, "smoke");
  stopAndHolderTo(last, wishLabel);
}

// Two sounds in a row, Pomsy's and then the friend's; with Wendo they start on frames 4 and 31.
// The end is frame 55 for every friend, so both frames must come before it.
FriendWish::FriendWish(int pomsyFrame, int friendFrame, const char* friendKey, void (S::*done)()) {
  keyOn(pomsyFrame, "hqb");
  keyOn(friendFrame, friendKey);
  stopAndCall(55, done);
}

// hand and band are read when a listed frame is reached, not now, so the clip shows the choice as
// it stands at that moment. Both must therefore refer to variables that outlive the clip, never to
// temporaries. A null band means that there is no band to set, and a child that is not found is
// skipped.
WristPose::WristPose(const int& hand, std::vector<int> frames, const int* band) {
  for (int frame : frames) {
    addFrameScript(frame, [this, &hand, band] {
      if (auto h = engine::Element<MovieClip>(*this, "hand").find()) h->gotoAndStop(hand);
      if (band) {
        if (auto b = engine::Element<MovieClip>(*this, "band").find()) b->gotoAndStop(*band);
      }
    });
  }
}

Picture::Picture(bool deaf) {
  if (deaf) setMouseEnabled(false);
  addFrameScript(1, [this] {
    stop();
    // With its children shut off, a tap lands on the picture itself and not on a part inside it.
    setMouseChildren(false);
  });
}

}  // namespace level3

BabyLetsmake_900::BabyLetsmake_900() : PomsyTalk(4, 23, 25, &S::startBand) {}
Babythirsty_901::Babythirsty_901() : PomsyTalk(5, 23, 25, &S::juiceDiagDone) {}
Babythirstycopy_902::Babythirstycopy_902() : PomsyTalk(5, 38, 40, &S::candyDiagDone) {}

Babydrink_903::Babydrink_903() {
  keyOn(4, "juice");
  keyOn(27, "juice");
  // Each of the two juice sounds is cut off before the clip goes on: the one from frame 4 on 19,
  // the one from 27 on 47.
  for (int frame : {19, 47}) {
    addFrameScript(frame, [this] {
      if (auto* s = scene()) s->stopJuiceSound();
    });
  }
  stopAndCall(49, &S::juiceDone);
}

Babycake_907::Babycake_907() {
  keyOn(6, "eat");
  addFrameScript(40, [this] {
    auto* s = scene();
    if (!s) return;
    // The count lives in the scene. Passes 1 and 2 return without stopping, so the clip plays on;
    // the third stops it, sets the count back to 0 for the next use and reports the end.
    if (++s->loopCntH < 3) return;  // round again, eating
    stop();
    s->loopCntH = 0;
    s->candyDone();
  });
}

BabystndstphappyQlbyoriko_1233::BabystndstphappyQlbyoriko_1233()
    : FriendWish(4, 31, "aqb", &S::orikoWishDone) {}
BabystndstphappyQlbywendo_1227::BabystndstphappyQlbywendo_1227()
    : FriendWish(4, 31, "kqb", &S::wendoWishDone) {}
BabystndstphappyQlbydalla_1230::BabystndstphappyQlbydalla_1230()
    : FriendWish(3, 30, "mqb", &S::dallaWishDone) {}
BabystndstphappyQlbyruffo_1225::BabystndstphappyQlbyruffo_1225()
    : FriendWish(9, 33, "jqb", &S::ruffoWishDone) {}

Mc_oriko_in3copy2_1245::Mc_oriko_in3copy2_1245() {
  // One class serves all the friends, so the holder's name is what tells the scene who has
  // arrived; the departure clip below does the same.
  addFrameScript(5, [this] {
    stop();
    auto* s = scene();
    if (s && holder()) s->askBand(holder()->name());
  });
}

Mc_oriko_in3copy3_1246::Mc_oriko_in3copy3_1246() {
  addFrameScript(5, [this] {
    stop();
    auto* s = scene();
    if (s && holder()) s->checkDone(holder()->name());
  });
}

hintbubbletpmy2copy_1273::hintbubbletpmy2copy_1273() {
  stopOn(1);
  stopAndCall(3, &S::actHintH);
}

// Rests on three frames: 1 while away, 6 once it has come and 9 once it has gone. Each stretch
// must be started from outside, as the clip stops itself every time; the text box and the tray
// work the same way.
fband_appear_1261::fband_appear_1261() {
  stopOn(1);
  stopAndCall(6, &S::bandCame);
  stopAndCall(9, &S::bandGone);
}

boxband_1265::boxband_1265() {
  // Picking is allowed again only when the box has come to rest on one of these four frames.
  for (int frame : {1, 7, 14, 21}) {
    addFrameScript(frame, [this] {
      stop();
      if (auto* s = scene()) s->canPick = true;
    });
  }
  addFrameScript(28, [this] { gotoAndPlay("fr_3"); });
  addFrameScript(35, [this] { gotoAndPlay("fr_2"); });
  // Frame 1 has its own script, so the jump ends there at once, with the box stopped and picking
  // open.
  addFrameScript(42, [this] { gotoAndPlay(1); });
}

txtboxappear_1257::txtboxappear_1257() {
  stopOn(1);
  keyOn(2, "pop");
  stopAndCall(6, &S::popCame);
  stopAndCall(9, &S::popGone);
}

Mc_tray_1251::Mc_tray_1251() {
  stopOn(1);
  stopAndCall(5, &S::foodCame);
  stopAndCall(9, &S::foodGone);
}

Japni_normalband_1244::Japni_normalband_1244() : WristPose(Quillaby::orikoHand, {1, 7, 13}) {}
Japni_normalbandcopy_1247::Japni_normalbandcopy_1247() : WristPose(Quillaby::orikoHand, {1, 14, 27}) {}
// Dalla's is the only wrist here that also sets a band, hence the pointer.
teffanormalbandband_1238::teffanormalbandband_1238()
    : WristPose(Quillaby::dallaHand, {1, 7, 13}, &Quillaby::dallaBand) {}
PbWendoWrist::PbWendoWrist() : WristPose(Quillaby::wendoHand, {1, 7, 13}) {}
PbRuffoWrist::PbRuffoWrist() : WristPose(Quillaby::ruffoHand, {1, 7, 13}) {}

// ---------------------------------------------------------------- the table of this file's classes

namespace level3 {

// The band-making mini game and its clips: one row per class, by the symbol name the art and the code use.
void registerBands(engine::AssetLibrary& library) {
  library.registerClasses({
      ENGINE_CLASS(Step7_Quillaby),
      ENGINE_CLASS(BabyLetsmake_900),
      ENGINE_CLASS(Babythirsty_901),
      ENGINE_CLASS(Babythirstycopy_902),
      ENGINE_CLASS(Babydrink_903),
      ENGINE_CLASS(Babycake_907),
      ENGINE_CLASS(Babythumbsupcopy2_898),
      ENGINE_CLASS(Babythumbsupcopy3_899),
      ENGINE_CLASS(Babythumbsupcopy_7_896),
      ENGINE_CLASS(Babythumbsupcopy_897),
      ENGINE_CLASS(Babystndstpbandfixoriko_1231),
      ENGINE_CLASS(Babystndstpbandfixdalla_1228),
      ENGINE_CLASS(Babystndstpbandfixruffo_1217),
      ENGINE_CLASS(BabystndstphappyQlbyoriko_1233),
      ENGINE_CLASS(BabystndstphappyQlbywendo_1227),
      ENGINE_CLASS(BabystndstphappyQlbydalla_1230),
      ENGINE_CLASS(BabystndstphappyQlbyruffo_1225),
      // Every friend's arrival and departure is one clip class, each showing its own friend.
      ENGINE_CLASS(Mc_oriko_in3copy2_1245),
      ENGINE_CLASS(Mc_oriko_in3copy3_1246),
  });
  // Oriko's two clips are registered above under their class names; the other friends reuse them
  // as PbWendoCome, PbWendoGo and so on.
  for (const char* who : {"Wendo", "Dalla", "Ruffo"}) {
    library.registerClass<Mc_oriko_in3copy2_1245>(std::string("Pb") + who + "Come");
    library.registerClass<Mc_oriko_in3copy3_1246>(std::string("Pb") + who + "Go");
  }
  library.registerClasses({
      ENGINE_CLASS(hintbubbletpmy2copy_1273),
      ENGINE_CLASS(fband_appear_1261),
      ENGINE_CLASS(boxband_1265),
      ENGINE_CLASS(txtboxappear_1257),
      ENGINE_CLASS(Mc_tray_1251),
      ENGINE_CLASS(Japni_normalband_1244),
      ENGINE_CLASS(Japni_normalbandcopy_1247),
      ENGINE_CLASS(teffanormalbandband_1238),
      ENGINE_CLASS(PbWendoWrist),
      ENGINE_CLASS(PbRuffoWrist),
  });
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
    // The names are built from the recipes, so a piece added to a recipe needs no row here, but
    // its symbol in the art must carry the same prefix and name.
    const auto& recipe = Step7_Quillaby::recipe(band);
    for (const auto& piece : recipe.pieces) library.registerClass<StillClip>("PbOnBand_" + piece);
    for (const auto& piece : recipe.panel) library.registerClass<StillClip>("PbInPanel_" + piece);
  }
}

}  // namespace level3
