#pragma once
// The flower-card mini game, scene 5, between the two halves of the party room. The player
// makes a card shaped as a flower with Pomsy, in five steps that always come in this order: the
// leaf is laid on the card; glue goes on each of the eight petals; the smiley is laid in the
// middle; glue goes on seven petals again; seven photos go on seven petals in a fixed order.
//
// Each step is offered by one of four item buttons (leaf, glue, smiley, photo) that shakes while
// its item is wanted; the player taps the button to take the item and taps again where it
// belongs. The hint hand shows the places of the leaf and the smiley; glowing petals show where
// the glue or the next photo goes. Pomsy praises the leaf, the smiley and the finished card,
// glances at her watch while a step waits, and calls out (oops, focus, come on, in turn) when an
// item is dropped in the wrong place; the item then flies back to its button.
//
// The scene continues the level: the clock, bar and score come in through lTime, barFrame and
// totalScore2 and go back out to the party room's second half once the card is done. Five
// finished steps score 100 points and 2 bar frames each; a wrong drop costs nothing. Its clock
// takes one second every 31 running frames. Its clips (clips_flowercard.hpp) call the public
// callbacks below, finding the scene among their ancestors.

#include <deque>
#include <memory>
#include <string>

#include "engine/display.hpp"
#include "engine/library.hpp"
#include "engine/tween.hpp"
#include "levels/play_scene.hpp"

class Step5_Quillaby : public PlayScene {
 public:
  Step5_Quillaby();
  ~Step5_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  static constexpr int kFramesPerSecond = 31;
  static constexpr int kOpeningFrames = 30;  // from init to the leaf step
  static constexpr int kPomsyPeriod = 120;   // frames of waiting between Pomsy's glances
  static constexpr int kCardTurns = 25;      // closing hold: the card turns to its last frame
  static constexpr int kAfterPraise = 30;    // closing hold: where it goes on after "awesomeAnim"
  static constexpr int kHandBack = 100;      // closing hold: the hand-back
  static constexpr int kScorePerStep = 100;
  static constexpr int kBarStep = 2;

  // The petals in the order the photos go on them.
  static const std::deque<std::string>& photoOrder();
  // The glow of the petals that take the held glue or the held photo: green, fully opaque,
  // blurred 7 across and 10 down, strength 3.
  static engine::GlowFilter petalGlow();

  // --- the container's hooks (the tick and the pointer-down start in PlayScene)
  void init() override;

  // --- called by the clips
  void appriciateDone(const std::string& label);  // a praise of Pomsy's has ended
  void checkGlue();                               // a petal's glue has set

  // --- the scene's operations
  bool onBabyClick() override;
  void setTweenValue() override;
  void resetPeraH();
  void updateScoreBar();
  void PomsyReaction();
  void stopPomsyLoopSounds();

  // --- state the clips and the tests read
  std::string nextActionH;  // "dropLeaf", "dropGlue", "dropSmiley", "dropPhoto" or ""
  bool isWaitingH = true;   // false while a step is open and Pomsy's impatience runs
  int waitingTimeH = 0;
  std::shared_ptr<engine::MovieClip> currentPomsy;
  bool canShow = false;  // the opening runs
  int orderWait = 0;
  bool isHappy = false;  // the closing hold runs
  int happyCnt = 0;
  bool levelPop = false;        // handed back: the tick stops after the pause button's frame
  std::deque<std::string> arr;  // petals still to glue in this pass, or still to get a photo
  int glueCnt = 0;              // glue passes finished
  int tweenCnt = 0;             // wrong drops in Pomsy's cycle of calls
  int shakeCnt = 0;             // passes of the shaking button, counted by the button
  // (targetObject, PlayScene's, is the item picture a fly-back puts the item back on.)

 protected:
  void constructed() override;
  void tick() override;
  // (The pause button is PlayScene's: refused while an image is held, or flies back, and once the
  // card is handed back; the tap then goes on like any other.)
  void press() override { carryAndDrop(); }
  [[nodiscard]] bool holding() const override { return levelPop; }
  // Taking an item from its button, by the name of the tapped element.
  void pickTable(const std::string& name) override;
  // The item is back on its button.
  void flyBackHome(engine::DisplayObject& image, engine::DisplayObject& home) override;

 private:
  void takeLeafOrSmiley(const std::string& button, const std::string& image, const std::string& place,
                        int handFrame);
  void dropGlue();
  void dropPhoto();
  void handBack();
  // A button starts shaking: it plays on from `frame` (1: from where it rests).
  void shake(const std::string& button, int frame);
  // The item button of the open step (leaf, smiley or photo), or "".
  [[nodiscard]] std::string openButton() const;
  void setGlow(const std::string& petal, bool on);
  void pomsyTo(const std::string& label);
  engine::Element<engine::MovieClip> petal(const std::string& name) { return {*this, "flowerMc." + name}; }

  engine::GlowFilter glow_;
  engine::Element<engine::MovieClip> hand1{*this, "hand1"};
  engine::Element<engine::MovieClip> flowerMc{*this, "flowerMc"};
};
