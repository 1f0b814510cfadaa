// Screenshots of small display trees, checked pixel by pixel.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/render.hpp"
#include "engine/runtime.hpp"
#include "render/scenes.hpp"
#include "support/scratch.hpp"

namespace {

using namespace render_test;
using engine::DisplayObjectContainer;
using engine::SoftwareCanvas;

// Googletest builds a fresh fixture for each test, so a test starts with its own runtime and a
// stage it alone has filled. The picture cache, the render statistics and the engine switches are
// reached through free functions instead and outlive a test, so tests that count compare
// differences or reset first, and tests that change a switch or the cache budget put it back.
class CanvasTest : public ::testing::Test {
 protected:
  // Owns the stage that stage() hands out by reference, so that reference is good for as long as
  // the fixture lives.
  engine::Runtime runtime_;
  engine::Stage& stage() { return runtime_.stage(); }
  // Takes canvas pixels, not stage units: on a 1600 wide canvas a shape at stage x 100 is looked
  // up at x 200.
  static Rgba at(const SoftwareCanvas& c, int x, int y) { return Rgba::of(c.pixelAt(x, y)); }
};

// ---------------------------------------------------------------- what lands where

struct Probe {
  // Canvas pixels, so a case with a stretched canvas has to scale its probe positions itself.
  int x, y;
  Rgba expected;
  // Handed to near(). The default leaves room for rounding; blends with white use 3, gradients 6
  // or more, because a pixel samples the ramp a little off the ideal point.
  int tolerance = 2;
};

struct PixelCase {
  std::string name;
  // Fills the stage the fixture has just made. It returns void, so an ASSERT inside it leaves only
  // the lambda: the test goes on to draw and probe whatever was added by then.
  std::function<void(engine::Stage&)> build;
  std::vector<Probe> probes;
  // At 800 x 480 one stage unit is one pixel. The cases that set other sizes check the stretch,
  // which works on each axis separately.
  int canvasWidth = 800, canvasHeight = 480;
};
// Googletest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const PixelCase& c, std::ostream* os) {
  *os << c.name;
}

