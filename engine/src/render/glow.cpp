// The glow filter: the object's shape as an alpha mask, blurred, strengthened and coloured. It
// is drawn beneath the object, so only the part that spills out around the shape shows.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/raster.hpp"

namespace engine::render {

namespace {

bool degenerate(const Matrix& m) {
  return !(std::abs(m.determinant()) > 1e-12);
}

// Paints the bitmap at the local origin, one texel per unit, by way of a temporary surface,
// because cairo wants premultiplied colour and the data is straight.
void drawBitmap(cairo_t* cr, const BitmapData& data) {
  if (data.width <= 0 || data.height <= 0 ||
      data.pixels.size() < static_cast<std::size_t>(data.width) * data.height) {
    return;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, data.width, data.height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return;
  }
  cairo_surface_flush(s);
  unsigned char* out = cairo_image_surface_get_data(s);
  // The stride is in bytes and may exceed width * 4, so the row offset is added before the cast to
  // 32-bit words.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < data.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < data.width; ++x) {
      const std::uint32_t p = data.pixels[static_cast<std::size_t>(y) * data.width + x];
      const std::uint32_t a = p >> 24;
      // Multiplies a channel by alpha, rounded: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      auto pre = [&](int shift) { return ((((p >> shift) & 0xFF) * a + 127) / 255) << shift; };
      row[x] = a << 24 | pre(16) | pre(8) | pre(0);
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  // The context keeps its own reference to its source surface, so only this function's reference
  // is given up.
  cairo_surface_destroy(s);
}

// FNV-1a over 64-bit words.
struct Hasher {
  std::uint64_t h = 0xcbf29ce484222325ull;
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (i * 8)) & 0xFF;
      h *= 0x100000001b3ull;
    }
  }
  // Values are rounded to steps of 1/4096, so 1.5 is hashed as 6144 and jitter far below a step
  // usually leaves the signature alone.
  void add(double v) { add(static_cast<std::uint64_t>(std::llround(v * 4096.0))); }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
};

// Adds what the object shows in its own coordinates. Its own matrix and alpha are left out at the
// root and added by the parent for a child, so moving or fading the glowing object itself keeps
// its glow picture.
void sign(Hasher& h, const DisplayObject& o) {
  h.add(static_cast<std::uint64_t>(o.kind()));
  switch (o.kind()) {
    case DisplayObject::Kind::Shape:
      h.add(static_cast<const Shape&>(o).drawing().get());
      break;
    case DisplayObject::Kind::Text:
    case DisplayObject::Kind::Bitmap:
      h.add(&o);
      h.add(o.contentVersion());
      if (o.kind() == DisplayObject::Kind::Bitmap) h.add(static_cast<const Bitmap&>(o).data().get());
      break;
    default: {
      const auto& children = static_cast<const DisplayObjectContainer&>(o).childList();
      h.add(static_cast<std::uint64_t>(children.size()));
      for (const auto& c : children) {
        // The same test as in drawSubtree: a hidden child's changes do not alter the signature,
        // though the count above includes it.
        if (!c->visible() || c->alpha() <= 0) continue;
        const Matrix m = c->matrix();
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, c->alpha()}) h.add(v);
        sign(h, *c);
      }
    }
  }
}

}  // namespace

std::uint64_t subtreeSignature(const DisplayObject& object) {
  Hasher h;
  sign(h, object);
  return h.h;
}

// Draws the object in its own coordinates at full strength; its own transform and alpha are
// applied later, when the compositor draws the finished glow. Glows of children are not drawn, and
// sign does not track them either.
void drawSubtree(cairo_t* cr, const DisplayObject& o) {
  switch (o.kind()) {
    case DisplayObject::Kind::Shape:
      if (const auto& d = static_cast<const Shape&>(o).drawing()) drawDrawing(cr, *d);
      return;
    case DisplayObject::Kind::Text: {
      const auto& t = static_cast<const TextField&>(o);
      drawTextBox(cr, t.text(), t.style(), {0, 0, t.width(), t.height()});
      return;
    }
    case DisplayObject::Kind::Bitmap:
      if (const auto& data = static_cast<const Bitmap&>(o).data()) drawBitmap(cr, *data);
      return;
    default:
      break;
  }
  for (const auto& c : static_cast<const DisplayObjectContainer&>(o).childList()) {
    if (!c->visible() || c->alpha() <= 0) continue;
    const Matrix m = c->matrix();
    // A matrix without an inverse would put the cairo context into an error state and stop all
    // later drawing on it.
    if (degenerate(m)) continue;
    cairo_save(cr);
    setCairoMatrix(cr, m);
    // A faded child is drawn as a group first and faded once. Two overlapping opaque shapes at
    // alpha 0.5 then give 0.5 where they overlap, not 0.75.
    const bool group = c->alpha() < 1;
    if (group) cairo_push_group(cr);
    drawSubtree(cr, *c);
    if (group) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, c->alpha());
    }
    cairo_restore(cr);
  }
}

