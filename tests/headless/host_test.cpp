// The headless host driven in process: each script command run against a small stage, element
// lookup by name, the trace and its ticks, and scripts fed line by line.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

#include "case_name.hpp"
#include "engine/audio_wav.hpp"
#include "engine/builders.hpp"
#include "engine/stage.hpp"
#include "headless/headless_host.hpp"
#include "support/scratch.hpp"

using namespace engine;
using host::HeadlessHost;
using testing_support::box;
using testing_support::drawing;
using testing_support::instance;
using testing_support::SymbolBuilder;

namespace {

// The stage of these tests, bottom to top:
//   panel   a Panel clip at (400, 0): 10 frames, "intro" on 1, "show" on 5; btnNext from frame 5
//   menu    a container: btnPlay (a Button at 100, 100, 80 x 40), title (text "Hello"), star
//   cover   a hidden container over the menu, with its own btnPlay and secret
struct Scene {
  // Symbols go into the library before anything is created from them, and children are added
  // bottom to top, since a later child lies over an earlier one. Both orders matter to the
  // expected traces.
  explicit Scene(HeadlessHost& h) : host(h) {
    auto& lib = h.library();
    // One frame with an 80 x 40 box. Placed at 100, 100 it covers 100..180 by 100..140, which is
    // why the scripts press at 140 120, its middle.
    SymbolBuilder("Button", 1).layer({drawing("", box(0, 0, 80, 40), 1, 1)}).into(lib);
    // The second layer holds btnNext on frames 5 to 10 alone, so panel.btnNext does not exist at
    // the start and appears on the same frame as the label "show".
    SymbolBuilder("Panel", 10)
        .label("intro", 1)
        .label("show", 5)
        .layer({drawing("", box(0, 0, 300, 200), 1, 10)})
        .layer({instance("btnNext", "Button", 5, 10, {200, 150})})
        .into(lib);

    auto panel = lib.create("Panel");
    panel->setName("panel");
    // Moves the panel's 300 x 200 box to 400..700, clear of the menu's button. The point 790 470
    // is then over no drawing at all and falls through to the stage.
    panel->setX(400);
    h.stage().addChild(panel);

    menu = std::make_shared<DisplayObjectContainer>();
    menu->setName("menu");
    h.stage().addChild(menu);
    auto play = button(*menu, "btnPlay", 100, 100);
    // The cover's btnPlay gets no such listener, so the line "clicked btnPlay" also proves which
    // of the two buttons of that name was reached.
    play->addEventListener(EventType::Click, {this},
                           [](Event&) { Runtime::current().trace("clicked btnPlay"); });
    auto title = std::make_shared<TextField>();
    title->setName("title");
    title->setText("Hello");
    title->setX(100);
    title->setY(20);
    menu->addChild(title);
    // Added last, so it is the menu's topmost child: tree lists star, title, btnPlay, the reverse
    // of the order they are added in.
    auto star = std::make_shared<Shape>(box(0, 0, 10, 10));
    star->setName("star");
    star->setX(10);
    star->setY(300);
    menu->addChild(star);

    // The cover lies over the menu, and its btnPlay sits at the same place as the menu's. A lookup
    // or hit test that ignored visibility would pick the wrong twin. secret has no visible twin,
    // so naming it gives the "hidden" answers instead of "nothing named".
    cover = std::make_shared<DisplayObjectContainer>();
    cover->setName("cover");
    cover->setVisible(false);
    h.stage().addChild(cover);
    button(*cover, "btnPlay", 100, 100);
    button(*cover, "secret", 300, 300);

    // These lines show when the events arrive: "0 deactivate" comes first in the trace and "0
    // paused" after it, so the command is recorded before its handlers run.
    auto& stage = h.stage();
    stage.addEventListener(EventType::Deactivate, {this}, [](Event&) { Runtime::current().trace("paused"); });
    stage.addEventListener(EventType::Activate, {this}, [](Event&) { Runtime::current().trace("resumed"); });
  }

  // Makes a Button in the parent's coordinates and puts it on top of the parent's other children.
  // The library must hold the Button symbol by then, and host is already set because members are
  // initialised before the constructor's body runs.
  std::shared_ptr<MovieClip> button(DisplayObjectContainer& parent, const std::string& name, double x,
                                    double y) {
    auto b = host.library().create("Button");
    b->setName(name);
    b->setX(x);
    b->setY(y);
    parent.addChild(b);
    return b;
  }

