// Blending pictures into pixels in memory.

#include "render/pixel_compositor.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {

namespace {

unsigned channel(double v) {
  return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

bool near(double a, double b) {
  return std::abs(a - b) < 1e-6;
}

// A pixel column or row from a floating-point one, clamped first: an object far off the canvas
// converts to no pixel at all.
int column(double v) {
  return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1.0, 1e8));
}

std::atomic<bool> skipHidden{true};

// Between two packed pixels, `f` (0..256) of the way from a to b, every channel alike.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t nf = 256 - f;
  const std::uint32_t rb = (((a & 0xFF00FFu) * nf + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * nf + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// The bilinear sample between four neighbouring texels along a row whose samples all lie `fy`
// (0..255) of the way down between the same two texel rows, `fx` of the way across:
// lerp(lerp(p00, p10, fx), lerp(p01, p11, fx), fy), every channel at once, the weights down made
// once for the row.
class Down {
 public:
  explicit Down(std::uint32_t fy)
#if defined(__SSE2__)
      : down_(_mm_set_epi16(static_cast<short>(fy), static_cast<short>(fy), static_cast<short>(fy),
                            static_cast<short>(fy), static_cast<short>(256 - fy),
                            static_cast<short>(256 - fy), static_cast<short>(256 - fy),
                            static_cast<short>(256 - fy))),
        nfy_(_mm_set1_epi16(static_cast<short>(256 - fy))),
        fy_(_mm_set1_epi16(static_cast<short>(fy)))
#else
      : fy_(fy)
#endif
  {
  }
  [[nodiscard]] std::uint32_t sample(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                                     std::uint32_t p11, std::uint32_t fx) const {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i texels = _mm_set_epi32(static_cast<int>(p11), static_cast<int>(p01), static_cast<int>(p10),
                                         static_cast<int>(p00));
    const auto nfx = static_cast<short>(256 - fx), sfx = static_cast<short>(fx);
    const __m128i across = _mm_set_epi16(sfx, sfx, sfx, sfx, nfx, nfx, nfx, nfx);
    // Channel * weight fits 16 bits, and so does the sum of the two weighted neighbours.
    const __m128i top = _mm_mullo_epi16(_mm_unpacklo_epi8(texels, zero), across);
    const __m128i bottom = _mm_mullo_epi16(_mm_unpackhi_epi8(texels, zero), across);
    const __m128i rows =
        _mm_unpacklo_epi64(_mm_srli_epi16(_mm_add_epi16(top, _mm_srli_si128(top, 8)), 8),
                           _mm_srli_epi16(_mm_add_epi16(bottom, _mm_srli_si128(bottom, 8)), 8));
    const __m128i both = _mm_mullo_epi16(rows, down_);
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(both, _mm_srli_si128(both, 8)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
    return lerp(lerp(p00, p10, fx), lerp(p01, p11, fx), fy_);
#endif
  }
  // Two samples at once, each channel by the same sums as sample()'s.
  void sample2(std::uint32_t a00, std::uint32_t a10, std::uint32_t a01, std::uint32_t a11, std::uint32_t fxA,
               std::uint32_t b00, std::uint32_t b10, std::uint32_t b01, std::uint32_t b11, std::uint32_t fxB,
               std::uint32_t& sampleA, std::uint32_t& sampleB) const {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto pair = [&](std::uint32_t a, std::uint32_t b) {
      return _mm_unpacklo_epi8(
          _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)), _mm_cvtsi32_si128(static_cast<int>(b))),
          zero);
    };
    const auto sa = static_cast<short>(fxA), sb = static_cast<short>(fxB);
    const __m128i fx = _mm_set_epi16(sb, sb, sb, sb, sa, sa, sa, sa);
    const __m128i nfx = _mm_sub_epi16(_mm_set1_epi16(256), fx);
    const __m128i top = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(pair(a00, b00), nfx), _mm_mullo_epi16(pair(a10, b10), fx)), 8);
    const __m128i bottom = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(pair(a01, b01), nfx), _mm_mullo_epi16(pair(a11, b11), fx)), 8);
    const __m128i mixed =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, nfy_), _mm_mullo_epi16(bottom, fy_)), 8);
    const __m128i packed = _mm_packus_epi16(mixed, zero);
    sampleA = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
    sampleB = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 4)));