// Blurs rows, then columns, with a running sum, so the cost does not grow with the radius. Cells
// beyond the edge count as 0 and the mask fades there. The mask must hold width * height bytes.
void boxBlur(std::vector<std::uint8_t>& mask, int width, int height, int radiusX, int radiusY, int passes) {
  std::vector<std::uint8_t> line;
  auto blurLine = [&](std::uint8_t* base, int count, int step, int radius) {
    if (radius <= 0 || count <= 0) return;
    line.resize(count);
    // The line is copied first because results overwrite the mask while the sum still needs the
    // old values.
    for (int i = 0; i < count; ++i) line[i] = base[static_cast<std::ptrdiff_t>(i) * step];
    const int window = 2 * radius + 1;
    std::uint32_t sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += line[i];
    for (int i = 0; i < count; ++i) {
      // Rounded division by the full window, even at the ends. With radius 1, a lone 255 becomes
      // 85 in three cells.
      base[static_cast<std::ptrdiff_t>(i) * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
      // Slides the window on to cell i + 1: one value enters on the right, one leaves on the left.
      const int add = i + radius + 1, drop = i - radius;
      if (add < count) sum += line[add];
      if (drop >= 0) sum -= line[drop];
    }
  };
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) blurLine(&mask[static_cast<std::size_t>(y) * width], width, 1, radiusX);
    for (int x = 0; x < width; ++x) blurLine(&mask[x], height, width, radiusY);
  }
}

PicturePtr buildGlow(const DisplayObject& object, const GlowRequest& request) {
  const GlowFilter& f = request.filter;
  const Rect bounds = object.localBounds();
  // Nothing would show, so there is no picture; Compositor::drawPicture accepts the null.
  if (bounds.empty() || !request.scale.valid() || f.alpha <= 0 || f.color.a <= 0 || f.strength <= 0)
    return nullptr;

  // Three box passes of radius r come close to a gaussian reaching about 3r pixels out.
  constexpr int kPasses = 3;
  // Blur 6 at 2 pixels per stage unit is 12 pixels, so the radius is 12 / 3 = 4. Three passes
  // carry the shape at most 12 pixels out, and the grid is asked for 12 + 2.
  const int rx = std::max(0, static_cast<int>(std::lround(f.blurX * request.blurScaleX / kPasses)));
  const int ry = std::max(0, static_cast<int>(std::lround(f.blurY * request.blurScaleY / kPasses)));
  const PictureGrid grid = gridFor(bounds, request.scale, kPasses * rx + 2, kPasses * ry + 2);
  CairoTarget target(grid);
  if (!target.ok()) return nullptr;
  drawSubtree(target.cr, object);
  // Cairo may hold drawing back, so it has to be flushed before the pixels are read directly.
  cairo_surface_flush(target.surface);

  const int w = grid.width, h = grid.height;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * h);
  const unsigned char* data = cairo_image_surface_get_data(target.surface);
  const int stride = cairo_image_surface_get_stride(target.surface);
  for (int y = 0; y < h; ++y) {
    // Only the alpha byte is kept: the colours of the object have no effect on its glow.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      mask[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  boxBlur(mask, w, h, rx, ry, kPasses);

  auto picture = std::make_shared<Picture>();
  picture->width = w;
  picture->height = h;
  picture->scaleX = grid.scale.x;
  picture->scaleY = grid.scale.y;
  // The grid's corner is in pixels and the origin in local units: -14 at scale 2 becomes -7.
  picture->originX = grid.x0 / grid.scale.x;
  picture->originY = grid.y0 / grid.scale.y;
  picture->id = nextPictureId();
  auto chan = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
  };
  const std::uint32_t rgb = chan(f.color.r) << 16 | chan(f.color.g) << 8 | chan(f.color.b);
  const double opacity = std::clamp(f.alpha, 0.0, 1.0) * std::clamp(f.color.a, 0.0, 1.0);
  std::uint32_t lut[256];
  // Strength is capped at 1 before opacity applies, so a strong glow never exceeds its own alpha:
  // mask 128 at strength 2 and opacity 0.5 gives 128. Entries with alpha 0 still carry the colour,
  // which filtered lookups at the edge need.
  for (int m = 0; m < 256; ++m) lut[m] = chan(std::min(1.0, m / 255.0 * f.strength) * opacity) << 24 | rgb;
  picture->pixels.resize(mask.size());
  for (std::size_t i = 0; i < mask.size(); ++i) picture->pixels[i] = lut[mask[i]];
  // Runs last, since spans taken from unfinished pixels would make the compositor skip coloured
  // ones.
  measureRows(*picture);
  return picture;
}

}  // namespace engine::render
