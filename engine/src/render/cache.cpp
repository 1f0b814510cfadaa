// The picture cache: pictures by drawing and scale, text fields by content version, glows by
// what their subtree shows. The least recently drawn pictures go when the cache is over budget.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "render/raster.hpp"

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
  if (waitForSteadyScale_) {
    if (!makeNow(waiting_[key], key.scaleKey)) {
      if (PicturePtr other = standIn(drawing, scale)) return other;
    }
    waiting_.erase(key);
  }
  PicturePtr picture = timed([&] { return rasteriseDrawing(*drawing, scale); });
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
  const bool sameText =
      sameOwner(e.owner, static_cast<const DisplayObject*>(&field)) && e.version == field.contentVersion();
  if (sameText && (e.scaleKey == sk || (waitForSteadyScale_ && e.picture && !makeNow(e.waiting, sk) &&
                                        mayStandIn(*e.picture, scale)))) {
    e.lastUsed = frame_;
    shown(e.scaleKey);
    return e.picture;
  }
  PicturePtr picture = timed([&] { return rasteriseText(field, scale); });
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
  const bool sameOwnerNow = sameOwner(e.owner, &object);
  if (sameOwnerNow && e.version == version && e.scaleKey == sk) {
    e.lastUsed = frame_;
    return e.picture;
  }
  if (sameOwnerNow && waitForSteadyScale_ && e.picture && e.version == version && !makeNow(e.waiting, sk) &&
      mayStandIn(*e.picture, request.scale)) {
    e.lastUsed = frame_;
    shown(e.scaleKey);
    return e.picture;
  }
  PicturePtr picture = timed([&] { return buildGlow(object, request); });
  ++stats().glowsBuilt;
  account(picture, e.picture);
  e = {object.weak_from_this(), version, sk, picture, frame_};
  return picture;
}

template <class Make>
PicturePtr RasterCache::timed(Make make) {
  const auto began = std::chrono::steady_clock::now();
  PicturePtr picture = make();
  rasterSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return picture;
}

bool RasterCache::steady(Waiting& waiting, std::int64_t scaleKey) {
  if (waiting.scaleKey != scaleKey || waiting.last + 1 < frame_) {
    waiting.scaleKey = scaleKey;
    waiting.since = frame_;
  }
  waiting.last = frame_;
  return frame_ - waiting.since >= kSteadyFrames;
}

bool RasterCache::makeNow(Waiting& waiting, std::int64_t scaleKey) {
  return steady(waiting, scaleKey) && rasterSeconds_ < kRasterBudget;
}

PicturePtr RasterCache::standIn(const DrawingPtr& drawing, PictureScale scale) {
  DrawingEntry* best = nullptr;
  std::int64_t bestKey = 0;
  double bestRatio = 0;
  for (const auto& [key, last] : scaleShown_) {
    auto it = drawings_.find({drawing.get(), key});
    if (it == drawings_.end() || !it->second.picture || !sameOwner(it->second.owner, drawing.get())) continue;
    const Picture& p = *it->second.picture;
    const double ratio = std::sqrt(p.scaleX / scale.x * (p.scaleY / scale.y));
    // The smallest step at least as fine as the one asked for, else the finest below it.
    const bool better =
        !best || (ratio >= 1 ? bestRatio < 1 || ratio < bestRatio : bestRatio < 1 && ratio > bestRatio);
    if (better) {
      best = &it->second;
      bestKey = key;
      bestRatio = ratio;
    }
  }
  if (!best || !mayStandIn(*best->picture, scale)) return nullptr;
  best->lastUsed = frame_;
  shown(bestKey);
  return best->picture;
}

bool RasterCache::mayStandIn(const Picture& picture, PictureScale scale) const {
  // Stretched more than twice its size a picture blurs, so a zoom makes a nearer step as it
  // passes each doubling (about one picture an octave); only a frame already over its budget
  // shows the blur for a frame more.
  const bool close = picture.scaleX * kMostStretch >= scale.x && picture.scaleY * kMostStretch >= scale.y;
  return close || rasterSeconds_ >= kRasterBudget;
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
  rasterSeconds_ = 0;
  // Pictures of objects that are gone, and of scale steps nothing is shown at any more (the
  // window's size before a resize, the steps of a finished scale tween), are dropped every
  // second or so. The allocator keeps their memory for the pictures made next, so the process's
  // peak stays that of the busiest scene; handing it back to the system (a heap trim, or pages of
  // their own for large pictures) lowered the whole game's peak by 2 to 3 MB, and cost a frame
  // 1.6 to 1.9 ms or doubled the time to make a large picture.
  if (frame_ % 32 == 0) {
    dropStaleScales();
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      if (frame_ - it->second.last > kStaleScaleFrames) {
        it = waiting_.erase(it);
      } else {
        ++it;
      }
    }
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
  waiting_.clear();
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
void setPicturesWaitForSteadyScale(bool wait) {
  render::RasterCache::shared().setWaitForSteadyScale(wait);
}

}  // namespace engine
