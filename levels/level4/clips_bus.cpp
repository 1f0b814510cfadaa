/*
 * Ties the animation clips of the bus trip to the scene Step8_Quillaby. Constructors hang scripts
 * on fixed frames; as a clip plays through them it stops itself, sets the frames of its inner
 * clips, or calls the scene, which so learns how far an animation has got. Shared state lives in
 * the scene: balloonCnt, the pan and finger flags and randAct are read when the script runs, so
 * they must be set before the clip reaches that frame. The uses() lists repeat frames, labels and
 * inner paths the scripts rely on, so the two change together. registerBusTrip binds the classes
 * to their symbol names.
 */
#include "levels/level4/clips_bus.hpp"

#include <vector>

#include "levels/level4/register.hpp"
#include "levels/level4/step8.hpp"

using engine::MovieClip;

namespace {

// Built on the first call and kept, so childList() is not run during static initialisation, and
// later calls return the same vector. The result is four fixed labels followed by one "fr_" label
// per child, in childList() order.
const std::vector<std::string>& giftNeeds() {
  static const std::vector<std::string> needs = [] {
    std::vector<std::string> n = {"clickMe", "saeDiag", "giveGift", "giveEars"};
    for (const auto& name : Step8_Quillaby::childList()) n.push_back("fr_" + name);
    return n;
  }();
  return needs;
}

}  // namespace

namespace level4 {

// The last frame is asked of the clip itself, so one class serves ribbons of any length. On a
// one-frame clip both scripts fall on frame 1, and either way it stands still.
void StillAtEnds::constructed() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(totalFrames(), [this] { stop(); });
}

}  // namespace level4

using level4::BusPose;

// ---------------------------------------------------------------- the need bubbles

engine::ClassUses hintbubblepmy_step4_1489::uses() {
  return NeedBubble::usesWith({"wantBalloon"});
}
// The labels grow with childList(): a new child there also adds its "fr_" label to what this
// bubble declares.
engine::ClassUses hintbubblepmy_step4copy_1498::uses() {
  return NeedBubble::usesWith(giftNeeds());
}
// This bubble and the three after it add no labels of their own to what NeedBubble::usesWith
// declares.
engine::ClassUses hintbubbleteachr_step4_1484::uses() {
  return NeedBubble::usesWith({});
}
engine::ClassUses hintbubbleteachr_step4copy3_1493::uses() {
  return NeedBubble::usesWith({});
}
engine::ClassUses hintbubbleteachr_step4copy4_1496::uses() {
  return NeedBubble::usesWith({});
}
engine::ClassUses hintbubbleteachr_step4copy_1497::uses() {
  return NeedBubble::usesWith({});
}

// ---------------------------------------------------------------- the balloon and the road

Babysitstpdwithballonfly_1413::Babysitstpdwithballonfly_1413() {
  // The lookup runs anew at each call, because the inner clip may not be there on every frame;
  // hence the null checks at its callers. The scripts capture the lambda by value, since this
  // local is gone once the constructor returns.
  auto inBalloon = [this] { return engine::Element<MovieClip>(*this, "balloon.inBalloon").find(); };
  addFrameScript(1, [this, inBalloon] {
    auto* s = scene();
    auto bunch = inBalloon();
    if (s && bunch) clampedGoTo(*bunch, s->balloonCnt, "Pomsy's balloons");
  });
  // The order matters: the single balloon takes the old count, then the count rises, then the
  // bunch takes the new one. With balloonCnt at 2, hBalloon goes to 2, the count becomes 3 and the
  // bunch goes to 3.
  addFrameScript(4, [this, inBalloon] {
    auto* s = scene();
    if (!s) return;
    if (auto given = engine::Element<MovieClip>(*this, "hBalloon").find())
      clampedGoTo(*given, s->balloonCnt, "Pomsy's balloons");
    // Counts even when an inner clip is not found, so the total follows the passes through this
    // frame and not what could be drawn.
    ++s->balloonCnt;
    if (auto bunch = inBalloon()) clampedGoTo(*bunch, s->balloonCnt, "Pomsy's balloons");
  });
  // Below 4 the clip is not stopped here and the count is kept for the next pass. The test is for
  // exactly 4, so a pass has to begin with a count below that.
  addFrameScript(13, [this] {
    auto* s = scene();
    if (!s || s->balloonCnt != 4) return;
    stop();
    // Cleared before the callback, so balloonDone() already sees 0 and may start a new round.
    s->balloonCnt = 0;
    s->balloonDone();
  });
}