#else
    sampleA = sample(a00, a10, a01, a11, fxA);
    sampleB = sample(b00, b10, b01, b11, fxB);
#endif
  }

 private:
#if defined(__SSE2__)
  __m128i down_;
  __m128i nfy_, fy_;  // the weights down, in every lane
#else
  std::uint32_t fy_;
#endif
};

// One bilinear sample with weights of its own: the same sums as Down's.
inline std::uint32_t bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                              std::uint32_t fx, std::uint32_t fy) {
  return Down(fy).sample(p00, p10, p01, p11, fx);
}

#if defined(__SSE2__)
// `n` pixels of an upright stretched row whose samples all take four opaque texels, none of them
// clamped: texels ix and ix + 1 of rows `ra` and `rb`, ix = fu >> 16, fu stepping by fdu. The
// same sums as Down's, four pixels at a time: across by (p0 * (256 - fx) + p1 * fx) >> 8, then
// down by (top * (256 - fy) + bottom * fy) >> 8.
void sampleOpaqueRow(std::uint32_t* out, const std::uint32_t* ra, const std::uint32_t* rb, std::int64_t fu,
                     std::int64_t fdu, int n, std::uint32_t fy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i down = _mm_set1_epi32(static_cast<int>((256 - fy) | (fy << 16)));
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // One pixel's four channels, each in a 32-bit lane.
  auto one = [&](std::int64_t f) {
    const int ix = static_cast<int>(f >> 16);
    const auto fx = static_cast<std::uint32_t>((f >> 8) & 0xFF);
    const __m128i across = _mm_set1_epi32(static_cast<int>((256 - fx) | (fx << 16)));
    const __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(ra + ix));
    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rb + ix));
    // Each channel of the left texel beside the same channel of the right one, widened.
    const __m128i tw = _mm_unpacklo_epi8(_mm_unpacklo_epi8(t, _mm_srli_si128(t, 4)), zero);
    const __m128i bw = _mm_unpacklo_epi8(_mm_unpacklo_epi8(b, _mm_srli_si128(b, 4)), zero);
    const __m128i top = _mm_srli_epi32(_mm_madd_epi16(tw, across), 8);
    const __m128i bottom = _mm_srli_epi32(_mm_madd_epi16(bw, across), 8);
    return _mm_srli_epi32(_mm_madd_epi16(_mm_or_si128(top, _mm_slli_epi32(bottom, 16)), down), 8);
  };
  int i = 0;
  for (; i + 4 <= n; i += 4, fu += 4 * fdu) {
    const __m128i p0 = one(fu), p1 = one(fu + fdu), p2 = one(fu + 2 * fdu), p3 = one(fu + 3 * fdu);
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(packed, alphaMask));
  }
  for (; i < n; ++i, fu += fdu) {
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(one(fu), zero), zero);
    out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed)) | 0xFF000000u;
  }
}
#endif

// Calls f(a, b) for each stretch [a, b) of pixels [from, to) of row y that no hole covers.
template <class Span, class F>
void outsideHoles(const Span* holes, int count, int y, int from, int to, F&& f) {
  int cuts[2 * 8];
  int n = 0;
  for (int k = 0; k < count && n < 16; ++k) {
    const Span& h = holes[k];
    if (y < h.y0 || y >= h.y1 || h.x1 <= from || h.x0 >= to) continue;
    // In order of their left edges.
    int at = n;
    while (at > 0 && cuts[at - 2] > h.x0) {
      cuts[at] = cuts[at - 2];
      cuts[at + 1] = cuts[at - 1];
      at -= 2;
    }
    cuts[at] = h.x0;
    cuts[at + 1] = h.x1;
    n += 2;
  }
  int x = from;
  for (int k = 0; k < n && x < to; k += 2) {
    if (cuts[k] > x) f(x, std::min(cuts[k], to));
    x = std::max(x, cuts[k + 1]);
  }
  if (x < to) f(x, to);
}

