// Colours, SVG path data, and the geometry questions the display tree asks of a drawing: its
// bounds and whether a point lies on it.

#include "engine/drawing.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "outline.hpp"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Colours

namespace {

// The value 0 to 15 of a hex digit in either case, or -1 for any other character, which
// Color::parse uses to reject the text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Takes "#" and 3, 4, 6 or 8 hex digits. On failure `out` is left untouched.
bool Color::parse(const std::string& text, Color& out) {
  if (text.size() < 2 || text[0] != '#') return false;
  const std::string hex = text.substr(1);
  // All digits are checked before any is used, so hexDigit's -1 never gets into the arithmetic
  // below.
  for (char c : hex) {
    if (hexDigit(c) < 0) return false;
  }
  // Alpha starts at 1, so the forms without an alpha part come out opaque.
  double channels[4] = {0, 0, 0, 1};
  if (hex.size() == 3 || hex.size() == 4) {  // #rgb, #rgba: each digit doubled
    // Doubling a digit is multiplying it by 17 (d * 16 + d): "f" gives 255 and so 1.0, "8" gives
    // 136 and so about 0.533.
    for (std::size_t i = 0; i < hex.size(); ++i) channels[i] = hexDigit(hex[i]) * 17 / 255.0;
  } else if (hex.size() == 6 || hex.size() == 8) {
    // "#ff8000" gives 255, 128 and 0, that is 1.0, about 0.502 and 0.0.
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
      channels[i] = (hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1])) / 255.0;
    }
  } else {
    return false;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// ---------------------------------------------------------------------------------------------
// SVG path data

namespace {

// Turns path text into absolute Move, Line, Cubic and Close segments in one pass. run() picks the
// command, segment() reads one set of its arguments, and the lineTo, cubicTo, quadTo and arcTo
// helpers append the result and move the current point. It keeps references to the text and the
// output, so both must outlive it, and as the position is not reset an object serves for one run.
class PathParser {
 public:
  PathParser(const std::string& data, std::vector<PathSegment>& out) : s_(data), out_(out) {}

  // Empty or blank data succeeds with no segments. On failure the segments read so far stay in the
  // output; parseSvgPath throws them away.
  bool run(std::string& error) {
    skipSpace();
    if (pos_ < s_.size() && s_[pos_] != 'M' && s_[pos_] != 'm') {
      return fail(error, "path data must start with a move (M or m)");
    }
    // The command in force, 0 before the first. It outlasts its arguments, so that numbers without
    // a letter repeat it: "L1 1 2 2" draws two lines.
    char command = 0;
    // Each pass either consumes at least one character or returns, so the loop ends.
    while (true) {
      skipSpace();
      if (pos_ >= s_.size()) break;
      const char c = s_[pos_];
      if (std::isalpha(static_cast<unsigned char>(c))) {
        if (!isCommand(c)) return fail(error, std::string("unknown command '") + c + "'");
        command = c;
        ++pos_;
        // A close takes no arguments, so it skips segment(). It cannot repeat either: a number
        // straight after it is an error.
        if (command == 'Z' || command == 'z') {
          close();
          continue;
        }
      } else if (command == 0 || command == 'Z' || command == 'z') {
        return fail(error, std::string("expected a command, found '") + c + "'");
      }
      // Arguments of the command (the first set, or a repeat after an implicit command).
      if (!segment(command, error)) return false;
      // After a move, further coordinate pairs are implicit line-tos.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
    }
    return true;
  }

 private:
  static bool isCommand(char c) {
    return std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
  }

  // Returns false so that callers can fail and return in one statement. The position counts from
  // 0; for a bad number it is where the number starts, since number() moves pos_ only on success.
  bool fail(std::string& error, const std::string& what) {
    error = what + " at position " + std::to_string(pos_);
    return false;
  }

  // Commas count as space, so "1,2", "1 , 2" and "1 2" read alike.
  void skipSpace() {
    while (pos_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == ','))
      ++pos_;
  }

  // A number: optional sign, digits with an optional fraction, optional exponent. ".5.5" is two
  // numbers and "1-2" is 1 and -2, as SVG reads them.
  bool number(double& v, std::string& error) {
    skipSpace();
    const std::size_t start = pos_;
    // The scan runs ahead on its own index, leaving pos_ at the start of the number for the error
    // messages.
    std::size_t p = pos_;
    if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." or a lone
    // sign fails.
    std::size_t digits = 0;
    while (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) ++p, ++digits;
    if (p < s_.size() && s_[p] == '.') {
      ++p;
      while (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) ++p, ++digits;
    }
    if (digits == 0) {
      if (pos_ >= s_.size()) return fail(error, "expected a number, found the end of the data");
      return fail(error, std::string("expected a number, found '") + s_[pos_] + "'");
    }
    if (p < s_.size() && (s_[p] == 'e' || s_[p] == 'E')) {
      // The exponent is taken only when a digit follows it; otherwise the "e" stays unread and the
      // number ends before it.
      std::size_t q = p + 1;
      if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
      if (q < s_.size() && std::isdigit(static_cast<unsigned char>(s_[q]))) {
        while (q < s_.size() && std::isdigit(static_cast<unsigned char>(s_[q]))) ++q;
        p = q;
      }
    }
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    const char* first = s_.data() + start + (s_[start] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s_.data() + p, v);
    // The conversion must end exactly where the scan did, or the two disagree about what the
    // number is.
    if (ec != std::errc() || end != s_.data() + p || !std::isfinite(v) || std::abs(v) > kMaxCoordinate) {
      return fail(error, "number " + s_.substr(start, std::min<std::size_t>(p - start, 40)) +
                             " is outside -100000..100000");
    }
    pos_ = p;
    return true;
  }

  // An arc flag is a single 0 or 1, which may stand right against the next number ("a1 1 0 1010 10").
  bool flag(bool& v, std::string& error) {
    skipSpace();
    if (pos_ < s_.size() && (s_[pos_] == '0' || s_[pos_] == '1')) {
      // Takes one character only, so "1010" after the angle reads as flag 1, flag 0 and the number
      // 10.
      v = s_[pos_++] == '1';
      return true;
    }
    return fail(error, "expected an arc flag (0 or 1)");
  }

  // Relative points are measured from cur_, which moves only once the whole segment has been read.
  // All three points of a "c" therefore count from the segment's start, not from each other.
  bool point(Point& p, bool relative, std::string& error) {
    if (!number(p.x, error) || !number(p.y, error)) return false;
    if (relative) p = {p.x + cur_.x, p.y + cur_.y};
    return reachable(p, error);
  }

  // Relative steps add up: the point they reach must be in range too.
  bool reachable(Point p, std::string& error) {
    // Two relative steps of 60000 each pass number(), but the second reaches 120000 and fails
    // here.
    if (std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate)
      return fail(error, "the path goes outside -100000..100000");
    return true;
  }

  // A new subpath after a close starts where the closed one began.
  void ensureSubpath() {
    // "M0 0 H10 z H5" gets a second Move to (0, 0) before its last line. Without it flatten()
    // would add that line to the polyline already closed.
    if (needMove_) {
      out_.push_back({PathSegment::Op::Move, start_, {}, {}});
      needMove_ = false;
    }
  }

  void lineTo(Point p) {
    ensureSubpath();
    out_.push_back({PathSegment::Op::Line, p, {}, {}});
    cur_ = p;
  }

  void cubicTo(Point c1, Point c2, Point p) {
    ensureSubpath();
    // A cubic keeps its controls in p1 and p2 and its end in p3, while Move and Line keep their
    // end in p1; readers of the segments depend on that.
    out_.push_back({PathSegment::Op::Cubic, c1, c2, p});
    cur_ = p;
  }

  void close() {
    // needMove_ is still set after an earlier close, so a second "z" in a row adds nothing.
    if (!needMove_) out_.push_back({PathSegment::Op::Close, {}, {}, {}});
    // Relative commands after a close count from the start of the closed subpath.
    cur_ = start_;
    needMove_ = true;
    // close() does not pass through segment(), which would reset these, so an S or T after it must
    // find them cleared.
    lastCubic_ = lastQuad_ = false;
  }

  bool segment(char command, std::string& error) {
    const bool rel = std::islower(static_cast<unsigned char>(command));
    // Both start false for each segment, so only a curve of the same family directly before an S
    // or T lends it a control point.
    bool cubic = false, quad = false;
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M': {
        Point p;
        if (!point(p, rel, error)) return false;  // a leading "m" counts from (0, 0)
        out_.push_back({PathSegment::Op::Move, p, {}, {}});
        cur_ = start_ = p;
        // An explicit move after a close takes the place of the one ensureSubpath() would insert.
        needMove_ = false;
        break;
      }
      case 'L': {
        Point p;
        if (!point(p, rel, error)) return false;
        lineTo(p);
        break;
      }
      case 'H': {
        double x;
        if (!number(x, error)) return false;
        const Point to{rel ? cur_.x + x : x, cur_.y};
        // An absolute value has passed the range check in number(); a relative one can still leave
        // the range when added to the current point.
        if (!reachable(to, error)) return false;
        lineTo(to);
        break;
      }
      case 'V': {
        double y;
        if (!number(y, error)) return false;
        const Point to{cur_.x, rel ? cur_.y + y : y};
        if (!reachable(to, error)) return false;
        lineTo(to);
        break;
      }
      case 'C': {
        Point c1, c2, p;
        if (!point(c1, rel, error) || !point(c2, rel, error) || !point(p, rel, error)) return false;
        cubicTo(c1, c2, p);
        lastControl_ = c2;
        cubic = true;
        break;
      }
      case 'S': {
        Point c2, p;
        if (!point(c2, rel, error) || !point(p, rel, error)) return false;
        // The first control is the last one mirrored through the current point, which makes the
        // join smooth: with control (8, 4) and current point (10, 0) it is (12, -4). Without a
        // cubic before, it falls on the current point. It must be worked out before cubicTo()
        // moves cur_.
        const Point c1 = lastCubic_ ? Point{2 * cur_.x - lastControl_.x, 2 * cur_.y - lastControl_.y} : cur_;
        cubicTo(c1, c2, p);
        lastControl_ = c2;
        cubic = true;
        break;
      }
      case 'Q': {
        Point q, p;
        if (!point(q, rel, error) || !point(p, rel, error)) return false;
        quadTo(q, p);
        quad = true;
        break;
      }
      case 'T': {
        Point p;
        if (!point(p, rel, error)) return false;
        // Mirrors the quadratic's own control, not those of the cubic it was turned into. quadTo()
        // stores the mirrored point in turn, so a chain of T commands keeps reflecting.
        const Point q = lastQuad_ ? Point{2 * cur_.x - lastControl_.x, 2 * cur_.y - lastControl_.y} : cur_;
        quadTo(q, p);
        quad = true;
        break;
      }
      case 'A': {
        double rx = 0, ry = 0, angle = 0;
        bool large = false, sweep = false;
        Point p;
        if (!number(rx, error) || !number(ry, error) || !number(angle, error) || !flag(large, error) ||
            !flag(sweep, error) || !point(p, rel, error)) {
          return false;
        }
        // An arc is emitted as cubics but leaves both flags false, so an S or T after it starts
        // with its control on the current point.
        arcTo(rx, ry, angle, large, sweep, p);
        break;
      }
      default:
        break;
    }
    lastCubic_ = cubic;
    lastQuad_ = quad;
    return true;
  }

  // A quadratic is the cubic with its controls two thirds of the way to the quadratic's one.
  void quadTo(Point q, Point p) {
    const Point p0 = cur_;
    // From (0, 0) to (6, 0) with control (3, 3), the cubic's controls are (2, 2) and (4, 2).
    cubicTo({p0.x + 2.0 / 3 * (q.x - p0.x), p0.y + 2.0 / 3 * (q.y - p0.y)},
            {p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y)}, p);
    // Kept for a following T; cubicTo() does not touch it.
    lastControl_ = q;
  }

  // The endpoint arc, converted to its centre form and drawn as cubics of at most a quarter
  // turn each.
  void arcTo(double rx, double ry, double angleDeg, bool large, bool sweep, Point p) {
    const Point p0 = cur_;
    if (p0.x == p.x && p0.y == p.y) return;  // no arc at all
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A zero radius becomes a straight line, which also keeps the divisions below from dividing by
    // zero.
    if (rx == 0 || ry == 0) {
      lineTo(p);
      return;
    }
    const double phi = angleDeg * M_PI / 180.0;
    const double cs = std::cos(phi), sn = std::sin(phi);
    const double dx = (p0.x - p.x) / 2, dy = (p0.y - p.y) / 2;
    // Half the chord, turned into the ellipse's own axes. Seen from the chord's midpoint the start
    // is (x1, y1) and the end (-x1, -y1).
    const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    // Radii too small to reach the end point are scaled up just enough.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Radii of 1 for an end point 4 away give lambda = 4, so both grow to 2, and the chord is then
    // exactly a diameter.
    if (lambda > 1) {
      rx *= std::sqrt(lambda);
      ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After scaling, num should be 0 but rounding can leave it slightly negative; the max keeps
    // the square root from giving NaN.
    double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses of this size pass through both points, with centres on opposite sides of the
    // chord. The flags choose the side: equal flags take the negative root.
    if (large == sweep) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    // Turns the centre back out of the ellipse's axes and adds the chord's midpoint.
    const double cx = cs * cx1 - sn * cy1 + (p0.x + p.x) / 2;
    const double cy = sn * cx1 + cs * cy1 + (p0.y + p.y) / 2;
    // Dividing by the radii makes the ellipse a unit circle, so these are curve parameters, not
    // angles measured on the drawing.
    const double theta1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double delta = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - theta1;
    // Makes the sign of delta follow the sweep flag. From (10, 0) to (0, 10) with radii 10, sweep
    // set and large clear, the centre is (0, 0), theta1 is 0 and delta is a quarter turn, so
    // nothing is added.
    if (sweep && delta < 0) delta += 2 * M_PI;
    if (!sweep && delta > 0) delta -= 2 * M_PI;

    // The small subtraction keeps a quarter turn that rounding made a hair too long from being
    // split in two; a half turn gives 2 pieces.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (M_PI / 2) - 1e-9)));
    const double step = delta / pieces;
    // Handle length as a share of the tangent, about 0.5523 for a quarter turn. It is negative
    // when step is, so the handles point the way the arc runs.
    const double t = 4.0 / 3.0 * std::tan(step / 4);
    auto at = [&](double a) {  // point on the ellipse at parameter a
      return Point{cx + rx * std::cos(a) * cs - ry * std::sin(a) * sn,
                   cy + rx * std::cos(a) * sn + ry * std::sin(a) * cs};
    };
    auto tangent = [&](double a) {  // derivative at parameter a
      return Point{-rx * std::sin(a) * cs - ry * std::cos(a) * sn,
                   -rx * std::sin(a) * sn + ry * std::cos(a) * cs};
    };
    double a = theta1;
    for (int i = 0; i < pieces; ++i) {
      const double b = a + step;
      // The last piece ends on the given point itself, not the computed one, so rounding leaves no
      // gap before the next segment.
      const Point s = at(a), e = i + 1 == pieces ? p : at(b);
      const Point ds = tangent(a), de = tangent(b);
      cubicTo({s.x + t * ds.x, s.y + t * ds.y}, {e.x - t * de.x, e.y - t * de.y}, e);
      a = b;
    }
  }

  const std::string& s_;
  std::vector<PathSegment>& out_;
  std::size_t pos_ = 0;
  // lastControl_ means something only while lastCubic_ or lastQuad_ is set; start_ is where a
  // close returns to.
  Point cur_, start_, lastControl_;
  bool lastCubic_ = false, lastQuad_ = false;
  // True from a close until the next segment that draws or moves.
  bool needMove_ = false;
};

}  // namespace