// 13 is the last scripted frame; the paths carry the first frame whose script looks them up.
engine::ClassUses Babysitstpdwithballonfly_1413::uses() {
  return {{.frame = 13}, {.path = "balloon.inBalloon", .frame = 1}, {.path = "hBalloon", .frame = 4}};
}

// Three flags of the scene decide what a pass does: with none of them set the clip runs through
// all its scripts without stopping or calling back.
treespan_1293::treespan_1293() {
  auto stallMc = [this] { return engine::Element<MovieClip>(*this, "mc2.stallMc").find(); };
  addFrameScript(1, [this, stallMc] {
    auto* s = scene();
    if (!s || !s->ridePanFlag) return;
    // Here stop is the local pointer to the inner clip and hides the method stop(). Only the inner
    // clip is halted; this one plays on. The scene is told even when the inner clip is not found.
    if (auto stop = stallMc()) stop->gotoAndStop(2);
    s->fingerShown();
  });
  // Same pattern as frame 1, under its own flag: the inner clip goes to frame 3 instead of 2, and
  // this clip again keeps moving.
  addFrameScript(5, [this, stallMc] {
    auto* s = scene();
    if (!s || !s->stallPanFlag) return;
    if (auto stop = stallMc()) stop->gotoAndStop(3);
    s->handShown();
  });
  // Two frames carry the same script, so a flag raised just after frame 6 has run is still caught
  // on 7. If it is set in time for 6, the clip stops there and does not play on to 7.
  for (int frame : {6, 7}) {
    addFrameScript(frame, [this] {
      auto* s = scene();
      if (!s || !s->fingerFlag) return;
      stop();
      s->fingerShown1();
    });
  }
}

engine::ClassUses treespan_1293::uses() {
  return {
      {.frame = 7}, {.path = "mc1"}, {.path = "mc2.stallMc", .frame = 1}, {.path = "mc3"}, {.path = "mc4"}};
}

Tchr_Stndstep4d7_1328::Tchr_Stndstep4d7_1328() {
  stopAndCall(21, &Step8_Quillaby::goFood);
}
engine::ClassUses Tchr_Stndstep4d7_1328::uses() {
  return {{.frame = 21}};
}

teffastep4d1copy_1343::teffastep4d1copy_1343() {
  stopAndCall(20, &Step8_Quillaby::gotoRide);
}
engine::ClassUses teffastep4d1copy_1343::uses() {
  return {{.frame = 20}};
}

// A full cycle has two halts the scene hears of, frame 3 for arrival and frame 4 for departure.
// Frame 1 is the silent rest position, and something outside must send the clip on from each stop.
Mc_tray_1_1468::Mc_tray_1_1468() {
  stopOn(1);
  keyOn(2, "pop");
  stopAndCall(3, &Step8_Quillaby::trayCame);
  stopAndCall(4, &Step8_Quillaby::trayGone);
}
engine::ClassUses Mc_tray_1_1468::uses() {
  // The tray stays one piece from its frame 1 to 4: the scene sets its face before it comes in.
  return {{.frame = 4},
          {.path = "tray", .frame = 1},
          {.path = "tray", .frame = 4},
          {.path = "tray.box", .frame = 1},
          {.path = "tray.ears", .frame = 1}};
}

// Both mouse settings are needed: the first turns off the clip itself, the second its children, so
// the text does not take clicks meant for what lies under it.
haapy_quillaby_text_1477::haapy_quillaby_text_1477() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
    setMouseChildren(false);
  });
  addFrameScript(4, [this] { stop(); });
  // Returns the clip to its resting frame 1, ready to be shown again. Without it the clip would
  // play past frame 7.
  addFrameScript(7, [this] { gotoAndStop(1); });
}
engine::ClassUses haapy_quillaby_text_1477::uses() {
  return {{.frame = 7}};
}

