#pragma once
// The runtime: one per running game (and one per test). It holds the stage, the asset library,
// the ticker, the random source, the platform services, and where errors and trace lines go.
// Display objects reach it through Runtime::current(); there is one live runtime at a time.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/ticker.hpp"

namespace engine {

class Mixer;

struct RuntimeOptions {
  double stageWidth = 800;
  double stageHeight = 480;
  int frameRate = 25;
  std::uint64_t seed = 1;
  // Strict: a go-to to an unknown label or frame throws, so the fault is seen where it happens
  // (the handler that asked stops; the guard around it reports it). Not strict: it is reported
  // once and ignored. A setting of the run, never of the build, so the engine and the game module
  // always agree: the tests and tools run strict; the executable chooses by its own build.
  bool strictTimeline = true;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The live runtime; aborts with a message when there is none.
  static Runtime& current();
  static bool exists();

  [[nodiscard]] Stage& stage() { return *stage_; }
  [[nodiscard]] std::shared_ptr<Stage> stagePtr() { return stage_; }
  [[nodiscard]] AssetLibrary& library() { return library_; }
  [[nodiscard]] Ticker& ticker() { return ticker_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] const RuntimeOptions& options() const { return options_; }
  void setStrictTimeline(bool strict) { options_.strictTimeline = strict; }

  [[nodiscard]] Platform& platform() { return *platform_; }
  void setPlatform(std::shared_ptr<Platform> p);
  // The sound mixer, or nullptr when the game runs silent.
  [[nodiscard]] Mixer* mixer() const { return mixer_; }
  void setMixer(Mixer* m) { mixer_ = m; }

  // A fault that the game survives: a handler that threw, a missing element, a bad go-to. It is
  // written to stderr and the trace.
  void reportError(const std::string& message);
  // The same, only the first time a fault with this key is reported.
  void reportErrorOnce(const std::string& key, const std::string& message);
  [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
  void clearErrors() { errors_.clear(); }

  // What a player would see and hear, one line per event ("sound SOUND_KNOCK play"); the host
  // prefixes the tick. Without a sink trace lines are dropped.
  void setTraceSink(std::function<void(const std::string&)> sink) { traceSink_ = std::move(sink); }
  void trace(const std::string& line);

  // Runs `fn`, reporting (not propagating) anything it throws; `where` names the caller. Every
  // handler, frame script and listener runs through it, so one fault never stops the game.
  template <class F>
  void guard(const char* where, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      reportError(std::string(where) + ": " + e.what());
    } catch (...) {
      reportError(std::string(where) + ": unknown exception");
    }
  }

 private:
  RuntimeOptions options_;
  AssetLibrary library_;
  Ticker ticker_;
  Random random_;
  std::shared_ptr<Platform> platform_;
  Mixer* mixer_ = nullptr;
  std::vector<std::string> errors_;
  std::set<std::string> reportedKeys_;
  std::function<void(const std::string&)> traceSink_;
  std::shared_ptr<Stage> stage_;
  Runtime* previous_ = nullptr;
};

inline Runtime& runtime() {
  return Runtime::current();
}

// Parses the next of the library's art files still waiting (AssetLibrary::loadNextPending); a
// file with faults has each reported as a game error ("assets: FILE: PATH: REASON"). Returns
// whether files remain to be parsed. The hosts call it between ticks while the preloader plays.
bool loadNextArtFile(Runtime& runtime);

}  // namespace engine
