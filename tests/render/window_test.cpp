// The window host under SDL's dummy video driver: no display needed, real SDL events.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/render.hpp"
#include "engine/runtime.hpp"
#include "render/scenes.hpp"
#include "sdl/fixed_step.hpp"
#include "sdl/window_host.hpp"
#include "support/case_names.hpp"
#include "support/scratch.hpp"

namespace engine::sdl {
// googletest finds PrintTo by argument-dependent lookup, so this one has to stand in the namespace
// of the enum, not in the anonymous one below. Without it a failing parameterized test would show
// the mode as a bare value.
void PrintTo(Compositing c, std::ostream* os) {
  *os << (c == Compositing::Renderer ? "picture by picture"
          : c == Compositing::Memory ? "in memory"
                                     : "automatic");
}
}  // namespace engine::sdl

namespace {

using namespace render_test;
using engine::EventType;

// Counts what reaches one object.
struct Counts {
  int down = 0, up = 0, click = 0;
};

// The listeners hold a reference to counts, so the caller's object must outlive the button. The
// square is drawn at the container's own origin and the container is then moved: button(100, 190,
// ...) covers x 100 to 200 and y 190 to 290 of the stage.
std::shared_ptr<engine::DisplayObjectContainer> button(double x, double y, Counts& counts, engine::Color c) {
  auto b = std::make_shared<engine::DisplayObjectContainer>();
  b->addChild(rectShape(0, 0, 100, 100, c));
  b->setX(x);
  b->setY(y);
  b->addEventListener(EventType::MouseDown, {&counts, 0}, [&counts](engine::Event&) { ++counts.down; });
  b->addEventListener(EventType::MouseUp, {&counts, 1}, [&counts](engine::Event&) { ++counts.up; });
  b->addEventListener(EventType::Click, {&counts, 2}, [&counts](engine::Event&) { ++counts.click; });
  return b;
}

// SDL copies the event into its queue, so a temporary is enough. SDL_PushEvent returns 1 only when
// the event was queued; 0 means a filter dropped it. The ASSERT leaves this helper only, so the
// calling test runs on after a failure.
void push(SDL_Event e) {
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels. The touch
// device is fixed at 1, so the finger id alone tells two fingers apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The value of which tells a real mouse, 0 in these tests, from the copy SDL makes of a touch,
// SDL_TOUCH_MOUSEID. x and y are window coordinates, so they differ from stage coordinates once
// the window is resized.
SDL_Event mouseButton(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Only the key symbol is filled in; the scancode and modifiers stay zero. What a test sees
// therefore follows from the symbol alone.
SDL_Event key(SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sym;
  return e;
}

// The window id and both data fields stay zero, so the tests that push these events rest on the
// event's kind alone. A size change sent this way carries no new size.
SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// Gives each test an open 800 x 480 window with a red button on the left and a blue one on the
// right, both counting their events. Nothing runs by itself: a test queues SDL events with push,
// then pumps, ticks and draws the host, mostly through frames.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { open(host::Compositing::Automatic); }
  // SetUp has already called this with Automatic, so a test that needs a certain mode calls it
  // again and gets a new host and new buttons. The counters are not set back to zero by that.
  void open(host::Compositing how) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The old host goes first. The assignment below would otherwise build the new host before
    // destroying the old one, and two hosts would share SDL's global state for a moment.
    host_.reset();
    host_ = std::make_unique<host::WindowHost>(host::HostOptions{},
                                               host::WindowOptions{800, 480, "Quillaby", false, false, how});
    ASSERT_TRUE(host_->open()) << host_->error();
    host_->start([this](engine::Runtime& rt) {
      rt.stage().addChild(button(100, 190, left_, kRed));
      rt.stage().addChild(button(550, 190, right_, kBlue));
    });
    // Whatever the driver said about the new window is handled before the test speaks.
    host_->pumpEvents();
  }
  // left_ and right_ are declared after host_ and so would be destroyed before it. Resetting the
  // host here ends the buttons, whose listeners refer to the counters, while the counters still
  // exist.
  void TearDown() override { host_.reset(); }

  // One round handles the queued input first, then advances the stage one tick, then draws, so
  // events pushed before the call are seen by the first tick. No real time is waited for: n rounds
  // are n ticks.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(host_->pumpEvents());
      host_->tick();
      host_->draw();
    }
  }

  std::unique_ptr<host::WindowHost> host_;
  Counts left_, right_;
};

