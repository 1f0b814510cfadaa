#pragma once
// A symbol's timeline as data: frames, labels and layers of spans. A span places one drawing, one
// text field or one named instance of another symbol over a range of frames, with a transform at
// each keyframe and an optional motion tween between keyframes.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing.hpp"

namespace engine {

struct Transform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool operator==(const Transform&) const = default;
};

enum class Ease { None, Linear, In, Out };  // None: hold until the next keyframe

struct Keyframe {
  int frame = 1;
  Transform transform;
  Ease tween = Ease::None;  // how the transform moves towards the next keyframe
};

struct GlowSpec {
  Color color;
  double alpha = 1;
  double blur = 6;
  double strength = 2;
};

struct TextFieldSpec {
  std::string text;
  double width = 100, height = 30;
  TextStyle style;
};

struct Span {
  enum class Kind { Drawing, Text, Instance };
  Kind kind = Kind::Drawing;
  int first = 1, last = 1;     // frames, inclusive
  std::string name;            // instance name; may be empty for a drawing
  std::string ref;             // drawing name or symbol name
  DrawingPtr drawing;          // resolved by the loader for Kind::Drawing
  TextFieldSpec text;          // Kind::Text
  std::vector<Keyframe> keys;  // at least one, the first at `first`, ascending
  bool mouseEnabled = true;
  bool mouseChildren = true;
  bool visible = true;
  std::optional<GlowSpec> glow;

  [[nodiscard]] bool covers(int frame) const { return frame >= first && frame <= last; }
  // The transform at `frame` (within the span), interpolating tweened keyframes.
  [[nodiscard]] Transform transformAt(int frame) const;
  // True when the transform changes over the span (so the timeline keeps moving the child).
  [[nodiscard]] bool animated() const;
};

struct Layer {
  std::string name;
  std::vector<Span> spans;  // non-overlapping, ascending
};

struct Symbol {
  std::string name;
  std::string file;  // the asset file it came from, for messages
  int frames = 1;
  std::map<std::string, int> labels;  // label -> frame
  std::vector<Layer> layers;          // bottom first

  // Label standing on exactly this frame, or "".
  [[nodiscard]] std::string labelOn(int frame) const;
  // Label of this frame or of the nearest labelled frame before it, or "".
  [[nodiscard]] std::string labelAt(int frame) const;
  // Frame of a label, or 0 when unknown.
  [[nodiscard]] int frameOf(const std::string& label) const;

  // What a playing clip has to do on arriving at a frame from the one before it, worked out on
  // first use (a symbol is not changed once clips are made of it).
  struct FrameChanges {
    // changed[f]: a span begins at frame f or ended at frame f - 1 (always for frame 1, which a
    // looping clip arrives at from its last frame).
    std::vector<bool> changed;
    std::vector<const Span*> animated;  // the spans whose transform moves, bottom layer first
  };
  [[nodiscard]] const FrameChanges& frameChanges() const;

  // Where frameChanges keeps what it worked out; a copy of the symbol (to be changed) starts
  // without it.
  struct FrameChangesCache {
    mutable std::shared_ptr<const FrameChanges> changes;
    FrameChangesCache() = default;
    FrameChangesCache(const FrameChangesCache&) {}
    FrameChangesCache& operator=(const FrameChangesCache&) {
      changes.reset();
      return *this;
    }
  };
  FrameChangesCache frameChangesCache;
};

using SymbolPtr = std::shared_ptr<const Symbol>;

}  // namespace engine
