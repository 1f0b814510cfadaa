// The whole game, from the shell's preloader through the four levels to the win screen, played
// as the whole game's test plays it (the tests' players, seed 7), with every tick timed and
// charged to the scene it ran in:
//
//   BM_WholeGame/mode:0     ticks only: each scene's busiest moment (the 50 ticks in a row that
//                           took longest) as ticks a second, and its mean.
//   BM_WholeGame/mode:1     every tick composited and presented in an SDL window by the window's
//   BM_WholeGame/mode:2     compositor, by the renderer or blended in memory: each scene's worst
//                           main-thread frame (the tick, the compositing and the present), the
//                           worst compositing alone and in a frame that made no new picture
//                           (blend), the picture cache's and the process's peak memory.
//
// Run each under a display, one at a time (the peak memory is the process's), for example
//   xvfb-run -a -s "-screen 0 1280x800x24" build/release-tests/bin/bench_game --benchmark_filter=mode:2
// A table of the scenes goes to standard output; the counters are the worst over every scene.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/module.hpp"
#include "engine/render.hpp"
#include "engine/sdl/window_compositor.hpp"
#include "level1/classroom_player.hpp"
#include "level2/level2_player.hpp"
#include "level3/celebration_player.hpp"
#include "level4/bus_player.hpp"
#include "level4/ride_player.hpp"
#include "level4/stall_player.hpp"
#include "shell/preloader.hpp"
#include "shell/shell.hpp"

// The game module's entry, linked into this program.
extern "C" void quillaby_module_register(engine::ModuleClasses& classes, engine::AssetLibrary& library);

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// The process's peak resident memory in MB (VmHWM).
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

constexpr std::size_t kBusiest = 50;  // ticks: two seconds of play

// What one scene's ticks cost.
struct SceneTimes {
  std::vector<double> ticks;  // seconds each tick took, in order
  double worstTick = 0;
  double worstFrame = 0;  // tick, compositing and present
  double worstCompose = 0;
  double worstBlend = 0;  // compositing in a frame that made no picture
  int worstFrameTick = 0;

  [[nodiscard]] double busiestTicksPerSecond() const {
    if (ticks.empty()) return 0;
    const std::size_t n = std::min(kBusiest, ticks.size());
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      sum += ticks[i];
      if (i >= n) sum -= ticks[i - n];
      if (i + 1 >= n) most = std::max(most, sum);
    }
    return most > 0 ? static_cast<double>(n) / most : 0;
  }
  [[nodiscard]] double meanTicksPerSecond() const {
    double sum = 0;
    for (double t : ticks) sum += t;
    return sum > 0 ? static_cast<double>(ticks.size()) / sum : 0;
  }
};

enum class Mode { Headless, Window, Memory };

