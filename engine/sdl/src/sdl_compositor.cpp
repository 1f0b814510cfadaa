// Compositing pictures with an SDL renderer.

#include "sdl_compositor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine::render {

namespace {

// Textures of pictures nobody draws any more are freed after this many frames.
constexpr std::uint64_t kTextureIdleFrames = 250;

// Clamping comes before the cast, so a value outside 0 to 1 saturates instead of wrapping round in
// eight bits: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t channel(double v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

SdlCompositor::SdlCompositor(SDL_Renderer* renderer, RasterCache& cache)
    : Compositor(cache), renderer_(renderer) {
  SDL_RendererInfo info;
  // The flags are read only when the query succeeds; if it fails, pictures are drawn without
  // mirrored copies.
  mirroredCopies_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlCompositor::~SdlCompositor() {
  releaseTextures();
}

// Needs the renderer still alive. Emptying the map as well means a later draw uploads its picture
// afresh and never finds a destroyed texture.
void SdlCompositor::releaseTextures() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  textures_.clear();
}

void SdlCompositor::clear(Color ground) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, channel(ground.r), channel(ground.g), channel(ground.b),
                         channel(ground.a));
  SDL_RenderClear(renderer_);
}

SDL_Texture* SdlCompositor::texture(const Source& source, int flip) {
  // Multiplying by 4 leaves room for the four flip values, so the variants of one picture never
  // collide with the next id: id 5 with flip 3 gives 23, id 6 unflipped gives 24.
  const std::uint64_t key = source.id * 4 + static_cast<std::uint64_t>(flip);
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    it->second.lastUsed = frame();
    return it->second.texture;
  }
  const int w = source.width, h = source.height;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    // One message for the whole run, since the failure isn't cached and each later draw of the
    // picture tries again.
    static bool told = false;
    if (!told) {
      std::fprintf(stderr, "quillaby: a %d x %d picture could not be made a texture (%s); it is not shown\n",
                   w, h, SDL_GetError());
      told = true;
    }
    return nullptr;
  }
  if (flip == 0) {
    SDL_UpdateTexture(t, nullptr, source.pixels, w * 4);
  } else {
    std::vector<std::uint32_t> mirrored(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      // With the vertical flip, rows are read from the bottom up: at h = 4, output row 0 takes
      // input row 3.
      const std::uint32_t* in = source.pixels + static_cast<std::size_t>((flip & 2) ? h - 1 - y : y) * w;
      std::uint32_t* out = &mirrored[static_cast<std::size_t>(y) * w];
      if (flip & 1) {
        std::reverse_copy(in, in + w, out);
      } else {
        std::copy(in, in + w, out);
      }
    }
    SDL_UpdateTexture(t, nullptr, mirrored.data(), w * 4);
  }
  // Pictures are straight alpha with bled edges: one plain blend serves every renderer.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // The weak owner doesn't keep the picture alive; it lets endFrame() notice that the picture has
  // gone.
  textures_[key] = {source.owner, t, frame()};
  ++stats().texturesUploaded;
  return t;
}

Rect SdlCompositor::targetBounds() const {
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  return {0, 0, static_cast<double>(w), static_cast<double>(h)};
}

void SdlCompositor::clipChanged(bool whole) {
  // The renderer cuts the triangles itself (a scissor on the GPU).
  if (whole) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& c = clip();
  const SDL_Rect r{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.width),
                   static_cast<int>(c.height)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCompositor::drawQuad(const Source& source, const Matrix& m, double x, double y, double w, double h,
                             double alpha) {
  // Clockwise from the top left before the transform, the same order as u and v below.
  const Point corners[4] = {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}),
                            m.apply({x, y + h})};
  float u[4] = {0, 1, 1, 0};
  float v[4] = {0, 0, 1, 1};
  int flip = 0;
  if (mirroredCopies_ && upright(m)) {
    // A negative scale already swaps the corners on screen. Reversing the coordinates too cancels
    // that, so the mirrored copy is drawn unmirrored: with m.a = -1, corner 0 lands on the right
    // and samples u = 1.
    flip = (m.a < 0 ? 1 : 0) | (m.d < 0 ? 2 : 0);
    for (int i = 0; i < 4; ++i) {
      if (flip & 1) u[i] = 1 - u[i];
      if (flip & 2) v[i] = 1 - v[i];
    }
  }
  SDL_Texture* t = texture(source, flip);
  if (!t) return;
  SDL_Vertex vertices[4];
  const SDL_Color color{255, 255, 255, channel(alpha)};
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
    vertices[i].color = color;
    vertices[i].tex_coord = {u[i], v[i]};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t, vertices, 4, indices, 6);
}

void SdlCompositor::endFrame() {
  Compositor::endFrame();
  // The sweep runs only on multiples of 32, so a texture last used at frame 10 passes the idle
  // limit at 261 and is freed at 288.
  if (frame() % 32 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired() || frame() - it->second.lastUsed > kTextureIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render
