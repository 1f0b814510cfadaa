// The controller's scene switch (the old scene's teardown walk and the new scene's build, as a
// main scene hands over to its mini game and back) for scenes of game-like size, a tick of a
// running scene through the container's relay, and a pause with its still picture.

#include <benchmark/benchmark.h>

#include "engine/builders.hpp"
#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"
#include "game/container.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"

using namespace engine;

namespace {

// A child placed at (x, 40) over its frames.
Span placed(Span::Kind kind, const std::string& name, const std::string& ref, int first, int last, double x) {
  return testing_support::placed(kind, name, ref, first, last, {x, 40, 1, 1, 0, 1});
}

class BenchStep : public Step_Quillaby {
 public:
  void onEnter(Event&) override { ++ticks; }
  int ticks = 0;
};

class BenchScreen : public Screen_Quillaby {};

// Scenes 1 and 2 with `poses` pose clips each, every pose holding two playing clips of its own
// (a character with its face and hand), over a ground drawing.
void buildLibrary(AssetLibrary& lib, int poses) {
  auto d = testing_support::blob();
  lib.addDrawing(d);
  auto part = std::make_shared<Symbol>();
  part->name = "BenchPart";
  part->frames = 6;
  part->layers.push_back({"l", {placed(Span::Kind::Drawing, "", "blob", 1, 6, 0)}});
  part->layers.back().spans[0].drawing = d;
  lib.addSymbol(part);
  auto pose = std::make_shared<Symbol>();
  pose->name = "BenchPose";
  pose->frames = 12;
  pose->layers.push_back({"body", {placed(Span::Kind::Drawing, "", "blob", 1, 12, 0)}});
  pose->layers.back().spans[0].drawing = d;
  pose->layers.push_back({"face", {placed(Span::Kind::Instance, "face", "BenchPart", 1, 12, 0)}});
  pose->layers.push_back({"hand", {placed(Span::Kind::Instance, "hand", "BenchPart", 1, 12, 8)}});
  lib.addSymbol(pose);
  for (const char* name : {"Step1_Quillaby", "Step2_Quillaby"}) {
    auto scene = std::make_shared<Symbol>();
    scene->name = name;
    scene->frames = 1;
    for (int i = 0; i < poses; ++i) {
      scene->layers.push_back(
          {"pose" + std::to_string(i),
           {placed(Span::Kind::Instance, "pose" + std::to_string(i), "BenchPose", 1, 1, (i % 40) * 20.0)}});
    }
    lib.addSymbol(scene);
    lib.registerClass<BenchStep>(name);
  }
  for (const char* name : {"Welcome_Quillaby", "Tutorial_Quillaby", "PauseScreen_Quillaby"}) {
    lib.registerClass<BenchScreen>(name);
  }
}

struct Game {
  explicit Game(int poses) {
    buildLibrary(rt.library(), poses);
    game = std::make_shared<Quillaby>();
    rt.stage().addChild(game);
    game->Main();
    Quillaby::currentLevel = 1;
    game->createTutorial();
    game->startGame();
  }
  ~Game() { Quillaby::restoreStartValues(); }
  Runtime rt;
  std::shared_ptr<Quillaby> game;
};

void BM_SceneSwitch(benchmark::State& state) {
  Game g(static_cast<int>(state.range(0)));
  int next = 2;
  for (auto _ : state) {
    Quillaby::currentLevel = next;
    g.game->startLevel();
    next = 3 - next;
  }
  state.counters["clips"] = static_cast<double>(state.range(0) * 3 + 1);
}
BENCHMARK(BM_SceneSwitch)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_TickOfARunningScene(benchmark::State& state) {
  Game g(static_cast<int>(state.range(0)));
  for (auto _ : state) g.rt.stage().tick();
  benchmark::DoNotOptimize(static_cast<BenchStep&>(*g.game->container->step).ticks);
}
BENCHMARK(BM_TickOfARunningScene)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PauseAndResume(benchmark::State& state) {
  Game g(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    g.game->pauseGame();
    g.game->unpauseGame();
  }
}
BENCHMARK(BM_PauseAndResume)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
