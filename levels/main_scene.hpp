#pragma once
// The main-scene scheme that the four main scenes run (the classroom, the party room, the
// celebration and the bus trip). Characters raise needs in thought bubbles; the player meets a
// need by tapping something or by carrying something (one tap picks it up, the next tap over the
// target drops it). A met need scores and moves the progress bar; a need left open makes its
// character more and more impatient; a wrong drop flies the object back and costs bar frames; a
// level clock counts down; the level ends on the level-up panel with a time bonus and a star
// rank, or on the lose screen when the clock runs out.
//
// The scheme names no element and no sound of any one scene. A main scene derives from MainScene,
// gives its Params (its numbers, its characters with their placements and mood tables, its
// orders, its loop-sound stoppers, the sounds its closing hold stops) and overrides the hooks
// where it differs: its set-ups, its opening step, its pick and drop tables, its celebration
// holds, its own countdowns, what opens with a need, its effect keys. levels/README.md shows how.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/tween.hpp"
#include "levels/characters.hpp"
#include "levels/play_scene.hpp"

class MainScene : public PlayScene {
 public:
  // The scene parameters; each main scene gives its own (the numbers shared by every main scene
  // stand here as defaults).
  struct Params {
    // The scene's number in the scenes' table (game/level_flow.hpp), which gives its level, its
    // score and star slots, its mini games, and where Next and Replay lead.
    int scene = 0;
    int levelTime = 0;         // seconds on a fresh visit
    int framesPerSecond = 25;  // running frames per clock second
    int openingDelayFresh = 5;
    int openingDelayReturn = 5;
    int openingDelaySecondReturn = 0;  // back from the second mini game (0: openingDelayReturn)
    int scorePerAct = 100;
    int barStep = 2;
    int firstBarStep = 2;  // the level's first scored act
    int barPenalty = 2;    // frames back for a wrong drop while a need is open
    int bubbleDelay = 5;
    int holdFrames = 20;  // celebration holds
    // By Who: placement, impatience period and mood tables. A character without a placement
    // has no figure until the scene gives it one.
    std::array<Character, 6> characters;
    std::string reactionOrder = "HKJMAT";   // whose impatience runs first in a frame
    std::string bubbleOrder = "HKJMAT";     // whose bubble opens first
    std::string penaltyOrder = "HJAMKT";    // whose mood a wrong drop worsens first
    std::vector<std::string> hitAreas;      // switched off by init
    int ambience = -1;                      // the ambience loop init starts (-1: none)
    std::vector<LoopStopper> loopStoppers;  // every running frame, in this order
    std::vector<SoundStop> closingStops;    // when the closing hold ends and the panel opens
    bool resetPeraClearsLoopCount = true;   // resetPera also sets the character's loopCnt to 0
  };

  // The time bonus: kBonusPerSecond points for every second left, but never as much as the
  // level's score: then kBonusShortOfScore points below it. The star rank (1 best): more than
  // kRankOneAbove seconds left give 1, kRankTwoFrom or more give 2, fewer give 3.
  static constexpr int kBonusPerSecond = 10;
  static constexpr int kBonusShortOfScore = 50;
  static constexpr int kRankOneAbove = 30;
  static constexpr int kRankTwoFrom = 16;

  explicit MainScene(Params params);
  ~MainScene() override;

  // --- the container's hooks (the tick and the pointer-down start in PlayScene)
  void init() override;

  // --- called by the scene's clips
  // The bubble of that character has reached "canAct": its need is open (the bubbles' actHintH
  // to actHintT).
  void actHint(Who w);
  virtual void playPhoto() {}
  void photoDone() override {}

  // --- state a scene and its tests read
  CharacterState H, K, J, M, A, T;
  CharacterState& state(Who w);
  const CharacterState& state(Who w) const { return const_cast<MainScene*>(this)->state(w); }

  // (levelTime, tempTime, gameScore, endGame, canPick, showHand, str, dragObject, targetObject
  // and the fly-back's t1 and t2 are PlayScene's.)
  int bonusScore = 0;
  bool endFlag = false;
  bool levelPop = false;
  bool canShow = false;
  int orderWait = 0;
  bool isHappy = false;
  int happyCnt = 0;
  std::vector<std::string> arr, arr1, arr2;
  std::string randAct;
  // The figure now showing each character (none while carried, or before the scene places it).
  std::shared_ptr<engine::MovieClip> currentPomsy, currentWendo, currentRuffo, currentDalla, currentOriko,
      currentTeacher;
  std::shared_ptr<engine::MovieClip>& current(Who w);
  int levelStar = 0;  // the rank calculateStar gave

  // Whether the character's bubble stands at the label ("canAct": its need can be met).
  [[nodiscard]] bool bubbleAt(Who w, const std::string& label) const;
  [[nodiscard]] bool canAct(Who w) const { return bubbleAt(w, "canAct"); }