TEST_F(WindowTest, OneTouchIsOnePressOnTheElementUnderIt) {
  frames(50);
  // Exactly 50 also shows that opening and starting the host ran no tick of their own.
  EXPECT_EQ(host_->stage().tickCount(), 50u);

  // A touch at three quarters across, half down: stage (600, 240), on the right button. SDL may
  // also report the touch as a mouse press; that copy is ignored. A second finger meanwhile is
  // not a second pointer.
  push(finger(SDL_FINGERDOWN, 7, 0.75f, 0.5f));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 600, 240));
  // The second finger lands at 0.2 of 800, stage (160, 240), which is inside the left button. If
  // it were taken for a pointer, the sum of the left counters checked at the end would not be 0.
  push(finger(SDL_FINGERDOWN, 8, 0.2f, 0.5f));
  push(finger(SDL_FINGERUP, 8, 0.2f, 0.5f));
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 600, 240));
  push(finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
  // All six events are handled in this one round, in the order they were pushed. The press and the
  // release therefore meet on the same button and make one click.
  frames(1);

  EXPECT_EQ(right_.down, 1);
  EXPECT_EQ(right_.up, 1);
  EXPECT_EQ(right_.click, 1);
  EXPECT_EQ(left_.down + left_.up + left_.click, 0);
}

TEST_F(WindowTest, MousePressesMapFromTheStretchedWindow) {
  frames(1);
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 150, 240));
  push(mouseButton(SDL_MOUSEBUTTONUP, 0, 150, 240));
  frames(1);
  EXPECT_EQ(left_.click, 1);

  // The window made twice as wide shows the stage stretched: window x 1200 is stage x 600.
  SDL_SetWindowSize(host_->window(), 1600, 480);
  int w = 0, h = 0;
  SDL_GetWindowSize(host_->window(), &w, &h);
  // The rest of the test depends on the new size: in a window still 800 wide, x 1200 would lie
  // outside it and the click would fail for the wrong reason.
  ASSERT_EQ(w, 1600) << "the dummy driver did not resize the window";
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 1200, 240));
  push(mouseButton(SDL_MOUSEBUTTONUP, 0, 1200, 240));
  // Only the width was doubled, so x is halved, 1200 * 800 / 1600 = 600, while y stays 240. An
  // unscaled 1200 would be right of both buttons and no counter would move.
  frames(1);
  EXPECT_EQ(right_.click, 1);
  EXPECT_EQ(left_.click, 1);
}

// WindowTest already derives from testing::Test, so only the parameter interface is added. Its
// SetUp opens an Automatic window before the body runs, which is why each test here starts by
// opening again with its parameter.
class WindowPictureTest : public WindowTest, public ::testing::WithParamInterface<host::Compositing> {};

// What the window shows, read back from its renderer through a PNG file; at(x, y) is the pixel
// under the stage point (x, y) of the 800 x 480 stage.
class WindowShot {
 public:
  // A constructor cannot return a failure, so a screenshot that was not saved is recorded as a
  // test failure and png_ stays null. Callers have to assert ok() before they read a pixel.
  WindowShot(host::WindowHost& host, const std::string& folder) : dir_(folder) {
    const auto file = dir_ / "screenshot.png";
    std::string error;
    if (!host.saveScreenshot(file.string(), error)) {
      ADD_FAILURE() << error;
      return;
    }
    // cairo returns a surface object even when the file cannot be read, with the error in its
    // status. A null check would not notice that, so the status is tested here and again in ok().
    png_ = cairo_image_surface_create_from_png(file.string().c_str());
    EXPECT_EQ(cairo_surface_status(png_), CAIRO_STATUS_SUCCESS);
  }
  ~WindowShot() {
    if (png_) cairo_surface_destroy(png_);
  }
  // The destructor releases png_, so a copy would release the same surface twice.
  WindowShot(const WindowShot&) = delete;
  WindowShot& operator=(const WindowShot&) = delete;
  [[nodiscard]] bool ok() const { return png_ && cairo_surface_status(png_) == CAIRO_STATUS_SUCCESS; }
  // Scales the stage point to the size of the picture, so the same call works at another output
  // size: in a picture 1600 wide, x 600 reads column 1200. The stride is in bytes and has to be
  // applied before the cast to 32-bit pixels. There is no range check: x must be 0 to 799 and y 0
  // to 479.
  Rgba operator()(int x, int y) const {
    const int w = cairo_image_surface_get_width(png_), h = cairo_image_surface_get_height(png_);
    const auto* row = cairo_image_surface_get_data(png_) +
                      static_cast<std::size_t>(y * h / 480) * cairo_image_surface_get_stride(png_);
    return Rgba::of(reinterpret_cast<const std::uint32_t*>(row)[x * w / 800]);
  }

