// Drawings into pictures with cairo.

#include "render/raster.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine::render {

namespace {

// Draws vector items and text fields with cairo and turns the result into pictures of
// straight-alpha pixels. rasteriseDrawing and rasteriseText both lay out a pixel grid with
// gridFor, draw through a CairoTarget whose user space is the object's local space, then hand its
// surface to pictureFromSurface, which copies and finishes the pixels. The scale they are given
// can come from pictureScale, which rounds sizes up to fixed steps so that nearby sizes ask for
// the same picture. The state kept between calls here is the atomic counter behind picture ids.
void setColor(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void addStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops) {
  for (const auto& s : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(s.offset, 0.0, 1.0), s.color.r, s.color.g,
                                      s.color.b, s.color.a);
  }
}

// Sets the paint as the source; false when it paints nothing.
bool setPaint(cairo_t* cr, const Paint& paint) {
  switch (paint.kind) {
    case Paint::Kind::None:
      return false;
    case Paint::Kind::Solid:
      if (paint.color.a <= 0) return false;
      setColor(cr, paint.color);
      return true;
    case Paint::Kind::Linear: {
      if (paint.stops.empty()) return false;
      cairo_pattern_t* p = cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
      addStops(p, paint.stops);
      cairo_set_source(cr, p);
      // cairo_set_source took its own reference, so this drops only the local one and the pattern
      // lives on as the context's source.
      cairo_pattern_destroy(p);
      return true;
    }
    case Paint::Kind::Radial: {
      if (paint.stops.empty() || paint.radius <= 0) return false;
      cairo_pattern_t* p = cairo_pattern_create_radial(paint.center.x, paint.center.y, 0, paint.center.x,
                                                       paint.center.y, paint.radius);
      addStops(p, paint.stops);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
      return true;
    }
  }
  return false;
}

// Unlike setPaint, a gradient whose stops are all transparent counts as nothing here. A radial
// gradient with no radius still passes, so drawPrimitive also asks setPaint before it strokes.
bool paintsSomething(const Paint& paint) {
  switch (paint.kind) {
    case Paint::Kind::None:
      return false;
    case Paint::Kind::Solid:
      return paint.color.a > 0;
    case Paint::Kind::Linear:
    case Paint::Kind::Radial:
      return std::any_of(paint.stops.begin(), paint.stops.end(),
                         [](const GradientStop& s) { return s.color.a > 0; });
  }
  return false;
}

bool strokes(const Primitive& p) {
  return p.strokeWidth > 0 && paintsSomething(p.stroke);
}

// Whether the item leaves any mark (hit areas are drawn fully transparent and leave none).
bool visibleItem(const Primitive& p) {
  if (p.alpha <= 0) return false;
  if (p.kind == Primitive::Kind::Text) return !p.text.empty() && p.textStyle.color.a > 0;
  return paintsSomething(p.fill) || strokes(p);
}

