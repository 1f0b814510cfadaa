#pragma once
// The celebration's scripted clips. The scene tells its story by moving its characters, the two
// birds and its props to frame labels; under a label stands an animation of one of these classes,
// whose frame actions play one of the scene's effect keys, count passes in a counter of the scene
// (H.loopCnt, M.loopCnt), move the clip that holds the animation to another label, or call the
// scene back when the animation ends. Every pose of the five children that shows a wrist moves
// its child `hand` (Dalla's also `band`) to the band frames of the shared state, so a friend who
// has been given a band wears it in every pose. The need bubbles, the box, the die, the glasses,
// the music system and the phone close-up stand on the scene and are played by it.
//
// A clip finds its scene among its ancestors each time a frame runs: built anywhere else (the
// asset checker, a test) it plays its frames and calls no scene.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/scene_clips.hpp"

class Step6_Quillaby;

namespace level3 {

// Whose wrist a pose shows: the hand field of the shared state, and Dalla's band field.
struct Wrist {
  const int* hand = nullptr;
  const int* band = nullptr;
};
Wrist pomsyWrist();
Wrist orikoWrist();
Wrist dallaWrist();
Wrist ruffoWrist();
Wrist wendoWrist();

// An animation that plays under one label of a figure, a bird or the phone close-up of the
// celebration.
class CelebPose : public ScenePose<Step6_Quillaby> {
 protected:
  explicit CelebPose(Wrist wrist = {}) : wrist_(wrist) {}
  // On each of the frames the wrist shows the character's band frames.
  void wristOn(std::initializer_list<int> frames);
  // The wrist now (for a frame that does more).
  void showWrist();
  // Calls the scene without stopping.
  void callOn(int frame, void (Step6_Quillaby::*call)());
  // Stop, the holder to the label, and the wrist shown.
  void stopHolderToAndWrist(int frame, std::string label);
  // Starts the caption box of the phone close-up that this clip plays in.
  void captionOn(int frame);
  // What the checker confirms: the child `hand` (and `band`) on those frames.
  static engine::ClassUses wristUses(std::initializer_list<int> frames, bool band = false);

 private:
  Wrist wrist_;
};

// A need bubble of the celebration: "canAct" on frame 4 for all six.
class CelebBubble : public NeedBubble {
 public:
  explicit CelebBubble(Who who) : NeedBubble(who, 4) {}
};

// A pose that only shows the wrist: hand (and band) on its frames.
class CelebWrist : public HandPose {
 public:
  CelebWrist(Wrist wrist, const std::vector<int>& frames) : HandPose(*wrist.hand, frames, wrist.band) {}
};
// The stand-in poses of each child, which show the wrist on their first frame.
template <Wrist (*who)()>
class ChildPose : public CelebWrist {
 public:
  ChildPose() : CelebWrist(who(), {1}) {}
};

// The caption box of the phone close-up: it pops up and stands on its last frame until started
// again.
class L3PhoneCaption : public engine::MovieClip {
 public:
  L3PhoneCaption();
};

}  // namespace level3

// ---------------------------------------------------------------- the bubbles

class hintbubbletpmy3_1166 : public level3::CelebBubble {
 public:
  hintbubbletpmy3_1166() : CelebBubble(Who::H) {}
  static engine::ClassUses uses();
};
class hintbubbletpmycfgfgcopy3_1183 : public level3::CelebBubble {
 public:
  hintbubbletpmycfgfgcopy3_1183() : CelebBubble(Who::K) {}
  static engine::ClassUses uses();
};
class hintbubbletpmycfgfgcopy2_1181 : public level3::CelebBubble {
 public:
  hintbubbletpmycfgfgcopy2_1181() : CelebBubble(Who::J) {}
  static engine::ClassUses uses();
};
class hintbubbletpmycfgfgcopy_1182 : public level3::CelebBubble {
 public:
  hintbubbletpmycfgfgcopy_1182() : CelebBubble(Who::M) {}
  static engine::ClassUses uses();
};
class hintbubbletpmycfgfg_1179 : public level3::CelebBubble {
 public:
  hintbubbletpmycfgfg_1179() : CelebBubble(Who::A) {}
  static engine::ClassUses uses();
};
class hintbubbletpmycfgfgcopy4_1184 : public level3::CelebBubble {
 public:
  hintbubbletpmycfgfgcopy4_1184() : CelebBubble(Who::T) {}
  static engine::ClassUses uses();
};

