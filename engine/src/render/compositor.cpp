// Walking the display tree: transforms and alpha multiplied down, hidden subtrees skipped,
// glows beneath their objects, pictures from the cache.

#include "render/compositor.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

bool degenerate(const Matrix& m) {
  // Written as a negated comparison so that a NaN determinant counts as degenerate too.
  return !(std::abs(m.determinant()) > 1e-12);
}

}  // namespace

Compositor::Compositor(RasterCache& cache) : cache_(cache) {}
Compositor::~Compositor() = default;

void Compositor::drawStage(Stage& stage, int width, int height) {
  clear({1, 1, 1, 1});
  // A stage without a size is taken as 800 x 480, which also keeps the division below from
  // dividing by zero. Each axis scales by itself: 1600 x 480 pixels then give 2 across and 1 down.
  const double sw = stage.stageWidth() > 0 ? stage.stageWidth() : 800;
  const double sh = stage.stageHeight() > 0 ? stage.stageHeight() : 480;
  drawTree(stage, Matrix{width / sw, 0, 0, height / sh, 0, 0}, true);
}

void Compositor::drawTree(const DisplayObject& root, const Matrix& base, bool ownTransform) {
  // Set before any object is drawn, because picture scales and glow blurs below are worked out
  // from these two. Mirroring is dropped by taking absolute values.
  if (upright(base)) {
    baseX_ = std::abs(base.a);
    baseY_ = std::abs(base.d);
  } else {
    baseX_ = baseY_ = base.maxScale();
  }
  if (!(baseX_ > 0) || !(baseY_ > 0)) return;
  setClip(targetBounds(), true);
  if (ownTransform) {
    if (root.visible()) drawObject(root, base * root.matrix(), std::clamp(root.alpha(), 0.0, 1.0));
  } else {
    drawObject(root, base, 1.0);
  }
  treeDrawn();
}

void Compositor::setClip(const Rect& clip, bool whole) {
  // The fields change before the hook runs, so a backend reading clip() there sees the new clip.
  clip_ = clip;
  clipWhole_ = whole;
  clipChanged(whole);
}

Compositor::ClipScope::ClipScope(Compositor& c, const DisplayObject& o, const Matrix& m)
    : c_(c), outer_(c.clip_), outerWhole_(c.clipWhole_) {
  if (!o.isContainer()) return;
  const auto& view = static_cast<const DisplayObjectContainer&>(o).clipRect();
  if (!view) return;
  // Whole device pixels; a turned view cuts along its bounding box.
  const Rect r = m.mapRect(*view);
  // The edges are rounded, not the width, so views that touch still touch: one from 10.4 to 15.7
  // covers pixels 10 to 16, and a neighbour starting at 15.7 starts at 16.
  const double left = std::round(r.x), top = std::round(r.y);
  const Rect cut =
      Rect{left, top, std::round(r.right()) - left, std::round(r.bottom()) - top}.intersected(outer_);
  // Leaves cut_ false, so the clip was never changed and the destructor has nothing to restore.
  if (cut.empty()) {
    hidesAll_ = true;
    return;
  }
  cut_ = true;
  c_.setClip(cut, false);
}

Compositor::ClipScope::~ClipScope() {
  if (cut_) c_.setClip(outer_, outerWhole_);
}