// One row of `n` pixels of `in` over `out`, the pictures' alpha scaled by `alpha` (0..255).
void blendRow(std::uint32_t* out, const std::uint32_t* in, int n, unsigned alpha) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time over an opaque canvas (the usual case); the arithmetic is blendOver's,
  // lane by lane, with the division by 255 done exactly as (t + (t >> 8) + 1) >> 8.
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i full = _mm_set1_epi16(256);
  const __m128i scale = _mm_set1_epi32(static_cast<int>(alpha));
  const __m128i half = _mm_set1_epi32(127), one = _mm_set1_epi32(1);
  const __m128i opaque = _mm_set1_epi32(255);
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    __m128i a = _mm_srli_epi32(s, 24);
    if (alpha != 255) {
      const __m128i t = _mm_add_epi32(_mm_mullo_epi16(a, scale), half);
      a = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(t, _mm_srli_epi32(t, 8)), one), 8);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;  // all transparent
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, opaque)) == 0xFFFF) {        // all opaque
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(s, alphaMask));
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alphaMask), alphaMask)) != 0xFFFF) {
      for (int k = i; k < i + 4; ++k) blendOver(out[k], in[k], alpha);
      continue;
    }
    const __m128i ia = _mm_add_epi32(a, _mm_srli_epi32(a, 7));  // 0..256, one per pixel
    const __m128i ia16 = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
    const __m128i iaLo = _mm_unpacklo_epi32(ia16, ia16), iaHi = _mm_unpackhi_epi32(ia16, ia16);
    const __m128i naLo = _mm_sub_epi16(full, iaLo), naHi = _mm_sub_epi16(full, iaHi);
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), iaLo),
                                                    _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), naLo)),
                                      8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), iaHi),
                                                    _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), naHi)),
                                      8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
  }
#endif
  for (; i < n; ++i) blendOver(out[i], in[i], alpha);
}

}  // namespace

PixelCompositor::PixelCompositor(std::uint32_t* pixels, int width, int height, RasterCache& cache)
    : Compositor(cache), pixels_(pixels), width_(width), height_(height) {}

void PixelCompositor::clear(Color ground) {
  const std::uint32_t p =
      channel(ground.a) << 24 | channel(ground.r) << 16 | channel(ground.g) << 8 | channel(ground.b);
  std::fill(pixels_, pixels_ + static_cast<std::size_t>(width_) * height_, p);
}

void PixelCompositor::drawQuad(const Source& source, const Matrix& m, double x, double y, double w, double h,
                               double alpha) {
  const unsigned a = channel(alpha);
  if (a == 0) return;
  Quad q;
  q.source = source;
  q.alpha = a;
  q.clip = clipSpan();
  // Texel (0, 0) to (width, height) onto the pixels.
  q.texel = m * Matrix{w / source.width, 0, 0, h / source.height, x, y};
  const Matrix& t = q.texel;
  if (upright(t) && near(std::abs(t.a), 1) && near(std::abs(t.d), 1) && near(t.tx, std::round(t.tx)) &&
      near(t.ty, std::round(t.ty))) {
    q.copy = true;
    q.ox = static_cast<int>(std::lround(t.tx));
    q.oy = static_cast<int>(std::lround(t.ty));
    q.mirrorX = t.a < 0;
    q.mirrorY = t.d < 0;
  }
  quads_.push_back(std::move(q));
}

