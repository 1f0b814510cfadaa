#pragma once
// Pictures and the cache that keeps them. A picture is a drawing, a text field or a glow turned
// into pixels at one scale; the compositors (GPU window, software canvas) draw pictures under
// the object's transform and never rasterise anything themselves.
//
// Pixels are straight (not premultiplied) ARGB, and every fully transparent pixel next to a
// coloured one carries its neighbour's colour. So one plain alpha blend gives the same result in
// SDL's software renderer and on the GPU, and a filtered (bilinear) lookup at an edge never
// pulls in black.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/display.hpp"
#include "engine/render.hpp"

namespace engine::render {

// Texels [begin, end) of one row of a picture (none when begin >= end).
struct RowSpan {
  int begin = 0, end = 0;
  [[nodiscard]] bool empty() const { return begin >= end; }
};

// One row of a picture: the stretch that has any colour in it (clear pixels outside it cost
// nothing), and the longest run of fully opaque texels in it (what the row hides underneath).
struct PictureRow {
  RowSpan coloured, solid;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight, row by row
  // Where the picture lies in its object's local space: the top left corner of pixel (0, 0),
  // and pixels per local unit across and down.
  double originX = 0, originY = 0;
  double scaleX = 1, scaleY = 1;
  std::uint64_t id = 0;          // unique for the life of the process (the compositors key textures by it)
  std::vector<PictureRow> rows;  // each row's coloured stretch and opaque run (measureRows)

  [[nodiscard]] double localWidth() const { return width / scaleX; }
  [[nodiscard]] double localHeight() const { return height / scaleY; }
  [[nodiscard]] std::uint64_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
};
using PicturePtr = std::shared_ptr<const Picture>;

// A fresh id for a picture or a bitmap upload.
std::uint64_t nextPictureId();
// Fills picture.rows from its pixels (once they are final).
void measureRows(Picture& picture);

// The largest picture side; a drawing shown larger is rasterised at a lower scale and stretched.
constexpr int kMaxPictureSide = 2048;

// The scale a picture is made at for an object shown at `shown` pixels per local unit on a
// screen whose stage is `base` pixels per stage unit. Scales are rounded up to steps of an
// eighth of an octave around the base, so an object at its natural size is pixel exact and a
// tween that changes the scale a little reuses its pictures.
double bucketScale(double shown, double base);

// The scales a picture is made at for an object drawn under `m` (local units to pixels) on a
// screen of `baseX` x `baseY` pixels per stage unit. An upright object (turned by no angle, maybe
// mirrored) is made at its own scale across and down, so a stage stretched to any window shape
// still shows it pixel for pixel; a turned one at its largest scale both ways.
struct PictureScale {
  double x = 1, y = 1;
  [[nodiscard]] bool valid() const { return x > 0 && y > 0; }
  [[nodiscard]] std::int64_t key() const;
};
PictureScale pictureScale(const Matrix& m, double baseX, double baseY);

// What a glow picture is made of. The blur is given in stage units (blur 6 spreads about six
// stage pixels), so a glow looks the same on every screen size.
struct GlowRequest {
  GlowFilter filter;
  PictureScale scale;                     // the picture scale (pixels per local unit of the glowing object)
  double blurScaleX = 1, blurScaleY = 1;  // device pixels per stage unit (the blur is given in stage units)
};

class RasterCache {
 public:
  RasterCache();
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The one cache that every compositor of the process shares.
  static RasterCache& shared();

  // The picture of a drawing at a bucketed scale; nullptr when the drawing shows nothing
  // (empty, or only invisible hit areas).
  PicturePtr drawing(const DrawingPtr& drawing, PictureScale scale);
  // The picture of a text field, made again when its text, style or size changes.
  PicturePtr text(const TextField& field, PictureScale scale);
  // The blurred, coloured shape of `object` and what it holds, made again when what it shows
  // changes (tracked by a signature of its visible subtree).
  PicturePtr glow(const DisplayObject& object, const GlowRequest& request);