// A class of the celebration's clips, declared in one line: its constructor holds its frames.
#define QUILLABY_CELEB_CLIP(Name, Base) \
  class Name : public Base {            \
   public:                              \
    Name();                             \
  };
#define QUILLABY_CELEB_CLIP_USES(Name, Base) \
  class Name : public Base {                 \
   public:                                   \
    Name();                                  \
    static engine::ClassUses uses();         \
  };

// ---------------------------------------------------------------- the opening, bands and wish
QUILLABY_CELEB_CLIP_USES(BabyDilogeuser_878, level3::CelebPose)         // pomsy1 "bandDiag"
QUILLABY_CELEB_CLIP(Japni_thankupmy_942, level3::CelebPose)             // oriko1 "thankDiag"
QUILLABY_CELEB_CLIP_USES(teffathink_920, level3::CelebPose)             // dalla1 "thinkAnim"
QUILLABY_CELEB_CLIP(teffanormalhairband_922, level3::CelebPose)         // dalla1 "bandAnim"
QUILLABY_CELEB_CLIP(BabyFbanddalla_879, level3::CelebPose)              // pomsy1 "bandAnim"
QUILLABY_CELEB_CLIP(Babyhappyqlby_889, level3::CelebPose)               // pomsy1 "wishAnim"
QUILLABY_CELEB_CLIP(teacher_going_outVX_983, level3::CelebPose)         // teacher1 "comeAnim"
QUILLABY_CELEB_CLIP(Tchr_Stndstep1_happyqlbyVX_979, level3::CelebPose)  // teacher1 "wishDiag"
QUILLABY_CELEB_CLIP_USES(Babyhappyqlbyther_890, level3::CelebPose)      // pomsy1 "wishTeacherAnim"
QUILLABY_CELEB_CLIP_USES(Mc_Ulbroqlbytcher_850, level3::CelebPose)      // ruffo1 "wishTeacherAnim"
QUILLABY_CELEB_CLIP_USES(wendoqlbyther_954, level3::CelebPose)          // wendo1 "wishTeacherAnim"
QUILLABY_CELEB_CLIP_USES(teffahqlby_923, level3::CelebPose)             // dalla1 "wishTeacherAnim"
QUILLABY_CELEB_CLIP(Japni_happyqlbyyy_944, level3::CelebPose)           // oriko1 "wishTeacherAnim"
QUILLABY_CELEB_CLIP(Birdflyin_1068, level3::CelebPose)                  // budgie "comeAnim"
QUILLABY_CELEB_CLIP(birdflytodog_step01_1079, level3::CelebPose)        // pibbo "comeAnim"
QUILLABY_CELEB_CLIP_USES(Babylaughcopy5_873, level3::CelebWrist)        // Pomsy laughing
QUILLABY_CELEB_CLIP_USES(teffaclapst_919, level3::CelebWrist)           // Dalla clapping
QUILLABY_CELEB_CLIP_USES(teffasobbingst_918, level3::CelebWrist)        // Dalla sobbing