// The list is made when the tests are registered, before a fixture or its stage exists. That is
// why a case carries a lambda to build its tree rather than the tree itself.
std::vector<PixelCase> pixelCases() {
  return {
      {"ColourAtItsCentre",
       [](engine::Stage& s) { s.addChild(rectShape(100, 100, 50, 50)); },
       {{125, 125, kRedPx},
        {101, 101, kRedPx},
        {148, 148, kRedPx},
        {97, 125, kWhitePx},
        {152, 125, kWhitePx}}},
      {"HiddenObjectLeavesNothing",
       [](engine::Stage& s) {
         auto r = rectShape(100, 100, 50, 50);
         r->setVisible(false);
         s.addChild(r);
       },
       {{125, 125, kWhitePx}}},
      {"HiddenParentHidesItsChildren",
       [](engine::Stage& s) {
         auto parent = std::make_shared<DisplayObjectContainer>();
         parent->addChild(rectShape(100, 100, 50, 50));
         parent->setVisible(false);
         s.addChild(parent);
         // A visible sibling after the hidden parent: hiding has to end with the parent's own
         // subtree, and the drawing has to go on.
         s.addChild(rectShape(300, 100, 50, 50, kBlue));
       },
       {{125, 125, kWhitePx}, {325, 125, kBluePx}}},
      {"HalfTransparentRedOverWhiteIsPink",
       [](engine::Stage& s) {
         auto r = rectShape(100, 100, 50, 50);
         // Half of red plus half of white: red stays 255, while green and blue become 0.5 * 0 +
         // 0.5 * 255 = 127.5, rounded to 128.
         r->setAlpha(0.5);
         s.addChild(r);
       },
       {{125, 125, {255, 128, 128, 255}, 3}}},
      {"AlphaMultipliesDownTheTree",
       [](engine::Stage& s) {
         auto parent = std::make_shared<DisplayObjectContainer>();
         parent->setAlpha(0.5);
         auto r = rectShape(100, 100, 50, 50);
         // The two alphas multiply to 0.25, so three quarters of the white remain in green and
         // blue: 0.75 * 255 = 191. If only one of them counted, the probe would read 128.
         r->setAlpha(0.5);
         parent->addChild(r);
         s.addChild(parent);
       },
       {{125, 125, {255, 191, 191, 255}, 3}}},
      {"ItemAlphaOfTheDrawing",
       [](engine::Stage& s) {
         auto item = rectItem(0, 0, 50, 50, kBlue);
         // This alpha belongs to the item inside the drawing, not to the display object, and has
         // to blend the same way: blue over white gives 128, 128, 255.
         item.alpha = 0.5;
         s.addChild(shapeOf(drawingOf({item}), 100, 100));
       },
       {{125, 125, {128, 128, 255, 255}, 3}}},
      {"TopmostChildCoversTheOneBelow",
       [](engine::Stage& s) {
         s.addChild(rectShape(100, 100, 50, 50, kRed));
         // The two overlap from x 125 to 150. The probe at 140 lies in both and must show blue, so
         // children are painted in the order they were added.
         s.addChild(rectShape(125, 100, 50, 50, kBlue));
       },
       {{110, 125, kRedPx}, {140, 125, kBluePx}, {170, 125, kBluePx}}},
      {"RotatedQuarterTurnHangsBelowItsOrigin",
       [](engine::Stage& s) {
         // 100 x 20 turned by 90 degrees about its origin: x from 180 to 200, y from 100 to 200.
         auto r = rectShape(200, 100, 100, 20);
         // Degrees, clockwise on screen because y points down: a local point (x, y) goes to (-y,
         // x). The probe at (250, 110) lies where the unturned bar would be, so it is white only
         // if the bar really moved.
         r->setRotation(90);
         s.addChild(r);
       },
       {{190, 150, kRedPx}, {190, 195, kRedPx}, {250, 110, kWhitePx}, {210, 150, kWhitePx}}},
      {"RotatedByFortyFiveDegrees",
       [](engine::Stage& s) {
         auto r = rectShape(400, 200, 100, 10);
         // The bar's middle (50, 5) turns to ((50 - 5) * 0.707, (50 + 5) * 0.707), about (32, 39),
         // hence the probe at (432, 239). The two white probes lie inside the turned bar's
         // bounding box but off the bar, so filling the box would be noticed.
         r->setRotation(45);
         s.addChild(r);
       },
       {{432, 239, kRedPx}, {400 + 70, 200 + 10, kWhitePx}, {400 + 10, 200 + 70, kWhitePx}}},
      {"MirroredByNegativeScaleX",
       [](engine::Stage& s) {
         // 100 x 20 at x 300 mirrored: it spans x 200 to 300.
         auto r =
             shapeOf(drawingOf({rectItem(0, 0, 80, 20, kRed), rectItem(80, 0, 20, 20, kBlue)}), 300, 100);
         // Local x becomes 300 - x: the blue end at 80 to 100 lands on 200 to 220 and the red part
         // on 220 to 300. The two colours tell a mirrored picture from one merely shifted left,
         // which would have blue next to 300.
         r->setScaleX(-1);
         s.addChild(r);
       },
       {{250, 110, kRedPx}, {210, 110, kBluePx}, {350, 110, kWhitePx}, {290, 110, kRedPx}}},
      {"MirroredAndHalfTransparent",
       [](engine::Stage& s) {
         auto r =
             shapeOf(drawingOf({rectItem(0, 0, 80, 20, kRed), rectItem(80, 0, 20, 20, kBlue)}), 300, 100);
         r->setScaleX(-1);
         // The same mirrored bar, now blended: both colours must still lie on their mirrored sides
         // and mix half and half with white.
         r->setAlpha(0.5);
         s.addChild(r);
       },
       {{250, 110, {255, 128, 128, 255}, 3}, {210, 110, {128, 128, 255, 255}, 3}, {350, 110, kWhitePx}}},
      {"TurnedAndHalfTransparent",
       [](engine::Stage& s) {
         auto r = rectShape(400, 200, 100, 10);
         r->setRotation(45);
         // The middle of the turned bar again, at (432, 239), now pink, and the empty corner of
         // its bounding box must stay pure white.
         r->setAlpha(0.5);
         s.addChild(r);
       },
       {{432, 239, {255, 128, 128, 255}, 3}, {400 + 70, 200 + 10, kWhitePx}}},
      {"PartlyOffTheStageShowsWhatIsOn",
       [](engine::Stage& s) {
         s.addChild(rectShape(780, 100, 50, 50, kBlue));
         // It spans y -30 to 20, so 20 rows are left on the canvas: y 10 is red and y 25 is
         // already below it. The blue one likewise keeps only x 780 to 800.
         s.addChild(rectShape(100, -30, 50, 50, kRed));
       },
       {{795, 125, kBluePx}, {770, 125, kWhitePx}, {125, 10, kRedPx}, {125, 25, kWhitePx}}},
      {"MirroredByNegativeScaleY",
       [](engine::Stage& s) {
         auto r = rectShape(100, 300, 20, 100);
         // Flipped about its origin at y 300, the shape reaches up to 200 instead of down to 400,
         // so 250 is red and 350 is empty.
         r->setScaleY(-1);
         s.addChild(r);
       },
       {{110, 250, kRedPx}, {110, 350, kWhitePx}}},
      {"NestedTransformsCompose",
       [](engine::Stage& s) {
         auto parent = std::make_shared<DisplayObjectContainer>();
         parent->setX(100);
         parent->setScaleX(2);
         parent->setScaleY(2);
         // The parent's scale applies to the child's place as well as to its size: x runs from 100
         // + 2 * 10 = 120 to 140 and y from 20 to 40. If only the size were scaled, the shape
         // would begin at x 110 and the probe at 115 would be red.
         parent->addChild(rectShape(10, 10, 10, 10));
         s.addChild(parent);
       },
       {{130, 30, kRedPx}, {121, 21, kRedPx}, {115, 30, kWhitePx}, {145, 30, kWhitePx}}},
      {"StageStretchedToAWiderCanvas",
       [](engine::Stage& s) { s.addChild(rectShape(100, 100, 50, 50)); },
       {{250, 125, kRedPx}, {205, 125, kRedPx}, {195, 125, kWhitePx}, {305, 125, kWhitePx}},
       1600,
       480},
      {"StageStretchedToATallerCanvas",
       [](engine::Stage& s) { s.addChild(rectShape(100, 100, 50, 50)); },
       {{125, 250, kRedPx}, {125, 195, kWhitePx}, {125, 305, kWhitePx}},
       800,
       960},
      {"LinearGradientRunsFromRedToBlue",
       [](engine::Stage& s) {
         auto item = rectItem(0, 0, 200, 40, kRed);
         item.fill.kind = engine::Paint::Kind::Linear;
         item.fill.from = {0, 0};
         item.fill.to = {200, 0};
         // Offsets run from 0 at `from` to 1 at `to`, both in the drawing's own units. Stage x 200
         // is local 100, offset 0.5, an even mix of red and blue: (128, 0, 128).
         item.fill.stops = {{0, kRed}, {1, kBlue}};
         s.addChild(shapeOf(drawingOf({item}), 100, 100));
       },
       {{101, 120, kRedPx, 6}, {299, 120, kBluePx, 6}, {200, 120, {128, 0, 128, 255}, 6}}},
      {"RadialGradientFromTheCentre",
       [](engine::Stage& s) {
         auto item = ellipseItem(0, 0, 50, kRed);
         item.fill.kind = engine::Paint::Kind::Radial;
         item.fill.center = {0, 0};
         item.fill.radius = 50;
         // Offset 0 is the centre and 1 the radius. The probe 48 units above the centre is at 48 /
         // 50 = 0.96, where 0.04 * 255, about 10, of white's red and green is left. The ramp is
         // steep for one pixel, hence the tolerance of 16.
         item.fill.stops = {{0, kWhite}, {1, kBlue}};
         s.addChild(shapeOf(drawingOf({item}), 300, 200));
       },
       {{300, 200, kWhitePx, 6}, {300, 152, {10, 10, 255, 255}, 16}}},
      {"StrokedRingLeavesItsMiddleEmpty",
       [](engine::Stage& s) {
         auto ring = ellipseItem(0, 0, 40, kRed);
         // Takes away the red fill that ellipseItem put in, so the centre must show the white
         // ground.
         ring.fill = {};
         ring.stroke = solid(kBlue);
         // The stroke straddles the outline at radius 40, from 37 to 43. The probes sit at exactly
         // 40, in the middle of the band on three sides.
         ring.strokeWidth = 6;
         s.addChild(shapeOf(drawingOf({ring}), 300, 200));
       },
       {{300, 200, kWhitePx}, {340, 200, kBluePx, 10}, {260, 200, kBluePx, 10}, {300, 160, kBluePx, 10}}},
      {"EvenOddPathHasAHole",
       [](engine::Stage& s) {
         engine::Primitive p;
         p.kind = engine::Primitive::Kind::Path;
         std::string error;
         ASSERT_TRUE(engine::parseSvgPath("M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z", p.path, error))
             << error;
         p.fill = solid(kRed);
         // Both squares in the path run in the same direction, so under the nonzero rule the inner
         // one would be filled too. With even-odd, the point (50, 50) lies inside two outlines and
         // counts as outside.
         p.evenOdd = true;
         s.addChild(shapeOf(drawingOf({p}), 100, 100));
       },
       {{110, 110, kRedPx}, {150, 150, kWhitePx}}},
      {"RoundedCornersAreCutAway",
       [](engine::Stage& s) {
         auto item = rectItem(0, 0, 100, 100, kRed);
         // The corner's arc is centred at (30, 30). The pixel at local (2, 2) is about 39 away
         // from that, beyond the radius of 30, so it is cut off, while (50, 1) is on the straight
         // part of the top edge and stays red.
         item.cornerRadius = 30;
         s.addChild(shapeOf(drawingOf({item}), 100, 100));
       },
       {{102, 102, kWhitePx}, {150, 150, kRedPx}, {150, 101, kRedPx}}},
      {"BitmapPixelsScaledUp",
       [](engine::Stage& s) {
         auto data = std::make_shared<engine::BitmapData>();
         data->width = 2;
         data->height = 1;
         // One 32-bit value a pixel, alpha in the top byte, then red, green and blue: an opaque
         // red pixel and an opaque blue one. There must be width * height of them.
         data->pixels = {0xFFFF0000u, 0xFF0000FFu};
         auto b = std::make_shared<engine::Bitmap>(data);
         b->setX(100);
         b->setY(100);
         // Two pixels become 40 units wide, from x 100 to 140. The probes at 105 and 135 keep
         // clear of the seam at 120, where scaling may mix the two colours.
         b->setScaleX(20);
         b->setScaleY(20);
         s.addChild(b);
       },
       {{105, 110, kRedPx, 4}, {135, 110, kBluePx, 4}, {145, 110, kWhitePx}}},
      {"ClipRectCutsWhatItsContainerHolds",
       [](engine::Stage& s) {
         auto view = std::make_shared<DisplayObjectContainer>();
         view->setClipRect(engine::Rect{100, 100, 100, 50});
         // The child covers 50 to 300 both ways and so surrounds the clip of 100 to 200 by 100 to
         // 150. The white probes just outside the clip would be red without it.
         view->addChild(rectShape(50, 50, 250, 250));
         s.addChild(view);
         s.addChild(rectShape(400, 120, 20, 20, kBlue));  // after the view: not cut
       },
       {{101, 101, kRedPx},
        {198, 148, kRedPx},
        {99, 120, kWhitePx},
        {150, 99, kWhitePx},
        {201, 120, kWhitePx},
        {150, 150, kWhitePx},
        {410, 130, kBluePx}}},
      {"ClipRectMovesAndScalesWithItsContainer",
       [](engine::Stage& s) {
         auto view = std::make_shared<DisplayObjectContainer>();
         view->setX(300);
         view->setY(100);
         view->setScaleX(2);
         view->setScaleY(2);
         view->setClipRect(engine::Rect{0, 0, 50, 25});  // the stage's 300..400 x 100..150
         // In stage units the child spans 260 to 660 by 60 to 460, more than the clip on all four
         // sides, so the probes two pixels past its edges are white only through the clip.
         view->addChild(rectShape(-20, -20, 200, 200));
         s.addChild(view);
       },
       {{302, 102, kRedPx},
        {398, 148, kRedPx},
        {402, 120, kWhitePx},
        {350, 152, kWhitePx},
        {298, 120, kWhitePx}}},
      {"ClipRectCutsTurnedAndMirroredPictures",
       [](engine::Stage& s) {
         auto view = std::make_shared<DisplayObjectContainer>();
         // Cuts at y 200 across both pictures, which reach down to 300 and 250. Each is probed ten
         // pixels above the cut and ten below it.
         view->setClipRect(engine::Rect{0, 0, 800, 200});
         auto turned = rectShape(400, 100, 200, 20);
         turned->setRotation(90);  // x 380..400, y 100..300
         view->addChild(turned);
         auto mirrored = rectShape(300, 150, 100, 100, kBlue);
         mirrored->setScaleX(-1);  // x 200..300, y 150..250
         view->addChild(mirrored);
         s.addChild(view);
       },
       {{390, 190, kRedPx}, {390, 210, kWhitePx}, {250, 190, kBluePx}, {250, 210, kWhitePx}}},
      {"NestedClipRectsCutToBoth",
       [](engine::Stage& s) {
         auto outer = std::make_shared<DisplayObjectContainer>();
         outer->setClipRect(engine::Rect{0, 0, 200, 200});
         auto inner = std::make_shared<DisplayObjectContainer>();
         // Together with the outer clip this leaves 100 to 200 both ways. (250, 150) is inside the
         // inner clip only and (50, 50) inside the outer only, so replacing one clip with the
         // other instead of intersecting them fails at one of these.
         inner->setClipRect(engine::Rect{100, 100, 200, 200});
         inner->addChild(rectShape(0, 0, 400, 400));
         outer->addChild(inner);
         outer->addChild(rectShape(10, 10, 20, 20, kBlue));  // the inner clip is over
         s.addChild(outer);
       },
       {{150, 150, kRedPx},
        {250, 150, kWhitePx},
        {150, 250, kWhitePx},
        {50, 50, kWhitePx},
        {20, 20, kBluePx}}},
      {"ClipRectOnATallerCanvasCutsAtTheStretchedView",
       [](engine::Stage& s) {
         auto view = std::make_shared<DisplayObjectContainer>();
         // The canvas is twice the stage's height, so the clip's bottom edge at 400 falls on pixel
         // row 800, while the shape reaches from 700 to 900. Rows 798 and 802 show that the clip
         // is stretched with the stage.
         view->setClipRect(engine::Rect{0, 0, 800, 400});
         view->addChild(rectShape(100, 350, 50, 100));
         s.addChild(view);
       },
       {{125, 798, kRedPx}, {125, 802, kWhitePx}},
       800,
       960},
      {"InvisibleHitAreaDrawsNothing",
       [](engine::Stage& s) {
         s.addChild(shapeOf(drawingOf({rectItem(0, 0, 50, 50, {1, 0, 0, 0})}), 100, 100));
       },
       {{125, 125, kWhitePx}}},
  };
}