  // Marks the end of a frame: pictures of scale steps not drawn at for a while go, and the
  // least recently drawn ones when the cache is over budget.
  void endFrame();
  void clear();
  void setBudget(std::uint64_t bytes) { budget_ = bytes; }
  // See engine::setPicturesWaitForSteadyScale; a step is steady after kSteadyFrames frames.
  void setWaitForSteadyScale(bool wait) { waitForSteadyScale_ = wait; }
  [[nodiscard]] bool waitsForSteadyScale() const { return waitForSteadyScale_; }
  [[nodiscard]] std::uint64_t budget() const { return budget_; }
  [[nodiscard]] std::uint64_t bytes() const { return bytes_; }
  [[nodiscard]] std::size_t size() const { return drawings_.size() + texts_.size() + glows_.size(); }

 private:
  struct DrawingKey {
    const Drawing* drawing;
    std::int64_t scaleKey;
    bool operator==(const DrawingKey&) const = default;
  };
  struct DrawingKeyHash {
    std::size_t operator()(const DrawingKey& k) const {
      return std::hash<const void*>()(k.drawing) ^
             (std::hash<std::int64_t>()(k.scaleKey) * 0x9E3779B97F4A7C15ull);
    }
  };
  struct DrawingEntry {
    std::weak_ptr<const Drawing> owner;  // the key's pointer is only trusted while this lives
    PicturePtr picture;
    std::uint64_t lastUsed = 0;
  };
  // A scale step asked for and not made yet: since which frame it has been asked for, frame after
  // frame, and the last frame it was.
  struct Waiting {
    std::int64_t scaleKey = 0;
    std::uint64_t since = 0, last = 0;
  };
  struct ObjectEntry {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t version = 0;  // text: content version; glow: subtree signature
    std::int64_t scaleKey = 0;
    PicturePtr picture;
    std::uint64_t lastUsed = 0;
    Waiting waiting;  // a new scale step for the same content
  };

  // Pictures of a scale step nothing was drawn at for this many frames (about two and a half
  // seconds at 25 frames a second) go, whatever the budget.
  static constexpr std::uint64_t kStaleScaleFrames = 64;
  // A scale step is steady once it has been asked for on this many frames in a row after the first.
  static constexpr std::uint64_t kSteadyFrames = 2;
  // Rasterising a frame may take while other pictures can stand in (see setWaitForSteadyScale).
  static constexpr double kRasterBudget = 0.010;  // seconds
  // A picture stands in for a finer step only up to this many times its size.
  static constexpr double kMostStretch = 2.0;

  void account(const PicturePtr& added, const PicturePtr& removed);
  void evict();
  void shown(std::int64_t scaleKey);
  void dropStaleScales();
  // Whether the step asked for now has been asked for steadily; notes the ask.
  bool steady(Waiting& waiting, std::int64_t scaleKey);
  // Whether a new picture may be made now rather than another one stretched in its place.
  bool makeNow(Waiting& waiting, std::int64_t scaleKey);
  // The picture of the drawing at the step nearest `scale` among the steps shown lately, or
  // nullptr (also when that one may not stand in).
  PicturePtr standIn(const DrawingPtr& drawing, PictureScale scale);
  // Whether `picture` may be drawn in place of one made at `scale`: it is not stretched past
  // kMostStretch, or this frame has spent its rasterising budget.
  [[nodiscard]] bool mayStandIn(const Picture& picture, PictureScale scale) const;
  template <class Make>
  PicturePtr timed(Make make);

  std::unordered_map<DrawingKey, DrawingEntry, DrawingKeyHash> drawings_;
  std::unordered_map<const DisplayObject*, ObjectEntry> texts_;
  std::unordered_map<const DisplayObject*, ObjectEntry> glows_;
  std::unordered_map<std::int64_t, std::uint64_t> scaleShown_;  // scale key -> the frame last drawn at it
  std::unordered_map<DrawingKey, Waiting, DrawingKeyHash> waiting_;  // drawings' steps not made yet
  bool waitForSteadyScale_ = false;
  double rasterSeconds_ = 0;  // spent rasterising this frame
  std::uint64_t frame_ = 1;
  std::uint64_t bytes_ = 0;
  // The whole game at the window's first size holds under 60 MB of pictures at its busiest.
  std::uint64_t budget_ = 64ull << 20;
};

// The shared counters behind engine::renderStats().
RenderStats& stats();

}  // namespace engine::render
