#pragma once
// The compositor: draws the display tree each frame over an SDL renderer, each picture as two
// textured triangles under the object's full transform and alpha. The window host makes one over
// its window's renderer; SoftwareCanvas makes one over a software renderer on a surface. Private
// to the engine and the hosts (it shows SDL types).

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/display.hpp"
#include "engine/stage.hpp"
#include "render/picture.hpp"

namespace engine::render {

class Compositor {
 public:
  explicit Compositor(SDL_Renderer* renderer, RasterCache& cache = RasterCache::shared());
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Clears to white and draws the stage stretched over width x height pixels (exact fit).
  void drawStage(Stage& stage, int width, int height);
  // Draws `root` and what it holds under `base` (stage units to pixels). With `ownTransform`
  // the root's own transform, alpha and visibility apply; without, the root is drawn in its own
  // coordinates, as a picture of it is taken.
  void drawTree(const DisplayObject& root, const Matrix& base, bool ownTransform = true);
  // Ends a frame: the cache's bookkeeping, and textures of pictures that are gone are freed.
  void endFrame();
  // Frees every texture (before the renderer goes).
  void releaseTextures();
  [[nodiscard]] std::size_t textureCount() const { return textures_.size(); }

 private:
  struct Texture {
    std::weak_ptr<const void> owner;  // the picture or bitmap it shows
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };

  // Pixels to draw: a picture or a bitmap.
  struct Source {
    std::uint64_t id;
    std::shared_ptr<const void> owner;
    const std::uint32_t* pixels;
    int width, height;
  };

  void drawObject(const DisplayObject& o, const Matrix& m, double alpha);
  void drawPicture(const PicturePtr& picture, const Matrix& m, double alpha);
  void drawBitmap(const std::shared_ptr<const BitmapData>& data, const Matrix& m, double alpha);
  // The source's pixels over the local rectangle (x, y, w, h) under m.
  void drawQuad(const Source& source, const Matrix& m, double x, double y, double w, double h, double alpha);
  // The source's texture, mirrored as `flip` says (1: left to right, 2: top to bottom).
  SDL_Texture* texture(const Source& source, int flip);

  SDL_Renderer* renderer_;
  RasterCache& cache_;
  // SDL's software renderer mirrors a picture slowly (through a temporary surface on every draw),
  // so for it a mirrored copy is made once and drawn as it stands.
  bool mirroredCopies_ = false;
  double baseScale_ = 1;  // pixels per stage unit of the current draw
  std::uint64_t frame_ = 1;
  std::unordered_map<std::uint64_t, Texture> textures_;  // by picture id times 4 plus flip
  struct BitmapId {
    std::weak_ptr<const BitmapData> owner;
    std::uint64_t id;
  };
  std::unordered_map<const BitmapData*, BitmapId> bitmapIds_;
};

}  // namespace engine::render
