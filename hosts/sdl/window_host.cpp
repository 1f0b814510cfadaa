#include "sdl/window_host.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render.hpp"
#include "headless/headless_host.hpp"

namespace host {

namespace {

void complain(const std::string& message) {
  std::fprintf(stderr, "quillaby: %s\n", message.c_str());
}

// Whether the machine may have a GPU to draw with. On Linux a GPU shows as a device under
// /dev/dri; without one (a virtual X server, a remote desktop) the GL on offer is a rasteriser in
// software, slower than SDL's own software renderer blending in memory and three times its size.
// SDL_RENDER_DRIVER in the environment names a renderer, and is then taken as asked.
bool mayHaveGpu() {
#ifdef __linux__
  if (std::getenv("SDL_RENDER_DRIVER")) return true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("render", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

WindowSize fitWindow(double stageWidth, double stageHeight, int areaWidth, int areaHeight) {
  if (!(stageWidth > 0) || !(stageHeight > 0)) return {std::max(1, areaWidth), std::max(1, areaHeight)};
  const double scale = std::min(areaWidth / stageWidth, areaHeight / stageHeight);
  // A hair over, so that 1280 / 800 * 480 is 768 and not 767.
  return {std::max(1, static_cast<int>(std::floor(stageWidth * scale + 1e-6))),
          std::max(1, static_cast<int>(std::floor(stageHeight * scale + 1e-6)))};
}

WindowHost::WindowHost(const HostOptions& options, WindowOptions window)
    : options_(options), windowOptions_(std::move(window)) {
  platform_ = std::make_shared<WindowPlatform>();
  mixer_ = std::make_unique<engine::Mixer>();
  engine::RuntimeOptions ro;
  ro.stageWidth = 800;
  ro.stageHeight = 480;
  ro.frameRate = 25;
  ro.seed = options.seed;
  ro.strictTimeline = options.strictTimeline;
  runtime_ = std::make_unique<engine::Runtime>(ro);
  runtime_->setPlatform(platform_);
  runtime_->setMixer(mixer_.get());
}

WindowHost::~WindowHost() {
  runtime_.reset();
  audio_.reset();
  mixer_.reset();
  compositor_.reset();
  if (handCursor_) SDL_FreeCursor(handCursor_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool WindowHost::open() {
  // One touch is one press: SDL must not make mouse presses out of touches (nor the reverse).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the game decides, through keep-awake
  auto noDisplay = [this](const std::string& why) {
    error_ = "no display available (" + why + "); run `quillaby --headless` to play without a window";
    return false;
  };
  // The sound device is started by the audio driver; without one the game still runs.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return noDisplay(SDL_GetError());
  sdlStarted_ = true;

  // A window that is to take the stage's shape stays hidden until the game has chosen it.
  const bool fit = windowOptions_.width <= 0 || windowOptions_.height <= 0;
  window_ = SDL_CreateWindow(windowOptions_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             fit ? 800 : windowOptions_.width, fit ? 480 : windowOptions_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fit ? SDL_WINDOW_HIDDEN : 0));
  if (!window_) return noDisplay(SDL_GetError());
  const Uint32 gpu = SDL_RENDERER_ACCELERATED | (windowOptions_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = mayHaveGpu() ? SDL_CreateRenderer(window_, -1, gpu) : nullptr;
  vsync_ = renderer_ && windowOptions_.vsync;
  if (!renderer_) {
    // Without a GPU the frame is blended in memory and handed over as one picture: the window's
    // surface needs no OpenGL behind it (which would load a software rasteriser of its own).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return noDisplay(std::string("no renderer for the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  compositor_ = std::make_unique<engine::sdl::WindowCompositor>(renderer_, windowOptions_.compositing);
  handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

  if (windowOptions_.openAudio) {
    audio_ = std::make_unique<engine::SdlAudioDriver>(*mixer_);
    audio_->open(
        windowOptions_.audioBufferFrames);  // says once when there is no device; the game then runs silent
  }
  return true;
}

std::string WindowHost::rendererName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return std::string(info.name) + (vsync_ ? " (vsync)" : "");
}

bool WindowHost::loadAssets() {
  std::filesystem::path assets;
  try {
    assets = resolveAssetsDir(options_.assetsDir);
    // The preloader's art is parsed for the first frame; the rest, one file a tick (tick()).
    std::error_code ec;
    if (std::filesystem::is_directory(assets, ec))
      runtime_->library().loadOnFirstUse(assets);
    else
      runtime_->library().load(assets);
  } catch (const engine::AssetLoadError& e) {
    for (const auto& fault : e.faults()) complain(fault.message());
    complain("the assets in " + assets.string() + " did not load (" + std::to_string(e.faults().size()) +
             (e.faults().size() == 1 ? " fault)" : " faults)"));
    return false;
  } catch (const std::exception& e) {
    complain(e.what());
    return false;
  }
  if (!options_.soundsDir.empty()) {
    try {
      for (const auto& fault : mixer_->library().loadFolder(options_.soundsDir)) complain("sounds: " + fault);
    } catch (const std::exception& e) {
      complain(std::string("sounds: ") + e.what());
      return false;
    }
  }
  return true;
}

void WindowHost::start(const StartFn& start) {
  start(*runtime_);
  if (windowOptions_.width <= 0 || windowOptions_.height <= 0) fitToDisplay();
  setActive(true);  // the application comes up in front
}

void WindowHost::fitToDisplay() {
  if (!window_) return;
  // The display's room for windows (without panels and docks), less the window's frame where
  // the system says how thick it is.
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0) display = 0;
  SDL_Rect area{0, 0, 800, 480};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) SDL_GetDisplayBounds(display, &area);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const WindowSize size =
      fitWindow(stage().stageWidth(), stage().stageHeight(), area.w - left - right, area.h - top - bottom);
  SDL_SetWindowSize(window_, size.width, size.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  SDL_ShowWindow(window_);
  stale_ = true;
}

void WindowHost::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    stage().activate();
  } else {
    stage().deactivate();
  }
}

engine::Point WindowHost::windowToStage(double x, double y) const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  const double sw = runtime_->stage().stageWidth(), sh = runtime_->stage().stageHeight();
  return {w > 0 ? x * sw / w : x, h > 0 ? y * sh / h : y};
}

void WindowHost::handle(const SDL_Event& e) {
  engine::Stage& s = stage();
  const double sw = s.stageWidth(), sh = s.stageHeight();
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;

    // Touch: the first finger down is the pointer until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
      if (!finger_) {
        finger_ = e.tfinger.fingerId;
        s.pointerDown({e.tfinger.x * sw, e.tfinger.y * sh});
      }
      break;
    case SDL_FINGERMOTION:
      if (finger_ && *finger_ == e.tfinger.fingerId) s.pointerMove({e.tfinger.x * sw, e.tfinger.y * sh});
      break;
    case SDL_FINGERUP:
      if (finger_ && *finger_ == e.tfinger.fingerId) {
        finger_.reset();
        s.pointerUp({e.tfinger.x * sw, e.tfinger.y * sh});
      }
      break;

    // The mouse, unless it is a touch that a system turned into a mouse event as well.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !finger_) {
        s.pointerDown(windowToStage(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !finger_) {
        s.pointerUp(windowToStage(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && !finger_)
        s.pointerMove(windowToStage(e.motion.x, e.motion.y));
      break;

    case SDL_KEYDOWN:
      if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
        if (!s.keyBack()) quit_ = true;  // the game did not keep the key: the application leaves
      }
      break;

    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
      // What the window showed is gone or the wrong size: the next pass draws it again.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED) {
        stale_ = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      stale_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;

    case SDL_DISPLAYEVENT:
      if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
        // A desktop window cannot hold the screen in place; a refusal only keeps the layout.
        s.orientationChanging(orientationName(static_cast<int>(e.display.data1)));
      }
      break;
    default:
      break;
  }
}

void WindowHost::handleGuarded(const SDL_Event& e) {
  ++counts_.events;
  runtime_->guard("input", [&] { handle(e); });
}

bool WindowHost::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleGuarded(e);
  platform_->reapOpeners();
  updateCursor();
  return !quitRequested();
}

bool WindowHost::waitForEvents(double seconds) {
  ++counts_.waits;
  SDL_Event e;
  // Whole milliseconds, rounded up: waking a little late only moves the tick within its step.
  const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
  if (!SDL_WaitEventTimeout(&e, ms)) {
    platform_->reapOpeners();
    return false;
  }
  handleGuarded(e);
  pumpEvents();
  return true;
}

void WindowHost::tick() {
  runtime_->guard("tick", [&] { stage().tick(); });
  if (artWaiting_) artWaiting_ = engine::loadNextArtFile(*runtime_);
  ++counts_.ticks;
  stale_ = true;
}

void WindowHost::updateCursor() {
  const bool hand = stage().wantsHandCursor();
  if (hand == handShown_ || !handCursor_) return;
  handShown_ = hand;
  SDL_SetCursor(hand ? handCursor_ : SDL_GetDefaultCursor());
}

void WindowHost::draw() {
  if (!renderer_) return;
  compositor_->compose(stage());
  SDL_RenderPresent(renderer_);
  ++counts_.presents;
  stale_ = false;
  updateCursor();
}

bool WindowHost::drawIfStale() {
  if (!stale_) return false;
  draw();
  return true;
}

bool WindowHost::saveScreenshot(const std::string& path, std::string& error) {
  if (!renderer_) {
    error = "no window to take a picture of";
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The back buffer is undefined after a present, so draw the frame again and read it first.
  compositor_->compose(stage());
  engine::BitmapData shot{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(), w * 4) != 0) {
    error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    return false;
  }
  for (auto& p : shot.pixels) p |= 0xFF000000u;  // the window is opaque
  SDL_RenderPresent(renderer_);
  return engine::savePng(shot, path, error);
}

int WindowHost::run() {
  FixedStep clock(stage().frameRate());
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  const char* shotPath = SDL_getenv("QUILLABY_WINDOW_SCREENSHOT");  // a picture after 100 ticks (checks)
  auto sinceLast = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency; };
  pumpEvents();
  while (!quitRequested()) {
    // Until the next tick is due, wait for input and handle it as it comes.
    for (double left = clock.untilNext() - sinceLast(); left > 0 && !quitRequested();
         left = clock.untilNext() - sinceLast()) {
      waitForEvents(left);
    }
    if (quitRequested()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const int due = clock.advance(static_cast<double>(now - last) / frequency);
    last = now;
    for (int i = 0; i < due && !quitRequested(); ++i) {
      tick();
      if (shotPath && stage().tickCount() == 100) {
        std::string error;
        if (!saveScreenshot(shotPath, error)) complain(error);
      }
    }
    if (quitRequested()) break;
    drawIfStale();
    pumpEvents();  // what came while the frame was drawn
  }
  return 0;
}

}  // namespace host
