#pragma once
// The food-stall mini game, scene 10, the first stop of the bus trip. The six of the class come
// to a roadside stall one at a time, in random order, and each orders a burger, a drink or a
// muffin (the orders follow one of five fixed lists, two of each item). The player makes the
// item from its ingredients (tap an ingredient to pick it up, tap again over the plate or the
// drink machine to put it down) and carries it to the customer before the patience meter runs
// out. A served customer says thank you and leaves (100 points, 4 bar frames); one whose hearts
// run out turns cross and leaves (50 points and 2 bar frames taken back, never below 0 and
// frame 1). After the sixth the stall hands back to the bus trip.
//
// The scene continues the level: the clock, bar and score come in through lTime, barFrame and
// totalScore4 and go back out to the bus trip for its second visit. Its clock takes one second
// every 25 running frames. Its clips (clips_stall.hpp) call the public callbacks below, finding
// the scene among their ancestors; the customer clips read `currentOrder`.

#include <array>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/library.hpp"
#include "engine/tween.hpp"
#include "levels/play_scene.hpp"

class Step10_Quillaby : public PlayScene {
 public:
  Step10_Quillaby();
  ~Step10_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  static constexpr int kFramesPerSecond = 25;
  static constexpr int kCustomerGap = 10;  // frames from a departure (or init) to the next call
  static constexpr int kMeterStep = 10;    // frames per step of the patience meter
  static constexpr int kHintDelay = 50;    // frames from a step to its hint
  static constexpr int kTopBunPause = 3;   // frames of refused picks after the top bun
  static constexpr int kScorePerServe = 100;
  static constexpr int kScorePerRunOut = 50;
  static constexpr int kBarPerServe = 4;
  static constexpr int kBarPerRunOut = 2;
  static constexpr double kParkedX = -300;
  // Where the plain muffin flies back to while its tray shows its second frame.
  static constexpr double kMuffinHomeX = 412, kMuffinHomeY = 444;

  // The customers in the order of the list they are drawn from.
  static const std::vector<std::string>& customers();
  // The five order lists, first customer first.
  static const std::array<std::vector<std::string>, 5>& orderLists();
  // The ingredients a tap picks up.
  static const std::vector<std::string>& ingredients();
  // A customer's letter in the effect keys: 'h' Pomsy, 'j' Ruffo, 'a' Oriko, 'k' Wendo,
  // 'm' Dalla, 't' the teacher.
  static char letterOf(const std::string& customer);

  // --- the container's hooks (the tick and the pointer-down start in PlayScene)
  void init() override;
  // The hover sound of the buttons (the stall has none of them, so it is never heard here).
  void onMove(engine::Event& event) override;
  void onOut(engine::Event& event) override;

  // --- called by the clips
  void custCame();     // the customer has arrived: the order
  void actHint();      // the bubble is open: the order card comes
  void hudCame();      // the card is in: the patience meter comes
  void heartCame();    // the meter is in: the customer waits
  void hudGone();      // the card has gone
  void heartGone();    // the meter has gone
  void sauceDone();    // the sauce is on the burger
  void creamDone();    // the muffin is frosted
  void drinkDone();    // the glass is full
  void checkPeople();  // the customer has left

  // --- the scene's operations
  void setOrderArray();
  void callRandomPerson();
  void CustReaction();
  void updateScoreBar(int n);  // 1 a serve, 0 a run-out
  void setHand(const std::string& label);
  void resetHand();
  void attachDragObject();
  void actProp();
  bool onBabyClick() override;
  void setTweenValue() override;
  void stopLoopSounds();

  // --- state the clips and the tests read
  int timeGap = kCustomerGap;
  bool custFlag = false;
  std::vector<std::string> arr2;      // the customers still to come
  std::vector<std::string> orderArr;  // the orders still to come, the next one first
  std::shared_ptr<engine::MovieClip> currentCust;
  std::string currentOrder;  // "burger", "drink", "muffin"; "" after a customer has left
  bool isWaiting = true;     // false while the patience meter steps
  bool canServe = false;
  bool isServed = false;
  int waitingTime = 0;
  bool bunFlag = false;
  int loopCnt = 0;
  std::string handFrame;  // the label the hint hand is to show next ("" none)
  bool waitFlag = false;
  int waitCnt = 0;
  bool isOnBtn = false;
  // (targetObject, PlayScene's, is the source of the carried image, where it flies back.)

 protected:
  void constructed() override;
  void tick() override;
  // (The pause button is PlayScene's: refused while an item is carried, and the tap then goes on
  // as a drop like any other.)
  void press() override { carryAndDrop(); }
  void pickTable(const std::string& name) override;
  // The item is back in its tray, and can be taken again.
  void flyBackHome(engine::DisplayObject& image, engine::DisplayObject& home) override;

 private:
  void setScreen();
  void pickFromPlate();
  void pickFromMachine();
  // Takes a finished item (no source, so it never flies back) onto the pointer.
  void takeFinished(const std::string& image);
  void serve(const std::string& label);
  void runOut();
  void customerTo(const std::string& label);
  // Whether the current customer stands at the stall, waiting for the order (its moods and its
  // run-out act only then, never while it arrives, is thanked or leaves).
  [[nodiscard]] bool customerWaiting() const;
  [[nodiscard]] bool carrying(const char* image) const;
  [[nodiscard]] bool pointerOverCustomer() const;
  // The hint hand to a label ("" frame 1).
  void handTo(const std::string& label);

  engine::Element<engine::MovieClip> hand1{*this, "hand1"};
  engine::Element<engine::MovieClip> bubble{*this, "bubble"};
  engine::Element<engine::MovieClip> hudMc{*this, "hudMc"};
  engine::Element<engine::MovieClip> heartMc{*this, "heartMc"};
  engine::Element<engine::MovieClip> heart{*this, "heartMc.heart"};
  engine::Element<engine::MovieClip> burger{*this, "burger"};
  engine::Element<engine::MovieClip> muffin1{*this, "muffin1"};
  engine::Element<engine::MovieClip> machine{*this, "machine"};
};
