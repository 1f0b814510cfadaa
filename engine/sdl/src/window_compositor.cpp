// Compositing a window's frame: picture by picture through SDL's renderer, or in memory and up
// as one texture.

#include "engine/sdl/window_compositor.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "render/pixel_compositor.hpp"
#include "sdl_compositor.hpp"

namespace engine::sdl {

namespace {
int windowCompositors = 0;
}  // namespace

struct WindowCompositor::Impl {
  SDL_Renderer* renderer = nullptr;
  render::SdlCompositor pictures;
  // Blending in memory: the frame's pixels, their compositor and the texture they go up in.
  bool memory = false;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::unique_ptr<render::PixelCompositor> blender;
  SDL_Texture* texture = nullptr;

  explicit Impl(SDL_Renderer* r) : renderer(r), pictures(r) {}
  ~Impl() { dropFrame(); }
  void dropFrame() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    blender.reset();
  }
  // The frame's pixels and texture at w x h; false when the texture cannot be made.
  bool frameOf(int w, int h) {
    if (texture && width == w && height == h) return true;
    dropFrame();
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu);
    blender = std::make_unique<render::PixelCompositor>(pixels.data(), w, h);
    return true;
  }
};

WindowCompositor::WindowCompositor(SDL_Renderer* renderer, Compositing how)
    : impl_(std::make_unique<Impl>(renderer)) {
  SDL_RendererInfo info;
  const bool software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  impl_->memory = how == Compositing::Memory || (how == Compositing::Automatic && software);
  // A window draws every frame: a zoom shows its pictures stretched until its scale stays, so
  // no frame waits for a whole new set of them (for as long as a window compositor is there).
  ++windowCompositors;
  render::RasterCache::shared().setWaitForSteadyScale(true);
}

WindowCompositor::~WindowCompositor() {
  if (--windowCompositors == 0) render::RasterCache::shared().setWaitForSteadyScale(false);
}

bool WindowCompositor::inMemory() const {
  return impl_->memory;
}

void WindowCompositor::compose(Stage& stage) {
  Impl& f = *impl_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(f.renderer, &w, &h);
  if (w <= 0 || h <= 0) return;
  if (f.memory && !f.frameOf(w, h)) {
    std::fprintf(stderr, "quillaby: cannot make the frame's texture, drawing picture by picture: %s\n",
                 SDL_GetError());
    f.memory = false;
  }
  if (!f.memory) {
    f.pictures.drawStage(stage, w, h);
    f.pictures.endFrame();
    return;
  }
  f.blender->drawStage(stage, w, h);
  f.blender->endFrame();
  SDL_UpdateTexture(f.texture, nullptr, f.pixels.data(), w * 4);
  SDL_RenderCopy(f.renderer, f.texture, nullptr, nullptr);
}

}  // namespace engine::sdl