void PixelCompositor::treeDrawn() {
  const bool skip = skipHidden.load(std::memory_order_relaxed);
  const std::size_t n = quads_.size();
  shown_.resize(n);
  holeAt_.assign(n, {0, 0});
  covers_.clear();
  holes_.clear();
  constexpr std::size_t kMostCovers = 32;
  constexpr int kMostHoles = 8;
  // `s` less the strips of it (whole rows or whole columns of it) that an opaque part covers.
  auto uncovered = [](Span s, const std::vector<Span>& covers) {
    for (bool changed = true; changed && !s.empty();) {
      changed = false;
      for (const Span& o : covers) {
        if (o.x0 <= s.x0 && o.x1 >= s.x1) {
          if (o.y0 <= s.y0 && o.y1 > s.y0) s.y0 = o.y1, changed = true;
          if (o.y1 >= s.y1 && o.y0 < s.y1) s.y1 = o.y0, changed = true;
        }
        if (o.y0 <= s.y0 && o.y1 >= s.y1) {
          if (o.x0 <= s.x0 && o.x1 > s.x0) s.x0 = o.x1, changed = true;
          if (o.x1 >= s.x1 && o.x0 < s.x1) s.x1 = o.x0, changed = true;
        }
        if (s.empty()) return Span{0, 0, 0, 0};
      }
    }
    return s;
  };
  // From the top down: what each quad shows past the opaque pictures above it.
  for (std::size_t i = n; i-- > 0;) {
    const Quad& q = quads_[i];
    Span s = reach(q);
    if (skip && !s.empty()) {
      s = uncovered(s, covers_);
      if (s.empty()) ++stats().picturesHidden;
      // And the holes in it: the opaque parts above that reach into it.
      holeAt_[i] = {holes_.size(), 0};
      for (const Span& o : covers_) {
        if (s.empty() || holeAt_[i].second == kMostHoles || o.cut(s).empty()) continue;
        holes_.push_back(o.cut(s));
        ++holeAt_[i].second;
      }
      if (!s.empty() && covers_.size() < kMostCovers) {
        const Span o = opaquePart(q);
        if (!o.empty()) covers_.push_back(o);
      }
    }
    shown_[i] = s;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (shown_[i].empty()) continue;
    const Holes holes{holes_.data() + holeAt_[i].first, holeAt_[i].second};
    if (quads_[i].copy) {
      blitCopy(quads_[i], shown_[i], holes);
    } else {
      blitAffine(quads_[i], shown_[i], holes);
    }
  }
  quads_.clear();
}

PixelCompositor::Span PixelCompositor::clipSpan() const {
  const Rect& c = clip();
  auto whole = [](double v, int most) {
    return static_cast<int>(std::clamp(std::round(v), 0.0, double(most)));
  };
  return {whole(c.x, width_), whole(c.y, height_), whole(c.right(), width_), whole(c.bottom(), height_)};
}

PixelCompositor::Span PixelCompositor::reach(const Quad& q) {
  const Source& s = q.source;
  if (q.copy) {
    // Pixel px shows texel px - ox, or, mirrored, ox - 1 - px.
    const Span all{q.mirrorX ? q.ox - s.width : q.ox, q.mirrorY ? q.oy - s.height : q.oy,
                   q.mirrorX ? q.ox : q.ox + s.width, q.mirrorY ? q.oy : q.oy + s.height};
    return all.cut(q.clip);
  }
  const Rect box = q.texel.mapRect({0, 0, static_cast<double>(s.width), static_cast<double>(s.height)});
  return Span{column(std::floor(box.x)), column(std::floor(box.y)), column(std::ceil(box.right())),
              column(std::ceil(box.bottom()))}
      .cut(q.clip);
}

PixelCompositor::Span PixelCompositor::opaquePart(const Quad& q) {
  const TexelRect& o = q.source.opaque;
  if (q.alpha != 255 || o.empty()) return {0, 0, 0, 0};
  if (q.copy) {
    const Span all{q.mirrorX ? q.ox - o.x1 : q.ox + o.x0, q.mirrorY ? q.oy - o.y1 : q.oy + o.y0,
                   q.mirrorX ? q.ox - o.x0 : q.ox + o.x1, q.mirrorY ? q.oy - o.y0 : q.oy + o.y1};
    return all.cut(q.clip);
  }
  // A bilinear sample takes the two texels about it each way; a pixel whose centre falls a texel
  // inside the opaque ones samples only opaque texels. Taken a texel in all round, the pixels
  // wholly inside are such pixels, with room to spare for the walk's fixed-point steps.
  const Matrix& t = q.texel;
  if (!upright(t) || o.x1 - o.x0 <= 2 || o.y1 - o.y0 <= 2) return {0, 0, 0, 0};
  const Rect inner = t.mapRect({o.x0 + 1.0, o.y0 + 1.0, o.x1 - o.x0 - 2.0, o.y1 - o.y0 - 2.0});
  return Span{column(std::ceil(inner.x)), column(std::ceil(inner.y)), column(std::floor(inner.right())),
              column(std::floor(inner.bottom()))}
      .cut(q.clip);
}