class PixelTest : public CanvasTest, public ::testing::WithParamInterface<PixelCase> {};

// The tree is built before the draw, as the canvas shows the stage as it stands at that call. The
// probes use EXPECT, so one run reports all those that miss.
TEST_P(PixelTest, ShowsWhatTheTreeSays) {
  const PixelCase& c = GetParam();
  c.build(stage());
  SoftwareCanvas canvas(c.canvasWidth, c.canvasHeight);
  canvas.draw(stage());
  for (const Probe& p : c.probes) {
    EXPECT_TRUE(at(canvas, p.x, p.y).near(p.expected, p.tolerance))
        << "at " << p.x << ", " << p.y << ": " << at(canvas, p.x, p.y) << ", expected " << p.expected;
  }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, PixelTest, ::testing::ValuesIn(pixelCases()),
                         [](const auto& param) { return param.param.name; });

// ---------------------------------------------------------------- edges

struct EdgeCase {
  std::string name;
  engine::Color colour;
  // The scale is set on both axes, and the rotation is in degrees.
  double scale, rotation;
  int canvasWidth, canvasHeight;
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class EdgeTest : public CanvasTest, public ::testing::WithParamInterface<EdgeCase> {};

// Antialiased edges are translucent. Drawn over white, an edge pixel lies between the shape's
// colour and white in every channel: a premultiplied picture blended as straight alpha would
// come out darker than both.
TEST_P(EdgeTest, TranslucentEdgeIsNotDarkened) {
  const EdgeCase& c = GetParam();
  // The fractional centre and radius keep the outline off the pixel grid, so there are partly
  // covered pixels all the way round.
  auto circle = shapeOf(drawingOf({ellipseItem(0, 0, 40.3, c.colour)}), 400.3, 240.7);
  circle->setScaleX(c.scale);
  circle->setScaleY(c.scale);
  circle->setRotation(c.rotation);
  stage().addChild(circle);
  SoftwareCanvas canvas(c.canvasWidth, c.canvasHeight);
  canvas.draw(stage());

  // The lower bound for each channel: white is 255 in all of them, so no mix of it with the colour
  // can fall below the colour. For red at half coverage, premultiplied red is 128; blended as if
  // it were straight it gives 0.5 * 128 + 0.5 * 255, about 192, far under the 253 required.
  const Rgba want = Rgba::of(c.colour);
  int partial = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgba p = at(canvas, x, y);
      // ASSERT rather than EXPECT: the loop visits every pixel of the canvas, and a wrong edge
      // would otherwise print a message for each one.
      ASSERT_GE(p.r, want.r - 2) << "red darkened at " << x << ", " << y << ": " << p;
      ASSERT_GE(p.g, want.g - 2) << "green darkened at " << x << ", " << y << ": " << p;
      ASSERT_GE(p.b, want.b - 2) << "blue darkened at " << x << ", " << y << ": " << p;
      // Counts pixels that match neither the shape nor the ground. Without enough of them the
      // checks above would pass on a hard-edged circle and say nothing about blending.
      if (!p.near(want, 8) && !p.near(kWhitePx, 8)) ++partial;
    }
  }
  EXPECT_GT(partial, 20) << "the edge should be antialiased";
}

