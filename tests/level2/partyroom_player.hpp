#pragma once
// Playing the party room on the headless host as a child would: it looks at what each bubble or
// the hint hand asks for and does it with taps on the real art, in whatever order the random
// draws give. The party room's tests and the Level 2 gallery play it through this.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/quillaby.hpp"
#include "levels/level2/step4.hpp"
#include "levels/level_world.hpp"
#include "levels/scene_player.hpp"

namespace level2_tests {

using engine::DisplayObject;
using engine::MovieClip;

// The order the two pairs were asked in: the bowl or the sprays first, the lights or the balls.
inline std::string pairsOrder(const std::vector<std::string>& met) {
  std::string order;
  for (const auto& need : met) {
    if (need == "wantBowl" || need == "wantSprayA" || need == "placeLights" || need == "placeDisco") {
      const std::string word = need == "wantSprayA"    ? "sprays"
                               : need == "wantBowl"    ? "bowl"
                               : need == "placeLights" ? "lights"
                                                       : "balls";
      if (order.find(word) == std::string::npos) order += (order.empty() ? "" : ", ") + word;
    }
  }
  return order;
}

// A child playing the party room: it looks at what is asked and does it.
class PartyRoomPlayer : public levels_tests::ScenePlayer<PartyRoomPlayer, Step4_Quillaby> {
 public:
  // On a world of its own, with the game's art and classes.
  explicit PartyRoomPlayer(std::uint64_t seed = 1)
      : owned_(std::make_unique<levels_tests::LevelWorld>(
            levels_tests::allArt(), std::function<void(engine::AssetLibrary&)>{}, seed)),
        world(*owned_) {}
  // On a run's world, where the scenes before it hand over to it.
  explicit PartyRoomPlayer(levels_tests::LevelWorld& runWorld) : world(runWorld) {}

  // The scene of the visit: fresh (as the sunrise hands over) or back from the flower card.
  void enter(bool returning, int secondsLeft = 360, int barFrame = 1, int score = 0) {
    Quillaby::isPlayed = returning;
    ASSERT_TRUE(enterScene(4, secondsLeft, barFrame, score));
  }

  // The party room the run has built, as the sunrise or the flower card handed over to it.
  void join() { ASSERT_TRUE(take()) << "the party room does not run"; }

  // Whether the need of `who` is `need` and can be met now.
  bool asks(Who who, const std::string& need) {
    const auto& s = scene->state(who);
    return s.nextAction == need && !s.isWaiting && scene->canAct(who);
  }
  // Ticks until `done`, failing with `what` after `limit` ticks.
  void until(const std::function<bool()>& done, const std::string& what, int limit = 600) {
    world.until(done, limit, what.c_str());
  }
  // A tap on the element, through the pointer; returns the name that received it.
  // With nothing carried, the tap must reach the element itself (while something is carried
  // the blocker takes the tap and the drop is a point test).
  std::string tap(const std::string& path) {
    world.host.tick();
    const bool carrying = scene->dragObject != nullptr;
    const std::string got = world.host.tap(path)->name();
    const std::string leaf = path.substr(path.rfind('.') + 1);
    if (got != leaf && !carrying) ADD_FAILURE() << "a tap on " << path << " reached " << got;
    return got;
  }
  // The running fan's wind reaches over the table: a child taps it on its blades.
  void tapFan() {
    if (clip("fan").currentFrame() == 1) {
      tap("fan");
      return;
    }
    world.host.tick();
    EXPECT_EQ(world.host.tapAt(622, 386)->name(), "fan");
  }
  // Carries `thing` onto `place`: a tap on each, a tick between.
  void carry(const std::string& thing, const std::string& place) {
    tap(thing);
    ASSERT_TRUE(scene->dragObject) << thing << " is not carried";
    tap(place);
    EXPECT_FALSE(scene->dragObject) << thing << " is still carried after the tap on " << place;
  }

