// Pointer dispatch: which object a tap reaches, and how events travel.

#include <gtest/gtest.h>

#include "builders.hpp"
#include "engine/runtime.hpp"
#include "support/case_names.hpp"

using namespace engine;
using namespace testing_support;

namespace {

// The parent's child list keeps the clip alive, so callers may drop the returned pointer, as rows
// writing `*clip("kHit", s)` do. Children added later lie above earlier ones.
std::shared_ptr<MovieClip> clip(const std::string& name, DisplayObjectContainer& parent, double x = 0,
                                double y = 0) {
  auto c = std::make_shared<MovieClip>();
  c->setName(name);
  c->setX(x);
  c->setY(y);
  parent.addChild(c);
  return c;
}

// The drawing starts at its own origin, so it covers x to x + size and y to y + size in the
// parent's coordinates, before any scaling of the parent.
std::shared_ptr<Shape> square(DisplayObjectContainer& parent, double x, double y, double size,
                              const std::string& name = "") {
  auto s = std::make_shared<Shape>(box(0, 0, size, size));
  s->setName(name);
  s->setX(x);
  s->setY(y);
  parent.addChild(s);
  return s;
}

// Asks the hit search directly, without sending an event. A null result means that no object below
// the stage took the tap, and it is spelled "(stage)" so that rows can compare plain strings.
std::string targetAt(Runtime& rt, double x, double y) {
  auto t = findPointerTarget(rt.stage(), {x, y});
  return t ? t->name() : "(stage)";
}

// Each row sets up a scene under the stage and names who a tap at (x, y) reaches.
struct Case {
  const char* what;
  // Runs once on the stage of a new Runtime, before the tap is looked up.
  std::function<void(Stage&)> build;
  double x, y;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. It
// makes a failing row print as a sentence instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what << ": a tap at (" << c.x << ", " << c.y << ") reaches " << c.expected;
}

// In most rows a second object lies where a wrong search would stop, so a wrong answer has a name
// of its own.
const Case kCases[] = {
    {"a drawing's holder takes the tap", [](Stage& s) { square(*clip("kHit", s), 0, 0, 50); }, 10, 10,
     "kHit"},
    {"a hidden object is never the target",
     [](Stage& s) {
       square(*clip("below", s), 0, 0, 50);
       auto top = clip("hidden", s);
       square(*top, 0, 0, 50);
       // Only the holder is hidden. Its square still has its own visible flag set, so the search
       // has to skip the whole subtree to reach "below".
       top->setVisible(false);
     },
     10, 10, "below"},
    {"a point outside every drawing reaches the stage", [](Stage& s) { square(*clip("kHit", s), 0, 0, 50); },
     60, 60, "(stage)"},
    {"mouseChildren off makes the clip the target of taps on its children",
     [](Stage& s) {
       auto teacher = clip("teacher", s);
       // The drawing sits two levels down, so the search must climb past innerTeacher as well, not
       // just one step up from the hit shape.
       teacher->setMouseChildren(false);
       auto inner = clip("innerTeacher", *teacher);
       square(*inner, 0, 0, 50);
     },
     10, 10, "teacher"},
    {"with mouseChildren on, the innermost clip is the target",
     [](Stage& s) {
       auto teacher = clip("teacher", s);
       auto inner = clip("innerTeacher", *teacher);
       square(*inner, 0, 0, 50);
     },
     10, 10, "innerTeacher"},
    {"mouseEnabled off passes the tap to the nearest enabled ancestor",
     [](Stage& s) {
       auto outer = clip("pomsy1", s);
       auto mid = clip("pose", *outer);
       mid->setMouseEnabled(false);
       auto inner = clip("arm", *mid);
       // Both the arm and the pose refuse the tap, so one step up is not enough: it goes from arm
       // to pose to pomsy1.
       inner->setMouseEnabled(false);
       square(*inner, 0, 0, 50);
     },
     10, 10, "pomsy1"},
    {"an object taking no input, itself or its children, lets the tap through to what lies below",
     [](Stage& s) {
       square(*clip("hitTable1", s), 0, 0, 50);
       auto drag = clip("Dpaper", s);
       square(*drag, 0, 0, 50);
       drag->setMouseEnabled(false);
       // With both flags off the clip and its square leave the search altogether. The tap then
       // falls to the sibling below, not to an ancestor as in the row before.
       drag->setMouseChildren(false);
     },
     10, 10, "hitTable1"},
    {"a hit area drawn at alpha 0 still takes taps",
     [](Stage& s) {
       square(*clip("below", s), 0, 0, 50);
       auto hit = clip("hitPlace", s);
       square(*hit, 0, 0, 50);
       // Alpha affects only what is seen. Unlike setVisible(false), it leaves the clip in the
       // search, so "below" must not win.
       hit->setAlpha(0);
     },
     10, 10, "hitPlace"},
    {"the topmost of overlapping siblings wins",
     [](Stage& s) {
       square(*clip("first", s), 0, 0, 50);
       // Covers 25..75 both ways, so (30, 30) lies in both squares and only the stacking order
       // decides.
       square(*clip("second", s), 25, 25, 50);
     },
     30, 30, "second"},
    {"shape tests follow moved and scaled parents",
     [](Stage& s) {
       // The desk starts at 100 + 2 * 10 = 120 and is 2 * 10 = 20 wide. With the scale ignored it
       // would cover 110..120, and the tap at 135 would miss it.
       auto parent = clip("room", s, 100, 100);
       parent->setScaleX(2);
       parent->setScaleY(2);
       square(*clip("desk", *parent, 10, 10), 0, 0, 10);  // covers 120..140 on the stage
     },
     135, 135, "desk"},
    {"inside a clipRect the tap reaches what the container holds",
     [](Stage& s) {
       auto game = clip("game", s);
       game->setClipRect(Rect{0, 0, 800, 480});
       square(*clip("hintHand", *game, 300, 400), 0, 0, 150);  // reaches below the view
     },
     350, 470, "hintHand"},
    {"below a clipRect a tap reaches nothing the container holds",
     [](Stage& s) {
       // The tap at y = 500 lies inside both hills (400..600) and hintHand (400..550). Only the
       // clip edge at 480 takes hintHand out of the running.
       square(*clip("hills", s), 0, 400, 200);
       auto game = clip("game", s);
       game->setClipRect(Rect{0, 0, 800, 480});
       square(*clip("hintHand", *game, 0, 400), 0, 0, 150);
     },
     50, 500, "hills"},
    {"a clipRect's bottom row of pixels belongs to what lies below",
     [](Stage& s) {
       auto game = clip("game", s);
       // The rectangle's lower edge is exclusive: y = 480 is already outside, though the square
       // itself reaches 550.
       game->setClipRect(Rect{0, 0, 800, 480});
       square(*clip("hintHand", *game, 0, 400), 0, 0, 150);
     },
     50, 480, "(stage)"},
    {"a clipRect follows its container's move and scale",
     [](Stage& s) {
       auto game = clip("game", s, 100, 0);
       game->setScaleX(0.5);
       game->setScaleY(0.5);
       game->setClipRect(Rect{0, 0, 200, 200});  // the stage's 100..200 x 0..100
       // At half scale the ball covers 100..300 by 0..200 on the stage, so (150, 120) is on the
       // ball and only the scaled clip, ending at y = 100, rejects it.
       square(*clip("ball", *game), 0, 0, 400);
     },
     150, 120, "(stage)"},
    {"a container without a mouse still clips what it holds",
     [](Stage& s) {
       auto game = clip("game", s);
       // The ball keeps its own mouse input, so without the clip it would take the tap at x = 150.
       // Turning off the container's mouse must not turn off its clipping.
       game->setMouseEnabled(false);
       game->setClipRect(Rect{0, 0, 100, 100});
       square(*clip("ball", *game), 0, 0, 200);
     },
     150, 50, "(stage)"},
    {"a text field takes taps itself",
     [](Stage& s) {
       auto holder = clip("holder", s);
       // Unlike a Shape, whose holder becomes the target, a text field is a target in its own
       // right.
       auto t = std::make_shared<TextField>();
       t->setName("scoreText");
       t->setSize(80, 20);
       holder->addChild(t);
     },
     10, 10, "scoreText"},
};

class PointerTargets : public ::testing::TestWithParam<Case> {};

TEST_P(PointerTargets, Reach) {
  // A new Runtime for each row keeps scenes and listeners from leaking into the next.
  Runtime rt;
  GetParam().build(rt.stage());
  EXPECT_EQ(targetAt(rt, GetParam().x, GetParam().y), GetParam().expected) << GetParam().what;
}

// The last argument names each test after its row. GoogleTest requires these names to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Table, PointerTargets, ::testing::ValuesIn(kCases), test_support::caseName<Case>);

TEST(PointerBounds, BoundingBoxTestsThroughMovedAndScaledParents) {
  Runtime rt;
  auto room = clip("room", rt.stage(), 100, 50);
  room->setScaleX(2);
  room->setScaleY(0.5);
  auto table = clip("hitTable1", *room, 10, 20);
  // An L-shaped drawing: its box covers what the shape leaves empty.
  square(*table, 0, 0, 10);
  // The two squares span 0..30 in the table's own coordinates. On the stage the box starts at 100
  // + 2 * 10 = 120 and 50 + 0.5 * 20 = 60, and measures 2 * 30 = 60 by 0.5 * 30 = 15.
  square(*table, 20, 20, 10);
  const Rect b = table->getBounds(nullptr);
  EXPECT_DOUBLE_EQ(b.x, 120);
  EXPECT_DOUBLE_EQ(b.y, 60);
  EXPECT_DOUBLE_EQ(b.width, 60);
  EXPECT_DOUBLE_EQ(b.height, 15);
  // In the table's coordinates this point is ((150 - 120) / 2, (66 - 60) / 0.5) = (15, 12): within
  // the box, but in neither square. The last argument chooses between the box and the drawn shape.
  EXPECT_TRUE(table->hitTestPoint(150, 66, false)) << "inside the box, between the drawings";
  EXPECT_FALSE(table->hitTestPoint(150, 66, true));
  EXPECT_FALSE(table->hitTestPoint(119, 66, false));
  // Measured in the room, the table's offset counts but the room's own scale does not, so the
  // width stays 30.
  const Rect inRoom = table->getBounds(room.get());
  EXPECT_DOUBLE_EQ(inRoom.x, 10);
  EXPECT_DOUBLE_EQ(inRoom.width, 30);
  const Point g = table->localToGlobal({5, 5});
  EXPECT_DOUBLE_EQ(g.x, 130);
  EXPECT_DOUBLE_EQ(g.y, 62.5);
  // The way back inverts the transform, which may round, hence a tolerance here and exact checks
  // above.
  const Point back = table->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 5, 1e-9);
}