INSTANTIATE_TEST_SUITE_P(
    Circles, EdgeTest,
    ::testing::Values(EdgeCase{"RedAtNaturalSize", kRed, 1, 0, 800, 480},
                      EdgeCase{"GreyBetweenScaleSteps", {0.5, 0.5, 0.5, 1}, 1.37, 0, 800, 480},
                      EdgeCase{"RedRotated", kRed, 1, 30, 800, 480},
                      EdgeCase{"BlueOnAFullHdScreen", kBlue, 1, 0, 1920, 1080},
                      EdgeCase{"GreenMirrored", {0, 1, 0, 1}, -1.1, 10, 800, 480}),
    [](const auto& param) { return param.param.name; });

// ---------------------------------------------------------------- what opaque pictures hide

// Blending in memory leaves out what a picture drawn later covers with opaque pixels, row by row
// (a disc hides what lies under its curved edge, not only under a rectangle inside it). Each case
// draws a striped backdrop, a small square under the disc near its rim, and the disc over them,
// both ways, and every pixel must be the same.
struct HiddenCase {
  std::string name;
  // The scales, rotation and alpha are set on the large disc alone; the stripes, the square and
  // the small discs stay as they are.
  double scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool clipped = false;   // the disc's right half is cut away by its container's clip, over the square
  int smallDiscs = 0;     // more discs in a row across the square's rows, each hiding a run of its own
  // When false, the count is simply not checked; it does not demand that nothing was hidden. The
  // pixels are compared either way.
  bool mustHide = false;  // the square is left out altogether
};
void PrintTo(const HiddenCase& c, std::ostream* os) {
  *os << c.name;
}

class HiddenTest : public CanvasTest, public ::testing::WithParamInterface<HiddenCase> {
 protected:
  // Runs however the test body ended, so the engine-wide switch is not left off for the tests that
  // follow.
  void TearDown() override { engine::setHiddenPicturesSkipped(true); }
};

// Draws one unchanged tree twice on the same canvas, first with everything blended, then with
// hidden pictures skipped. The first result is copied out with toBitmap() before the second draw
// replaces it.
TEST_P(HiddenTest, PicturesUnderOpaqueRowsAreLeftOutAndEveryPixelStaysTheSame) {
  const HiddenCase& c = GetParam();
  auto backdrop = std::make_shared<engine::Drawing>();
  backdrop->name = "stripes";
  for (int k = 0; k < 30; ++k) {
    // The three channels repeat after 3, 5 and 7 stripes, so no two of the 30 share a colour:
    // stripe 8 gets 1, 0.75 and 0.17. A run of pixels wrongly left out therefore shows up wherever
    // it lies. The width of 17.3 puts the seams between pixels.
    backdrop->items.push_back(rectItem(k * 17.3, 0, 17.3, 330, {k % 3 / 2.0, k % 5 / 4.0, k % 7 / 6.0, 1}));
  }
  stage().addChild(shapeOf(backdrop, 150.4, 70.2));
  // Under the disc's curved rim (at 45 degrees, 70 to 78 units out of 100), nowhere near a
  // rectangle inside it that spans its middle.
  stage().addChild(rectShape(400 + 45, 240 + 45, 10, 10, kBlue));
  auto layer = std::make_shared<DisplayObjectContainer>();
  // Ends at x 420, short of the square at 445, so there the disc hides nothing of the square. The
  // clip sits on this layer only; the square and the stripes are children of the stage and are not
  // cut.
  if (c.clipped) layer->setClipRect(engine::Rect{0, 0, 400 + 20, 480});
  auto disc = shapeOf(drawingOf({ellipseItem(0, 0, 100, {0.9, 0.6, 0.1, 1})}), 400, 240);
  disc->setScaleX(c.scaleX);
  disc->setScaleY(c.scaleY);
  disc->setRotation(c.rotation);
  disc->setAlpha(c.alpha);
  layer->addChild(disc);
  for (int k = 0; k < c.smallDiscs; ++k) {
    // With seven discs the centres are 180, 210, 240 and 270, then 600, 630 and 660, on both sides
    // of the large disc. They are 24 wide and 30 apart, so the gaps stay open and a row through
    // the square meets eight separate opaque runs.
    layer->addChild(shapeOf(drawingOf({ellipseItem(0, 0, 12, {0.1, 0.5 + k * 0.05, 0.3, 1})}),
                            180 + k * 30 + (k > 3 ? 300 : 0), 290.6));
  }
  stage().addChild(layer);

  SoftwareCanvas canvas(800, 480);
  engine::setHiddenPicturesSkipped(false);
  canvas.draw(stage());
  const std::vector<std::uint32_t> all = canvas.toBitmap().pixels;
  engine::setHiddenPicturesSkipped(true);
  // The counter may hold counts from earlier draws, so only its growth over the second draw is
  // used.
  const auto hiddenBefore = engine::renderStats().picturesHidden;
  canvas.draw(stage());
  const auto hidden = engine::renderStats().picturesHidden - hiddenBefore;
  const std::vector<std::uint32_t> left = canvas.toBitmap().pixels;

  ASSERT_EQ(all.size(), left.size());
  // Stops at the first difference, or at all.size() when there is none. Pixels lie row by row, 800
  // to a row, so index 1605 is pixel (5, 2). The message that reads all[at] is evaluated only on
  // failure, when the index is within the vectors.
  std::size_t at = 0;
  while (at < all.size() && all[at] == left[at]) ++at;
  EXPECT_EQ(at, all.size()) << "pixel (" << at % 800 << ", " << at / 800 << ") is " << Rgba::of(left[at])
                            << " with what is hidden left out, " << Rgba::of(all[at]) << " with everything";
  if (c.mustHide) {
    EXPECT_GT(hidden, 0u) << "the square under the disc's rim is left out";
  }
}

