/*
 * Scripts the clips of the scene Step6_Quillaby and registers them with the asset library.
 * Constructors attach callbacks to numbered frames: as the timeline plays, these show a child's
 * wrist, sound keys, and usually end by stopping the clip and either calling a scene method or
 * moving the clip's holder to another label. The scene is looked up when a frame runs, so clips
 * hold no link to it from construction. Clips share state through the static fields of Quillaby
 * (hands, band, roseFrame) and through the scene's counters and randAct. The uses() lists name the
 * child paths, frames and labels that the scripts rely on, so the two must change together.
 */
#include "levels/level3/clips_celebration.hpp"

#include "game/quillaby.hpp"
#include "levels/level3/register.hpp"
#include "levels/level3/step6.hpp"

using engine::MovieClip;
using Scene = Step6_Quillaby;

namespace level3 {

// A Wrist carries the address of the shared hand field, not its value, so a pose built early still
// shows whatever the field holds when its frame runs. The band pointer is left null here.
Wrist pomsyWrist() {
  return {&Quillaby::pomsyHand};
}
Wrist orikoWrist() {
  return {&Quillaby::orikoHand};
}
// Dalla's wrist is the one with a second field, for the band. That is why her poses pass true as
// the band argument of wristUses and of the wrist pose macro.
Wrist dallaWrist() {
  return {&Quillaby::dallaHand, &Quillaby::dallaBand};
}
Wrist ruffoWrist() {
  return {&Quillaby::ruffoHand};
}
Wrist wendoWrist() {
  return {&Quillaby::wendoHand};
}

// A pose built without a wrist has a null hand pointer and is left alone. The band pointer is
// handed on as it is, so it is null for everyone but Dalla.
void CelebPose::showWrist() {
  if (wrist_.hand) HandPose::showWrist(*this, *wrist_.hand, wrist_.band);
}

// Each frame gets its own script, which reads the shared fields afresh. A hand that changes while
// the pose is playing therefore shows from the next listed frame on, not at once.
void CelebPose::wristOn(std::initializer_list<int> frames) {
  for (int frame : frames) addFrameScript(frame, [this] { showWrist(); });
}

// The scene is sought when the frame plays, not when the script is attached, because a clip under
// construction may not yet have its place in the scene. With no scene among its ancestors the
// frame does nothing.
void CelebPose::callOn(int frame, void (Scene::*call)()) {
  addFrameScript(frame, [this, call] {
    if (auto* s = scene()) (s->*call)();
  });
}

// Does three things in one script on the same frame: halts this clip, moves the holder, then sets
// the wrist. The label is moved into the closure because the script runs long after this call has
// returned.
void CelebPose::stopHolderToAndWrist(int frame, std::string label) {
  addFrameScript(frame, [this, label = std::move(label)] {
    stop();
    holderTo(label);
    showWrist();
  });
}

// Starts the caption from the speaker's own timeline, so text and speech keep step. The caption
// lies elsewhere in the scene, hence the path from the scene and not from this clip; if it is not
// found, the speaker plays on without it.
void CelebPose::captionOn(int frame) {
  addFrameScript(frame, [this] {
    if (auto* s = scene()) {
      if (auto box = engine::Element<MovieClip>(*s, "phootZoom.txtMc").find()) box->play();
    }
  });
}

// The frames given here have to repeat those on which the constructor shows the wrist, including a
// last frame that shows it inside a combined script.
engine::ClassUses CelebPose::wristUses(std::initializer_list<int> frames, bool band) {
  return HandPose::handUses(frames, band);
}

// The caption halts itself on frame 8, so whoever starts it with play() need not stop it.
L3PhoneCaption::L3PhoneCaption() {
  addFrameScript(8, [this] { stop(); });
}

}  // namespace level3

using level3::CelebPose;
using level3::CelebWrist;

// A pose that only shows the wrist, on its frames.
#define QUILLABY_WRIST_POSE(Name, who, band, ...)            \
  Name::Name() : CelebWrist(level3::who(), {__VA_ARGS__}) {} \
  engine::ClassUses Name::uses() {                           \
    return HandPose::handUses({__VA_ARGS__}, band);          \
  }

namespace {

// The labels that the first bubble below declares. The other bubbles pass their own short lists,
// so a new need must be added to the list of the bubble that shows it.
const std::vector<std::string> kPomsyNeeds = {"clickMe",  "pickMe",       "tellWendo",
                                              "clickBox", "keepBoxAside", "pickAll"};

}  // namespace

// ---------------------------------------------------------------- the bubbles

engine::ClassUses hintbubbletpmy3_1166::uses() {
  return NeedBubble::usesWith(kPomsyNeeds);
}
engine::ClassUses hintbubbletpmycfgfgcopy3_1183::uses() {
  return NeedBubble::usesWith({"clickBox"});
}
engine::ClassUses hintbubbletpmycfgfgcopy2_1181::uses() {
  return NeedBubble::usesWith({"clickBox"});
}
// This bubble declares two needs, where the two before it declare "clickBox" alone.
engine::ClassUses hintbubbletpmycfgfgcopy_1182::uses() {
  return NeedBubble::usesWith({"wantBand", "clickBox"});
}
engine::ClassUses hintbubbletpmycfgfg_1179::uses() {
  return NeedBubble::usesWith({"clickMe", "clickBox"});
}
engine::ClassUses hintbubbletpmycfgfgcopy4_1184::uses() {
  return NeedBubble::usesWith({"pickUs", "wantBox", "clickMe1"});
}

