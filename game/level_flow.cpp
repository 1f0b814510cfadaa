/*
 * Answers where the game goes next and which music, score and star slots belong to a scene, all
 * from two constant tables. A scene number leads through scene() to its row, and that row's level
 * leads through level() to the level's row. The tables themselves never change, but they hold
 * pointers into Quillaby's static state, so visit(), nextMiniGame() and handOverTarget() give new
 * answers as the flags are set, until clearVisits() clears them.
 */
#include "game/level_flow.hpp"

#include <stdexcept>
#include <string>

#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

namespace flow {

namespace {

using SC = SoundController_Quillaby;
using R = Role;

// Rows stand in number order because scene() finds them by index: scene 4 is kScenes[3]. Mini
// games 2, 5, 7 and 9 share isPlayed, so it has to be cleared between levels, or the next level's
// game would count as played already.
const std::array<SceneRow, 10> kScenes = {{
    // number, level, role, class, music, hands to, mini games, visit flag, back music
    {1, 1, R::MainScene, "Step1_Quillaby", kNone, 0, {2, 0}, nullptr, kNone},
    {2,
     1,
     R::MiniGame,
     "Step2_Quillaby",
     SC::MUSIC_INGAME2,
     1,
     {0, 0},
     &Quillaby::isPlayed,
     SC::MUSIC_INGAME1},
    {3, 2, R::CutScene, "Step3_Quillaby", kNone, 4, {0, 0}, nullptr, kNone},
    {4, 2, R::MainScene, "Step4_Quillaby", SC::MUSIC_INGAME3, 0, {5, 0}, nullptr, kNone},
    {5,
     2,
     R::MiniGame,
     "Step5_Quillaby",
     SC::MUSIC_INGAME2,
     4,
     {0, 0},
     &Quillaby::isPlayed,
     SC::MUSIC_INGAME3},
    {6, 3, R::MainScene, "Step6_Quillaby", kNone, 0, {7, 0}, nullptr, kNone},
    {7,
     3,
     R::MiniGame,
     "Step7_Quillaby",
     SC::MUSIC_INGAME2,
     6,
     {0, 0},
     &Quillaby::isPlayed,
     SC::MUSIC_INGAME4},
    // The bus trip: the food stall first, then the carnival ride, each time back to the bus.
    {8, 4, R::MainScene, "Step8_Quillaby", kNone, 0, {10, 9}, nullptr, kNone},
    {9,
     4,
     R::MiniGame,
     "Step9_Quillaby",
     SC::MUSIC_INGAME6,
     8,
     {0, 0},
     &Quillaby::isPlayed,
     SC::MUSIC_INGAME5},
    {10,
     4,
     R::MiniGame,
     "Step10_Quillaby",
     SC::MUSIC_INGAME2,
     8,
     {0, 0},
     &Quillaby::isPlayed1,
     SC::MUSIC_INGAME5},
}};

// In number order too, for level(). The next column is a scene number, not a level: level 2 leads
// to scene 6.
const std::array<LevelRow, kLevels> kLevelRows = {{
    // number, first scene, main scene, card music, next, score slot, star slot
    {1, 1, 1, SC::MUSIC_INGAME1, 3, &Quillaby::totalScore1, &Quillaby::star1},
    {2, 3, 4, SC::MUSIC_INGAME3, 6, &Quillaby::totalScore2, &Quillaby::star2},
    {3, 6, 6, SC::MUSIC_INGAME4, 8, &Quillaby::totalScore3, &Quillaby::star3},
    {4, 8, 8, SC::MUSIC_INGAME5, 0, &Quillaby::totalScore4, &Quillaby::star4},
}};

}  // namespace

const std::array<SceneRow, 10>& scenes() {
  return kScenes;
}

const std::array<LevelRow, kLevels>& levels() {
  return kLevelRows;
}

const SceneRow* scene(int number) {
  if (number < kFirstScene || number > kLastScene) return nullptr;
  return &kScenes[static_cast<std::size_t>(number - kFirstScene)];
}

const LevelRow& level(int number) {
  if (number < 1 || number > kLevels) {
    throw std::out_of_range("level " + std::to_string(number) + " is not a level (levels are 1 to 4)");
  }
  return kLevelRows[static_cast<std::size_t>(number - 1)];
}

const LevelRow& levelOf(int sceneNumber) {
  const SceneRow* row = scene(sceneNumber);
  if (!row) {
    throw std::out_of_range("scene " + std::to_string(sceneNumber) +
                            " is not a scene (scenes are 1 to 10), so it has no level");
  }
  return level(row->level);
}

// Returns a reference into the shared state, so an assignment to it changes the level's total. A
// number outside 1 to 4 throws from level().
int& scoreSlot(int levelNumber) {
  return *level(levelNumber).totalScore;
}

double& starSlot(int levelNumber) {
  return *level(levelNumber).star;
}

// Scene 3 opens level 2 and gives MUSIC_INGAME3; scene 4 is in the same level but gives kNone.
int cardMusic(int sceneNumber) {
  const SceneRow* row = scene(sceneNumber);
  if (!row) return kNone;
  const LevelRow& l = level(row->level);
  return l.firstScene == sceneNumber ? l.cardMusic : kNone;
}

int sceneMusic(int sceneNumber) {
  const SceneRow* row = scene(sceneNumber);
  return row ? row->music : kNone;
}

int visit(int mainScene) {
  const SceneRow* row = scene(mainScene);
  if (!row || row->role != Role::MainScene) return 0;
  int played = 0;
  // The 0 that pads miniGames has no row, so scene() returns nullptr and the pad is not counted.
  for (int mini : row->miniGames) {
    const SceneRow* game = scene(mini);
    if (game && game->visitFlag && *game->visitFlag) ++played;
  }
  return played;
}

// The order in miniGames decides: for scene 8 the answer is 10 at first, 9 once isPlayed1 is set,
// and 0 when isPlayed is set too.
int nextMiniGame(int mainScene) {
  const SceneRow* row = scene(mainScene);
  if (!row || row->role != Role::MainScene) return 0;
  for (int mini : row->miniGames) {
    const SceneRow* game = scene(mini);
    if (game && game->visitFlag && !*game->visitFlag) return mini;
  }
  return 0;
}

int handOverTarget(int sceneNumber) {
  const SceneRow* row = scene(sceneNumber);
  if (!row) return 0;
  return row->role == Role::MainScene ? nextMiniGame(sceneNumber) : row->handsTo;
}

void clearVisits() {
  for (const auto& row : kScenes) {
    if (row.visitFlag) *row.visitFlag = false;
  }
}

}  // namespace flow
