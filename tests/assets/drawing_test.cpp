// Colours, SVG path data, and the bounds and hit tests of drawings.

#include "engine/drawing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Drawing;
using engine::Paint;
using engine::PathSegment;
using engine::Point;
using engine::Primitive;
using engine::Rect;
using Op = PathSegment::Op;

// A move keeps its point in p1 and leaves p2 and p3 empty; show() and samePath() read p1 alone for
// this op.
PathSegment M(double x, double y) {
  return {Op::Move, {x, y}, {}, {}};
}
PathSegment L(double x, double y) {
  return {Op::Line, {x, y}, {}, {}};
}
// The arguments follow the order of SVG's C command: p1 and p2 are the control points and p3 is
// the end point. The end of a cubic therefore sits in p3, while a move or a line has it in p1, and
// the arc test relies on that when it steps from one cubic to the next.
PathSegment C(double x1, double y1, double x2, double y2, double x, double y) {
  return {Op::Cubic, {x1, y1}, {x2, y2}, {x, y}};
}
// A close carries no coordinates. The point it returns to is the start of the subpath, which
// whoever walks the path has to remember.
PathSegment Z() {
  return {Op::Close, {}, {}, {}};
}

// Text for failure messages, not for comparing: std::to_string writes six decimals, so two paths
// that samePath() tells apart by 1e-8 print alike here.
std::string show(const std::vector<PathSegment>& path) {
  std::string out;
  for (const auto& s : path) {
    auto pt = [](Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    switch (s.op) {
      case Op::Move:
        out += "M" + pt(s.p1) + " ";
        break;
      case Op::Line:
        out += "L" + pt(s.p1) + " ";
        break;
      case Op::Cubic:
        out += "C" + pt(s.p1) + " " + pt(s.p2) + " " + pt(s.p3) + " ";
        break;
      case Op::Close:
        out += "Z ";
        break;
    }
  }
  return out;
}

// The tolerance is absolute and per axis. It absorbs rounding from steps such as the two thirds of
// a raised quadratic, and is far below the differences between the coordinates in the tables.
bool near(Point a, Point b) {
  return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

// Compares just the points that an op uses, so whatever a parser leaves in the unused fields of a
// move, a line or a close cannot fail a case.
bool samePath(const std::vector<PathSegment>& a, const std::vector<PathSegment>& b) {
  // The sizes must agree before the loop, which indexes b by the length of a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].op != b[i].op) return false;
    // p1 counts for moves, lines and cubics alike; a close has no point to compare.
    if (a[i].op != Op::Close && !near(a[i].p1, b[i].p1)) return false;
    if (a[i].op == Op::Cubic && (!near(a[i].p2, b[i].p2) || !near(a[i].p3, b[i].p3))) return false;
  }
  return true;
}

// --- colours

struct ColorCase {
  std::string text;
  bool ok;
  Color expected;
};

TEST(ColorParse, ReadsEveryHexForm) {
  // A short form doubles its digits, so the 8 in #0f08 becomes 0x88, or 136 / 255. Without alpha
  // digits the colour is opaque. The refused rows cover a missing #, two and five digits, letters
  // beyond f, a trailing space, and text with no digits at all.
  const std::vector<ColorCase> cases = {
      {"#fff", true, {1, 1, 1, 1}},
      {"#f00", true, {1, 0, 0, 1}},
      {"#0f08", true, {0, 1, 0, 0x88 / 255.0}},
      {"#ff8000", true, {1, 0x80 / 255.0, 0, 1}},
      {"#FF8000", true, {1, 0x80 / 255.0, 0, 1}},
      {"#00000080", true, {0, 0, 0, 0x80 / 255.0}},
      {"fff", false, {}},
      {"#ff", false, {}},
      {"#fffff", false, {}},
      {"#ggg", false, {}},
      {"#fff ", false, {}},
      {"", false, {}},
      {"#", false, {}},
  };
  for (const auto& c : cases) {
    // Starts from a value that no good row expects, so a channel the parser forgot to write shows
    // up. Even 0x80 / 255, about 0.50196, is further from 0.5 than the 1e-9 allowed.
    Color out{0.5, 0.5, 0.5, 0.5};
    EXPECT_EQ(Color::parse(c.text, out), c.ok) << c.text;
    // After a refusal the content of out is not checked; the rows with ok false fix the return
    // value alone.
    if (c.ok) {
      EXPECT_NEAR(out.r, c.expected.r, 1e-9) << c.text;
      EXPECT_NEAR(out.g, c.expected.g, 1e-9) << c.text;
      EXPECT_NEAR(out.b, c.expected.b, 1e-9) << c.text;
      EXPECT_NEAR(out.a, c.expected.a, 1e-9) << c.text;
    }
  }
}

// --- path data

struct PathCase {
  const char* what;
  std::string data;
  std::vector<PathSegment> expected;
};

TEST(SvgPath, ReducesEveryCommandToAbsoluteMoveLineCubicClose) {
  const std::vector<PathCase> cases = {
      {"absolute lines and close", "M 0 0 L 10 0 L 10 10 Z", {M(0, 0), L(10, 0), L(10, 10), Z()}},
      {"relative lines", "m 5 5 l 10 0 l 0 10 z", {M(5, 5), L(15, 5), L(15, 15), Z()}},
      {"pairs after a move are lines", "M 0 0 10 0 10 10", {M(0, 0), L(10, 0), L(10, 10)}},
      {"pairs after a relative move are relative lines", "m 1 1 2 0 0 2", {M(1, 1), L(3, 1), L(3, 3)}},
      {"repeated line arguments", "M0 0 L1 1 2 2 3 3", {M(0, 0), L(1, 1), L(2, 2), L(3, 3)}},
      {"horizontal and vertical", "M 1 2 H 5 V 7 h -2 v -3", {M(1, 2), L(5, 2), L(5, 7), L(3, 7), L(3, 4)}},
      {"cubic, absolute and relative",
       "M0 0 C 1 2 3 4 5 6 c 1 1 2 2 3 3",
       {M(0, 0), C(1, 2, 3, 4, 5, 6), C(6, 7, 7, 8, 8, 9)}},
      {"smooth cubic reflects the last control",
       "M0 0 C 0 10 10 10 10 0 S 20 -10 20 0",
       {M(0, 0), C(0, 10, 10, 10, 10, 0), C(10, -10, 20, -10, 20, 0)}},
      {"smooth cubic without a cubic before starts at the point",
       "M0 0 S 10 10 20 0",
       {M(0, 0), C(0, 0, 10, 10, 20, 0)}},
      {"quadratic raised to a cubic", "M0 0 Q 3 6 6 0", {M(0, 0), C(2, 4, 4, 4, 6, 0)}},
      {"relative quadratic then smooth quadratic",
       "M0 0 q 3 6 6 0 t 6 0",
       {M(0, 0), C(2, 4, 4, 4, 6, 0), C(8, -4, 10, -4, 12, 0)}},
      {"smooth quadratic without a quadratic before has its control on the point",
       "M0 0 T 6 0",
       {M(0, 0), C(0, 0, 2, 0, 6, 0)}},
      {"a drawing after a close starts a new subpath at the start",
       "M 1 1 L 5 1 Z L 1 5",
       {M(1, 1), L(5, 1), Z(), M(1, 1), L(1, 5)}},
      {"relative moves after a close count from the subpath's start",
       "M 10 10 l 5 0 z m 2 2 l 1 0",
       {M(10, 10), L(15, 10), Z(), M(12, 12), L(13, 12)}},
      {"compact numbers", "M-1.5e2.5.5.5L1-2", {M(-150, 0.5), L(0.5, 0.5), L(1, -2)}},
      {"exponents with signs", "M1E+1 2e-1", {M(10, 0.2)}},
      {"commas and newlines", "M1,2\nL3,4\tZ", {M(1, 2), L(3, 4), Z()}},
      {"an arc of zero radius is a line", "M0 0 A 0 5 0 0 1 10 0", {M(0, 0), L(10, 0)}},
      {"an arc to its own start is nothing", "M3 3 A 5 5 0 0 1 3 3", {M(3, 3)}},
      {"empty data", "  ", {}},
  };
  for (const auto& c : cases) {
    std::vector<PathSegment> out;
    std::string error;
    // A failed parse ends the whole test here, since there is no path to compare; a wrong path is
    // noted below and the remaining rows still run.
    ASSERT_TRUE(engine::parseSvgPath(c.data, out, error)) << c.what << ": " << error;
    EXPECT_TRUE(samePath(out, c.expected))
        << c.what << "\n got      " << show(out) << "\n expected " << show(c.expected);
  }
}

struct PathErrorCase {
  std::string data;
  std::string reason;  // a fragment of the message, with the position
};

TEST(SvgPath, ReportsBadDataWithItsPosition) {
  // Positions count characters from 0, and the end of the data is its length: "M 0 0 L 1" ends at
  // 9. A number out of range is reported where it starts. Where relative steps add up too far, as
  // 90000 + 90000 does, each number is fine by itself and the position is the one after the
  // command's last argument, 25 in that row.
  const std::vector<PathErrorCase> cases = {
      {"L 1 1", "must start with a move (M or m) at position 0"},
      {"M 0 0 X 1 1", "unknown command 'X' at position 6"},
      {"M 0 0 L 1", "expected a number, found the end of the data at position 9"},
      {"M 0 0 L 1 #", "expected a number, found '#' at position 10"},
      {"M 0 0 Z 5 5", "expected a command, found '5' at position 8"},
      {"M 0 0 A 5 5 0 2 0 10 0", "expected an arc flag (0 or 1) at position 14"},
      {"M 0 0 L . 1", "expected a number, found '.' at position 8"},
      {"M 0 0 L 1e999 0", "number 1e999 is outside -100000..100000 at position 8"},
      {"M 0 0 A 44 44 0 0 1 0 1e200", "number 1e200 is outside -100000..100000 at position 22"},
      {"M 0 0 l 90000 0 l 90000 0", "the path goes outside -100000..100000 at position 25"},
      {"M 0 0 v 60000 v 60000", "the path goes outside -100000..100000 at position 21"},
  };
  for (const auto& c : cases) {
    // One segment is put in beforehand so the size check below can notice a parser that clears the
    // output or appends to it before it fails.
    std::vector<PathSegment> out = {M(9, 9)};
    std::string error;
    EXPECT_FALSE(engine::parseSvgPath(c.data, out, error)) << c.data;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.data << ": " << error;
    EXPECT_EQ(out.size(), 1u) << "a failed parse leaves the output alone: " << c.data;
  }
}

// Every cubic an arc becomes stays on the arc's circle, and the arc ends exactly at its end point.
TEST(SvgPath, ArcsStayOnTheirCircle) {
  // The centre and radius are worked out by hand from the arc's flags, so the check does not
  // depend on how many cubics the parser splits an arc into.
  struct ArcCase {
    std::string data;
    Point centre;
    double radius;
    Point end;
  };
  // With radius 10, the points (0,0) and (10,10) lie on circles about both (10,0) and (0,10);
  // large 1 with sweep 0 picks (0,10). In the last row the chord is 20 long, so radii of 2 cannot
  // span it and grow to 10, the smallest that can.
  const std::vector<ArcCase> cases = {
      {"M 0 0 A 10 10 0 0 1 20 0", {10, 0}, 10, {20, 0}},
      {"M 0 0 a 10 10 0 1 0 10 10", {0, 10}, 10, {10, 10}},
      {"M0 0a10 10 0 1020 0", {10, 0}, 10, {20, 0}},     // compact flags: large 1, sweep 0
      {"M 0 0 A 2 2 0 0 0 20 0", {10, 0}, 10, {20, 0}},  // radii too small are scaled up
  };
  for (const auto& c : cases) {
    std::vector<PathSegment> out;
    std::string error;
    ASSERT_TRUE(engine::parseSvgPath(c.data, out, error)) << c.data << ": " << error;
    // Asks for a segment after the move, because the loop below would pass without checking
    // anything on a path of one.
    ASSERT_GE(out.size(), 2u) << c.data;
    // A cubic does not store its own start, so cur carries it: first the move's point, then the
    // end of the cubic before.
    Point cur = out[0].p1;
    for (std::size_t i = 1; i < out.size(); ++i) {
      ASSERT_EQ(out[i].op, Op::Cubic) << c.data;
      for (double t : {0.25, 0.5, 0.75}) {
        const double u = 1 - t;
        // The point at t on the cubic, in Bernstein form. At t = 0.5 the weights of the start, the
        // two controls and the end are 1/8, 3/8, 3/8 and 1/8.
        const Point p{u * u * u * cur.x + 3 * u * u * t * out[i].p1.x + 3 * u * t * t * out[i].p2.x +
                          t * t * t * out[i].p3.x,
                      u * u * u * cur.y + 3 * u * u * t * out[i].p1.y + 3 * u * t * t * out[i].p2.y +
                          t * t * t * out[i].p3.y};
        // A cubic can only approximate a circle, so a thousandth of the radius is allowed, 0.01
        // for radius 10. The end point gets no such room and is held to 1e-9 below.
        EXPECT_NEAR(std::hypot(p.x - c.centre.x, p.y - c.centre.y), c.radius, c.radius * 1e-3) << c.data;
      }
      cur = out[i].p3;
    }
    EXPECT_TRUE(near(cur, c.end)) << c.data;
  }
}

// --- bounds and hit tests

Primitive pathItem(const std::string& data, bool fill = true, double strokeWidth = 0) {
  Primitive p;
  p.kind = Primitive::Kind::Path;
  std::string error;
  // An EXPECT works here where an ASSERT would not compile, since the function returns a value.
  // Bad path data in a table thus fails the test that uses it.
  EXPECT_TRUE(engine::parseSvgPath(data, p.path, error)) << error;
  if (fill) p.fill = {Paint::Kind::Solid, {1, 0, 0, 1}};
  if (strokeWidth > 0) {
    p.stroke = {Paint::Kind::Solid, {0, 0, 0, 1}};
    p.strokeWidth = strokeWidth;
  }
  return p;
}

// For an ellipse the rect is its bounding box, and for a text it is the box the text is set in.
// The radius matters to the rounded rect cases and is left at 0 elsewhere.
Primitive boxItem(Primitive::Kind kind, Rect r, double radius = 0, bool fill = true, double strokeWidth = 0) {
  Primitive p;
  p.kind = kind;
  p.rect = r;
  p.cornerRadius = radius;
  if (fill) p.fill = {Paint::Kind::Solid, {1, 0, 0, 1}};
  if (strokeWidth > 0) {
    p.stroke = {Paint::Kind::Solid, {0, 0, 0, 1}};
    p.strokeWidth = strokeWidth;
  }
  return p;
}

Drawing drawingOf(std::vector<Primitive> items) {
  Drawing d;
  d.name = "test";
  d.items = std::move(items);
  return d;
}

struct BoundsCase {
  const char* what;
  Drawing drawing;
  Rect expected;
};

TEST(DrawingBounds, CoverTheGeometryAndHalfOfEachStroke) {
  using K = Primitive::Kind;
  // The curve has its controls at y = -20 but peaks at t = 0.5, where they weigh 3/4 together:
  // -15. The stroked line lies at y = 5 with width 2, so it covers 4 to 6, and the half width also
  // extends it past both ends, from -1 to 21. The large and small arcs share their end points and
  // sweep; the large one runs round (10,10), the small one round (0,0).
  const std::vector<BoundsCase> cases = {
      {"a triangle", drawingOf({pathItem("M 0 0 L 10 0 L 5 8 Z")}), {0, 0, 10, 8}},
      {"a stroke grows the bounds by half its width",
       drawingOf({pathItem("M 0 0 L 10 0 L 5 8 Z", true, 4)}),
       {-2, -2, 14, 12}},
      {"a curve's bulge, not its control points",
       drawingOf({pathItem("M 0 0 C 0 -20 10 -20 10 0")}),
       {0, -15, 10, 15}},
      {"an arc over the top", drawingOf({pathItem("M 0 0 A 10 10 0 0 1 20 0")}), {0, -10, 20, 10}},
      {"an arc under the bottom", drawingOf({pathItem("M 0 0 A 10 10 0 0 0 20 0")}), {0, 0, 20, 10}},
      {"a large arc goes the long way round",
       drawingOf({pathItem("M 10 0 A 10 10 0 1 1 0 10")}),
       {0, 0, 20, 20}},
      {"a small arc goes the short way", drawingOf({pathItem("M 10 0 A 10 10 0 0 1 0 10")}), {0, 0, 10, 10}},
      {"a stroked line has a height", drawingOf({pathItem("M 0 5 H 20", false, 2)}), {-1, 4, 22, 2}},
      {"rect and ellipse together",
       drawingOf({boxItem(K::Rect, {0, 0, 10, 10}), boxItem(K::Ellipse, {20, -5, 10, 30})}),
       {0, -5, 30, 30}},
      {"a text's box", drawingOf({boxItem(K::Text, {-40, -12, 80, 24})}), {-40, -12, 80, 24}},
      {"nothing", drawingOf({}), {0, 0, 0, 0}},
  };
  // The slack of 1e-6 is wider than for paths because extremes of curves are computed, not copied
  // from the data.
  for (const auto& c : cases) {
    const Rect b = c.drawing.bounds();
    EXPECT_NEAR(b.x, c.expected.x, 1e-6) << c.what;
    EXPECT_NEAR(b.y, c.expected.y, 1e-6) << c.what;
    EXPECT_NEAR(b.width, c.expected.width, 1e-6) << c.what;
    EXPECT_NEAR(b.height, c.expected.height, 1e-6) << c.what;
  }
}

struct HitCase {
  const char* what;
  Drawing drawing;
  Point at;
  bool hit;
};

TEST(DrawingHitTest, FollowsFillsStrokesAndFillRules) {
  using K = Primitive::Kind;
  // Two squares drawn the same way round: a hole by even-odd, filled by non-zero.
  const std::string donut = "M 0 0 H 30 V 30 H 0 Z M 10 10 H 20 V 20 H 10 Z";
  // At (15,15) both squares wind the same way, giving 2: not zero, so filled, but even, so a hole.
  // At (5,15) the count is 1 and both rules fill.
  Primitive evenOdd = pathItem(donut);
  evenOdd.evenOdd = true;
  Primitive invisible = boxItem(K::Rect, {0, 0, 10, 10});
  // The fill keeps its solid kind and loses its opacity, and the item's own alpha goes too. A hit
  // must depend on there being a fill, not on its being seen.
  invisible.fill.color.a = 0;
  invisible.alpha = 0;
  // Strokes reach half their width to each side: width 4 takes a tap 1.9 away and refuses 2.1. The
  // corner of radius 4 has its centre at (4,4), and (0.5,0.5) is about 4.95 from it, so it is cut
  // off. On the ellipse about (10,5), (1,1) gives 0.81 + 0.64, more than 1, and misses. A text
  // takes taps in its whole box even without a fill.
  const std::vector<HitCase> cases = {
      {"inside a triangle", drawingOf({pathItem("M 0 0 L 10 0 L 5 8 Z")}), {5, 3}, true},
      {"outside a triangle, inside its box", drawingOf({pathItem("M 0 0 L 10 0 L 5 8 Z")}), {1, 7}, false},
      {"an unclosed path fills as if closed", drawingOf({pathItem("M 0 0 L 10 0 L 5 8")}), {5, 3}, true},
      {"non-zero fills the middle", drawingOf({pathItem(donut)}), {15, 15}, true},
      {"even-odd leaves a hole", drawingOf({evenOdd}), {15, 15}, false},
      {"even-odd still fills the ring", drawingOf({evenOdd}), {5, 15}, true},
      {"inside a round bulge", drawingOf({pathItem("M 0 0 A 10 10 0 0 1 20 0 Z")}), {10, -9}, true},
      {"beyond a round bulge", drawingOf({pathItem("M 0 0 A 10 10 0 0 1 20 0 Z")}), {2, -9}, false},
      {"on a stroke-only line", drawingOf({pathItem("M 0 0 L 20 0", false, 4)}), {10, 1.9}, true},
      {"beside a stroke-only line", drawingOf({pathItem("M 0 0 L 20 0", false, 4)}), {10, 2.1}, false},
      {"inside an unfilled outline",
       drawingOf({pathItem("M 0 0 H 20 V 20 H 0 Z", false, 2)}),
       {10, 10},
       false},
      {"on the closing edge of an outline",
       drawingOf({pathItem("M 0 0 H 20 V 20 H 0 Z", false, 2)}),
       {0.5, 10},
       true},
      {"no closing edge without Z", drawingOf({pathItem("M 0 0 H 20 V 20 H 0", false, 2)}), {0, 10}, false},
      {"inside a rect", drawingOf({boxItem(K::Rect, {0, 0, 10, 10})}), {9.9, 9.9}, true},
      {"cut off by a rounded corner", drawingOf({boxItem(K::Rect, {0, 0, 10, 10}, 4)}), {0.5, 0.5}, false},
      {"inside a rounded rect's straight side",
       drawingOf({boxItem(K::Rect, {0, 0, 10, 10}, 4)}),
       {0.5, 5},
       true},
      {"inside an ellipse", drawingOf({boxItem(K::Ellipse, {0, 0, 20, 10})}), {18, 5}, true},
      {"outside an ellipse, inside its box", drawingOf({boxItem(K::Ellipse, {0, 0, 20, 10})}), {1, 1}, false},
      {"on an ellipse's stroke outside its fill",
       drawingOf({boxItem(K::Ellipse, {0, 0, 20, 10}, 0, true, 4)}),
       {21.5, 5},
       true},
      {"inside a text's box", drawingOf({boxItem(K::Text, {0, 0, 50, 20}, 0, false)}), {49, 19}, true},
      {"an invisible hit area still takes taps", drawingOf({invisible}), {5, 5}, true},
      {"an item with no fill and no stroke",
       drawingOf({boxItem(K::Rect, {0, 0, 10, 10}, 0, false)}),
       {5, 5},
       false},
      {"the second item",
       drawingOf({boxItem(K::Rect, {0, 0, 1, 1}), boxItem(K::Ellipse, {10, 10, 10, 10})}),
       {15, 15},
       true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.drawing.hitTest(c.at), c.hit) << c.what;
}

}  // namespace
