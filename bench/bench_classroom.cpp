// The real game headless, as `quillaby --headless` runs it: the shell, the game module, the
// shipped art and the generated recordings. From the title screen to the classroom, then its
// first 4,000 ticks (160 seconds of play, nobody tapping), with and without the mix kept (the
// runner's --audio-out). Each repetition is a fresh run, so every one times the same ticks.

#include <benchmark/benchmark.h>

#include <sstream>

#include "headless/headless_host.hpp"
#include "shell/shell.hpp"

namespace {

constexpr int kTicks = 4000;

// The preloader, the title screen's Play and the level card's Start.
constexpr const char* kToTheClassroom =
    "wait 136\n"
    "tap start2\n"
    "wait 30\n"
    "tap BtnPlay\n"
    "waitfor btnStart\n"
    "wait 10\n"
    "tap btnStart\n"
    "waitfor btnPause\n";

void BM_ClassroomTicks(benchmark::State& state) {
  const bool keepMix = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<host::HeadlessHost>(1, nullptr, keepMix);
    host->loadSounds(host::resolveSoundsDir(""));
    host->loadAssets(host::resolveAssetsDir(""));
    host->start(shell::start);
    std::istringstream script(kToTheClassroom);
    const host::ScriptResult result = host->runScript(script);
    if (!result.ok) {
      state.SkipWithError(result.message.c_str());
      return;
    }
    state.ResumeTiming();
    host->tick(kTicks);
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
  state.counters["ticks_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kTicks, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClassroomTicks)
    ->ArgName("mix")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace
