#pragma once
// Vector drawings as the asset library holds them: paths, rectangles, ellipses and texts with
// solid or gradient fills and strokes. A drawing is immutable once loaded and shared by every
// Shape that shows it; the rasteriser turns it into a picture once per scale.

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

// The sane range of what a drawing or a timeline gives: coordinates, sizes and radii within
// +-kMaxCoordinate stage units, and the other measures below. Past them nothing can be shown,
// and arithmetic on them could leave the range of a picture's pixels.
inline constexpr double kMaxCoordinate = 100000;
inline constexpr double kMaxStrokeWidth = 1000;
inline constexpr double kMaxTextSize = 1000;
inline constexpr double kMaxGlow = 1000;
inline constexpr double kMaxScale = 1000;
inline constexpr double kMaxRotation = 100000;  // degrees

struct Color {
  double r = 0, g = 0, b = 0, a = 1;  // each 0..1, not premultiplied

  // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; returns false on anything else.
  static bool parse(const std::string& text, Color& out);
  bool operator==(const Color&) const = default;
};

struct GradientStop {
  double offset = 0;  // 0..1
  Color color;
};

struct Paint {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  Color color;                      // Solid
  std::vector<GradientStop> stops;  // Linear, Radial
  Point from, to;                   // Linear: the gradient line
  Point center;                     // Radial
  double radius = 0;                // Radial

  [[nodiscard]] bool none() const { return kind == Kind::None; }
};

// A path reduced to absolute move, line, cubic and close segments (SVG arcs and quadratics are
// converted when parsed).
struct PathSegment {
  enum class Op { Move, Line, Cubic, Close };
  Op op = Op::Move;
  Point p1, p2, p3;  // Move/Line use p1; Cubic uses p1, p2 (controls) and p3 (end)
};

// Parses SVG path data ("M 0 0 L 10 0 Q ... A ... Z"). On error returns false and sets `error`
// to a short reason with the character position (counted from 0). Empty data is an empty path.
// Every number and every point reached (relative moves added up) stays within kMaxCoordinate.
bool parseSvgPath(const std::string& data, std::vector<PathSegment>& out, std::string& error);

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  double size = 20;
  Color color;
  TextAlign align = TextAlign::Left;
  bool bold = false;
};

struct Primitive {
  enum class Kind { Path, Rect, Ellipse, Text };
  Kind kind = Kind::Path;
  std::vector<PathSegment> path;  // Path
  Rect rect;                      // Rect (x, y, w, h), Ellipse (bounding box), Text (box)
  double cornerRadius = 0;        // Rect
  std::string text;               // Text
  TextStyle textStyle;            // Text
  Paint fill;
  Paint stroke;
  double strokeWidth = 0;
  double alpha = 1;
  bool evenOdd = false;  // Path fill rule
};

struct Drawing {
  std::string name;
  std::vector<Primitive> items;

  // Geometry bounds, grown by half of each stroke's width.
  [[nodiscard]] Rect bounds() const;
  // True when the point lies inside a filled or stroked area of some item (local coordinates).
  [[nodiscard]] bool hitTest(Point local) const;
};

using DrawingPtr = std::shared_ptr<const Drawing>;

}  // namespace engine
