#pragma once
// The carnival-ride mini game, scene 9, the second stop of the bus trip. The teacher asks for the
// whole class to get into the ride: the player picks the group up beside the ride and drops it
// on the seats; the safety bar closes, the controller rises, and a tap on it turns the handle and
// starts the ride; the car swings with the crowd's cheers, the bar opens, the riders clap, and the
// teacher asks for them to be taken out; the player carries the group back beside the ride, they
// all laugh, and 20 frames later the bus trip goes on.
//
// The scene continues the level: the clock, bar and score come in through lTime, barFrame and
// totalScore4 and go back out to the bus trip for its third visit. Three acts (the group in, the
// controller, the group out) score 100 points and 2 bar frames each. A tap out of turn or a drop
// anywhere else does nothing: the group stays on the pointer. Its clock takes one second every
// 25 running frames. Its clips (clips_ride.hpp) call the public callbacks below, finding the
// scene among their ancestors.

#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/library.hpp"
#include "levels/play_scene.hpp"

class Step9_Quillaby : public PlayScene {
 public:
  Step9_Quillaby();
  ~Step9_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  static constexpr int kFramesPerSecond = 25;
  static constexpr int kOpeningFrames = 5;   // from init to the teacher's first need
  static constexpr int kBubbleDelay = 5;     // frames from a need's request to its bubble opening
  static constexpr int kTeacherPeriod = 60;  // frames of waiting before the teacher tenses
  static constexpr int kCheerFrames = 30;    // the riders clap after the ride
  static constexpr int kLaughFrames = 20;    // everyone laughs before the return
  static constexpr int kScorePerAct = 100;
  static constexpr int kBarStep = 2;
  // Where the teacher's bubble goes once the riders are to be taken out (mirrored).
  static constexpr double kBubbleOutX = 136, kBubbleOutY = 140;

  // The seated figures in the order the set-up takes them, and the standing ones.
  static const std::vector<std::string>& seated();
  static const std::vector<std::string>& standing();

  // --- the container's hook (the tick and the pointer-down start in PlayScene)
  void init() override;

  // --- called by the clips
  void actHintT();    // the bubble is open: the teacher's need can be met
  void rodClosed();   // the safety bar is down
  void goForIt();     // the controller is up
  void startRide();   // the handle has turned
  void openLock();    // the ride has come to rest
  void takeAllOut();  // the cheer is over: the riders are to be taken out

  // --- the scene's operations
  bool onBabyClick() override;
  void updateScoreBar();
  void TeacherReaction();

  // --- state the clips and the tests read
  std::string nextActionT;  // "pickAll", "startRide", "pickUs" or ""
  bool isWaitingT = true;   // false while the teacher's need is open and her impatience runs
  bool showBubbleT = false;
  int bubbleCntT = 0;
  int waitingTimeT = 0;
  int loopCntT = 0;
  int orderWait = 0;
  bool canShow = false;
  bool isHappy1 = false;                       // the riders' cheer after the ride
  bool isHappy = false;                        // the laugh before the return
  std::vector<engine::DisplayObjectPtr> arr;   // the seated figures
  std::vector<engine::DisplayObjectPtr> arr1;  // hitPlace, hitAll, hitController
  int rideCnt = 0;                             // passes of the ride over its frame 21
  int rideCnt1 = 0;                            // passes of the moving backdrop over its frame 21

 protected:
  void constructed() override;
  void tick() override;
  // (The pause button is PlayScene's: refused while the group is carried.) The group has no
  // home: a refused drop keeps it on the pointer.
  void press() override { carryAndDrop(); }
  void pickTable(const std::string& name) override;

 private:
  void setScreen();
  void bubbleOpener();
  void handBack();
  void pickGroup();
  void allTo(const std::vector<std::string>& figures, const std::string& label);
  // The teacher's bubble shows a need: "canAct" is its open, waiting frame.
  [[nodiscard]] bool bubbleCanAct();

  engine::Element<engine::MovieClip> hand1{*this, "hand1"};
  engine::Element<engine::MovieClip> bubbleT{*this, "bubbleT"};
  engine::Element<engine::MovieClip> ride{*this, "ride"};
  engine::Element<engine::MovieClip> controllerMc{*this, "controllerMc"};
  engine::Element<engine::MovieClip> bgMc{*this, "bgMc"};
};
