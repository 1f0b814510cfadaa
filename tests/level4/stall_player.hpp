#pragma once
// Playing the food stall on the headless host as a child would: entering it from the bus trip
// with the level's figures, waiting for each customer's order, and making it with taps on the
// real art (an ingredient, then the plate or the machine; the finished item, then the customer).
// The tests and the gallery of Level 4 play it through this.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "level4_world.hpp"
#include "levels/level4/step10.hpp"
#include "levels/level4/step8.hpp"
#include "levels/scene_player.hpp"

namespace level4_tests {

// A seed of the game's random source whose draws, in the order the stall makes them (the order
// list of five, then the customers from six, five ... one left), pick the indices `wanted`;
// 0 when none below the limit does.
inline std::uint64_t seedDrawing(const std::vector<std::size_t>& wanted) {
  const std::vector<std::size_t> sizes = {5, 6, 5, 4, 3, 2, 1};
  for (std::uint64_t seed = 1; seed < 2'000'000; ++seed) {
    engine::Random random(seed);
    bool all = true;
    for (std::size_t i = 0; i < wanted.size() && all; ++i)
      all = PlayScene::indexFor(random.next(), sizes[i]) == wanted[i];
    if (all) return seed;
  }
  return 0;
}

class StallPlayer : public levels_tests::ScenePlayer<StallPlayer, Step10_Quillaby> {
 public:
  explicit StallPlayer(std::uint64_t seed = 1)
      : owned_(std::make_unique<Level4World>(seed)), world(*owned_) {}
  // Plays the stall of a world that plays the rest of the level too.
  explicit StallPlayer(Level4World& shared) : world(shared) {}

  // The bus trip hands over at its food stop, on its first visit: only isPlayed1 set. With
  // `drawSeed` the game's random source starts from that seed as the stall is built.
  std::shared_ptr<Step10_Quillaby> enter(int secondsLeft = 500, int barFrame = 8, int score = 100,
                                         std::optional<std::uint64_t> drawSeed = std::nullopt) {
    Quillaby::isPlayed = false;
    Quillaby::isPlayed1 = true;
    if (drawSeed) world.host.runtime().random().seed(*drawSeed);
    return enterScene(10, secondsLeft, barFrame, score);
  }

  bool handedBack() { return left(); }
  std::string customer() { return scene->currentCust ? scene->currentCust->name() : ""; }
  void tap(const std::string& path) { world.host.tap(path); }

  // Until a customer waits for its order (the meter is in).
  void waitForOrder() {
    world.until([&] { return !handedBack() && scene->canServe && scene->currentCust != nullptr; }, 600,
                "a customer waits for an order");
  }
  // Until picks are allowed again (after the sauce, the frosting, the pouring or the top bun).
  void waitForPicks() {
    world.until([&] { return !handedBack() && scene->canPick; }, 200, "picks are allowed");
  }
  // Until the current customer has left and the next is called (or the stall is over).
  void waitForDeparture() {
    world.until([&] { return handedBack() || scene->currentCust == nullptr; }, 200, "the customer leaves");
  }

  // An ingredient from its tray onto the plate or into the machine (a tick between the two taps,
  // as a child's hand takes at least one: the carried image follows the pointer from then on).
  void put(const std::string& ingredient, const std::string& place) {
    tap(ingredient);
    world.host.tick();
    tap(place);
  }
  // The current order made, up to the finished item on the plate or in the machine.
  void make(const std::string& order) {
    if (order == "burger") {
      put("bun1", "hitPlate");
      put("lettuce", "hitPlate");
      put("patti", "hitPlate");
      put("sauce", "hitPlate");
      waitForPicks();
      put("bun2", "hitPlate");
      waitForPicks();
    } else if (order == "muffin") {
      put("muffin", "hitPlate");
      put("cream", "hitPlate");
      waitForPicks();
    } else {
      put("glass", "hitMachine");
      waitForPicks();
    }
  }
  // The finished item taken and given to the current customer.
  void serve(const std::string& order) {
    tap(order == "drink" ? "hitMachine" : "hitPlate");
    world.host.tick();
    tap(customer() + ".hit");
  }
  // The next customer's order, made and served; returns who it was and what they ordered.
  std::pair<std::string, std::string> serveNext() {
    waitForOrder();
    const std::string who = customer();
    const std::string order = scene->currentOrder;
    make(order);
    serve(order);
    return {who, order};
  }

  // The six customers served, from the stall's start to its hand-back.
  void playThrough() {
    for (int i = 0; i < 6; ++i) {
      serveNext();
      waitForDeparture();
    }
    world.until([&] { return handedBack(); }, 100, "the stall's hand-back");
  }

 private:
  std::unique_ptr<Level4World> owned_;

 public:
  Level4World& world;
};

}  // namespace level4_tests
