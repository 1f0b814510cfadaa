#pragma once
// Playing the bus trip on the headless host as a child would: it looks at what the bubble or the
// hint hand asks for and does it with taps on the real art, in whatever order the random draws
// give. The bus trip's tests, the whole of Level 4 and the gallery play it through this.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/quillaby.hpp"
#include "level4_world.hpp"
#include "levels/level4/step8.hpp"
#include "levels/scene_player.hpp"

namespace level4_tests {

class BusPlayer : public levels_tests::ScenePlayer<BusPlayer, Step8_Quillaby> {
 public:
  explicit BusPlayer(std::uint64_t seed = 1) : owned_(std::make_unique<Level4World>(seed)), world(*owned_) {}
  // Plays the bus trip of a world that plays the rest of the level too.
  explicit BusPlayer(Level4World& shared) : world(shared) {}

  // The bus trip's visit as the level brings it: fresh from the level card (neither flag), back
  // from the food stall (isPlayed1) or back from the ride (both).
  std::shared_ptr<Step8_Quillaby> enter(bool afterStall, bool afterRide, int secondsLeft = 600,
                                        int barFrame = 1, int score = 0) {
    Quillaby::isPlayed1 = afterStall;
    Quillaby::isPlayed = afterRide;
    return enterScene(8, secondsLeft, barFrame, score);
  }

  std::string figure(Who w) { return label(Step8_Quillaby::figureOf(w)); }

  // Whether the need of `who` is `need` and can be met now.
  bool asks(Who who, const std::string& need) {
    const auto& s = scene->state(who);
    return s.nextAction == need && !s.isWaiting && scene->canAct(who);
  }
  // A tap on the element, through the pointer at the middle of its stage box, after a tick;
  // returns the name that received it. With nothing carried it must reach the element itself.
  std::string tap(const std::string& path) {
    world.host.tick();
    const bool carrying = scene->dragObject != nullptr;
    auto got = world.host.tap(path);
    const std::string name = got ? got->name() : std::string("(nothing)");
    const std::string leaf = path.substr(path.rfind('.') + 1);
    if (name != leaf && !carrying) ADD_FAILURE() << "a tap on " << path << " reached " << name;
    return name;
  }
  // Carries what `from` gives onto `to`.
  void carry(const std::string& from, const std::string& to) {
    tap(from);
    ASSERT_TRUE(scene->dragObject) << "nothing is carried after the tap on " << from;
    tap(to);
    EXPECT_FALSE(scene->dragObject) << scene->dragObject->name() << " is still carried after the tap on "
                                    << to;
  }
  // The drop area of the child whose turn it is.
  std::string turnArea() {
    const auto* kid = Step8_Quillaby::child(scene->randAct);
    return kid ? kid->area : std::string("(nobody)");
  }

  // Whether some need stands to be met now (what meetANeed would act on).
  bool needStands() {
    if (left() || scene->dragObject || flying()) return false;
    return asks(Who::H, "wantBalloon") || asks(Who::T, "clickMe") || asks(Who::T, "saeDiag") ||
           (scene->H.nextAction == "openBox" && takes("hitGift")) || asks(Who::T, "giveGift") ||
           (asks(Who::T, "giveEars") && takes("hitGift"));
  }
  // One need met, whichever stands; returns its name, or "" when none stands now.
  std::string meetANeed() {
    if (!needStands()) return "";
    if (asks(Who::H, "wantBalloon"))
      return carry("hitBalloon", Step8_Quillaby::figureOf(Who::H)), "wantBalloon";
    if (asks(Who::T, "clickMe")) return tap("hitTeacher"), "clickMe";
    if (asks(Who::T, "saeDiag")) return tap("hitTeacher"), "saeDiag:" + scene->randAct;
    if (scene->H.nextAction == "openBox" && takes("hitGift")) return tap("hitGift"), "openBox";
    if (asks(Who::T, "giveGift")) {
      const std::string kid = scene->randAct;
      tap("hitGift1");
      tap(turnArea());
      return "gift:" + kid;
    }
    tap("hitGift");
    const std::string kid = scene->randAct;
    tap(turnArea());
    return "ears:" + kid;
  }

  // Plays on until `done`, meeting each need as it comes; returns the needs met in order.
  std::vector<std::string> playUntil(const std::function<bool()>& done, int limit = 6000) {
    return world.playUntil(
        done, [&] { return meetANeed(); }, limit);
  }
  // Plays the visit on to its hand-off (or its panel, on the third visit).
  std::vector<std::string> playVisit(int limit = 6000) {
    return playUntil([&] { return left() || scene->levelPop; }, limit);
  }

 private:
  std::unique_ptr<Level4World> owned_;

 public:
  Level4World& world;
};

}  // namespace level4_tests
