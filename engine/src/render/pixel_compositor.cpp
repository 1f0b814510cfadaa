// Blending pictures into pixels in memory.

#include "render/pixel_compositor.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <utility>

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
// One bilinear sample, each channel in a 32-bit lane: texels p0 and p1 (packed in the low half of
// `top`, p0 first) and those below them (`bottom`), `across` and `down` their weights,
// (256 - f) | f << 16 in every lane. The same sums as Down's: across by
// (p0 * (256 - fx) + p1 * fx) >> 8, then down by (top * (256 - fy) + bottom * fy) >> 8.
inline __m128i bilinearLanes(__m128i top, __m128i bottom, __m128i across, __m128i down) {
  const __m128i zero = _mm_setzero_si128();
  // Each channel of the left texel beside the same channel of the right one, widened.
  const __m128i tw = _mm_unpacklo_epi8(_mm_unpacklo_epi8(top, _mm_srli_si128(top, 4)), zero);
  const __m128i bw = _mm_unpacklo_epi8(_mm_unpacklo_epi8(bottom, _mm_srli_si128(bottom, 4)), zero);
  const __m128i t = _mm_srli_epi32(_mm_madd_epi16(tw, across), 8);
  const __m128i b = _mm_srli_epi32(_mm_madd_epi16(bw, across), 8);
  return _mm_srli_epi32(_mm_madd_epi16(_mm_or_si128(t, _mm_slli_epi32(b, 16)), down), 8);
}

inline __m128i weights(std::uint32_t f) {
  return _mm_set1_epi32(static_cast<int>((256 - f) | (f << 16)));
}

// Four samples of bilinearLanes packed into four pixels.
inline __m128i pack4(__m128i p0, __m128i p1, __m128i p2, __m128i p3) {
  return _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
}

inline std::uint32_t pack1(__m128i p) {
  const __m128i zero = _mm_setzero_si128();
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(p, zero), zero)));
}

// `n` samples of an upright stretched row whose texels are none of them clamped: texels ix and
// ix + 1 of rows `ra` and `rb`, ix = fu >> 16, fu stepping by fdu; four pixels at a time. With
// `Opaque` every sample takes four opaque texels, and is marked opaque whatever its sums say.
template <bool Opaque>
void sampleRow(std::uint32_t* out, const std::uint32_t* ra, const std::uint32_t* rb, std::int64_t fu,
               std::int64_t fdu, int n, std::uint32_t fy) {
  const __m128i down = weights(fy);
  const __m128i alphaMask = _mm_set1_epi32(Opaque ? static_cast<int>(0xFF000000u) : 0);
  auto one = [&](std::int64_t f) {
    const int ix = static_cast<int>(f >> 16);
    return bilinearLanes(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(ra + ix)),
                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rb + ix)),
                         weights(static_cast<std::uint32_t>((f >> 8) & 0xFF)), down);
  };
  int i = 0;
  for (; i + 4 <= n; i += 4, fu += 4 * fdu) {
    const __m128i packed = pack4(one(fu), one(fu + fdu), one(fu + 2 * fdu), one(fu + 3 * fdu));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(packed, alphaMask));
  }
  for (; i < n; ++i, fu += fdu) out[i] = pack1(one(fu)) | (Opaque ? 0xFF000000u : 0u);
}

// `n` samples of a turned row, pixel k at (fu + k * fdu, fv + k * fdv), its four texels clamped
// to the picture of width x height texels; four pixels at a time.
void sampleTurnedRow(std::uint32_t* out, const std::uint32_t* pixels, int width, int height, std::int64_t fu,
                     std::int64_t fv, std::int64_t fdu, std::int64_t fdv, int n) {
  const int maxX = width - 1, maxY = height - 1;
  auto one = [&](std::int64_t u, std::int64_t v) {
    const int ix = static_cast<int>(u >> 16), iy = static_cast<int>(v >> 16);
    const int xa = std::clamp(ix, 0, maxX), xb = std::clamp(ix + 1, 0, maxX);
    const std::uint32_t* ra = pixels + static_cast<std::size_t>(std::clamp(iy, 0, maxY)) * width;
    const std::uint32_t* rb = pixels + static_cast<std::size_t>(std::clamp(iy + 1, 0, maxY)) * width;
    auto two = [](std::uint32_t a, std::uint32_t b) {
      return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                _mm_cvtsi32_si128(static_cast<int>(b)));
    };
    return bilinearLanes(two(ra[xa], ra[xb]), two(rb[xa], rb[xb]),
                         weights(static_cast<std::uint32_t>((u >> 8) & 0xFF)),
                         weights(static_cast<std::uint32_t>((v >> 8) & 0xFF)));
  };
  int i = 0;
  for (; i + 4 <= n; i += 4, fu += 4 * fdu, fv += 4 * fdv) {
    const __m128i p0 = one(fu, fv), p1 = one(fu + fdu, fv + fdv);
    const __m128i p2 = one(fu + 2 * fdu, fv + 2 * fdv), p3 = one(fu + 3 * fdu, fv + 3 * fdv);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pack4(p0, p1, p2, p3));
  }
  for (; i < n; ++i, fu += fdu, fv += fdv) out[i] = pack1(one(fu, fv));
}
#endif

// How the blend walks row py of a picture drawn under `texel` (texels to pixels), within columns
// [x0, x1) that its box meets inside the clip.
struct RowWalk {
  // Texel coordinates at pixel centre (px + 0.5, py + 0.5): u = u0 + du * px, v = v0 + dv * px.
  double u0, du, v0, dv;
  // The pixels whose centres fall inside the picture: 0 <= u < width and 0 <= v < height.
  double lo, hi;
  // In 16.16 fixed point, shifted by half a texel so the four nearest texel centres are taken:
  // pixel `inside` (the first inside the picture) samples at (fu, fv), each next one fdu, fdv on.
  // The steps always start there, so each pixel samples where it always has, whatever part of
  // the row is blended.
  int inside = 0;
  std::int64_t fu = 0, fv = 0, fdu = 0, fdv = 0;

  RowWalk(const Matrix& inv, int py, int x0, int x1, double width, double height)
      : u0(inv.a * 0.5 + inv.c * (py + 0.5) + inv.tx),
        du(inv.a),
        v0(inv.b * 0.5 + inv.d * (py + 0.5) + inv.ty),
        dv(inv.b),
        lo(x0),
        hi(x1) {
    within(u0, du, width);
    within(v0, dv, height);
    if (lo >= hi) return;
    inside = static_cast<int>(lo);
    fdu = std::llround(du * 65536.0);
    fdv = std::llround(dv * 65536.0);
    fu = std::llround((u0 + du * inside - 0.5) * 65536.0);
    fv = std::llround((v0 + dv * inside - 0.5) * 65536.0);
  }
  // Narrows [lo, hi) to the pixels where start + step * px lies in [0, size).
  void within(double start, double step, double size) {
    if (std::abs(step) < 1e-12) {
      if (start < 0 || start >= size) hi = lo;
      return;
    }
    double a = -start / step, b = (size - start) / step;
    if (step < 0) std::swap(a, b);
    lo = std::max(lo, std::ceil(a));
    hi = std::min(hi, std::ceil(b));
  }
};