TEST(PointerBounds, AClipRectEndsTheBoundsAndTheShapeTest) {
  Runtime rt;
  auto game = clip("game", rt.stage(), 0, 10);
  game->setClipRect(Rect{0, 0, 800, 480});
  square(*clip("low", *game, 100, 400), 0, 0, 200);  // 400..600 of the game, cut at 480
  // The game sits 10 down, so the drawing starts at 410 on the stage and the cut falls at 490,
  // leaving 80 of its 200 units.
  const Rect b = game->getBounds(nullptr);
  EXPECT_DOUBLE_EQ(b.y, 410);
  EXPECT_DOUBLE_EQ(b.height, 80);
  EXPECT_TRUE(game->hitTestPoint(150, 480, true));
  EXPECT_FALSE(game->hitTestPoint(150, 495, true)) << "below the view";
  // Without a clip the full height returns at once, and the point at 495 that just missed now
  // hits.
  game->setClipRect(std::nullopt);
  EXPECT_DOUBLE_EQ(game->getBounds(nullptr).height, 200);
  EXPECT_TRUE(game->hitTestPoint(150, 495, true));
}

TEST(PointerEvents, BubbleFromTargetToStageAndCarryTheTarget) {
  Runtime rt;
  auto scene = clip("scene", rt.stage());
  auto btn = clip("btnPause", *scene);
  square(*btn, 0, 0, 40);
  std::vector<std::string> heard;
  // The key joins the list's address with the event type. The object is captured by reference, so
  // it has to outlive the dispatch; the tree under the stage sees to that.
  auto listen = [&](DisplayObject& o, EventType t) {
    o.addEventListener(t, {&heard, int(t)}, [&heard, &o](Event& e) {
      heard.push_back(std::string(eventTypeName(e.type)) + "@" + o.name() + ":" + e.targetName());
    });
  };
  for (auto t : {EventType::MouseDown, EventType::MouseUp, EventType::Click}) {
    listen(*btn, t);
    listen(*scene, t);
    listen(rt.stage(), t);
  }
  rt.stage().pointerDown({10, 10});
  // The release is two units away but still over btnPause, which is enough for a click. Each event
  // finishes its way up to the stage before the next starts, and mouseUp comes before click.
  rt.stage().pointerUp({12, 12});
  const std::vector<std::string> expected = {
      "mouseDown@btnPause:btnPause", "mouseDown@scene:btnPause", "mouseDown@stage:btnPause",
      "mouseUp@btnPause:btnPause",   "mouseUp@scene:btnPause",   "mouseUp@stage:btnPause",
      "click@btnPause:btnPause",     "click@scene:btnPause",     "click@stage:btnPause"};
  EXPECT_EQ(heard, expected);

  heard.clear();
  rt.stage().pointerDown({10, 10});
  rt.stage().pointerUp({300, 300});  // released elsewhere: no click
  // The press and the release may still be heard here; only a click is ruled out.
  for (const auto& h : heard) EXPECT_EQ(h.find("click"), std::string::npos) << h;
}