// ---------------------------------------------------------------- the opening, bands and wish

BabyDilogeuser_878::BabyDilogeuser_878() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  // The two keys bracket the speech: "talk" on frame 4 and "stopTalk" on 24, one frame before the
  // clip stops and hands over to the scene on 25.
  keyOn(4, "talk");
  keyOn(24, "stopTalk");
  stopAndCall(25, &Scene::diagDone);
}
engine::ClassUses BabyDilogeuser_878::uses() {
  return wristUses({1});
}

Japni_thankupmy_942::Japni_thankupmy_942() : CelebPose(level3::orikoWrist()) {
  wristOn({1});
  keyOn(3, "aThanx");
  stopAndCall(20, &Scene::orikoThanksDone);
}

teffathink_920::teffathink_920() : CelebPose(level3::dallaWrist()) {
  wristOn({1});
  // Dalla thinks three times over before she asks.
  countPasses(13, Who::M, Scene::kThinkPasses, &Scene::dallaThinkDone);
}
engine::ClassUses teffathink_920::uses() {
  // True declares the band child as well as the hand, matching the two pointers in dallaWrist.
  return wristUses({1}, true);
}

teffanormalhairband_922::teffanormalhairband_922() : CelebPose(level3::dallaWrist()) {
  wristOn({1});
  stopAndCall(19, &Scene::tieBand);
}

BabyFbanddalla_879::BabyFbanddalla_879() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  // No scene method is called here: the holder's move to "wishAnim" is what carries the sequence
  // on.
  stopAndHolderTo(17, "wishAnim");
}

Babyhappyqlby_889::Babyhappyqlby_889() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  // Two lines are spoken in one clip, on frames 5 and 31, and the scene hears of it once, on 55.
  // Moving that last frame earlier than 31 would lose the second line.
  keyOn(5, "mqb");
  keyOn(31, "thanks");
  stopAndCall(55, &Scene::knockTime);
}

teacher_going_outVX_983::teacher_going_outVX_983() {
  stopAndCall(3, &Scene::teacherCame);
}

Tchr_Stndstep1_happyqlbyVX_979::Tchr_Stndstep1_happyqlbyVX_979() {
  keyOn(3, "tqb");
  stopAndCall(20, &Scene::teacherWishDone);
}

Babyhappyqlbyther_890::Babyhappyqlbyther_890() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  keyOn(3, "allWish");
  stopAndCall(15, &Scene::allWishDone);
}
engine::ClassUses Babyhappyqlbyther_890::uses() {
  return wristUses({1});
}

Mc_Ulbroqlbytcher_850::Mc_Ulbroqlbytcher_850() : CelebPose(level3::ruffoWrist()) {
  // The wrist is set on 1, 2 and 14 here, and on 15 by the combined script that also sends the
  // holder back to "normal".
  wristOn({1, 2, 14});
  stopHolderToAndWrist(15, "normal");
}
engine::ClassUses Mc_Ulbroqlbytcher_850::uses() {
  // Frame 15 is listed although wristOn does not name it, because stopHolderToAndWrist shows the
  // wrist there too.
  return wristUses({1, 2, 14, 15});
}

wendoqlbyther_954::wendoqlbyther_954() : CelebPose(level3::wendoWrist()) {
  wristOn({1, 2, 14});
  stopHolderToAndWrist(15, "normal");
}
engine::ClassUses wendoqlbyther_954::uses() {
  return wristUses({1, 2, 14, 15});
}

teffahqlby_923::teffahqlby_923() : CelebPose(level3::dallaWrist()) {
  wristOn({1});
  stopAndHolderTo(15, "normal");
}
engine::ClassUses teffahqlby_923::uses() {
  return wristUses({1}, true);
}

Japni_happyqlbyyy_944::Japni_happyqlbyyy_944() : CelebPose(level3::orikoWrist()) {
  wristOn({1});
  stopAndHolderTo(15, "normal");
}

Birdflyin_1068::Birdflyin_1068() {
  stopAndCall(31, &Scene::birdCame);
}

birdflytodog_step01_1079::birdflytodog_step01_1079() {
  // Unlike stopAndHolderTo, this script does not stop the clip itself; it only moves the holder.
  addFrameScript(30, [this] { holderTo("normal"); });
}

// ---------------------------------------------------------------- the roses

namespace {

// The beak shows the run's rose picture, never one past the beak's last.
void beakShowsRose(MovieClip& bird) {
  // A bird without a "lip" child is left as it is. The frame is computed from the beak's own
  // length at the moment of the call, so a beak with fewer pictures needs no change here.
  auto lip = engine::Element<MovieClip>(bird, "lip").find();
  if (lip) lip->gotoAndStop(Scene::beakFrame(Quillaby::roseFrame, lip->totalFrames()));
}

}  // namespace

