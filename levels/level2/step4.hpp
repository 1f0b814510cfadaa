#pragma once
// The party room, Level 2's main scene, visited twice.
//
// The first visit: Pomsy wants her ball, and pulling its rope brings her friends in for a photo;
// the group is carried to the table; Dalla's flower bowl and the two sprays for Oriko and Ruffo,
// then the lights and the four disco balls (each pair in a random order); Pomsy draws while
// Oriko thinks of the fan, which blows the orange paper apart; the yellow paper goes on the wall,
// the seven pieces are collected and counted, Pomsy cuts them out, and her spread hands over to
// the flower-card mini game.
//
// The second visit: Pomsy gets the card she made, is carried over to show it and puts it up; the
// group gathers again; Dalla makes a wish and everyone turns sad until Pomsy speaks up; Oriko's
// remote and Ruffo's light switch darken the room; a knock, the door, Wendo comes in, the
// confetti cannon welcomes him, a photo, his thanks, everyone laughs, and the level-up panel.
//
// The scene runs the main-scene scheme (levels/main_scene.hpp) with its own parameters; there is
// no teacher, and Wendo never has a need of his own. Its clips (clips_partyroom.hpp) call the
// public callbacks below when their animations end.

#include <string>
#include <vector>

#include "engine/display.hpp"
#include "levels/main_scene.hpp"

class Step4_Quillaby : public MainScene {
 public:
  Step4_Quillaby();
  ~Step4_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  // The glow on the paper pieces to collect: yellow, fully opaque, blurred 7 across and 10 down,
  // strength 3.
  static engine::GlowFilter pieceGlow();

  // --- called by the clips of the first visit
  void callEveyone();
  void ballDone1();
  void ballDone();
  void hiDone();
  void pomsyHelloDone();
  void thumbShown();
  void askForFan();
  void turnOnFan();
  void penDone();
  void shockDone();
  void startHelp();
  void checkNum();
  void cutDone();
  void spreadDone();

  // --- called by the clips of the second visit
  void seeDiagDone();
  void niceDone();
  void pomsyThankDone();
  void wishDiagDone();
  void comeOnDiagDone();
  void remoteDone();
  void turnOffLights();
  void wendoCame();
  void cannonDone();
  void happyDone();
  void wendoThankDone();

  // The photo flash has ended (picture 2 on the first visit, 3 on the second).
  void photoDone() override;

  // --- the party room's state beside the scheme's, read by its clips and tests
  bool isHappy1 = false;                // the paper collection runs: no drop penalty, Pomsy only glances
  bool waitFlag = false;                // the knock count runs (set by the light switch)
  bool sadFlag = false;                 // the sad pause after Dalla's wish runs
  bool fanFlag = false;                 // the count after the fan is switched on runs
  bool sprayFlag = false;               // from Oriko's thinking to the fan: Ruffo's later sprays sound
  bool paperPick = false;               // a paper piece may be picked now
  bool is1Done = false;                 // of a pair of tasks, the first has been asked (the bowl; the lights)
  bool is2Done = false;                 // ... the second (the sprays; the disco balls)
  int ballCount = 0;                    // disco balls hung, later paper pieces brought
  std::vector<std::string> piecesLeft;  // the paper pieces still to collect
  // (The counters loopCntH and loopCntA of the clips and the timed steps are H.loopCnt and
  // A.loopCnt.)

 protected:
  void setScreen() override;
  void setScreen1() override;
  void openingStep() override;
  void countdowns() override;
  bool holdEnded() override;
  void pickTable(const std::string& name) override;
  void lockedTap(const std::string& name) override;
  bool onBabyClick() override;
  void needOpened(Who w) override;
  [[nodiscard]] bool penaltyApplies() const override { return !isHappy1; }
  [[nodiscard]] std::string dragImageFor(const std::string& name) const override;
  void actProp(const std::string& image) override;
  void flyBackLanded(engine::DisplayObject& image, engine::DisplayObject& home) override;
  void addEffectKeys(std::map<std::string, EffectKey>& keys) override;

 private:
  // The checks that join the two pairs of tasks of the first visit.
  void checkDone();
  void checkDone1();
  // The door shuts and the photo flash shows picture n.
  void clickPhoto(int n);

  // The drops, by what they meet.
  bool dropDiscoBall();
  void dropPaperPiece();
  void groupSeated(std::initializer_list<const char*> placements);
  // The picks that the scene makes itself (the group, a paper piece, Pomsy, the card).
  void pickGroup(const char* pomsyPlacement, std::initializer_list<const char*> friends, const char* area);
  void pickPiece(const std::string& piece);

  // Every empty disco-ball slot is offered to the carried ball (half seen, its area on), or
  // taken back (unseen, its area off).
  void offerSlots();
  void withdrawSlots();
  void glowPiecesLeft(bool on);

  // One scored act: 100 points and the bar forward.
  void scored() { updateScoreBar(); }

  engine::GlowFilter glow_;
};
