// The tick passes by subtrees where no clip plays or owes a frame's build or script, and keeps a
// playing clip's children from one frame to the next when no span begins or ends between them.
// Each row builds a small tree where a tick that skipped too much, or rebuilt too little, shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "builders.hpp"
#include "engine/events.hpp"
#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "engine/runtime.hpp"
#include "support/case_names.hpp"

using namespace engine;
using namespace testing_support;

namespace {

std::vector<std::string>* g_log = nullptr;

// A clip whose frame 1 script logs "<name>:1".
class FirstFrameLogged : public MovieClip {
 protected:
  void constructed() override {
    addFrameScript(1, [this] {
      if (g_log) g_log->push_back(name() + ":1");
    });
  }
};

struct World {
  Runtime rt;
  std::vector<std::string> log;
  World() {
    g_log = &log;
    // Idle: one frame, nothing to do after its first script. Spin: plays through four frames.
    SymbolBuilder("Idle", 1).into(lib());
    SymbolBuilder("Spin", 4).into(lib());
    SymbolBuilder("Logged", 1).into(lib());
    lib().registerClass<FirstFrameLogged>("Logged");
  }
  ~World() { g_log = nullptr; }
  AssetLibrary& lib() { return rt.library(); }
  std::shared_ptr<MovieClip> make(const std::string& symbol, const std::string& name) {
    auto c = lib().create(symbol);
    c->setName(name);
    return c;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.stage().tick();
  }
};

struct Row {
  const char* name;
  std::function<void(World&)> run;
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

const Row kRows[] = {
    {"a playing clip deep under idle and stopped clips plays on; the stage counts it until it stops",
     [](World& w) {
       auto outer = w.make("Idle", "outer");
       auto stopped = w.make("Spin", "stopped");
       stopped->stop();
       auto inner = std::make_shared<DisplayObjectContainer>();
       auto spin = w.make("Spin", "spin");
       inner->addChild(spin);
       stopped->addChild(inner);
       outer->addChild(stopped);
       w.rt.stage().addChild(outer);
       w.ticks(3);  // the first tick shows frame 1
       EXPECT_EQ(spin->currentFrame(), 3);
       EXPECT_EQ(stopped->currentFrame(), 1);
       EXPECT_EQ(w.rt.stage().activeClips(), 1) << "only the spinning clip";
       spin->stop();
       EXPECT_EQ(w.rt.stage().activeClips(), 0);
       w.ticks(2);
       EXPECT_EQ(spin->currentFrame(), 3);
       spin->play();  // from outside any tick: it moves on with the next
       w.ticks(1);
       EXPECT_EQ(spin->currentFrame(), 4);
     }},
    {"a subtree taken off the stage and put back elsewhere takes its playing clips along",
     [](World& w) {
       auto a = std::make_shared<DisplayObjectContainer>();
       auto b = w.make("Idle", "b");
       auto holder = std::make_shared<DisplayObjectContainer>();
       auto spin = w.make("Spin", "spin");
       holder->addChild(spin);
       a->addChild(holder);
       w.rt.stage().addChild(a);
       w.rt.stage().addChild(b);
       w.ticks(2);
       EXPECT_EQ(spin->currentFrame(), 2);
       a->removeChild(holder.get());
       EXPECT_EQ(a->activeClips(), 0);
       w.ticks(2);
       EXPECT_EQ(spin->currentFrame(), 2) << "off the stage nothing plays";
       b->addChild(holder);  // under a clip that itself has nothing to do
       EXPECT_EQ(b->activeClips(), 1);
       EXPECT_EQ(w.rt.stage().activeClips(), 1);
       w.ticks(1);
       EXPECT_EQ(spin->currentFrame(), 3);
     }},
    {"a clip made by a frame script under an idle container runs its frame 1 script in that walk",
     [](World& w) {
       auto idle = w.make("Idle", "idle");
       auto maker = w.make("Spin", "maker");
       maker->addFrameScript(2, [&w, idle] { idle->addChild(w.make("Logged", "late")); });
       w.rt.stage().addChild(maker);
       w.rt.stage().addChild(idle);  // after the maker: the script walk reaches it later
       w.ticks(1);
       w.log.clear();
       w.ticks(1);
       EXPECT_EQ(maker->currentFrame(), 2);
       EXPECT_EQ(w.log, std::vector<std::string>{"late:1"});
     }},
    {"children stay from frame to frame, come with their span, go after it, and come again on a loop",
     [](World& w) {
       Span moving = instance("moving", "Idle", 1, 6, {0, 0, 1, 1, 0, 1});
       moving.keys.front().tween = Ease::Linear;
       moving.keys.push_back({6, {50, 0, 1, 1, 0, 1}, Ease::None});
       SymbolBuilder("Strip", 6)
           .layer({moving})
           .layer({instance("late", "Idle", 3, 4)})
           .layer({instance("early", "Idle", 1, 2)})
           .into(w.lib());
       auto strip = w.make("Strip", "strip");
       w.rt.stage().addChild(strip);
       auto first = strip->getChildByName("moving");
       auto early = strip->getChildByName("early");
       ASSERT_TRUE(first && early);
       strip->removeChild(early.get());  // taken away by code: it stays away while its span lasts
       const struct {
         int frame;
         double x;
         bool late, early;
       } frames[] = {{1, 0, false, false}, {2, 10, false, false}, {3, 20, true, false},
                     {4, 30, true, false}, {5, 40, false, false}, {6, 50, false, false},
                     {1, 0, false, true},  {2, 10, false, true}};
       for (const auto& f : frames) {
         w.ticks(1);
         SCOPED_TRACE("frame " + std::to_string(f.frame));
         ASSERT_EQ(strip->currentFrame(), f.frame);
         EXPECT_EQ(strip->getChildByName("moving"), first) << "the same child all along";
         EXPECT_DOUBLE_EQ(first->x(), f.x);
         EXPECT_EQ(strip->getChildByName("late") != nullptr, f.late);
         EXPECT_EQ(strip->getChildByName("early") != nullptr, f.early) << "a new one after the loop";
       }
       EXPECT_EQ(strip->numChildren(), 2);
     }},
    {"a clip taken away before the build and put back before the scripts builds the frame it missed",
     [](World& w) {
       SymbolBuilder("Late", 6).layer({instance("late", "Idle", 3, 4)}).into(w.lib());
       auto putter = w.make("Spin", "putter");
       auto holder = std::make_shared<DisplayObjectContainer>();
       auto late = w.make("Late", "late");
       holder->addChild(late);
       w.rt.stage().addChild(putter);
       w.rt.stage().addChild(holder);
       // On the third tick both arrive on frame 3: a listener takes `late` away (so the build
       // passes it by), and the putter's script puts it back before the walk reaches it.
       int tick = 0;
       w.rt.stage().addEventListener(EventType::EnterFrame, {&tick, 0}, [&](Event&) {
         if (++tick == 3) holder->removeChild(late.get());
       });
       putter->addFrameScript(3, [&] { holder->addChild(late); });
       w.ticks(3);
       ASSERT_EQ(late->currentFrame(), 3);
       EXPECT_EQ(late->getChildByName("late"), nullptr) << "not built on the tick it was away";
       w.ticks(1);
       ASSERT_EQ(late->currentFrame(), 4);
       EXPECT_NE(late->getChildByName("late"), nullptr) << "frame 4 shows what frame 3 began";
     }},
    {"a child's transform taken by code is left alone between frames",
     [](World& w) {
       Span moving = instance("moving", "Idle", 1, 4, {0, 0, 1, 1, 0, 1});
       moving.keys.front().tween = Ease::Linear;
       moving.keys.push_back({4, {30, 0, 1, 1, 0, 1}, Ease::None});
       SymbolBuilder("Slide", 4).layer({moving}).into(w.lib());
       auto slide = w.make("Slide", "slide");
       w.rt.stage().addChild(slide);
       w.ticks(2);
       auto child = slide->getChildByName("moving");
       ASSERT_TRUE(child);
       EXPECT_DOUBLE_EQ(child->x(), 10);
       child->setX(200);
       w.ticks(1);
       EXPECT_DOUBLE_EQ(child->x(), 200);
     }},
};

class TickWalks : public ::testing::TestWithParam<Row> {};

TEST_P(TickWalks, Hold) {
  World w;
  GetParam().run(w);
}

INSTANTIATE_TEST_SUITE_P(Table, TickWalks, ::testing::ValuesIn(kRows), test_support::nameField<Row>);

}  // namespace