Birdonly_rosedrop_1069::Birdonly_rosedrop_1069() {
  // On entry the beak still shows the rose counted so far; the step to the next one comes a frame
  // later.
  addFrameScript(1, [this] { beakShowsRose(*this); });
  addFrameScript(2, [this] {
    // The count rises before the beak is redrawn, or the old picture would stay. With roseFrame at
    // 3 on entry, frame 1 asks for picture 3, then frame 2 raises the count to 4 and asks for 4.
    // The field is static, so every pass through frame 2 counts, whichever bird clip plays it.
    ++Quillaby::roseFrame;
    beakShowsRose(*this);
  });
  stopAndCall(13, &Scene::RoseTaken);
}
engine::ClassUses Birdonly_rosedrop_1069::uses() {
  return {{.path = "lip", .frame = 1}, {.path = "lip", .frame = 2}};
}

Birdonly_fly_1055::Birdonly_fly_1055() {
  // The flying bird reads the rose count and never changes it, so it carries the picture last set
  // by the dropping clip.
  addFrameScript(1, [this] { beakShowsRose(*this); });
}
engine::ClassUses Birdonly_fly_1055::uses() {
  return {{.path = "lip", .frame = 1}};
}

flyoriko_1080::flyoriko_1080() {
  // The giving of a rose is split between clips: the flight reports its arrival here through
  // orikoTake, and the child's own pose reports the taking through orikoTaken. The scene sits
  // between them, so neither clip refers to the other.
  stopAndCall(15, &Scene::orikoTake);
}

Japni_rose_945::Japni_rose_945() : CelebPose(level3::orikoWrist()) {
  wristOn({1});
  stopAndCall(11, &Scene::orikoTaken);
}
engine::ClassUses Japni_rose_945::uses() {
  return wristUses({1});
}

Birdflytopibbo_1070::Birdflytopibbo_1070() {
  stopAndCall(11, &Scene::budgieDallaReached);
}

gotodalla_1082::gotodalla_1082() {
  stopAndCall(10, &Scene::giveDallaRose);
}

teffarose_924::teffarose_924() : CelebPose(level3::dallaWrist()) {
  wristOn({1});
  stopAndCall(11, &Scene::dallaRoseTaken);
}
engine::ClassUses teffarose_924::uses() {
  return wristUses({1}, true);
}

Birdflytopmy_1071::Birdflytopmy_1071() {
  stopAndCall(11, &Scene::takePomsyRose);
}

gotopmy_1083::gotopmy_1083() {
  stopAndCall(10, &Scene::comeBudgiePomsy);
}

Babyrose_891::Babyrose_891() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  stopAndCall(11, &Scene::pomsyRoseTaken);
}
engine::ClassUses Babyrose_891::uses() {
  return wristUses({1});
}

Birdflytoruffo_1072::Birdflytoruffo_1072() {
  stopAndCall(11, &Scene::takeRuffoRose);
}

gotoruffo_1084::gotoruffo_1084() {
  stopAndCall(10, &Scene::giveRuffoRose);
}

Mc_Ulbrorose_851::Mc_Ulbrorose_851() : CelebPose(level3::ruffoWrist()) {
  wristOn({1, 5, 7, 9});
  // The scene is told first and the wrist drawn after, so a hand field changed by that call
  // already shows on this frame. The wrist is drawn even when there is no scene.
  addFrameScript(11, [this] {
    stop();
    auto* s = scene();
    if (s) s->ruffoRoseTaken();
    showWrist();
  });
}
engine::ClassUses Mc_Ulbrorose_851::uses() {
  // Frame 11 belongs here because the closing script shows the wrist as well.
  return wristUses({1, 5, 7, 9, 11});
}

Birdflytowendo_1073::Birdflytowendo_1073() {
  stopAndCall(10, &Scene::takeWendoRose);
}

gotowendo_1085::gotowendo_1085() {
  stopAndCall(10, &Scene::giveWendoRose);
}

wendorose_955::wendorose_955() : CelebPose(level3::wendoWrist()) {
  wristOn({1, 5, 7});
  // The same order as in Ruffo's pose: stop, tell the scene, then draw the wrist from the fields
  // as they now stand.
  addFrameScript(11, [this] {
    stop();
    auto* s = scene();
    if (s) s->wendoRoseTaken();
    showWrist();
  });
}
engine::ClassUses wendorose_955::uses() {
  return wristUses({1, 5, 7, 11});
}

gotowendocopy_1086::gotowendocopy_1086() {
  stopAndCall(15, &Scene::giveTeacherRose);
}

Tchr_StndroseVX_980::Tchr_StndroseVX_980() {
  stopAndCall(11, &Scene::teacherRoseTaken);
}

Babythanxbaggi_892::Babythanxbaggi_892() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  keyOn(3, "thanks");
  stopAndCall(26, &Scene::pomsyThanksDone);
}
engine::ClassUses Babythanxbaggi_892::uses() {
  return wristUses({1});
}

