#pragma once
// Playing the flower card on the headless host as a child would: entering it from the party
// room (or joining it where a run's party room handed over), waiting until an item can be
// taken, taps on the real art, a wrong drop that flies back, and the whole card played through.
// The tests and the gallery of Level 2 play it through this, on a world of its own (the party
// room a stand-in) or on a run's world with the real party room.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level2_world.hpp"
#include "levels/level2/step5.hpp"
#include "levels/scene_player.hpp"

namespace level2_tests {

// Where a wrong drop lands: the empty table left of the card, away from every place.
constexpr double kMissX = 170, kMissY = 150;

class FlowerCardPlayer : public levels_tests::ScenePlayer<FlowerCardPlayer, Step5_Quillaby> {
 public:
  // On a world of its own, the party room a stand-in.
  explicit FlowerCardPlayer(std::uint64_t seed = 1)
      : owned_(std::make_unique<Level2World>(seed)), world(*owned_) {}
  // On a run's world, where the party room hands over to it.
  explicit FlowerCardPlayer(levels_tests::LevelWorld& runWorld) : world(runWorld) {}

  // The party room's first half hands over with the level's figures.
  std::shared_ptr<Step5_Quillaby> enter(int secondsLeft = 300, int barFrame = 62, int score = 2300) {
    Quillaby::isPlayed = true;
    return enterScene(5, secondsLeft, barFrame, score);
  }
  // The card the run has built, as the party room handed over to it.
  std::shared_ptr<Step5_Quillaby> join() {
    EXPECT_TRUE(take()) << "the flower card does not run";
    return scene;
  }

  std::string pomsy() { return scene->currentPomsy->currentLabel(); }
  bool handedBack() { return left(); }

  // Until the item of `step` can be taken from its button.
  void waitToTake(const std::string& step) {
    const std::string button = step == "dropLeaf"     ? "leaf"
                               : step == "dropGlue"   ? "glue"
                               : step == "dropSmiley" ? "smiley"
                                                      : "photo";
    world.until(
        [&] {
          if (handedBack() || scene->nextActionH != step || !scene->canPick || scene->dragObject || flying())
            return false;
          auto& mc = clip(button + ".mc");
          return button == "photo" ? mc.currentLabel() != "blank" : mc.currentFrame() == 1;
        },
        400, step.c_str());
  }

  // A tap on the element, through the pointer; it must reach the element itself.
  void tap(const std::string& path) {
    const auto got = world.host.tap(path);
    const std::string leaf = path.substr(path.rfind('.') + 1);
    EXPECT_EQ(got ? got->name() : "(nothing)", leaf) << "a tap on " << path;
  }

  // A drop on the empty table: the item flies back to its button. Returns Pomsy's call.
  std::string missAndFlyBack() {
    world.host.tick();
    world.host.tapAt(kMissX, kMissY);
    const std::string call = pomsy();
    world.until([&] { return !scene->dragObject; }, 30, "the fly-back lands");
    return call;
  }

  // The card played as it asks, without a wrong drop: the leaf, the glue on every petal, the
  // smiley, the glue again, the seven photos in their order; returns once the card has handed
  // back to the party room.
  void playThrough() {
    waitToTake("dropLeaf");
    tap("leaf");
    tap("hitLeaf");
    gluePass();
    waitToTake("dropSmiley");
    tap("smiley");
    tap("hitSmiley");
    gluePass();
    for (int k = 1; k <= 7; ++k) {
      waitToTake("dropPhoto");
      tap("photo");
      tap("flowerMc." + scene->arr.front());
    }
    world.until([&] { return handedBack(); }, 400, "the card hands back");
  }
  // The glue taken once and laid on every petal still to glue, the first of them each time.
  void gluePass() {
    waitToTake("dropGlue");
    tap("glue");
    for (std::size_t n = scene->arr.size(); n > 0; --n) {
      world.until([&] { return scene->dragObject != nullptr; }, 60, "the glue comes back");
      tap("flowerMc." + scene->arr.front());
    }
  }

 private:
  std::unique_ptr<Level2World> owned_;  // the world of its own, if any

 public:
  levels_tests::LevelWorld& world;
};

}  // namespace level2_tests