// ---------------------------------------------------------------- the roses, pets and phone
// The budgie dropping a rose: its beak shows the run's rose picture, one further with each drop.
QUILLABY_CELEB_CLIP_USES(Birdonly_rosedrop_1069, level3::CelebPose)
// The budgie flying in place, with the rose picture in its beak.
QUILLABY_CELEB_CLIP_USES(Birdonly_fly_1055, level3::CelebPose)
QUILLABY_CELEB_CLIP(flyoriko_1080, level3::CelebPose)                // pibbo "orikoFlyAnim"
QUILLABY_CELEB_CLIP_USES(Japni_rose_945, level3::CelebPose)          // oriko1 "roseAnim"
QUILLABY_CELEB_CLIP(Birdflytopibbo_1070, level3::CelebPose)          // budgie "goDallaAnim"
QUILLABY_CELEB_CLIP(gotodalla_1082, level3::CelebPose)               // pibbo "goDallaAnim"
QUILLABY_CELEB_CLIP_USES(teffarose_924, level3::CelebPose)           // dalla1 "roseAnim"
QUILLABY_CELEB_CLIP(Birdflytopmy_1071, level3::CelebPose)            // budgie "goPomsyAnim"
QUILLABY_CELEB_CLIP(gotopmy_1083, level3::CelebPose)                 // pibbo "goPomsyAnim"
QUILLABY_CELEB_CLIP_USES(Babyrose_891, level3::CelebPose)            // pomsy1 "roseAnim"
QUILLABY_CELEB_CLIP(Birdflytoruffo_1072, level3::CelebPose)          // budgie "goRuffoAnim"
QUILLABY_CELEB_CLIP(gotoruffo_1084, level3::CelebPose)               // pibbo "goRuffoAnim"
QUILLABY_CELEB_CLIP_USES(Mc_Ulbrorose_851, level3::CelebPose)        // ruffo1 "roseAnim"
QUILLABY_CELEB_CLIP(Birdflytowendo_1073, level3::CelebPose)          // budgie "goWendoAnim"
QUILLABY_CELEB_CLIP(gotowendo_1085, level3::CelebPose)               // pibbo "goWendoAnim"
QUILLABY_CELEB_CLIP_USES(wendorose_955, level3::CelebPose)           // wendo1 "roseAnim"
QUILLABY_CELEB_CLIP(gotowendocopy_1086, level3::CelebPose)           // pibbo "goTeacherAnim"
QUILLABY_CELEB_CLIP(Tchr_StndroseVX_980, level3::CelebPose)          // teacher1 "roseAnim"
QUILLABY_CELEB_CLIP_USES(Babythanxbaggi_892, level3::CelebPose)      // pomsy1 "thanksAnim"
QUILLABY_CELEB_CLIP(gotowendocopy2_1087, level3::CelebPose)          // pibbo "goBack"
QUILLABY_CELEB_CLIP(Birdflyreturn_1074, level3::CelebPose)           // budgie "goBack"
QUILLABY_CELEB_CLIP_USES(Babystepmeetmypets_893, level3::CelebPose)  // pomsy1 "meetDiag"
QUILLABY_CELEB_CLIP_USES(wendohipibbo_957, level3::CelebPose)        // wendo1 "hiDiag"
QUILLABY_CELEB_CLIP(Birdflywendoshoulder_1076, level3::CelebPose)    // budgie "wendoAnim"
QUILLABY_CELEB_CLIP(gotowendohand_1088, level3::CelebPose)           // pibbo "wendoAnim"
QUILLABY_CELEB_CLIP(Birdflyout_1092, level3::CelebPose)              // budgie1 "outAnim"
QUILLABY_CELEB_CLIP(gotowendoout_1099, level3::CelebPose)            // pibbo1 "outAnim"
// The phone close-up: zoom in to frame 10, zoom out to 16.
QUILLABY_CELEB_CLIP_USES(Mc_phon_1121, level3::CelebPose)
QUILLABY_CELEB_CLIP(J_step2Happqb_1135, level3::CelebPose)              // lirra's face "diagAnim"
QUILLABY_CELEB_CLIP(J_step2Happqbcopy_1136, level3::CelebPose)          // lirra's face "diagAnim1"
QUILLABY_CELEB_CLIP(Babyhappyqlbytherphon_1141, level3::CelebPose)      // pomsy's face "diagAnim"
QUILLABY_CELEB_CLIP(Babyhappyqlbytherphoncopy_1142, level3::CelebPose)  // pomsy's face "diagAnim1"
QUILLABY_CELEB_CLIP(Japni_happyqlbyphon_1147, level3::CelebPose)        // oriko's face "diagAnim"
QUILLABY_CELEB_CLIP_USES(Mc_Ulbrolaughrose_849, level3::CelebWrist)     // Ruffo laughing with the rose
QUILLABY_CELEB_CLIP_USES(wendolaughrose_953, level3::CelebWrist)        // Wendo laughing with the rose

