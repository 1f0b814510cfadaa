// The software canvas (screenshots, snapshots, tests), PNG files and contact sheets.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/render.hpp"
#include "render/pixel_compositor.hpp"
#include "render/raster.hpp"

namespace engine {

namespace {

// Why a file could not be written there, when it can be told before trying.
std::string folderProblem(const std::string& path) {
  namespace fs = std::filesystem;
  // The error_code overloads report failure instead of throwing, so a folder that cannot be
  // queried simply counts as not existing.
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has no parent part and lands in the current folder, so there is nothing to
  // check.
  if (parent.empty()) return "";
  if (!fs::exists(parent, ec)) return "the folder " + parent.string() + " does not exist";
  if (!fs::is_directory(parent, ec)) return parent.string() + " is not a folder";
  return "";
}

// Straight ARGB rows into a new cairo surface (premultiplied).
cairo_surface_t* surfaceFrom(const std::uint32_t* pixels, int width, int height, std::size_t rowPixels) {
  // The caller owns the result and must destroy it, even when creation failed: the failed surface
  // is handed back with its status set, and writePng turns that status into a message.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    // Cairo's stride is in bytes and may include padding, while rowPixels counts pixels, so the
    // two row starts are worked out separately.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    const std::uint32_t* in = pixels + static_cast<std::size_t>(y) * rowPixels;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = in[x];
      const std::uint32_t a = p >> 24;
      if (a == 255) {
        row[x] = p;
        continue;
      }
      // Multiplies one channel by alpha, rounds to nearest and puts it back in its place.
      // 0x80FF4000 has alpha 128: red gives (255 * 128 + 127) / 255 = 128 and green (64 * 128 +
      // 127) / 255 = 32, so the pixel becomes 0x80802000. With alpha 0 every channel drops to 0,
      // whatever colour the clear pixel carried.
      auto pre = [&](int shift) { return ((((p >> shift) & 0xFF) * a + 127) / 255) << shift; };
      row[x] = a << 24 | pre(16) | pre(8) | pre(0);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// Sets error only when it returns false, and leaves destroying the surface to the caller on every
// path.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error =
        "cannot make the picture for " + path + ": " + cairo_status_to_string(cairo_surface_status(surface));
    return false;
  }
  if (const std::string problem = folderProblem(path); !problem.empty()) {
    error = "cannot write " + path + ": " + problem;
    return false;
  }
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- SoftwareCanvas

struct SoftwareCanvas::Impl {
  int width, height;
  // Must stay declared before compositor, which is constructed from pixels.data(), and must not be
  // resized afterwards, or the compositor would draw into freed memory.
  std::vector<std::uint32_t> pixels;
  render::PixelCompositor compositor;
  Impl(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h), compositor(pixels.data(), w, h) {}
};

SoftwareCanvas::SoftwareCanvas(int width, int height) {
  // Checked before Impl allocates: at 4 bytes a pixel, the largest canvas allowed already takes 1
  // GiB.
  if (width < 1 || height < 1 || width > 16384 || height > 16384) {
    throw std::runtime_error("a canvas of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels cannot be made (each side from 1 to 16384)");
  }
  impl_ = std::make_unique<Impl>(width, height);
  clear({1, 1, 1, 1});
}

SoftwareCanvas::~SoftwareCanvas() = default;

int SoftwareCanvas::width() const {
  return impl_->width;
}
int SoftwareCanvas::height() const {
  return impl_->height;
}

void SoftwareCanvas::clear(Color ground) {
  impl_->compositor.clear(ground);
}

// drawStage clears to white first, so a ground set with clear() is lost here; the two tree draws
// below paint over whatever the canvas already holds.
void SoftwareCanvas::draw(Stage& stage) {
  impl_->compositor.drawStage(stage, width(), height());
  impl_->compositor.endFrame();
}

void SoftwareCanvas::draw(DisplayObject& root, double scaleX, double scaleY) {
  impl_->compositor.drawTree(root, Matrix{scaleX, 0, 0, scaleY, 0, 0}, true);
  impl_->compositor.endFrame();
}

// The subtree's own position, alpha and visibility are ignored, so even a hidden object is drawn,
// with its local origin at the canvas's top left corner.
void SoftwareCanvas::drawLocal(DisplayObject& subtree, double scaleX, double scaleY) {
  impl_->compositor.drawTree(subtree, Matrix{scaleX, 0, 0, scaleY, 0, 0}, false);
  impl_->compositor.endFrame();
}

std::uint32_t SoftwareCanvas::pixelAt(int x, int y) const {
  // Outside the canvas the answer is 0, which cannot be told from a fully transparent pixel.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  return impl_->pixels[static_cast<std::size_t>(y) * width() + x];
}

BitmapData SoftwareCanvas::toBitmap() const {
  return {width(), height(), impl_->pixels};
}

bool SoftwareCanvas::savePng(const std::string& path, std::string& error) const {
  cairo_surface_t* s =
      surfaceFrom(impl_->pixels.data(), width(), height(), static_cast<std::size_t>(width()));
  const bool ok = writePng(s, path, error);
  cairo_surface_destroy(s);
  return ok;
}

// ---------------------------------------------------------------- snapshots and files

std::shared_ptr<BitmapData> renderSnapshot(DisplayObject& subtree, int width, int height, Color ground) {
  // Throws for a size outside 1 to 16384, as the constructor does; its white ground is then
  // replaced by the one asked for.
  SoftwareCanvas canvas(width, height);
  canvas.clear(ground);
  canvas.drawLocal(subtree);
  return std::make_shared<BitmapData>(canvas.toBitmap());
}

bool savePng(const BitmapData& bitmap, const std::string& path, std::string& error) {
  // surfaceFrom reads width * height pixels without checking, so the data must match the stated
  // size before it gets there.
  if (bitmap.width < 1 || bitmap.height < 1 ||
      bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
    error = "cannot write " + path + ": the picture is " + std::to_string(bitmap.width) + " x " +
            std::to_string(bitmap.height) + " pixels with " + std::to_string(bitmap.pixels.size()) +
            " pixels of data";
    return false;
  }
  cairo_surface_t* s = surfaceFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width);
  const bool ok = writePng(s, path, error);
  cairo_surface_destroy(s);
  return ok;
}

bool writeContactSheet(const std::vector<BitmapData>& shots, const std::vector<std::string>& captions,
                       int columns, const std::string& path, std::string& error) {
  const std::string what = "contact sheet " + path + ": ";
  if (shots.empty()) {
    error = what + "no screenshots to put on it";
    return false;
  }
  if (columns < 1) {
    error = what + "the column count must be at least 1, not " + std::to_string(columns);
    return false;
  }
  // Fewer captions than screenshots is fine, the rest stay bare; more would have no picture to
  // belong to.
  if (captions.size() > shots.size()) {
    error = what + std::to_string(captions.size()) + " captions for " + std::to_string(shots.size()) +
            " screenshots";
    return false;
  }
  int cellW = 0, cellH = 0;
  // Every shot is checked before anything is drawn, and the largest width and height found set one
  // cell size for the whole grid.
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const BitmapData& b = shots[i];
    if (b.width < 1 || b.height < 1 || b.pixels.size() != static_cast<std::size_t>(b.width) * b.height) {
      error = what + "screenshot " + std::to_string(i + 1) + " is malformed (" + std::to_string(b.width) +
              " x " + std::to_string(b.height) + " with " + std::to_string(b.pixels.size()) + " pixels)";
      return false;
    }
    cellW = std::max(cellW, b.width);
    cellH = std::max(cellH, b.height);
  }
  constexpr int kGap = 8, kCaption = 28;
  // Never more columns than shots, so no empty columns widen the sheet. Five shots of 100 x 50 in
  // 3 columns need (5 + 2) / 3 = 2 rows, and the sheet is 8 + 3 * 108 = 332 by 8 + 2 * 86 = 180
  // pixels.
  const int cols = std::min<int>(columns, static_cast<int>(shots.size()));
  const int rows = static_cast<int>((shots.size() + cols - 1) / cols);
  const int sheetW = kGap + cols * (cellW + kGap);
  const int sheetH = kGap + rows * (cellH + kCaption + kGap);
  // Cairo's image surfaces go no further than 32767 pixels a side; testing here gives a message
  // that says what to change.
  if (sheetW > 32767 || sheetH > 32767) {
    error = what + "a sheet of " + std::to_string(sheetW) + " x " + std::to_string(sheetH) +
            " pixels is too large (use more or fewer columns)";
    return false;
  }

