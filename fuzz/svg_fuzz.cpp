// The SVG path and colour syntax of the drawings: parsed, and a path that parses measured,
// hit-tested and drawn.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/drawing.hpp"
#include "engine/render.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Color color;
  (void)engine::Color::parse(text, color);

  std::vector<engine::PathSegment> path;
  std::string error;
  if (!engine::parseSvgPath(text, path, error) || path.empty()) return 0;
  auto drawing = std::make_shared<engine::Drawing>();
  drawing->name = "fuzz";
  engine::Primitive p;
  p.kind = engine::Primitive::Kind::Path;
  p.path = std::move(path);
  p.fill.kind = engine::Paint::Kind::Solid;
  p.stroke.kind = engine::Paint::Kind::Solid;
  p.strokeWidth = 2;
  drawing->items.push_back(std::move(p));
  const engine::Rect bounds = drawing->bounds();
  if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !std::isfinite(bounds.width) ||
      !std::isfinite(bounds.height)) {
    std::abort();  // a drawing never ends with bounds no arithmetic can use
  }
  (void)drawing->hitTest({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
  auto shape = std::make_shared<engine::Shape>(drawing);
  static engine::SoftwareCanvas canvas(64, 64);  // made once: making one costs more than a drawing
  canvas.clear({1, 1, 1, 1});
  canvas.drawLocal(*shape, 0.5, 0.5);
  return 0;
}