void buildPath(cairo_t* cr, const Primitive& p) {
  cairo_new_path(cr);
  switch (p.kind) {
    case Primitive::Kind::Path:
      for (const auto& s : p.path) {
        switch (s.op) {
          case PathSegment::Op::Move:
            cairo_move_to(cr, s.p1.x, s.p1.y);
            break;
          case PathSegment::Op::Line:
            cairo_line_to(cr, s.p1.x, s.p1.y);
            break;
          case PathSegment::Op::Cubic:
            cairo_curve_to(cr, s.p1.x, s.p1.y, s.p2.x, s.p2.y, s.p3.x, s.p3.y);
            break;
          case PathSegment::Op::Close:
            cairo_close_path(cr);
            break;
        }
      }
      break;
    case Primitive::Kind::Rect: {
      const Rect& r = p.rect;
      // The radius is held to half the shorter side so that the corner arcs cannot overlap: a 40
      // by 10 rectangle with cornerRadius 8 gets 5.
      const double radius = std::min({p.cornerRadius, r.width / 2, r.height / 2});
      if (radius <= 0) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        break;
      }
      // Starts without a current point; otherwise cairo_arc would first draw a line from it. The
      // four arcs then run from the top right corner round to the top left, and cairo joins them
      // with the straight sides.
      cairo_new_sub_path(cr);
      cairo_arc(cr, r.right() - radius, r.y + radius, radius, -M_PI / 2, 0);
      cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, M_PI / 2);
      cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, M_PI / 2, M_PI);
      cairo_arc(cr, r.x + radius, r.y + radius, radius, M_PI, 1.5 * M_PI);
      cairo_close_path(cr);
      break;
    }
    case Primitive::Kind::Ellipse: {
      const Rect& r = p.rect;
      // A scale of zero would put the context into an error state, after which cairo ignores all
      // further drawing.
      if (r.width <= 0 || r.height <= 0) break;
      cairo_save(cr);
      cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2);
      cairo_scale(cr, r.width / 2, r.height / 2);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_close_path(cr);
      // The path survives the restore already transformed, while the stretched matrix goes, so a
      // later stroke has the same width all round the ellipse.
      cairo_restore(cr);
      break;
    }
    case Primitive::Kind::Text:
      break;
  }
}

std::atomic<std::uint64_t> pictureIds{1};

}  // namespace

// Finds for each row the stretch from its first to its last pixel with any alpha, and its longest
// fully opaque run, the leftmost on a tie. Alphas 0, 255, 255, 128, 255, 0 give coloured {1, 5}
// and solid {1, 3}. In a fully transparent row begin reaches the width, so coloured is empty.
void measureRows(Picture& picture) {
  picture.rows.assign(static_cast<std::size_t>(std::max(picture.height, 0)), PictureRow{});
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
    PictureRow& r = picture.rows[static_cast<std::size_t>(y)];
    int begin = 0, end = picture.width;
    while (begin < end && (row[begin] >> 24) == 0) ++begin;
    while (end > begin && (row[end - 1] >> 24) == 0) --end;
    r.coloured = {begin, end};
    for (int x = begin; x < end;) {
      if ((row[x] >> 24) != 0xFF) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < end && (row[x] >> 24) == 0xFF) ++x;
      if (x - from > r.solid.end - r.solid.begin) r.solid = {from, x};
    }
  }
}

std::uint64_t nextPictureId() {
  return pictureIds.fetch_add(1);
}

// Rounds a scale up to the next of eight steps per doubling from base: shown 1.5 with base 1 is
// 4.68 steps, so 5, giving about 1.54. The small subtraction keeps a value lying on a step from
// being lifted to the next by rounding error. The negated tests also catch NaN, and the clamp
// limits the result to between 1/1024 and 1024 times base.
double bucketScale(double shown, double base) {
  if (!(shown > 0) || !(base > 0)) return 0;
  const double steps = std::ceil(std::log2(shown / base) * 8.0 - 1e-3);
  return base * std::exp2(std::clamp(steps, -80.0, 80.0) / 8.0);
}

// Packs both scales in units of 1/4096, x in the upper 32 bits and y below, so scales that round
// to the same units share a key.
std::int64_t PictureScale::key() const {
  return std::llround(x * 4096.0) << 32 ^ std::llround(y * 4096.0);
}

PictureScale pictureScale(const Matrix& m, double baseX, double baseY) {
  // Without turn or skew each axis gets its own scale, and abs lets a mirrored object use the same
  // one as its unmirrored twin. Anything else, a quarter turn included, gets one scale for both
  // axes.
  if (std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9) {
    return {bucketScale(std::abs(m.a), baseX), bucketScale(std::abs(m.d), baseY)};
  }
  const double s = bucketScale(m.maxScale(), std::max(baseX, baseY));
  return {s, s};
}

void setCairoMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_transform(cr, &cm);
}

