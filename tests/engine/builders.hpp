/*
 * Free functions here make drawings and timeline spans in memory, and a chained builder gathers
 * spans into the layers of a symbol, which it then hands to an asset library. The span helpers
 * share one routine that writes a single keyframe at the span's first frame, so a test that wants
 * motion edits that key and adds another. A symbol is added under its name, and tests then create
 * clips from the library by that name.
 */
#pragma once
// Small builders for symbols and drawings made in code, so engine tests and benchmarks need no
// asset files.

#include <memory>
#include <string>
#include <vector>

#include "engine/drawing.hpp"
#include "engine/library.hpp"
#include "engine/timeline.hpp"

namespace testing_support {

inline engine::DrawingPtr box(double x, double y, double w, double h, engine::Color c = {1, 0, 0, 1}) {
  auto d = std::make_shared<engine::Drawing>();
  d->name = "box";
  engine::Primitive p;
  p.kind = engine::Primitive::Kind::Rect;
  p.rect = {x, y, w, h};
  p.fill.kind = engine::Paint::Kind::Solid;
  p.fill.color = c;
  d->items.push_back(p);
  return d;
}

// A round blob, the benchmarks' stand-in for a character's part.
inline std::shared_ptr<engine::Drawing> blob() {
  auto d = std::make_shared<engine::Drawing>();
  d->name = "blob";
  engine::Primitive p;
  p.kind = engine::Primitive::Kind::Ellipse;
  p.rect = {-10, -10, 20, 20};
  p.fill.kind = engine::Paint::Kind::Solid;
  d->items.push_back(p);
  return d;
}

// The lone key sits on `first` with Ease::None, so keys.front() is valid on a span made here.
inline engine::Span placed(engine::Span::Kind kind, std::string name, std::string ref, int first, int last,
                           engine::Transform at = {}) {
  engine::Span s;
  s.kind = kind;
  s.name = std::move(name);
  s.ref = std::move(ref);
  s.first = first;
  s.last = last;
  s.keys.push_back({first, at, engine::Ease::None});
  return s;
}

inline engine::Span instance(std::string name, std::string symbol, int first, int last,
                             engine::Transform at = {}) {
  return placed(engine::Span::Kind::Instance, std::move(name), std::move(symbol), first, last, at);
}

inline engine::Span text(std::string name, int first, int last, std::string initial = "") {
  auto s = placed(engine::Span::Kind::Text, std::move(name), "", first, last);
  s.text.text = std::move(initial);
  return s;
}

// The name is read from d before d is moved into the span; a null drawing gives an empty ref.
inline engine::Span drawing(std::string name, engine::DrawingPtr d, int first, int last,
                            engine::Transform at = {}) {
  auto s = placed(engine::Span::Kind::Drawing, std::move(name), d ? d->name : "", first, last, at);
  s.drawing = std::move(d);
  return s;
}

class SymbolBuilder {
 public:
  SymbolBuilder(std::string name, int frames) : s_(std::make_shared<engine::Symbol>()) {
    s_->name = std::move(name);
    s_->file = "test";
    s_->frames = frames;
  }
  SymbolBuilder& label(const std::string& l, int frame) {
    s_->labels[l] = frame;
    return *this;
  }
  // Layers are named by the count before the push, so the first is "layer0" and the next "layer1".
  SymbolBuilder& layer(std::vector<engine::Span> spans) {
    s_->layers.push_back({"layer" + std::to_string(s_->layers.size()), std::move(spans)});
    return *this;
  }
  // The builder keeps its pointer, so later calls on it write to the same Symbol object.
  void into(engine::AssetLibrary& lib) { lib.addSymbol(s_); }

 private:
  std::shared_ptr<engine::Symbol> s_;
};

}  // namespace testing_support