gotowendocopy2_1087::gotowendocopy2_1087() {
  // This flight ends by moving its holder and tells the scene nothing; the end of the roses is
  // reported by the returning bird's clip, through roseDone.
  stopAndHolderTo(28, "normal");
}

Birdflyreturn_1074::Birdflyreturn_1074() {
  stopAndCall(30, &Scene::roseDone);
}

// ---------------------------------------------------------------- the pets

Babystepmeetmypets_893::Babystepmeetmypets_893() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  // The key "stopTalk" on 29 comes one frame before the call on 30, so the talk's closing key has
  // been given when the scene takes over.
  keyOn(5, "talk");
  keyOn(29, "stopTalk");
  stopAndCall(30, &Scene::meetDiagDone);
}
engine::ClassUses Babystepmeetmypets_893::uses() {
  return wristUses({1});
}

wendohipibbo_957::wendohipibbo_957() : CelebPose(level3::wendoWrist()) {
  wristOn({1, 2, 18});
  // The three keys stand four frames apart, on 4, 8 and 12, and make up one greeting; the scene is
  // called only after the last of them.
  keyOn(4, "kHi");
  keyOn(8, "budgie");
  keyOn(12, "pibbo");
  addFrameScript(19, [this] {
    stop();
    if (auto* s = scene()) s->wendoHiDone();
    showWrist();
  });
}
engine::ClassUses wendohipibbo_957::uses() {
  return wristUses({1, 2, 18, 19});
}

Birdflywendoshoulder_1076::Birdflywendoshoulder_1076() {
  stopAndCall(25, &Scene::budgieReached);
}

gotowendohand_1088::gotowendohand_1088() {
  stopAndCall(25, &Scene::pibboReached);
}

Birdflyout_1092::Birdflyout_1092() {
  // Of the two pets' departures this one only moves its holder to "blank". The scene learns that
  // they are gone from the other clip, through pibboGone.
  stopAndHolderTo(21, "blank");
}

gotowendoout_1099::gotowendoout_1099() {
  stopAndCall(26, &Scene::pibboGone);
}

// ---------------------------------------------------------------- the phone call

Mc_phon_1121::Mc_phon_1121() {
  // The phone has three resting places: 1, 10 and 16. It does not leave the first two by itself;
  // something outside the clip must play it on.
  stopOn(1);
  addFrameScript(10, [this] {
    stop();
    // The flag is set on arrival at frame 10, not when the move towards it starts, so it tells the
    // scene that the clip has got there.
    if (auto* s = scene()) s->zoomFlag = true;
  });
  stopAndCall(16, &Scene::zoomOutDone);
}
engine::ClassUses Mc_phon_1121::uses() {
  engine::ClassUses uses;
  // All six tiles must have their face in place on frame 10, where the clip rests. With the labels
  // listed below and the caption this makes thirteen entries: six, two, four and one.
  for (const char* who : {"lirra", "pomsy", "ruffo", "oriko", "dalla", "wendo"}) {
    uses.push_back({.path = std::string(who) + ".mc", .frame = 10});
  }
  // Lirra and Pomsy need a second speech label, "diagAnim1"; the other four children need only
  // "normal" and "diagAnim".
  uses.push_back({.path = "lirra.mc", .labels = {"normal", "diagAnim", "diagAnim1"}});
  uses.push_back({.path = "pomsy.mc", .labels = {"normal", "diagAnim", "diagAnim1"}});
  for (const char* who : {"ruffo", "oriko", "dalla", "wendo"}) {
    uses.push_back({.path = std::string(who) + ".mc", .labels = {"normal", "diagAnim"}});
  }
  uses.push_back({.path = "txtMc.mc", .frame = 10});
  return uses;
}

J_step2Happqb_1135::J_step2Happqb_1135() {
  keyOn(5, "rqb");
  // The caption moves two frames before the scene is called, on 23 against 25. The other phone
  // speakers keep the same gap, the later ones with 24 and 26.
  captionOn(23);
  stopAndCall(25, &Scene::allWishNow);
}

J_step2Happqbcopy_1136::J_step2Happqbcopy_1136() {
  keyOn(5, "rDiag");
  captionOn(23);
  stopAndCall(25, &Scene::allSaeNow);
}

Babyhappyqlbytherphon_1141::Babyhappyqlbytherphon_1141() {
  keyOn(4, "aqb1");
  captionOn(24);
  stopAndCall(26, &Scene::lirraTurn);
}

Babyhappyqlbytherphoncopy_1142::Babyhappyqlbytherphoncopy_1142() {
  keyOn(4, "ppl");
  captionOn(24);
  stopAndCall(26, &Scene::endNow);
}

Japni_happyqlbyphon_1147::Japni_happyqlbyphon_1147() {
  // This child's wish calls no scene method; its holder simply goes back to "normal" when the clip
  // ends.
  stopAndHolderTo(25, "normal");
}

// ---------------------------------------------------------------- the circle and the dice