  // Held by reference, so the host has to outlive the scene. The tests declare the host first,
  // which makes it the last of the two to be destroyed.
  HeadlessHost& host;
  std::shared_ptr<DisplayObjectContainer> menu, cover;
};

// One script and the whole trace it must leave. The defaults let a passing row stop after its
// trace; a row that needs a setup but does not fail writes "" for failure to get past it.
struct ScriptCase {
  const char* what;
  const char* script;
  std::vector<std::string> trace;  // every line, the failure's line aside
  std::string failure = "";        // how the failure's trace line starts; "" when the script passes
  // Runs after the scene is built and before the script, so what it adds to the stage lies on top
  // of the scene.
  std::function<void(Scene&)> setup = nullptr;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.what;
}

class RunsScript : public ::testing::TestWithParam<ScriptCase> {};

// Builds a new host and scene for each row, so ticks start at 0 and no row sees what another one
// did.
TEST_P(RunsScript, Trace) {
  const ScriptCase& c = GetParam();
  HeadlessHost h;
  Scene scene(h);
  if (c.setup) c.setup(scene);
  std::istringstream in(c.script);
  const host::ScriptResult result = h.runScript(in);
  // A copy, because the failure's line is taken off its end below before the rest is compared.
  std::vector<std::string> lines = h.trace();
  if (c.failure.empty()) {
    EXPECT_TRUE(result.ok) << result.message;
  } else {
    ASSERT_FALSE(result.ok);
    // Stops here on an empty trace, since back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(lines.empty());
    const std::string last = lines.back();
    lines.pop_back();
    // A match at position 0 is a prefix test. Rows may give just the start of a message, as those
    // for unknown commands do, whose text goes on to list the commands.
    EXPECT_EQ(last.rfind(c.failure, 0), 0u) << last;
    // The trace's failure line is the tick and the result's own message.
    EXPECT_EQ(last.substr(last.find(" fail ") + 6), result.message);
  }
  // The whole list is compared, so a surplus line fails the row too. A failing waitfor row with {}
  // therefore says that the wait traced nothing but its failure.
  EXPECT_EQ(lines, c.trace);
}

// Prevents the default of every key press on the stage, which the host reports as "kept". Without
// a listener like this, key back gives "leave" and the script ends there.
auto keepBack = [](Scene& s) {
  s.host.stage().addEventListener(EventType::KeyDown, {&s}, [](Event& e) { e.preventDefault(); });
};

INSTANTIATE_TEST_SUITE_P(
    Commands, RunsScript,
    ::testing::Values(
        ScriptCase{"tap by bare name", "tap btnPlay", {"0 tap btnPlay -> btnPlay", "0 clicked btnPlay"}},
        ScriptCase{"tap by path", "tap menu.btnPlay", {"0 tap menu.btnPlay -> btnPlay", "0 clicked btnPlay"}},
        ScriptCase{"tap by path from the stage by name",
                   "tap stage.menu.btnPlay",
                   {"0 tap stage.menu.btnPlay -> btnPlay", "0 clicked btnPlay"}},
        ScriptCase{"tap at a point", "tapat 140 120", {"0 tapat 140 120 -> btnPlay", "0 clicked btnPlay"}},
        ScriptCase{"tap on nothing reaches the stage", "tapat 790 470", {"0 tapat 790 470 -> stage"}},
        ScriptCase{"a press and release on one object is a click",
                   "down 140 120\nup 140 120",
                   {"0 down 140 120 -> btnPlay", "0 up 140 120 -> btnPlay", "0 clicked btnPlay"}},
        ScriptCase{"a release elsewhere is no click",
                   "down 140 120\nup 790 470",
                   {"0 down 140 120 -> btnPlay", "0 up 790 470 -> stage"}},
        ScriptCase{"move", "move 140.25 120", {"0 move 140.25 120 -> btnPlay"}},
        ScriptCase{"a tap covered by something else says who got it",
                   "tap btnPlay",
                   {"0 tap btnPlay -> lid"},
                   "",
                   [](Scene& s) {
                     // As large as the 800 x 480 stage, so it takes a press at any point. The tap
                     // still finds btnPlay by name, but the press goes to whatever is on top
                     // there, and no click line follows.
                     auto lid = std::make_shared<Shape>(box(0, 0, 800, 480));
                     auto holder = std::make_shared<MovieClip>();
                     // The name is on the clip and not on the shape inside it; the trace reports
                     // the clip's name as the one that got the tap.
                     holder->setName("lid");
                     holder->addChild(lid);
                     s.host.stage().addChild(holder);
                   }},
        ScriptCase{"wait counts ticks",
                   "wait 3\nprint panel",
                   {"3 print panel frame 3 of 10, label \"intro\", playing"}},
        ScriptCase{"waitfor a label", "waitfor panel show", {"5 waitfor panel at \"show\""}},
        ScriptCase{"waitfor an element the timeline builds",
                   "waitfor btnNext\nexpect panel show",
                   {"5 waitfor btnNext", "5 expect panel label \"show\""}},
        ScriptCase{"waitfor what is there takes no tick", "waitfor title", {"0 waitfor title"}},
        ScriptCase{"waitfor a label fails after its ticks",
                   "waitfor panel show 3",
                   {},
                   "3 fail line 1: waitfor panel at \"show\": still at \"intro\" after 3 ticks"},
        ScriptCase{"the failing line is counted with comments and blank lines",
                   "# first\n\nwaitfor ghost 1",
                   {},
                   "1 fail line 3: waitfor ghost: not there after 1 tick"},
        ScriptCase{"waitfor a hidden element fails",
                   "waitfor secret 2",
                   {},
                   "2 fail line 1: waitfor secret: there but hidden after 2 ticks"},
        ScriptCase{"waitfor a label of a text fails",
                   "waitfor title show 0",
                   {},
                   "0 fail line 1: waitfor title at \"show\": still a text field (no labels) after 0 ticks"},
        ScriptCase{"tap on a missing element",
                   "tap ghost",
                   {},
                   "0 fail line 1: tap ghost: nothing named ghost is on the stage"},
        ScriptCase{"tap on a hidden element",
                   "tap secret",
                   {},
                   "0 fail line 1: tap secret: the element is hidden (inside hidden cover)"},
        ScriptCase{"tap on a hidden element by path",
                   "tap cover.btnPlay",
                   {},
                   "0 fail line 1: tap cover.btnPlay: the element is hidden (inside hidden cover)"},
        ScriptCase{"tap on a missing child",
                   "tap menu.nothing",
                   {},
                   "0 fail line 1: tap menu.nothing: no element nothing in menu"},
        ScriptCase{"tap on a child the timeline has not built",
                   "tap panel.btnNext",
                   {},
                   "0 fail line 1: tap panel.btnNext: no element btnNext in panel (clip Panel at frame 1)"},
        ScriptCase{"tap inside a text",
                   "tap title.x",
                   {},
                   "0 fail line 1: tap title.x: title is a text field and holds nothing"},
        ScriptCase{"print a text", "print title", {"0 print title \"Hello\""}},
        ScriptCase{"print a clip", "print btnPlay", {"0 print btnPlay frame 1 of 1, label none, playing"}},
        ScriptCase{
            "print a stopped, hidden clip",
            "print secret",
            {"0 print secret frame 1 of 1, label none, stopped, hidden"},
            "",
            [](Scene& s) { std::static_pointer_cast<MovieClip>(s.cover->getChildByName("secret"))->stop(); }},
        ScriptCase{"print another object", "print menu.star", {"0 print menu.star at 10, 300, visible"}},
        ScriptCase{"print a hidden object", "print cover", {"0 print cover at 0, 0, hidden"}},
        ScriptCase{"print what is not there", "print ghost", {"0 print ghost absent"}},
        ScriptCase{"tree lists named elements topmost first under paths that reach them",
                   "tree menu",
                   {"0 tree menu.star shape, at 10, 300, visible", "0 tree menu.title text field, \"Hello\"",
                    "0 tree menu.btnPlay clip Button, frame 1 of 1, label none, playing"}},
        ScriptCase{"tree of the stage lists what a tap can reach, looking into unnamed containers",
                   "tree",
                   {"0 tree menu container, at 0, 0, visible", "0 tree menu.star shape, at 10, 300, visible",
                    "0 tree menu.title text field, \"Hello\"",
                    "0 tree menu.btnPlay clip Button, frame 1 of 1, label none, playing",
                    "0 tree panel clip Panel, frame 1 of 10, label \"intro\", playing"},
                   "",
                   [](Scene& s) {
                     auto lid = std::make_shared<DisplayObjectContainer>();
                     lid->setName("lid");
                     auto wrapper = std::make_shared<DisplayObjectContainer>();
                     auto inner = std::make_shared<MovieClip>();
                     inner->setName("inner");
                     wrapper->addChild(inner);
                     lid->addChild(wrapper);
                     s.host.stage().addChild(lid);
                   }},
        ScriptCase{"control bytes are escaped when echoed",
                   "echo bell\x07"
                   "here",
                   {"0 echo bell\\x07here"}},
        ScriptCase{"a long unknown command is cut in the message",
                   "\x1b[31m"
                   "tapppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp menu",
                   {},
                   "0 fail line 1: unknown command "
                   "'\\x1b[31mtapppppppppppppppppppppppppppppppppppppppppppppppppp...' (the "},
        ScriptCase{"a missing path of many steps names the first step that failed",
                   "tap menu.ghost.a.b.c.d.e.f.g.h.i.j",
                   {},
                   "0 fail line 1: tap menu.ghost.a.b.c.d.e.f.g.h.i.j: no element ghost in menu"},
        ScriptCase{"tree of a missing element",
                   "tree ghost",
                   {},
                   "0 fail line 1: tree ghost: nothing named ghost is on the stage"},
        ScriptCase{"an unkept back key leaves and ends the script",
                   "key back\ntap btnPlay",
                   {"0 key back -> leave"}},
        ScriptCase{"a kept back key", "key back\necho on", {"0 key back -> kept", "0 echo on"}, "", keepBack},
        ScriptCase{"deactivate and activate",
                   "deactivate\nwait 1\nactivate",
                   {"0 deactivate", "0 paused", "1 activate", "1 resumed"}},
        ScriptCase{
            "expectations that hold",
            "expect panel intro\nexpect panel frame 1\nexpect panel playing\n"
            "expect title text \"Hello\"\nexpect ghost absent\nexpect cover hidden\nexpect menu visible",
            {"0 expect panel label \"intro\"", "0 expect panel frame 1", "0 expect panel playing",
             "0 expect title text \"Hello\"", "0 expect ghost absent", "0 expect cover hidden",
             "0 expect menu visible"}},
        ScriptCase{"expect a label",
                   "expect panel show",
                   {},
                   "0 fail line 1: expect panel label \"show\": it is at \"intro\""},
        ScriptCase{"expect a frame of a text",
                   "expect title frame 2",
                   {},
                   "0 fail line 1: expect title frame 2: it is a text field, not a clip"},
        ScriptCase{"expect stopped",
                   "expect panel stopped",
                   {},
                   "0 fail line 1: expect panel stopped: it is playing, at frame 1"},
        ScriptCase{"expect a text",
                   "expect title text Bye",
                   {},
                   "0 fail line 1: expect title text \"Bye\": it says \"Hello\""},
        ScriptCase{"expect absent",
                   "expect btnPlay absent",
                   {},
                   "0 fail line 1: expect btnPlay absent: it is there (clip Button)"},
        ScriptCase{"expect visible",
                   "expect secret visible",
                   {},
                   "0 fail line 1: expect secret visible: it is hidden"},
        ScriptCase{"expect of a missing element",
                   "expect ghost visible",
                   {},
                   "0 fail line 1: expect ghost visible: nothing named ghost is on the stage"},
        ScriptCase{"echo", "echo hello  world", {"0 echo hello world"}},
        ScriptCase{"a bad line stops the script",
                   "wait 2\nbogus\necho never",
                   {},
                   "2 fail line 2: unknown command 'bogus' (the commands: tap, tapat"}),
    headless_tests::caseName<ScriptCase>);

// Leaving is a good end, not a failure: ok stays true and exited tells the two apart. The echo
// after key back is not read, hence 2 lines and not 3.
TEST(ScriptResult, KnowsTheGameLeft) {
  HeadlessHost h;
  std::istringstream in("echo a\nkey back\necho b\n");
  const auto result = h.runScript(in);
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.linesRead, 2);
}

