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

#include "asset_check.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"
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

  // Ticks one at a time until `done` holds; a failure names `what` after `limit` ticks.
  int until(const std::function<bool()>& done, int limit, const char* what) {
    const int n = tickUntil(done, limit);
    if (n < 0) ADD_FAILURE() << what << ": not after " << limit << " ticks";
    return n;
  }

  // The asset checker's faults that name one of `names`.
  std::vector<std::string> assetFaults(const std::vector<std::string>& names) {
    std::ostringstream out;
    assetcheck::checkAssets(host.library(), out);
    std::vector<std::string> ours;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      for (const auto& name : names) {
        if (line.find(name) != std::string::npos) {
          ours.push_back(line);
          break;
        }
      }
    }
    return ours;
  }
};

}  // namespace level2_tests
