#pragma once
// What every game world of the tests stands on: the headless host, a small shell that reports its
// state (so the Back key acts) with the controller on it, the shared state put back to its start
// values on the way in and on the way out, a short tone for every recording of the catalogue (so
// every sound and music shows in the trace), and readings of the trace and of the controller's
// children. A fixture derives from GameWorld and adds only its own art, classes and helpers.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"
#include "game/container.hpp"
#include "game/quillaby.hpp"
#include "headless/headless_host.hpp"
#include "shell/game_entry.hpp"

namespace test_support {

// The shell beneath the controller, with the state the Back key reads.
class FakeShell : public engine::MovieClip, public shell::ShellView {
 public:
  [[nodiscard]] const std::string& shellGameState() const override { return state; }
  std::string state = "play";
};

// A trace line without its tick: "12 sound SOUND_CLICK play" -> "sound SOUND_CLICK play".
inline std::string withoutTick(const std::string& line) {
  const auto space = line.find(' ');
  return space == std::string::npos ? line : line.substr(space + 1);
}

class GameWorld {
 public:
  explicit GameWorld(std::uint64_t seed = 1) : host(seed) { Quillaby::restoreStartValues(); }
  ~GameWorld() { Quillaby::restoreStartValues(); }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // A short tone for every recording of the catalogue, so that plays happen and are traced.
  void addTones() {
    auto addTone = [&](const char* assetClass) {
      host.mixer().library().add(
          std::make_shared<engine::Sound>(assetClass, std::vector<std::int16_t>(2205, 800)));
    };
    for (const auto& e : SoundController_Quillaby::kMusics) addTone(e.assetClass);
    for (const auto& e : SoundController_Quillaby::kSounds) addTone(e.assetClass);
  }

  // A fresh shell on the stage, and `controller` on it.
  void putOnShell(std::shared_ptr<Quillaby> controller) {
    shell = std::make_shared<FakeShell>();
    host.stage().addChild(shell);
    game = std::move(controller);
    shell->addChild(game);
  }
  // The game's own controller, made by the class table, on the shell and started as the shell
  // starts it (Main; the shell's state is "play" from then on).
  void startController() {
    putOnShell(host.library().createAs<Quillaby>("Quillaby"));
    game->Main();
  }

  // The symbol of the scene the game shows ("" between scenes).
  [[nodiscard]] std::string sceneShown() const {
    return game && game->container && game->container->step ? game->container->step->symbolName() : "";
  }

  // The running scene as `Scene`, or nullptr.
  template <class Scene>
  [[nodiscard]] std::shared_ptr<Scene> scene() const {
    return game->container ? std::dynamic_pointer_cast<Scene>(game->container->step) : nullptr;
  }

  // The controller's children, bottom first: the scene container as "container", a screen by its
  // class name, anything else by its name.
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

  // Where the trace stands now, to read on from later.
  [[nodiscard]] std::size_t mark() const { return host.trace().size(); }
  // Trace lines, without their ticks, from line `from` on.
  [[nodiscard]] std::vector<std::string> traceFrom(std::size_t from) const {
    std::vector<std::string> out;
    const auto& t = host.trace();
    for (std::size_t i = from; i < t.size(); ++i) out.push_back(withoutTick(t[i]));
    return out;
  }
  // Those of them that begin with `prefix` ("sound " gives the sound lines).
  [[nodiscard]] std::vector<std::string> traced(const std::string& prefix, std::size_t from = 0) const {
    std::vector<std::string> out;
    for (auto& line : traceFrom(from)) {
      if (line.rfind(prefix, 0) == 0) out.push_back(std::move(line));
    }
    return out;
  }
  // The sounds (`kind` "sound") or music ("music") started or stopped from a mark on, by
  // constant: {"SOUND_SELECTION"}.
  [[nodiscard]] std::vector<std::string> started(const char* kind, std::size_t from) const {
    return constants(kind, " play", from);
  }
  [[nodiscard]] std::vector<std::string> stopped(const char* kind, std::size_t from) const {
    return constants(kind, " stop", from);
  }
  [[nodiscard]] std::vector<std::string> soundsPlayed(std::size_t from) const {
    return started("sound", from);
  }
  [[nodiscard]] std::vector<std::string> musicPlayed(std::size_t from) const {
    return started("music", from);
  }
  [[nodiscard]] std::vector<std::string> soundsStopped(std::size_t from) const {
    return stopped("sound", from);
  }

  // Ticks until `done` holds, looking before each of at most `limit` ticks and once after them;
  // returns the ticks taken, or -1 when it never held.
  template <class F>
  int tickUntil(F&& done, int limit = 400) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      if (n < limit) host.tick();
    }
    return -1;
  }

  [[nodiscard]] const std::vector<std::string>& errors() { return host.runtime().errors(); }
  [[nodiscard]] const std::vector<std::string>& urls() { return host.platform().openedUrls; }

  host::HeadlessHost host;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<Quillaby> game;

 private:
  // The constants of the `kind` lines ("sound SOUND_CLICK play ...") whose verb is `verb`.
  [[nodiscard]] std::vector<std::string> constants(const char* kind, const char* verb,
                                                   std::size_t from) const {
    std::vector<std::string> out;
    const std::string prefix = std::string(kind) + " ";
    const std::string v = verb;
    for (const auto& line : traced(prefix, from)) {
      const auto end = line.find(' ', prefix.size());
      if (end != std::string::npos && line.compare(end, v.size(), v) == 0)
        out.push_back(line.substr(prefix.size(), end - prefix.size()));
    }
    return out;
  }
};

}  // namespace test_support
