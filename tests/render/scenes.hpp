/*
 * Builds shapes without any asset files and turns colours and pixels into comparable numbers. A
 * colour becomes a solid paint, a paint fills a primitive, primitives form a drawing, and a shape
 * places that drawing on the stage. Rgba covers the other end, converting both the expected colour
 * and the pixel read back into the same four integers.
 */
#pragma once
// Small display trees made in code for the render tests: shapes with hand-built drawings.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/display.hpp"
#include "engine/drawing.hpp"

namespace render_test {

inline const engine::Color kRed{1, 0, 0, 1};
inline const engine::Color kBlue{0, 0, 1, 1};
inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Color kBlack{0, 0, 0, 1};

inline engine::Paint solid(engine::Color c) {
  engine::Paint p;
  p.kind = engine::Paint::Kind::Solid;
  p.color = c;
  return p;
}

inline engine::Primitive rectItem(double x, double y, double w, double h, engine::Color c) {
  engine::Primitive p;
  p.kind = engine::Primitive::Kind::Rect;
  p.rect = {x, y, w, h};
  p.fill = solid(c);
  return p;
}

inline engine::Primitive ellipseItem(double cx, double cy, double r, engine::Color c) {
  engine::Primitive p;
  p.kind = engine::Primitive::Kind::Ellipse;
  // An ellipse is given by its bounding box, so centre 0 and radius 40 become -40, -40, 80, 80.
  p.rect = {cx - r, cy - r, 2 * r, 2 * r};
  p.fill = solid(c);
  return p;
}

inline engine::DrawingPtr drawingOf(std::initializer_list<engine::Primitive> items) {
  auto d = std::make_shared<engine::Drawing>();
  d->name = "test";
  d->items = items;
  return d;
}

inline std::shared_ptr<engine::Shape> shapeOf(engine::DrawingPtr d, double x = 0, double y = 0) {
  auto s = std::make_shared<engine::Shape>(std::move(d));
  s->setX(x);
  s->setY(y);
  return s;
}

inline std::shared_ptr<engine::Shape> rectShape(double x, double y, double w, double h,
                                                engine::Color c = kRed) {
  // The rectangle is drawn at the local origin and placed by the shape, so scaling and rotation
  // act about its top left corner.
  return shapeOf(drawingOf({rectItem(0, 0, w, h, c)}), x, y);
}

// A pixel as four 0..255 channels.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  static Rgba of(std::uint32_t p) {
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
            static_cast<int>(p >> 24)};
  }
  static Rgba of(engine::Color c) {
    // Rounds to the nearest step: 0.5 becomes 128.
    auto ch = [](double v) { return static_cast<int>(v * 255.0 + 0.5); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
  }
  // Every channel, alpha included, must be within the tolerance; 0 asks for equality.
  [[nodiscard]] bool near(const Rgba& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance && std::abs(a - o.a) <= tolerance;
  }
  friend std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ", a " << p.a << ")";
  }
};

inline const Rgba kWhitePx = Rgba::of(kWhite);
inline const Rgba kRedPx = Rgba::of(kRed);
inline const Rgba kBluePx = Rgba::of(kBlue);

}  // namespace render_test
