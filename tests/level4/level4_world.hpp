#pragma once
// Level 4 on the headless host with the real controller and the game's art. The bus trip that
// hands over to the carnival ride and takes it back is a stand-in that records how it was built,
// so that the ride is tested from its hand-off to its hand-back.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "levels/asset_faults.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "levels/level_world.hpp"

namespace level4_tests {

// The bus trip, as far as the ride sees it: built, with the visit flags it was built with and
// where the trace stood then.
class BusTripStandIn : public Step_Quillaby {
 public:
  BusTripStandIn()
      : builtPlayed(Quillaby::isPlayed), builtPlayed1(Quillaby::isPlayed1), builtAt(traceSize ? traceSize() : 0) {}
  bool builtPlayed;
  bool builtPlayed1;
  std::size_t builtAt;
  int ticks = 0;
  void onEnter(engine::Event&) override { ++ticks; }
  static inline std::function<std::size_t()> traceSize;
};

class Level4World : public levels_tests::LevelWorld {
 public:
  explicit Level4World(std::uint64_t seed = 1)
      : LevelWorld(
            {QUILLABY_ASSETS_DIR},
            [](engine::AssetLibrary& lib) { lib.registerClass<BusTripStandIn>("Step8_Quillaby"); }, seed) {
    BusTripStandIn::traceSize = [this] { return host.trace().size(); };
  }
  ~Level4World() { BusTripStandIn::traceSize = nullptr; }

  // The asset checker's faults that name one of `names`.
  std::vector<std::string> assetFaults(const std::vector<std::string>& names) {
    return levels_tests::assetFaults(host.library(), names);
  }
};

}  // namespace level4_tests
