// The shell's costs: putting it up (the preloader art is already loaded), a tick of the preloader
// animation, and opening the game module (the system's loader and the game's class table).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/module.hpp"
#include "engine/runtime.hpp"
#include "shell/shell.hpp"

namespace {

const std::filesystem::path kPreloaderArt =
    std::filesystem::path(QUILLABY_ASSETS_DIR) / "shell" / "preloader.json";

shell::ShellOptions benchOptions() {
  shell::ShellOptions options;
  options.moduleDir = engine::executableDirectory();
  options.settings.analyticsTrackingIds["android"] = "QB-BENCH";
  return options;
}

void BM_ShellStartUp(benchmark::State& state) {
  engine::Runtime rt;
  rt.library().load(kPreloaderArt);
  const auto options = benchOptions();
  for (auto _ : state) {
    auto main = shell::startWith(rt, options);
    rt.stage().removeChild(main.get());
    benchmark::DoNotOptimize(main);
  }
}
BENCHMARK(BM_ShellStartUp);

// From the first frame to the armed start button: 136 ticks.
void BM_PreloaderToStartButton(benchmark::State& state) {
  engine::Runtime rt;
  rt.library().load(kPreloaderArt);
  const auto options = benchOptions();
  for (auto _ : state) {
    state.PauseTiming();
    auto main = shell::startWith(rt, options);
    state.ResumeTiming();
    for (int i = 0; i < 136; ++i) rt.stage().tick();
    state.PauseTiming();
    rt.stage().removeChild(main.get());
    main.reset();
    state.ResumeTiming();
  }
  state.counters["ticks"] =
      benchmark::Counter(136.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreloaderToStartButton);

// After the first open the library stays loaded, so this is the lookup and the registration.
void BM_OpenGameModule(benchmark::State& state) {
  const auto path = engine::executableDirectory() / "Quillaby.so";
  for (auto _ : state) {
    engine::Runtime rt;
    auto module = engine::LoadedModule::open(path, rt.library());
    benchmark::DoNotOptimize(module);
  }
}
BENCHMARK(BM_OpenGameModule);

}  // namespace