// The values after the name are scaleX, scaleY, rotation, alpha, clipped, smallDiscs and mustHide.
// Cases where the disc is translucent or clipped away from the square cannot demand hiding, since
// the square then shows.
INSTANTIATE_TEST_SUITE_P(
    Discs, HiddenTest,
    ::testing::Values(HiddenCase{"AtItsSize", 1, 1, 0, 1, false, 0, true},
                      HiddenCase{"Stretched", 0.93, 0.91, 0, 1, false, 0, true},
                      HiddenCase{"Mirrored", -1, 1, 0, 1, false, 0, true},
                      HiddenCase{"MirroredUpsideDown", -1, -1, 0, 1, false, 0, true},
                      HiddenCase{"StretchedMirrored", -0.93, 0.93, 0, 1, false, 0, false},
                      HiddenCase{"StretchedUpsideDown", 0.93, -0.93, 0, 1, false, 0, true},
                      HiddenCase{"StretchedUp", 1.37, 1.37, 0, 1, false, 0, true},
                      HiddenCase{"Turned", 1, 1, 10, 1, false, 0, false},
                      HiddenCase{"Translucent", 1, 1, 0, 0.7, false, 0, false},
                      HiddenCase{"ClippedOffTheSquare", 1, 1, 0, 1, true, 0, false},
                      HiddenCase{"StretchedAndClipped", 0.93, 0.93, 0, 1, true, 0, false},
                      HiddenCase{"ManyRunsInARow", 1, 1, 0, 1, false, 7, true},
                      HiddenCase{"ManyStretchedRunsInARow", 0.93, 0.93, 0, 1, false, 7, true}),
    [](const auto& param) { return param.param.name; });

// ---------------------------------------------------------------- glow

TEST_F(CanvasTest, GlowShowsAroundItsObjectAndNowhereElse) {
  auto square = rectShape(200, 200, 40, 40, kBlue);
  engine::GlowFilter glow;
  glow.color = {1, 1, 0, 1};
  glow.blurX = glow.blurY = 8;
  // Strong enough that two pixels outside the edge the yellow has pushed white's blue channel
  // below 160, while red and green stay high.
  glow.strength = 2;
  square->setGlow(glow);
  stage().addChild(square);
  stage().addChild(rectShape(500, 200, 40, 40, kBlue));  // the same, without a glow
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());

  EXPECT_TRUE(at(canvas, 220, 220).near(kBluePx, 2)) << "the object stays on top of its glow";
  // Two pixels outside each side of the square, which spans 200 to 240 both ways.
  for (auto [x, y] : {std::pair{198, 220}, {242, 220}, {220, 198}, {220, 242}}) {
    const Rgba p = at(canvas, x, y);
    EXPECT_GT(p.r, 200) << x << ", " << y << ": " << p;
    EXPECT_GT(p.g, 200) << x << ", " << y << ": " << p;
    EXPECT_LT(p.b, 160) << "yellow just outside the edge at " << x << ", " << y << ": " << p;
  }
  // The first four are 30 pixels from the glowing square, past the reach of a blur of 8. The last
  // two are only 4 from the plain square, so they would be tinted if the filter carried over to
  // the next object.
  for (auto [x, y] : {std::pair{170, 220}, {270, 220}, {220, 170}, {220, 270}, {496, 220}, {544, 220}}) {
    EXPECT_TRUE(at(canvas, x, y).near(kWhitePx, 2))
        << "no glow at " << x << ", " << y << ": " << at(canvas, x, y);
  }
}

TEST_F(CanvasTest, GlowOfAClipFollowsItsChildrenButNotItsHitArea) {
  auto clip = std::make_shared<DisplayObjectContainer>();
  clip->addChild(rectShape(0, 0, 30, 30, kBlue));
  // The children cover stage x 300 to 330 and 400 to 430. The glow is probed two pixels inside the
  // gap at both ends, and the middle at 365 is 35 from either, so a glow built round the clip's
  // bounding box would be caught there.
  clip->addChild(rectShape(100, 0, 30, 30, kBlue));
  // It has area but no visible ink, from y 200 to 230 on the stage. The probe at (365, 215) lies
  // within it and must stay white.
  clip->addChild(shapeOf(drawingOf({rectItem(0, 100, 130, 30, {1, 0, 0, 0})})));  // an invisible hit area
  clip->setX(300);
  clip->setY(100);
  engine::GlowFilter glow;
  glow.color = {1, 0, 0, 1};
  glow.blurX = glow.blurY = 6;
  clip->setGlow(glow);
  stage().addChild(clip);
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());

  EXPECT_LT(at(canvas, 300 + 32, 115).g, 200) << "red glow beside the first child";
  EXPECT_LT(at(canvas, 300 + 98, 115).g, 200) << "red glow beside the second child";
  EXPECT_TRUE(at(canvas, 300 + 65, 115).near(kWhitePx, 2)) << "no glow between them";
  EXPECT_TRUE(at(canvas, 300 + 65, 215).near(kWhitePx, 2)) << "no glow around the hit area";
}

TEST_F(CanvasTest, GlowIsBuiltAgainOnlyWhenWhatItSurroundsChanges) {
  auto clip = std::make_shared<DisplayObjectContainer>();
  auto child = rectShape(0, 0, 30, 30, kBlue);
  clip->addChild(child);
  clip->setGlow(engine::GlowFilter{});
  stage().addChild(clip);
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  // The first draw has to build the glow, so the counters start from zero after it. They are not
  // reset again: the count of 1 at the end covers both changes.
  engine::resetRenderStats();

  clip->setX(200);  // moving the glowing clip itself reuses the glow
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().glowsBuilt, 0u);

  child->setX(50);  // a child moving inside it changes its shape
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().glowsBuilt, 1u);
}

// ---------------------------------------------------------------- snapshot

TEST_F(CanvasTest, SnapshotOfASubtreeOnItsWhiteGround) {
  auto scene = std::make_shared<DisplayObjectContainer>();
  scene->setX(300);  // the scene's own place is not part of its picture
  auto part = rectShape(10, 10, 20, 20);
  part->setAlpha(0.5);
  scene->addChild(part);
  scene->addChild(rectShape(100, 10, 20, 20, kBlue));
  stage().addChild(rectShape(600, 300, 50, 50));  // on the stage, outside the subtree
  stage().addChild(scene);

  // Takes only the subtree, the picture's size and its ground colour. The scene's x of 300 is left
  // out, so the half-transparent square is found at its local place, 10 to 30, and reads as red
  // mixed evenly with white.
  auto shot = engine::renderSnapshot(*scene, 800, 480, kWhite);
  ASSERT_EQ(shot->width, 800);
  ASSERT_EQ(shot->height, 480);
  ASSERT_EQ(shot->pixels.size(), 800u * 480u);
  auto px = [&](int x, int y) { return Rgba::of(shot->pixels[static_cast<std::size_t>(y) * 800 + x]); };
  EXPECT_TRUE(px(20, 20).near({255, 128, 128, 255}, 3)) << px(20, 20);
  EXPECT_TRUE(px(110, 20).near(kBluePx, 2)) << px(110, 20);
  EXPECT_TRUE(px(5, 5).near(kWhitePx, 0)) << px(5, 5);
  EXPECT_TRUE(px(625, 325).near(kWhitePx, 0)) << "only the subtree is in the picture: " << px(625, 325);
  // The top byte is alpha. It must be full even under the translucent part, as that is blended
  // onto the opaque ground.
  for (std::uint32_t p : shot->pixels) ASSERT_EQ(p >> 24, 0xFFu) << "the ground is opaque";
}

