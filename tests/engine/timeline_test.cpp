// The timeline rules, one row per rule. Each row builds a small library, runs ticks or go-tos and
// checks what a wrong runtime would get wrong.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "builders.hpp"
#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "engine/runtime.hpp"
#include "engine/tween.hpp"
#include "support/case_names.hpp"

using namespace engine;
using namespace testing_support;

namespace {

// The log of the World now alive, or null between tests. The clip classes below are created by the
// library and have no other way to reach the test's log.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

// A clip that logs each frame script run as "<name>:<frame>".
class Logged : public MovieClip {
 protected:
  // The loop needs totalFrames(), so it runs in this hook and not in the constructor. The name is
  // read when a script runs, so one set after creation still shows in the log.
  void constructed() override {
    for (int f = 1; f <= totalFrames(); ++f)
      addFrameScript(f, [this, f] { note(name() + ":" + std::to_string(f)); });
  }
};

// A clip whose frame 1 stops it, as most art does.
class StopsAtOne : public MovieClip {
 public:
  // Frame 1 is known without the timeline, so the constructor can add the script. The stop takes
  // effect only when that script runs, not on creation.
  StopsAtOne() {
    addFrameScript(1, [this] {
      stop();
      note(name() + ":stop");
    });
  }
};

// Only one World may live at a time, since each one takes over g_log.
struct World {
  Runtime rt;
  std::vector<std::string> log;
  World() { g_log = &log; }
  // Runs before the members are destroyed, and log goes before rt. Clearing the pointer first
  // keeps a script run during teardown from writing to a dead vector.
  ~World() { g_log = nullptr; }
  AssetLibrary& lib() { return rt.library(); }
  // Builds and places the clip without a tick. Its frame 1 children can be looked up right away,
  // but its frame 1 script has not run yet.
  std::shared_ptr<MovieClip> onStage(const std::string& symbol, const std::string& name = "clip") {
    auto c = lib().create(symbol);
    c->setName(name);
    rt.stage().addChild(c);
    return c;
  }
  // The first tick of a new clip shows frame 1 without advancing, so n ticks leave a playing clip
  // on frame n, as long as it has that many frames.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.stage().tick();
  }
  [[nodiscard]] std::string joined() const {
    std::string s;
    for (const auto& l : log) s += (s.empty() ? "" : " ") + l;
    return s;
  }
};

struct Row {
  const char* name;
  std::function<void(World&)> run;
};

// Prints the rule's name in a failure; it has to share Row's namespace for GoogleTest to find it.
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

