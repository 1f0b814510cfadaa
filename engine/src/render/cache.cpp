// The picture cache: pictures by drawing and scale, text fields by content version, glows by
// what their subtree shows. The least recently drawn pictures go when the cache is over budget.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "render/raster.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::render {

namespace {

std::uint64_t glowKey(const DisplayObject& object, const GlowRequest& r) {
  std::uint64_t h = subtreeSignature(object);
  auto mix = [&h](double v) {
    h ^= static_cast<std::uint64_t>(std::llround(v * 4096.0)) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  };
  for (double v : {r.filter.color.r, r.filter.color.g, r.filter.color.b, r.filter.color.a, r.filter.alpha,
                   r.filter.blurX, r.filter.blurY, r.filter.strength, r.blurScaleX, r.blurScaleY}) {
    mix(v);
  }
  return h;
}

// The weak pointer is only the same object's when it is unexpired and points there.
template <class T>
bool sameOwner(const std::weak_ptr<const T>& owner, const T* object) {
  if (owner.expired()) return false;
  return owner.lock().get() == object;
}

}  // namespace

RenderStats& stats() {
  static RenderStats s;
  return s;
}

RasterCache::RasterCache() = default;
RasterCache::~RasterCache() = default;

RasterCache& RasterCache::shared() {
  static RasterCache cache;
  return cache;
}

void RasterCache::account(const PicturePtr& added, const PicturePtr& removed) {
  if (added) bytes_ += added->bytes();
  if (removed) bytes_ -= std::min(bytes_, removed->bytes());
}

PicturePtr RasterCache::drawing(const DrawingPtr& drawing, PictureScale scale) {
  if (!drawing || !scale.valid()) return nullptr;
  const DrawingKey key{drawing.get(), scale.key()};
  shown(key.scaleKey);
  auto it = drawings_.find(key);
  if (it != drawings_.end() && sameOwner(it->second.owner, drawing.get())) {
    it->second.lastUsed = frame_;
    return it->second.picture;
  }
  PicturePtr picture = rasteriseDrawing(*drawing, scale);
  ++stats().drawingsRasterised;
  if (it != drawings_.end()) {
    account(nullptr, it->second.picture);
    it->second = {drawing, picture, frame_};
  } else {
    drawings_.emplace(key, DrawingEntry{drawing, picture, frame_});
  }
  account(picture, nullptr);
  return picture;
}

PicturePtr RasterCache::text(const TextField& field, PictureScale scale) {
  if (!scale.valid()) return nullptr;
  const std::int64_t sk = scale.key();
  shown(sk);
  ObjectEntry& e = texts_[&field];
  if (sameOwner(e.owner, static_cast<const DisplayObject*>(&field)) && e.version == field.contentVersion() &&
      e.scaleKey == sk) {
    e.lastUsed = frame_;
    return e.picture;
  }
  PicturePtr picture = rasteriseText(field, scale);
  ++stats().textsRasterised;
  account(picture, e.picture);
  e = {field.weak_from_this(), field.contentVersion(), sk, picture, frame_};
  return picture;
}

PicturePtr RasterCache::glow(const DisplayObject& object, const GlowRequest& request) {
  if (!request.scale.valid()) return nullptr;
  const std::int64_t sk = request.scale.key();
  shown(sk);
  const std::uint64_t version = glowKey(object, request);
  ObjectEntry& e = glows_[&object];
  if (sameOwner(e.owner, &object) && e.version == version && e.scaleKey == sk) {
    e.lastUsed = frame_;
    return e.picture;
  }
  PicturePtr picture = buildGlow(object, request);
  ++stats().glowsBuilt;
  account(picture, e.picture);
  e = {object.weak_from_this(), version, sk, picture, frame_};
  return picture;
}

void RasterCache::shown(std::int64_t scaleKey) {
  scaleShown_[scaleKey] = frame_;
}

