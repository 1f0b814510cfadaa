/*
 * Answers what a symbol's timeline holds at a given frame: a span's transform between keyframes,
 * the label in force, and the frames where the set of children changes. Frames count from 1, and a
 * label lookup gives 0 for none. The change table is built on first request and then kept, so it
 * does not follow later edits to the layers.
 */
#include "engine/timeline.hpp"

#include <algorithm>

namespace engine {

namespace {

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

double shape(Ease e, double t) {
  switch (e) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::Linear:
    case Ease::None:
      return t;
  }
  return t;
}

}  // namespace

// Keys must be in ascending frame order, as the last one at or before the frame wins. Frames
// before the first key or after the last take that key's transform. With keys at 1 and 5, frame 3
// gives 2/4 = 0.5, which Ease::In shapes to 0.25.
Transform Span::transformAt(int frame) const {
  if (keys.empty()) return {};
  const Keyframe* from = &keys.front();
  const Keyframe* to = nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].frame <= frame) {
      from = &keys[i];
      to = i + 1 < keys.size() ? &keys[i + 1] : nullptr;
    }
  }
  if (!to || from->tween == Ease::None || frame <= from->frame) return from->transform;
  const double t = shape(from->tween, double(frame - from->frame) / double(to->frame - from->frame));
  const Transform& a = from->transform;
  const Transform& b = to->transform;
  return {lerp(a.x, b.x, t),
          lerp(a.y, b.y, t),
          lerp(a.scaleX, b.scaleX, t),
          lerp(a.scaleY, b.scaleY, t),
          lerp(a.rotation, b.rotation, t),
          lerp(a.alpha, b.alpha, t)};
}

bool Span::animated() const {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (!(keys[i].transform == keys[0].transform)) return true;
  }
  return false;
}

std::string Symbol::labelOn(int frame) const {
  for (const auto& [label, f] : labels) {
    if (f == frame) return label;
  }
  return {};
}

std::string Symbol::labelAt(int frame) const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : labels) {
    if (f <= frame && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  }
  return best;
}

int Symbol::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  return it == labels.end() ? 0 : it->second;
}

const Symbol::FrameChanges& Symbol::frameChanges() const {
  if (frameChangesCache.changes) return *frameChangesCache.changes;
  auto c = std::make_shared<FrameChanges>();
  // Slots run from 0 to frames + 1, so a frame number indexes the table directly.
  c->changed.assign(static_cast<std::size_t>(std::max(frames, 1)) + 2, false);
  c->changed[1] = true;
  for (const Layer& layer : layers) {
    for (const Span& span : layer.spans) {
      if (span.first >= 1 && span.first <= frames) c->changed[static_cast<std::size_t>(span.first)] = true;
      // A change falls on the frame after the last one covered: a span ending on 4 of 10 marks 5,
      // while one ending on 10 marks nothing, as frame 1 is always marked.
      if (span.last >= 0 && span.last < frames) c->changed[static_cast<std::size_t>(span.last) + 1] = true;
      if (span.animated()) c->animated.push_back(&span);
    }
  }
  frameChangesCache.changes = std::move(c);
  return *frameChangesCache.changes;
}

}  // namespace engine