// ---------------------------------------------------------------- the gift giving

Tchr_Stndnormalcopy3_1322::Tchr_Stndnormalcopy3_1322() {
  stopAndCall(45, &Step8_Quillaby::allSaeOk);
}
engine::ClassUses Tchr_Stndnormalcopy3_1322::uses() {
  return {{.frame = 45}};
}

Babysayok_1419::Babysayok_1419() {
  keyOn(7, "allOk");
  stopAndCall(17, &Step8_Quillaby::allOkDone);
}
engine::ClassUses Babysayok_1419::uses() {
  return {{.frame = 17}};
}

// Reports nothing to the scene: at its end it only hands its holder the label "normal". The other
// clips that end through stopAndHolderTo work the same way.
Japni_sayok_1366::Japni_sayok_1366() {
  stopAndHolderTo(16, "normal");
}
engine::ClassUses Japni_sayok_1366::uses() {
  return {{.frame = 16}};
}

// One of five clips that end in tellWho(). They differ in key and length, so the callback itself
// does not say which clip called; the scene has to know that from its own state.
Tchr_Stndstep4d2_1323::Tchr_Stndstep4d2_1323() {
  keyOn(5, "ruffo2");
  stopAndCall(25, &Step8_Quillaby::tellWho);
}
engine::ClassUses Tchr_Stndstep4d2_1323::uses() {
  return {{.frame = 25}};
}

Tchr_Stndstep4d5_1326::Tchr_Stndstep4d5_1326() {
  keyOn(5, "oriko2");
  stopAndCall(20, &Step8_Quillaby::tellWho);
}
engine::ClassUses Tchr_Stndstep4d5_1326::uses() {
  return {{.frame = 20}};
}

Tchr_Stndstep4d6_1327::Tchr_Stndstep4d6_1327() {
  keyOn(5, "wendo2");
  stopAndCall(26, &Step8_Quillaby::tellWho);
}
engine::ClassUses Tchr_Stndstep4d6_1327::uses() {
  return {{.frame = 26}};
}

Tchr_Stndstep4d3_1324::Tchr_Stndstep4d3_1324() {
  keyOn(6, "dalla2");
  stopAndCall(26, &Step8_Quillaby::tellWho);
}
engine::ClassUses Tchr_Stndstep4d3_1324::uses() {
  return {{.frame = 26}};
}

Tchr_Stndstep4d4_1325::Tchr_Stndstep4d4_1325() {
  keyOn(5, "pomsy2");
  stopAndCall(20, &Step8_Quillaby::tellWho);
}
engine::ClassUses Tchr_Stndstep4d4_1325::uses() {
  return {{.frame = 20}};
}

// Five clips end in timeToOpen(), this one on frame 19. The key comes earlier, on frame 8, and the
// scene goes on only when the last frame is reached.
Babyhandatruffo_1420::Babyhandatruffo_1420() {
  keyOn(8, "hRuffo");
  stopAndCall(19, &Step8_Quillaby::timeToOpen);
}
engine::ClassUses Babyhandatruffo_1420::uses() {
  return {{.frame = 19}};
}

Babyhandatoriko_1426::Babyhandatoriko_1426() {
  keyOn(9, "allOriko");
  stopAndCall(20, &Step8_Quillaby::timeToOpen);
}
engine::ClassUses Babyhandatoriko_1426::uses() {
  return {{.frame = 20}};
}

Mc_Ulbrosayitsoriko_1386::Mc_Ulbrosayitsoriko_1386() {
  stopAndHolderTo(17, "normal");
}
engine::ClassUses Mc_Ulbrosayitsoriko_1386::uses() {
  return {{.frame = 17}};
}