Tchr_Stndstep1_letsVX_1051::Tchr_Stndstep1_letsVX_1051() {
  keyOn(4, "tDiag");
  stopAndCall(44, &Scene::startTrivia);
}

boxshke_1052::boxshke_1052() {
  // The clip waits on frame 1 until it is played from outside. Turning off its children's mouse
  // input keeps a tap from landing on one of the pieces instead of the clip.
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
  keyOn(8, "cdPop");
  stopAndCall(20, &Scene::gotoNext);
}

Mc_dice_1206::Mc_dice_1206() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
}
engine::ClassUses Mc_dice_1206::uses() {
  // The child "mc" must be there on frame 1, the frame on which this clip rests.
  return {{.path = "mc", .frame = 1}};
}

dicedrop1_1208::dicedrop1_1208() {
  keyOn(3, "dice");
  keyOn(14, "dice1");
  // The drop ends by moving its holder one frame on, so the frame after the drop in the holder
  // must be the spin. Without a holder the clip only stops.
  addFrameScript(27, [this] {
    stop();
    if (auto* die = holder()) die->nextFrame();  // the spin
  });
}

dicerotret_1210::dicerotret_1210() {
  // The spin rests on the face of the child whose turn it is, on its first pass.
  const auto restsFor = [this](int frame, std::initializer_list<const char*> whose) {
    // The returned script keeps its own vector of strings, because the array behind an
    // initializer_list is gone once the call ends, long before the frame plays.
    return [this, frame, children = std::vector<std::string>(whose.begin(), whose.end())] {
      auto* s = scene();
      if (!s) return;
      // Passes are counted on frame 1 before the test below, so that names resting on frame 1 can
      // match on the first pass. The shared count must be 0 on entry, and this clip does not set
      // it back. With randAct "oriko", frame 1 makes the count 1, frames 1 and 6 do not match, and
      // 13 stops.
      if (frame == 1) ++s->H.loopCnt;
      // On a later pass the count is 2 or more and no frame stops the spin. The same happens on
      // the first pass if randAct is none of the five names.
      if (s->H.loopCnt != 1) return;
      for (const auto& child : children) {
        if (s->randAct != child) continue;
        stop();
        // The spin is stopped before the scene is told, so the face is already at rest when
        // shakeGlass runs.
        s->shakeGlass();
        return;
      }
    };
  };
  // Two children share the face on frame 1. The frame number is given twice because the script
  // needs it to know when to count a pass.
  addFrameScript(1, restsFor(1, {"pomsy", "wendo"}));
  addFrameScript(6, restsFor(6, {"dalla"}));
  addFrameScript(13, restsFor(13, {"oriko"}));
  addFrameScript(20, restsFor(20, {"ruffo"}));
}

glasssssss_1200::glasssssss_1200() {
  addFrameScript(1, [this] {
    setMouseChildren(false);
    stop();
  });
  keyOn(2, "shake");
  // "shake" sounds on every second pass.
  addFrameScript(14, [this] {
    auto* s = scene();
    if (!s) return;
    // The counter lives in the scene, so it outlasts a single visit to this clip. With a limit of
    // 2, the first pass makes it 1 and jumps to "fr_cnt", and the second makes it 2, clears it and
    // goes back to frame 2, where the key "shake" is.
    if (++s->shakeCnt >= Scene::kGlassPassesPerShake) {
      s->shakeCnt = 0;
      gotoAndPlay(2);
    } else {
      gotoAndPlay("fr_cnt");
    }
  });
}
engine::ClassUses glasssssss_1200::uses() {
  // The jump goes by label, so the art must keep "fr_cnt"; the other jump goes by number and
  // relies on frame 2.
  return {{.labels = {"fr_cnt"}}};
}

Tchr_SittingpickchitVX_1046::Tchr_SittingpickchitVX_1046() {
  stopAndHolderTo(13, "praiseAnim");
}

Tchr_SittingchitdailogVX_1048::Tchr_SittingchitdailogVX_1048() {
  addFrameScript(1, [this] {
    auto* s = scene();
    auto chit = engine::Element<MovieClip>(*this, "txtMc").find();
    // The label is checked before the jump, so a name that the text clip lacks leaves the text as
    // it was. The same randAct string picks the text here, the spoken key on frame 3 and the
    // resting face of the dice, so a child's name must be spelled alike in all three.
    if (s && chit && chit->hasLabel(s->randAct)) chit->gotoAndStop(s->randAct);
  });
  addFrameScript(3, [this] {
    if (auto* s = scene()) s->playEffects(s->randAct);  // the teacher calls the child by name
  });
  stopAndCall(25, &Scene::praiseDone);
}
engine::ClassUses Tchr_SittingchitdailogVX_1048::uses() {
  // These are the five names that the dice can rest on; a new child needs a label here and a frame
  // there.
  return {{.path = "txtMc", .frame = 1, .labels = {"dalla", "pomsy", "wendo", "ruffo", "oriko"}}};
}

