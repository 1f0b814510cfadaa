// The asset library's costs: loading and checking a file the size of the whole game's art, parsing
// path data, and hit-testing a drawing under the pointer.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/drawing.hpp"
#include "engine/library.hpp"

namespace {

// About the art of four levels: 400 symbols of 4 layers and 3 labels each, 400 drawings.
std::string bigAssetFile(int symbols) {
  std::string drawings, syms;
  for (int i = 0; i < symbols; ++i) {
    const std::string n = std::to_string(i);
    if (i) drawings += ",";
    drawings += "\"d";
    drawings += n;
    drawings += R"(": {"items": [
        {"path": "M 0 -20 L 6 -6 L 20 -6 L 9 3 L 13 18 L 0 9 L -13 18 L -9 3 L -20 -6 L -6 -6 Z", "fill": "#ffd23f", "stroke": "#a06000", "strokeWidth": 2},
        {"path": "M -30 0 A 30 12 0 0 0 30 0 C 30 10 20 20 0 20 S -30 10 -30 0 Z", "fill": "#88f"},
        {"rect": [-10, -10, 20, 20], "radius": 4, "fill": {"linear": [0, -10, 0, 10], "stops": [[0, "#fff"], [1, "#88f"]]}},
        {"text": "Play", "box": [-40, -12, 80, 24], "size": 20, "color": "#333", "align": "center"}]})";
    // Symbols nest in groups of eight, as characters hold their parts.
    const std::string child = i + 1 < symbols && (i + 1) % 8 != 0
                                  ? "\"symbol\": \"S" + std::to_string(i + 1) + "\""
                                  : "\"drawing\": \"d0\"";
    if (i) syms += ",";
    syms += "\"S";
    syms += n;
    syms += R"(": {"frames": 60, "labels": {"a": 1, "b": 20, "c": 40}, "layers": [
        {"name": "back", "spans": [{"frames": [1, 60], "drawing": "d)" +
            n + R"("}]},
        {"name": "child", "spans": [{"frames": [1, 30], )" +
            child + R"(, "name": "kid",
           "keys": [{"frame": 1, "x": 0, "tween": "out"}, {"frame": 15, "x": 100, "tween": "in"}, {"frame": 30, "x": 0}]}]},
        {"name": "text", "spans": [{"frames": [1, 60], "name": "title", "text": {"text": "Hello", "size": 20}}]},
        {"name": "pose", "spans": [{"frames": [1, 19], "drawing": "d0", "name": "pose"},
                                   {"frames": [20, 39], "drawing": "d)" +
            n + R"(", "name": "pose", "at": {"x": 4}},
                                   {"frames": [40, 60], "drawing": "d0", "name": "pose", "at": {"scale": 1.2}}]}]})";
  }
  return "{\"drawings\": {" + drawings + "}, \"symbols\": {" + syms + "}}";
}

void BM_LoadGameSizedArt(benchmark::State& state) {
  const std::string text = bigAssetFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::AssetLibrary lib;
    lib.loadText(text, "big.json");
    benchmark::DoNotOptimize(lib.hasSymbol("S0"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadGameSizedArt)->Arg(400)->Unit(benchmark::kMillisecond);

// A file nobody would write: one object of 100,000 keys (a symbol's labels). Every key is
// checked against the others of its object once, so this loads in well under a second.
void BM_LoadManyKeysInOneObject(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  std::string labels;
  for (int i = 1; i <= keys; ++i) {
    if (i > 1) labels += ", ";
    labels += "\"l" + std::to_string(i) + "\": " + std::to_string(i);
  }
  const std::string text =
      R"({"symbols": {"S": {"frames": )" + std::to_string(keys) + R"(, "labels": {)" + labels + "}}}}";
  for (auto _ : state) {
    engine::AssetLibrary lib;
    lib.loadText(text, "keys.json");
    benchmark::DoNotOptimize(lib.symbol("S")->frameOf("l1"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadManyKeysInOneObject)->Arg(100000)->Unit(benchmark::kMillisecond);

// A chain of symbols each holding the next, far deeper than any scene: refused with one fault
// at the depth limit, found without recursion.
void BM_RefuseADeepChain(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  std::string symbols;
  for (int i = 0; i < depth; ++i) {
    if (i) symbols += ", ";
    symbols +=
        "\"S" + std::to_string(i) + R"(": {"layers": [{"spans": [)" +
        (i + 1 < depth ? R"({"frames": 1, "symbol": "S)" + std::to_string(i + 1) + "\"}" : std::string()) +
        "]}]}";
  }
  const std::string text = R"({"symbols": {)" + symbols + "}}";
  for (auto _ : state) {
    engine::AssetLibrary lib;
    try {
      lib.loadText(text, "chain.json");
      state.SkipWithError("the chain loaded");
    } catch (const engine::AssetLoadError& e) {
      benchmark::DoNotOptimize(e.faults().size());
    }
  }
}
BENCHMARK(BM_RefuseADeepChain)->Arg(30000)->Unit(benchmark::kMillisecond);

// Every span names a symbol that is not there: each is reported, and a few with a suggestion.
void BM_ReportManyUnknownReferences(benchmark::State& state) {
  const int refs = static_cast<int>(state.range(0));
  std::string spans;
  for (int i = 0; i < refs; ++i) {
    if (i) spans += ", ";
    spans += R"({"frames": 1, "symbol": "Missing)" + std::to_string(i) + "\"}";
  }
  std::string known;
  for (int i = 0; i < 1000; ++i) known += ", \"Known" + std::to_string(i) + "\": {}";
  const std::string text = R"({"symbols": {"S": {"layers": [{"spans": [)" + spans + "]}]}" + known + "}}";
  for (auto _ : state) {
    engine::AssetLibrary lib;
    try {
      lib.loadText(text, "refs.json");
    } catch (const engine::AssetLoadError& e) {
      benchmark::DoNotOptimize(e.faults().size());
    }
  }
}
BENCHMARK(BM_ReportManyUnknownReferences)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ParsePathData(benchmark::State& state) {
  const std::string data =
      "M 0 -20 L 6 -6 L 20 -6 L 9 3 L 13 18 L 0 9 L -13 18 L -9 3 L -20 -6 L -6 -6 Z "
      "M -30 0 A 30 12 0 0 0 30 0 C 30 10 20 20 0 20 S -30 10 -30 0 Z q 5 5 10 0 t 10 0 t 10 0 h 5 v 5 z";
  std::vector<engine::PathSegment> out;
  std::string error;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::parseSvgPath(data, out, error));
  }
}
BENCHMARK(BM_ParsePathData);

void BM_HitTestDrawing(benchmark::State& state) {
  engine::AssetLibrary lib;
  lib.loadText(bigAssetFile(1), "one.json");
  auto drawing = lib.drawing("d0");
  // A point inside the curved item's box but outside every shape makes every item test fully.
  const engine::Point miss{-27, 16};
  for (auto _ : state) benchmark::DoNotOptimize(drawing->hitTest(miss));
}
BENCHMARK(BM_HitTestDrawing);

}  // namespace
