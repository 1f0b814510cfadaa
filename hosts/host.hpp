#pragma once
// The two hosts drive one interface: they make the runtime (stage, library, platform services,
// mixer), call the game's start function to put the first objects on the stage, and then feed
// it ticks and input. The command line says which host runs; neither is chosen silently.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime.hpp"

namespace host {

struct HostOptions {
  std::uint64_t seed = 1;
  std::string assetsDir;  // folder of asset JSON files (default: beside the executable, else the source tree)
  std::string soundsDir;  // folder of generated recordings
  std::string rootSymbol;  // run this symbol as the stage's only child (demonstrations, art checks)
  std::string scriptFile;  // headless: script to run ("-" or empty: standard input)
  std::string traceFile;   // headless: where the trace goes ("-": standard output)
  std::string audioOut;    // headless: write the whole run's mix to this WAV file
  int maxTicks = 0;        // headless without a script: ticks to run (0: none)
  int screenWidth = 800;   // headless: the screen's size in pixels, as the game is told it
  int screenHeight = 480;
  bool strictTimeline = true;  // a bad go-to throws (true) or is reported once and ignored
};

// Puts the game (or the demonstration root) on the stage. Called once the runtime stands.
using StartFn = std::function<void(engine::Runtime&)>;

// Runs without a window or audio device, driven by a script; returns the process exit code.
int runHeadless(const HostOptions& options, const StartFn& start);
// Opens the window host; returns the process exit code.
int runWindow(const HostOptions& options, const StartFn& start);

}  // namespace host