teffaclapstep_2wow_1009::teffaclapstep_2wow_1009() : CelebPose(level3::dallaWrist()) {
  wristOn({1});
  keyOn(4, "mWow");
  stopAndCall(17, &Scene::dallaWowDone);
}
engine::ClassUses teffaclapstep_2wow_1009::uses() {
  return wristUses({1}, true);
}

wendothnku_1034::wendothnku_1034() : CelebPose(level3::wendoWrist()) {
  wristOn({1, 2, 14});
  keyOn(4, "kThanx");
  addFrameScript(15, [this] {
    stop();
    // The scene is called before the wrist is drawn, as in the other closing scripts that do both,
    // so the wrist shows the fields as the call leaves them.
    if (auto* s = scene()) s->wendothanksDone();
    showWrist();
  });
}
engine::ClassUses wendothnku_1034::uses() {
  return wristUses({1, 2, 14, 15});
}

// ---------------------------------------------------------------- the dance and the end

BabyDilogeuserdance_997::BabyDilogeuserdance_997() : CelebPose(level3::pomsyWrist()) {
  wristOn({1});
  keyOn(6, "hDiag");
  stopAndCall(29, &Scene::danceDiagDone);
}
engine::ClassUses BabyDilogeuserdance_997::uses() {
  return wristUses({1});
}

musicshake_1101::musicshake_1101() {
  // Frame 1 is rest. Once started, the clip circles from 14 back to 2 and so never meets this stop
  // again; both keys sound on every round until something outside sends it elsewhere.
  stopOn(1);
  keyOn(2, "cdShake");
  keyOn(8, "cdPop");
  addFrameScript(14, [this] { gotoAndPlay(2); });
}

Tchr_Stndstep1_letsplayVX_981::Tchr_Stndstep1_letsplayVX_981() {
  stopAndCall(19, &Scene::arrangeDone);
}

Babyyeah_895::Babyyeah_895() : CelebPose(level3::pomsyWrist()) {
  wristOn({1, 5});
  // The cheer runs four passes.
  addFrameScript(9, [this] {
    // The wrist is drawn before the scene is sought and on every pass, so neither a missing scene
    // nor an unfinished count skips it.
    showWrist();
    auto* s = scene();
    if (!s) return;
    // The count goes up first: with four passes, the values 1, 2 and 3 return and let the timeline
    // run on, and 4 falls through to the end. It must be 0 when the cheer begins.
    if (++s->H.loopCnt < Scene::kCheerPasses) return;
    stop();
    // The shared count is cleared before yeahDone, so anything which that call starts finds it at
    // 0.
    s->H.loopCnt = 0;
    s->yeahDone();
  });
}
engine::ClassUses Babyyeah_895::uses() {
  return wristUses({1, 5, 9});
}

// The macro feeds one frame list to both the constructor and uses(), so the two cannot drift
// apart. The true or false must still be given by hand and goes with the wrist: true for
// dallaWrist, false for the rest. A new line here also needs a class declaration and a row in the
// table below.
QUILLABY_WRIST_POSE(Babylaughcopy5_873, pomsyWrist, false, 1, 6, 11)
QUILLABY_WRIST_POSE(teffaclapst_919, dallaWrist, true, 1, 4, 7)
QUILLABY_WRIST_POSE(teffasobbingst_918, dallaWrist, true, 1, 6, 11)
QUILLABY_WRIST_POSE(Mc_Ulbrolaughrose_849, ruffoWrist, false, 1, 7, 13)
QUILLABY_WRIST_POSE(wendolaughrose_953, wendoWrist, false, 1, 7, 13)
QUILLABY_WRIST_POSE(Babydancecopy_894, pomsyWrist, false, 1, 3, 5, 7, 9)
QUILLABY_WRIST_POSE(Mc_Ulbrodance_867, ruffoWrist, false, 1, 3, 5, 7, 9)
QUILLABY_WRIST_POSE(wendodance_959, wendoWrist, false, 1, 3, 5, 7, 9)
QUILLABY_WRIST_POSE(teffadance_926, dallaWrist, true, 1, 3, 5, 7, 9)
QUILLABY_WRIST_POSE(Mc_Ulbroyeah_868, ruffoWrist, false, 1, 5, 9)
QUILLABY_WRIST_POSE(Japni_clapsitting_1020, orikoWrist, false, 1)
QUILLABY_WRIST_POSE(Japni_happysitting_1016, orikoWrist, false, 1, 6, 11)
QUILLABY_WRIST_POSE(Japni_normalwatchsitting_1017, orikoWrist, false, 1, 13, 25)
QUILLABY_WRIST_POSE(Mc_Ulbroclapsittting_991, ruffoWrist, false, 1, 4, 7)
QUILLABY_WRIST_POSE(wendolaughsitting_1029, wendoWrist, false, 1, 4, 7)
QUILLABY_WRIST_POSE(teffasobbingsttep_2sit_1007, dallaWrist, true, 1, 7, 12)
#undef QUILLABY_WRIST_POSE

// ---------------------------------------------------------------- the table of this file's classes

