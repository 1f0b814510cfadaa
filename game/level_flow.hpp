#pragma once
// The order of the game's scenes, in one table. For every scene number (1 to 10): its level, its
// role, its class, the music the controller starts as it is built, and where each of its
// hand-overs goes; for every level: its card, its score and star slots, its card music and where
// its Next leads. The controller (the music), the container (the class), the level card (its
// frames) and the scenes (where they hand over, which slots are theirs, which visit this is) read
// it; nothing else knows the order of the scenes.
//
// The table is data only: it names classes, it does not hold them. Each level registers its scene
// classes (levels/levelN/register.cpp); a scene whose class is not registered yet cannot be built,
// and whoever asked for it stays where it is.

#include <array>

namespace flow {

// What a scene is in its level's story.
enum class Role { CutScene, MainScene, MiniGame };

inline constexpr int kNone = -1;  // no music, no sound
inline constexpr int kFirstScene = 1;
inline constexpr int kLastScene = 10;
inline constexpr int kLevels = 4;

struct SceneRow {
  int number;
  int level;
  Role role;
  const char* className;
  // What the controller starts as the scene is built (decideSound1); kNone: what plays goes on.
  int music;
  // Where its hand-over goes: a cut scene's next scene, a mini game's main scene; 0 for a main
  // scene, which hands over to its mini games.
  int handsTo;
  // A main scene's mini games, in the order they are played; 0 pads.
  std::array<int, 2> miniGames;
  // A mini game's visit flag (isPlayed or isPlayed1 of the controller): the hand-over into it
  // and its hand-back both set it, and the main scene counts the flags that are set to know which
  // visit it is. nullptr for the others.
  bool* visitFlag;
  // A mini game's hand-back starts this music once the main scene stands; kNone: none.
  int backMusic;
};

struct LevelRow {
  int number;      // 1 to 4
  int firstScene;  // the card's frame, the scene Start builds, and where Replay goes
  int mainScene;
  int cardMusic;    // decideSound's music for the card (and for a Replay)
  int next;         // the first scene of the next level, whose card Next shows; 0: the win screen
  int* totalScore;  // the level's score slot of the shared state (totalScore1 ...)
  double* star;     // its star slot (star1 ...)
};

[[nodiscard]] const std::array<SceneRow, 10>& scenes();
[[nodiscard]] const std::array<LevelRow, kLevels>& levels();

// The row of scene n; nullptr when n is not a scene number.
[[nodiscard]] const SceneRow* scene(int number);
// The row of level n (1 to 4); throws std::out_of_range naming n otherwise.
[[nodiscard]] const LevelRow& level(int number);
// The row of the level that scene n belongs to; throws std::out_of_range for a bad scene number.
[[nodiscard]] const LevelRow& levelOf(int sceneNumber);

// The score and star slots of level n (the controller's totalScoreN and starN).
[[nodiscard]] int& scoreSlot(int level);
[[nodiscard]] double& starSlot(int level);

// The card's music for scene n when n is a level's first scene, else kNone.
[[nodiscard]] int cardMusic(int sceneNumber);
// The music started as scene n is built, kNone when the music plays on.
[[nodiscard]] int sceneMusic(int sceneNumber);

// Which visit of a main scene this is: how many of its mini games have been played (0: a fresh
// visit; 1 after the first mini game; 2 after the second). 0 for any other scene.
[[nodiscard]] int visit(int mainScene);
// The mini game a main scene hands over to now: the first whose visit flag is not set; 0 when
// every one has been played.
[[nodiscard]] int nextMiniGame(int mainScene);
// Where scene n's hand-over goes now: its mini game (a main scene), its main scene (a mini
// game), its next scene (a cut scene); 0 when there is none.
[[nodiscard]] int handOverTarget(int sceneNumber);
// Clears every visit flag (a level's Next, Replay and Home).
void clearVisits();

}  // namespace flow