void PixelCompositor::blitCopy(const Quad& q, const Span& shown, Holes holes) {
  const Source& s = q.source;
  const int ox = q.ox, oy = q.oy;
  const bool mirrorX = q.mirrorX, mirrorY = q.mirrorY;
  const unsigned alpha = q.alpha;
  // Pixel px shows texel px - ox, or, mirrored, ox - 1 - px (`shown` lies within the picture).
  const int left = shown.x0, right = shown.x1, top = shown.y0, bottom = shown.y1;
  for (int py = top; py < bottom; ++py) {
    const int ty = mirrorY ? oy - 1 - py : py - oy;
    const std::uint32_t* row = s.pixels + static_cast<std::size_t>(ty) * s.width;
    // Only the row's coloured stretch: texels [b, e) are pixels [ox + b, ox + e), or mirrored
    // [ox - e, ox - b).
    int from = left, to = right;
    if (s.rows) {
      const RowSpan span = s.rows[ty];
      from = std::max(left, mirrorX ? ox - span.end : ox + span.begin);
      to = std::min(right, mirrorX ? ox - span.begin : ox + span.end);
      if (from >= to) continue;
    }
    std::uint32_t* out = pixels_ + static_cast<std::size_t>(py) * width_;
    outsideHoles(holes.at, holes.count, py, from, to, [&](int a, int b) {
      if (mirrorX) {
        // The texels turned the right way round first, then blended as a plain row.
        const int n = b - a;
        mirrored_.resize(static_cast<std::size_t>(n));
        const std::uint32_t* last = row + (ox - 1 - a);  // the texel of pixel `a`
        for (int k = 0; k < n; ++k) mirrored_[static_cast<std::size_t>(k)] = last[-k];
        blendRow(out + a, mirrored_.data(), n, alpha);
      } else {
        blendRow(out + a, row + (a - ox), b - a, alpha);
      }
    });
  }
}

