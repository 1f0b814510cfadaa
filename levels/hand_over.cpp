#include "levels/hand_over.hpp"

#include <string>

#include "engine/runtime.hpp"
#include "game/container.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "sound/sound_controller.hpp"

bool handOver(Step_Quillaby& from, int number, const std::optional<Carried>& carried,
              const Leaving& leaving) {
  auto& rt = engine::runtime();
  const std::string where = "hand-over from scene " + std::to_string(number);
  const flow::SceneRow* row = flow::scene(number);
  const int to = flow::handOverTarget(number);
  if (!row || to == 0) {
    rt.reportError(where + ": the scenes' table names no scene to hand over to; the scene stays");
    return false;
  }
  std::string why;
  if (!Container_Quillaby::canBuild(to, &why)) {
    rt.reportError(where + ": " + why + "; the scene stays");
    return false;
  }
  Quillaby* game = nullptr;
  try {
    game = &from.controller();
  } catch (const std::exception& e) {
    rt.reportError(where + ": " + e.what() + "; nothing handed over");
    return false;
  }

  if (carried) {
    Quillaby::lTime = carried->levelTime;
    Quillaby::barFrame = carried->barFrame;
    flow::scoreSlot(row->level) = carried->score;
  }
  // Into a mini game, or back from it: its visit flag tells the main scene which visit is next.
  const flow::SceneRow* mini = row->role == flow::Role::MiniGame ? row : flow::scene(to);
  if (mini->role == flow::Role::MiniGame && mini->visitFlag) *mini->visitFlag = true;
  Quillaby::currentLevel = to;
  auto* sound = Quillaby::soundController.get();
  if (sound) {
    for (int id : leaving.stop) sound->stopSound(id);
  }

  game->startLevel();  // tears `from` down; it is left from here on
  // A scene that could not be built left the level's card in its place: nothing more plays.
  if (!game->container) return true;
  sound = Quillaby::soundController.get();
  if (!sound) return true;
  if (leaving.thenSound != flow::kNone) sound->playSound(leaving.thenSound);
  // A level's main scene gets no music from the controller: its mini game starts it again.
  if (row->role == flow::Role::MiniGame && row->backMusic != flow::kNone) sound->playMusic(row->backMusic);
  return true;
}