 private:
  test_support::ScratchDir dir_;
  cairo_surface_t* png_ = nullptr;
};

// What the window shows, read back from its renderer: the stage stretched over the window, a
// mirrored drawing the right way round, whether the frame is put together by the renderer
// picture by picture or blended in memory first.
TEST_P(WindowPictureTest, WindowShowsTheStage) {
  open(GetParam());
  // Makes sure the mode asked for is the one in use; otherwise both instances could pass while
  // testing the same path.
  EXPECT_EQ(host_->composesInMemory(), GetParam() == host::Compositing::Memory);
  auto mirrored =
      shapeOf(drawingOf({rectItem(0, 0, 80, 40, kRed), rectItem(80, 0, 20, 40, kBlue)}), 400, 350);
  mirrored->setScaleX(-1);  // spans x 300 to 400, blue at the left
  host_->stage().addChild(mirrored);
  frames(2);
  // The mirrored drawing covers y 350 to 390, with blue at x 300 to 320 and red at 320 to 400. The
  // probes at 310 and 380 hit those parts, and 420 must be white, because an unmirrored drawing
  // would put red there.
  const WindowShot at(*host_, "window");
  ASSERT_TRUE(at.ok());
  EXPECT_TRUE(at(600, 240).near(kBluePx, 2)) << at(600, 240);
  EXPECT_TRUE(at(150, 240).near(kRedPx, 2)) << at(150, 240);
  EXPECT_TRUE(at(400, 240).near(kWhitePx, 2)) << at(400, 240);
  EXPECT_TRUE(at(310, 370).near(kBluePx, 2)) << at(310, 370);
  EXPECT_TRUE(at(380, 370).near(kRedPx, 2)) << at(380, 370);
  EXPECT_TRUE(at(420, 370).near(kWhitePx, 2)) << at(420, 370);
}

// A container's clipRect cuts the window's picture as it cuts a screenshot: the renderer's own
// clip picture by picture, the blend's in memory.
TEST_P(WindowPictureTest, ClipRectCutsTheWindowsPicture) {
  open(GetParam());
  auto view = std::make_shared<engine::DisplayObjectContainer>();
  view->setClipRect(engine::Rect{0, 0, 800, 400});
  view->addChild(rectShape(20, 300, 60, 150, kBlue));
  // A turned shape is tested beside the upright one because its edges come from a rotation.
  // Unturned it would cover x 250 to 350, and the probe at (240, 395) would find white instead of
  // blue.
  auto turned = rectShape(250, 350, 100, 20, kBlue);
  turned->setRotation(90);  // x 230..250, y 350..450
  view->addChild(turned);
  host_->stage().addChild(view);
  host_->stage().addChild(rectShape(700, 380, 50, 80, kRed));  // after the view: whole
  frames(2);
  const WindowShot at(*host_, "window-clip");
  ASSERT_TRUE(at.ok());
  EXPECT_TRUE(at(50, 395).near(kBluePx, 2)) << at(50, 395);
  EXPECT_TRUE(at(50, 405).near(kWhitePx, 2)) << at(50, 405);
  EXPECT_TRUE(at(240, 395).near(kBluePx, 2)) << at(240, 395);
  EXPECT_TRUE(at(240, 405).near(kWhitePx, 2)) << at(240, 405);
  // y 450 is below the clip's edge at 400, so red here shows that the clip ended with the view and
  // did not carry over to the next child.
  EXPECT_TRUE(at(725, 450).near(kRedPx, 2)) << at(725, 450);
}