// --- finding elements by name

struct LookupCase {
  const char* what;
  std::function<void(Stage&)> build;  // the objects carry their answer in x
  const char* path;
  // Since -1 stands for no result, the objects carry 0 or more. A wrong twin shows up as a wrong
  // x.
  double expectedX;  // -1: nothing found
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.what;
}

// Adds a named container on top of the parent's children and returns it, so calls nest:
// holder(*holder(s, "a"), "btn", 1) builds a on the stage and btn inside a. The parent keeps the
// child alive after the returned pointer is gone.
std::shared_ptr<DisplayObjectContainer> holder(DisplayObjectContainer& parent, const std::string& name,
                                               double x = 0, bool visible = true) {
  auto c = std::make_shared<DisplayObjectContainer>();
  c->setName(name);
  c->setX(x);
  c->setVisible(visible);
  parent.addChild(c);
  return c;
}

class FindsElement : public ::testing::TestWithParam<LookupCase> {};

// The search runs on a stage that holds just what the row built, and before any tick.
TEST_P(FindsElement, ByName) {
  const LookupCase& c = GetParam();
  HeadlessHost h;
  c.build(h.stage());
  const auto found = h.find(c.path);
  if (c.expectedX < 0) {
    EXPECT_EQ(found, nullptr);
  } else {
    // Stops the row when nothing is found; the next line would read through a null pointer.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->x(), c.expectedX);
  }
}

