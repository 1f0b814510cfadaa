#pragma once
// The compositor over an SDL renderer (the window): each picture a texture, drawn as two
// textured triangles under the object's transform, its alpha in the vertex colour. Private to
// the SDL backend (WindowCompositor uses it).

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "render/compositor.hpp"

namespace engine::render {

class SdlCompositor : public Compositor {
 public:
  explicit SdlCompositor(SDL_Renderer* renderer, RasterCache& cache = RasterCache::shared());
  ~SdlCompositor() override;

  void clear(Color ground) override;
  // Also frees the textures of pictures that are gone or long unused.
  void endFrame() override;
  // Frees every texture (before the renderer goes).
  void releaseTextures();
  [[nodiscard]] std::size_t textureCount() const { return textures_.size(); }

 protected:
  [[nodiscard]] Rect targetBounds() const override;
  void clipChanged(bool whole) override;
  void drawQuad(const Source& source, const Matrix& m, double x, double y, double w, double h,
                double alpha) override;

 private:
  struct Texture {
    std::weak_ptr<const void> owner;  // the picture or bitmap it shows
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };

  // The source's texture, mirrored as `flip` says (1: left to right, 2: top to bottom).
  SDL_Texture* texture(const Source& source, int flip);

  SDL_Renderer* renderer_;
  // SDL's software renderer mirrors a picture slowly (through a temporary surface on every draw),
  // so for it a mirrored copy is made once and drawn as it stands.
  bool mirroredCopies_ = false;
  std::unordered_map<std::uint64_t, Texture> textures_;  // by source id times 4 plus flip
};

}  // namespace engine::render
