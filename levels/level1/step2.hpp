#pragma once
// The professions mini game, scene 2, between the two halves of the classroom. A costume
// character stands in five professions one after another: the chef first, then the farmer, the
// painter and the firefighter in a random order, and the doctor last. For each, a panel of three
// tools comes in, Pomsy asks the player to match a tool to the picture, and the player taps the
// right tool and carries it to the character, who then acts the profession while Pomsy or Wendo
// names it. A wrong tool is marked and answered by Wendo ("try again", then "think it over").
//
// The scene continues the level: its clock, bar and score come in through lTime, barFrame and
// totalScore1 and go back out through them when the fifth profession is done. Its clock takes
// one second every 31 running frames. It has no bubbles, no fly-back and no level-up panel.
//
// The scene's own timeline has one frame per turn; the frame it stands on is the turn that every
// tap and drop is tested against. Its clips (clips_professions.hpp) call the public callbacks
// below, finding the scene among their ancestors.

#include <memory>
#include <string>
#include <vector>

#include "levels/play_scene.hpp"

class Step2_Quillaby : public PlayScene {
 public:
  Step2_Quillaby();
  ~Step2_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  // One turn of the game, by the scene's frame (1 to 5).
  struct Turn {
    const char* profession;  // professionName, and the effect key of the naming line
    const char* rightSlot;   // the hit area over the right tool
    const char* tool;        // the drag image of the right tool
    const char* animation;   // innerChar's label when the tool is dropped on the character
    bool wendoNames;         // Wendo names it (else Pomsy)
  };
  static const Turn& turn(int frame);
  // The running frames that take one second off the clock.
  static constexpr int kFramesPerSecond = 31;

  // --- the container's hooks (the tick and the pointer-down start in PlayScene)
  void init() override;

  // --- called by the clips
  void optCame();                          // the tool panel has come in
  void matchDiagDone();                    // Pomsy's match line is over: the slots open
  void saePomsy(const std::string& name);  // the animation names its profession
  void tryAgainDone();                     // Wendo's answer to a wrong tool is over
  void goAhead();                          // the profession animation is over: next turn

  // --- the scene's operations
  void setUp();  // the right slot was tapped
  void updateScoreBar();
  void resetPeraH();
  void PomsyReaction();

  // --- state the clips and the tests read
  bool isWaitingH = true;  // false while Pomsy waits for the player's choice
  int waitingTimeH = 0;
  std::shared_ptr<engine::MovieClip> currentPomsy, currentWendo;
  int orderWait = 0;
  bool canShow = false;  // the opening runs
  int wrongCnt = 0;      // wrong taps not yet answered by the think-it-over line
  int talkCnt = 0;       // passes of Wendo's talk loop
  int mixCnt = 0;        // passes of the current profession animation
  std::string professionName;
  std::vector<std::string> arr1;  // labels of the middle turns still to come

 protected:
  void constructed() override;
  void setScreen();
  void tick() override;
  void press() override;

 private:
  void slotTapped(const std::string& slot);
  void wrongSlot(int slot);
  bool dropTool();
  void handBack();
  // Pomsy's or Wendo's caption clip shows one of its lines.
  void showCaption(const std::string& caption, const std::string& line);

  engine::Element<engine::MovieClip> hand1{*this, "hand1"};
  engine::Element<engine::MovieClip> optMc{*this, "optMc"};
  engine::Element<engine::MovieClip> opt{*this, "optMc.opt"};
  engine::Element<engine::MovieClip> innerChar{*this, "charMc.innerChar"};
  engine::Element<engine::MovieClip> txtMc{*this, "txtMc"};
  engine::Element<engine::MovieClip> txtMc1{*this, "txtMc1"};
};