void RasterCache::dropStaleScales() {
  std::unordered_map<std::int64_t, bool> stale;
  for (auto it = scaleShown_.begin(); it != scaleShown_.end();) {
    if (frame_ - it->second > kStaleScaleFrames) {
      stale[it->first] = true;
      it = scaleShown_.erase(it);
    } else {
      ++it;
    }
  }
  if (stale.empty()) return;
  for (auto it = drawings_.begin(); it != drawings_.end();) {
    if (stale.count(it->first.scaleKey)) {
      account(nullptr, it->second.picture);
      it = drawings_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto* map : {&texts_, &glows_}) {
    for (auto it = map->begin(); it != map->end();) {
      if (stale.count(it->second.scaleKey)) {
        account(nullptr, it->second.picture);
        it = map->erase(it);
      } else {
        ++it;
      }
    }
  }
}

void RasterCache::endFrame() {
  ++frame_;
  const std::uint64_t bytesBefore = bytes_;
  // Pictures of objects that are gone, and of scale steps nothing is shown at any more (the
  // window's size before a resize, the steps of a finished scale tween), are dropped every
  // second or so.
  if (frame_ % 32 == 0) {
    if (trimPending_) {
      // The allocator keeps what was freed for later unless asked to give it back, and after a
      // large picture was freed it serves the next ones from that store too; a sweep later, the
      // textures made of the dropped pictures have gone as well.
#ifdef __GLIBC__
      malloc_trim(0);
#endif
      trimPending_ = false;
    }
    dropStaleScales();
    for (auto* map : {&texts_, &glows_}) {
      for (auto it = map->begin(); it != map->end();) {
        if (it->second.owner.expired()) {
          account(nullptr, it->second.picture);
          it = map->erase(it);
        } else {
          ++it;
        }
      }
    }
    for (auto it = drawings_.begin(); it != drawings_.end();) {
      if (it->second.owner.expired()) {
        account(nullptr, it->second.picture);
        it = drawings_.erase(it);
      } else {
        ++it;
      }
    }
  }
  if (bytes_ > budget_) evict();
  if (bytesBefore - std::min(bytesBefore, bytes_) >= kTrimBytes) trimPending_ = true;
  stats().cachedBytes = bytes_;
}

void RasterCache::evict() {
  // Oldest first, never what the frame just drawn used, down to three quarters of the budget.
  struct Candidate {
    std::uint64_t lastUsed;
    int map;
    const void* key;
    DrawingKey drawingKey;
  };
  std::vector<Candidate> candidates;
  const std::uint64_t current = frame_ - 1;
  for (const auto& [k, e] : drawings_) {
    if (e.lastUsed < current) candidates.push_back({e.lastUsed, 0, nullptr, k});
  }
  for (const auto& [k, e] : texts_) {
    if (e.lastUsed < current) candidates.push_back({e.lastUsed, 1, k, {}});
  }
  for (const auto& [k, e] : glows_) {
    if (e.lastUsed < current) candidates.push_back({e.lastUsed, 2, k, {}});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
  const std::uint64_t target = budget_ / 4 * 3;
  for (const auto& c : candidates) {
    if (bytes_ <= target) break;
    if (c.map == 0) {
      auto it = drawings_.find(c.drawingKey);
      account(nullptr, it->second.picture);
      drawings_.erase(it);
    } else {
      auto& map = c.map == 1 ? texts_ : glows_;
      auto it = map.find(static_cast<const DisplayObject*>(c.key));
      account(nullptr, it->second.picture);
      map.erase(it);
    }
  }
}

void RasterCache::clear() {
  scaleShown_.clear();
  drawings_.clear();
  texts_.clear();
  glows_.clear();
  bytes_ = 0;
  stats().cachedBytes = 0;
}

}  // namespace engine::render

namespace engine {

RenderStats renderStats() {
  RenderStats s = render::stats();
  s.cachedBytes = render::RasterCache::shared().bytes();
  return s;
}

void resetRenderStats() {
  render::stats() = RenderStats{};
}
void clearPictureCache() {
  render::RasterCache::shared().clear();
}
void setPictureCacheBudget(std::uint64_t bytes) {
  render::RasterCache::shared().setBudget(bytes);
}
std::uint64_t pictureCacheBudget() {
  return render::RasterCache::shared().budget();
}

}  // namespace engine