// Parses into a list of its own, so `out` changes only on success; on failure it keeps its old
// content and `error` says why and where.
bool parseSvgPath(const std::string& data, std::vector<PathSegment>& out, std::string& error) {
  std::vector<PathSegment> segments;
  PathParser parser(data, segments);
  if (!parser.run(error)) return false;
  out = std::move(segments);
  error.clear();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Outlines: every primitive as flattened polygons

namespace outline {

namespace {

double dist(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Enough straight pieces that the polyline stays within `tolerance` of the curve.
int cubicPieces(Point p0, Point p1, Point p2, Point p3, double tolerance) {
  // The second differences of the control points bound how sharply the curve bends. With n equal
  // steps the polyline strays by at most 0.75 * m / (n * n), which is solved for n. For (0, 0),
  // (0, 10), (10, 10), (10, 0), m is about 14.1; a tolerance of 0.25 then gives 6.5, so 7 pieces.
  const double ax = p0.x - 2 * p1.x + p2.x, ay = p0.y - 2 * p1.y + p2.y;
  const double bx = p1.x - 2 * p2.x + p3.x, by = p1.y - 2 * p2.y + p3.y;
  const double m = std::max(std::hypot(ax, ay), std::hypot(bx, by));
  const double n = std::ceil(std::sqrt(0.75 * m / tolerance));
  // An evenly spaced straight cubic gives 0 and is raised to 1. At the cap of 256 a very large
  // curve may stray further than the tolerance.
  return std::clamp(static_cast<int>(n), 1, 256);
}

// At t = 1 the other weights are 0 and the result is p3 exactly, so flattened curves meet the next
// segment without a gap.
Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

}  // namespace

// Makes one polyline per Move, with `cur` following the pen so that each curve knows its start.
std::vector<Polyline> flatten(const std::vector<PathSegment>& path, double tolerance) {
  std::vector<Polyline> out;
  Point cur;
  for (const auto& seg : path) {
    switch (seg.op) {
      case PathSegment::Op::Move:
        out.push_back({{seg.p1}, false});
        cur = seg.p1;
        break;
      case PathSegment::Op::Line:
        // Parsed paths begin with a Move; for a path built otherwise this opens a polyline, as
        // back() on an empty vector is undefined.
        if (out.empty()) out.push_back({{cur}, false});
        out.back().points.push_back(seg.p1);
        cur = seg.p1;
        break;
      case PathSegment::Op::Cubic: {
        if (out.empty()) out.push_back({{cur}, false});
        const int n = cubicPieces(cur, seg.p1, seg.p2, seg.p3, tolerance);
        // Starts at 1 because the curve's start is already the polyline's last point.
        for (int i = 1; i <= n; ++i)
          out.back().points.push_back(cubicAt(cur, seg.p1, seg.p2, seg.p3, double(i) / n));
        cur = seg.p3;
        break;
      }
      case PathSegment::Op::Close:
        if (!out.empty()) {
          // Only marks the polyline; the first point is not repeated, so readers must wrap from
          // the last point to the first.
          out.back().closed = true;
          cur = out.back().points.front();
        }
        break;
    }
  }
  return out;
}

// Gives every kind of primitive as path segments, so filling and stroking need only one form. A
// path is returned as it is.
std::vector<PathSegment> primitivePath(const Primitive& p) {
  std::vector<PathSegment> out;
  const Rect& r = p.rect;
  using Op = PathSegment::Op;
  constexpr double kappa = 0.5522847498307936;  // cubic control distance of a quarter circle
  if (p.kind == Primitive::Kind::Path) return p.path;
  if (p.kind == Primitive::Kind::Ellipse) {
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2, rx = r.width / 2, ry = r.height / 2;
    const double kx = rx * kappa, ky = ry * kappa;
    // Four quarter curves, from the rightmost point through the greatest y, the leftmost point and
    // the least y, back to the start.
    out.push_back({Op::Move, {cx + rx, cy}, {}, {}});
    out.push_back({Op::Cubic, {cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}});
    out.push_back({Op::Cubic, {cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}});
    out.push_back({Op::Cubic, {cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}});
    out.push_back({Op::Cubic, {cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}});
    out.push_back({Op::Close, {}, {}, {}});
    return out;
  }
  // Rectangles (and a text's box) with corners rounded by up to half the shorter side.
  const double rad =
      p.kind == Primitive::Kind::Rect ? std::clamp(p.cornerRadius, 0.0, std::min(r.width, r.height) / 2) : 0;
  // For a 20 x 10 rectangle with a corner radius of 8, rad is 5: the left and right sides shrink
  // to nothing and the ends become half circles.
  const double l = r.x, t = r.y, rt = r.right(), b = r.bottom(), k = rad * kappa;
  out.push_back({Op::Move, {l + rad, t}, {}, {}});
  out.push_back({Op::Line, {rt - rad, t}, {}, {}});
  // Square corners skip the curves, which would have no length.
  if (rad > 0) out.push_back({Op::Cubic, {rt - rad + k, t}, {rt, t + rad - k}, {rt, t + rad}});
  out.push_back({Op::Line, {rt, b - rad}, {}, {}});
  if (rad > 0) out.push_back({Op::Cubic, {rt, b - rad + k}, {rt - rad + k, b}, {rt - rad, b}});
  out.push_back({Op::Line, {l + rad, b}, {}, {}});
  if (rad > 0) out.push_back({Op::Cubic, {l + rad - k, b}, {l, b - rad + k}, {l, b - rad}});
  out.push_back({Op::Line, {l, t + rad}, {}, {}});
  if (rad > 0) out.push_back({Op::Cubic, {l, t + rad - k}, {l + rad - k, t}, {l + rad, t}});
  out.push_back({Op::Close, {}, {}, {}});
  return out;
}

// Follows a ray from q towards greater x and counts the edges it crosses, in total and by
// direction, so one pass serves both fill rules.
bool insideFill(const std::vector<Polyline>& polys, Point q, bool evenOdd) {
  int winding = 0, crossings = 0;
  for (const auto& poly : polys) {
    const auto& pts = poly.points;
    if (pts.size() < 2) continue;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Point a = pts[i], b = pts[(i + 1) % pts.size()];  // every subpath is closed for filling
      // Counting an end at exactly q.y as above makes a ray through a vertex count once where the
      // outline passes through. A horizontal edge never qualifies, so the division below cannot be
      // by zero.
      if ((a.y <= q.y) != (b.y <= q.y)) {
        const double x = a.x + (q.y - a.y) / (b.y - a.y) * (b.x - a.x);
        if (x > q.x) {
          ++crossings;
          winding += b.y > a.y ? 1 : -1;
        }
      }
    }
  }
  // Inside two nested squares drawn the same way round, crossings is 2 and winding is 2 or -2: a
  // hole under even-odd, filled under the non-zero rule.
  return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

// Tests the distance to the nearest edge, so ends and joins behave as round whatever their drawn
// style.
bool nearStroke(const std::vector<Polyline>& polys, Point q, double halfWidth) {
  for (const auto& poly : polys) {
    const auto& pts = poly.points;
    // A subpath of a single point has no edges and counts as a dot.
    if (pts.size() == 1 && dist(pts[0], q) <= halfWidth) return true;
    // A closed polyline has one more edge, from the last point to the first. For an empty one the
    // subtraction wraps round, but the size test in the loop stops it.
    const std::size_t edges = poly.closed ? pts.size() : pts.size() - 1;
    for (std::size_t i = 0; i < edges && pts.size() >= 2; ++i) {
      const Point a = pts[i], b = pts[(i + 1) % pts.size()];
      const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
      // How far along the edge the nearest point lies; an edge of no length is measured from its
      // start.
      double t = len2 == 0 ? 0 : ((q.x - a.x) * vx + (q.y - a.y) * vy) / len2;
      // Beyond an end, the end itself is nearest: for the edge (0, 0) to (10, 0) and q at (13, 4),
      // t drops from 1.3 to 1 and the distance is 5.
      t = std::clamp(t, 0.0, 1.0);
      if (dist({a.x + t * vx, a.y + t * vy}, q) <= halfWidth) return true;
    }
  }
  return false;
}

}  // namespace outline

// ---------------------------------------------------------------------------------------------
// Bounds and hit tests

namespace {

// A box that grows to hold the points added. It starts inside out, so the first point sets all
// four sides; until `any` is true the sides mean nothing.
struct Extent {
  // The other three are set from l, so l must stay declared first.
  double l = std::numeric_limits<double>::max(), t = l, r = -l, b = -l;
  bool any = false;
  void add(Point p) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
    any = true;
  }
  void add(const Extent& e, double grow) {
    // Adding an empty extent would bring its inside-out limits into this one.
    if (!e.any) return;
    add({e.l - grow, e.t - grow});
    add({e.r + grow, e.b + grow});
  }
};

// Parameters in (0, 1) where one coordinate of a cubic has a turning point.
void cubicExtrema(double p0, double p1, double p2, double p3, std::vector<double>& ts) {
  // Derivative / 3: a t^2 + b t + c
  const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
  auto keep = [&](double t) {
    // The ends 0 and 1 are left out because pathExtent() adds the end points itself.
    if (t > 0 && t < 1) ts.push_back(t);
  };
  // Without a squared term the derivative is linear. For 0, 10, 10, 0 a is 0, b is -20 and c is
  // 10, so the turn is at t = 0.5, where the curve reaches 7.5, not the controls' 10.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) keep(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  // No real root means the coordinate never turns, and the end points alone bound it.
  if (disc < 0) return;
  const double sq = std::sqrt(disc);
  keep((-b + sq) / (2 * a));
  keep((-b - sq) / (2 * a));
}

// The exact box of the curves, not of their control points, which can lie well outside. Strokes
// are left to the callers.
Extent pathExtent(const std::vector<PathSegment>& path) {
  Extent e;
  Point cur;
  for (const auto& seg : path) {
    switch (seg.op) {
      case PathSegment::Op::Move:
      case PathSegment::Op::Line:
        e.add(seg.p1);
        cur = seg.p1;
        break;
      case PathSegment::Op::Cubic: {
        // Already in the box in a parsed path, but needed when a path opens with a cubic.
        e.add(cur);
        e.add(seg.p3);
        std::vector<double> ts;
        cubicExtrema(cur.x, seg.p1.x, seg.p2.x, seg.p3.x, ts);
        // Both axes share one list. A turning point of x adds its y too, which does no harm
        // because the point lies on the curve.
        cubicExtrema(cur.y, seg.p1.y, seg.p2.y, seg.p3.y, ts);
        for (double t : ts) {
          const double u = 1 - t;
          e.add(
              {u * u * u * cur.x + 3 * u * u * t * seg.p1.x + 3 * u * t * t * seg.p2.x + t * t * t * seg.p3.x,
               u * u * u * cur.y + 3 * u * u * t * seg.p1.y + 3 * u * t * t * seg.p2.y +
                   t * t * t * seg.p3.y});
        }
        cur = seg.p3;
        break;
      }
      case PathSegment::Op::Close:
        // The closing line joins two points already in the box, so it cannot enlarge it.
        break;
    }
  }
  return e;
}

// A stroke needs both a colour and a positive width.
bool strokes(const Primitive& p) {
  return !p.stroke.none() && p.strokeWidth > 0;
}

}  // namespace

Rect Drawing::bounds() const {
  Extent all;
  for (const auto& item : items) {
    Extent e;
    // Only paths need their outline followed; an ellipse or rounded rectangle touches the sides of
    // its rect and stays within it.
    if (item.kind == Primitive::Kind::Path) {
      e = pathExtent(item.path);
    } else {
      e.add({item.rect.x, item.rect.y});
      e.add({item.rect.right(), item.rect.bottom()});
    }
    // Half the stroke lies outside the outline, so a width of 4 adds 2 on each side. Text is not
    // grown. An item with neither fill nor stroke still counts here, though hitTest() passes over
    // it.
    all.add(e, item.kind != Primitive::Kind::Text && strokes(item) ? item.strokeWidth / 2 : 0);
  }
  // With nothing added, the extent's starting limits must not reach the subtraction below.
  if (!all.any) return {};
  const Rect r{all.l, all.t, all.r - all.l, all.b - all.t};
  // Built in code past the loader's checks, a drawing could reach beyond any number: it then
  // has no extent at all rather than one no arithmetic can use.
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
    return {};
  return r;
}

// Alpha plays no part: a fully transparent fill is how an invisible hit area is drawn.
bool Drawing::hitTest(Point local) const {
  for (const auto& item : items) {
    if (item.kind == Primitive::Kind::Text) {
      // Text is hit anywhere in its box, whatever its letters cover.
      if (item.rect.contains(local)) return true;
      continue;
    }
    const bool filled = !item.fill.none(), stroked = strokes(item);
    if (!filled && !stroked) continue;
    // A quick rejection against the item's box, grown by the stroke.
    Extent e = item.kind == Primitive::Kind::Path ? pathExtent(item.path) : Extent{};
    if (item.kind != Primitive::Kind::Path) {
      e.add({item.rect.x, item.rect.y});
      e.add({item.rect.right(), item.rect.bottom()});
    }
    const double grow = stroked ? item.strokeWidth / 2 : 0;
    // Comes before flattening, which is the costly part and is then done only for items whose box
    // holds the point.
    if (!e.any || local.x < e.l - grow || local.x > e.r + grow || local.y < e.t - grow ||
        local.y > e.b + grow) {
      continue;
    }
    const auto polys = outline::flatten(outline::primitivePath(item), outline::kHitTolerance);
    // Only a path can ask for the even-odd rule; the other shapes use non-zero winding.
    if (filled && outline::insideFill(polys, local, item.kind == Primitive::Kind::Path && item.evenOdd))
      return true;
    // The stroke is tested as well as the fill because its outer half lies beyond the filled area,
    // and an item may have no fill at all.
    if (stroked && outline::nearStroke(polys, local, grow)) return true;
  }
  return false;
}

}  // namespace engine
