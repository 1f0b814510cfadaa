#pragma once
// The rasteriser: drawings, texts and glows drawn with cairo into pictures. Private to the
// renderer (cairo types stay in here).

#include <cairo.h>

#include <cstdint>
#include <string>

#include "render/picture.hpp"

namespace engine::render {

// --- pictures of one object's content
PicturePtr rasteriseDrawing(const Drawing& drawing, PictureScale scale);
PicturePtr rasteriseText(const TextField& field, PictureScale scale);
// The blurred, coloured shape of `object` and its visible subtree, in the object's local space.
PicturePtr buildGlow(const DisplayObject& object, const GlowRequest& request);
// Changes whenever what `object` and its visible subtree show changes (content, transforms of the
// children, alpha, visibility); the object's own transform is not part of it.
std::uint64_t subtreeSignature(const DisplayObject& object);

// --- drawing into a cairo context (user space = the item's local space)
void drawPrimitive(cairo_t* cr, const Primitive& item);
void drawDrawing(cairo_t* cr, const Drawing& drawing);
// The text set in the game's font, wrapped at words within the box (a gutter of two units on
// each side, as text fields have), lines aligned as the style says, clipped to the box.
void drawTextBox(cairo_t* cr, const std::string& text, const TextStyle& style, const Rect& box);
// What `object` shows and everything visible beneath it, in the object's local space.
void drawSubtree(cairo_t* cr, const DisplayObject& object);
void setCairoMatrix(cairo_t* cr, const Matrix& m);  // multiplies the current transform by m

// The family name passed to cairo for texts.
inline constexpr const char* kFontFamily = "Andika";

// --- pixels
// Where a picture of `bounds` lies at `scale`, padded by `pad` pixels all round, and the scale
// actually used (lowered when the picture would be larger than kMaxPictureSide).
struct PictureGrid {
  int x0 = 0, y0 = 0;  // pixel of the top left corner, in local units times scale
  int width = 0, height = 0;
  PictureScale scale;
};
PictureGrid gridFor(const Rect& bounds, PictureScale scale, int padX, int padY);

// A cairo image surface of the grid, its context set so user space is the local space.
struct CairoTarget {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  explicit CairoTarget(const PictureGrid& grid);
  ~CairoTarget();
  CairoTarget(const CairoTarget&) = delete;
  CairoTarget& operator=(const CairoTarget&) = delete;
  [[nodiscard]] bool ok() const;
};

// Takes a cairo surface's premultiplied pixels as a picture: straight alpha, transparent pixels
// next to coloured ones given their colour.
PicturePtr pictureFromSurface(cairo_surface_t* surface, const PictureGrid& grid);
// Straightens premultiplied ARGB in place.
void unpremultiply(std::vector<std::uint32_t>& pixels);
// Gives each fully transparent pixel with a coloured neighbour the average colour of those
// neighbours (its alpha stays 0).
void bleedEdges(std::vector<std::uint32_t>& pixels, int width, int height);
// Box blur of an alpha mask along rows and then columns, `passes` times each.
void boxBlur(std::vector<std::uint8_t>& mask, int width, int height, int radiusX, int radiusY, int passes);

}  // namespace engine::render
