#pragma once
// The main-scene scheme that the four main scenes run (the classroom, the party room, the
// celebration and the bus trip). Characters raise needs in thought bubbles; the player meets a
// need by tapping something or by carrying something (one tap picks it up, the next tap over the
// target drops it). A met need scores and moves the progress bar; a need left open makes its
// character more and more impatient; a wrong drop flies the object back and costs bar frames; a
// level clock counts down; the level ends on the level-up panel with a time bonus and a star
// rank, or on the lose screen when the clock runs out.
//
// A main scene derives from MainScene, fills in its Params (the classroom's values are the
// defaults) and overrides the hooks where it differs: its set-ups, its opening step, its pick
// and drop tables, its celebration holds, its own countdowns, its effect keys and, where its
// characters behave otherwise, their reactions and penalty steps.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/tween.hpp"
#include "levels/play_scene.hpp"

// The six characters of a main scene, by the letter that ends their state names.
// H Pomsy, K Wendo, J Ruffo, M Dalla, A Oriko, T the teacher.
enum class Who { H, K, J, M, A, T };
constexpr std::array<Who, 6> kEveryone = {Who::H, Who::K, Who::J, Who::M, Who::A, Who::T};
char letterOf(Who w);
Who whoOf(char letter);

// One character's need and mood counters (the nextActionX, isWaitingX ... fields).
struct CharacterState {
  std::string nextAction;   // the need last raised; kept after it is met
  bool isWaiting = true;    // true: no open need
  bool showBubble = false;  // a bubble has been requested
  int bubbleCnt = 0;        // frames of the bubble delay
  int waitingTime = 0;      // the impatience counter
  int loopCnt = 0;          // passes of an animation, or a scene countdown
};

// How a character grows impatient while its need is open.
enum class Temper {
  FourMoods,           // normal -> watch -> tense -> sobbing -> tense ...
  FourMoodsWhenAsked,  // as FourMoods, but watch -> tense only while its bubble stands at "canAct";
                       // otherwise watch goes back to normal, silently (Pomsy)
  WatchOnly,           // normal -> watch -> normal (silently back)
  Silent,              // normal -> tense, normal2 -> tense2, nothing further (the teacher)
};

class MainScene : public PlayScene {
 public:
  // The scene parameters, with the classroom's values.
  struct Params {
    int levelTime = 360;       // seconds on a fresh visit
    int framesPerSecond = 25;  // running frames per clock second
    int openingDelayFresh = 5;
    int openingDelayReturn = 3;
    int scorePerAct = 100;
    int barStep = 3;
    int firstBarStep = 10;  // the level's first scored act
    int barPenalty = 2;     // frames back for a wrong drop while a need is open
    int bubbleDelay = 5;
    int holdFrames = 20;                                    // celebration holds
    std::array<int, 6> impatience{50, 60, 60, 60, 60, 60};  // by Who
    std::array<Temper, 6> tempers{Temper::FourMoodsWhenAsked, Temper::FourMoods, Temper::WatchOnly,
                                  Temper::WatchOnly,          Temper::WatchOnly, Temper::Silent};
    std::string reactionOrder = "HKJMTA";
    std::string bubbleOrder = "HKJMAT";
    std::string penaltyOrder = "HJAMTK";
    std::vector<std::string> hitAreas;  // switched off by init
    int ambience = -1;                  // the ambience loop init starts (-1: none)
    // The scene's number in the scenes' table (game/level_flow.hpp), which gives its level, its
    // score and star slots, its mini games, and where Next and Replay lead.
    int scene = 0;
    bool pomsyLoopSoundsEveryFrame = true;
  };

  explicit MainScene(Params params);
  ~MainScene() override;

  // --- the container's hooks (the tick and the pointer-down start in PlayScene)
  void init() override;

  // --- called by the scene's clips
  void actHintH() { actHint(Who::H); }
  void actHintK() { actHint(Who::K); }
  void actHintJ() { actHint(Who::J); }
  void actHintM() { actHint(Who::M); }
  void actHintA() { actHint(Who::A); }
  void actHintT() { actHint(Who::T); }
  virtual void playPhoto() {}
  void photoDone() override {}

  // --- state a scene and its tests read
  CharacterState H, K, J, M, A, T;
  CharacterState& state(Who w);
  const CharacterState& state(Who w) const { return const_cast<MainScene*>(this)->state(w); }