TEST(PointerEvents, OverAndOutFollowThePointer) {
  Runtime rt;
  square(*clip("a", rt.stage()), 0, 0, 40);
  square(*clip("b", rt.stage()), 100, 0, 40);
  std::vector<std::string> heard;
  for (auto t : {EventType::MouseOver, EventType::MouseOut}) {
    // Listening on the stage alone is enough, because over and out bubble up with the name of the
    // object they concern.
    rt.stage().addEventListener(t, {&heard, int(t)}, [&heard](Event& e) {
      heard.push_back(std::string(eventTypeName(e.type)) + ":" + e.targetName());
    });
  }
  rt.stage().pointerMove({10, 10});
  rt.stage().pointerMove({20, 20});
  // No move leads to b, so the press itself has to send the missing out and over, with the old
  // object's out first.
  rt.stage().pointerDown({110, 10});
  const std::vector<std::string> expected = {"mouseOver:a", "mouseOut:a", "mouseOver:b"};
  EXPECT_EQ(heard, expected) << "a move inside the same object says nothing";
}

TEST(PointerEvents, ListenersAreAddedOnlyIfAbsentAndRemovedOnlyIfPresent) {
  Runtime rt;
  auto scene = clip("scene", rt.stage());
  square(*scene, 0, 0, 40);
  int calls = 0;
  const ListenerKey key{&calls};
  EXPECT_TRUE(scene->addEventListener(EventType::MouseDown, key, [&](Event&) { ++calls; }));
  // The refused handler would add 100, so a replaced or doubled listener shows in the count
  // instead of passing for the first one.
  EXPECT_FALSE(scene->addEventListener(EventType::MouseDown, key, [&](Event&) { calls += 100; }));
  rt.stage().pointerDown({5, 5});
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(scene->removeEventListener(EventType::MouseDown, key));
  EXPECT_FALSE(scene->removeEventListener(EventType::MouseDown, key));
  rt.stage().pointerDown({5, 5});
  EXPECT_EQ(calls, 1);
  // Enter-frame listeners follow the same rule.
  EXPECT_TRUE(scene->addEventListener(EventType::EnterFrame, key, [&](Event&) { ++calls; }));
  EXPECT_FALSE(scene->addEventListener(EventType::EnterFrame, key, [&](Event&) { calls += 100; }));
  rt.stage().tick();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(scene->removeEventListener(EventType::EnterFrame, key));
  rt.stage().tick();
  EXPECT_EQ(calls, 2);
}

