#pragma once
// Level 2 on the headless host with the real controller and the game's art. The party room that
// the sunrise and the flower card hand over to is a stand-in that records how it was built, so
// that these scenes are tested up to their hand-over points.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "levels/asset_faults.hpp"
#include "levels/level_world.hpp"

namespace level2_tests {

// The party room, as far as the scenes before it see it: built, with the half it was built for.
class PartyRoomStandIn : public Step_Quillaby {
 public:
  PartyRoomStandIn() : builtReturning(Quillaby::isPlayed), builtPaused(Quillaby::Paused) {}
  bool builtReturning;
  bool builtPaused;
  int ticks = 0;
  void onEnter(engine::Event&) override { ++ticks; }
};

class Level2World : public levels_tests::LevelWorld {
 public:
  explicit Level2World(std::uint64_t seed = 1)
      : LevelWorld(
            {QUILLABY_ASSETS_DIR},
            [](engine::AssetLibrary& lib) { lib.registerClass<PartyRoomStandIn>("Step4_Quillaby"); }, seed) {}

  // The asset checker's faults that name one of `names`.
  std::vector<std::string> assetFaults(const std::vector<std::string>& names) {
    return levels_tests::assetFaults(host.library(), names);
  }
};

}  // namespace level2_tests
