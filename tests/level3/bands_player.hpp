#pragma once
// The band-making mini game on the headless host with the real controller and the game's art,
// played as a child would: entered from the celebration with its figures (or handed over by it),
// taps on the real art, and ticks until the next thing can be done. It hands back to the real
// celebration.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "levels/asset_faults.hpp"
#include "levels/level3/step6.hpp"
#include "levels/level3/step7.hpp"
#include "levels/level_world.hpp"
#include "levels/scene_player.hpp"

namespace level3_tests {

// Level 3 with the game's own classes and art.
class Level3World : public levels_tests::LevelWorld {
 public:
  explicit Level3World(std::uint64_t seed = 1) : LevelWorld({QUILLABY_ASSETS_DIR}, {}, seed) {}

  std::vector<std::string> assetFaults(const std::vector<std::string>& names) {
    return levels_tests::assetFaults(host.library(), names);
  }
};

// Where a missed drop lands: the wall above the table, away from every place.
constexpr double kMissX = 420, kMissY = 250;

class BandsPlayer : public levels_tests::ScenePlayer<BandsPlayer, Step7_Quillaby> {
 public:
  explicit BandsPlayer(std::uint64_t seed = 1)
      : owned_(std::make_unique<Level3World>(seed)), world(*owned_) {}
  // On a run's world, where the scenes before it hand over to it.
  explicit BandsPlayer(levels_tests::LevelWorld& shared) : world(shared) {}

  // The celebration hands over with the level's figures.
  std::shared_ptr<Step7_Quillaby> enter(int secondsLeft = 500, int barFrame = 13, int score = 200) {
    Quillaby::isPlayed = true;
    return enterScene(7, secondsLeft, barFrame, score);
  }

  bool stands(const std::string& path, const std::string& label) {
    return clip(path).currentFrameLabel() == label;
  }
  bool ready() {
    return !left() && scene->canPick && !scene->dragObject && !(scene->t1 && scene->t1->isPlaying());
  }
  std::string carousel() { return clip("bandMc.bandMc1").currentLabel(); }

  // A tap that must land on the element itself.
  void tapOwn(const std::string& path) {
    const auto got = world.host.tap(path);
    const auto dot = path.rfind('.');
    const std::string own = dot == std::string::npos ? path : path.substr(dot + 1);
    EXPECT_EQ(got ? got->name() : "", own) << "a tap on " << path;
  }
  // Picks with a tap, then a tick so the image follows the pointer, then drops with a tap.
  void carryTo(const std::string& from, const std::string& to) {
    tapOwn(from);
    world.host.tick();
    world.host.tap(to);
  }

  void waitForBandPanel() {
    world.until([&] { return ready() && stands("bandMc", "canAct"); }, 400, "the band panel");
  }
  void waitForCarousel() {
    world.until(
        [&] {
          return ready() && clip("bandMc.bandMc1").currentFrameLabel().rfind("fr_", 0) == 0 &&
                 clip("bandMc.bandMc1").currentFrameLabel().size() == 4;
        },
        60, "the carousel rests");
  }

  // One band from the panel's arrival to the friend leaving: turned `turns` times forward.
  void makeBand(int turns) {
    waitForBandPanel();
    for (int i = 0; i < turns && carousel() != "fr_4"; ++i) {
      tapOwn("Next");
      waitForCarousel();
    }
    const std::string band = carousel();
    carryTo("hitBand", "hitPlace");
    EXPECT_TRUE(element("friendBand").visible());
    EXPECT_EQ(clip("friendBand").currentLabel(), band);
    world.until([&] { return ready() && stands("popMc", "end"); }, 200, "the letters panel");
    const auto pieces = scene->arr5;
    EXPECT_EQ(pieces, Step7_Quillaby::recipe(band).panel);
    for (const auto& piece : pieces) {
      carryTo("popMc.letterMc." + piece, "hitPlace");
      EXPECT_EQ(clip("popMc.letterMc." + piece).currentFrame(), 3) << piece;
    }
    EXPECT_TRUE(scene->arr4.empty());
    world.until([&] { return ready() && scene->nextActionH == "wantBand" && stands("bubbleH", "canAct"); },
                400, "a friend asks");
    EXPECT_EQ(clip("bubbleH.hint").currentLabel(), band);
    carryTo("hitPlace", "pomsy.hit");
    EXPECT_FALSE(scene->dragObject);
    const std::string who = scene->friendName;
    EXPECT_EQ(clip("pomsy1").currentLabel(), who + "Anim");
    world.until([&] { return clip(who).currentLabel() == "goAnim"; }, 200, "the friend leaves");
  }

  // A food break, if one has been asked for: the juice or the candy given to Pomsy.
  bool feed() {
    world.until(
        [&] {
          return left() || scene->isHappy || (ready() && stands("bandMc", "canAct")) ||
                 (ready() && stands("foodMc", "end"));
        },
        400, "a food break or the next band");
    if (left() || !stands("foodMc", "end")) return false;
    const bool juice = scene->nextActionH == "wantJuice";
    tapOwn("hitFood");
    world.host.tick();
    EXPECT_EQ(scene->dragObject ? scene->dragObject->name() : "", juice ? "Djuice" : "Dcandy");
    world.host.tap("pomsy.hit");
    EXPECT_FALSE(scene->dragObject);
    EXPECT_EQ(scene->currentPomsy->currentLabel(), juice ? "juiceAnim" : "candyAnim");
    return true;
  }

 private:
  std::unique_ptr<Level3World> owned_;  // the world of its own, if any

 public:
  levels_tests::LevelWorld& world;
};

}  // namespace level3_tests