INSTANTIATE_TEST_SUITE_P(Compositing, WindowPictureTest,
                         ::testing::Values(host::Compositing::Renderer, host::Compositing::Memory),
                         [](const auto& param) {
                           // googletest allows only letters, digits and underscores in a test
                           // name, so the texts from PrintTo, which contain spaces, cannot serve
                           // here.
                           return param.param == host::Compositing::Renderer ? "PictureByPicture"
                                                                             : "InMemory";
                         });

struct BackKeyCase {
  std::string name;
  SDL_Keycode key;
  // Whether the game's listener on the stage calls preventDefault, which is how a game keeps the
  // host from leaving.
  bool gameKeepsIt;
  bool leaves;
};
void PrintTo(const BackKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class BackKeyTest : public WindowTest, public ::testing::WithParamInterface<BackKeyCase> {};

// The host passes both Escape and Android's back key to the stage as the key "back" and decides
// about leaving from what the listener did with the event.
TEST_P(BackKeyTest, LeavesUnlessTheGameKeepsIt) {
  const BackKeyCase& c = GetParam();
  int heard = 0;
  host_->stage().addEventListener(EventType::KeyDown, {this, 0}, [&](engine::Event& e) {
    if (e.key == "back") ++heard;
    if (c.gameKeepsIt) e.preventDefault();
  });
  push(key(c.key));
  host_->pumpEvents();
  EXPECT_EQ(host_->quitRequested(), c.leaves);
  // The game hears the key once in all four back cases, also in those where the host then leaves.
  // The letter key may arrive as an event too, but not under the name "back".
  EXPECT_EQ(heard, c.key == SDLK_a ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeyTest,
                         ::testing::Values(BackKeyCase{"EscapeLeaves", SDLK_ESCAPE, false, true},
                                           BackKeyCase{"EscapeKeptByTheGame", SDLK_ESCAPE, true, false},
                                           BackKeyCase{"AndroidBackLeaves", SDLK_AC_BACK, false, true},
                                           BackKeyCase{"AndroidBackKeptByTheGame", SDLK_AC_BACK, true, false},
                                           BackKeyCase{"OtherKeysAreNotBack", SDLK_a, false, false}),
                         [](const auto& param) { return param.param.name; });

// A frame is composited and presented only when the stage changed (a tick ran) or the window
// lost its picture; input alone, or nothing at all, draws nothing.
struct RedrawCase {
  std::string name;
  std::function<void(host::WindowHost&)> between;  // what happens after a frame was drawn
  bool draws;
};
void PrintTo(const RedrawCase& c, std::ostream* os) {
  *os << c.name;
}

class RedrawTest : public WindowTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(RedrawTest, DrawsOnlyWhenTheWindowIsStale) {
  // Draws whatever the state, so that the window is up to date after the setup and the next check
  // starts from a known point.
  host_->draw();
  const auto presents = host_->counts().presents;
  EXPECT_FALSE(host_->drawIfStale()) << "nothing changed since the last frame";
  GetParam().between(*host_);
  // Pushed window and mouse events do nothing until they are pumped. The cases that tick change
  // the stage directly and do not need this.
  host_->pumpEvents();
  EXPECT_EQ(host_->drawIfStale(), GetParam().draws);
  // Compared with the count taken before, since the draw above has already presented a frame. For
  // two ticks the difference is still 1: ticks mark the window stale, they do not queue frames.
  EXPECT_EQ(host_->counts().presents, presents + (GetParam().draws ? 1 : 0));
  EXPECT_FALSE(host_->drawIfStale()) << "one frame per change";
}

INSTANTIATE_TEST_SUITE_P(
    Loop, RedrawTest,
    ::testing::Values(
        RedrawCase{"ATick", [](host::WindowHost& h) { h.tick(); }, true},
        RedrawCase{"TwoTicksOneFrame",
                   [](host::WindowHost& h) {
                     h.tick();
                     h.tick();
                   },
                   true},
        RedrawCase{"Exposed", [](host::WindowHost&) { push(windowEvent(SDL_WINDOWEVENT_EXPOSED)); }, true},
        RedrawCase{"Resized", [](host::WindowHost&) { push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)); },
                   true},
        RedrawCase{"PointerMoves", [](host::WindowHost&) { push(mouseMotion(700, 300)); }, false},
        RedrawCase{"WindowMoved", [](host::WindowHost&) { push(windowEvent(SDL_WINDOWEVENT_MOVED)); }, false},
        RedrawCase{"Nothing", [](host::WindowHost&) {}, false}),
    [](const auto& param) { return param.param.name; });