TEST_F(CanvasTest, SnapshotShownAsABitmapLooksLikeTheScene) {
  auto scene = std::make_shared<DisplayObjectContainer>();
  scene->addChild(rectShape(100, 100, 50, 50, kBlue));
  auto shot = engine::renderSnapshot(*scene, 800, 480, kWhite);
  // The scene itself is not on the stage, so the blue can come only from the bitmap. At the origin
  // and 800 x 480 in size it covers the canvas one to one, and positions in the scene carry over
  // unchanged.
  stage().addChild(std::make_shared<engine::Bitmap>(shot));
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  EXPECT_TRUE(at(canvas, 125, 125).near(kBluePx, 1));
  EXPECT_TRUE(at(canvas, 90, 90).near(kWhitePx, 1));
}

// ---------------------------------------------------------------- text

// The darkest pixel of a canvas region, as the sum of its channels (765 is white).
int darkest(const SoftwareCanvas& c, int x0, int y0, int x1, int y1) {
  // Starts at white, 3 * 255, which is also the answer for an empty region. x1 and y1 are
  // exclusive, so regions that touch, such as rows 40 to 70 and 70 to 100, share no row.
  int best = 765;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgba p = Rgba::of(c.pixelAt(x, y));
      best = std::min(best, p.r + p.g + p.b);
    }
  }
  return best;
}

std::shared_ptr<engine::TextField> textField(const std::string& text, double w, double h,
                                             engine::TextAlign align = engine::TextAlign::Left) {
  auto t = std::make_shared<engine::TextField>();
  // The width is what lines wrap at and what alignment is measured against. The field stays at the
  // origin until a test moves it.
  t->setSize(w, h);
  engine::TextStyle style;
  style.size = 24;
  style.color = kBlack;
  style.align = align;
  t->setStyle(style);
  t->setText(text);
  return t;
}

TEST_F(CanvasTest, TextsAreSetInTheRoundedFont) {
  // The tests below expect ink in certain columns and rows, and a substitute font with other
  // widths and line heights would shift it.
  EXPECT_EQ(engine::textFontFamily(), "Andika");
}

TEST_F(CanvasTest, TextShowsInsideItsFieldOnly) {
  auto t = textField("Hello", 200, 40);
  t->setX(100);
  t->setY(100);
  stage().addChild(t);
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  // A channel sum under 100 out of 765 is nearly black, so a faint antialiased fringe is not
  // enough to pass. The blank checks demand exactly 765, which a single grey pixel breaks.
  EXPECT_LT(darkest(canvas, 100, 100, 300, 140), 100) << "ink inside the field";
  EXPECT_EQ(darkest(canvas, 0, 0, 800, 99), 765) << "nothing above it";
  EXPECT_EQ(darkest(canvas, 0, 141, 800, 480), 765) << "nothing below it";
  EXPECT_EQ(darkest(canvas, 180, 100, 300, 140), 765)
      << "a short word ends well before the field's right side";
}

TEST_F(CanvasTest, TextWrapsAtWordsWithinTheFieldWidth) {
  auto t = textField("one two three four five six", 120, 200);
  stage().addChild(t);
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  // Begins one column past the width of 120, leaving that column for an antialiased edge.
  // Unwrapped, the six words would run on into this area.
  EXPECT_EQ(darkest(canvas, 121, 0, 800, 480), 765) << "nothing beyond the field's width";
  EXPECT_LT(darkest(canvas, 0, 40, 120, 70), 100) << "a second line";
  EXPECT_LT(darkest(canvas, 0, 70, 120, 100), 100) << "a third line";
}

TEST_F(CanvasTest, AlignedTextSitsOnItsSide) {
  auto right = textField("Hi", 300, 40, engine::TextAlign::Right);
  stage().addChild(right);
  auto centred = textField("Hi", 300, 40, engine::TextAlign::Center);
  // Both fields start at x 0 and are 300 wide; the move down keeps their ink in separate rows.
  // Centred ink is then looked for around x 150, between 120 and 180.
  centred->setY(100);
  stage().addChild(centred);
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  EXPECT_EQ(darkest(canvas, 0, 0, 200, 40), 765) << "right aligned: the left two thirds stay empty";
  EXPECT_LT(darkest(canvas, 250, 0, 300, 40), 100);
  EXPECT_EQ(darkest(canvas, 0, 100, 100, 140), 765) << "centred: both sides stay empty";
  EXPECT_EQ(darkest(canvas, 200, 100, 300, 140), 765);
  EXPECT_LT(darkest(canvas, 120, 100, 180, 140), 100);
}

TEST_F(CanvasTest, TextIsRasterisedAgainOnlyWhenItChanges) {
  auto t = textField("12", 100, 40);
  stage().addChild(t);
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  // Leaves out the first draw, which has to rasterise the text. The next two, one unchanged and
  // one after a move, must add nothing.
  engine::resetRenderStats();
  canvas.draw(stage());
  t->setX(50);
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().textsRasterised, 0u) << "moving a text keeps its picture";
  t->setText("13");
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().textsRasterised, 1u);
}

// ---------------------------------------------------------------- the picture cache

TEST_F(CanvasTest, PicturesAreMadeOncePerScaleStep) {
  auto d = drawingOf({ellipseItem(0, 0, 30, kRed)});
  auto a = shapeOf(d, 100, 100);
  // Both shapes refer to one drawing and show at the same scale, so one picture serves both and
  // the first frame counts 1, not 2.
  auto b = shapeOf(d, 300, 100);  // the same drawing placed twice
  stage().addChild(a);
  stage().addChild(b);
  SoftwareCanvas canvas(800, 480);
  engine::resetRenderStats();
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 1u);

  for (double s : {0.95, 0.97}) {  // a tween's small steps stay on the same picture
    a->setScaleX(s);
    a->setScaleY(s);
    canvas.draw(stage());
  }
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 1u);

  // Doubling leaves the step that 0.95 and 0.97 shared with 1, so a second picture is made for
  // this shape, while the other one keeps using the first.
  a->setScaleX(2);
  a->setScaleY(2);
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 2u);

  // On a screen twice as large, b shows at twice its size: the picture made for a at scale 2
  // serves it, and only a at four times needs a new one.
  SoftwareCanvas large(1600, 960);
  // The canvas doubles both axes, so the shape at scale 2 shows at 4 and the one at scale 1 shows
  // at 2. Only 4 is new, which brings the count to 3.
  large.draw(stage());
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 3u);
}

