#pragma once
// Playing the flower card on the headless host as a child would: entering it from the party
// room, waiting until an item can be taken, taps on the real art, and a wrong drop that flies
// back. The tests and the gallery of Level 2 play it through this.

#include <memory>
#include <string>

#include "level2_world.hpp"
#include "levels/level2/step5.hpp"

namespace level2_tests {

// Where a wrong drop lands: the empty table left of the card, away from every place.
constexpr double kMissX = 170, kMissY = 150;

class FlowerCardPlayer {
 public:
  explicit FlowerCardPlayer(std::uint64_t seed = 1) : world(seed) {}

  // The party room's first half hands over with the level's figures.
  std::shared_ptr<Step5_Quillaby> enter(int secondsLeft = 300, int barFrame = 62, int score = 2300) {
    Quillaby::lTime = secondsLeft;
    Quillaby::barFrame = barFrame;
    Quillaby::totalScore2 = score;
    Quillaby::isPlayed = true;
    Quillaby::currentLevel = 5;
    world.game->startLevel();
    scene = world.scene<Step5_Quillaby>();
    return scene;
  }

  engine::MovieClip& clip(const std::string& path) { return *engine::Element<engine::MovieClip>(*scene, path).get(); }
  engine::DisplayObject& element(const std::string& path) {
    return *engine::Element<engine::DisplayObject>(*scene, path).get();
  }
  std::string pomsy() { return scene->currentPomsy->currentLabel(); }
  bool handedBack() { return world.scene<Step5_Quillaby>() != scene; }
  bool flying() { return scene->t1 && scene->t1->isPlaying(); }

  // Until the item of `step` can be taken from its button.
  void waitToTake(const std::string& step) {
    const std::string button = step == "dropLeaf" ? "leaf" : step == "dropGlue" ? "glue" : step == "dropSmiley" ? "smiley" : "photo";
    world.until(
        [&] {
          if (handedBack() || scene->nextActionH != step || !scene->canPick || scene->dragObject || flying())
            return false;
          auto& mc = clip(button + ".mc");
          return button == "photo" ? mc.currentLabel() != "blank" : mc.currentFrame() == 1;
        },
        400, step.c_str());
  }

  // A drop on the empty table: the item flies back to its button. Returns Pomsy's call.
  std::string missAndFlyBack() {
    world.host.tick();
    world.host.tapAt(kMissX, kMissY);
    const std::string call = pomsy();
    world.until([&] { return !scene->dragObject; }, 30, "the fly-back lands");
    return call;
  }

  Level2World world;
  std::shared_ptr<Step5_Quillaby> scene;
};

}  // namespace level2_tests