// A visible match beats a hidden one, and among visible ones the topmost wins; a hidden one is the
// answer when there is no other. The first name of a path may lie at any depth, while later names
// are looked for among the children of the step before, with unnamed containers looked through.
INSTANTIATE_TEST_SUITE_P(
    Lookup, FindsElement,
    ::testing::Values(
        LookupCase{"the topmost of two visible twins",
                   [](Stage& s) {
                     // b is added after a and so lies above it; its btn, with x 2, is the answer
                     // although both are equally deep.
                     holder(*holder(s, "a"), "btn", 1);
                     holder(*holder(s, "b"), "btn", 2);
                   },
                   "btn", 2},
        LookupCase{"deep in the topmost subtree before shallow below",
                   [](Stage& s) {
                     // Stacking counts before depth: the btn three levels down inside top lies
                     // over the one directly on the stage.
                     holder(s, "btn", 1);
                     holder(*holder(*holder(s, "top"), "inner"), "btn", 2);
                   },
                   "btn", 2},
        LookupCase{"a hidden twin on top is passed over",
                   [](Stage& s) {
                     holder(s, "btn", 1);
                     holder(s, "btn", 2, false);
                   },
                   "btn", 1},
        LookupCase{"inside a hidden container is passed over",
                   [](Stage& s) {
                     // The upper btn is itself set visible; it is passed over because of the lid
                     // around it.
                     holder(s, "btn", 1);
                     holder(*holder(s, "lid", 0, false), "btn", 2);
                   },
                   "btn", 1},
        LookupCase{"a hidden one is found when it is the only one",
                   [](Stage& s) { holder(*holder(s, "lid", 0, false), "btn", 3); }, "btn", 3},
        LookupCase{"a path whose first name is deep",
                   [](Stage& s) { holder(*holder(*holder(s, "scene"), "levelUp"), "btnNext", 4); },
                   "levelUp.btnNext", 4},
        LookupCase{"the first name's twin that has the rest of the path",
                   [](Stage& s) {
                     // Three boxes share the name. The topmost is empty and the lowest holds
                     // other, so the search must not settle on the first box it meets but go on
                     // until one has a btn, the middle one with x 5.
                     holder(*holder(s, "box"), "other", 1);
                     holder(*holder(s, "box"), "btn", 5);
                     holder(s, "box");
                   },
                   "box.btn", 5},
        LookupCase{"from the stage, the visible of two children",
                   [](Stage& s) {
                     holder(s, "btn", 6);
                     holder(s, "btn", 7, false);
                   },
                   "stage.btn", 6},
        LookupCase{"a step looks inside unnamed containers",
                   [](Stage& s) { holder(*holder(*holder(s, "a"), ""), "b", 8); }, "a.b", 8},
        LookupCase{"a direct child before one inside an unnamed container",
                   [](Stage& s) {
                     // The unnamed container lies above the direct child b, yet the direct child
                     // wins: here nearness counts before stacking.
                     auto a = holder(s, "a");
                     holder(*a, "b", 1);
                     holder(*holder(*a, ""), "b", 2);
                   },
                   "a.b", 1},
        LookupCase{"nothing of that name", [](Stage& s) { holder(s, "btn", 1); }, "ghost", -1},
        LookupCase{"a path that breaks off", [](Stage& s) { holder(*holder(s, "a"), "b", 1); }, "a.c", -1}),
    headless_tests::caseName<LookupCase>);