TEST_F(CanvasTest, FullCacheLetsGoOfTheLeastRecentlyDrawnPictures) {
  // A 200 x 200 picture takes 200 * 200 * 4 = 160,000 bytes, and 1,048,576 / 160,000 is about 6.5.
  // Twenty drawings are therefore well over what fits.
  constexpr std::uint64_t kBudget = 1u << 20;  // room for about six 200 x 200 pictures
  const std::uint64_t usual = engine::pictureCacheBudget();
  // Pictures left by earlier tests would take up part of the small budget. The checks from here on
  // are EXPECT, which do not return early, so the last line of the test is reached and the usual
  // budget restored.
  engine::clearPictureCache();
  engine::setPictureCacheBudget(kBudget);
  SoftwareCanvas canvas(800, 480);
  std::vector<engine::DrawingPtr> drawings;
  for (int i = 0; i < 20; ++i) {
    // The green value differs from frame to frame, so a picture served for the wrong drawing would
    // show: frame 10 must read 0.5 * 255 + 0.5 = 128. The vector keeps the drawings, so the first
    // can be shown again at the end.
    drawings.push_back(drawingOf({rectItem(0, 0, 200, 200, {1, i / 20.0, 0, 1})}));
    stage().removeChildren();
    stage().addChild(shapeOf(drawings.back(), 100, 100));
    canvas.draw(stage());
    EXPECT_LE(engine::renderStats().cachedBytes, kBudget) << "after frame " << i;
    EXPECT_TRUE(at(canvas, 200, 200).near({255, static_cast<int>(i / 20.0 * 255 + 0.5), 0, 255}, 1));
  }
  // The first drawing's picture went long ago: showing it again makes it anew, and right.
  engine::resetRenderStats();
  stage().removeChildren();
  stage().addChild(shapeOf(drawings.front(), 100, 100));
  canvas.draw(stage());
  // Exactly one: the picture had left the cache and is made again. A count of 0 would mean it had
  // been kept through nineteen others.
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 1u);
  EXPECT_TRUE(at(canvas, 200, 200).near(kRedPx, 1));
  engine::setPictureCacheBudget(usual);
}

// A window's zoom: while the scale moves from step to step the picture made before is drawn
// stretched, up to twice its size, and the step the zoom stays on is made once; a drawing never
// drawn is made at once.
TEST_F(CanvasTest, AWindowsZoomStretchesThePictureItHasUntilTheScaleStays) {
  // Turns the waiting on for this test and off again when the scope ends, whichever way it is
  // left, as the setting is shared by the whole engine.
  struct Waiting {
    Waiting() { engine::setPicturesWaitForSteadyScale(true); }
    ~Waiting() { engine::setPicturesWaitForSteadyScale(false); }
  } waiting;
  engine::clearPictureCache();
  auto zoomed = shapeOf(drawingOf({rectItem(0, 0, 40, 40, kRed)}), 100, 100);
  stage().addChild(zoomed);
  SoftwareCanvas canvas(800, 480);
  engine::resetRenderStats();
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 1u) << "never drawn: made at once";

  // A new step every frame: 1.25, 1.56 and 1.95 stretch the picture made at 1; 2.44 would
  // stretch it past twice its size, so a picture is made there, and 3.05 stretches that one.
  for (double scale = 1.25; scale <= 3.1; scale *= 1.25) {
    zoomed->setScaleX(scale);
    zoomed->setScaleY(scale);
    canvas.draw(stage());
    // The shape is 40 units wide, so at 1.25 it ends at x 150: 100 + 47 is still inside and 104 +
    // 50 is outside. A picture drawn at its old size would end at 140 and leave the inner probe
    // white.
    EXPECT_TRUE(
        at(canvas, 100 + static_cast<int>(38 * scale), 100 + static_cast<int>(38 * scale)).near(kRedPx, 1))
        << "the stretched picture covers the shape at scale " << scale;
    EXPECT_TRUE(at(canvas, 104 + static_cast<int>(40 * scale), 120).near(kWhitePx, 1)) << "and no more";
    EXPECT_EQ(engine::renderStats().drawingsRasterised, scale < 2 ? 1u : 2u) << "at scale " << scale;
  }

  // A second drawing appears in the middle of the zoom: it has nothing to stretch.
  stage().addChild(shapeOf(drawingOf({rectItem(0, 0, 20, 20, kBlue)}), 600, 300));
  // The scale has not moved since the last frame of the loop, yet this draw adds only the blue
  // picture: one repeated frame is not enough for the zoomed shape to be made anew.
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 3u);
  EXPECT_TRUE(at(canvas, 610, 310).near(kBluePx, 0));

  // Within these frames the scale counts as steady and the stretched picture is replaced. The
  // count rises by one in all, so later frames reuse the new picture.
  for (int frame = 0; frame < 4; ++frame) canvas.draw(stage());  // the zoom stays where it ended
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 4u) << "the step it stays on, made once";

  // Without waiting (screenshots), each new step is made when it is first shown.
  engine::setPicturesWaitForSteadyScale(false);
  // A larger picture of this drawing exists and could be shrunk, but without waiting the new scale
  // gets its own picture in the very next draw, the fifth in the count.
  zoomed->setScaleX(1.5);
  zoomed->setScaleY(1.5);
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 5u);
}

// Pictures wholly off the stage are not composited at all; one partly on it is.
TEST_F(CanvasTest, PicturesOffTheStageAreNotDrawn) {
  stage().addChild(rectShape(900, 100, 50, 50));
  stage().addChild(rectShape(-300, 100, 50, 50));
  stage().addChild(rectShape(100, 600, 50, 50));
  auto turned = rectShape(-200, 100, 100, 10);
  // Turned by 30 degrees the bar reaches right to -200 + 100 * 0.87, about -113, still off the
  // stage. It checks that the turned extent is what decides.
  turned->setRotation(30);
  stage().addChild(turned);
  // Only its top left 10 x 10 pixels are on the stage, which is enough for it to be the one
  // picture counted.
  stage().addChild(rectShape(790, 470, 50, 50));
  SoftwareCanvas canvas(800, 480);
  engine::resetRenderStats();
  canvas.draw(stage());
  EXPECT_EQ(engine::renderStats().picturesDrawn, 1u);
  EXPECT_TRUE(at(canvas, 795, 475).near(kRedPx, 0));
}

TEST_F(CanvasTest, PicturesOfAScaleStepNoLongerShownGoWithinTheBudget) {
  // A window made large and then small again: the large window's pictures are not kept for a
  // size the window no longer has, though the budget has room for them.
  engine::clearPictureCache();
  auto d = drawingOf({rectItem(0, 0, 200, 200, kRed)});
  stage().addChild(shapeOf(d, 100, 100));
  // Both canvases draw from the same cache. The large one shows the drawing at twice the size, 400
  // x 400, with four times the bytes; with the small picture still there the total is about five
  // times `before`.
  SoftwareCanvas small(800, 480), large(1600, 960);
  small.draw(stage());
  const std::uint64_t before = engine::renderStats().cachedBytes;
  large.draw(stage());
  EXPECT_GT(engine::renderStats().cachedBytes, before * 4) << "both sizes' pictures, while both are shown";
  // Enough frames without the large picture for it to be dropped by age. The small one is drawn in
  // each of them and so stays, bringing the total back to exactly `before`.
  for (int frame = 0; frame < 100; ++frame) small.draw(stage());
  EXPECT_EQ(engine::renderStats().cachedBytes, before);
  engine::resetRenderStats();
  small.draw(stage());
  EXPECT_EQ(engine::renderStats().drawingsRasterised, 0u) << "what is still shown stays";
}

TEST_F(CanvasTest, StretchedStageKeepsUprightPicturesPixelExact) {
  // On a stage stretched to twice its width, a picture made at 2 x 1 lands pixel for pixel: a
  // one-unit stripe is exactly two pixels wide, with no blur into its neighbours.
  stage().addChild(rectShape(100, 100, 1, 50, kBlue));
  SoftwareCanvas canvas(1600, 480);
  canvas.draw(stage());
  EXPECT_TRUE(at(canvas, 200, 120).near(kBluePx, 0)) << at(canvas, 200, 120);
  EXPECT_TRUE(at(canvas, 201, 120).near(kBluePx, 0)) << at(canvas, 201, 120);
  EXPECT_TRUE(at(canvas, 199, 120).near(kWhitePx, 0)) << at(canvas, 199, 120);
  EXPECT_TRUE(at(canvas, 202, 120).near(kWhitePx, 0)) << at(canvas, 202, 120);
}