// The whole game's run, the tests' players doing what a child does.
class Run {
 public:
  // The game's own recordings in place of the tests' tones, as the game holds them.
  explicit Run(Mode mode) : mode_(mode), world(levels_tests::LevelWorld::FromTheShell{}, 7) {
    world.host.loadSounds(host::resolveSoundsDir(""));
  }
  ~Run() {
    compositor_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || renderer_) SDL_Quit();
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  std::string open() {
    if (mode_ == Mode::Headless) return {};
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
    window_ = SDL_CreateWindow("Quillaby bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                               SDL_WINDOW_SHOWN);
    if (!window_) return std::string("no window: ") + SDL_GetError();
    // The window host's two ways: the renderer it finds (on a display without a GPU, the GL of the
    // X server's software rasteriser), or, where there is no GPU renderer, SDL's software one
    // blending in memory.
    if (mode_ == Mode::Memory) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) return std::string("no renderer: ") + SDL_GetError();
    compositor_ = std::make_unique<engine::sdl::WindowCompositor>(
        renderer_,
        mode_ == Mode::Memory ? engine::sdl::Compositing::Memory : engine::sdl::Compositing::Renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    renderer = info.name;
    return {};
  }

  void play() {
    world.host.setPrefetchArt(true);  // as the game does: one art file a tick until all are read
    world.host.setTickObserver([this](double seconds) { afterTick(seconds); });
    shell::ShellOptions options;
    options.linkedGame = &quillaby_module_register;
    std::shared_ptr<shell::MainClass> shellMain;
    world.host.start([&](engine::Runtime& rt) { shellMain = shell::startWith(rt, options); });
    using StartClip = shell::Sorvik_preloader_BarDisplay_sg_gfxprecopy_64;
    world.until([&] { return engine::Element<StartClip>(*shellMain->bar, "bar")->armed(); }, 300,
                "the preloader's start button");
    world.host.tap("start2");
    world.until([&] { return shellMain->game() != nullptr; }, 10, "the game is built");
    world.game = std::dynamic_pointer_cast<Quillaby>(shellMain->loadedObject);
    world.host.tick();

    level1_tests::ClassroomPlayer classroom(world);
    classroom.enterClassroom();
    classroom.firstHalf();
    classroom.tapIn("paper1");
    classroom.professions();
    classroom.secondHalf();
    classroom.waitUntil([] { return Quillaby::starFlag; }, 200);
    world.host.tap("btnNext");

    level2_tests::Level2Player level2(world);
    level2.play();
    level2.panel();
    world.host.tap("levelUp.scoreBox.btnNext");

    level3_tests::Level3Player level3(world);
    start();
    level3.room = world.scene<Step6_Quillaby>();
    level3.playRoomUntil([&] { return level3.roomLeft(); }, 3000);
    level3.playTheBandGame();
    level3.playRoomUntil([&] { return level3.atPanel(); }, 20000);
    world.host.tap("levelUp.scoreBox.btnNext");

    level4_tests::BusPlayer bus(world);
    level4_tests::StallPlayer stall(world);
    level4_tests::RidePlayer ride(world);
    start();
    bus.take();
    bus.playVisit();
    stall.take();
    stall.playThrough();
    bus.take();
    bus.playVisit();
    ride.take();
    ride.playThrough();
    bus.take();
    bus.playVisit();
    world.until([] { return Quillaby::starFlag; }, 200, "the stars are shown");
    world.host.tap("levelUp.scoreBox.btnNext");
    world.until([] { return Quillaby::starFlag; }, 200, "the win screen's stars");
    world.host.setTickObserver(nullptr);
    won = world.game->GameState == "win";
  }

  Mode mode_;
  level4_tests::Level4World world;
  std::map<std::string, SceneTimes> scenes;
  std::vector<std::string> order;  // scenes as first entered
  std::string renderer = "none";
  double peakCacheMegabytes = 0;
  bool won = false;

 private:
  void start() {
    world.host.waitFor("btnStart");
    world.host.tap("btnStart");
  }

  // The scene's symbol, or the screen the game shows between scenes.
  std::string sceneName() const {
    if (!world.game) return "shell";
    if (world.game->container && world.game->container->step) {
      if (auto* clip = dynamic_cast<engine::MovieClip*>(world.game->container->step.get()))
        return clip->symbolName();
    }
    return "screens";
  }

  void afterTick(double tickSeconds) {
    const std::string name = sceneName();
    auto [it, fresh] = scenes.try_emplace(name);
    if (fresh) order.push_back(name);
    SceneTimes& scene = it->second;
    scene.ticks.push_back(tickSeconds);
    scene.worstTick = std::max(scene.worstTick, tickSeconds);
    if (!compositor_) return;
    const auto made = [] {
      const engine::RenderStats r = engine::renderStats();
      return r.drawingsRasterised + r.textsRasterised + r.glowsBuilt;
    };
    const auto madeBefore = made();
    const auto began = Clock::now();
    compositor_->compose(world.host.stage());
    const double composed = since(began);
    if (made() == madeBefore) scene.worstBlend = std::max(scene.worstBlend, composed);
    SDL_RenderPresent(renderer_);
    SDL_PumpEvents();
    const double frame = tickSeconds + since(began);
    scene.worstCompose = std::max(scene.worstCompose, composed);
    if (frame > scene.worstFrame) {
      scene.worstFrame = frame;
      scene.worstFrameTick = static_cast<int>(world.host.tickCount());
    }
    peakCacheMegabytes =
        std::max(peakCacheMegabytes, static_cast<double>(engine::renderStats().cachedBytes) / (1 << 20));
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::sdl::WindowCompositor> compositor_;
};

// What the scenes are in the story.
const char* storyName(const std::string& scene) {
  static const std::map<std::string, const char*> names = {{"Step1_Quillaby", "classroom"},
                                                           {"Step2_Quillaby", "professions"},
                                                           {"Step3_Quillaby", "sunrise"},
                                                           {"Step4_Quillaby", "party room"},
                                                           {"Step5_Quillaby", "flower card"},
                                                           {"Step6_Quillaby", "celebration"},
                                                           {"Step7_Quillaby", "bands"},
                                                           {"Step8_Quillaby", "bus"},
                                                           {"Step9_Quillaby", "ride"},
                                                           {"Step10_Quillaby", "food stall"},
                                                           {"shell", "preloader"},
                                                           {"screens", "title, cards, end"}};
  auto it = names.find(scene);
  return it == names.end() ? "" : it->second;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_WholeGame(benchmark::State& state) {
  const auto mode = static_cast<Mode>(state.range(0));
  // Headless the run is short and the machine may be busy: the median of a few runs.
  const int runs = mode == Mode::Headless ? 5 : 1;
  for (auto _ : state) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> busiest, mean;
    std::map<std::string, SceneTimes> worst;  // frames: the worst of every run
    std::map<std::string, std::size_t> ticks;
    std::string renderer;
    double cachePeak = 0;
    for (int r = 0; r < runs; ++r) {
      Run run(mode);
      if (const std::string error = run.open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
      }
      run.play();
      if (!run.won) {
        state.SkipWithError("the run did not reach the win screen");
        return;
      }
      if (order.empty()) order = run.order;
      renderer = run.renderer;
      cachePeak = std::max(cachePeak, run.peakCacheMegabytes);
      for (const auto& [name, s] : run.scenes) {
        busiest[name].push_back(s.busiestTicksPerSecond());
        mean[name].push_back(s.meanTicksPerSecond());
        ticks[name] = s.ticks.size();
        SceneTimes& w = worst[name];
        if (s.worstFrame > w.worstFrame) {
          w.worstFrame = s.worstFrame;
          w.worstFrameTick = s.worstFrameTick;
        }
        w.worstCompose = std::max(w.worstCompose, s.worstCompose);
        w.worstTick = std::max(w.worstTick, s.worstTick);
        w.worstBlend = std::max(w.worstBlend, s.worstBlend);
      }
    }
    const char* modeName = mode == Mode::Headless ? "headless"
                           : mode == Mode::Window ? "window"
                                                  : "in memory";
    std::printf("\n%s, renderer %s, %d run%s\n%-16s %-18s %6s %10s %10s %8s %9s %11s %9s %8s\n", modeName,
                renderer.c_str(), runs, runs == 1 ? "" : "s", "scene", "", "ticks", "busiest/s", "mean/s",
                "tick ms", "frame ms", "compose ms", "blend ms", "at tick");
    double slowest = 1e18, worstFrame = 0, worstCompose = 0, worstBlend = 0;
    for (const auto& name : order) {
      const double b = median(busiest[name]);
      if (ticks[name] >= kBusiest) slowest = std::min(slowest, b);
      const SceneTimes& w = worst[name];
      worstFrame = std::max(worstFrame, w.worstFrame);
      worstCompose = std::max(worstCompose, w.worstCompose);
      worstBlend = std::max(worstBlend, w.worstBlend);
      std::printf("%-16s %-18s %6zu %10.0f %10.0f %8.2f %9.2f %11.2f %9.2f %8d\n", name.c_str(),
                  storyName(name), ticks[name], b, median(mean[name]), w.worstTick * 1e3, w.worstFrame * 1e3,
                  w.worstCompose * 1e3, w.worstBlend * 1e3, w.worstFrameTick);
    }
    const double peak = peakMegabytes();
    std::printf("peak memory %.1f MB, picture cache at most %.1f MB\n", peak, cachePeak);
    state.counters["slowest_busiest_ticks_per_s"] = slowest;
    state.counters["worst_frame_ms"] = worstFrame * 1e3;
    state.counters["worst_compose_ms"] = worstCompose * 1e3;
    state.counters["worst_blend_ms"] = worstBlend * 1e3;
    state.counters["peak_MB"] = peak;
    state.counters["cache_peak_MB"] = cachePeak;
  }
}
BENCHMARK(BM_WholeGame)
    ->ArgName("mode")
    ->Arg(static_cast<int>(Mode::Headless))
    ->Arg(static_cast<int>(Mode::Window))
    ->Arg(static_cast<int>(Mode::Memory))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