// ---------------------------------------------------------------- the circle, dice, dance, end
QUILLABY_CELEB_CLIP(Tchr_Stndstep1_letsVX_1051, level3::CelebPose)          // teacher2 "letsDiag"
QUILLABY_CELEB_CLIP(boxshke_1052, level3::CelebPose)                        // box1: the shake
QUILLABY_CELEB_CLIP_USES(Mc_dice_1206, level3::CelebPose)                   // dice: rest, throw, spin
QUILLABY_CELEB_CLIP(dicedrop1_1208, level3::CelebPose)                      // the throw
QUILLABY_CELEB_CLIP(dicerotret_1210, level3::CelebPose)                     // the spin
QUILLABY_CELEB_CLIP_USES(glasssssss_1200, level3::CelebPose)                // glass1 to glass4
QUILLABY_CELEB_CLIP(Tchr_SittingpickchitVX_1046, level3::CelebPose)         // teacher2 "pickChitAnim"
QUILLABY_CELEB_CLIP_USES(Tchr_SittingchitdailogVX_1048, level3::CelebPose)  // teacher2 "praiseAnim"
QUILLABY_CELEB_CLIP_USES(teffaclapstep_2wow_1009, level3::CelebPose)        // dalla2 "wowAnim"
QUILLABY_CELEB_CLIP_USES(wendothnku_1034, level3::CelebPose)                // wendo2 "thankAnim"
QUILLABY_CELEB_CLIP_USES(BabyDilogeuserdance_997, level3::CelebPose)        // pomsy3 "danceDiag"
QUILLABY_CELEB_CLIP(musicshake_1101, level3::CelebPose)                     // musicSystem's mc
QUILLABY_CELEB_CLIP(Tchr_Stndstep1_letsplayVX_981, level3::CelebPose)       // teacher1 "arrangeDiag"
QUILLABY_CELEB_CLIP_USES(Babyyeah_895, level3::CelebPose)                   // pomsy1 "yeahAnim"
QUILLABY_CELEB_CLIP_USES(Babydancecopy_894, level3::CelebWrist)             // the dance
QUILLABY_CELEB_CLIP_USES(Mc_Ulbrodance_867, level3::CelebWrist)
QUILLABY_CELEB_CLIP_USES(wendodance_959, level3::CelebWrist)
QUILLABY_CELEB_CLIP_USES(teffadance_926, level3::CelebWrist)
QUILLABY_CELEB_CLIP_USES(Mc_Ulbroyeah_868, level3::CelebWrist)        // Ruffo's cheer
QUILLABY_CELEB_CLIP_USES(Japni_clapsitting_1020, level3::CelebWrist)  // the circle
QUILLABY_CELEB_CLIP_USES(Japni_happysitting_1016, level3::CelebWrist)
QUILLABY_CELEB_CLIP_USES(Japni_normalwatchsitting_1017, level3::CelebWrist)
QUILLABY_CELEB_CLIP_USES(Mc_Ulbroclapsittting_991, level3::CelebWrist)
QUILLABY_CELEB_CLIP_USES(wendolaughsitting_1029, level3::CelebWrist)
QUILLABY_CELEB_CLIP_USES(teffasobbingsttep_2sit_1007, level3::CelebWrist)

#undef QUILLABY_CELEB_CLIP
#undef QUILLABY_CELEB_CLIP_USES