// --- the trace

TEST(Trace, SystemCallsAndErrorsAreLinesWithTheirTick) {
  // Moves off tick 0 first, so the expected lines show the current tick, 2, and then 3 after the
  // next tick, instead of a constant.
  HeadlessHost h;
  h.tick(2);
  // The interface the game calls. h.platform() below reaches the headless side of it, where a test
  // can set refuseUrls and read openedUrls.
  auto& platform = h.runtime().platform();
  EXPECT_TRUE(platform.openUrl("https://example.org/games", true));
  // A refused address returns false to the caller and is still traced, with "refused" after it,
  // but does not enter openedUrls.
  h.platform().refuseUrls = true;
  EXPECT_FALSE(platform.openUrl("https://example.org/other", false));
  platform.trackScreenView("UA-0", "Quillaby");
  h.runtime().reportError("kHit: no such element");
  h.tick();
  h.runtime().trace("sound SOUND_CLICK play");
  // Leaves the process running: it writes the "exit" line and raises the flag that exitRequested
  // reads.
  platform.exitApplication();
  EXPECT_EQ(h.trace(),
            (std::vector<std::string>{
                "2 url https://example.org/games", "2 url https://example.org/other refused",
                "2 view Quillaby", "2 error kHit: no such element", "3 sound SOUND_CLICK play", "3 exit"}));
  EXPECT_EQ(h.platform().openedUrls, std::vector<std::string>{"https://example.org/games"});
  EXPECT_TRUE(h.exitRequested());
}