void Compositor::drawObject(const DisplayObject& o, const Matrix& m, double alpha) {
  // Alpha and matrix are multiplied down the tree, so nothing below this object could show either
  // and the whole subtree is skipped.
  if (alpha <= 0 || degenerate(m)) return;
  const ClipScope view(*this, o, m);  // everything a container with a clipRect draws, its glow too
  if (view.hidesAll()) return;
  if (const auto& glow = o.glow()) {
    const GlowRequest request{*glow, pictureScale(m, baseX_, baseY_), baseX_, baseY_};
    drawPicture(cache_.glow(o, request), m, alpha);
  }
  switch (o.kind()) {
    case DisplayObject::Kind::Shape: {
      const auto& drawing = static_cast<const Shape&>(o).drawing();
      if (drawing) drawPicture(cache_.drawing(drawing, pictureScale(m, baseX_, baseY_)), m, alpha);
      return;
    }
    case DisplayObject::Kind::Text:
      drawPicture(cache_.text(static_cast<const TextField&>(o), pictureScale(m, baseX_, baseY_)), m, alpha);
      return;
    case DisplayObject::Kind::Bitmap:
      drawBitmap(static_cast<const Bitmap&>(o).data(), m, alpha);
      return;
    // Every kind not handled above is taken to be a container, which the cast below relies on.
    default:
      break;
  }
  // Children are drawn in list order, so later ones lie over earlier ones.
  for (const auto& c : static_cast<const DisplayObjectContainer&>(o).childList()) {
    if (!c->visible()) continue;
    drawObject(*c, m * c->matrix(), alpha * std::clamp(c->alpha(), 0.0, 1.0));
  }
}

void Compositor::drawPicture(const PicturePtr& p, const Matrix& m, double alpha) {
  if (!p || p->width <= 0 || p->height <= 0) return;
  // Row spans are passed on only when there is one for each pixel row; otherwise the backend gets
  // nullptr, meaning nothing is known about them.
  const PictureRow* rows = p->rows.size() == static_cast<std::size_t>(p->height) ? p->rows.data() : nullptr;
  place({p->id, p, p->pixels.data(), p->width, p->height, rows}, m, p->originX, p->originY, p->localWidth(),
        p->localHeight(), alpha);
}

void Compositor::drawBitmap(const std::shared_ptr<const BitmapData>& data, const Matrix& m, double alpha) {
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->pixels.size() < static_cast<std::size_t>(data->width) * data->height) {
    return;
  }
  // A bitmap keeps its id while the same data is shown; new data, even at a freed address, gets
  // a new one.
  std::uint64_t id = 0;
  auto known = bitmapIds_.find(data.get());
  if (known != bitmapIds_.end() && known->second.owner.lock() == data) id = known->second.id;
  if (id == 0) {
    id = nextPictureId();
    // Replaces any stale entry at this address. The owner is held weakly, so the map does not keep
    // the bitmap alive.
    bitmapIds_[data.get()] = {data, id};
  }
  place({id, data, data->pixels.data(), data->width, data->height}, m, 0, 0, data->width, data->height,
        alpha);
}

void Compositor::place(const Source& source, const Matrix& m, double x, double y, double w, double h,
                       double alpha) {
  // Less than half a step of 8-bit alpha would round to nothing.
  if (alpha * 255.0 < 0.5) return;
  Matrix snapped = m;
  if (upright(m)) {
    // Unrotated pictures land on whole pixels, so a picture made at the size it shows stays sharp.
    const double left = std::min(m.a * x, m.a * (x + w)) + m.tx;
    const double top = std::min(m.d * y, m.d * (y + h)) + m.ty;
    snapped.tx += std::round(left) - left;
    snapped.ty += std::round(top) - top;
  }
  // Off the target (off the stage, or off a snapshot's picture): nothing to draw.
  const Rect box = snapped.mapRect({x, y, w, h});
  const Rect& target = clip_;
  if (box.x >= target.right() || box.right() <= target.x || box.y >= target.bottom() ||
      box.bottom() <= target.y)
    return;
  drawQuad(source, snapped, x, y, w, h, alpha);
  ++stats().picturesDrawn;
}

void Compositor::endFrame() {
  cache_.endFrame();
  ++frame_;
  if (frame_ % 32 != 0) return;
  // Sweeping only every 32nd frame is enough: until then an expired entry does no harm, since
  // drawBitmap compares the owner before using its id.
  for (auto it = bitmapIds_.begin(); it != bitmapIds_.end();) {
    if (it->second.owner.expired()) {
      it = bitmapIds_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render
