#pragma once
// The stage composited into a window's SDL renderer. With a GPU renderer each picture is a
// texture drawn by the GPU as two textured triangles under its object's transform and alpha.
// SDL's software renderer blends slowly, so without a GPU the frame is blended in memory (as the
// engine's software canvas blends it) and handed to the renderer as one picture.

#include <SDL.h>

#include <cstddef>
#include <memory>

#include "engine/stage.hpp"

namespace engine::sdl {

// How frames are put together: the renderer's way (Renderer), in memory (Memory), or in memory
// only when the renderer is SDL's software one (Automatic).
enum class Compositing { Automatic, Renderer, Memory };

class WindowCompositor {
 public:
  // Draws into `renderer`, which must outlive it.
  WindowCompositor(SDL_Renderer* renderer, Compositing how);
  ~WindowCompositor();
  WindowCompositor(const WindowCompositor&) = delete;
  WindowCompositor& operator=(const WindowCompositor&) = delete;

  // Clears to white and draws the stage stretched over the renderer's whole output into its
  // back buffer; SDL_RenderPresent shows it.
  void compose(Stage& stage);
  // Whether frames are blended in memory.
  [[nodiscard]] bool inMemory() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
