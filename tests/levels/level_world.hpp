#pragma once
// A level's scenes on the headless host with the real controller: a small shell that reports
// "play" (so the Back key acts), the controller on it with the game module's class table, stand-ins
// for the screens the game frame has not registered, and a short tone for every recording of the
// catalogue so that every sound and music shows in the trace ("sound SOUND_CLICK play ...").

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "headless/case_name.hpp"
#include "levels/register.hpp"
#include "support/game_world.hpp"

namespace levels_tests {

using headless_tests::caseName;

// The game frame's art without any level's: the link buttons first, which the end screens place.
inline std::vector<std::filesystem::path> gameFrameArt() {
  const std::filesystem::path assets = QUILLABY_ASSETS_DIR;
  return {assets / "links", assets / "game"};
}

// Everything the game ships.
inline std::vector<std::filesystem::path> allArt() {
  return {QUILLABY_ASSETS_DIR};
}

class LevelWorld : public test_support::GameWorld {
 public:
  // `art`: asset files or folders to load, in order. `classes` runs after the game's own table,
  // so a test can put its own classes in (a stand-in scene).
  explicit LevelWorld(const std::vector<std::filesystem::path>& art,
                      const std::function<void(engine::AssetLibrary&)>& classes = {}, std::uint64_t seed = 1)
      : GameWorld(seed) {
    for (const auto& a : art) host.loadAssets(a);
    auto& lib = host.library();
    levels::registerModule(lib);
    // The screens the game frame has not registered yet stand in as empty screens.
    for (const char* screen : {"PauseScreen_Quillaby", "YouWin_Quillaby", "YouLose_Quillaby"}) {
      if (!lib.hasClass(screen)) lib.registerClass<Screen_Quillaby>(screen);
    }
    if (classes) classes(lib);
    addTones();
    startController();
  }

  // The game's art and the tones, without a controller: the run starts in the game's own shell,
  // whose preloader builds the controller (the whole game's run sets `game` once it stands).
  struct FromTheShell {};
  LevelWorld(FromTheShell, std::uint64_t seed) : GameWorld(seed) {
    for (const auto& a : allArt()) host.loadAssets(a);
    addTones();
  }

  [[nodiscard]] bool cursorVisible() { return host.platform().cursorVisible; }

  // Ticks one at a time until `done` holds; a failure names `what` after `limit` ticks.
  int until(const std::function<bool()>& done, int limit, const char* what) {
    const int n = tickUntil(done, limit);
    if (n < 0) ADD_FAILURE() << what << ": not after " << limit << " ticks";
    return n;
  }

  // Plays on until `done`: each round `meet` meets a need if one stands now (and returns its
  // name), or else one tick passes. A failure names the last need met when `done` has not come
  // after `limit` rounds. Returns the needs met, in order.
  std::vector<std::string> playUntil(const std::function<bool()>& done,
                                     const std::function<std::string()>& meet, int limit) {
    std::vector<std::string> met;
    for (int n = 0; n < limit && !done(); ++n) {
      std::string need = meet();
      if (!need.empty()) {
        met.push_back(std::move(need));
        continue;
      }
      host.tick();
    }
    EXPECT_TRUE(done()) << "not done after " << limit
                        << " rounds; last need met: " << (met.empty() ? "none" : met.back());
    return met;
  }
};

}  // namespace levels_tests