  [[nodiscard]] const Params& params() const { return params_; }
  // Which visit this is (0 fresh; 1 and 2 after the level's first and second mini games), chosen
  // from the shared state when the scene was built.
  [[nodiscard]] int visit() const { return visit_; }

  // The time bonus and the star rank for a level score and the seconds left.
  static int timeBonus(int score, int secondsLeft);
  static int starRank(int secondsLeft);

  // A main scene's elements for the asset checker: its own, then those of the scheme that every
  // main scene's art holds (the hint hands, the top bar, the panel, the photo flash, the logo).
  static engine::ClassUses withSchemeUses(engine::ClassUses own);

 protected:
  // --- hooks where the scenes differ
  virtual void setScreen() {}    // a fresh visit, from the constructor's choice
  virtual void setScreen1() {}   // the return from the level's (first) mini game
  virtual void setScreen2() {}   // the return from its second mini game
  virtual void openingStep() {}  // when the opening delay ends
  virtual void countdowns() {}   // the scene's own countdowns, every running frame
  // The celebration hold's labels in the scene's order: the first that stands ends the hold and
  // runs its follow-up. Returns whether one matched.
  virtual bool holdEnded() { return false; }
  // (The pick table pickTable, lockedTap and the drop table onBabyClick are PlayScene's hooks.)
  // A need of this character has just opened at its bubble's "canAct".
  virtual void needOpened(Who) {}
  // Whether a wrong drop costs bar frames and moods now (it still flies back with "drop").
  [[nodiscard]] virtual bool penaltyApplies() const { return true; }
  // Where a wrongly dropped image flies back to, in the scene's own coordinates: its home's
  // place, unless the scene gives a fixed point for that image.
  [[nodiscard]] virtual std::optional<engine::Point> flyBackPoint(
      const engine::DisplayObject& /*image*/) const {
    return std::nullopt;
  }
  // A fly-back has landed at its home; the image is still held.
  virtual void flyBackLanded(engine::DisplayObject& /*image*/, engine::DisplayObject& /*home*/) {}
  // The scene's effect keys (moods::effects() gives the children's mood keys and the stop keys).
  virtual void addEffectKeys(std::map<std::string, EffectKey>&) {}

  // --- the scheme's operations, for the scenes
  void raiseNeed(Who w, const std::string& need);
  // The need was met: bubble closed, counter back, no longer waiting.
  void closeNeed(Who w);
  // Closes the need in one call: the hint hand hidden and closeNeed (the scenes' resetPeraH,
  // resetPeraM ...).
  void resetPera(Who w);
  // Opens a hand-hinted need at once (no bubble).
  void openHandNeed(Who w, int handFrame);
  // The need string is open and, for a bubble need, its bubble stands at "canAct".
  [[nodiscard]] bool needIs(Who w, const std::string& need) const;
  void updateScoreBar();
  // Moves each instance to the label.
  void setAll(std::initializer_list<const char*> instances, const char* label);
  // The instance takes taps as one piece: a tap anywhere on it reports its own name.
  void takeTapsWhole(const std::string& instance);
  void show(const std::string& element, bool visible);
  // The character's bubble stands at (x, y) of the scene from now on.
  void moveBubble(Who w, double x, double y);
  // The carried image is released where it was accepted: it has no home to fly back to.
  void dropped();
  void pick(engine::DisplayObjectPtr image, engine::DisplayObjectPtr home);
  // Carries the touched element (`str`): its drag image (dragImageFor) goes on the pointer, the
  // element stays behind hidden as the image's home, and actProp offers the drop place.
  void attachDragObject();
  // The drag image that carries a touched element: "D" followed by its name, unless the scene
  // lets one image serve several elements.
  [[nodiscard]] virtual std::string dragImageFor(const std::string& name) const { return "D" + name; }
  // The drop place offered for the drag image just picked by attachDragObject.
  virtual void actProp(const std::string& /*image*/) {}
  // A refused drop of an image with a home: it flies back, "drop", and the penalty.
  void setTweenValue() override;
  // The image has flown home: the home shows again and takes taps as one piece, then the scene's
  // flyBackLanded.
  void flyBackHome(engine::DisplayObject& image, engine::DisplayObject& home) final;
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

  engine::Element<engine::MovieClip> hand1{*this, "hand1"};
  engine::Element<engine::MovieClip> levelUp{*this, "levelUp"};
  engine::Element<engine::MovieClip> photoAnim{*this, "photoAnim"};

 private:
  void openBubbles();
  void react(Who w);
  // The first step of the table that matches the figure's label moves it; returns whether one did.
  bool moodStep(const MoodTable& table, engine::MovieClip& figure);
  void stopLoopSounds();
  void stop(const SoundStop& what);
  void panelButton(const std::string& name);
  [[nodiscard]] bool anyNeedOpen() const;

  Params params_;
  int visit_ = 0;
  bool firstAct_ = true;
};
