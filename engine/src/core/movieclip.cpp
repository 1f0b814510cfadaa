#include "engine/movieclip.hpp"

#include "engine/library.hpp"
#include "engine/runtime.hpp"

namespace engine {

MovieClip::MovieClip() : DisplayObjectContainer(Kind::Clip) {  // owes frame 1's script
  activeSelf_ = true;
  addActive(1);
}

void MovieClip::updateActive() {
  const bool now = (playing_ && totalFrames() > 1) || scriptPending_ || buildPending_;
  if (now == activeSelf_) return;
  activeSelf_ = now;
  addActive(now ? 1 : -1);
}
MovieClip::~MovieClip() = default;

void MovieClip::attachSymbol(SymbolPtr symbol, const AssetLibrary* library) {
  symbol_ = std::move(symbol);
  library_ = library;
  frame_ = 1;
  placed_.clear();
  updateActive();
  for (const auto& [frame, fn] : scripts_) {
    if (frame > totalFrames()) {
      Runtime::current().reportError(symbolName() + ": a frame script is attached to frame " +
                                     std::to_string(frame) + " of " + std::to_string(totalFrames()));
    }
  }
  buildChildren();
  constructed();
  updateActive();
}

std::string MovieClip::symbolName() const {
  return symbol_ ? symbol_->name : "MovieClip";
}

int MovieClip::totalFrames() const {
  return symbol_ ? symbol_->frames : 1;
}

void MovieClip::play() {
  playing_ = true;
  updateActive();
}
void MovieClip::stop() {
  playing_ = false;
  updateActive();
}

// An unknown frame or label resolves to 0, which gotoFrame ignores, so a failed go-to also leaves
// the playing state as it was.
void MovieClip::gotoAndPlay(int frame, std::source_location caller) {
  gotoFrame(resolveFrame(frame, nullptr, caller), true);
}
void MovieClip::gotoAndPlay(const std::string& label, std::source_location caller) {
  gotoFrame(resolveFrame(0, &label, caller), true);
}
void MovieClip::gotoAndStop(int frame, std::source_location caller) {
  gotoFrame(resolveFrame(frame, nullptr, caller), false);
}
void MovieClip::gotoAndStop(const std::string& label, std::source_location caller) {
  gotoFrame(resolveFrame(0, &label, caller), false);
}

void MovieClip::nextFrame() {
  if (frame_ < totalFrames())
    gotoAndStop(frame_ + 1);
  else
    stop();
}

void MovieClip::prevFrame() {
  if (frame_ > 1)
    gotoAndStop(frame_ - 1);
  else
    stop();
}

std::string MovieClip::currentLabel() const {
  return symbol_ ? symbol_->labelAt(frame_) : std::string();
}
std::string MovieClip::currentFrameLabel() const {
  return symbol_ ? symbol_->labelOn(frame_) : std::string();
}
bool MovieClip::hasLabel(const std::string& label) const {
  return symbol_ && symbol_->frameOf(label) != 0;
}

void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
  if (frame < 1) {
    Runtime::current().reportError(symbolName() + ": a frame script cannot go on frame " +
                                   std::to_string(frame));
    return;
  }
  scripts_[frame] = std::move(fn);
}

// Returns the frame (of `label` when given), or 0 after reporting a frame out of range or a
// label this clip lacks.
int MovieClip::resolveFrame(int frame, const std::string* label, std::source_location caller) const {
  if (label) frame = symbol_ ? symbol_->frameOf(*label) : 0;
  if (frame >= 1 && frame <= totalFrames()) return frame;
  const std::string message =
      (name().empty() ? std::string("(unnamed)") : name()) + " (" + symbolName() + ", frame " +
      std::to_string(frame_) + "): " +
      (label ? "no label \"" + *label + "\""
             : "frame " + std::to_string(frame) + " is outside 1.." + std::to_string(totalFrames())) +
      ", asked by " + caller.function_name() + " at " + caller.file_name() + ":" +
      std::to_string(caller.line());
  auto& rt = Runtime::current();
  if (rt.options().strictTimeline) throw ElementError(message);
  rt.reportErrorOnce(symbolName() + "/" + (label ? *label : std::to_string(frame)), message);
  return 0;
}

void MovieClip::gotoFrame(int frame, bool play) {
  if (frame == 0) return;          // reported by resolveFrame
  auto self = shared_from_this();  // a script may drop the last other reference to this clip
  playing_ = play;
  const bool arrives = frame != frame_ || scriptPending_;
  if (frame != frame_ || buildPending_) {
    frame_ = frame;
    buildChildren();  // drops the children whose span ended, builds those whose span began
  }
  buildPending_ = false;
  if (arrives) scriptPending_ = false;
  updateActive();
  if (!arrives) return;  // a go-to to the frame it stands on is no arrival
  runFrameScript();
}

