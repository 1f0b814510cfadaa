#pragma once
// What every scene player of the level tests shares (a child playing one scene on the headless
// host): the scene built as the level brings it, its elements and clips by their dotted paths,
// and whether it has been left or an image flies back. A player derives from
// ScenePlayer<ItsPlayer, ItsScene> and has a `world` (a LevelWorld, or one derived from it).

#include <memory>
#include <string>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "game/level_flow.hpp"
#include "game/quillaby.hpp"

namespace levels_tests {

// An element or a clip of a scene by its dotted path (a missing one raises an error naming both).
inline engine::DisplayObject& elementIn(engine::DisplayObjectContainer& scene, const std::string& path) {
  return *engine::Element<engine::DisplayObject>(scene, path).get();
}
inline engine::MovieClip& clipIn(engine::DisplayObjectContainer& scene, const std::string& path) {
  return *engine::Element<engine::MovieClip>(scene, path).get();
}

// Scene `number` built as the scene before it hands over: the clock, the bar's frame and the
// level's score (lTime, barFrame and its score slot), then the controller's startLevel. The
// caller sets the visit flags first. Returns the scene of class Scene now running, if it is one.
template <class Scene, class World>
std::shared_ptr<Scene> enterScene(World& world, int number, int secondsLeft, int barFrame, int score) {
  Quillaby::lTime = secondsLeft;
  Quillaby::barFrame = barFrame;
  flow::scoreSlot(flow::levelOf(number).number) = score;
  Quillaby::currentLevel = number;
  world.game->startLevel();
  return world.template scene<Scene>();
}

template <class Player, class Scene>
class ScenePlayer {
 public:
  // The scene now running, as the scene played from here on.
  std::shared_ptr<Scene> take() {
    scene = world().template scene<Scene>();
    return scene;
  }

  engine::DisplayObject& element(const std::string& path) { return elementIn(*scene, path); }
  engine::MovieClip& clip(const std::string& path) { return clipIn(*scene, path); }
  std::string label(const std::string& path) { return clip(path).currentLabel(); }
  bool takes(const std::string& path) { return element(path).mouseEnabled(); }
  // Whether the scene has been left (handed over, handed back, timed out).
  bool left() { return world().template scene<Scene>() != scene; }
  // Whether the held image flies back.
  bool flying() { return scene->t1 && scene->t1->isPlaying(); }

  std::shared_ptr<Scene> scene;

 protected:
  // The player's scene built as the scene before it hands over (levels_tests::enterScene).
  std::shared_ptr<Scene> enterScene(int number, int secondsLeft, int barFrame, int score) {
    scene = levels_tests::enterScene<Scene>(world(), number, secondsLeft, barFrame, score);
    return scene;
  }

 private:
  auto& world() { return static_cast<Player&>(*this).world; }
};

}  // namespace levels_tests
