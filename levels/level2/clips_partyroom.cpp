/*
 * Ties the party room's story to its animations: constructors attach sounds, pass counts and scene
 * callbacks to frame numbers, and the callback at the end of an animation lets the scene take its
 * next step. Some poses pass straight to another label of their holder instead. The spray counts
 * live in the shared game state, while the piece count and the flags are read from or set on the
 * scene. The frame numbers and labels must match the art, or a callback comes at the wrong moment
 * or not at all.
 */
#include "levels/level2/clips_partyroom.hpp"

#include "game/quillaby.hpp"
#include "levels/level2/step4.hpp"
#include "sound/sound_controller.hpp"

using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

// The needs each bubble's hint shows in the party room.
const std::vector<std::string> kPomsyNeeds = {"wantBall",     "pickUs",      "placeLights", "placeDisco", "wantPen",
                                              "switchOffFan", "placeYellow", "wantScissor", "clickMe",    "wantFlower",
                                              "pickMe",       "dropFlower",  "pickUs1"};

// Goes to the sound controller directly, so it needs no scene; before a controller exists it does
// nothing.
void stopSound(int id) {
  if (Quillaby::soundController) Quillaby::soundController->stopSound(id);
}

}  // namespace

namespace level2 {

NoTaps::NoTaps() {
  addFrameScript(1, [this] {
    stop();
    // Both switches are needed: turning off only the children would leave the clip itself catching
    // the tap, as the seated Pomsy below does on purpose.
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
    setMouseChildren(false);
  });
}

Babyputting_ball_721::Babyputting_ball_721() {
  // Leads into the rope animation below, which stands under "pullAnim".
  stopAndHolderTo(13, "pullAnim");
}

Babypulling_rope_723::Babypulling_rope_723() {
  keyOn(1, "pull");
  // The calls on frames 4 and 13 leave the clip running; it stops on 18, where ballDone reports
  // the end.
  addFrameScript(4, [this] {
    if (auto* s = scene()) s->callEveyone();
  });
  keyOn(5, "ball");
  addFrameScript(13, [this] {
    if (auto* s = scene()) s->ballDone1();
  });
  stopAndCall(18, &Step4_Quillaby::ballDone);
}

Baby_step2d1_725::Baby_step2d1_725() {
  // The passes are counted at frame 9 in H.loopCnt, which the shock and happy poses use too, so
  // two of these running at once would disturb each other's count.
  countPasses(9, Who::H, 4, &Step4_Quillaby::pomsyHelloDone);
}

Babythumbsup_644::Babythumbsup_644() {
  keyOn(4, "gWork");
  stopAndCall(18, &Step4_Quillaby::thumbShown);
}

Babymakingsmiley_645::Babymakingsmiley_645() {
  // The clip does not stop here. "fr_loop" has to lie after this frame, or every turn of the loop
  // would ask for the fan again.
  addFrameScript(15, [this] {
    if (auto* s = scene()) s->askForFan();
  });
  // The drawing goes on over its loop until the scene moves it to "fr_cnt".
  addFrameScript(22, [this] { gotoAndPlay("fr_loop"); });
  stopAndCall(34, &Step4_Quillaby::penDone);
}

engine::ClassUses Babymakingsmiley_645::uses() {
  // "fr_cnt" is listed although no action here jumps to it, because the scene does.
  return {{.labels = {"fr_loop", "fr_cnt"}}};
}

Babyshoking_640::Babyshoking_640() {
  countPasses(11, Who::H, 3, &Step4_Quillaby::shockDone);
}

Babystep2d3_655::Babystep2d3_655() {
  keyOn(4, "talk");
  keyOn(30, "stopTalk");
  stopAndCall(32, &Step4_Quillaby::startHelp);
}

Babystep2d4_656::Babystep2d4_656() {
  // The number shown and said is the pieces brought so far: 1 to 7, never another.
  addFrameScript(3, [this] {
    auto* s = scene();
    // With 3 pieces the text clip shows frame 3 and frame 6 plays "fr_3". A count of 0 or 8 shows
    // and says nothing, yet the clip still runs on to frame 20 and calls checkNum, so the scene
    // gets its answer either way.
    if (!s || s->ballCount < 1 || s->ballCount > 7) return;
    if (auto number = engine::Element<MovieClip>(*this, "txtMc").find()) number->gotoAndStop(s->ballCount);
  });
  addFrameScript(6, [this] {
    auto* s = scene();
    if (!s || s->ballCount < 1 || s->ballCount > 7) return;
    s->playEffects("fr_" + std::to_string(s->ballCount));
  });
  stopAndCall(20, &Step4_Quillaby::checkNum);
}

engine::ClassUses Babystep2d4_656::uses() {
  return {{.path = "txtMc", .frame = 3}};
}

Babycutting_paper_658::Babycutting_paper_658() {
  // The cutting sound ends three frames before cutDone is called.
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
  stopAndHolderTo(5, "normal");
}

Japni_step_2d1_699::Japni_step_2d1_699() {
  // Counted in A.loopCnt, as is the "niceDiag" pose below.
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
    // Raised before the test, so passes 1 to 3 play "spray" and the fourth is the first to play
    // "spray1". Nothing here resets the count, and without a scene it does not move.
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
    // The overlay changes seven frames before remoteDone, while the pose is still playing. The
    // scene must hold darkPatchMc at this point, as the lookup is not tested first.
    if (auto* s = scene()) engine::Element<MovieClip>(*s, "darkPatchMc")->gotoAndStop(2);
  });
  stopAndCall(19, &Step4_Quillaby::remoteDone);
}