const Row kRows[] = {
    {"current label is the nearest labelled frame at or before",
     [](World& w) {
       SymbolBuilder("L", 10).label("intro", 2).label("canAct", 5).label("end", 9).into(w.lib());
       auto c = w.onStage("L");
       const struct {
         int frame;
         const char* label;
         const char* frameLabel;
       } cases[] = {{1, "", ""},       {2, "intro", "intro"}, {4, "intro", ""}, {5, "canAct", "canAct"},
                    {8, "canAct", ""}, {10, "end", ""}};
       for (const auto& k : cases) {
         // Frame 4 has no label of its own, so the current label reaches back to "intro" on 2
         // while the frame label is empty. Frame 1 comes before the first label, so both are
         // empty.
         c->gotoAndStop(k.frame);
         EXPECT_EQ(c->currentLabel(), k.label) << "frame " << k.frame;
         EXPECT_EQ(c->currentFrameLabel(), k.frameLabel) << "frame " << k.frame;
       }
     }},
    {"a child is made on entering its span and destroyed on leaving it",
     [](World& w) {
       SymbolBuilder("Kid", 1).into(w.lib());
       SymbolBuilder("P", 6).layer({instance("kid", "Kid", 3, 4)}).into(w.lib());
       auto c = w.onStage("P");
       EXPECT_EQ(c->getChildByName("kid"), nullptr);
       c->gotoAndStop(3);
       auto kid = c->getChildByName("kid");
       ASSERT_NE(kid, nullptr);
       std::weak_ptr<DisplayObject> weak = kid;
       // The test lets go of its own reference; otherwise the weak pointer could not expire even
       // if the timeline dropped the child.
       kid.reset();
       c->gotoAndStop(5);
       EXPECT_EQ(c->getChildByName("kid"), nullptr);
       EXPECT_TRUE(weak.expired()) << "the old child must be destroyed";
       c->gotoAndStop(4);
       ASSERT_NE(c->getChildByName("kid"), nullptr) << "coming back makes a new one";
     }},
    {"identity is kept inside a span: a text written on frame 1 is still there on frame 15",
     [](World& w) {
       SymbolBuilder("T", 20).layer({text("score", 1, 20, "0")}).into(w.lib());
       auto c = w.onStage("T");
       auto field = std::dynamic_pointer_cast<TextField>(c->getChildByName("score"));
       ASSERT_NE(field, nullptr);
       // Written before the first tick. A rebuild on any later frame would bring back "0" or a
       // different object, and the checks below look for both.
       field->setText("1400");
       w.ticks(15);  // the first tick shows frame 1
       EXPECT_EQ(c->currentFrame(), 15);
       EXPECT_EQ(c->getChildByName("score"), field);
       EXPECT_EQ(field->text(), "1400");
     }},
    {"a go-to builds the target frame's named child before the next line",
     [](World& w) {
       SymbolBuilder("Kid", 3).into(w.lib());
       SymbolBuilder("P", 5).label("show", 4).layer({instance("hint", "Kid", 4, 5)}).into(w.lib());
       auto c = w.onStage("P");
       // No tick follows: the go-to itself has to build the child, since the next line already
       // asks for it.
       c->gotoAndStop("show");
       auto hint = std::dynamic_pointer_cast<MovieClip>(c->getChildByName("hint"));
       ASSERT_NE(hint, nullptr);
       hint->gotoAndStop(2);
       EXPECT_EQ(hint->currentFrame(), 2);
     }},
    {"a jump runs only the target frame's script",
     [](World& w) {
       w.lib().registerClass<Logged>("J");
       SymbolBuilder("J", 10).into(w.lib());
       auto c = w.onStage("J", "j");
       w.ticks(1);  // frame 1's script
       w.log.clear();
       // The log is checked before another tick, so the script has to run within the go-to. Frames
       // 2 to 6 are passed over and must log nothing.
       c->gotoAndStop(7);
       EXPECT_EQ(w.joined(), "j:7");
       w.ticks(3);
       EXPECT_EQ(w.joined(), "j:7") << "a stopped clip runs nothing more";
     }},
    {"a script runs on every arrival, looping included, and once per arrival",
     [](World& w) {
       w.lib().registerClass<Logged>("Loop");
       SymbolBuilder("Loop", 3).into(w.lib());
       w.onStage("Loop", "l");
       // Seven ticks on three frames make two full rounds and one more arrival on frame 1.
       w.ticks(7);
       EXPECT_EQ(w.joined(), "l:1 l:2 l:3 l:1 l:2 l:3 l:1");
     }},
    {"a go-to to the frame the clip stands on is no arrival",
     [](World& w) {
       w.lib().registerClass<Logged>("Same");
       SymbolBuilder("Same", 5).into(w.lib());
       auto c = w.onStage("Same", "s");
       // The clip leaves frame 1 before any tick, so that frame's script never gets its turn and
       // "s:3" is the whole log.
       c->gotoAndStop(3);
       c->gotoAndStop(3);
       c->gotoAndPlay(3);
       EXPECT_EQ(w.joined(), "s:3");
     }},
    {"a clip of one frame never loops",
     [](World& w) {
       w.lib().registerClass<Logged>("One");
       SymbolBuilder("One", 1).into(w.lib());
       w.onStage("One", "o");
       // A loop from frame 1 back to frame 1 would count as an arrival and log "o:1" five times.
       w.ticks(5);
       EXPECT_EQ(w.joined(), "o:1");
     }},
    {"within a tick: onEnter, then tweens, then frame scripts",
     [](World& w) {
       w.lib().registerClass<Logged>("Order");
       SymbolBuilder("Order", 4).into(w.lib());
       auto c = w.onStage("Order", "clip");
       w.ticks(1);
       w.log.clear();
       auto scene = std::make_shared<MovieClip>();
       // The scene joins the stage after the clip, yet its listeners log first: the phases of the
       // tick decide, not the order of the tree.
       w.rt.stage().addChild(scene);
       // The tween moves x by 0.4 per tick; each listener logs x as it sees it.
       auto* s = scene.get();
       // Captures the raw pointer because the scene owns its listeners; a shared pointer here
       // would keep the scene alive through itself.
       scene->addEventListener(EventType::EnterFrame, {s},
                               [s](Event&) { note("onEnter x=" + std::to_string(int(s->x() * 10))); });
       auto tween = Tween::create(scene, TweenProperty::X, Easing::Linear, 0, 10, 1.0, {});
       // The tween takes its place among the listeners when it starts. The one added before it
       // therefore sees x = 0, and the one added after it sees 0.4, logged as 4.
       tween->start();
       scene->addEventListener(EventType::EnterFrame, {s, 1},
                               [s](Event&) { note("after x=" + std::to_string(int(s->x() * 10))); });
       w.ticks(1);
       EXPECT_EQ(w.joined(), "onEnter x=0 after x=4 clip:2") << "listeners in the order added, scripts last";
     }},
    {"a clip started inside onEnter shows its new frame in that tick and advances from the next",
     [](World& w) {
       w.lib().registerClass<StopsAtOne>("Bubble");
       SymbolBuilder("Bubble", 5).into(w.lib());
       auto bubble = w.onStage("Bubble", "bubble");
       w.ticks(1);
       ASSERT_FALSE(bubble->isPlaying());
       bool started = false;
       auto scene = std::make_shared<MovieClip>();
       w.rt.stage().addChild(scene);
       scene->addEventListener(EventType::EnterFrame, {scene.get()}, [&](Event&) {
         // Done once only, as a go-to on every tick would keep pulling the bubble back to frame 2.
         if (!started) bubble->gotoAndPlay(2);
         started = true;
       });
       w.ticks(1);
       // A bubble that also advanced in the tick that started it would already stand on 3.
       EXPECT_EQ(bubble->currentFrame(), 2);
       w.ticks(1);
       EXPECT_EQ(bubble->currentFrame(), 3);
     }},
    {"a count that a clip's script starts takes its first step on the next tick",
     [](World& w) {
       // Negative means not started, so the listener leaves it alone until the script sets it to
       // 0.
       int counter = -1;
       SymbolBuilder("S", 3).into(w.lib());
       auto c = w.onStage("S");
       c->addFrameScript(2, [&] { counter = 0; });
       auto scene = std::make_shared<MovieClip>();
       w.rt.stage().addChild(scene);
       scene->addEventListener(EventType::EnterFrame, {scene.get()}, [&](Event&) {
         if (counter >= 0) ++counter;
       });
       w.ticks(1);  // frame 1 shown
       w.ticks(1);  // arrives on 2: onEnter runs before the script starts the count
       EXPECT_EQ(counter, 0);
       w.ticks(1);
       EXPECT_EQ(counter, 1);
     }},
    {"a new clip runs its frame-1 script before it ever advances",
     [](World& w) {
       w.lib().registerClass<StopsAtOne>("Fresh");
       SymbolBuilder("Fresh", 4).into(w.lib());
       auto c = w.onStage("Fresh", "f");  // made between ticks
       w.ticks(1);
       // Had the clip advanced first, it would stand on frame 2 with its stop never run.
       EXPECT_EQ(c->currentFrame(), 1);
       EXPECT_EQ(w.joined(), "f:stop");
     }},
    {"children built by a script's go-to run their frame-1 script in the same tick",
     [](World& w) {
       w.lib().registerClass<StopsAtOne>("Inner");
       SymbolBuilder("Inner", 3).into(w.lib());
       SymbolBuilder("Outer", 3).layer({instance("inner", "Inner", 3, 3)}).into(w.lib());
       auto c = w.onStage("Outer");
       // The script is stored in the clip it moves, so it holds a raw pointer to avoid an
       // ownership cycle. The inner clip appears while the scripts are already running and must
       // still be reached in this tick.
       c->addFrameScript(1, [c = c.get()] { c->gotoAndStop(3); });
       w.ticks(1);
       EXPECT_EQ(w.joined(), "inner:stop");
     }},
    {"layers keep their order when a child is made again",
     [](World& w) {
       auto d = box(0, 0, 10, 10);
       // The middle layer has a gap at frame 2, so its child is dropped there and made anew on
       // frame 3. It has to return between back and front, not on top, and the child added by code
       // stays above all three.
       SymbolBuilder("Z", 4)
           .layer({drawing("back", d, 1, 4)})
           .layer({drawing("middle", d, 1, 1), drawing("middle", d, 3, 4)})
           .layer({drawing("front", d, 1, 4)})
           .into(w.lib());
       auto c = w.onStage("Z");
       auto extra = std::make_shared<Shape>(d);
       extra->setName("byCode");
       c->addChild(extra);
       c->gotoAndStop(2);
       c->gotoAndStop(3);
       std::string order;
       for (const auto& k : c->childList()) order += k->name() + " ";
       EXPECT_EQ(order, "back middle front byCode ");
     }},
    {"keyframes tween the transform until code takes it over",
     [](World& w) {
       auto s = instance("ball", "Ball", 1, 11);
       s.keys = {{1, {0, 0, 1, 1, 0, 1}, Ease::Linear}, {11, {100, 50, 1, 1, 0, 1}, Ease::None}};
       SymbolBuilder("Ball", 1).into(w.lib());
       SymbolBuilder("Path", 11).layer({s}).into(w.lib());
       auto c = w.onStage("Path");
       // Frame 6 is (6 - 1) / (11 - 1) = half of the way, so x = 50 and y = 25.
       c->gotoAndStop(6);
       auto ball = c->getChildByName("ball");
       EXPECT_DOUBLE_EQ(ball->x(), 50);
       EXPECT_DOUBLE_EQ(ball->y(), 25);
       // From here on the code owns the position. On frame 8 the tween would give 70, so finding 7
       // shows that it has let go.
       ball->setX(7);
       c->gotoAndStop(8);
       EXPECT_DOUBLE_EQ(ball->x(), 7);
     }},
    {"a go-to to an unknown label or frame names the clip, the label and the caller",
     [](World& w) {
       // Strict mode turns a bad go-to into a thrown ElementError; the lenient test at the end
       // covers the other setting.
       w.rt.setStrictTimeline(true);
       SymbolBuilder("Named", 3).label("a", 2).into(w.lib());
       auto c = w.onStage("Named", "teacher");
       try {
         c->gotoAndStop("newDiag");
         FAIL() << "expected an error";
       } catch (const ElementError& e) {
         const std::string m = e.what();
         EXPECT_NE(m.find("teacher"), std::string::npos) << m;
         EXPECT_NE(m.find("Named"), std::string::npos) << m;
         EXPECT_NE(m.find("\"newDiag\""), std::string::npos) << m;
         EXPECT_NE(m.find("timeline_test.cpp"), std::string::npos) << m;
       }
       // Frames run from 1 to 3, so 4 and 0 test one step past each end.
       EXPECT_THROW(c->gotoAndPlay(4), ElementError);
       EXPECT_THROW(c->gotoAndStop(0), ElementError);
       EXPECT_EQ(c->currentFrame(), 1) << "a bad go-to moves nothing";
     }},
    {"a script that moves its own holder away from it runs on to its end",
     [](World& w) {
       // The child's frame-2 script sends its parent to a frame where the child's span has
       // ended: the child is removed and dropped while its own script still runs.
       struct Talker : MovieClip {
         Talker() {
           addFrameScript(2, [this] {
             auto* holder = static_cast<MovieClip*>(parent());
             // This removes the running clip from its parent and drops the timeline's reference to
             // it. The runtime has to keep it alive until the script returns, since the next line
             // still reads its name and parent.
             holder->gotoAndStop(3);
             note(name() + " still here, parent " + (parent() ? "kept" : "gone"));
           });
         }
       };
       w.lib().registerClass<Talker>("Talker");
       SymbolBuilder("Talker", 3).into(w.lib());
       SymbolBuilder("Holder", 3).layer({instance("talk", "Talker", 1, 2)}).into(w.lib());
       auto c = w.onStage("Holder");
       // With the holder stopped, only the child's script can move it. The child plays on by
       // itself and reaches its frame 2 on the second tick.
       c->stop();
       w.ticks(2);
       EXPECT_EQ(w.joined(), "talk still here, parent gone");
       EXPECT_EQ(c->getChildByName("talk"), nullptr);
     }},
    {"a handler that tears down its own tree runs on safely",
     [](World& w) {
       auto d = box(0, 0, 100, 100);
       SymbolBuilder("Scene", 2).layer({drawing("", d, 1, 2)}).into(w.lib());
       auto scene = w.onStage("Scene", "scene");
       std::weak_ptr<DisplayObject> weak = scene;
       auto* raw = scene.get();
       // Holds only a raw pointer, so the listener does not count as an owner and the removal
       // really lets go of the last reference outside the dispatch.
       scene->addEventListener(EventType::MouseDown, {raw}, [&w, raw](Event& e) {
         w.rt.stage().removeChild(raw);  // the last owner lets go
         note("after teardown: " + e.targetName() + " " + std::to_string(raw->numChildren()));
       });
       // Must never run: the scene is gone before the first tick, and a line from here in the log
       // would show that it still took part.
       raw->addEventListener(EventType::EnterFrame, {raw}, [&w, raw](Event&) {
         w.rt.stage().removeChild(raw);
         note("tick after teardown");
       });
       // Needed before the press, or this pointer would keep the scene alive and the handler would
       // not be tearing down its own last owner.
       scene.reset();
       w.rt.stage().pointerDown({50, 50});
       w.ticks(3);
       EXPECT_TRUE(weak.expired());
       EXPECT_EQ(w.joined(), "after teardown: scene 1");
     }},
};