Babyhandatwendo_1427::Babyhandatwendo_1427() {
  keyOn(6, "allWendo");
  stopAndCall(17, &Step8_Quillaby::timeToOpen);
}
engine::ClassUses Babyhandatwendo_1427::uses() {
  return {{.frame = 17}};
}

Mc_Ulbrosayitswendo_1387::Mc_Ulbrosayitswendo_1387() {
  stopAndHolderTo(14, "normal");
}
engine::ClassUses Mc_Ulbrosayitswendo_1387::uses() {
  return {{.frame = 14}};
}

Japni_atwendo_1369::Japni_atwendo_1369() {
  stopAndHolderTo(20, "normal");
}
engine::ClassUses Japni_atwendo_1369::uses() {
  return {{.frame = 20}};
}

teffayeahcopy2_1347::teffayeahcopy2_1347() {
  keyOn(11, "mIts");
  stopAndCall(21, &Step8_Quillaby::timeToOpen);
}
engine::ClassUses teffayeahcopy2_1347::uses() {
  return {{.frame = 21}};
}

Babyshowing_pony_1422::Babyshowing_pony_1422() {
  keyOn(17, "hIts");
  stopAndCall(27, &Step8_Quillaby::timeToOpen);
}
engine::ClassUses Babyshowing_pony_1422::uses() {
  return {{.frame = 27}};
}

// The play clips go through countPasses instead of stopAndCall: each names a frame, a Who value
// and its own callback. Who::M appears in two of them, with different callbacks, so Who alone does
// not identify the clip.
Mc_Ulbroplayingpiano_1384::Mc_Ulbroplayingpiano_1384() {
  countPasses(9, Who::J, 1, &Step8_Quillaby::pianoDone);
}
engine::ClassUses Mc_Ulbroplayingpiano_1384::uses() {
  return {{.frame = 9}};
}

Japni_playing_car_1367::Japni_playing_car_1367() {
  countPasses(13, Who::M, 1, &Step8_Quillaby::carDone);
}
engine::ClassUses Japni_playing_car_1367::uses() {
  return {{.frame = 13}};
}

wendonormalstep4playing_harp_1450::wendonormalstep4playing_harp_1450() {
  countPasses(11, Who::K, 1, &Step8_Quillaby::robotDone);
}
engine::ClassUses wendonormalstep4playing_harp_1450::uses() {
  return {{.frame = 11}};
}

teffayeahcopy3_1348::teffayeahcopy3_1348() {
  keyOn(4, "ball");
  countPasses(11, Who::M, 1, &Step8_Quillaby::ballDone);
}
engine::ClassUses teffayeahcopy3_1348::uses() {
  return {{.frame = 11}};
}

Baby_cuddle_1423::Baby_cuddle_1423() {
  keyOn(4, "teddy");
  countPasses(13, Who::H, 1, &Step8_Quillaby::teddyDone);
}
engine::ClassUses Baby_cuddle_1423::uses() {
  return {{.frame = 13}};
}

// Sequence: rest on 1, keys on 3 and 5, the gift's face on 8, takeGift() on 12, then a loop from
// 17.
mc_giftboxcapanimation_1471::mc_giftboxcapanimation_1471() {
  stopOn(1);
  keyOn(3, "shake");
  keyOn(5, "gift");
  // The gift's face is chosen only now, so randAct must be settled before frame 8; a later change
  // does not show until this frame is run again.
  addFrameScript(8, [this] {
    auto* s = scene();
    auto gift = engine::Element<MovieClip>(*this, "gift").find();
    if (s && gift) clampedGoTo(*gift, s->randAct, "the gift box");
  });
  addFrameScript(12, [this] {
    if (auto* s = scene()) s->takeGift();
  });
  // Because of this jump, plain playing does not get to 18; the stop there serves a clip sent
  // beyond 17. The place of "fr_loop" in the art matters: at or before frame 12, each round would
  // call takeGift() again.
  addFrameScript(17, [this] { gotoAndPlay("fr_loop"); });
  stopOn(18);
}
// The gift's labels are the bare child names, while the need bubble uses the same names with "fr_"
// in front. Both come from childList(), so they stay in step.
engine::ClassUses mc_giftboxcapanimation_1471::uses() {
  return {{.frame = 18},
          {.labels = {"fr_loop", "end"}},
          {.path = "gift", .frame = 8, .labels = Step8_Quillaby::childList()}};
}