TEST_F(CanvasTest, DegenerateScaleDrawsNothingAndDoesNoHarm) {
  auto r = rectShape(100, 100, 50, 50);
  // No width, and a transform that cannot be inverted. The draw has to get past it to reach the
  // shape that follows.
  r->setScaleX(0);
  stage().addChild(r);
  auto huge = rectShape(0, 0, 10, 10, kBlue);
  // Ten units times 1000, placed at -1000, span -1000 to 9000 both ways, so the middle of the
  // stage is deep inside the shape.
  huge->setScaleX(1000);  // clamped to the largest picture, still covering the stage
  huge->setScaleY(1000);
  huge->setX(-1000);
  huge->setY(-1000);
  stage().addChild(huge);
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  EXPECT_TRUE(at(canvas, 400, 240).near(kBluePx, 2));
}

// ---------------------------------------------------------------- files

class FileTest : public CanvasTest {
 protected:
  // Declared before dir_ because members are initialised in declaration order and dir_ asks this
  // one for its path.
  test_support::ScratchDir scratch_{"render"};
  const std::filesystem::path dir_ = scratch_.path();
};

// Reads a PNG back through cairo and owns the surface. A failed load leaves the size at 0 and data
// null, so a test asserts width and height before it calls at(), which does no checking of its
// own.
struct PngImage {
  int width = 0, height = 0;
  Rgba at(int x, int y) const {
    // Cairo may pad its rows, so a row is found by the stride in bytes and only then read as
    // 32-bit pixels.
    const auto* row = data + static_cast<std::size_t>(y) * stride;
    return Rgba::of(reinterpret_cast<const std::uint32_t*>(row)[x]);
  }
  cairo_surface_t* surface = nullptr;
  const unsigned char* data = nullptr;
  int stride = 0;
  // Cairo returns an error surface rather than null when the file cannot be read, so the status
  // has to be asked for. The error surface is released by the destructor like a good one.
  explicit PngImage(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return;
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    data = cairo_image_surface_get_data(surface);
    stride = cairo_image_surface_get_stride(surface);
  }
  ~PngImage() { cairo_surface_destroy(surface); }
};

TEST_F(FileTest, ScreenshotPngHoldsTheCanvas) {
  stage().addChild(rectShape(100, 100, 50, 50));
  SoftwareCanvas canvas(800, 480);
  canvas.draw(stage());
  std::string error;
  const std::string file = (dir_ / "shot.png").string();
  ASSERT_TRUE(canvas.savePng(file, error)) << error;
  PngImage png(file);
  ASSERT_EQ(png.width, 800);
  ASSERT_EQ(png.height, 480);
  // PNG is lossless and the pixels are opaque, so the colours must come back exactly.
  EXPECT_TRUE(png.at(125, 125).near(kRedPx, 0)) << png.at(125, 125);
  EXPECT_TRUE(png.at(10, 10).near(kWhitePx, 0));
}

TEST_F(FileTest, PngIntoAMissingFolderFailsNamingIt) {
  SoftwareCanvas canvas(8, 8);
  std::string error;
  const std::string file = (dir_ / "nowhere" / "shot.png").string();
  // The scratch folder exists but "nowhere" inside it does not. Saving must not create it; it
  // reports the folder by name and leaves no file behind.
  EXPECT_FALSE(canvas.savePng(file, error));
  EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FileTest, ContactSheetLaysShotsOutInAGrid) {
  std::vector<engine::BitmapData> shots;
  for (engine::Color c : {kRed, kBlue, engine::Color{0, 1, 0, 1}}) {
    SoftwareCanvas canvas(80, 60);
    // Fills the canvas with one colour without drawing a stage, so each cell of the sheet can be
    // told by its colour.
    canvas.clear(c);
    shots.push_back(canvas.toBitmap());
  }
  std::string error;
  const std::string file = (dir_ / "sheet.png").string();
  // Three shots with two captions: having fewer captions than shots is accepted. With two columns
  // the third shot begins a second row, so the sheet has one empty cell.
  ASSERT_TRUE(engine::writeContactSheet(shots, {"tick 1", "tick 25"}, 2, file, error)) << error;
  PngImage png(file);
  // Two columns and two rows of 80 x 60 cells, each with a caption strip beneath it.
  ASSERT_EQ(png.width, 8 + 2 * (80 + 8));
  // A margin of 8, then for each row the shot's 60, a caption strip of 28 and a gap of 8: 8 + 2 *
  // 96 = 200.
  ASSERT_EQ(png.height, 8 + 2 * (60 + 28 + 8));
  EXPECT_TRUE(png.at(8 + 40, 8 + 30).near(kRedPx, 0));
  EXPECT_TRUE(png.at(8 + 88 + 40, 8 + 30).near(kBluePx, 0));
  // The third shot starts at y 8 + 96 = 104, and half its height of 60 further down is its middle,
  // at y 134.
  EXPECT_TRUE(png.at(8 + 40, 8 + 96 + 30).near({0, 255, 0, 255}, 0));
}

struct SheetFault {
  std::string name;
  std::vector<engine::BitmapData> shots;
  std::vector<std::string> captions;
  int columns;
  // A part of the error message, not all of it: the test searches for it, so the wording around it
  // may change.
  std::string reason;
};
void PrintTo(const SheetFault& c, std::ostream* os) {
  *os << c.name;
}

class SheetFaultTest : public FileTest, public ::testing::WithParamInterface<SheetFault> {};

// Each case must fail for its own reason, and before anything is written: the file must not exist
// afterwards.
TEST_P(SheetFaultTest, IsRefusedWithItsReason) {
  const SheetFault& f = GetParam();
  std::string error;
  const std::string file = (dir_ / "sheet.png").string();
  EXPECT_FALSE(engine::writeContactSheet(f.shots, f.captions, f.columns, file, error));
  EXPECT_NE(error.find(f.reason), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
}

engine::BitmapData plain(int w, int h) {
  // The pixel count matches the stated size, so the shot is well formed and cannot itself be the
  // cause of a refusal.
  return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
}

// Each case has one fault and is otherwise acceptable. The malformed shot claims 4 x 4 but holds
// no pixels, and it comes second to show that the message counts shots from 1.
INSTANTIATE_TEST_SUITE_P(
    Faults, SheetFaultTest,
    ::testing::Values(SheetFault{"NoShots", {}, {}, 2, "no screenshots"},
                      SheetFault{"NoColumns", {plain(4, 4)}, {}, 0, "column count"},
                      SheetFault{"MoreCaptionsThanShots", {plain(4, 4)}, {"a", "b"}, 1, "2 captions for 1"},
                      SheetFault{
                          "MalformedShot", {plain(4, 4), {4, 4, {}}}, {}, 1, "screenshot 2 is malformed"}),
    [](const auto& param) { return param.param.name; });

}  // namespace
