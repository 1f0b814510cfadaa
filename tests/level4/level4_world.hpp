#pragma once
// Level 4 on the headless host with the real controller and the game's art: the bus trip, the
// carnival ride, and the food stall. Until the food stall's own class is registered, its stretch
// is a stand-in that takes the level up where the bus trip left it, serves its six customers
// after two seconds (600 points and 24 bar frames) and hands the level back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "levels/asset_faults.hpp"
#include "levels/hand_over.hpp"
#include "levels/level_world.hpp"
#include "sound/sound_controller.hpp"

namespace level4_tests {

// The food stall, as far as the bus trip sees it: built with the level's clock, bar and score,
// and back with 600 points and 24 bar frames more, two seconds later.
class StallStandIn : public Step_Quillaby {
 public:
  static constexpr int kTicks = 50;
  static constexpr int kPoints = 600;
  static constexpr int kBarFrames = 24;
  StallStandIn() : builtPlayed(Quillaby::isPlayed), builtPlayed1(Quillaby::isPlayed1) {}
  bool builtPlayed;
  bool builtPlayed1;
  int ticks = 0;
  void onEnter(engine::Event&) override {
    if (++ticks != kTicks) return;
    ::handOver(*this, 10,
               Carried{Quillaby::lTime - kTicks / 25, std::min(100, Quillaby::barFrame + kBarFrames),
                       Quillaby::totalScore4 + kPoints},
               {.stop = {SoundController_Quillaby::SOUND_NATURE}});
  }
};

class Level4World : public levels_tests::LevelWorld {
 public:
  explicit Level4World(std::uint64_t seed = 1)
      : LevelWorld(
            {QUILLABY_ASSETS_DIR},
            [](engine::AssetLibrary& lib) {
              if (!lib.hasClass("Step10_Quillaby")) lib.registerClass<StallStandIn>("Step10_Quillaby");
            },
            seed) {}

  // Whether the food stall's stretch is the stand-in.
  [[nodiscard]] bool stallStandsIn() { return scene<StallStandIn>() != nullptr; }

  // The asset checker's faults that name one of `names`.
  std::vector<std::string> assetFaults(const std::vector<std::string>& names) {
    return levels_tests::assetFaults(host.library(), names);
  }

  // The index of the last trace line from `from` on that says the scene `name` was built, or
  // the trace's end when there is none.
  [[nodiscard]] std::size_t builtAt(const std::string& name, std::size_t from = 0) const {
    const auto lines = traceFrom(from);
    for (std::size_t i = lines.size(); i-- > 0;) {
      if (lines[i] == "scene " + name) return from + i;
    }
    return host.trace().size();
  }
};

}  // namespace level4_tests
