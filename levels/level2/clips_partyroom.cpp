/*
 * Sets the frame scripts through which the party room's animations drive sound and story, and
 * lists their classes for the asset library. The constructors only lay scripts down; the work
 * comes later, when playback reaches a scripted frame. The scene picks a label, the animation
 * under it runs, and a late frame hands control back by a scene callback or sends the holder to
 * its next label. State that outlives one animation is kept outside the clips: in the scene
 * (ballCount, sprayFlag, waitFlag) and in Quillaby (the spray counters and the hands).
 */
#include "levels/level2/clips_partyroom.hpp"

#include "game/quillaby.hpp"
#include "levels/level2/register.hpp"
#include "levels/level2/step4.hpp"
#include "sound/sound_controller.hpp"

using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

// The needs each bubble's hint shows in the party room.
const std::vector<std::string> kPomsyNeeds = {
    "wantBall",    "pickUs",  "placeLights", "placeDisco", "wantPen",    "switchOffFan", "placeYellow",
    "wantScissor", "clickMe", "wantFlower",  "pickMe",     "dropFlower", "pickUs1"};

// Does nothing while no sound controller is set, so frames that end a sound can also run without
// one.
void stopSound(int id) {
  if (Quillaby::soundController) Quillaby::soundController->stopSound(id);
}

}  // namespace

