#pragma once
// Pictures of the display tree.
//
// Drawings and texts are rasterised once, at the scale they are shown at, and kept; every frame
// only composites those pictures under each object's full transform and alpha. The window host
// composites with SDL's renderer (on the GPU where there is one); SoftwareCanvas composites the
// same pictures in memory, with the same blend and bilinear sampling (screenshots, the pause
// screen's snapshot, tests), so a screenshot shows what a player sees.
//
// Nothing here needs a display: a SoftwareCanvas works without a window or a video driver.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/stage.hpp"

namespace engine {

// What the renderer did since the counters were last reset (see resetRenderStats).
struct RenderStats {
  std::uint64_t drawingsRasterised = 0;  // drawing pictures made (cache misses)
  std::uint64_t textsRasterised = 0;     // text field pictures made
  std::uint64_t glowsBuilt = 0;          // blurred glow pictures made
  std::uint64_t texturesUploaded = 0;    // pictures and bitmaps handed to a renderer
  std::uint64_t picturesDrawn = 0;       // pictures composited (each glow counts as one)
  std::uint64_t picturesHidden = 0;      // of those, blended in memory: left out, wholly under opaque ones
  std::uint64_t cachedBytes = 0;         // pixels held by the picture cache now
};

[[nodiscard]] RenderStats renderStats();
void resetRenderStats();
// Drops every cached picture (the next frame rasterises everything again).
void clearPictureCache();
// Upper bound for the picture cache; the least recently drawn pictures go first when it is full.
void setPictureCacheBudget(std::uint64_t bytes);
[[nodiscard]] std::uint64_t pictureCacheBudget();
// For compositors that draw every frame (a window's): while an object's scale moves from step to
// step (a zoom), the picture it has is drawn stretched, and the picture for a new step is made
// once the object stays on that step; and once a frame has spent about 10 ms rasterising, what
// has a picture to stretch waits for the next frame. What was never drawn is made at once. Off
// (the default): every step is made when first shown, as screenshots need.
void setPicturesWaitForSteadyScale(bool wait);
// Blending in memory leaves out what lies under an opaque picture drawn above it (on by default;
// the pixels are the same either way).
void setHiddenPicturesSkipped(bool skip);

// The font family texts are set in, as fontconfig resolves the game's font ("Andika"). When the
// font is not installed this is whatever fontconfig offers instead, and a warning is printed once.
[[nodiscard]] std::string textFontFamily();

// A picture of the display tree in memory.
class SoftwareCanvas {
 public:
  // Throws std::runtime_error when the canvas cannot be made (a size below 1 or out of memory).
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;

  // Fills the whole canvas with a colour.
  void clear(Color ground);
  // Clears to white and draws the stage stretched to the canvas in both directions (exact fit:
  // stageWidth x stageHeight covers the canvas whatever its aspect ratio).
  void draw(Stage& stage);
  // Draws `root` with its own transform, alpha and visibility, as it stands in its parent's
  // space, scaled by scaleX and scaleY, over what the canvas already shows.
  void draw(DisplayObject& root, double scaleX, double scaleY);
  // Draws what `subtree` shows in its own coordinates (its own transform, alpha and visibility
  // left out, as a picture of an object is taken), over what the canvas already shows.
  void drawLocal(DisplayObject& subtree, double scaleX = 1, double scaleY = 1);

  // 0xAARRGGBB, straight alpha; 0 outside the canvas.
  [[nodiscard]] std::uint32_t pixelAt(int x, int y) const;
  [[nodiscard]] BitmapData toBitmap() const;
  // Writes the canvas as a PNG file; false with the reason in `error` when it cannot.
  bool savePng(const std::string& path, std::string& error) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A picture of what `subtree` shows in its own coordinates, width x height pixels at stage scale,
// over an opaque ground: the pause screen's still picture of a scene.
[[nodiscard]] std::shared_ptr<BitmapData> renderSnapshot(DisplayObject& subtree, int width, int height,
                                                         Color ground);

// Writes a PNG of the given bitmap; false with the reason in `error` when it cannot.
bool savePng(const BitmapData& bitmap, const std::string& path, std::string& error);

// Writes screenshots as a grid, `columns` wide, each with its caption beneath it (captions may be
// fewer than shots; the rest have none). Every cell is as large as the largest shot. Returns
// false with the reason in `error` (no shots, a bad column count, a malformed shot, a file that
// cannot be written).
bool writeContactSheet(const std::vector<BitmapData>& shots, const std::vector<std::string>& captions,
                       int columns, const std::string& path, std::string& error);

}  // namespace engine
