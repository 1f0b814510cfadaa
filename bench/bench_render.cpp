// Compositing a scene-sized stage with the software renderer (pictures already made), and
// making every picture of it from nothing.
//
// The scene: a full-stage background, 59 figures of eight items each (ellipses, curved paths,
// gradients, strokes; twelve different drawings, some turned or mirrored, some translucent),
// ten text fields and one glow.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render.hpp"
#include "engine/runtime.hpp"

namespace {

using namespace engine;

Paint solid(double r, double g, double b, double a = 1) {
  Paint p;
  p.kind = Paint::Kind::Solid;
  p.color = {r, g, b, a};
  return p;
}

// Takes a centre and two radii and stores the box around them, since an ellipse item is described
// by its rect: the head, ellipse(45, 50, 32, 34), becomes {13, 16, 64, 68}. It has no stroke
// unless the caller sets one afterwards, as the head does.
Primitive ellipse(double cx, double cy, double rx, double ry, Paint fill) {
  Primitive p;
  p.kind = Primitive::Kind::Ellipse;
  p.rect = {cx - rx, cy - ry, 2 * rx, 2 * ry};
  p.fill = std::move(fill);
  return p;
}

// The stroke is optional. The arms and the smile do the reverse: they pass an empty Paint as the
// fill and carry their colour in the stroke alone.
Primitive path(const std::string& svg, Paint fill, Paint stroke = {}, double width = 0) {
  Primitive p;
  p.kind = Primitive::Kind::Path;
  std::string error;
  parseSvgPath(svg, p.path, error);
  p.fill = std::move(fill);
  p.stroke = std::move(stroke);
  p.strokeWidth = width;
  return p;
}

// A figure about 90 x 140 units: body, head, eyes, smile, arms, a gradient shirt.
DrawingPtr figure(int variant) {
  auto d = std::make_shared<Drawing>();
  d->name = "figure" + std::to_string(variant);
  // Variants 0 to 11 give 0 to 11/12, which keeps every colour derived from it between 0 and 1.
  // Variant 3 gives 0.25: the shirt runs from (0.25, 0.5, 0.75) to (0.75, 0.3, 0.25), and the
  // hair's red is 0.525.
  const double hue = variant / 12.0;
  Paint shirt;
  shirt.kind = Paint::Kind::Linear;
  shirt.from = {0, 60};
  shirt.to = {0, 140};
  shirt.stops = {{0, {hue, 0.5, 1 - hue, 1}}, {1, {1 - hue, 0.3, hue, 1}}};
  d->items.push_back(path("M10 140 C10 90 80 90 80 140 Z", shirt, solid(0.2, 0.1, 0.1), 2));
  d->items.push_back(path("M12 100 C-5 90 -5 70 5 60", {}, solid(0.9, 0.7, 0.6), 6));
  d->items.push_back(path("M78 100 C95 90 95 70 85 60", {}, solid(0.9, 0.7, 0.6), 6));
  Primitive head = ellipse(45, 50, 32, 34, solid(1, 0.85, 0.7));
  head.stroke = solid(0.3, 0.2, 0.1);
  head.strokeWidth = 2;
  d->items.push_back(head);
  d->items.push_back(ellipse(34, 45, 4, 5, solid(0.1, 0.1, 0.2)));
  d->items.push_back(ellipse(56, 45, 4, 5, solid(0.1, 0.1, 0.2)));
  d->items.push_back(path("M32 62 Q45 74 58 62", {}, solid(0.6, 0.1, 0.2), 3));
  d->items.push_back(path("M15 30 C20 5 70 5 75 30 C60 20 30 20 15 30 Z", solid(0.4 + hue / 2, 0.25, 0.1)));
  return d;
}

DrawingPtr background() {
  auto d = std::make_shared<Drawing>();
  d->name = "background";
  Primitive sky;
  sky.kind = Primitive::Kind::Rect;
  sky.rect = {0, 0, 800, 480};
  sky.fill.kind = Paint::Kind::Linear;
  sky.fill.from = {0, 0};
  sky.fill.to = {0, 480};
  sky.fill.stops = {{0, {0.6, 0.85, 1, 1}}, {1, {0.95, 0.95, 0.8, 1}}};
  d->items.push_back(sky);
  d->items.push_back(path("M0 380 C200 330 600 430 800 360 L800 480 L0 480 Z", solid(0.5, 0.8, 0.4)));
  return d;
}

// Builds the scene on the runtime's stage.
void buildScene(Stage& stage) {
  stage.addChild(std::make_shared<Shape>(background()));
  std::vector<DrawingPtr> figures;
  for (int i = 0; i < 12; ++i) figures.push_back(figure(i));
  for (int i = 0; i < 59; ++i) {
    // The 59 shapes share twelve drawings, so figures 0, 12, 24, 36 and 48 all point to the same
    // one.
    auto s = std::make_shared<Shape>(figures[i % figures.size()]);
    // Ten to a row: figure 37 is in column 7 of row 3, at (552, 235). Rows are 75 apart and a
    // figure is about 140 tall, so neighbouring rows overlap and blend.
    s->setX(20 + (i % 10) * 76);
    s->setY(10 + (i / 10) * 75);
    // The three remainders are independent, so some effects combine: figure 31 is both turned and
    // mirrored, figure 52 turned and translucent. Figure 30 meets none of them and carries the
    // glow alone.
    if (i % 7 == 3) s->setRotation(15);
    // The flip is about the figure's own x = 0, so a mirrored figure extends to the left of its x.
    if (i % 9 == 4) s->setScaleX(-1);
    if (i % 5 == 2) s->setAlpha(0.8);
    if (i == 30) {
      GlowFilter glow;
      glow.color = {1, 1, 0.3, 1};
      s->setGlow(glow);
    }
    stage.addChild(s);
  }
  TextStyle style;
  style.size = 22;
  style.color = {0.2, 0.1, 0.4, 1};
  for (int i = 0; i < 10; ++i) {
    auto t = std::make_shared<TextField>();
    t->setSize(150, 60);
    t->setStyle(style);
    // Only two different strings among the ten fields, all in one style and size.
    t->setText(i % 2 ? "Score 1400" : "Well done, friends!");
    t->setX(10 + (i % 5) * 160);
    t->setY(i < 5 ? 400 : 440);
    stage.addChild(t);
  }
}

void BM_CompositeWarm(benchmark::State& state) {
  Runtime runtime;
  buildScene(runtime.stage());
  SoftwareCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  canvas.draw(runtime.stage());  // pictures and textures made here, before the clock runs
  // Drops what the untimed draw counted, so the counters below cover the timed frames alone.
  resetRenderStats();
  for (auto _ : state) {
    canvas.draw(runtime.stage());
    benchmark::DoNotOptimize(canvas.pixelAt(400, 240));
  }
  const RenderStats s = renderStats();
  state.counters["pictures_per_frame"] =
      static_cast<double>(s.picturesDrawn) / static_cast<double>(state.iterations());
  // A total for the whole run, not per frame: anything above zero means pictures were still being
  // made while the clock ran.
  state.counters["rasterised"] = static_cast<double>(s.drawingsRasterised + s.textsRasterised + s.glowsBuilt);
}
// The larger canvas has 5.4 times the pixels of the smaller.
BENCHMARK(BM_CompositeWarm)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_RasteriseCold(benchmark::State& state) {
  Runtime runtime;
  buildScene(runtime.stage());
  SoftwareCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    // Inside the timed loop, so each iteration pays for the clearing, the making of the pictures
    // and the compositing. The stage and canvas are built once and reused.
    clearPictureCache();
    canvas.draw(runtime.stage());
    benchmark::DoNotOptimize(canvas.pixelAt(400, 240));
  }
}
BENCHMARK(BM_RasteriseCold)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