void drawPrimitive(cairo_t* cr, const Primitive& item) {
  if (!visibleItem(item)) return;
  // A translucent item is drawn whole into a group and faded once. Fading fill and stroke
  // separately would let the fill show through the inner half of the stroke.
  const bool group = item.alpha < 1;
  cairo_save(cr);
  if (group) cairo_push_group(cr);
  if (item.kind == Primitive::Kind::Text) {
    drawTextBox(cr, item.text, item.textStyle, item.rect);
  } else {
    buildPath(cr, item);
    cairo_set_fill_rule(cr, item.kind == Primitive::Kind::Path && item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                               : CAIRO_FILL_RULE_WINDING);
    if (setPaint(cr, item.fill)) cairo_fill_preserve(cr);
    if (strokes(item) && setPaint(cr, item.stroke)) {
      cairo_set_line_width(cr, item.strokeWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
    }
    // The path is not part of what cairo_save keeps, so the restore below would leave it behind in
    // the context.
    cairo_new_path(cr);
  }
  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, item.alpha);
  }
  cairo_restore(cr);
}

void drawDrawing(cairo_t* cr, const Drawing& drawing) {
  for (const auto& item : drawing.items) drawPrimitive(cr, item);
}

namespace {

// A pixel position held within a range whose differences an int still holds: a drawing far off
// the stage or scaled past any screen gives a grid that is wrong but whole, never a conversion
// out of range.
int pixelAt(double v) {
  // std::clamp passes NaN through, and converting that to int is undefined.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e8, 1e8));
}

}  // namespace

// Rounds outwards, then pads: x from 0.3 to 10.3 at scale 2 with padX 2 gives x0 = 0 - 2 = -2 and
// a right edge of 21 + 2 = 23, so a width of 25. Callers must draw with the scale in the returned
// grid, as it may be lower than the one asked for.
PictureGrid gridFor(const Rect& bounds, PictureScale scale, int padX, int padY) {
  PictureGrid g;
  g.scale = scale;
  for (int attempt = 0; attempt < 4; ++attempt) {
    g.x0 = pixelAt(std::floor(bounds.x * g.scale.x)) - padX;
    g.y0 = pixelAt(std::floor(bounds.y * g.scale.y)) - padY;
    const int x1 = pixelAt(std::ceil(bounds.right() * g.scale.x)) + padX;
    const int y1 = pixelAt(std::ceil(bounds.bottom() * g.scale.y)) + padY;
    g.width = x1 - g.x0;
    g.height = y1 - g.y0;
    const int side = std::max(g.width, g.height);
    if (side <= kMaxPictureSide) break;
    // Leaves room for the padding, which does not shrink, and for a pixel of rounding at each
    // side. Both axes shrink alike, so the proportions stay.
    const double shrink = static_cast<double>(kMaxPictureSide - 2 * std::max(padX, padY) - 2) / side;
    g.scale.x *= shrink;
    g.scale.y *= shrink;
  }
  g.width = std::clamp(g.width, 1, kMaxPictureSide);
  g.height = std::clamp(g.height, 1, kMaxPictureSide);
  return g;
}

CairoTarget::CairoTarget(const PictureGrid& grid) {
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, grid.width, grid.height);
  cr = cairo_create(surface);
  // cairo applies the later call to points first, so a local point is scaled and then shifted:
  // with scale 2 and x0 = -2, local 0.3 lands at pixel 2.6, just inside the padding.
  cairo_translate(cr, -grid.x0, -grid.y0);
  cairo_scale(cr, grid.scale.x, grid.scale.y);
}

