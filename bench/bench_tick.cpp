// The tick: a stage of 500 playing clips with nested children and frame scripts, and building
// and tearing down a scene-sized tree of 300 objects.

#include <benchmark/benchmark.h>

#include "engine/builders.hpp"
#include "engine/library.hpp"
#include "engine/runtime.hpp"

using namespace engine;

namespace {

// A span whose child moves, turns and grows across it, so the timeline animates it every frame.
Span span(Span::Kind kind, const std::string& name, const std::string& ref, int first, int last) {
  Span s = testing_support::placed(kind, name, ref, first, last);
  s.keys.front().tween = Ease::Linear;
  s.keys.push_back({last, {30, 10, 1.2, 1.2, 20, 1}, Ease::None});
  return s;
}

// A clip with a script on every fifth frame, like the art's callbacks.
class Scripted : public MovieClip {
 public:
  Scripted() {
    for (int f = 1; f <= 20; f += 5) addFrameScript(f, [this] { ++calls; });
  }
  int calls = 0;
};

void buildLibrary(AssetLibrary& lib) {
  auto d = testing_support::blob();
  lib.addDrawing(d);
  auto leaf = std::make_shared<Symbol>();
  leaf->name = "Leaf";
  leaf->frames = 10;
  Span body = span(Span::Kind::Drawing, "", "blob", 1, 10);
  body.drawing = d;
  leaf->layers.push_back({"body", {body}});
  lib.addSymbol(leaf);

  auto pose = std::make_shared<Symbol>();
  pose->name = "Pose";
  pose->frames = 20;
  pose->labels = {{"normal", 1}, {"watch", 11}};
  pose->layers.push_back({"arm", {span(Span::Kind::Instance, "hand", "Leaf", 1, 20)}});
  pose->layers.push_back({"face",
                          {span(Span::Kind::Instance, "face", "Leaf", 1, 10),
                           span(Span::Kind::Instance, "face", "Leaf", 11, 20)}});
  lib.addSymbol(pose);
  lib.registerClass<Scripted>("Pose");
}

void BM_Tick500Clips(benchmark::State& state) {
  Runtime rt;
  buildLibrary(rt.library());
  // 167 poses, each holding a hand and a face clip that hold a drawing: 501 playing clips.
  for (int i = 0; i < 167; ++i) rt.stage().addChild(rt.library().create("Pose"));
  for (auto _ : state) rt.stage().tick();
  state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Tick500Clips);

void BM_BuildAndTearDownSceneTree(benchmark::State& state) {
  Runtime rt;
  buildLibrary(rt.library());
  for (auto _ : state) {
    auto scene = std::make_shared<MovieClip>();
    // 60 poses of 5 objects each (the pose, its hand and face clips and their drawings): 300.
    for (int i = 0; i < 60; ++i) scene->addChild(rt.library().create("Pose"));
    rt.stage().addChild(scene);
    rt.stage().removeChild(scene.get());
    scene->removeChildren();
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BM_BuildAndTearDownSceneTree)->Unit(benchmark::kMicrosecond);

}  // namespace