Mc_Ulbrostep2spray_554::Mc_Ulbrostep2spray_554() {
  // After his first three sprays Ruffo's sound only while Oriko thinks of the fan.
  addFrameScript(2, [this] {
    auto* s = scene();
    if (!s) return;
    // Ruffo has his own counter, apart from Oriko's. It goes up on silent passes too, so once past
    // 3 the sound depends on sprayFlag alone.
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

#define QUILLABY_HAND_POSE(Class, field, ...)                              \
  Class::Class() : HandPose(Quillaby::field, {__VA_ARGS__}) {}             \
  engine::ClassUses Class::uses() { return handUses({__VA_ARGS__}); }

// Each line defines a constructor and its uses() from one frame list, so the frames that set the
// wrist and the frames the asset checker looks at cannot drift apart. Babyclap_643, for instance,
// takes pomsyHand on frames 1, 5 and 9 in both.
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
  // The list is built during start-up, so a call from another file's static initialiser could find
  // it still empty.
  return usesWith(kPomsyNeeds);
}
engine::ClassUses hintbubblelothercharacter2_762::uses() {
  return usesWith({"wantBowl", "clickMe"});
}
engine::ClassUses hintbubblelothercharacter2copy2_768::uses() {
  return usesWith({"wantSpray", "lightOff"});
}
engine::ClassUses hintbubblelothercharacter2copy_771::uses() {
  return usesWith({"wantSpray", "fanOn", "wantRemote"});
}

// ---------------------------------------------------------------- the room

confetticopy2_727::confetticopy2_727() {
  // Rests until the scene fires it, then runs through to frame 19; the shower sound is cut on 17,
  // before cannonDone.
  stopOn(1);
  keyOn(9, "shower");
  addFrameScript(17, [] { stopSound(SC::SOUND_SHOWER); });
  stopAndCall(19, &Step4_Quillaby::cannonDone);
}

music_button_3_744::music_button_3_744() {
  stopOn(1);
  // The switch moves in two stretches. The first ends here with the lights call; the scene has to
  // play the clip on to reach frame 9, where waitFlag is raised. Children stay closed to taps from
  // here on, so a tap lands on the switch itself.
  addFrameScript(7, [this] {
    stop();
    setMouseChildren(false);
    if (auto* s = scene()) s->turnOffLights();
  });
  addFrameScript(9, [this] {
    stop();
    if (auto* s = scene()) s->waitFlag = true;
  });
}

knock_535::knock_535() {
  // The scene two levels up: the knock holder's parent.
  addFrameScript(2, [this] {
    // The depth is fixed: with another level between the holder and the scene, or with no parent
    // at all, the cast gives null and the knock stays silent.
    auto* holder = parent();
    if (auto* scene = dynamic_cast<Step_Quillaby*>(holder ? holder->parent() : nullptr)) scene->playEffects("knock");
  });
}

Mc_paper_3copy_740::Mc_paper_3copy_740() {
  addFrameScript(4, [this] {
    if (auto* scene = PlayScene::sceneAbove<PlayScene>(*this)) scene->playEffects("paper");
  });
  addFrameScript(22, [this] {
    stop();
    // Comes last because moving the holder off its frame may take this clip off the stage.
    if (auto* holder = dynamic_cast<MovieClip*>(parent())) holder->nextFrame();
  });
}

PaintStages_Quillaby::PaintStages_Quillaby() {
  // The four stops leave three stretches: played from 1 the drawing halts at 6, then at 11, then
  // at 16.
  for (int frame : {1, 6, 11, 16}) addFrameScript(frame, [this] { stop(); });
}
