#pragma once
// The classroom, Level 1's main scene. On a fresh visit the teacher comes in and asks for the
// new classmate Wendo, who is brought to the front and introduces himself; he is taken to his
// place; Pomsy, Ruffo, Oriko and Dalla introduce themselves in a random order; the class agrees
// to the day's work; the teacher hands out four papers table by table in a random order; and
// Pomsy's tap on her paper starts the professions mini game. On the return the class surprises
// the teacher and a photo is taken, the bell rings, the papers are collected, the teacher
// leaves, Pomsy plans a party, Wendo and then Pomsy are carried to the front, the friends cheer
// and the closing laugh opens the level-up panel.
//
// The scene runs the main-scene scheme (levels/main_scene.hpp) with its default parameters;
// its clips (levels/level1/clips_*.cpp) call the public callbacks below when their animations
// end, reaching the scene as their holder's parent.

#include <memory>
#include <string>

#include "levels/main_scene.hpp"

class Step1_Quillaby : public MainScene {
 public:
  Step1_Quillaby();
  ~Step1_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses artUses();
  static engine::ClassUses uses() { return artUses(); }

  // --- called by the clips of the first half
  void teacherCame();
  void newDiagDone();
  void newDiagDone1();
  void intraDone();
  void introDone();
  void workDiagDone();
  void okDone();
  void pomsyOkDone();

  // --- called by the clips of the second half (and the photo flash)
  void playPhoto() override;
  void photoDone() override;
  void booDone();
  void finishedDone();
  void goodDone();
  void teacherGone();
  void thinkDone();
  void partyDiagDone();
  void highfiveDone();
  void wendoGone();
  void surpriseDiagDone();
  void yehDone();

  // The next introduction (Pomsy, Ruffo, Oriko or Dalla, drawn from arr2) and the next table to
  // take a paper (drawn from arr2 into randAct); each ends its round when the list is empty.
  void decideRandomOrder();
  void decideRandomPaper();

  // --- classroom state that its clips and tests read
  bool bellFlag = false;  // the bell's 20-frame countdown runs
  int paperCnt = 1;       // one more than the papers the teacher holds: her stack's frame
  // Pomsy at her desk: the teacher's help line moves her on to "okAnim1". The pass counters of
  // the thinking and cheering clips are H.loopCnt and A.loopCnt.
  engine::Element<engine::MovieClip> pomsy1{*this, "pomsy1"};

 protected:
  void setScreen() override;
  void setScreen1() override;
  void openingStep() override;
  void countdowns() override;
  bool holdEnded() override;
  void pickTable(const std::string& name) override;
  bool onBabyClick() override;
  void needOpened(Who w) override;
  void flyBackLanded(engine::DisplayObject& image, engine::DisplayObject& home) override;
  void addEffectKeys(std::map<std::string, EffectKey>& keys) override;

 private:
  // One of the four introductions, by the tap area the player touched.
  void introduce(const std::string& hit);
  // Wendo's watch, tense and sob sounds stop.
  void stopWendoMoods();
  // One scored act: 100 points and the bar forward.
  void scored() { updateScoreBar(); }
};
