#pragma once
// The window host: a resizable window showing the stage stretched over it, touch and mouse as
// the pointer, Escape and the Android back key as the back key, focus and the application's
// background and foreground as deactivation and activation, and the game's ticks at the stage's
// frame rate. `runWindow` drives it in real time; tests drive it a step at a time.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio.hpp"
#include "engine/audio_drivers.hpp"
#include "engine/runtime.hpp"
#include "host.hpp"
#include "sdl/fixed_step.hpp"
#include "sdl/window_platform.hpp"

namespace engine::render {
class SdlCompositor;
class PixelCompositor;
}  // namespace engine::render

namespace host {

// How frames are put together. With a GPU renderer each picture is a texture drawn by the GPU;
// SDL's software renderer blends slowly, so without a GPU the frame is blended in memory (as the
// software canvas does) and handed to the renderer as one picture.
enum class Compositing { Automatic, Renderer, Memory };

struct WindowOptions {
  int width = 800, height = 480;  // the window's first size, in screen points
  std::string title = "Quillaby";
  bool vsync = true;
  bool openAudio = true;  // tests run without a sound device
  Compositing compositing = Compositing::Automatic;
};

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
  // Calls the start function, then tells the game it is in front (activation).
  void start(const StartFn& start);
  // Runs in real time until the game or the player leaves; returns the exit code. With
  // QUILLABY_WINDOW_SCREENSHOT=FILE.png in the environment, what the window shows at tick 100 is
  // written there (to check a machine's window without a screen grabber).
  int run();

  // --- one step at a time (tests)
  // Handles every waiting event. False once the game is to leave.
  bool pumpEvents();
  void tick();
  void draw();
  [[nodiscard]] bool quitRequested() const { return quit_ || platform_->exitRequested(); }

  [[nodiscard]] engine::Runtime& runtime() { return *runtime_; }
  [[nodiscard]] engine::Stage& stage() { return runtime_->stage(); }
  [[nodiscard]] WindowPlatform& platform() { return *platform_; }
  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] std::string rendererName() const;
  // Whether frames are blended in memory (no GPU renderer, or asked for).
  [[nodiscard]] bool composesInMemory() const { return memory_ != nullptr; }
  [[nodiscard]] bool active() const { return active_; }
  // What the window shows now, read back from its renderer, as a PNG file.
  bool saveScreenshot(const std::string& path, std::string& error);

  // Handles one event (pumpEvents calls it for each).
  void handle(const SDL_Event& event);
  // Window points to stage units (the stage is stretched over the whole window).
  [[nodiscard]] engine::Point windowToStage(double x, double y) const;

 private:
  void setActive(bool active);
  void updateCursor();
  // Draws the stage into the renderer's back buffer.
  void composeFrame();

  HostOptions options_;
  WindowOptions windowOptions_;
  std::string error_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::unique_ptr<engine::render::SdlCompositor> compositor_;
  // Blending in memory: the frame's pixels, their compositor and the texture they go up in.
  struct MemoryFrame;
  std::unique_ptr<MemoryFrame> memory_;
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