  // No status is tested here: cairo ignores drawing on a failed surface, and writePng reports the
  // failure at the end.
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.82, 0.84, 0.86);
  cairo_paint(cr);
  TextStyle style;
  style.size = 16;
  style.color = {0.1, 0.1, 0.15, 1};
  style.align = TextAlign::Center;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    const int x = kGap + col * (cellW + kGap), y = kGap + row * (cellH + kCaption + kGap);
    cairo_surface_t* shot =
        surfaceFrom(shots[i].pixels.data(), shots[i].width, shots[i].height, shots[i].width);
    // The shot goes unscaled into the top left corner of its cell. Painting touches only its own
    // area, since a surface source is transparent beyond its edges.
    cairo_set_source_surface(cr, shot, x, y);
    cairo_paint(cr);
    // The context keeps its own reference to its source, so this one can go at once.
    cairo_surface_destroy(shot);
    // The caption hangs below the cell, not below the shot, so captions line up along a row even
    // under shorter shots. With 50 pixel cells the first row starts at 8, its captions fill 60 to
    // 86, and the next row starts at 94.
    if (i < captions.size() && !captions[i].empty()) {
      render::drawTextBox(cr, captions[i], style,
                          {static_cast<double>(x), static_cast<double>(y + cellH + 2),
                           static_cast<double>(cellW), static_cast<double>(kCaption - 2)});
    }
  }
  cairo_destroy(cr);
  const bool ok = writePng(sheet, path, error);
  cairo_surface_destroy(sheet);
  if (!ok) error = what + error;
  return ok;
}

}  // namespace engine