class TimelineRules : public ::testing::TestWithParam<Row> {};

TEST_P(TimelineRules, Holds) {
  World w;
  GetParam().run(w);
  // Exceptions thrown in handlers are collected in errors() and do not reach the test, so without
  // this check a row could pass over one. The message is built only on failure, so front() is not
  // called on an empty list.
  EXPECT_TRUE(w.rt.errors().empty()) << w.rt.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Table, TimelineRules, ::testing::ValuesIn(kRows), test_support::nameField<Row>);

// With strict mode off, the same bad label asked for twice leaves one report and the clip on frame
// 1. The clip is never put on the stage, so the report does not depend on being there.
TEST(TimelineLenient, BadGoToIsReportedOnceAndIgnored) {
  RuntimeOptions o;
  o.strictTimeline = false;
  Runtime rt(o);
  SymbolBuilder("Lenient", 3).into(rt.library());
  auto c = rt.library().create("Lenient");
  c->gotoAndStop("missing");
  c->gotoAndStop("missing");
  EXPECT_EQ(c->currentFrame(), 1);
  // Stops the test if the list is empty, because the next line reads its first entry.
  ASSERT_EQ(rt.errors().size(), 1u);
  EXPECT_NE(rt.errors()[0].find("missing"), std::string::npos);
}

}  // namespace
