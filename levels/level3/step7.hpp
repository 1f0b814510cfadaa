#pragma once
// The band-making mini game, scene 7, in the middle of the celebration. Pomsy makes a friendship
// band for each of her four friends: the player takes a plain band from the carousel (turned
// with the two arrows), lays it on the work place, puts the letters and shapes of its recipe on
// it from the letters panel, and, once the friend who comes asks for it, hands the finished band
// to Pomsy, who ties it on; the two wish each other a happy Quillaby and the friend leaves
// wearing it. After the first band and after the third Pomsy asks for a drink or a snack (the
// juice or the candy from the tray, in a random order). After the fourth friend has left she
// laughs, and the scene hands the clock, bar and score back to the celebration.
//
// Each band and each food handed to Pomsy scores 100 points and 2 bar frames. A missed drop of
// the plain band or of a piece flies back to where it came from; the finished band, the juice
// and the candy stay carried. While a friend waits, Pomsy grows impatient, and a missed drop
// then costs 2 bar frames and a worse mood. The clock takes one second every 25 running frames.
// The clips (clips_bands.hpp) call the public callbacks below, finding the scene among their
// ancestors.

#include <memory>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/tween.hpp"
#include "levels/play_scene.hpp"

class Step7_Quillaby : public PlayScene {
 public:
  Step7_Quillaby();
  ~Step7_Quillaby() override;

  static engine::ClassUses uses();

  static constexpr int kFramesPerSecond = 25;
  static constexpr int kOpeningFrames = 5;  // from init to Pomsy's band talk
  static constexpr int kPomsyPeriod = 60;   // frames between two steps of her impatience
  static constexpr int kHandBack = 20;      // ticks of the closing laugh
  static constexpr int kScorePerAct = 100;
  static constexpr int kBarStep = 2;
  static constexpr int kPenaltyFrames = 2;
  static constexpr double kBandHomeX = 692, kBandHomeY = 387;  // where a missed plain band flies
  // The hint hand's frame at the carousel's front band, shown while the band panel waits for a
  // band to be taken (frame 2 is the work place).
  static constexpr int kHandCarousel = 3;

  // A band's recipe: the pieces it needs on the band, and the panel pieces that put them there.
  struct Recipe {
    std::vector<std::string> pieces;
    std::vector<std::string> panel;
  };
  // The recipe of band "fr_1" to "fr_4"; throws std::out_of_range for any other label.
  static const Recipe& recipe(const std::string& band);
  // The friends' instance names, in the order they start in.
  static const std::vector<std::string>& friends();
  // The panel pieces that may be picked, by name.
  static bool isPanelPiece(const std::string& name);

  void init() override;

  // --- called by the clips
  void startBand();
  void bandCame();
  void bandGone();
  void popCame();
  void popGone();
  void callRandomPerson();
  void askBand(const std::string& name);
  void actHintH();
  void orikoWishDone();
  void wendoWishDone();
  void dallaWishDone();
  void ruffoWishDone();
  void juiceDiagDone();
  void candyDiagDone();
  void foodCame();
  void foodGone();
  void juiceDone();
  void candyDone();
  void checkDone(const std::string& name);
  // The drink clip stops its own sound, outside the effect keys.
  void stopJuiceSound();

  // --- the scene's operations
  bool onBabyClick() override;
  void setTweenValue() override;
  void setVisiblility();
  void checkBandDone(const std::string& piece);
  void updateScoreBar();
  void PomsyReaction();
  void stopPomsyLoopSounds();

  // --- state the clips and the tests read
  std::string nextActionH;
  bool isWaitingH = true;
  int waitingTimeH = 0;
  int loopCntH = 0;
  std::shared_ptr<engine::MovieClip> currentPomsy;
  bool canShow = false;
  int orderWait = 0;
  bool isHappy = false;
  int happyCnt = 0;
  std::vector<std::string> arr;   // hidden at the start
  std::vector<std::string> arr1;  // deaf to the pointer at the start
  std::vector<std::string> arr2;  // friends not yet served
  std::vector<std::string> arr3;  // praises not yet used
  std::vector<std::string> arr4;  // pieces still missing on the band
  std::vector<std::string> arr5;  // the band's panel pieces
  std::string selectedBand;
  std::string friendName;
  int bandCnt = 0;
  bool isJuice = false;
  bool isCandy = false;

 protected:
  void constructed() override;
  void tick() override;
  // (The pause button is PlayScene's: refused while an image is carried.)
  void press() override { carryAndDrop(); }
  void pickTable(const std::string& name) override;
  // The band or piece is back in its place, and can be taken again.
  void flyBackHome(engine::DisplayObject& image, engine::DisplayObject& home) override;

 private:
  void pickPiece(const std::string& name);
  void wishDone(int& hand);
  void handBack();
  void pomsyTo(const std::string& label);
  // Whether the clip stands on the frame of the label itself.
  bool standsAt(const std::string& path, const std::string& label);
  engine::Element<engine::MovieClip> carousel{*this, "bandMc.bandMc1"};
  engine::Element<engine::MovieClip> hand1{*this, "hand1"};
  engine::Element<engine::MovieClip> bubbleH{*this, "bubbleH"};
  engine::Element<engine::MovieClip> friendBand{*this, "friendBand"};
};
