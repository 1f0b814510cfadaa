// Blending pictures into pixels in memory.

#include "render/pixel_compositor.hpp"

#include <algorithm>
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

// Between two packed pixels, `f` (0..256) of the way from a to b, every channel alike.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t nf = 256 - f;
  const std::uint32_t rb = (((a & 0xFF00FFu) * nf + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * nf + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// One row of `n` pixels of `in` over `out`.
void blendRow(std::uint32_t* out, const std::uint32_t* in, int n, unsigned alpha) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, for the usual case: the picture at full alpha over an opaque canvas.
  // The arithmetic is blendOver's, lane by lane.
  if (alpha == 255) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i full = _mm_set1_epi16(256);
    for (; i + 4 <= n; i += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
      const __m128i sa = _mm_and_si128(s, alphaMask);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;  // all transparent
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xFFFF) {     // all opaque
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
        continue;
      }
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alphaMask), alphaMask)) != 0xFFFF) {
        for (int k = i; k < i + 4; ++k) blendOver(out[k], in[k], alpha);
        continue;
      }
      const __m128i a = _mm_srli_epi32(s, 24);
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
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                       _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
    }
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
  // Texel (0, 0) to (width, height) onto the pixels.
  const Matrix texel = m * Matrix{w / source.width, 0, 0, h / source.height, x, y};
  if (upright(texel) && near(std::abs(texel.a), 1) && near(std::abs(texel.d), 1) &&
      near(texel.tx, std::round(texel.tx)) && near(texel.ty, std::round(texel.ty))) {
    blitCopy(source, static_cast<int>(std::lround(texel.tx)), static_cast<int>(std::lround(texel.ty)),
             texel.a < 0, texel.d < 0, a);
  } else {
    blitAffine(source, texel, a);
  }
}

void PixelCompositor::blitCopy(const Source& s, int ox, int oy, bool mirrorX, bool mirrorY, unsigned alpha) {
  // Pixel px shows texel px - ox, or, mirrored, ox - 1 - px.
  const int left = std::max(0, mirrorX ? ox - s.width : ox);
  const int right = std::min(width_, mirrorX ? ox : ox + s.width);
  const int top = std::max(0, mirrorY ? oy - s.height : oy);
  const int bottom = std::min(height_, mirrorY ? oy : oy + s.height);
  if (left >= right || top >= bottom) return;
  for (int py = top; py < bottom; ++py) {
    const int ty = mirrorY ? oy - 1 - py : py - oy;
    const std::uint32_t* row = s.pixels + static_cast<std::size_t>(ty) * s.width;
    std::uint32_t* out = pixels_ + static_cast<std::size_t>(py) * width_;
    if (mirrorX) {
      for (int px = left; px < right; ++px) blendOver(out[px], row[ox - 1 - px], alpha);
    } else {
      blendRow(out + left, row + (left - ox), right - left, alpha);
    }
  }
}

void PixelCompositor::blitAffine(const Source& s, const Matrix& t, unsigned alpha) {
  const Rect box = t.mapRect({0, 0, static_cast<double>(s.width), static_cast<double>(s.height)});
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.right())));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.bottom())));
  if (x0 >= x1 || y0 >= y1) return;
  const Matrix inv = t.inverted();
  const double sw = s.width, sh = s.height;
  const int maxX = s.width - 1, maxY = s.height - 1;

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
    std::uint32_t* out = pixels_ + static_cast<std::size_t>(py) * width_;
    // 16.16 fixed point, shifted by half a texel so the four nearest texel centres are taken.
    const int start = static_cast<int>(lo);
    std::int64_t fu = std::llround((u0 + du * start - 0.5) * 65536.0);
    std::int64_t fv = std::llround((v0 + dv * start - 0.5) * 65536.0);
    const std::int64_t fdu = std::llround(du * 65536.0), fdv = std::llround(dv * 65536.0);
    for (int px = start; px < static_cast<int>(hi); ++px, fu += fdu, fv += fdv) {
      const int ix = static_cast<int>(fu >> 16), iy = static_cast<int>(fv >> 16);
      const auto fx = static_cast<std::uint32_t>((fu >> 8) & 0xFF),
                 fy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
      const int xa = std::clamp(ix, 0, maxX), xb = std::clamp(ix + 1, 0, maxX);
      const int ya = std::clamp(iy, 0, maxY), yb = std::clamp(iy + 1, 0, maxY);
      const std::uint32_t* ra = s.pixels + static_cast<std::size_t>(ya) * s.width;
      const std::uint32_t* rb = s.pixels + static_cast<std::size_t>(yb) * s.width;
      const std::uint32_t p00 = ra[xa], p10 = ra[xb], p01 = rb[xa], p11 = rb[xb];
      if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // between transparent texels
      const std::uint32_t p = lerp(lerp(p00, p10, fx), lerp(p01, p11, fx), fy);
      blendOver(out[px], p, alpha);
    }
  }
}

}  // namespace engine::render