CairoTarget::~CairoTarget() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// cairo reports failure through the status of the objects it returns, not through null, and an
// error sticks, so one check after construction covers both creation and setup.
bool CairoTarget::ok() const {
  return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

void unpremultiply(std::vector<std::uint32_t>& pixels) {
  for (auto& p : pixels) {
    const std::uint32_t a = p >> 24;
    if (a == 255) continue;
    if (a == 0) {
      // Avoids dividing by zero below, and leaves no stray colour for bleedEdges to build on.
      p = 0;
      continue;
    }
    auto chan = [&](int shift) {
      const std::uint32_t v = (p >> shift) & 0xFF;
      // Adding a / 2 rounds to nearest: v = 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
      // cap holds a channel that exceeds its alpha within eight bits.
      return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a);
    };
    p = a << 24 | chan(16) << 16 | chan(8) << 8 | chan(0);
  }
}

// Bilinear sampling of straight-alpha pixels mixes in the colour of transparent neighbours too;
// left black, they would darken the edges of a stretched or turned picture.
void bleedEdges(std::vector<std::uint32_t>& pixels, int width, int height) {
  // Only transparent pixels change, and only coloured ones are read, so one pass in place is exact.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t& p = pixels[static_cast<std::size_t>(y) * width + x];
      if (p >> 24) continue;
      std::uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= height) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= width || (dx == 0 && dy == 0)) continue;
          const std::uint32_t q = pixels[static_cast<std::size_t>(yy) * width + xx];
          if ((q >> 24) == 0) continue;
          r += (q >> 16) & 0xFF;
          g += (q >> 8) & 0xFF;
          b += q & 0xFF;
          ++n;
        }
      }
      if (n) p = (r / n) << 16 | (g / n) << 8 | (b / n);
    }
  }
}

PicturePtr pictureFromSurface(cairo_surface_t* surface, const PictureGrid& grid) {
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  auto picture = std::make_shared<Picture>();
  picture->width = cairo_image_surface_get_width(surface);
  picture->height = cairo_image_surface_get_height(surface);
  picture->scaleX = grid.scale.x;
  picture->scaleY = grid.scale.y;
  // Back from pixels to local units: x0 = -2 at scale 2 puts the picture's left edge at -1.
  picture->originX = grid.x0 / grid.scale.x;
  picture->originY = grid.y0 / grid.scale.y;
  picture->id = nextPictureId();
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  picture->pixels.resize(static_cast<std::size_t>(picture->width) * picture->height);
  for (int y = 0; y < picture->height; ++y) {
    // Copied row by row because cairo's stride may be longer than the row's pixels.
    std::memcpy(&picture->pixels[static_cast<std::size_t>(y) * picture->width],
                data + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(picture->width) * 4);
  }
  // Must come before bleedEdges: it zeroes transparent pixels and would wipe the colours given to
  // them, and the averages need straight colours.
  unpremultiply(picture->pixels);
  bleedEdges(picture->pixels, picture->width, picture->height);
  measureRows(*picture);
  return picture;
}

PicturePtr rasteriseDrawing(const Drawing& drawing, PictureScale scale) {
  // The picture covers only what shows: invisible hit areas take no pixels.
  Drawing shown;
  for (const auto& item : drawing.items) {
    if (visibleItem(item)) shown.items.push_back(item);
  }
  const Rect bounds = shown.bounds();
  // A null result means there is nothing to draw or no usable scale; a failed surface gives null
  // as well.
  if (bounds.empty() || !scale.valid()) return nullptr;
  const PictureGrid grid = gridFor(bounds, scale, 2, 2);
  CairoTarget target(grid);
  if (!target.ok()) return nullptr;
  drawDrawing(target.cr, shown);
  return pictureFromSurface(target.surface, grid);
}

PicturePtr rasteriseText(const TextField& field, PictureScale scale) {
  const Rect box{0, 0, field.width(), field.height()};
  if (box.empty() || field.text().empty() || !scale.valid()) return nullptr;
  const PictureGrid grid = gridFor(box, scale, 2, 2);
  CairoTarget target(grid);
  if (!target.ok()) return nullptr;
  drawTextBox(target.cr, field.text(), field.style(), box);
  return pictureFromSurface(target.surface, grid);
}

}  // namespace engine::render
