#pragma once
// The compositor: walks the display tree each frame and draws each object's pictures under the
// object's full transform and alpha. Pictures come from the raster cache; where they are drawn
// is the backend's business: SdlCompositor draws them as textured triangles with an SDL
// renderer (the window), PixelCompositor blends them into pixels in memory (the software canvas:
// screenshots, snapshots, tests).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/display.hpp"
#include "engine/stage.hpp"
#include "render/picture.hpp"

namespace engine::render {

// Pixels to draw: a picture or a bitmap. `id` is unique for these pixels (a backend may keep a
// texture by it) while `owner` lives.
struct Source {
  std::uint64_t id;
  std::shared_ptr<const void> owner;
  const std::uint32_t* pixels;  // straight 0xAARRGGBB, row by row
  int width, height;
  // Each row's coloured stretch and opaque run, when known (else every pixel may show, and none
  // is known to be opaque).
  const PictureRow* rows = nullptr;
};

class Compositor {
 public:
  explicit Compositor(RasterCache& cache = RasterCache::shared());
  virtual ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Clears to white and draws the stage stretched over width x height pixels (exact fit).
  void drawStage(Stage& stage, int width, int height);
  // Draws `root` and what it holds under `base` (stage units to pixels). With `ownTransform`
  // the root's own transform, alpha and visibility apply; without, the root is drawn in its own
  // coordinates, as a picture of it is taken.
  void drawTree(const DisplayObject& root, const Matrix& base, bool ownTransform = true);
  virtual void clear(Color ground) = 0;
  // Ends a frame: the cache's bookkeeping (and the backend's).
  virtual void endFrame();

 protected:
  // The pixels drawn on, in device pixels; a picture wholly outside is not drawn at all.
  [[nodiscard]] virtual Rect targetBounds() const = 0;
  // The source's pixels over the local rectangle (x, y, w, h) under m (local units to pixels).
  // An upright m already puts the rectangle's top left corner on a whole pixel.
  virtual void drawQuad(const Source& source, const Matrix& m, double x, double y, double w, double h,
                        double alpha) = 0;
  [[nodiscard]] std::uint64_t frame() const { return frame_; }
  // The pixels that may be drawn on now, in device pixels: the target, cut down by the clip
  // rectangles of the containers being drawn. drawQuad draws nothing outside it.
  [[nodiscard]] const Rect& clip() const { return clip_; }
  // Told when the clip changes (`whole`: it is the whole target again), for a backend that
  // cuts by itself.
  virtual void clipChanged(bool whole) { (void)whole; }
  // Told when drawTree has walked the whole tree, for a backend that holds its quads until then.
  virtual void treeDrawn() {}

 private:
  // While an object is drawn: a container's clipRect cuts the clip down, and it comes back after.
  class ClipScope {
   public:
    ClipScope(Compositor& c, const DisplayObject& o, const Matrix& m);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    // The object's view lies wholly outside the clip: nothing of it shows.
    [[nodiscard]] bool hidesAll() const { return hidesAll_; }

   private:
    Compositor& c_;
    Rect outer_;
    bool outerWhole_ = true, cut_ = false, hidesAll_ = false;
  };

  struct BitmapId {
    std::weak_ptr<const BitmapData> owner;
    std::uint64_t id;
  };

  void drawObject(const DisplayObject& o, const Matrix& m, double alpha);
  void drawPicture(const PicturePtr& picture, const Matrix& m, double alpha);
  void drawBitmap(const std::shared_ptr<const BitmapData>& data, const Matrix& m, double alpha);
  void place(const Source& source, const Matrix& m, double x, double y, double w, double h, double alpha);

  void setClip(const Rect& clip, bool whole);

  RasterCache& cache_;
  double baseX_ = 1, baseY_ = 1;  // pixels per stage unit of the current draw
  Rect clip_;                     // see clip()
  bool clipWhole_ = true;         // clip_ is the whole target
  std::uint64_t frame_ = 1;
  std::unordered_map<const BitmapData*, BitmapId> bitmapIds_;
};

// Whether a matrix turns by no angle (it may scale and mirror).
inline bool upright(const Matrix& m) {
  return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
}

}  // namespace engine::render
