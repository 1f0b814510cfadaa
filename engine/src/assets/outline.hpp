#pragma once
// Every drawing primitive as flattened polygons, for hit tests (and for anyone who needs an
// item's outline as straight lines).

#include <vector>

#include "engine/drawing.hpp"

namespace engine::outline {

// Hit tests follow curves to within this many units.
constexpr double kHitTolerance = 0.05;

struct Polyline {
  std::vector<Point> points;
  bool closed = false;  // ended by a close: its stroke runs back to the first point
};

// One polyline per subpath; curves split into enough lines to stay within `tolerance`.
std::vector<Polyline> flatten(const std::vector<PathSegment>& path, double tolerance);
// The item's outline as path segments: a path as it is, a (rounded) rectangle, an ellipse, a text's box.
std::vector<PathSegment> primitivePath(const Primitive& p);
// Inside the area the polylines enclose (each closed for filling), by the non-zero or even-odd rule.
bool insideFill(const std::vector<Polyline>& polys, Point q, bool evenOdd);
// Within `halfWidth` of a polyline's edges.
bool nearStroke(const std::vector<Polyline>& polys, Point q, double halfWidth);

}  // namespace engine::outline
