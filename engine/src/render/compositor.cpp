// Compositing pictures over an SDL renderer.

#include "render/compositor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::render {

namespace {

// Textures of pictures nobody draws any more are freed after this many frames.
constexpr std::uint64_t kTextureIdleFrames = 250;

bool degenerate(const Matrix& m) {
  return !(std::abs(m.determinant()) > 1e-12);
}

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, RasterCache& cache) : renderer_(renderer), cache_(cache) {
  SDL_RendererInfo info;
  mirroredCopies_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Compositor::~Compositor() {
  releaseTextures();
}

void Compositor::releaseTextures() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  textures_.clear();
  bitmapIds_.clear();
}

void Compositor::drawStage(Stage& stage, int width, int height) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
  SDL_RenderClear(renderer_);
  const double sw = stage.stageWidth() > 0 ? stage.stageWidth() : 800;
  const double sh = stage.stageHeight() > 0 ? stage.stageHeight() : 480;
  const Matrix base{width / sw, 0, 0, height / sh, 0, 0};
  drawTree(stage, base, true);
}

void Compositor::drawTree(const DisplayObject& root, const Matrix& base, bool ownTransform) {
  baseScale_ = base.maxScale();
  if (!(baseScale_ > 0)) return;
  if (ownTransform) {
    if (!root.visible()) return;
    drawObject(root, base * root.matrix(), std::clamp(root.alpha(), 0.0, 1.0));
  } else {
    drawObject(root, base, 1.0);
  }
}

void Compositor::drawObject(const DisplayObject& o, const Matrix& m, double alpha) {
  if (alpha <= 0 || degenerate(m)) return;
  if (const auto& glow = o.glow()) {
    GlowRequest request{*glow, bucketScale(m.maxScale(), baseScale_), baseScale_};
    drawPicture(cache_.glow(o, request), m, alpha);
  }
  switch (o.kind()) {
    case DisplayObject::Kind::Shape: {
      const auto& drawing = static_cast<const Shape&>(o).drawing();
      if (drawing) drawPicture(cache_.drawing(drawing, bucketScale(m.maxScale(), baseScale_)), m, alpha);
      return;
    }
    case DisplayObject::Kind::Text:
      drawPicture(cache_.text(static_cast<const TextField&>(o), bucketScale(m.maxScale(), baseScale_)), m,
                  alpha);
      return;
    case DisplayObject::Kind::Bitmap:
      drawBitmap(static_cast<const Bitmap&>(o).data(), m, alpha);
      return;
    default:
      break;
  }
  for (const auto& c : static_cast<const DisplayObjectContainer&>(o).childList()) {
    if (!c->visible()) continue;
    drawObject(*c, m * c->matrix(), alpha * std::clamp(c->alpha(), 0.0, 1.0));
  }
}

SDL_Texture* Compositor::texture(const Source& source, int flip) {
  const std::uint64_t key = source.id * 4 + static_cast<std::uint64_t>(flip);
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  const int w = source.width, h = source.height;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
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
  textures_[key] = {source.owner, t, frame_};
  ++stats().texturesUploaded;
  return t;
}

void Compositor::drawPicture(const PicturePtr& p, const Matrix& m, double alpha) {
  if (!p || p->width <= 0 || p->height <= 0) return;
  drawQuad({p->id, p, p->pixels.data(), p->width, p->height}, m, p->originX, p->originY, p->localWidth(),
           p->localHeight(), alpha);
}

void Compositor::drawBitmap(const std::shared_ptr<const BitmapData>& data, const Matrix& m, double alpha) {
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->pixels.size() < static_cast<std::size_t>(data->width) * data->height) {
    return;
  }
  // A bitmap keeps its id while the same data is shown; new data (even at a freed address) gets a new one.
  std::uint64_t id = 0;
  auto known = bitmapIds_.find(data.get());
  if (known != bitmapIds_.end()) {
    if (!known->second.owner.expired() && known->second.owner.lock() == data) id = known->second.id;
  }
  if (id == 0) {
    id = nextPictureId();
    bitmapIds_[data.get()] = {data, id};
  }
  drawQuad({id, data, data->pixels.data(), data->width, data->height}, m, 0, 0, data->width, data->height,
           alpha);
}

void Compositor::drawQuad(const Source& source, const Matrix& m, double x, double y, double w, double h,
                          double alpha) {
  const int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
  if (a <= 0) return;
  Point corners[4] = {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}), m.apply({x, y + h})};
  float u[4] = {0, 1, 1, 0};
  float v[4] = {0, 0, 1, 1};
  int flip = 0;
  const bool upright = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
  if (upright) {
    // Unrotated pictures land on whole pixels, so a picture made at the size it shows stays sharp.
    const double left = std::min(corners[0].x, corners[1].x), top = std::min(corners[0].y, corners[3].y);
    const double dx = std::round(left) - left, dy = std::round(top) - top;
    for (auto& c : corners) {
      c.x += dx;
      c.y += dy;
    }
    if (mirroredCopies_) {
      flip = (m.a < 0 ? 1 : 0) | (m.d < 0 ? 2 : 0);
      for (int i = 0; i < 4; ++i) {
        if (flip & 1) u[i] = 1 - u[i];
        if (flip & 2) v[i] = 1 - v[i];
      }
    }
  }
  SDL_Texture* t = texture(source, flip);
  if (!t) return;
  SDL_Vertex vertices[4];
  const SDL_Color color{255, 255, 255, static_cast<Uint8>(a)};
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
    vertices[i].color = color;
    vertices[i].tex_coord = {u[i], v[i]};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t, vertices, 4, indices, 6);
  ++stats().picturesDrawn;
}

void Compositor::endFrame() {
  cache_.endFrame();
  ++frame_;
  if (frame_ % 32 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired() || frame_ - it->second.lastUsed > kTextureIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = bitmapIds_.begin(); it != bitmapIds_.end();) {
    if (it->second.owner.expired()) {
      it = bitmapIds_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render