void MovieClip::advancePhase() {
  // A clip that has not yet run the script of the frame it arrived on (a clip just made) stays
  // there this tick, so frame 1 of a new clip is always shown and scripted.
  if (!playing_ || scriptPending_ || totalFrames() <= 1) return;
  frame_ = frame_ == totalFrames() ? 1 : frame_ + 1;
  if (!nextFrameKeepsChildren()) removeEndedChildren();
  scriptPending_ = true;
  buildPending_ = true;
  updateActive();
}

bool MovieClip::nextFrameKeepsChildren() const {
  // The children stand as built for the frame before, and no span begins or ends between them.
  return frame_ > 1 && builtFrame_ == frame_ - 1 &&
         !symbol_->frameChanges().changed[static_cast<std::size_t>(frame_)];
}

void MovieClip::buildPhase() {
  if (!buildPending_) return;
  buildPending_ = false;
  updateActive();
  if (!nextFrameKeepsChildren()) {
    buildChildren();
    return;
  }
  // The same children as on the frame before: only the animated ones move.
  for (const Span* span : symbol_->frameChanges().animated) {
    if (!span->covers(frame_)) continue;
    auto found = placed_.find(span);
    if (found == placed_.end()) continue;
    auto child = found->second.lock();
    if (child && child->parent() == this && !child->transformTakenByCode()) {
      child->applyTimelineTransform(span->transformAt(frame_));
    }
  }
  builtFrame_ = frame_;
}

bool MovieClip::takePendingScript() {
  if (!scriptPending_) return false;
  scriptPending_ = false;
  updateActive();
  return true;
}

void MovieClip::runFrameScript() {
  auto it = scripts_.find(frame_);
  if (it == scripts_.end()) return;
  auto self = shared_from_this();
  auto fn = it->second;  // the script may replace itself
  Runtime::current().guard("frame script", [&] { fn(); });
}

// The keys of placed_ are the addresses of the symbol's spans, so those spans must stay alive and
// must not move while entries exist.
void MovieClip::removeEndedChildren() {
  for (auto it = placed_.begin(); it != placed_.end();) {
    const auto* span = static_cast<const Span*>(it->first);
    if (span->covers(frame_)) {
      ++it;
      continue;
    }
    // A child that code has moved to another parent is left there; only the clip's record of it is
    // dropped.
    if (auto child = it->second.lock(); child && child->parent() == this) removeChild(child.get());
    it = placed_.erase(it);
  }
}

void MovieClip::buildChildren() {
  if (!symbol_) return;
  builtFrame_ = 0;
  const int building = frame_;
  removeEndedChildren();
  for (std::size_t depth = 0; depth < symbol_->layers.size(); ++depth) {
    for (const Span& span : symbol_->layers[depth].spans) {
      if (!span.covers(frame_)) continue;
      auto found = placed_.find(&span);
      if (found == placed_.end()) {
        placed_[&span] = makeChild(span, static_cast<int>(depth));
        continue;
      }
      auto child = found->second.lock();
      if (child && child->parent() == this && span.animated() && !child->transformTakenByCode()) {
        child->applyTimelineTransform(span.transformAt(frame_));
      }
    }
  }
  // Unsure when a child's constructor sent this clip to another frame meanwhile.
  builtFrame_ = frame_ == building ? frame_ : 0;
}

DisplayObjectPtr MovieClip::makeChild(const Span& span, int depth) {
  DisplayObjectPtr child;
  switch (span.kind) {
    case Span::Kind::Drawing:
      child = std::make_shared<Shape>(span.drawing ? span.drawing
                                                   : (library_ ? library_->drawing(span.ref) : nullptr));
      break;
    case Span::Kind::Text:
      child = std::make_shared<TextField>(span.text);
      break;
    case Span::Kind::Instance:
      if (!library_) throw ElementError(symbolName() + ": no library to build " + span.ref);
      child = library_->create(span.ref);
      break;
  }
  child->setName(span.name);
  child->applyTimelineTransform(span.transformAt(frame_));
  child->setVisible(span.visible);
  child->setMouseEnabled(span.mouseEnabled);
  if (child->isContainer())
    static_cast<DisplayObjectContainer*>(child.get())->setMouseChildren(span.mouseChildren);
  if (span.glow) {
    GlowFilter g;
    g.color = span.glow->color;
    g.alpha = span.glow->alpha;
    g.blurX = g.blurY = span.glow->blur;
    g.strength = span.glow->strength;
    child->setGlow(g);
  }
  child->setTimelinePlace({&span, depth});

  // Layers keep their order: the new child goes below the first timeline child of a higher
  // layer, else just above the timeline's topmost child (children added by code stay on top).
  const auto& kids = childList();
  int index = -1, afterTimeline = 0;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const auto& place = kids[i]->timelinePlace();
    if (!place.span) continue;
    if (place.depth > depth) {
      index = static_cast<int>(i);
      break;
    }
    afterTimeline = static_cast<int>(i) + 1;
  }
  addChildAt(child, index >= 0 ? index : afterTimeline);
  return child;
}

}  // namespace engine