// ---------------------------------------------------------------- the table of this file's classes

namespace level4 {

// The bus trip and its clips: one row per class, by the symbol name the art and the code use.
void registerBusTrip(engine::AssetLibrary& library) {
  // The last row names its symbol by hand, because the art's "BtRibbon" differs from the class
  // name StillAtEnds. It needs its own row since it plays between two stops, unlike the still
  // symbols in the loop below, which share StillClip.
  library.registerClasses({
      ENGINE_CLASS(Step8_Quillaby),
      ENGINE_CLASS(hintbubblepmy_step4_1489),
      ENGINE_CLASS(hintbubblepmy_step4copy_1498),
      ENGINE_CLASS(hintbubbleteachr_step4_1484),
      ENGINE_CLASS(hintbubbleteachr_step4copy3_1493),
      ENGINE_CLASS(hintbubbleteachr_step4copy4_1496),
      ENGINE_CLASS(hintbubbleteachr_step4copy_1497),
      ENGINE_CLASS(Babysitstpdwithballonfly_1413),
      ENGINE_CLASS(treespan_1293),
      ENGINE_CLASS(Tchr_Stndstep4d7_1328),
      ENGINE_CLASS(teffastep4d1copy_1343),
      ENGINE_CLASS(Mc_tray_1_1468),
      ENGINE_CLASS(haapy_quillaby_text_1477),
      ENGINE_CLASS(Tchr_Stndnormalcopy3_1322),
      ENGINE_CLASS(Babysayok_1419),
      ENGINE_CLASS(Japni_sayok_1366),
      ENGINE_CLASS(Tchr_Stndstep4d2_1323),
      ENGINE_CLASS(Tchr_Stndstep4d5_1326),
      ENGINE_CLASS(Tchr_Stndstep4d6_1327),
      ENGINE_CLASS(Tchr_Stndstep4d3_1324),
      ENGINE_CLASS(Tchr_Stndstep4d4_1325),
      ENGINE_CLASS(Babyhandatruffo_1420),
      ENGINE_CLASS(Babyhandatoriko_1426),
      ENGINE_CLASS(Mc_Ulbrosayitsoriko_1386),
      ENGINE_CLASS(Babyhandatwendo_1427),
      ENGINE_CLASS(Mc_Ulbrosayitswendo_1387),
      ENGINE_CLASS(Japni_atwendo_1369),
      ENGINE_CLASS(teffayeahcopy2_1347),
      ENGINE_CLASS(Babyshowing_pony_1422),
      ENGINE_CLASS(Mc_Ulbroplayingpiano_1384),
      ENGINE_CLASS(Japni_playing_car_1367),
      ENGINE_CLASS(wendonormalstep4playing_harp_1450),
      ENGINE_CLASS(teffayeahcopy3_1348),
      ENGINE_CLASS(Baby_cuddle_1423),
      ENGINE_CLASS(mc_giftboxcapanimation_1471),
      engine::classRow<level4::StillAtEnds>("BtRibbon"),
  });
  // The seated figures (one frame per label), the tray's faces, the gift, the ear bands, the stop
  // at the roadside, the party balloons, the hint hand and the bubbles' hints, the hands and
  // bands, and the balloon animation's parts stand on the frame they are sent to.
  for (const char* still :
       {"BtPomsy", "BtRuffo", "BtOriko",       "BtDalla", "BtWendo",          "BtTeacher",
        "BtTray",  "BtGift",  "BtEars",        "BtStop",  "BtPartyBalloonMc", "BtHintHand",
        "BtHintH", "BtHintT", "BtHintJ",       "BtHintM", "BtHintK",          "BtHintA",
        "BtHand",  "BtBand",  "BtBalloonSize", "BtHearts"})
    library.registerClass<StillClip>(still);
}

}  // namespace level4