// The wait between ticks ends when input comes, and the input is handled there and then.
TEST_F(WindowTest, InputEndsTheWaitAndIsHandledAtOnce) {
  // This holds only because open() emptied the queue; an event left over from the window's
  // creation would end the wait at once.
  EXPECT_FALSE(host_->waitForEvents(0.002)) << "nothing came";
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 150, 240));
  // The press is already queued, so the long limit is not used up. No pumpEvents follows: the
  // counter below can only have moved because waitForEvents handled the event itself.
  EXPECT_TRUE(host_->waitForEvents(60.0));
  EXPECT_EQ(left_.down, 1);
  EXPECT_EQ(host_->counts().ticks, 0u) << "no tick was needed to handle it";
}

// Losing the focus and going to the background both make the host inactive, and a system may send
// both for one departure. The host must therefore react to the change of state and not to each
// event.
TEST_F(WindowTest, FocusAndBackgroundDeactivateAndActivateOnce) {
  int activations = 0, deactivations = 0;
  host_->stage().addEventListener(EventType::Activate, {this, 0}, [&](engine::Event&) { ++activations; });
  host_->stage().addEventListener(EventType::Deactivate, {this, 1}, [&](engine::Event&) { ++deactivations; });
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  push(background);  // already inactive: no second deactivation
  host_->pumpEvents();
  EXPECT_EQ(deactivations, 1);
  EXPECT_FALSE(host_->active());

  SDL_Event foreground{};
  foreground.type = SDL_APP_DIDENTERFOREGROUND;
  push(foreground);
  // The return is reported twice as well, and the listener must still count one activation.
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  host_->pumpEvents();
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(host_->active());
}

TEST_F(WindowTest, OrientationChangesReachTheStage) {
  std::vector<std::string> seen;
  host_->stage().addEventListener(EventType::OrientationChanging, {this, 0},
                                  [&](engine::Event& e) { seen.push_back(e.orientation); });
  for (SDL_DisplayOrientation o : {SDL_ORIENTATION_LANDSCAPE, SDL_ORIENTATION_PORTRAIT,
                                   SDL_ORIENTATION_LANDSCAPE_FLIPPED, SDL_ORIENTATION_PORTRAIT_FLIPPED}) {
    SDL_Event e{};
    e.type = SDL_DISPLAYEVENT;
    e.display.event = SDL_DISPLAYEVENT_ORIENTATION;
    // SDL passes the new orientation in data1 of the display event.
    e.display.data1 = o;
    push(e);
  }
  host_->pumpEvents();
  // Comparing the whole list checks the order and that each change is told once: landscape becomes
  // "rotatedLeft", portrait "default", and the flipped pair "rotatedRight" and "upsideDown".
  EXPECT_EQ(seen, (std::vector<std::string>{"rotatedLeft", "default", "rotatedRight", "upsideDown"}));
}

TEST_F(WindowTest, BitmapsBecomeOneTexturePerData) {
  // Fixes the mode instead of leaving it to Automatic, because the count of uploads is only
  // expected when the renderer draws picture by picture.
  open(host::Compositing::Renderer);
  frames(1);
  auto data = std::make_shared<engine::BitmapData>();
  data->width = data->height = 4;
  // One entry for each pixel, 4 * 4 = 16; the vector has to match width and height.
  data->pixels.assign(16, 0xFF00FF00u);
  host_->stage().addChild(std::make_shared<engine::Bitmap>(data));
  host_->stage().addChild(std::make_shared<engine::Bitmap>(data));
  // Reset after the first frame, so that uploads made while the window came up are not counted.
  engine::resetRenderStats();
  frames(3);
  EXPECT_EQ(engine::renderStats().texturesUploaded, 1u);
  // The copy holds equal pixels but is another object, so a second upload shows that textures
  // belong to the data object and not to its contents.
  host_->stage().addChild(std::make_shared<engine::Bitmap>(std::make_shared<engine::BitmapData>(*data)));
  frames(1);
  EXPECT_EQ(engine::renderStats().texturesUploaded, 2u) << "new data, a new texture";
}