// The blend's walk over a picture of width x height texels drawn under `texel` (texels to
// pixels), within the clip's columns [clipX0, clipX1) and rows [clipY0, clipY1): the pixels
// [x0, x1) x [y0, y1) that the picture's box meets there, walked row by row.
struct Walk {
  Matrix inv;
  double width, height;
  int x0, y0, x1, y1;
  Walk(const Matrix& texel, int w, int h, int clipX0, int clipY0, int clipX1, int clipY1)
      : inv(texel.inverted()), width(w), height(h) {
    const Rect box = texel.mapRect({0, 0, width, height});
    x0 = std::max(clipX0, column(std::floor(box.x)));
    x1 = std::min(clipX1, column(std::ceil(box.right())));
    y0 = std::max(clipY0, column(std::floor(box.y)));
    y1 = std::min(clipY1, column(std::ceil(box.bottom())));
  }
  [[nodiscard]] RowWalk row(int py) const { return {inv, py, x0, x1, width, height}; }
};

// A quad's opaque run on a row narrower than this is not kept (it hides too little).
constexpr int kLeastCover = 4;

// The texel columns [first, last] that a sample may start at (taking texels ix and ix + 1) and
// take only opaque texels of rows a and b, with `clamped`: ix = -1 and ix = width - 1 take a
// texel twice. first > last when there are none.
struct OpaqueColumns {
  int first, last;
  OpaqueColumns(const PictureRow& a, const PictureRow& b, int width, bool clamped) {
    const int begin = std::max(a.solid.begin, b.solid.begin), end = std::min(a.solid.end, b.solid.end);
    first = clamped && begin == 0 ? -1 : begin;
    last = clamped && end == width ? width - 1 : end - 2;
    if (begin >= end) first = 0, last = -1;
  }
};

// Of n pixels sampling from fu on by fdu > 0, how many come before the one reaching `at`.
inline int stepsTo(std::int64_t fu, std::int64_t fdu, int n, std::int64_t at) {
  return at <= fu ? 0 : static_cast<int>(std::min<std::int64_t>(n, (at - fu + fdu - 1) / fdu));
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
  occlude();
  for (std::size_t i = 0; i < quads_.size(); ++i) {
    const Shown& shown = shown_[i];
    if (shown.rows.empty()) continue;
    if (quads_[i].copy) {
      blitCopy(quads_[i], shown);
    } else {
      blitAffine(quads_[i], shown);
    }
  }
  quads_.clear();
}

