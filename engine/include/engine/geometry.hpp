#pragma once
// Points, rectangles and 2D affine matrices in stage units.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] double right() const { return x + width; }
  [[nodiscard]] double bottom() const { return y + height; }
  [[nodiscard]] bool contains(Point p) const {
    return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
  }
  // Smallest rectangle holding both; an empty side is ignored.
  [[nodiscard]] Rect united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  // The part both cover (empty when they do not meet).
  [[nodiscard]] Rect intersected(const Rect& o) const {
    const double l = std::max(x, o.x), t = std::max(y, o.y);
    const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{l, t, 0, 0};
  }
  // Whether p lies inside, its left and top edges in, its right and bottom edges out: the test
  // of a clip, so the row of pixels at its bottom edge belongs to what lies below.
  [[nodiscard]] bool covers(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  [[nodiscard]] Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  // this * other: apply other first, then this.
  [[nodiscard]] Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  [[nodiscard]] double determinant() const { return a * d - b * c; }
  [[nodiscard]] Matrix inverted() const {
    const double det = determinant();
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Bounding box of a rectangle after this transform.
  [[nodiscard]] Rect mapRect(const Rect& r) const {
    if (r.empty()) return {};
    const Point pts[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                          apply({r.right(), r.bottom()})};
    double l = std::numeric_limits<double>::max(), t = l, rr = -l, bb = -l;
    for (auto p : pts) {
      l = std::min(l, p.x);
      t = std::min(t, p.y);
      rr = std::max(rr, p.x);
      bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
  }
  // Largest axis scale, used to pick the resolution a drawing is rasterised at.
  [[nodiscard]] double maxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

}  // namespace engine