TEST_F(WindowTest, PlatformSnapshotPicturesTheSubtree) {
  frames(1);
  auto shot = host_->platform().snapshot(host_->stage(), 800, 480, kWhite);
  // The pixels are indexed row by row as y * 800 + x, so (600, 240) is entry 192600. With another
  // width the two reads below would look at other points.
  ASSERT_EQ(shot->width, 800);
  EXPECT_TRUE(Rgba::of(shot->pixels[240 * 800 + 600]).near(kBluePx, 2));
  EXPECT_TRUE(Rgba::of(shot->pixels[240 * 800 + 400]).near(kWhitePx, 0));
}

struct FitCase {
  std::string name;
  double stageWidth, stageHeight;
  int areaWidth, areaHeight;
  host::WindowSize expected;
};
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class FitWindowTest : public ::testing::TestWithParam<FitCase> {};

// The stage's shape is kept and the side that runs out first decides. 800 x 480 in 1920 x 1000
// would need a height of 1152 at full width, so the height decides: 1000 * 800 / 480 = 1666.67,
// cut to 1666. An area of 0 x 0 still gives 1 x 1.
TEST_P(FitWindowTest, LargestOfTheStagesShape) {
  const auto& c = GetParam();
  EXPECT_EQ(host::fitWindow(c.stageWidth, c.stageHeight, c.areaWidth, c.areaHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitWindowTest,
    ::testing::Values(FitCase{"TallStageOnA5To4Screen", 800, 600, 1280, 1024, {1280, 960}},
                      FitCase{"TallStageOnA4To3Screen", 800, 600, 1024, 768, {1024, 768}},
                      FitCase{"ShortStageOnA16To10Screen", 800, 480, 1280, 800, {1280, 768}},
                      FitCase{"ShortStageOnAWideScreenIsHeldByTheHeight", 800, 480, 1920, 1000, {1666, 1000}},
                      FitCase{"AreaLessThePanels", 800, 600, 1280, 994, {1280, 960}},
                      FitCase{"ShortStageOnAScreenWithAPanel", 800, 480, 1280, 740, {1233, 740}},
                      FitCase{"NoRoomStillMakesAPoint", 800, 480, 0, 0, {1, 1}}),
    [](const auto& param) { return param.param.name; });

// The player's window (no size asked for) opens at the shape of the stage the game chose as it
// started, as large as the display allows.
TEST(WindowHostTest, OpensAtTheShapeOfTheStageTheGameChose) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const double height : {600.0, 480.0}) {
    host::WindowOptions options;
    options.vsync = options.openAudio = false;
    host::WindowHost h(host::HostOptions{}, options);
    ASSERT_TRUE(h.open()) << h.error();
    // The stage size is set inside the start callback, so the window can take its final size only
    // after the game has run its setup. It is measured after start for that reason.
    h.start([height](engine::Runtime& rt) { rt.stage().setStageSize(800, height); });
    // Asked for after open(), because SDL knows its displays only once video is initialised.
    SDL_Rect area;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0) << SDL_GetError();
    int w = 0, hgt = 0;
    SDL_GetWindowSize(h.window(), &w, &hgt);
    EXPECT_EQ((host::WindowSize{w, hgt}), host::fitWindow(800, height, area.w, area.h)) << height;
    // Whole pixels cannot keep the ratio exactly: 1233 x 740 gives 1.6662 for a stage of 1.6667.
    // The tolerance leaves room for that rounding.
    EXPECT_NEAR(static_cast<double>(w) / hgt, 800 / height, 0.005) << height;
    EXPECT_TRUE(w == area.w || hgt == area.h) << "as large as the display allows: " << w << " x " << hgt;
    EXPECT_TRUE(SDL_GetWindowFlags(h.window()) & SDL_WINDOW_SHOWN);
  }
}

TEST(WindowHostTest, NoDisplayNamesTheHeadlessMode) {
  // The variable stays set for the rest of the process, so each test that needs a window sets the
  // dummy driver itself before opening.
  setenv("SDL_VIDEODRIVER", "quillaby-no-such-driver", 1);
  host::WindowHost h(host::HostOptions{}, host::WindowOptions{800, 480, "Quillaby", false, false});
  EXPECT_FALSE(h.open());
  // The text is matched only up to the bracket, which leaves the reason inside it free to vary.
  EXPECT_NE(h.error().find("no display available ("), std::string::npos) << h.error();
  EXPECT_NE(h.error().find("run `quillaby --headless` to play without a window"), std::string::npos)
      << h.error();
}