TEST(Trace, AHandlerThatThrowsIsAnErrorLineAndTheRunGoesOn) {
  HeadlessHost h;
  Scene scene(h);
  // A second listener beside the scene's own. The trace holds four lines: the tap, "clicked
  // btnPlay" from the first listener, the error from this one, and the echo, which proves that the
  // script went on.
  scene.menu->getChildByName("btnPlay")->addEventListener(EventType::Click, {&h},
                                                          [](Event&) { throw std::runtime_error("boom"); });
  std::istringstream in("tap btnPlay\necho after");
  EXPECT_TRUE(h.runScript(in).ok);
  ASSERT_EQ(h.trace().size(), 4u);
  // Checks just the start of the line and that "boom" is in it, which leaves the wording between
  // them free.
  EXPECT_EQ(h.trace()[2].rfind("0 error ", 0), 0u) << h.trace()[2];
  EXPECT_NE(h.trace()[2].find("boom"), std::string::npos);
  EXPECT_EQ(h.trace()[3], "0 echo after");
  EXPECT_EQ(h.runtime().errors().size(), 1u);
}

TEST(Trace, AMessageOfManyLinesStaysOneTraceLine) {
  HeadlessHost h;
  // The newline becomes "; ", so a reader that splits the trace at line ends still finds a tick at
  // the start of each entry.
  h.runtime().trace("first\nsecond");
  EXPECT_EQ(h.trace(), std::vector<std::string>{"0 first; second"});
}

// --- pictures

class Pictures : public ::testing::Test {
 protected:
  // 0xAARRGGBB of a pixel of a PNG file, read back through cairo.
  static std::uint32_t pixelOf(const std::filesystem::path& png, int x, int y, int* width = nullptr) {
    // On failure cairo returns a surface in an error state, not null. The check below is an EXPECT
    // because ASSERT needs a function that returns void, so the code after it must cope with a
    // failed load.
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
    if (width) *width = cairo_image_surface_get_width(s);
    // The stride is in bytes and may be more than 4 times the width, so the row is found on the
    // byte pointer before the cast to 32-bit pixels.
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    // A failed load has no data and a stride of 0, so row is null and the result is 0, a value the
    // tests do not expect of any pixel.
    const std::uint32_t px = row ? reinterpret_cast<const std::uint32_t*>(row)[x] : 0;
    // The pixel data belongs to the surface, so the value is copied out before this.
    cairo_surface_destroy(s);
    return px;
  }

