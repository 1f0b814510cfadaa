#pragma once
// The window host: a resizable window showing the stage stretched over it, touch and mouse as
// the pointer, Escape and the Android back key as the back key, focus and the application's
// background and foreground as deactivation and activation, and the game's ticks at the stage's
// frame rate. `runWindow` drives it in real time; tests drive it a step at a time.
//
// In real time the host waits for input until the next tick is due and handles each event the
// moment it arrives, so a tap is heard at once; a frame is composited and presented only when a
// tick ran (or the window was exposed or resized), 25 a second, and between them the loop
// sleeps in the wait, with or without a GPU.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio.hpp"
#include "engine/runtime.hpp"
#include "engine/sdl/audio_device.hpp"
#include "engine/sdl/window_compositor.hpp"
#include "host.hpp"
#include "sdl/fixed_step.hpp"
#include "sdl/window_platform.hpp"

namespace host {

// How frames are put together (the SDL backend's choice: picture by picture on the GPU, or in
// memory without one).
using Compositing = engine::sdl::Compositing;

// What the real-time loop did, for measurements.
struct LoopCounts {
  std::uint64_t ticks = 0;     // game ticks run
  std::uint64_t presents = 0;  // frames composited and presented
  std::uint64_t waits = 0;     // waits for input between ticks
  std::uint64_t events = 0;    // events handled
};

struct WindowOptions {
  // The window's first size, in screen points; 0 x 0: as large as the display allows at the
  // shape of the stage the game chose as it started (the player's window).
  int width = 0, height = 0;
  std::string title = "Quillaby";
  bool vsync = true;
  bool openAudio = true;  // tests run without a sound device
  Compositing compositing = Compositing::Automatic;
  int audioBufferFrames = engine::SdlAudioDriver::kDefaultBufferFrames;
};

// The largest whole size of a stage's shape (stageWidth : stageHeight) inside an area of
// areaWidth x areaHeight points; at least 1 x 1.
struct WindowSize {
  int width, height;
  bool operator==(const WindowSize&) const = default;
};
[[nodiscard]] WindowSize fitWindow(double stageWidth, double stageHeight, int areaWidth, int areaHeight);

class WindowHost {
 public:
  explicit WindowHost(const HostOptions& options, WindowOptions window = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Starts SDL's video and events, makes the window and its renderer (the GPU's with vsync where
  // there is one, else the software renderer) and opens the sound device. False, with the reason
  // in error(), when there is no display.
  bool open();
  [[nodiscard]] const std::string& error() const { return error_; }

  // Loads the asset folder (and the sound folder when one is named). False after printing
  // every fault.
  bool loadAssets();
  // Calls the start function; a window of no given size then takes the stage's shape, as large
  // as the display allows, and shows; then the game is told it is in front (activation).
  void start(const StartFn& start);
  // Runs in real time until the game or the player leaves; returns the exit code. With
  // QUILLABY_WINDOW_SCREENSHOT=FILE.png in the environment, what the window shows at tick 100 is
  // written there (to check a machine's window without a screen grabber).
  int run();

  // --- one step at a time (tests)
  // Handles every waiting event. False once the game is to leave.
  bool pumpEvents();
  // Waits up to `seconds` for an event, handles it and every other one waiting; false when none
  // came. The loop's sleep between ticks.
  bool waitForEvents(double seconds);
  void tick();
  // Composites and presents a frame.
  void draw();
  // Draws when the picture is stale: a tick ran, or the window was exposed or resized, since the
  // last frame. Returns whether it drew.
  bool drawIfStale();
  [[nodiscard]] bool frameStale() const { return stale_; }
  [[nodiscard]] const LoopCounts& counts() const { return counts_; }
  // The sound device, or nullptr when none was opened.
  [[nodiscard]] engine::SdlAudioDriver* audio() {
    return audio_ && audio_->isOpen() ? audio_.get() : nullptr;
  }
  [[nodiscard]] bool quitRequested() const { return quit_ || platform_->exitRequested(); }

  [[nodiscard]] engine::Runtime& runtime() { return *runtime_; }
  [[nodiscard]] engine::Stage& stage() { return runtime_->stage(); }
  [[nodiscard]] WindowPlatform& platform() { return *platform_; }
  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] std::string rendererName() const;
  // Whether frames are blended in memory (no GPU renderer, or asked for).
  [[nodiscard]] bool composesInMemory() const { return compositor_ && compositor_->inMemory(); }
  [[nodiscard]] bool active() const { return active_; }
  // What the window shows now, read back from its renderer, as a PNG file.
  bool saveScreenshot(const std::string& path, std::string& error);

  // Handles one event (pumpEvents calls it for each).
  void handle(const SDL_Event& event);
  // Window points to stage units (the stage is stretched over the whole window).
  [[nodiscard]] engine::Point windowToStage(double x, double y) const;

 private:
  void setActive(bool active);
  void fitToDisplay();
  void updateCursor();
  void handleGuarded(const SDL_Event& event);

  HostOptions options_;
  WindowOptions windowOptions_;
  std::string error_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::unique_ptr<engine::sdl::WindowCompositor> compositor_;
  bool stale_ = true;       // the window does not show the stage as it stands
  bool artWaiting_ = true;  // art files wait to be parsed, one a tick
  LoopCounts counts_;
  std::shared_ptr<WindowPlatform> platform_;
  std::unique_ptr<engine::Mixer> mixer_;
  std::unique_ptr<engine::SdlAudioDriver> audio_;
  std::unique_ptr<engine::Runtime> runtime_;  // last: goes first, while the mixer still stands
  bool quit_ = false;
  bool active_ = false;
  std::optional<SDL_FingerID> finger_;  // the touch that is the pointer, while it is down
  SDL_Cursor* handCursor_ = nullptr;
  bool handShown_ = false;
};

}  // namespace host