namespace level2 {

NoTaps::NoTaps() {
  addFrameScript(1, [this] {
    stop();
    // Both flags are needed: this one covers the clip itself, the next its children. They are set
    // when frame 1 runs, not at construction.
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

}  // namespace level2

using level2::PartyPose;

// ---------------------------------------------------------------- Pomsy

Mc_Baby_step2sit_711::Mc_Baby_step2sit_711() {
  addFrameScript(1, [this] {
    stop();
    // Only the children are shut off; the clip stays enabled, so a tap on a part of the figure
    // counts as a tap on the whole.
    setMouseChildren(false);
  });
}

Babyputting_ball_721::Babyputting_ball_721() {
  // The holder goes straight on to "pullAnim", where Babypulling_rope_723 takes over; the scene is
  // not called in between.
  stopAndHolderTo(13, "pullAnim");
}

Babypulling_rope_723::Babypulling_rope_723() {
  keyOn(1, "pull");
  addFrameScript(4, [this] {
    // One run calls the scene three times: callEveyone on frame 4 and ballDone1 on 13 while the
    // animation plays on, then ballDone on 18, where it stops.
    if (auto* s = scene()) s->callEveyone();
  });
  keyOn(5, "ball");
  addFrameScript(13, [this] {
    if (auto* s = scene()) s->ballDone1();
  });
  stopAndCall(18, &Step4_Quillaby::ballDone);
}

Baby_step2d1_725::Baby_step2d1_725() {
  // The callback hangs on counted passes over frame 9, not on a single run. Babyshoking_640 and
  // Babystep2d7_674 count under the same Who::H, so the three share one counter in the scene.
  countPasses(9, Who::H, 4, &Step4_Quillaby::pomsyHelloDone);
}

Babythumbsup_644::Babythumbsup_644() {
  keyOn(4, "gWork");
  stopAndCall(18, &Step4_Quillaby::thumbShown);
}

Babymakingsmiley_645::Babymakingsmiley_645() {
  addFrameScript(15, [this] {
    if (auto* s = scene()) s->askForFan();
  });
  // The drawing goes on over its loop until the scene moves it to "fr_cnt".
  addFrameScript(22, [this] { gotoAndPlay("fr_loop"); });
  // Plain playing turns back at frame 22, so this frame is reached only after the scene's jump to
  // "fr_cnt"; without that jump penDone is not called.
  stopAndCall(34, &Step4_Quillaby::penDone);
}

engine::ClassUses Babymakingsmiley_645::uses() {
  // Both labels must exist in the art: "fr_loop" is the target of the jump above, "fr_cnt" of the
  // scene's own.
  return {{.labels = {"fr_loop", "fr_cnt"}}};
}

Babyshoking_640::Babyshoking_640() {
  countPasses(11, Who::H, 3, &Step4_Quillaby::shockDone);
}

Babystep2d3_655::Babystep2d3_655() {
  keyOn(4, "talk");
  // "stopTalk" is played before the closing frame, here 30 against 32, so it comes before the
  // scene's callback. Babystep2d5_670 and Babythumb_clap_673 keep the same order.
  keyOn(30, "stopTalk");
  stopAndCall(32, &Step4_Quillaby::startHelp);
}

Babystep2d4_656::Babystep2d4_656() {
  // The number shown and said is the pieces brought so far: 1 to 7, never another.
  addFrameScript(3, [this] {
    auto* s = scene();
    if (!s || s->ballCount < 1 || s->ballCount > 7) return;
    if (auto number = engine::Element<MovieClip>(*this, "txtMc").find()) number->gotoAndStop(s->ballCount);
  });
  addFrameScript(6, [this] {
    auto* s = scene();
    // The count is read and checked anew, as this script runs three frames after the number was
    // set. With ballCount 3, txtMc stands on its frame 3 and the key here is "fr_3"; with 0 or 8
    // both steps are skipped, yet frame 20 still calls checkNum.
    if (!s || s->ballCount < 1 || s->ballCount > 7) return;
    s->playEffects("fr_" + std::to_string(s->ballCount));
  });
  stopAndCall(20, &Step4_Quillaby::checkNum);
}

engine::ClassUses Babystep2d4_656::uses() {
  // The number is looked up on frame 3 only, so that is where the art has to hold txtMc.
  return {{.path = "txtMc", .frame = 3}};
}

Babycutting_paper_658::Babycutting_paper_658() {
  // This clip only ends the cutting sound, three frames before cutDone; none of its own scripts
  // starts it.
  addFrameScript(20, [] { stopSound(SC::SOUND_CUT); });
  stopAndCall(23, &Step4_Quillaby::cutDone);
}

Babypapertrow_662::Babypapertrow_662() {
  stopAndCall(14, &Step4_Quillaby::spreadDone);
}

Babystep2d5_670::Babystep2d5_670() {
  keyOn(5, "talk");
  keyOn(20, "stopTalk");
  stopAndCall(23, &Step4_Quillaby::seeDiagDone);
}

Babystep2d6_671::Babystep2d6_671() {
  keyOn(5, "thanks");
  stopAndCall(18, &Step4_Quillaby::pomsyThankDone);
}

Babythumb_clap_673::Babythumb_clap_673() {
  keyOn(4, "chutki");
  keyOn(7, "talk");
  keyOn(28, "stopTalk");
  stopAndCall(30, &Step4_Quillaby::comeOnDiagDone);
}

Babystep2d7_674::Babystep2d7_674() {
  countPasses(9, Who::H, 4, &Step4_Quillaby::happyDone);
}

// ---------------------------------------------------------------- the friends

Mc_oriko_in_698::Mc_oriko_in_698() {
  // Oriko's entry ends by itself in "normal" without telling the scene, unlike Wendo's, which
  // calls wendoCame.
  stopAndHolderTo(5, "normal");
}

Japni_step_2d1_699::Japni_step_2d1_699() {
  countPasses(9, Who::A, 2, &Step4_Quillaby::hiDone);
}

Japni_step2d2_585::Japni_step2d2_585() {
  stopAndCall(25, &Step4_Quillaby::turnOnFan);
}

Japni_step2spraycopy_583::Japni_step2spraycopy_583() {
  // Each pass is one spray; its counter lasts the run.
  addFrameScript(2, [this] {
    auto* s = scene();
    if (!s) return;
    // The count rises before the test, so passes 1 to 3 play "spray" and the fourth and later ones
    // "spray1". Without a scene nothing is counted.
    ++Quillaby::sprayCnt;
    s->playEffects(Quillaby::sprayCnt <= 3 ? "spray" : "spray1");
  });
}

Japni_nice_586::Japni_nice_586() {
  countPasses(9, Who::A, 4, &Step4_Quillaby::niceDone);
}

Japni_remoteon_588::Japni_remoteon_588() {
  keyOn(8, "light");
  addFrameScript(12, [this] {
    // The patch belongs to the scene, so it is looked up from there and not from this clip. It
    // changes on frame 12, ahead of remoteDone on 19.
    if (auto* s = scene()) engine::Element<MovieClip>(*s, "darkPatchMc")->gotoAndStop(2);
  });
  stopAndCall(19, &Step4_Quillaby::remoteDone);
}

Mc_Ulbrostep2spray_554::Mc_Ulbrostep2spray_554() {
  // After his first three sprays Ruffo's sound only while Oriko thinks of the fan.
  addFrameScript(2, [this] {
    auto* s = scene();
    if (!s) return;
    // Ruffo has a counter apart from Oriko's, so neither uses up the other's first three sprays.
    // From the fourth on, a pass with sprayFlag false is silent but still counted.
    ++Quillaby::sprayCnt1;
    if (Quillaby::sprayCnt1 <= 3)
      s->playEffects("spray");
    else if (s->sprayFlag)
      s->playEffects("spray1");
  });
}

teffastep2d2_629::teffastep2d2_629() {
  stopAndCall(53, &Step4_Quillaby::wishDiagDone);
}

wendo_in_709::wendo_in_709() {
  stopAndCall(5, &Step4_Quillaby::wendoCame);
}

wendostep2d1_710::wendostep2d1_710() {
  keyOn(5, "kWow");
  stopAndCall(21, &Step4_Quillaby::wendoThankDone);
}

// ---------------------------------------------------------------- poses that show a wrist

#define QUILLABY_HAND_POSE(Class, field, ...)                  \
  Class::Class() : HandPose(Quillaby::field, {__VA_ARGS__}) {} \
  engine::ClassUses Class::uses() {                            \
    return handUses({__VA_ARGS__});                            \
  }

// Each row gives the class, the hand field in Quillaby and the frames. The macro hands the same
// frame list to the constructor and to uses(), so the scripted and the declared frames cannot
// drift apart.
QUILLABY_HAND_POSE(Babyclap_643, pomsyHand, 1, 5, 9)
QUILLABY_HAND_POSE(Babyhappysit_718, pomsyHand, 1, 7, 13)
QUILLABY_HAND_POSE(Babylaughcopy_636, pomsyHand, 1, 3, 5)
QUILLABY_HAND_POSE(Japni_clapcopy2_696, orikoHand, 1, 3, 5)
QUILLABY_HAND_POSE(Mc_Ulbrolaughcopy_541, ruffoHand, 1, 3, 5)
QUILLABY_HAND_POSE(Mc_Ulbrotensecopy_543, ruffoHand, 1, 6, 11)
QUILLABY_HAND_POSE(wendoclapcopy_708, wendoHand, 1, 5, 9)
QUILLABY_HAND_POSE(wendosobcopy_707, wendoHand, 1, 6, 11)

#undef QUILLABY_HAND_POSE

// ---------------------------------------------------------------- the bubbles

engine::ClassUses hintbubbletpmy2_753::uses() {
  return usesWith(kPomsyNeeds);
}
engine::ClassUses hintbubblelothercharacter2_762::uses() {
  return usesWith({"wantBowl", "clickMe"});
}
engine::ClassUses hintbubblelothercharacter2copy2_768::uses() {
  return usesWith({"wantSpray", "lightOff"});
}
engine::ClassUses hintbubblelothercharacter2copy_771::uses() {
  // "wantSpray" is also in the list above: each bubble declares its own needs, so a need shown by
  // two bubbles is listed for both.
  return usesWith({"wantSpray", "fanOn", "wantRemote"});
}

// ---------------------------------------------------------------- the room

confetticopy2_727::confetticopy2_727() {
  stopOn(1);
  keyOn(9, "shower");
  // The sound is stopped by its id two frames before cannonDone, so that stop comes before the
  // scene's callback.
  addFrameScript(17, [] { stopSound(SC::SOUND_SHOWER); });
  stopAndCall(19, &Step4_Quillaby::cannonDone);
}

music_button_3_744::music_button_3_744() {
  stopOn(1);
  // The switch halts here after turning off the lights; frame 9 is reached only when it is played
  // on from outside. Nothing in this class lets its children take taps again.
  addFrameScript(7, [this] {
    stop();
    setMouseChildren(false);
    if (auto* s = scene()) s->turnOffLights();
  });
  addFrameScript(9, [this] {
    stop();
    // Set directly on the scene, and only on this second halt, not when the lights go off.
    if (auto* s = scene()) s->waitFlag = true;
  });
}

knock_535::knock_535() {
  // The scene two levels up: the knock holder's parent.
  addFrameScript(2, [this] {
    // The depth is fixed, so a further clip between the knock and its scene would silence it. With
    // no parent the cast gets nullptr and yields nullptr, and nothing is played.
    auto* holder = parent();
    if (auto* scene = dynamic_cast<Step_Quillaby*>(holder ? holder->parent() : nullptr))
      scene->playEffects("knock");
  });
}

Mc_paper_3copy_740::Mc_paper_3copy_740() {
  addFrameScript(4, [this] {
    // Asks for any PlayScene, not Step4_Quillaby, so the paper sounds in other play scenes too.
    if (auto* scene = PlayScene::sceneAbove<PlayScene>(*this)) scene->playEffects("paper");
  });
  addFrameScript(22, [this] {
    stop();
    // If the parent is not a MovieClip the cast gives nullptr, and the paper just stands on frame
    // 22.
    if (auto* holder = dynamic_cast<MovieClip*>(parent())) holder->nextFrame();
  });
}

PaintStages_Quillaby::PaintStages_Quillaby() {
  // Each stop ends one stretch: played on from frame 1 the drawing runs to 6, then from 6 to 11
  // and from 11 to 16.
  for (int frame : {1, 6, 11, 16}) addFrameScript(frame, [this] { stop(); });
}

// ---------------------------------------------------------------- the table of this file's classes

namespace level2 {

// The party room and its clips: one row per class, by the symbol name the art and the code use.
void registerPartyRoom(engine::AssetLibrary& library) {
  // A scripted class added to this file needs a row here as well. PaintStages_Quillaby has its
  // name spelled out because its symbol, "L2PaintStages", differs from the class name; the two
  // loops below do the same for many symbols that share one class.
  library.registerClasses({
      ENGINE_CLASS(Step4_Quillaby),
      ENGINE_CLASS(Mc_Baby_step2sit_711),
      ENGINE_CLASS(Babyputting_ball_721),
      ENGINE_CLASS(Babypulling_rope_723),
      ENGINE_CLASS(Baby_step2d1_725),
      ENGINE_CLASS(Babythumbsup_644),
      ENGINE_CLASS(Babymakingsmiley_645),
      ENGINE_CLASS(Babyshoking_640),
      ENGINE_CLASS(Babystep2d3_655),
      ENGINE_CLASS(Babystep2d4_656),
      ENGINE_CLASS(Babycutting_paper_658),
      ENGINE_CLASS(Babypapertrow_662),
      ENGINE_CLASS(Babystep2d5_670),
      ENGINE_CLASS(Babystep2d6_671),
      ENGINE_CLASS(Babythumb_clap_673),
      ENGINE_CLASS(Babystep2d7_674),
      ENGINE_CLASS(Mc_oriko_in_698),
      ENGINE_CLASS(Japni_step_2d1_699),
      ENGINE_CLASS(Japni_step2d2_585),
      ENGINE_CLASS(Japni_step2spraycopy_583),
      ENGINE_CLASS(Japni_nice_586),
      ENGINE_CLASS(Japni_remoteon_588),
      ENGINE_CLASS(Mc_Ulbrostep2spray_554),
      ENGINE_CLASS(teffastep2d2_629),
      ENGINE_CLASS(wendo_in_709),
      ENGINE_CLASS(wendostep2d1_710),
      ENGINE_CLASS(Babyclap_643),
      ENGINE_CLASS(Babyhappysit_718),
      ENGINE_CLASS(Babylaughcopy_636),
      ENGINE_CLASS(Japni_clapcopy2_696),
      ENGINE_CLASS(Mc_Ulbrolaughcopy_541),
      ENGINE_CLASS(Mc_Ulbrotensecopy_543),
      ENGINE_CLASS(wendoclapcopy_708),
      ENGINE_CLASS(wendosobcopy_707),
      ENGINE_CLASS(hintbubbletpmy2_753),
      ENGINE_CLASS(hintbubblelothercharacter2_762),
      ENGINE_CLASS(hintbubblelothercharacter2copy2_768),
      ENGINE_CLASS(hintbubblelothercharacter2copy_771),
      ENGINE_CLASS(hintbubblelothercharacter2copy3_767),
      ENGINE_CLASS(confetticopy2_727),
      ENGINE_CLASS(music_button_3_744),
      ENGINE_CLASS(knock_535),
      ENGINE_CLASS(Mc_paper_3copy_740),
      engine::classRow<PaintStages_Quillaby>("L2PaintStages"),
  });
  // The dark overlay and the drag images let taps through to what lies beneath.
  for (const char* clear : {"Darkroom_750", "FXGDFGDGF_786", "GHFGHFH_791", "HFGG_785", "JGHFG_788",
                            "XFGHXFFH_781", "sdadasd_780", "all_dragcopy_778"})
    library.registerClass<level2::NoTaps>(clear);
  // The placements and the room's clips that the scene moves by label or frame.
  for (const char* still : {"L2Pomsy2_Quillaby",
                            "L2Pomsy3_Quillaby",
                            "L2Pomsy4_Quillaby",
                            "L2Ruffo1_Quillaby",
                            "L2Ruffo2_Quillaby",
                            "L2Ruffo3_Quillaby",
                            "L2Oriko1_Quillaby",
                            "L2Oriko2_Quillaby",
                            "L2Oriko3_Quillaby",
                            "L2Dalla1_Quillaby",
                            "L2Dalla2_Quillaby",
                            "L2Dalla3_Quillaby",
                            "L2Dalla4_Quillaby",
                            "L2Wendo_Quillaby",
                            "L2HintHand",
                            "L2HintH",
                            "L2HintM",
                            "L2HintJ",
                            "L2HintA",
                            "L2HintK",
                            "L2Door",
                            "L2KnockHolder",
                            "L2Fan",
                            "L2WallLight",
                            "L2Paint",
                            "L2YellowPaper",
                            "L2YellowOnTable",
                            "L2OrangePaper",
                            "L2OrangePile",
                            "L2Hand",
                            "L2CountNumber",
                            "L2PomsyDrag"})
    library.registerClass<StillClip>(still);
}

}  // namespace level2