  // (levelTime, tempTime, gameScore, endGame, canPick, showHand, str and dragObject are
  // PlayScene's.)
  int bonusScore = 0;
  bool endFlag = false;
  bool levelPop = false;
  bool canShow = false;
  int orderWait = 0;
  bool isHappy = false;
  int happyCnt = 0;
  engine::DisplayObjectPtr targetObject;
  engine::TweenPtr t1, t2;
  std::vector<std::string> arr, arr1, arr2;
  std::string randAct;
  std::shared_ptr<engine::MovieClip> currentPomsy, currentWendo;
  int levelStar = 0;  // the rank calculateStar gave

  [[nodiscard]] const Params& params() const { return params_; }
  // Which visit this is (0 fresh; 1 and 2 after the level's first and second mini games), chosen
  // from the shared state when the scene was built.
  [[nodiscard]] int visit() const { return visit_; }

  // The time bonus and the star rank for a level score and the seconds left.
  static int timeBonus(int score, int secondsLeft);
  static int starRank(int secondsLeft);

 protected:
  // --- hooks where the scenes differ
  virtual void setScreen() {}    // a fresh visit, from the constructor's choice
  virtual void setScreen1() {}   // the return from the mini game
  virtual void openingStep() {}  // when the opening delay ends
  virtual void countdowns() {}   // the scene's own countdowns, every running frame
  // The celebration hold's labels in the scene's order: the first that stands ends the hold and
  // runs its follow-up. Returns whether one matched.
  virtual bool holdEnded() { return false; }
  // The pick table, by the name of the element tapped.
  virtual void pickTable(const std::string&) {}
  // The drop table: releases the image and returns true when the drop is accepted.
  virtual bool onBabyClick() { return false; }
  // A need of this character has just opened at its bubble's "canAct".
  virtual void needOpened(Who) {}
  // The instance that now shows a character (nullptr while carried).
  virtual std::shared_ptr<engine::MovieClip> figure(Who w);
  // A fly-back has landed at its home; the image is still held.
  virtual void flyBackLanded(engine::DisplayObject& /*image*/, engine::DisplayObject& /*home*/) {}
  // The scene's effect keys (the mood and stop keys are the scheme's own).
  virtual void addEffectKeys(std::map<std::string, EffectKey>&) {}

  // --- the scheme's operations, for the scenes
  void raiseNeed(Who w, const std::string& need);
  // The need was met: bubble closed, counter back, no longer waiting.
  void closeNeed(Who w);
  void resetPeraH();
  void resetPeraM();
  // Opens a hand-hinted need at once (no bubble).
  void openHandNeed(Who w, int handFrame);
  [[nodiscard]] bool bubbleAt(Who w, const std::string& label) const;
  [[nodiscard]] bool canAct(Who w) const { return bubbleAt(w, "canAct"); }
  // The need string is open and, for a bubble need, its bubble stands at "canAct".
  [[nodiscard]] bool needIs(Who w, const std::string& need) const;
  void updateScoreBar();
  void pick(engine::DisplayObjectPtr image, engine::DisplayObjectPtr home);
  void attachDragObject();
  virtual void actProp() {}
  void setTweenValue();
  void onMotionFinish();
  void startHold();
  // The closing step: pause button off, bar full, endFlag, and a hold on the closing label.
  void startClosing();
  // The closing hold has ended: the panel opens.
  void closingHoldDone();
  void showLevelUp();
  void calculateStar();
  // n = 1: Next on the panel (the next level's card, or the win screen after the last level);
  // n = 0: the clock ran out (PlayScene's).
  void gameOver(int n) override;
  void tick() override;
  void press() override;
  [[nodiscard]] bool holding() const override { return levelPop; }
  [[nodiscard]] bool clockMayEndLevel() const override { return !endGame && !endFlag; }
  [[nodiscard]] bool imageFlying() const override { return t1 && t1->isPlaying(); }

  engine::Element<engine::MovieClip> hand1{*this, "hand1"};
  engine::Element<engine::MovieClip> levelUp{*this, "levelUp"};
  engine::Element<engine::MovieClip> photoAnim{*this, "photoAnim"};

 private:
  void actHint(Who w);
  void openBubbles();
  void react(Who w);
  void moodStep(Who w, engine::MovieClip& figure);
  void penaltyStep(Who w);
  void stopPomsyLoopSounds();
  void panelButton(const std::string& name);
  [[nodiscard]] bool anyNeedOpen() const;

  Params params_;
  int visit_ = 0;
  bool firstAct_ = true;
};
