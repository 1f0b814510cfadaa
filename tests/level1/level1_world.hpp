#pragma once
// Level 1 on the headless host with the real controller: a small shell that reports "play" (so
// the Back key acts), the controller on it with the game's class table, stand-ins for the screens
// the game frame has not registered, and a short tone for every recording of the catalogue so
// that every sound and music shows in the trace ("sound SOUND_CLICK play ...").

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"
#include "game/container.hpp"
#include "game/quillaby.hpp"
#include "game/register.hpp"
#include "game/step.hpp"
#include "headless/headless_host.hpp"
#include "shell/game_entry.hpp"

namespace level1_tests {

class FakeShell : public engine::MovieClip, public shell::ShellView {
 public:
  [[nodiscard]] const std::string& shellGameState() const override { return state; }
  std::string state = "play";
};

// Test names from a table's `what` column: "held paper" -> held_paper.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
  std::string name;
  for (const char ch : std::string(param.param.what))
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

// The game frame's art without any level's: the link buttons first, which the end screens place.
inline std::vector<std::filesystem::path> gameFrameArt() {
  const std::filesystem::path assets = QUILLABY_ASSETS_DIR;
  return {assets / "links", assets / "game"};
}

// Everything the game ships.
inline std::vector<std::filesystem::path> allArt() {
  return {QUILLABY_ASSETS_DIR};
}

class Level1World {
 public:
  // `art`: asset files or folders to load, in order. `classes` runs after the game's own table,
  // so a test can put its own classes in (a stand-in scene).
  explicit Level1World(const std::vector<std::filesystem::path>& art,
                       const std::function<void(engine::AssetLibrary&)>& classes = {}, std::uint64_t seed = 1)
      : host(seed) {
    Quillaby::restoreStartValues();
    for (const auto& a : art) host.loadAssets(a);
    auto& lib = host.library();
    game::registerClasses(lib);
    // The screens the game frame has not registered yet stand in as empty screens.
    for (const char* screen : {"PauseScreen_Quillaby", "YouWin_Quillaby", "YouLose_Quillaby"}) {
      if (!lib.hasClass(screen)) lib.registerClass<Screen_Quillaby>(screen);
    }
    if (classes) classes(lib);

    auto addTone = [&](const char* assetClass) {
      host.mixer().library().add(
          std::make_shared<engine::Sound>(assetClass, std::vector<std::int16_t>(2205, 800)));
    };
    for (const auto& e : SoundController_Quillaby::kMusics) addTone(e.assetClass);
    for (const auto& e : SoundController_Quillaby::kSounds) addTone(e.assetClass);

    shell = std::make_shared<FakeShell>();
    host.stage().addChild(shell);
    game = lib.createAs<Quillaby>("Quillaby");
    shell->addChild(game);
    game->Main();
  }
  ~Level1World() { Quillaby::restoreStartValues(); }
  Level1World(const Level1World&) = delete;
  Level1World& operator=(const Level1World&) = delete;

  // The running scene, or nullptr.
  template <class Scene>
  [[nodiscard]] std::shared_ptr<Scene> scene() const {
    return game->container ? std::dynamic_pointer_cast<Scene>(game->container->step) : nullptr;
  }

  // The controller's base screens and overlays, bottom first: by class name, the container as
  // "container".
  [[nodiscard]] std::vector<std::string> screens() const {
    std::vector<std::string> out;
    for (const auto& c : game->children()) {
      if (dynamic_cast<Container_Quillaby*>(c.get())) {
        out.push_back("container");
      } else {
        auto* clip = dynamic_cast<engine::MovieClip*>(c.get());
        out.push_back(clip ? clip->symbolName() : c->name());
      }
    }
    return out;
  }

  // Where the trace stands now, and its lines from a mark on, without their ticks, that begin
  // with a prefix.
  [[nodiscard]] std::size_t mark() const { return host.trace().size(); }
  [[nodiscard]] std::vector<std::string> traced(const std::string& prefix, std::size_t from = 0) const {
    std::vector<std::string> out;
    const auto& t = host.trace();
    for (std::size_t i = from; i < t.size(); ++i) {
      const auto space = t[i].find(' ');
      std::string line = space == std::string::npos ? t[i] : t[i].substr(space + 1);
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
  // The effects and music started from a mark on, by constant: {"SOUND_SELECTION"}.
  [[nodiscard]] std::vector<std::string> started(const char* kind, std::size_t from) const {
    std::vector<std::string> out;
    const std::string prefix = std::string(kind) + " ";
    for (const auto& line : traced(prefix, from)) {
      const auto end = line.find(' ', prefix.size());
      if (end != std::string::npos && line.compare(end, 5, " play") == 0)
        out.push_back(line.substr(prefix.size(), end - prefix.size()));
    }
    return out;
  }
  [[nodiscard]] std::vector<std::string> soundsPlayed(std::size_t from) const {
    return started("sound", from);
  }
  [[nodiscard]] std::vector<std::string> musicPlayed(std::size_t from) const {
    return started("music", from);
  }
  // The sounds stopped from a mark on, by constant.
  [[nodiscard]] std::vector<std::string> soundsStopped(std::size_t from) const {
    std::vector<std::string> out;
    for (const auto& line : traced("sound ", from)) {
      const auto end = line.find(' ', 6);
      if (end != std::string::npos && line.compare(end, 5, " stop") == 0)
        out.push_back(line.substr(6, end - 6));
    }
    return out;
  }

  [[nodiscard]] const std::vector<std::string>& errors() { return host.runtime().errors(); }
  [[nodiscard]] bool cursorVisible() { return host.platform().cursorVisible; }

  host::HeadlessHost host;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<Quillaby> game;
};

}  // namespace level1_tests