namespace level3 {

// The celebration and its clips: one row per class, by the symbol name the art and the code use.
void registerCelebration(engine::AssetLibrary& library) {
  // A class is found by its symbol name, so a new clip needs its row here as well as its
  // constructor. L3PhoneCaption is given its name as a string because it lives in the namespace
  // level3.
  library.registerClasses({
      ENGINE_CLASS(Step6_Quillaby),
      ENGINE_CLASS(hintbubbletpmy3_1166),
      ENGINE_CLASS(hintbubbletpmycfgfgcopy3_1183),
      ENGINE_CLASS(hintbubbletpmycfgfgcopy2_1181),
      ENGINE_CLASS(hintbubbletpmycfgfgcopy_1182),
      ENGINE_CLASS(hintbubbletpmycfgfg_1179),
      ENGINE_CLASS(hintbubbletpmycfgfgcopy4_1184),
      // The opening, the bands and the teacher's wish.
      ENGINE_CLASS(BabyDilogeuser_878),
      ENGINE_CLASS(Japni_thankupmy_942),
      ENGINE_CLASS(teffathink_920),
      ENGINE_CLASS(teffanormalhairband_922),
      ENGINE_CLASS(BabyFbanddalla_879),
      ENGINE_CLASS(Babyhappyqlby_889),
      ENGINE_CLASS(teacher_going_outVX_983),
      ENGINE_CLASS(Tchr_Stndstep1_happyqlbyVX_979),
      ENGINE_CLASS(Babyhappyqlbyther_890),
      ENGINE_CLASS(Mc_Ulbroqlbytcher_850),
      ENGINE_CLASS(wendoqlbyther_954),
      ENGINE_CLASS(teffahqlby_923),
      ENGINE_CLASS(Japni_happyqlbyyy_944),
      ENGINE_CLASS(Birdflyin_1068),
      ENGINE_CLASS(birdflytodog_step01_1079),
      ENGINE_CLASS(Babylaughcopy5_873),
      ENGINE_CLASS(teffaclapst_919),
      ENGINE_CLASS(teffasobbingst_918),
      // The roses, the pets and the phone call.
      ENGINE_CLASS(Birdonly_rosedrop_1069),
      ENGINE_CLASS(Birdonly_fly_1055),
      ENGINE_CLASS(flyoriko_1080),
      ENGINE_CLASS(Japni_rose_945),
      ENGINE_CLASS(Birdflytopibbo_1070),
      ENGINE_CLASS(gotodalla_1082),
      ENGINE_CLASS(teffarose_924),
      ENGINE_CLASS(Birdflytopmy_1071),
      ENGINE_CLASS(gotopmy_1083),
      ENGINE_CLASS(Babyrose_891),
      ENGINE_CLASS(Birdflytoruffo_1072),
      ENGINE_CLASS(gotoruffo_1084),
      ENGINE_CLASS(Mc_Ulbrorose_851),
      ENGINE_CLASS(Birdflytowendo_1073),
      ENGINE_CLASS(gotowendo_1085),
      ENGINE_CLASS(wendorose_955),
      ENGINE_CLASS(gotowendocopy_1086),
      ENGINE_CLASS(Tchr_StndroseVX_980),
      ENGINE_CLASS(Babythanxbaggi_892),
      ENGINE_CLASS(gotowendocopy2_1087),
      ENGINE_CLASS(Birdflyreturn_1074),
      ENGINE_CLASS(Babystepmeetmypets_893),
      ENGINE_CLASS(wendohipibbo_957),
      ENGINE_CLASS(Birdflywendoshoulder_1076),
      ENGINE_CLASS(gotowendohand_1088),
      ENGINE_CLASS(Birdflyout_1092),
      ENGINE_CLASS(gotowendoout_1099),
      ENGINE_CLASS(Mc_phon_1121),
      ENGINE_CLASS(J_step2Happqb_1135),
      ENGINE_CLASS(J_step2Happqbcopy_1136),
      ENGINE_CLASS(Babyhappyqlbytherphon_1141),
      ENGINE_CLASS(Babyhappyqlbytherphoncopy_1142),
      ENGINE_CLASS(Japni_happyqlbyphon_1147),
      ENGINE_CLASS(Mc_Ulbrolaughrose_849),
      ENGINE_CLASS(wendolaughrose_953),
      // The circle, the dice game, the dance and the end.
      ENGINE_CLASS(Tchr_Stndstep1_letsVX_1051),
      ENGINE_CLASS(boxshke_1052),
      ENGINE_CLASS(Mc_dice_1206),
      ENGINE_CLASS(dicedrop1_1208),
      ENGINE_CLASS(dicerotret_1210),
      ENGINE_CLASS(glasssssss_1200),
      ENGINE_CLASS(Tchr_SittingpickchitVX_1046),
      ENGINE_CLASS(Tchr_SittingchitdailogVX_1048),
      ENGINE_CLASS(teffaclapstep_2wow_1009),
      ENGINE_CLASS(wendothnku_1034),
      ENGINE_CLASS(BabyDilogeuserdance_997),
      ENGINE_CLASS(musicshake_1101),
      ENGINE_CLASS(Tchr_Stndstep1_letsplayVX_981),
      ENGINE_CLASS(Babyyeah_895),
      ENGINE_CLASS(Babydancecopy_894),
      ENGINE_CLASS(Mc_Ulbrodance_867),
      ENGINE_CLASS(wendodance_959),
      ENGINE_CLASS(teffadance_926),
      ENGINE_CLASS(Mc_Ulbroyeah_868),
      ENGINE_CLASS(Japni_clapsitting_1020),
      ENGINE_CLASS(Japni_happysitting_1016),
      ENGINE_CLASS(Japni_normalwatchsitting_1017),
      ENGINE_CLASS(Mc_Ulbroclapsittting_991),
      ENGINE_CLASS(wendolaughsitting_1029),
      ENGINE_CLASS(teffasobbingsttep_2sit_1007),
      engine::classRow<level3::L3PhoneCaption>("L3PhoneCaption"),
  });
  // The placements, the props and the pictures that the scene moves by label or frame.
  for (const char* placement :
       {"Pomsy1", "Pomsy2", "Pomsy3", "Oriko1", "Oriko2", "Dalla1", "Dalla2", "Ruffo1", "Ruffo2", "Wendo1",
        "Wendo2", "Teacher1", "Teacher2", "Budgie", "Pibbo", "Budgie1", "Pibbo1"})
    library.registerClass<StillClip>(std::string("L3") + placement + "_Quillaby");
  // These names are registered whole, while the placements above are put together, as in
  // "L3Pomsy1_Quillaby".
  for (const char* still : {"L3Door", "L3Mobile", "L3MusicSystem", "L3Light1", "L3Light2", "L3Light3",
                            "L3Light4", "L3Captions", "L3TurnCard", "L3DiceWobble", "L3Beak", "L3ChitText",
                            "L3HintH", "L3HintK", "L3HintJ", "L3HintM", "L3HintA", "L3HintT", "L3HintHand"})
    library.registerClass<StillClip>(still);
  // Each child gets two names, such as "L3PhoneTile_lirra" and "L3PhoneFace_lirra". The six are
  // the same as in the phone's uses().
  for (const char* who : {"lirra", "pomsy", "ruffo", "oriko", "dalla", "wendo"}) {
    library.registerClass<StillClip>(std::string("L3PhoneTile_") + who);
    library.registerClass<StillClip>(std::string("L3PhoneFace_") + who);
  }
  // The children's other poses, standing ("L3PomsyNormal") and seated ("L3PomsySitNormal"): each
  // shows its wrist with the band frames on its first frame.
  const auto poses = [&]<level3::Wrist (*who)()>(const char* name,
                                                 std::initializer_list<const char*> labels) {
    for (const char* label : labels) {
      // One class per child serves all of that child's labels; only the registered name differs,
      // so these poses cannot behave differently from one another without a class of their own.
      library.registerClass<level3::ChildPose<who>>(std::string("L3") + name + label);
    }
  };
  // The wrist function is a template argument that cannot be deduced from the call's arguments, so
  // the lambda's operator() is named and given it outright.
  poses.operator()<level3::pomsyWrist>(
      "Pomsy", {"Normal",    "Watch",        "Tense",      "Sobbing",     "Normal1",    "Watch1",
                "Tense1",    "Sobbing1",     "Clap",       "EndLaugh",    "Laugh1",     "LookMam",
                "LookOriko", "SitNormal",    "SitWatch",   "SitTense",    "SitSobbing", "SitClap",
                "SitLaugh",  "SitLookDalla", "SitLookMam", "SitLookWendo"});
  poses.operator()<level3::orikoWrist>(
      "Oriko", {"Normal", "Watch", "Tense", "Sobbing", "Normal1", "Watch1", "Tense1", "Sobbing1", "Clap",
                "DanceAnim", "Laugh", "Laugh1", "LookMam", "LookOriko", "YeahAnim", "SitTense", "SitSobbing",
                "SitLaugh", "SitLookMam"});
  // The lists differ from child to child: "Ties" and "Wishes" are Dalla's alone. A label left out
  // of a child's list gets no name from this loop.
  poses.operator()<level3::dallaWrist>(
      "Dalla",
      {"Normal", "Watch", "Tense", "Normal1", "Laugh", "Laugh1", "LookMam", "LookOriko", "Ties", "Wishes",
       "YeahAnim", "SitNormal", "SitWatch", "SitTense", "SitClap", "SitLaugh", "SitLookMam"});
  poses.operator()<level3::ruffoWrist>(
      "Ruffo", {"Normal", "Watch", "Tense", "Sobbing", "Normal1", "Clap", "Laugh", "LookMam", "LookOriko",
                "SitNormal", "SitWatch", "SitTense", "SitSobbing", "SitLaugh", "SitLookMam"});
  poses.operator()<level3::wendoWrist>(
      "Wendo", {"Normal", "Watch", "Tense", "Sobbing", "Normal1", "Clap", "Laugh", "LookMam", "LookOriko",
                "YeahAnim", "SitNormal", "SitWatch", "SitTense", "SitSobbing", "SitLaugh", "SitLookMam"});
}

}  // namespace level3
