#pragma once
// A level played in a real window (run it under a display, for example
// xvfb-run -a -s "-screen 0 1280x800x24"). The game runs on the headless host of a test world,
// with the real controller, classes and art; every tick is composited into an SDL window by the
// window's own compositor, 25 a second, stretched over the window. A click is a real one: xdotool
// moves the X pointer over the element and clicks, and the window's events carry it to the stage
// as the window host passes them on. ImageMagick's `import` takes what the X server shows of the
// window. Link the program with x11_window.cpp and quillaby_sdl.

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/window_compositor.hpp"
#include "support/game_world.hpp"

extern char** environ;

// The X window under the SDL window ("" when it is not on X).
std::string x11WindowOf(SDL_Window* window);

namespace test_support {

class WindowRun {
 public:
  static constexpr int kWidth = 1000, kHeight = 600;

  WindowRun(GameWorld& world, std::string title, std::filesystem::path out)
      : world_(world), title_(std::move(title)), out_(std::move(out)) {}
  ~WindowRun() {
    compositor_.reset();  // its pictures go before the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // Opens the window and shows every tick in it from now on.
  bool open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                               kHeight, SDL_WINDOW_SHOWN);
    if (!window_) return fail(std::string("no window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return fail(std::string("no renderer: ") + SDL_GetError());
    compositor_ =
        std::make_unique<engine::sdl::WindowCompositor>(renderer_, engine::sdl::Compositing::Automatic);
    windowId_ = x11WindowOf(window_);
    if (windowId_.empty()) return fail("the window is not an X window");
    SDL_RendererInfo r;
    SDL_GetRendererInfo(renderer_, &r);
    std::printf("window %s, renderer %s, compositing %s\n", windowId_.c_str(), r.name,
                compositor_->inMemory() ? "in memory" : "by the renderer");
    next_ = std::chrono::steady_clock::now();
    world_.host.stage().addEventListener(engine::EventType::EnterFrame, {this, 0},
                                         [this](engine::Event&) { present(); });
    return true;
  }

  // What the X server shows of the window, into the folder.
  bool shoot(const std::string& file) {
    present();
    SDL_Delay(60);
    if (!run({"import", "-window", windowId_, (out_ / file).string()}))
      return fail("import failed for " + file);
    std::printf("  %s\n", file.c_str());
    return true;
  }

  // A real click on the element at the middle of its stage box.
  bool click(const std::string& name) {
    auto e = world_.host.find(name);
    if (!e) return fail("no " + name + " to click");
    const engine::Rect b = e->getBounds(nullptr);
    auto& stage = world_.host.stage();
    const int x = static_cast<int>((b.x + b.width / 2) * kWidth / stage.stageWidth());
    const int y = static_cast<int>((b.y + b.height / 2) * kHeight / stage.stageHeight());
    if (!run({"xdotool", "mousemove", "--window", windowId_, std::to_string(x), std::to_string(y), "click",
              "1"}))
      return fail("xdotool failed");
    bool down = false, up = false;
    for (int waited = 0; waited < 100 && !up; ++waited) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        const auto at = [&](int px, int py) {
          return engine::Point{px * stage.stageWidth() / kWidth, py * stage.stageHeight() / kHeight};
        };
        if (ev.type == SDL_MOUSEMOTION) {
          stage.pointerMove(at(ev.motion.x, ev.motion.y));
        } else if (ev.type == SDL_MOUSEBUTTONDOWN) {
          stage.pointerDown(at(ev.button.x, ev.button.y));
          down = true;
        } else if (ev.type == SDL_MOUSEBUTTONUP && down) {
          stage.pointerUp(at(ev.button.x, ev.button.y));
          up = true;
        }
      }
      world_.host.tick();
    }
    if (!up) return fail("the click on " + name + " did not reach the window");
    std::printf("clicked %s at %d, %d in the window\n", name.c_str(), x, y);
    return true;
  }

  bool fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), why.c_str());
    ok_ = false;
    return false;
  }
  bool ensure(bool reached, const std::string& stage) { return reached || fail("not reached: " + stage); }
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  void present() {
    compositor_->compose(world_.host.stage());
    SDL_RenderPresent(renderer_);
    SDL_PumpEvents();
    next_ += std::chrono::milliseconds(40);
    const auto now = std::chrono::steady_clock::now();
    if (next_ > now)
      std::this_thread::sleep_until(next_);
    else
      next_ = now;
  }

  // Runs a program with its argument vector (no shell) and waits for it; true when it exited 0.
  static bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  GameWorld& world_;
  std::string title_;
  std::filesystem::path out_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::sdl::WindowCompositor> compositor_;
  std::string windowId_;
  std::chrono::steady_clock::time_point next_;
  bool ok_ = true;
};

}  // namespace test_support
