#pragma once
// The celebration, Level 3's main scene, visited twice.
//
// The first visit: Pomsy talks about the friendship bands and is carried to the table, and the
// scene hands over to the band-making mini game.
//
// The second visit: Oriko thanks Pomsy; Dalla thinks, then ties a band on Pomsy's wrist and
// wishes her a happy Quillaby; somebody knocks, the door opens and the teacher comes in with her
// wish, which the children answer; the budgie and the cockatoo Pibbo fly in and bring a rose to
// each (six taps on the budgie); Pomsy thanks them and asks Wendo to meet her pets, who settle on
// him for a photo and fly out; the mobile rings and the friend on the phone and the children wish
// each other a happy Quillaby. Then the class sits down in a circle on the floor, the teacher has
// the box of chits brought and plays a game of turns: each child shakes the box, throws the die
// in the close-up (the scene's own frame 2), taps the glass that goes with the die, and the
// teacher calls the child by name. The box is put aside, the class stands up and dances to the
// music system while a photo is taken, the teacher calls them together for a cheer, and everyone
// laughs until the level-up panel opens.
//
// The scene runs the main-scene scheme (levels/main_scene.hpp) with its own parameters: bubbles
// at "canAct" on frame 4 for all six, Pomsy's hand-hinted steps that open no need, the "normal1"
// mood cycles of Pomsy and Oriko, five loop-sound stoppers, six timed steps on one counter
// (H.loopCnt), five hold rows. Its clips (clips_celebration.hpp) call the public callbacks below.

#include <string>
#include <vector>

#include "engine/display.hpp"
#include "levels/main_scene.hpp"

class Step6_Quillaby : public MainScene {
 public:
  Step6_Quillaby();
  ~Step6_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  // The scene's frames: the classroom, and the dice close-up.
  static constexpr int kRoomFrame = 1;
  static constexpr int kCloseUpFrame = 2;
  // The counts of the timed steps (on H.loopCnt).
  static constexpr int kKnockWait = 10;
  static constexpr int kPhotoLaugh = 10, kPhotoTaken = 30;
  static constexpr int kRingWait = 5;
  static constexpr int kZoomWait = 5;
  static constexpr int kMusicWait = 5;
  static constexpr int kDancePhoto = 10, kDanceAfterPhoto = 40, kDanceEnd = 50;
  // Pomsy set at the table: the level's second act, in place of a scored act.
  static constexpr int kTableBarStep = 10;
  // Passes of the spin, of Dalla's think animation and of the cheer.
  static constexpr int kThinkPasses = 3;
  static constexpr int kCheerPasses = 4;
  static constexpr int kGlassPassesPerShake = 2;

  // The children in the order the game of turns starts from.
  static const std::vector<std::string>& diceTurns();
  // What a child's dice turn shows: the die and the glass that goes with it, and the spin's frame
  // it rests on.
  struct DiceRow {
    const char* child;
    const char* die;
    const char* glass;
    int spinFrame;
  };
  // The row of a child's name; nullptr for any other name.
  static const DiceRow* diceRow(const std::string& child);
  // The picture the budgie's beak shows for the shared rose count: never past the beak's last.
  static int beakFrame(int roseFrame, int lastFrame);

  void init() override;

  // --- the opening, the bands and the teacher's wish
  void diagDone();
  void orikoThanksDone();
  void dallaThinkDone();
  void tieBand();
  void knockTime();
  void teacherCame();
  void teacherWishDone();
  void allWishDone();
  void birdCame();

  // --- the roses, the pets and the phone call
  void RoseTaken();
  void orikoTake();
  void orikoTaken();
  void budgieDallaReached();
  void giveDallaRose();
  void dallaRoseTaken();
  void takePomsyRose();
  void comeBudgiePomsy();
  void pomsyRoseTaken();
  void takeRuffoRose();
  void giveRuffoRose();
  void ruffoRoseTaken();
  void takeWendoRose();
  void giveWendoRose();
  void wendoRoseTaken();
  void giveTeacherRose();
  void teacherRoseTaken();
  void pomsyThanksDone();
  void roseDone();
  void meetDiagDone();
  void wendoHiDone();
  void pibboReached();
  void budgieReached();
  void pibboGone();
  void allWishNow();
  void lirraTurn();
  void allSaeNow();
  void endNow();
  void zoomOutDone();
  // The photo flash shows picture n.
  void clickPhoto(int n);
  // The photo flash has ended (picture 4 after the pets, 5 in the dance).
  void photoDone() override;

  // --- the floor circle, the dice game, the dance and the end
  void startTrivia();
  void callRandom();
  void gotoNext();
  void shakeGlass();
  void praiseDone();
  void wendothanksDone();
  void dallaWowDone();
  void checkDiceDone();
  void danceDiagDone();
  void arrangeDone();
  void yeahDone();

  // --- the celebration's state beside the scheme's, read by its clips and tests
  // (loopCntH and loopCntM of the clips and the timed steps are H.loopCnt and M.loopCnt.)
  bool knockFlag = false;
  bool photoFlag = false;
  bool ringFlag = false;
  bool zoomFlag = false;
  bool musicFlag = false;
  bool danceFlag = false;
  int roseCnt = 0;   // roses dropped in this visit
  int shakeCnt = 0;  // passes of the shaking glass
  // (randAct, the child whose dice turn it is, and arr2, the children still to take one, are the
  // scheme's.)

 protected:
  void setScreen() override;
  void setScreen1() override;
  void openingStep() override;
  void countdowns() override;
  bool holdEnded() override;
  void pickTable(const std::string& name) override;
  bool onBabyClick() override;
  void needOpened(Who w) override;
  void actProp(const std::string& image) override;
  void flyBackLanded(engine::DisplayObject& image, engine::DisplayObject& home) override;
  void addEffectKeys(std::map<std::string, EffectKey>& keys) override;

 private:
  // The instances both set-ups blank, deaf to the pointer with their children.
  void blankTheOthers();
  // The figures that show each character, and take taps whole: standing or seated.
  void standingAreCurrent();
  void seatedAreCurrent();
  // Pomsy's hand-hinted step: her need names it, the hint hand points; no bubble, no impatience.
  void pomsyStep(const std::string& step, int handFrame);
  // The teacher's need met in place (she has no resetPera).
  void closeTeacherNeed();
  // Taps of the story, by what they meet.
  void tapBudgie();
  void tapBox1();
  void pickGroup(int handFrame);
  void glassTapped();
  // The close-up's turn is over: the room again, laid out for the chit.
  void backToTheCircle();
  // The class, seated or standing, in that order (the teacher first).
  void seatedTo(const char* label);
  void standingTo(const char* label);
  void standingChildrenTo(const char* label);
  void seatedChildrenTo(const char* label);
  // The phone close-up's figure speaks (frame 2, its face at `label`) or falls silent.
  void phoneSpeaks(const std::string& who, const char* label);
  void phoneSilent(const std::string& who);
  void caption(int frame);
  // One scored act: 100 points and the bar forward.
  void scored() { updateScoreBar(); }
};