TEST(PointerEvents, AThrowingHandlerIsReportedAndTheGameRunsOn) {
  Runtime rt;
  auto scene = clip("scene", rt.stage());
  square(*scene, 0, 0, 40);
  int later = 0;
  scene->addEventListener(EventType::MouseDown, {&later, 0},
                          [](Event&) { throw std::runtime_error("no kHit"); });
  // Added after the throwing handler under a different key, so it runs only if the dispatch goes
  // on past the exception.
  scene->addEventListener(EventType::MouseDown, {&later, 1}, [&](Event&) { ++later; });
  rt.stage().pointerDown({5, 5});
  EXPECT_EQ(later, 1);
  ASSERT_EQ(rt.errors().size(), 1u);
  EXPECT_NE(rt.errors()[0].find("no kHit"), std::string::npos);
}

TEST(PointerEvents, HandCursorOverButtonsAndKeysReachTheStage) {
  Runtime rt;
  auto btn = clip("btnPause", rt.stage());
  square(*btn, 0, 0, 40);
  btn->setButtonMode(true);
  rt.stage().pointerMove({5, 5});
  EXPECT_TRUE(rt.stage().wantsHandCursor());
  // The cursor state follows each move, so leaving the button has to clear it.
  rt.stage().pointerMove({100, 100});
  EXPECT_FALSE(rt.stage().wantsHandCursor());

  EXPECT_FALSE(rt.stage().keyBack()) << "nobody cancels: the default (leaving) goes ahead";
  rt.stage().addEventListener(EventType::KeyDown, {&rt}, [](Event& e) {
    if (e.key == "back") e.preventDefault();
  });
  // The two calls answer in opposite senses: keyBack() returns true when a listener cancelled the
  // default, while orientationChanging() returns true when nobody did.
  EXPECT_TRUE(rt.stage().keyBack());
  rt.stage().addEventListener(EventType::OrientationChanging, {&rt}, [](Event& e) {
    if (e.orientation == "upsideDown") e.preventDefault();
  });
  EXPECT_FALSE(rt.stage().orientationChanging("upsideDown"));
  EXPECT_TRUE(rt.stage().orientationChanging("rotatedLeft"));
}

}  // namespace