  // Whether some need stands to be met now (what meetANeed would act on).
  bool needStands() {
    if (scene->dragObject || flying()) return false;
    for (Who w : {Who::H, Who::M, Who::J, Who::A}) {
      if (!scene->state(w).isWaiting && scene->canAct(w)) return true;
    }
    const std::string& h = scene->H.nextAction;
    return (h == "colloectPapers" && scene->paperPick && !scene->H.isWaiting) ||
           (h == "openDoor" && clip("doorMc").currentFrame() == 1) || h == "welcomeWendo";
  }

  // One need met, whichever stands; returns its name, or "" when none stands now.
  std::string meetANeed() {
    if (scene->dragObject || flying()) return "";
    const std::string h = scene->H.nextAction;
    if (asks(Who::H, "wantBall")) return carry("ball", "pomsy1"), h;
    if (asks(Who::H, "pickUs")) return tap("hitPlace"), tap("hitPlace1"), h;
    if (asks(Who::M, "wantBowl")) return carry("flowerBowl", "hitBowl"), "wantBowl";
    if (asks(Who::A, "wantSpray")) return carry("spray1", "oriko2"), "wantSprayA";
    if (asks(Who::J, "wantSpray")) return carry("spray2", "ruffo2"), "wantSprayJ";
    if (asks(Who::H, "placeLights")) return carry("lightMc", "hitLight"), h;
    if (asks(Who::H, "placeDisco")) {
      const std::string ball = "discoBall" + std::to_string(scene->ballCount + 1);
      tap(ball);
      for (const char* area : {"hitDisco1", "hitDisco2", "hitDisco3", "hitDisco4"}) {
        if (element(std::string("discoBall") + area[8] + area[8]).alpha() == 0.5) {
          tap(area);
          break;
        }
      }
      return h;
    }
    if (asks(Who::H, "wantPen")) return carry("pen", "pomsy2.hit"), h;
    if (asks(Who::A, "fanOn")) return tapFan(), "fanOn";
    if (asks(Who::H, "switchOffFan")) return tapFan(), h;
    if (asks(Who::H, "placeYellow")) return carry("yellowPaper", "hitYellow"), h;
    if (h == "colloectPapers" && scene->paperPick && !scene->H.isWaiting) {
      return carry("orangePaper1." + scene->piecesLeft.front(), "hitOrange"), h;
    }
    if (asks(Who::H, "wantScissor")) return carry("scissor", "pomsy2.hit"), h;
    if (asks(Who::H, "clickMe")) return tap("pomsy2.hit"), h;
    if (asks(Who::H, "wantFlower")) return carry("flower", "pomsy2.hit"), h;
    if (asks(Who::H, "pickMe")) return tap("pomsy2.hit"), tap("hitPlace2"), h;
    if (asks(Who::H, "dropFlower")) return tap("hitFlower"), tap("hitFlower1"), h;
    if (asks(Who::H, "pickUs1")) return tap("hitPlace3"), tap("hitPlace1"), h;
    if (asks(Who::M, "clickMe")) return tap("dalla4"), "dallaClickMe";
    if (asks(Who::A, "wantRemote")) return carry("remote", "oriko3"), "wantRemote";
    if (asks(Who::J, "lightOff")) return tap("lightBtn"), "lightOff";
    if (h == "openDoor" && clip("doorMc").currentFrame() == 1) return tap("doorMc"), h;
    if (h == "welcomeWendo") return tap("cannon"), h;
    return "";
  }

  // Plays on until `done`, meeting each need as it comes; returns the needs met in order.
  // `beforeEach`, when given, sees each tick on which a need stands to be met, just before it is.
  std::vector<std::string> playUntil(const std::function<bool()>& done, int limit = 12000,
                                     const std::function<void()>& beforeEach = {}) {
    return world.playUntil(
        done,
        [&] {
          if (beforeEach && needStands()) beforeEach();
          return meetANeed();
        },
        limit);
  }

 private:
  std::unique_ptr<levels_tests::LevelWorld> owned_;  // the world of its own, if any

 public:
  levels_tests::LevelWorld& world;
};

}  // namespace level2_tests