// ---------------------------------------------------------------- the clock

struct StepCase {
  std::string name;
  // The two lists run in parallel: ticks[i] is what advance must return for frameSeconds[i].
  std::vector<double> frameSeconds;
  std::vector<int> ticks;
};
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

// At 25 ticks a second a step is 0.04 s, and time left over is carried to the next frame. At 60
// frames a second the sums are 0.017, 0.033, 0.05 (one tick, 0.01 left), 0.027, 0.043 (one tick,
// 0.003 left), 0.02.
TEST_P(FixedStepTest, RunsTheDueTicks) {
  host::FixedStep clock(25);
  std::vector<int> got;
  for (double s : GetParam().frameSeconds) got.push_back(clock.advance(s));
  EXPECT_EQ(got, GetParam().ticks);
}

// A stall of 3 s would owe 75 ticks; five run and the backlog is dropped, so the next 0.02 s gives
// none. A negative time gives no tick and leaves no debt: the 0.04 s after it is a full step.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTest,
    ::testing::Values(StepCase{"SixtyHertzGivesATickEveryFewFrames",
                               {1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0},
                               {0, 0, 1, 0, 1, 0}},
                      StepCase{"ExactlyOneStep", {0.04, 0.04}, {1, 1}},
                      StepCase{"TwentyFiveHertzOneTickAFrame", {0.04, 0.04, 0.04, 0.04}, {1, 1, 1, 1}},
                      StepCase{"SlowFrameCatchesUp", {0.1, 0.02}, {2, 1}},
                      StepCase{"LongStallRunsFiveAndDropsTheRest", {3.0, 0.02, 0.04}, {5, 0, 1}},
                      StepCase{"TimeGoingBackwardsIsIgnored", {-1.0, 0.04}, {0, 1}}),
    [](const auto& param) { return param.param.name; });

// ---------------------------------------------------------------- links

struct UrlCase {
  std::string url;
  bool openable;
};

// PrintToString quotes the address and escapes control characters, so the case with a line break
// still prints on one line.
void PrintTo(const UrlCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.url) << (c.openable ? " is opened" : " is refused");
}

class UrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlTest, OnlyWebAddressesAreOpened) {
  EXPECT_EQ(host::openableUrl(GetParam().url), GetParam().openable);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlTest,
    ::testing::Values(UrlCase{"https://example.org/game?id=1", true}, UrlCase{"http://example.org", true},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"https://", false}, UrlCase{"https://example.org/a b", false},
                      UrlCase{"https://example.org/\n--x", false}, UrlCase{"-https://example.org", false},
                      UrlCase{"", false}, UrlCase{"https:///etc/passwd", false},
                      UrlCase{"https://?q=1", false}, UrlCase{"https://user@:8080/", false},
                      UrlCase{"https://example.org:8080/a", true}),
    [](const auto& p) {
      return (p.param.openable ? "opens_" : "refuses_") + test_support::caseName(p.param.url);
    });

// The opener named here does not exist, so openUrl would return false even for a good address.
// Only the message shows that the address was refused, and for which reason.
TEST(WindowPlatformTest, ARefusedAddressIsNamedWithTheRealFault) {
  host::WindowPlatform platform("quillaby-no-such-opener");
  for (const auto& [url, fault] :
       {std::pair<std::string, std::string>{"https://a b", "an address with a space or a control character"},
        {"https:///etc/passwd", "an address without a host"},
        {"ftp://example.org", "not an absolute address"}}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(platform.openUrl(url, true)) << url;
    // Fetching the text also ends the capture, which has to happen before the next round starts a
    // new one.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not opening \"" + url + "\": " + fault), std::string::npos) << said;
  }
}

TEST(WindowPlatformTest, RefusalAndAMissingOpenerAreFailures) {
  host::WindowPlatform refusing("quillaby-no-such-opener");
  EXPECT_FALSE(refusing.openUrl("ftp://example.org", true));
  // This address passes the check, so the false comes from the opener that could not be started.
  EXPECT_FALSE(refusing.openUrl("https://example.org", true)) << "the opener cannot be started";
}

}  // namespace
