#pragma once
// The bus trip, Level 4's main scene: the class rides a bus to the fair, and the scene is visited
// three times, with the two mini games between the visits.
//
// The first visit: the class sings; Pomsy wants a balloon from the bunch, and once she has it she
// plays with it and laughs; the bus halts at the food stall and the teacher talks about it, and
// the food stall (scene 10) follows.
//
// The second visit, back from the stall: the teacher has a gift for each child. For each, in an
// order drawn anew, the tray brings a wrapped gift, the teacher gives a clue, the class calls out
// whose it is, everyone laughs, Pomsy opens the box, and the player carries the toy to its owner,
// who plays with it; the toy then stays on show in the bus. After the fifth gift Dalla points at
// the carnival ride, the bus halts, and the ride (scene 9) follows.
//
// The third visit, back from the ride: the tray brings the ear bands, and the player takes one
// to each child in an order drawn anew; the class poses for a group photo, the bus arrives, the
// balloons and the ribbon go up, everyone wishes a happy Quillaby and laughs, and the level-up
// panel opens; its Next opens the win screen.
//
// One clock of 600 seconds, one score and one bar run through all five stretches. The scene runs
// the main-scene scheme (levels/main_scene.hpp) with its own parameters. Only Pomsy's and the
// teacher's needs are ever raised here. Its clips (clips_bus.hpp) call the public callbacks
// below.

#include <map>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "levels/main_scene.hpp"

class Step8_Quillaby : public MainScene {
 public:
  Step8_Quillaby();
  ~Step8_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  // Where the bus and its passengers stand.
  static constexpr const char* kInBus = "busMc.inBus";
  // The point of the scene the balloon flies back to, where the bunch stands.
  static constexpr double kBalloonHomeX = 112, kBalloonHomeY = 114;
  static constexpr int kHandOffFrames = 10;   // from the teacher's or Dalla's last frame to the mini game
  static constexpr int kPhotoHold = 5;        // from the pose to the photo flash
  static constexpr int kCelebrationEnd = 60;  // the celebration's last count: the panel
  static constexpr int kFullBar = 100;

  // A child of the gift giving and the ear bands: its name (in the lists, in randAct and in the
  // labels), its letter, its seated figure, its drop area, the hint hand's frame that points at
  // it, and the gift picture that its toy leaves in the bus.
  struct Child {
    const char* name;
    Who who;
    const char* figure;
    const char* area;
    int handFrame;
    const char* giftPicture;
  };
  static const std::vector<Child>& children();
  static const Child* child(const std::string& name);
  // The order in which the teacher's lists name the children before the draws.
  static const std::vector<std::string>& childList();
  // The nine hit areas, in the scene's order.
  static const std::vector<std::string>& hitAreaNames();
  // The seated figures of all six, by letter.
  static std::string figureOf(Who w);

  // --- called by the clips of the balloon and the roadside stops
  void balloonDone();
  void decideRandom();
  void handShown();
  void fingerShown();
  void fingerShown1();
  void goFood();
  void gotoRide();
  // --- the tray, the ear bands, the photo
  void trayCame();
  void trayGone();
  void checkEarsDone();
  void checkDone();
  void clickPhoto(int n);
  void photoDone() override;
  // --- the gift giving
  void allSaeOk();
  void allOkDone();
  void checkGiftDone();
  void tellWho();
  void timeToOpen();
  void timeToOpen1();
  void takeGift();
  void pianoDone();
  void carDone();
  void robotDone();
  void ballDone();
  void teddyDone();

  // --- the bus trip's state beside the scheme's, read by its clips and tests
  bool isHappy1 = false;      // the photo hold
  bool isHappy2 = false;      // the closing celebration
  bool isHappy3 = false;      // the laugh after a gift's clue
  bool isRide = false;        // the countdown to the carnival ride runs
  bool isFood = false;        // the countdown to the food stall runs
  bool ridePanFlag = false;   // the ride is the next roadside stop
  bool stallPanFlag = false;  // the stall is the next roadside stop
  bool fingerFlag = false;    // a stop has come into view: the roadside halts on its next frame
  int balloonCnt = 1;         // passes of Pomsy's balloon animation
  // (happyCnt counts all four holds; H.loopCnt counts both hand-off countdowns and Pomsy's
  // teddy; J.loopCnt, K.loopCnt and M.loopCnt the other toys.)

 protected:
  void setScreen() override;
  void setScreen1() override;
  void setScreen2() override;
  void openingStep() override;
  void countdowns() override;
  bool holdEnded() override;
  void pickTable(const std::string& name) override;
  bool onBabyClick() override;
  void needOpened(Who w) override;
  [[nodiscard]] std::optional<engine::Point> flyBackPoint(const engine::DisplayObject& image) const override;
  void flyBackLanded(engine::DisplayObject& image, engine::DisplayObject& home) override;
  void addEffectKeys(std::map<std::string, EffectKey>& keys) override;
  // The effect keys fall silent only with endGame: after the fifth band the closing is heard in
  // full even once the clock has run down to 0.
  [[nodiscard]] bool effectsSilent() const override { return endGame; }

 private:
  // The celebration's step at its count.
  void celebrate(int count);
  // A toy has been played with: its picture stays in the bus and the next gift comes.
  void toyDone(const char* child, int stopSound);
  void handOff();
  void seatAll(const char* label);
  // The figure of `who` goes to the label; a label the figure lacks is reported and it stays.
  void pose(Who who, const std::string& label);
  void pose(std::initializer_list<Who> who, const std::string& label);
  [[nodiscard]] std::string inBus(const std::string& name) const { return std::string(kInBus) + "." + name; }
  [[nodiscard]] bool bothVisitsPlayed() const { return visit() == 2; }
};