  // Must stay declared before dir_, which is initialised from it; members are initialised in the
  // order of declaration.
  test_support::ScratchDir scratch_{"pictures"};
  const std::filesystem::path dir_ = scratch_.path();
};

TEST_F(Pictures, AScreenshotShowsTheStageAsAPlayerSeesIt) {
  HeadlessHost h;
  Scene scene(h);
  // The folder shots does not exist yet, so this also shows that the command makes the folders it
  // needs.
  const auto file = dir_ / "shots" / "menu.png";
  std::istringstream in("screenshot " + file.string());
  const auto result = h.runScript(in);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(h.trace(), std::vector<std::string>{"0 screenshot " + file.string()});
  int width = 0;
  // 140, 120 is the middle of btnPlay. With a width of 800, one pixel of the picture is one unit
  // of the stage, so script coordinates can be used as pixel positions.
  EXPECT_EQ(pixelOf(file, 140, 120, &width), 0xFFFF0000u) << "btnPlay's red box";
  EXPECT_EQ(width, 800);
  EXPECT_EQ(pixelOf(file, 790, 470), 0xFFFFFFFFu) << "the white ground";
  // Inside the box of secret, which covers 300..380 by 300..340; it would be red here if hidden
  // objects were drawn.
  EXPECT_EQ(pixelOf(file, 310, 310), 0xFFFFFFFFu) << "the hidden cover's secret is not drawn";
}

TEST_F(Pictures, AScreenshotThatCannotBeWrittenFailsTheStep) {
  HeadlessHost h;
  // A regular file stands where the screenshot needs a folder, so making the folder fails whatever
  // rights the test runs with. The stream is a temporary and closes at the end of this statement.
  std::ofstream(dir_ / "plain-file") << "x";
  const auto file = dir_ / "plain-file" / "shot.png";
  std::istringstream in("screenshot " + file.string());
  const auto result = h.runScript(in);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message.rfind("line 1: screenshot " + file.string() + ": cannot make the folder", 0), 0u)
      << result.message;
}

TEST_F(Pictures, APlatformSnapshotIsAPictureOfTheSubtree) {
  HeadlessHost h;
  Scene scene(h);
  // The last argument is the ground colour as red, green, blue, alpha: {0, 0, 1, 1} is opaque
  // blue, which comes back as 0xFF0000FF where the menu draws nothing.
  const auto picture = h.runtime().platform().snapshot(*scene.menu, 800, 480, {0, 0, 1, 1});
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width, 800);
  // Pixels lie row by row, so x, y is at y * 800 + x: 120 * 800 + 140 = 96140. This is why the
  // width is asserted first.
  EXPECT_EQ(picture->pixels[120 * 800 + 140], 0xFFFF0000u);
  EXPECT_EQ(picture->pixels[470 * 800 + 790], 0xFF0000FFu);
}

// --- sound

TEST(Audio, MixerEventsAreTraceLinesAndTheRunsMixIsWritten) {
  // The third argument makes the host keep the mix of the run, which writeAudio needs later.
  HeadlessHost h(1, nullptr, true);
  // A constant level other than 0, so the part that is heard must leave samples other than 0 in
  // the mix.
  h.mixer().library().add(std::make_shared<Sound>("beep", std::vector<std::int16_t>(Sound::kRate, 8000)));
  auto channel = h.runtime().mixer()->play("beep", 1, 0.5);
  ASSERT_NE(channel, nullptr);
  h.tick(2);
  // Traced with tick 2, as two ticks have passed; the stop after one more gets tick 3.
  channel->setVolume(0.25);
  h.tick();
  channel->stop();
  EXPECT_EQ(h.trace(), (std::vector<std::string>{"0 audio play beep volume 0.5 repeats 1",
                                                 "2 audio volume beep volume 0.25", "3 audio stop beep"}));
  EXPECT_NEAR(channel->position(), 3 * 40.0, 1.0);  // three ticks of 40 ms were heard

  const test_support::ScratchDir dir("headless-mix");
  const auto file = dir / "mix.wav";
  h.writeAudio(file);
  const PcmData pcm = readWavFile(file.string());
  // A tick of 40 ms is 1/25 s, or 44100 / 25 = 1764 frames, so three ticks give 5292. Nothing is
  // added for the time after the last tick.
  EXPECT_EQ(pcm.frames(), 3u * 44100 / 25);
  EXPECT_TRUE(std::any_of(pcm.samples.begin(), pcm.samples.end(), [](std::int16_t v) { return v != 0; }));
}