void PixelCompositor::blitAffine(const Quad& q, const Span& shown, Holes holes) {
  const Source& s = q.source;
  const Matrix& t = q.texel;
  const unsigned alpha = q.alpha;
  const Rect box = t.mapRect({0, 0, static_cast<double>(s.width), static_cast<double>(s.height)});
  // The walk starts where it would over the whole clip, so each pixel samples as it always has.
  const Span& cut = q.clip;
  const int x0 = std::max(cut.x0, column(std::floor(box.x)));
  const int x1 = std::min(cut.x1, column(std::ceil(box.right())));
  const int y0 = std::max(shown.y0, std::max(cut.y0, column(std::floor(box.y))));
  const int y1 = std::min(shown.y1, std::min(cut.y1, column(std::ceil(box.bottom()))));
  if (x0 >= x1 || y0 >= y1) return;
  const Matrix inv = t.inverted();
  const double sw = s.width, sh = s.height;
  const int maxX = s.width - 1, maxY = s.height - 1;
  // The coloured part of the picture, a texel wider all round (its neighbours blend into it).
  double contentX0 = 0, contentX1 = sw, contentY0 = 0, contentY1 = sh;
  if (s.rows) {
    int firstRow = s.height, lastRow = -1, begin = s.width, end = 0;
    for (int y = 0; y < s.height; ++y) {
      const RowSpan span = s.rows[y];
      if (span.begin >= span.end) continue;
      firstRow = std::min(firstRow, y);
      lastRow = y;
      begin = std::min(begin, span.begin);
      end = std::max(end, span.end);
    }
    if (lastRow < 0) return;  // nothing in it shows
    contentX0 = begin - 1.0;
    contentX1 = end + 1.0;
    contentY0 = firstRow - 1.0;
    contentY1 = lastRow + 2.0;
  }

  for (int py = y0; py < y1; ++py) {
    const double cy = py + 0.5;
    // Texel coordinates at pixel centre (px + 0.5, cy): u = u0 + du * px, v = v0 + dv * px.
    const double u0 = inv.a * 0.5 + inv.c * cy + inv.tx, du = inv.a;
    const double v0 = inv.b * 0.5 + inv.d * cy + inv.ty, dv = inv.b;
    // The pixels whose centres fall inside the picture: 0 <= u < width and 0 <= v < height.
    double lo = x0, hi = x1;
    auto within = [&](double start, double step, double size) {
      if (std::abs(step) < 1e-12) {
        if (start < 0 || start >= size) hi = lo;
        return;
      }
      double a = -start / step, b = (size - start) / step;
      if (step < 0) std::swap(a, b);
      lo = std::max(lo, std::ceil(a));
      hi = std::min(hi, std::ceil(b));
    };
    within(u0, du, sw);
    within(v0, dv, sh);
    if (lo >= hi) continue;
    // The walk's fixed-point steps start at the first pixel inside the picture (so every pixel
    // samples where it always has), but the pixels before the coloured part, or not shown, are
    // stepped over.
    const int inside = static_cast<int>(lo);
    // And whose samples can reach a coloured texel: a sample takes the texels within one of it.
    within(u0 - contentX0, du, contentX1 - contentX0);
    within(v0 - contentY0, dv, contentY1 - contentY0);
    lo = std::max(lo, static_cast<double>(shown.x0));
    hi = std::min(hi, static_cast<double>(shown.x1));
    if (lo >= hi) continue;
    std::uint32_t* out = pixels_ + static_cast<std::size_t>(py) * width_;
    // 16.16 fixed point, shifted by half a texel so the four nearest texel centres are taken.
    const int start = static_cast<int>(lo);
    const std::int64_t fdu = std::llround(du * 65536.0), fdv = std::llround(dv * 65536.0);
    const std::int64_t rowU = std::llround((u0 + du * inside - 0.5) * 65536.0) + fdu * (start - inside);
    const std::int64_t rowV = std::llround((v0 + dv * inside - 0.5) * 65536.0) + fdv * (start - inside);
    // Each stretch of the row outside the holes, stepped to from the row's first pixel.
    outsideHoles(holes.at, holes.count, py, start, static_cast<int>(hi), [&](int from, int to) {
      std::int64_t fu = rowU + fdu * (from - start);
      std::int64_t fv = rowV + fdv * (from - start);
      if (fdv == 0) {
        // Upright: the row samples the same two texel rows all along, as far down between them.
        const int iy = static_cast<int>(fv >> 16);
        const Down down(static_cast<std::uint32_t>((fv >> 8) & 0xFF));
        const int ya = std::clamp(iy, 0, maxY), yb = std::clamp(iy + 1, 0, maxY);
        const std::uint32_t* ra = s.pixels + static_cast<std::size_t>(ya) * s.width;
        const std::uint32_t* rb = s.pixels + static_cast<std::size_t>(yb) * s.width;
        if (s.rows && fdu > 0) {
          // Only the pixels whose samples reach the two rows' coloured stretch: a sample takes
          // texels ix and ix + 1 (clamped), so those with ix + 1 before it, or ix past it, are clear.
          const RowSpan a = s.rows[ya], b = s.rows[yb];
          const bool hasA = a.begin < a.end, hasB = b.begin < b.end;
          if (!hasA && !hasB) return;
          const int begin = std::min(hasA ? a.begin : b.begin, hasB ? b.begin : a.begin);
          const int end = std::max(hasA ? a.end : b.end, hasB ? b.end : a.end);
          if (begin > 0) {
            const std::int64_t first = static_cast<std::int64_t>(begin - 1) * 65536;
            if (fu < first) {
              const std::int64_t k = (first - fu + fdu - 1) / fdu;
              if (k >= to - from) return;
              from += static_cast<int>(k);
              fu += k * fdu;
            }
          }
          if (end <= maxX) {
            const std::int64_t past = static_cast<std::int64_t>(end) * 65536 - fu;
            if (past <= 0) return;
            to = static_cast<int>(std::min<std::int64_t>(to, from + (past + fdu - 1) / fdu));
          }
        }
        int px = from;
        if (alpha != 255) {
          // Translucent: the samples first (none between clear texels), then blended as a plain row.
          samples_.resize(static_cast<std::size_t>(to - from));
          std::uint32_t* sampled = samples_.data() - from;
          for (; px + 1 < to; px += 2, fu += 2 * fdu) {
            const int ixA = static_cast<int>(fu >> 16), ixB = static_cast<int>((fu + fdu) >> 16);
            const int xaA = std::clamp(ixA, 0, maxX), xbA = std::clamp(ixA + 1, 0, maxX);
            const int xaB = std::clamp(ixB, 0, maxX), xbB = std::clamp(ixB + 1, 0, maxX);
            const std::uint32_t a00 = ra[xaA], a10 = ra[xbA], a01 = rb[xaA], a11 = rb[xbA];
            const std::uint32_t b00 = ra[xaB], b10 = ra[xbB], b01 = rb[xaB], b11 = rb[xbB];
            const bool clearA = ((a00 | a10 | a01 | a11) >> 24) == 0,
                       clearB = ((b00 | b10 | b01 | b11) >> 24) == 0;
            std::uint32_t sampleA = 0, sampleB = 0;
            if (!clearA || !clearB) {
              down.sample2(a00, a10, a01, a11, static_cast<std::uint32_t>((fu >> 8) & 0xFF), b00, b10, b01,
                           b11, static_cast<std::uint32_t>(((fu + fdu) >> 8) & 0xFF), sampleA, sampleB);
            }
            sampled[px] = clearA ? 0 : sampleA;
            sampled[px + 1] = clearB ? 0 : sampleB;
          }
          for (; px < to; ++px, fu += fdu) {
            const int ix = static_cast<int>(fu >> 16);
            const int xa = std::clamp(ix, 0, maxX), xb = std::clamp(ix + 1, 0, maxX);
            const std::uint32_t p00 = ra[xa], p10 = ra[xb], p01 = rb[xa], p11 = rb[xb];
            sampled[px] = ((p00 | p10 | p01 | p11) >> 24) == 0
                              ? 0
                              : down.sample(p00, p10, p01, p11, static_cast<std::uint32_t>((fu >> 8) & 0xFF));
          }
          blendRow(out + from, sampled + from, to - from, alpha);
          return;
        }
        // Pixels [x, end), their samples starting at u.
        auto blendUpright = [&](int x, int end, std::int64_t u) {
          // Two pixels at a time: both samples in one go, each pixel then as below.
          for (; x + 1 < end; x += 2, u += 2 * fdu) {
            const int ixA = static_cast<int>(u >> 16), ixB = static_cast<int>((u + fdu) >> 16);
            const int xaA = std::clamp(ixA, 0, maxX), xbA = std::clamp(ixA + 1, 0, maxX);
            const int xaB = std::clamp(ixB, 0, maxX), xbB = std::clamp(ixB + 1, 0, maxX);
            const std::uint32_t a00 = ra[xaA], a10 = ra[xbA], a01 = rb[xaA], a11 = rb[xbA];
            const std::uint32_t b00 = ra[xaB], b10 = ra[xbB], b01 = rb[xaB], b11 = rb[xbB];
            const bool clearA = ((a00 | a10 | a01 | a11) >> 24) == 0,
                       clearB = ((b00 | b10 | b01 | b11) >> 24) == 0;
            if (clearA && clearB) continue;
            std::uint32_t sampleA = 0, sampleB = 0;
            down.sample2(a00, a10, a01, a11, static_cast<std::uint32_t>((u >> 8) & 0xFF), b00, b10, b01, b11,
                         static_cast<std::uint32_t>(((u + fdu) >> 8) & 0xFF), sampleA, sampleB);
            if (!clearA) {
              if (((a00 & a10 & a01 & a11) >> 24) == 0xFF && alpha == 255) {
                out[x] = sampleA | 0xFF000000u;
              } else {
                blendOver(out[x], sampleA, alpha);
              }
            }
            if (!clearB) {
              if (((b00 & b10 & b01 & b11) >> 24) == 0xFF && alpha == 255) {
                out[x + 1] = sampleB | 0xFF000000u;
              } else {
                blendOver(out[x + 1], sampleB, alpha);
              }
            }
          }
          for (; x < end; ++x, u += fdu) {
            const int ix = static_cast<int>(u >> 16);
            const auto fx = static_cast<std::uint32_t>((u >> 8) & 0xFF);
            const int xa = std::clamp(ix, 0, maxX), xb = std::clamp(ix + 1, 0, maxX);
            const std::uint32_t p00 = ra[xa], p10 = ra[xb], p01 = rb[xa], p11 = rb[xb];
            if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;
            if (((p00 & p10 & p01 & p11) >> 24) == 0xFF && alpha == 255) {
              out[x] = down.sample(p00, p10, p01, p11, fx) | 0xFF000000u;
              continue;
            }
            blendOver(out[x], down.sample(p00, p10, p01, p11, fx), alpha);
          }
        };
#if defined(__SSE2__)
        // Where both texel rows and both texel columns lie in the picture's opaque part, every
        // sample is opaque and only sampled.
        const TexelRect& o = s.opaque;
        if (fdu > 0 && !o.empty() && ya >= o.y0 && yb < o.y1 && o.x1 - o.x0 >= 2) {
          auto stepsTo = [&](std::int64_t at) {  // the pixels before fu reaches `at`
            return at <= fu ? 0
                            : static_cast<int>(std::min<std::int64_t>(to - px, (at - fu + fdu - 1) / fdu));
          };
          const int first = px + stepsTo(static_cast<std::int64_t>(o.x0) * 65536);
          const int last = px + stepsTo(static_cast<std::int64_t>(o.x1 - 1) * 65536);
          if (first < last) {
            const std::int64_t fuFirst = fu + fdu * (first - px);
            blendUpright(px, first, fu);
            sampleOpaqueRow(out + first, ra, rb, fuFirst, fdu, last - first,
                            static_cast<std::uint32_t>((fv >> 8) & 0xFF));
            px = last;
            fu = fuFirst + fdu * (last - first);
          }
        }
#endif
        blendUpright(px, to, fu);
        return;
      }
      for (int px = from; px < to; ++px, fu += fdu, fv += fdv) {
        const int ix = static_cast<int>(fu >> 16), iy = static_cast<int>(fv >> 16);
        const auto fx = static_cast<std::uint32_t>((fu >> 8) & 0xFF),
                   fy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
        const int xa = std::clamp(ix, 0, maxX), xb = std::clamp(ix + 1, 0, maxX);
        const int ya = std::clamp(iy, 0, maxY), yb = std::clamp(iy + 1, 0, maxY);
        const std::uint32_t* ra = s.pixels + static_cast<std::size_t>(ya) * s.width;
        const std::uint32_t* rb = s.pixels + static_cast<std::size_t>(yb) * s.width;
        const std::uint32_t p00 = ra[xa], p10 = ra[xb], p01 = rb[xa], p11 = rb[xb];
        if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // between transparent texels
        if (((p00 & p10 & p01 & p11) >> 24) == 0xFF && alpha == 255) {
          // Inside the picture's opaque part: no blend, only the sample.
          out[px] = bilinear(p00, p10, p01, p11, fx, fy) | 0xFF000000u;
          continue;
        }
        blendOver(out[px], bilinear(p00, p10, p01, p11, fx, fy), alpha);
      }
    });
  }
}

}  // namespace engine::render

namespace engine {

void setHiddenPicturesSkipped(bool skip) {
  render::skipHidden.store(skip, std::memory_order_relaxed);
}

}  // namespace engine
