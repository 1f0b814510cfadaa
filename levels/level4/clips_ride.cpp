#include "levels/level4/clips_ride.hpp"

#include <algorithm>
#include <string>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "levels/level4/register.hpp"
#include "levels/level4/step9.hpp"

using engine::MovieClip;

namespace {

// A pass counter on a looping frame: the first pass goes on, any later one goes back to
// "fr_cnt" and plays from there.
void countPass(MovieClip& clip, int Step9_Quillaby::*counter, Step9_Quillaby* scene) {
  if (!scene) return;
  // The count is raised before the test: from 0, the first pass makes it 1 and playback goes on;
  // the next makes it 2 and jumps back. Nothing here resets it.
  if (++(scene->*counter) == 1) return;
  clip.gotoAndPlay("fr_cnt");
}

}  // namespace

hintbubblepmy_step4copy2_1569::hintbubblepmy_step4copy2_1569() {
  stopOn(1);
  stopAndCall(3, &Step9_Quillaby::actHintT);
}

engine::ClassUses hintbubblepmy_step4copy2_1569::uses() {
  return {
      {.labels = {"canAct"}}, {.frame = 3}, {.path = "hint", .frame = 1, .labels = {"pickAll", "pickUs"}}};
}

mc_rod_1546::mc_rod_1546() {
  stopOn(1);
  stopAndCall(6, &Step9_Quillaby::rodClosed);
  stopOn(11);
}

engine::ClassUses mc_rod_1546::uses() {
  return {{.frame = 11}};
}

Mc_cantroler_1_1564::Mc_cantroler_1_1564() {
  stopOn(1);
  stopAndCall(3, &Step9_Quillaby::goForIt);
  stopOn(5);
}

engine::ClassUses Mc_cantroler_1_1564::uses() {
  return {{.path = "mc", .frame = 1}, {.path = "mc", .frame = 5}, {.path = "mc.mc1", .frame = 1}};
}

handle_1566::handle_1566() {
  stopOn(1);
  keyOn(9, "knob");
  stopAndCall(17, &Step9_Quillaby::startRide);
}

engine::ClassUses handle_1566::uses() {
  return {{.frame = 17}};
}

MC_ride_1_1512::MC_ride_1_1512() {
  stopOn(1);
  keyOn(3, "cYeah");
  addFrameScript(16, [this] {
    // Frame 16 comes before the count on 21, so this plays only while no pass has been counted.
    if (auto* s = scene(); s && s->rideCnt == 0) s->playEffects("cAww");
  });
  addFrameScript(21, [this] { countPass(*this, &Step9_Quillaby::rideCnt, scene()); });
  keyOn(25, "cOhh");
  keyOn(44, "cAww");
  stopAndCall(59, &Step9_Quillaby::openLock);
}

engine::ClassUses MC_ride_1_1512::uses() {
  return {
      {.frame = 59}, {.labels = {"fr_cnt"}}, {.path = "inRide", .frame = 1}, {.path = "inRide", .frame = 59}};
}

Mc_step4bg_1_1511::Mc_step4bg_1_1511() {
  // A counter of its own: sharing rideCnt would let whichever clip reached frame 21 second read 2
  // and jump back.
  addFrameScript(21, [this] { countPass(*this, &Step9_Quillaby::rideCnt1, scene()); });
  stopOn(59);
}

engine::ClassUses Mc_step4bg_1_1511::uses() {
  return {{.frame = 59}, {.labels = {"fr_cnt"}}};
}

wendolaughcopy3_1560::wendolaughcopy3_1560() : HandPose(Quillaby::wendoHand, {1, 3, 5}) {}

engine::ClassUses wendolaughcopy3_1560::uses() {
  return handUses({1, 3, 5});
}

// ---------------------------------------------------------------- the table of this file's classes

namespace level4 {

// The carnival ride and its clips: one row per class, by the symbol name the art and the code use.
void registerRide(engine::AssetLibrary& library) {
  library.registerClasses({
      ENGINE_CLASS(Step9_Quillaby),
      ENGINE_CLASS(hintbubblepmy_step4copy2_1569),
      ENGINE_CLASS(mc_rod_1546),
      ENGINE_CLASS(Mc_cantroler_1_1564),
      ENGINE_CLASS(handle_1566),
      ENGINE_CLASS(MC_ride_1_1512),
      ENGINE_CLASS(Mc_step4bg_1_1511),
      ENGINE_CLASS(wendolaughcopy3_1560),
  });
  // The figures (one frame per label), the backdrop, the car, the console, the hint hand and
  // the carried group stand on the frame the scene sends them to.
  for (const char* still :
       {"RdBackdrop", "RdInRide", "RdConsole", "RdHint", "RdHintHand", "RdGroup", "RdWendoHand"})
    library.registerClass<StillClip>(still);
  for (const char* who : {"Teacher", "Pomsy", "Ruffo", "Oriko", "Dalla", "Wendo"}) {
    library.registerClass<StillClip>(std::string("RdSeated") + who);
    library.registerClass<StillClip>(std::string("RdStanding") + who);
  }
}

}  // namespace level4