// Built without the third argument, the host has no mix to give, even after a tick. writeAudio
// throws before it creates the file, so no empty WAV is left behind.
TEST(Audio, AMixThatWasNotKeptIsNotWritten) {
  HeadlessHost h;
  h.tick();
  const test_support::ScratchDir dir("headless-none");
  EXPECT_THROW(h.writeAudio(dir / "none.wav"), host::StepError);
  EXPECT_FALSE(std::filesystem::exists(dir / "none.wav"));
}

// --- a script fed line by line

// Output that reaches `delivered` only when the stream is flushed.
class FlushedOnly : public std::streambuf {
 public:
  std::string delivered;

 protected:
  // The class sets no put area, so single characters arrive here one at a time, while blocks of
  // text come through xsputn. Both add to pending_, where a test cannot yet see them.
  int overflow(int ch) override {
    if (ch != traits_type::eof()) pending_ += static_cast<char>(ch);
    return ch;
  }
  // Returning n says that the whole block was taken; a smaller number would put the stream in a
  // failed state.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  // Called when the stream is flushed, and the one place where text moves on to delivered. An
  // answer written but not flushed stays missing there.
  int sync() override {
    delivered += pending_;
    pending_.clear();
    return 0;
  }

 private:
  std::string pending_;
};

// Input that hands out one line at a time, calling `beforeLine(k)` before line k is given, the
// way a program driving the run would wait for the answer to one line before writing the next.
class OneLineAtATime : public std::streambuf {
 public:
  OneLineAtATime(std::vector<std::string> lines, std::function<void(std::size_t)> beforeLine)
      : lines_(std::move(lines)), beforeLine_(std::move(beforeLine)) {}

 protected:
  // The stream calls this when it has used up the current line, and also before the first one, as
  // no get area is set at the start. So each call marks the moment the reader asks for more.
  int underflow() override {
    // The callback is not run at the end of the input, so four lines give exactly four calls.
    if (next_ >= lines_.size()) return traits_type::eof();
    // Has to come before the line is made available, or it would not show what was out while the
    // reader was still waiting.
    beforeLine_(next_);
    // The line is kept in a member because the get area points into it until the next call. The
    // added newline also makes current_[0] valid for an empty line.
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    // to_int_type keeps a character such as 0xFF from being taken for the end of the input.
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::function<void(std::size_t)> beforeLine_;
  std::size_t next_ = 0;
  std::string current_;
};

TEST(LineByLine, TheAnswerToEachLineIsOutBeforeTheNextIsRead) {
  // Declared before the stream and the host that write to it, so it is destroyed after both.
  FlushedOnly outBuf;
  std::ostream out(&outBuf);
  HeadlessHost h(1, &out);
  Scene scene(h);
  // What must have been delivered before line k is read.
  const std::vector<std::string> before = {
      "", "0 print title \"Hello\"\n",
      "0 print title \"Hello\"\n0 tap btnPlay -> btnPlay\n0 clicked btnPlay\n",
      "0 print title \"Hello\"\n0 tap btnPlay -> btnPlay\n0 clicked btnPlay\n"
      "5 waitfor btnNext\n"};
  std::vector<std::string> seen;
  // Takes a copy of the delivered output each time a line is asked for; entry k must hold the
  // answers to all lines before k, and the first entry is empty.
  OneLineAtATime inBuf({"print title", "tap btnPlay", "waitfor btnNext", "echo done"},
                       [&](std::size_t) { seen.push_back(outBuf.delivered); });
  std::istream in(&inBuf);
  const auto result = h.runScript(in);
  EXPECT_TRUE(result.ok) << result.message;
  // Without a flush after an answer, the entry for the next line would be short of it, and a
  // program waiting for that answer before it writes on would wait for ever.
  EXPECT_EQ(seen, before);
  // No line is read after the last one, so its answer is not in seen and is checked here. Its tick
  // is 5 because waitfor ran until btnNext appeared.
  EXPECT_EQ(outBuf.delivered, before.back() + "5 echo done\n");
}

}  // namespace
