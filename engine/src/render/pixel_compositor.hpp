#pragma once
// The compositor into pixels in memory: the software canvas (screenshots, the pause screen's
// snapshot, tests). Pictures drawn at the size they were made (the usual case: an upright object
// shows its picture pixel for pixel, mirrored or not) are blended row by row; turned or
// stretched ones are sampled bilinearly, as a GPU samples its textures. The blend is the
// window's: straight alpha, source over.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/compositor.hpp"

namespace engine::render {

class PixelCompositor : public Compositor {
 public:
  // Draws into `pixels` (0xAARRGGBB, `width` per row, `height` rows), which must outlive it.
  PixelCompositor(std::uint32_t* pixels, int width, int height, RasterCache& cache = RasterCache::shared());

  void clear(Color ground) override;

 protected:
  [[nodiscard]] Rect targetBounds() const override {
    return {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  }
  // The quads are held until the whole tree is walked, then blended bottom to top, each but
  // for the pixels that an opaque picture drawn later covers anyway.
  void drawQuad(const Source& source, const Matrix& m, double x, double y, double w, double h,
                double alpha) override;
  void treeDrawn() override;

 private:
  struct Span {
    int x0, y0, x1, y1;
    [[nodiscard]] bool empty() const { return x0 >= x1 || y0 >= y1; }
    [[nodiscard]] Span cut(const Span& o) const {
      return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
  };
  // One picture to blend: pixel for pixel (`copy`, its texel (0, 0) at (ox, oy), mirrored: its
  // far corner) or under `texel` (texels to pixels), within `clip`.
  struct Quad {
    Source source;
    Matrix texel;
    bool copy = false, mirrorX = false, mirrorY = false;
    int ox = 0, oy = 0;
    unsigned alpha = 255;
    Span clip{0, 0, 0, 0};
  };
  // Pixels [x0, x1) of one row.
  struct Run {
    int x0, x1;
  };
  // What a quad shows past the opaque pictures drawn above it: the rows of `rows` (within its
  // reach), each all along or, unless `whole`, only its runs (runs_[rowStart_[at + y - rows.y0]]
  // up to the next row's).
  struct Shown {
    Span rows{0, 0, 0, 0};
    bool whole = true;
    std::size_t at = 0;
  };
  // The clip in whole pixels of the canvas: columns [x0, x1), rows [y0, y1).
  [[nodiscard]] Span clipSpan() const;
  // The pixels a quad may change.
  [[nodiscard]] static Span reach(const Quad& q);
  // Works out shown_ from the top down, each quad's rows past what the opaque runs of the quads
  // above cover, row by row.
  void occlude();
  // Adds run `o` of row y to what the quads drawn so far surely make opaque.
  void cover(int y, Run o);
  // Calls f(a, b) for each stretch [a, b) of pixels [from, to) of row y that `shown` shows, in order.
  template <class F>
  void eachShown(const Shown& shown, int y, int from, int to, F&& f) const;
  // Only the pixels `shown` shows are blended; each takes the value it takes when the whole quad
  // is drawn.
  void blitCopy(const Quad& q, const Shown& shown);
  void blitAffine(const Quad& q, const Shown& shown);

  std::uint32_t* pixels_;
  int width_, height_;
  std::vector<std::uint32_t> mirrored_;  // a mirrored row's texels, turned the right way round
  std::vector<std::uint32_t> samples_;   // a translucent stretched row's samples
  std::vector<Quad> quads_;              // this tree's, bottom first
  std::vector<Shown> shown_;             // each quad's pixels left to blend
  std::vector<std::uint32_t> rowStart_;  // the rows of the quads' Shown, each where its runs start
  std::vector<Run> runs_;
  // While occlude() walks down: each pixel row's opaque runs so far (at most kMostCovers of them,
  // in order, apart), row y's from covered_[y * kMostCovers], and how many.
  static constexpr int kMostCovers = 4;
  std::vector<Run> covered_;
  std::vector<std::uint8_t> coveredCount_;
};

// One straight-alpha pixel `s`, its alpha scaled by `alpha` (0..255), over `d`.
inline void blendOver(std::uint32_t& d, std::uint32_t s, unsigned alpha) {
  unsigned a = s >> 24;
  if (alpha != 255) a = (a * alpha + 127) / 255;
  if (a == 0) return;
  if (a == 255) {
    d = s | 0xFF000000u;
    return;
  }
  const std::uint32_t ia = a + (a >> 7);  // 1..256
  const std::uint32_t na = 256 - ia;
  const std::uint32_t rb = (((s & 0xFF00FFu) * ia + (d & 0xFF00FFu) * na) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((s & 0x00FF00u) * ia + (d & 0x00FF00u) * na) >> 8) & 0x00FF00u;
  const std::uint32_t under = d >> 24;
  const std::uint32_t da = under == 255 ? 255 : a + (under * (255 - a) + 127) / 255;
  d = da << 24 | rb | g;
}

}  // namespace engine::render