void PixelCompositor::occlude() {
  const std::size_t n = quads_.size();
  shown_.resize(n);
  rowStart_.clear();
  runs_.clear();
  if (!skipHidden.load(std::memory_order_relaxed)) {
    for (std::size_t i = 0; i < n; ++i) shown_[i] = {reach(quads_[i]), true, 0};
    return;
  }
  covered_.resize(static_cast<std::size_t>(height_) * kMostCovers);
  coveredCount_.assign(static_cast<std::size_t>(height_), 0);
  int coveredTop = height_, coveredBottom = 0;  // the rows with any opaque run so far
  for (std::size_t i = n; i-- > 0;) {
    const Quad& q = quads_[i];
    const Source& s = q.source;
    Shown& shown = shown_[i];
    shown = {reach(q), true, 0};
    const Span r = shown.rows;
    if (r.empty()) continue;
    // What the quad itself surely makes opaque, row by row: its opaque runs, pixel for pixel or,
    // stretched upright, the pixels whose samples take only opaque texels (as the blend walks).
    const bool opaque = q.alpha == 255 && s.rows != nullptr;
    std::optional<Walk> walk;
    if (opaque && !q.copy && upright(q.texel) && q.texel.a > 0)
      walk.emplace(q.texel, s.width, s.height, q.clip.x0, q.clip.y0, q.clip.x1, q.clip.y1);
    const bool covers = opaque && (q.copy || walk);
    if (!covers && (r.y1 <= coveredTop || r.y0 >= coveredBottom)) continue;  // nothing above reaches it
    const std::size_t at = rowStart_.size(), firstRun = runs_.size();
    int top = r.y1, bottom = r.y0;  // the rows that show
    bool whole = true;
    for (int y = r.y0; y < r.y1; ++y) {
      rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
      // The row's reach less the runs above, which lie in order, apart.
      const Run* c = covered_.data() + static_cast<std::size_t>(y) * kMostCovers;
      const int count = coveredCount_[static_cast<std::size_t>(y)];
      int x = r.x0;
      for (int k = 0; k < count && x < r.x1; ++k) {
        if (c[k].x1 <= x) continue;
        if (c[k].x0 >= r.x1) break;
        whole = false;
        if (c[k].x0 > x) runs_.push_back({x, c[k].x0});
        x = c[k].x1;
      }
      if (x < r.x1) runs_.push_back({x, r.x1});
      if (runs_.size() == rowStart_.back()) continue;  // wholly covered, and so is its opaque run
      top = std::min(top, y);
      bottom = y + 1;
      if (!covers) continue;
      Run o{0, 0};
      if (q.copy) {
        const RowSpan solid = s.rows[q.mirrorY ? q.oy - 1 - y : y - q.oy].solid;
        o = q.mirrorX ? Run{q.ox - solid.end, q.ox - solid.begin} : Run{q.ox + solid.begin, q.ox + solid.end};
        o = {std::max(o.x0, r.x0), std::min(o.x1, r.x1)};
      } else {
        const RowWalk w = walk->row(y);
        if (w.lo < w.hi && w.fdv == 0 && w.fdu > 0) {
          const int iy = static_cast<int>(w.fv >> 16);
          const OpaqueColumns cols(s.rows[std::clamp(iy, 0, s.height - 1)],
                                   s.rows[std::clamp(iy + 1, 0, s.height - 1)], s.width, true);
          if (cols.first <= cols.last) {
            const int most = static_cast<int>(w.hi) - w.inside;
            o = {w.inside + stepsTo(w.fu, w.fdu, most, static_cast<std::int64_t>(cols.first) * 65536),
                 w.inside + stepsTo(w.fu, w.fdu, most, static_cast<std::int64_t>(cols.last + 1) * 65536)};
          }
        }
      }
      if (o.x1 - o.x0 >= kLeastCover) {
        cover(y, o);
        coveredTop = std::min(coveredTop, y);
        coveredBottom = std::max(coveredBottom, y + 1);
      }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    if (top >= bottom) {
      ++stats().picturesHidden;
      shown.rows = {0, 0, 0, 0};
    } else if (!whole) {
      shown.whole = false;
      shown.at = at + static_cast<std::size_t>(top - r.y0);
      shown.rows.y0 = top;
      shown.rows.y1 = bottom;
      continue;
    }
    rowStart_.resize(at);
    runs_.resize(firstRun);
  }
}

void PixelCompositor::cover(int y, Run o) {
  Run* c = covered_.data() + static_cast<std::size_t>(y) * kMostCovers;
  auto& count = coveredCount_[static_cast<std::size_t>(y)];
  // The runs before o, o grown by every run it meets or touches, then the runs after it.
  Run out[kMostCovers + 1];
  int n = 0, k = 0;
  for (; k < count && c[k].x1 < o.x0; ++k) out[n++] = c[k];
  for (; k < count && c[k].x0 <= o.x1; ++k) o = {std::min(o.x0, c[k].x0), std::max(o.x1, c[k].x1)};
  out[n++] = o;
  for (; k < count; ++k) out[n++] = c[k];
  if (n > kMostCovers) {
    // Too many: the narrowest goes (what it covers is only blended again).
    int narrowest = 0;
    for (int j = 1; j < n; ++j) {
      if (out[j].x1 - out[j].x0 < out[narrowest].x1 - out[narrowest].x0) narrowest = j;
    }
    std::copy(out + narrowest + 1, out + n, out + narrowest);
    --n;
  }
  std::copy(out, out + n, c);
  count = static_cast<std::uint8_t>(n);
}

template <class F>
void PixelCompositor::eachShown(const Shown& shown, int y, int from, int to, F&& f) const {
  if (shown.whole) {
    if (from < to) f(from, to);
    return;
  }
  const std::size_t row = shown.at + static_cast<std::size_t>(y - shown.rows.y0);
  for (std::uint32_t k = rowStart_[row]; k < rowStart_[row + 1]; ++k) {
    const int a = std::max(from, runs_[k].x0), b = std::min(to, runs_[k].x1);
    if (a < b) f(a, b);
  }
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

void PixelCompositor::blitCopy(const Quad& q, const Shown& shown) {
  const Source& s = q.source;
  const int ox = q.ox, oy = q.oy;
  const bool mirrorX = q.mirrorX, mirrorY = q.mirrorY;
  const unsigned alpha = q.alpha;
  // Pixel px shows texel px - ox, or, mirrored, ox - 1 - px (`shown` lies within the picture).
  const int left = shown.rows.x0, right = shown.rows.x1, top = shown.rows.y0, bottom = shown.rows.y1;
  for (int py = top; py < bottom; ++py) {
    const int ty = mirrorY ? oy - 1 - py : py - oy;
    const std::uint32_t* row = s.pixels + static_cast<std::size_t>(ty) * s.width;
    // Only the row's coloured stretch: texels [b, e) are pixels [ox + b, ox + e), or mirrored
    // [ox - e, ox - b). Its opaque run is stored as it stands.
    int from = left, to = right, solidFrom = 0, solidTo = 0;
    if (s.rows) {
      const PictureRow& r = s.rows[ty];
      from = std::max(left, mirrorX ? ox - r.coloured.end : ox + r.coloured.begin);
      to = std::min(right, mirrorX ? ox - r.coloured.begin : ox + r.coloured.end);
      if (from >= to) continue;
      if (alpha == 255) {
        solidFrom = mirrorX ? ox - r.solid.end : ox + r.solid.begin;
        solidTo = mirrorX ? ox - r.solid.begin : ox + r.solid.end;
      }
    }
    std::uint32_t* out = pixels_ + static_cast<std::size_t>(py) * width_;
    // Pixels [a, b), blended or, where `store`, opaque and stored.
    auto put = [&](int a, int b, bool store) {
      if (a >= b) return;
      if (mirrorX) {
        const std::uint32_t* last = row + (ox - 1 - a);  // the texel of pixel `a`
        if (store) {
          for (int k = 0; k < b - a; ++k) out[a + k] = last[-k];
          return;
        }
        // The texels turned the right way round first, then blended as a plain row.
        const int n = b - a;
        mirrored_.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) mirrored_[static_cast<std::size_t>(k)] = last[-k];
        blendRow(out + a, mirrored_.data(), n, alpha);
      } else if (store) {
        std::copy(row + (a - ox), row + (b - ox), out + a);
      } else {
        blendRow(out + a, row + (a - ox), b - a, alpha);
      }
    };
    eachShown(shown, py, from, to, [&](int a, int b) {
      const int sa = std::clamp(solidFrom, a, b), sb = std::clamp(solidTo, sa, b);
      put(a, sa, false);
      put(sa, sb, true);
      put(sb, b, false);
    });
  }
}

void PixelCompositor::blitAffine(const Quad& q, const Shown& shown) {
  const Source& s = q.source;
  const unsigned alpha = q.alpha;
  // The walk starts where it would over the whole clip, so each pixel samples as it always has.
  const Walk walk(q.texel, s.width, s.height, q.clip.x0, q.clip.y0, q.clip.x1, q.clip.y1);
  const int y0 = std::max(shown.rows.y0, walk.y0), y1 = std::min(shown.rows.y1, walk.y1);
  if (walk.x0 >= walk.x1 || y0 >= y1) return;
  const int maxX = s.width - 1, maxY = s.height - 1;
  // The coloured part of the picture, a texel wider all round (its neighbours blend into it).
  double contentX0 = 0, contentX1 = walk.width, contentY0 = 0, contentY1 = walk.height;
  if (s.rows) {
    int firstRow = s.height, lastRow = -1, begin = s.width, end = 0;
    for (int y = 0; y < s.height; ++y) {
      const RowSpan span = s.rows[y].coloured;
      if (span.empty()) continue;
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
    RowWalk w = walk.row(py);
    if (w.lo >= w.hi) continue;
    // The pixels before the coloured part are stepped over: those whose samples cannot reach a
    // coloured texel (a sample takes the texels within one of it).
    w.within(w.u0 - contentX0, w.du, contentX1 - contentX0);
    w.within(w.v0 - contentY0, w.dv, contentY1 - contentY0);
    if (w.lo >= w.hi) continue;
    std::uint32_t* out = pixels_ + static_cast<std::size_t>(py) * width_;
    const int start = static_cast<int>(w.lo);
    const std::int64_t fdu = w.fdu, fdv = w.fdv;
    const std::int64_t rowU = w.fu + fdu * (start - w.inside);
    const std::int64_t rowV = w.fv + fdv * (start - w.inside);
    // Each stretch of the row that shows, stepped to from the row's first pixel.
    eachShown(shown, py, start, static_cast<int>(w.hi), [&](int from, int to) {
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
          const RowSpan a = s.rows[ya].coloured, b = s.rows[yb].coloured;
          const bool hasA = !a.empty(), hasB = !b.empty();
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
        // Pixels [x, end), their samples starting at u, one or two at a time (where a texel is
        // clamped, or without SSE2).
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
        int px = from;
#if defined(__SSE2__)
        if (fdu > 0) {
          // Where neither texel is clamped (texels ix and ix + 1 read as they stand, 0 <= ix < maxX),
          // four samples at a time; and where both texel rows are opaque along both texel columns,
          // every sample is opaque and only sampled.
          const int inA = px + stepsTo(fu, fdu, to - px, 0);
          const int inB = px + stepsTo(fu, fdu, to - px, static_cast<std::int64_t>(maxX) * 65536);
          if (inA < inB) {
            blendUpright(px, inA, fu);
            fu += fdu * (inA - px);
            px = inA;
            int first = inB, last = inB;
            if (alpha == 255 && s.rows) {
              const OpaqueColumns cols(s.rows[ya], s.rows[yb], s.width, false);
              if (cols.first <= cols.last) {
                first = px + stepsTo(fu, fdu, inB - px, static_cast<std::int64_t>(cols.first) * 65536);
                last = px + stepsTo(fu, fdu, inB - px, static_cast<std::int64_t>(cols.last + 1) * 65536);
                if (first >= last) first = last = inB;
              }
            }
            const auto fy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
            // Pixels [x, end) sampled, then blended as a plain row.
            auto sampledThenBlended = [&](int x, int end) {
              if (x >= end) return;
              samples_.resize(static_cast<std::size_t>(end - x));
              sampleRow<false>(samples_.data(), ra, rb, fu + fdu * (x - px), fdu, end - x, fy);
              blendRow(out + x, samples_.data(), end - x, alpha);
            };
            sampledThenBlended(px, first);
            if (first < last)
              sampleRow<true>(out + first, ra, rb, fu + fdu * (first - px), fdu, last - first, fy);
            sampledThenBlended(last, inB);
            fu += fdu * (inB - px);
            px = inB;
          }
        }
#endif
        blendUpright(px, to, fu);
        return;
      }
#if defined(__SSE2__)
      samples_.resize(static_cast<std::size_t>(to - from));
      sampleTurnedRow(samples_.data(), s.pixels, s.width, s.height, fu, fv, fdu, fdv, to - from);
      blendRow(out + from, samples_.data(), to - from, alpha);
#else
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
#endif
    });
  }
}

}  // namespace engine::render

namespace engine {

void setHiddenPicturesSkipped(bool skip) {
  render::skipHidden.store(skip, std::memory_order_relaxed);
}

}  // namespace engine
