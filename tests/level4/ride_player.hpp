#pragma once
// Playing the carnival ride on the headless host as a child would: entering it from the bus trip
// with the level's figures, waiting until the teacher's need can be met, and taps on the real art.
// The tests and the gallery of Level 4 play it through this.

#include <memory>
#include <string>

#include "level4_world.hpp"
#include "levels/level4/step9.hpp"
#include "levels/scene_player.hpp"

namespace level4_tests {

class RidePlayer : public levels_tests::ScenePlayer<RidePlayer, Step9_Quillaby> {
 public:
  explicit RidePlayer(std::uint64_t seed = 1) : owned_(std::make_unique<Level4World>(seed)), world(*owned_) {}
  // Plays the ride of a world that plays the rest of the level too.
  explicit RidePlayer(Level4World& shared) : world(shared) {}

  // The bus trip hands over at its ride stop, after the food stall: both visit flags set.
  std::shared_ptr<Step9_Quillaby> enter(int secondsLeft = 400, int barFrame = 74, int score = 2800) {
    Quillaby::isPlayed = true;
    Quillaby::isPlayed1 = true;
    return enterScene(9, secondsLeft, barFrame, score);
  }

  bool handedBack() { return left(); }
  bool bubbleOpen() { return clip("bubbleT").currentFrameLabel() == "canAct"; }

  // Until the teacher's need `need` ("pickAll" or "pickUs") can be met.
  void waitForNeed(const std::string& need) {
    world.until(
        [&] { return !handedBack() && scene->nextActionT == need && bubbleOpen() && !scene->isWaitingT; },
        600, need.c_str());
  }
  // Until the controller can be tapped.
  void waitForController() {
    world.until([&] { return !handedBack() && scene->nextActionT == "startRide"; }, 200,
                "the controller is up");
  }

  // The group into the seats: picked beside the ride and dropped on the seats.
  void groupIn() {
    waitForNeed("pickAll");
    world.host.tap("hitAll");
    world.host.tick();
    world.host.tap("hitPlace");
  }
  // The ride started at the controller, and run until the riders are to be taken out.
  void rideAndCheer() {
    waitForController();
    world.host.tap("hitController");
  }
  // The group out of the seats, back beside the ride.
  void groupOut() {
    waitForNeed("pickUs");
    world.host.tap("hitPlace");
    world.host.tick();
    world.host.tap("hitAll");
  }

  // The ride from its first need to its hand-back.
  void playThrough() {
    groupIn();
    rideAndCheer();
    groupOut();
    world.until([&] { return handedBack(); }, 100, "the ride's hand-back");
  }

 private:
  std::unique_ptr<Level4World> owned_;

 public:
  Level4World& world;
};

}  // namespace level4_tests
