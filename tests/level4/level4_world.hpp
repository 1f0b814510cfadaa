#pragma once
// Level 4 on the headless host with the real controller and the game's art: the bus trip, the
// food stall and the carnival ride.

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

class Level4World : public levels_tests::LevelWorld {
 public:
  explicit Level4World(std::uint64_t seed = 1) : LevelWorld({QUILLABY_ASSETS_DIR}, {}, seed) {}
  // The art and the tones, the controller to come from the game's own shell (the whole game's run).
  Level4World(LevelWorld::FromTheShell tag, std::uint64_t seed) : LevelWorld(tag, seed) {}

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
