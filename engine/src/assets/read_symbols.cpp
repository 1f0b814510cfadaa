// Reading the "symbols" table of an asset file: frames, labels, layers, spans and keys.

#include <algorithm>
#include <climits>

#include "reader.hpp"

namespace engine::loading {

// Turns each entry of the table into a Symbol. The frame count comes first because labels and
// spans are checked against it, then the layers with their spans and keys, and last the names
// across all layers. Frames count from 1 and ranges include both ends. Faults are collected in the
// batch, and broken parts are mostly kept in a harmless form so that the rest is still checked. A
// span that shows a drawing or a symbol leaves a reference in the batch, addressed by its layer
// and span positions, which therefore have to match the order of the lists.
void FileReader::readSymbol(const std::string& symbolName, const json& s, const std::string& path) {
  if (!name(symbolName, path, "symbol")) return;
  auto symbol = std::make_shared<Symbol>();
  symbol->name = symbolName;
  symbol->file = file_;
  // References hold a plain pointer to this symbol, so the batch keeps an owner of its own,
  // whatever becomes of the definition below.
  batch_.read.push_back(symbol);
  if (object(s, path, {"frames", "labels", "layers"}, "a symbol (an object with frames, labels, layers)")) {
    // With a bad frame count the range checks below would only add noise: they are skipped.
    int frames = 1;
    bool framesKnown = true;
    if (const json* f = find(s, "frames")) {
      framesKnown = wholeNumber(*f, path + "/frames", frames);
      if (framesKnown && frames < 1) {
        fault(path + "/frames", "a symbol has at least 1 frame");
        framesKnown = false;
      } else if (framesKnown && frames > kMaxSymbolFrames) {
        fault(path + "/frames", "a symbol has at most " + std::to_string(kMaxSymbolFrames) +
                                    " frames, found " + std::to_string(frames));
        framesKnown = false;
      }
    }
    symbol->frames = framesKnown ? frames : 1;
    // With no usable count the upper limit is lifted, but the other checks stay: a span 5..900
    // passes, while 0..3 is still a fault.
    const int limit = framesKnown ? frames : INT_MAX;
    readLabels(s, path, limit, *symbol);
    if (const json* layers = find(s, "layers")) {
      if (!layers->is_array()) {
        fault(path + "/layers", "expected an array of layers, found " + typeName(*layers));
      } else {
        for (std::size_t i = 0; i < layers->size(); ++i) {
          // The layer is appended only after it has been read, so during the call
          // symbol.layers.size() is the position it will get. readLayer() relies on that for its
          // references.
          symbol->layers.push_back(readLayer((*layers)[i], path + "/layers" + step(i), limit, *symbol));
        }
        // Runs after all layers are in place: it compares spans of different layers and points
        // into the list.
        checkNames(*symbol, path);
      }
    }
  }
  define(batch_.symbols, symbolName, {nullptr, symbol, file_}, path, "symbol",
         LibraryLoading::symbolLoaded(library_, symbolName));
}

void FileReader::readLabels(const json& s, const std::string& path, int limit, Symbol& symbol) {
  const json* labels = find(s, "labels");
  if (!labels) return;
  if (!labels->is_object()) {
    fault(path + "/labels", "expected an object of label -> frame, found " + typeName(*labels));
    return;
  }
  // The labels by frame, kept to find a second label on a frame that already has one.
  std::map<int, std::string> onFrame;
  for (const auto& [label, v] : labels->items()) {
    const std::string lp = path + "/labels" + step(label);
    int frame = 0;
    if (!name(label, lp, "label") || !wholeNumber(v, lp, frame)) continue;
    if (frame < 1 || frame > limit) {
      fault(lp, "label " + inQuotes(label) + " is on frame " + std::to_string(frame) +
                    ", outside the symbol's frames 1.." + std::to_string(limit));
      continue;
    }
    // emplace() leaves an existing entry as it is. With "start" and "intro" both on frame 1, the
    // one met first is kept and named in the fault of the other.
    if (auto [it, fresh] = onFrame.emplace(frame, label); !fresh) {
      fault(lp, "label " + inQuotes(label) + " is on frame " + std::to_string(frame) +
                    ", which already has label " + inQuotes(it->second));
      continue;
    }
    symbol.labels[label] = frame;
  }
}

// A layer that fails early is returned as far as it was read and still appended, so the positions
// of the later layers match the file.
Layer FileReader::readLayer(const json& l, const std::string& path, int limit, Symbol& symbol) {
  Layer layer;
  if (!object(l, path, {"name", "spans"}, "a layer (an object with name and spans)")) return layer;
  string(l, "name", path, layer.name);
  const json* spans = find(l, "spans");
  if (!spans) {
    fault(path, "a layer needs \"spans\"");
    return layer;
  }
  if (!spans->is_array()) {
    fault(path + "/spans", "expected an array of spans, found " + typeName(*spans));
    return layer;
  }
  // Zero lies before every valid frame, so the first span of a layer cannot fail the overlap test.
  int lastFrame = 0;
  for (std::size_t i = 0; i < spans->size(); ++i) {
    const std::string sp = path + "/spans" + step(i);
    Span span;
    std::string refKey;
    // A broken span is kept, covering no frame, so that what it refers to is still checked.
    if (!readSpan((*spans)[i], sp, limit, span, refKey)) {
      // The range 1..0 is the mark of a broken span: it covers no frame, and the code below and
      // checkNames() recognise it by last being less than first.
      span.first = 1;
      span.last = 0;
    } else if (span.first <= lastFrame) {
      fault(sp + "/frames", "frames " + std::to_string(span.first) + ".." + std::to_string(span.last) +
                                " overlap or come before the layer's span ending on frame " +
                                std::to_string(lastFrame) +
                                " (spans in a layer go in frame order without overlapping)");
    }
    // The maximum matters when a span lies inside an earlier one. After 1..10 and 3..5 the end
    // stays at 10, so 8..12 is still reported.
    if (span.last >= span.first) lastFrame = std::max(lastFrame, span.last);
    if (!refKey.empty()) {
      // Both positions are taken before the span and the layer are appended, so each size is the
      // index the item is about to get. Appending first would make the reference point one too
      // far.
      batch_.references.push_back(
          {file_, sp + "/" + refKey, &symbol, symbol.layers.size(), layer.spans.size()});
    }
    layer.spans.push_back(std::move(span));
  }
  return layer;
}

// Returns false when the span is too broken to keep (its faults are reported).
bool FileReader::readSpan(const json& s, const std::string& path, int limit, Span& span,
                          std::string& refKey) {
  if (!object(s, path,
              {"frames", "drawing", "symbol", "text", "name", "at", "keys", "mouseEnabled", "mouseChildren",
               "visible", "glow"},
              "a span (an object with frames and one of drawing, symbol, text)")) {
    return false;
  }
  // A bad range does not end the reading. The result is kept so that the contents, name and keys
  // are checked as well.
  bool ok = readFrames(s, path, limit, span);

  std::vector<const char*> contents;
  for (const char* k : {"drawing", "symbol", "text"}) {
    if (s.contains(k)) contents.push_back(k);
  }
  // No content and several contents are both faults, and with three only the first two are named.
  if (contents.size() != 1) {
    fault(path, contents.empty() ? "a span needs one of drawing, symbol, text"
                                 : std::string("a span shows one of drawing, symbol, text, not both ") +
                                       contents[0] + " and " + contents[1]);
    ok = false;
  } else if (contents[0] == std::string("text")) {
    span.kind = Span::Kind::Text;
    const json& t = s["text"];
    const std::string tp = path + "/text";
    if (object(t, tp, {"text", "width", "height", "size", "color", "align", "bold"}, "a text field")) {
      string(t, "text", tp, span.text.text);
      number(t, "width", tp, span.text.width, 0, kMaxCoordinate);
      number(t, "height", tp, span.text.height, 0, kMaxCoordinate);
      readTextStyle(t, tp, span.text.style);
    }
  } else {
    // The literal is wrapped in std::string so that the text is compared. Two plain character
    // pointers would be compared by address.
    span.kind = contents[0] == std::string("drawing") ? Span::Kind::Drawing : Span::Kind::Instance;
    // The key is handed back only for a usable name, so a text span or a bad name makes no
    // reference to resolve.
    if (string(s, contents[0], path, span.ref) && name(span.ref, path + "/" + contents[0], contents[0])) {
      refKey = contents[0];
    }
  }

  if (string(s, "name", path, span.name)) {
    if (span.name.empty())
      fault(path + "/name", "an empty name (leave \"name\" out for an unnamed span)");
    else if (span.name.find('.') != std::string::npos) {
      // splitPath() cuts at every dot, so a child with a dot in its name could not be reached by
      // path.
      fault(path + "/name", "an instance name cannot hold a dot (dots separate the steps of a path)");
    }
  }
  boolean(s, "mouseEnabled", path, span.mouseEnabled);
  boolean(s, "visible", path, span.visible);
  // Has to come after the contents are read, since those decide the kind tested here.
  if (boolean(s, "mouseChildren", path, span.mouseChildren) && span.kind != Span::Kind::Instance) {
    fault(path + "/mouseChildren", "mouseChildren belongs on a symbol span (only clips have children)");
  }
  if (const json* g = find(s, "glow")) readGlow(*g, path + "/glow", span);
  // Comes last because the keys are placed against the span's first frame, and `ok` says whether
  // that range can be relied on.
  readKeys(s, path, span, ok);
  return ok;
}

// Fills in both ends of the range and stops at the first fault. A single number stands for one
// frame: 7 becomes 7..7.
bool FileReader::readFrames(const json& s, const std::string& path, int limit, Span& span) {
  const json* f = find(s, "frames");
  const std::string fp = path + "/frames";
  if (!f) {
    fault(path, "a span needs \"frames\": [first, last] or one frame");
    return false;
  }
  if (f->is_array()) {
    if (f->size() != 2) {
      fault(fp, "expected [first, last], found an array of " + std::to_string(f->size()) + " items");
      return false;
    }
    if (!wholeNumber((*f)[0], fp + "/0", span.first) || !wholeNumber((*f)[1], fp + "/1", span.last))
      return false;
  } else {
    if (!wholeNumber(*f, fp, span.first)) return false;
    span.last = span.first;
  }
  const std::string range = std::to_string(span.first) + ".." + std::to_string(span.last);
  // Order is tested before the limits, so the next test needs only the first frame at the low end
  // and the last frame at the high end. With a limit of 20, 5..24 fails there.
  if (span.first > span.last) {
    fault(fp, "frames " + range + " end before they begin");
    return false;
  }
  if (span.first < 1 || span.last > limit) {
    fault(fp, "frames " + range + " go beyond the symbol's frames 1.." + std::to_string(limit));
    return false;
  }
  return true;
}

void FileReader::readGlow(const json& g, const std::string& path, Span& span) {
  if (!object(g, path, {"color", "alpha", "blur", "strength"}, "a glow")) return;
  GlowSpec glow;
  if (!g.contains("color")) fault(path, "a glow needs a \"color\"");
  colorField(g, "color", path, glow.color);
  number(g, "alpha", path, glow.alpha, 0, 1);
  number(g, "blur", path, glow.blur, 0, kMaxGlow);
  number(g, "strength", path, glow.strength, 0, kMaxGlow);
  span.glow = glow;
}

// Reads the transform fields of `at` or of a key over `t` (fields left out stay as they are).
void FileReader::readTransform(const json& v, const std::string& path, Transform& t) {
  number(v, "x", path, t.x);
  number(v, "y", path, t.y);
  // Has no value until number() reports that it read one, so it is used only inside the condition.
  double scale;
  if (number(v, "scale", path, scale, -kMaxScale, kMaxScale)) {
    if (v.contains("scaleX") || v.contains("scaleY"))
      fault(path + "/scale", "give scale or scaleX and scaleY, not both");
    // One scale sets both axes.
    t.scaleX = t.scaleY = scale;
  }
  number(v, "scaleX", path, t.scaleX, -kMaxScale, kMaxScale);
  number(v, "scaleY", path, t.scaleY, -kMaxScale, kMaxScale);
  number(v, "rotation", path, t.rotation, -kMaxRotation, kMaxRotation);
  number(v, "alpha", path, t.alpha, 0, 1);
}

// Every way out leaves the span with at least one key, so later code can count on a first one.
void FileReader::readKeys(const json& s, const std::string& path, Span& span, bool framesGood) {
  const json* at = find(s, "at");
  const json* keys = find(s, "keys");
  if (at && keys) fault(path, "a span has \"at\" or \"keys\", not both");
  if (!keys) {
    // Without "keys" the span gets a single key on its first frame, with the transform of "at" or
    // the default one, and no tween.
    Keyframe k{span.first, {}, Ease::None};
    if (at && object(*at, path + "/at", {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha"},
                     "a transform")) {
      readTransform(*at, path + "/at", k.transform);
    }
    span.keys.push_back(k);
    return;
  }
  if (!keys->is_array() || keys->empty()) {
    fault(path + "/keys", "expected an array of keys, found " +
                              (keys->is_array() ? std::string("an empty array") : typeName(*keys)));
    span.keys.push_back({span.first, {}, Ease::None});
    return;
  }
  // Declared outside the loop so that values carry over: after a key with x 10, y 5, a key giving
  // only x 20 stands at 20, 5. Setting scaleX alone likewise keeps the scaleY reached before.
  Transform t;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const json& k = (*keys)[i];
    const std::string kp = path + "/keys" + step(i);
    if (!object(k, kp, {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween"},
                "a key"))
      continue;
    Keyframe key;
    const json* f = find(k, "frame");
    if (!f) {
      fault(kp, "a key needs a \"frame\"");
      continue;
    }
    // Leaves before the transform is read, so the values of a key without a usable frame do not
    // carry over into the next key.
    if (!wholeNumber(*f, kp + "/frame", key.frame)) continue;
    readTransform(k, kp, t);  // a field left out keeps the value of the key before
    key.transform = t;
    std::string tween;
    if (string(k, "tween", kp, tween)) {
      if (tween == "linear")
        key.tween = Ease::Linear;
      else if (tween == "in")
        key.tween = Ease::In;
      else if (tween == "out")
        key.tween = Ease::Out;
      else if (tween != "none")
        fault(kp + "/tween", "unknown tween " + inQuotes(tween) + " (none, linear, in or out)");
      // Judged by the position in the array, as skipped keys are not in span.keys.
      if (i + 1 == keys->size() && key.tween != Ease::None) {
        fault(kp + "/tween", "the last key has a tween, but no key follows it to move towards");
      }
    }
    // If the span was already found faulty, comparing its keys with its range would only add
    // further faults.
    if (framesGood) {
      const std::string frame = std::to_string(key.frame);
      // For a span 5..20 the first key must be on 5, a key on 21 is outside, and a second key on
      // 12 after one on 12 is out of order. Each key gets at most one of these faults.
      if (i == 0 && key.frame != span.first) {
        fault(kp + "/frame", "the first key is on frame " + frame + ", not on the span's first frame " +
                                 std::to_string(span.first));
      } else if (!span.covers(key.frame)) {
        fault(kp + "/frame", "key frame " + frame + " is outside the span's frames " +
                                 std::to_string(span.first) + ".." + std::to_string(span.last));
      } else if (!span.keys.empty() && key.frame <= span.keys.back().frame) {
        fault(kp + "/frame", "key frame " + frame + " comes after key frame " +
                                 std::to_string(span.keys.back().frame) +
                                 " (keys go in ascending frame order)");
      }
    }
    // A misplaced key is kept, so the next one is compared with it.
    span.keys.push_back(key);
  }
  // Reached with no keys when each entry was skipped as unreadable.
  if (span.keys.empty()) span.keys.push_back({span.first, {}, Ease::None});
}

// Two children of one name on the same frame would make the name ambiguous. The spans of each
// name are swept in order of their first frame, keeping the two furthest-reaching spans of
// different layers seen so far: a span overlaps an earlier one of another layer exactly when
// it overlaps one of those two.
void FileReader::checkNames(const Symbol& symbol, const std::string& path) {
  // Points at the spans inside the symbol, whose layers must not change while the sweep runs. The
  // two positions are for the fault's path.
  struct Seen {
    const Span* span;
    std::size_t layer, index;
  };
  std::map<std::string, std::vector<Seen>> byName;
  for (std::size_t l = 0; l < symbol.layers.size(); ++l) {
    for (std::size_t i = 0; i < symbol.layers[l].spans.size(); ++i) {
      const Span& span = symbol.layers[l].spans[i];
      // Unnamed spans cannot clash, and broken ones with the range 1..0 cover no frame.
      if (!span.name.empty() && span.last >= span.first) byName[span.name].push_back({&span, l, i});
    }
  }
  for (auto& [spanName, seen] : byName) {
    // A stable sort keeps spans with the same first frame in layer order, so the fault falls on
    // the one in the later layer.
    std::stable_sort(seen.begin(), seen.end(),
                     [](const Seen& a, const Seen& b) { return a.span->first < b.span->first; });
    const Seen* furthest = nullptr;  // the span reaching furthest so far
    const Seen* other = nullptr;     // the one reaching furthest in another layer than it
    for (const Seen& s : seen) {
      const Seen* clash = nullptr;
      // The earlier span begins no later than this one, so they share a frame exactly when it ends
      // on or after this one's first frame. Overlaps within a layer are left out here because
      // readLayer() reports them.
      if (furthest && furthest->layer != s.layer && furthest->span->last >= s.span->first)
        clash = furthest;
      else if (other && other->layer != s.layer && other->span->last >= s.span->first)
        clash = other;
      if (clash) {
        fault(path + "/layers" + step(s.layer) + "/spans" + step(s.index) + "/name",
              "the name " + inQuotes(spanName) + " is also used on the same frames by layers/" +
                  std::to_string(clash->layer) + "/spans/" + std::to_string(clash->index));
      }
      // Take layer 0 with 1..10 and layer 1 with 5..20. The second clashes because 10 is not
      // before 5, then becomes `furthest`, and 1..10 moves to `other`. A span 15..18 in layer 0
      // then clashes with 5..20.
      if (!furthest || s.span->last > furthest->span->last) {
        // When the new furthest span is in the same layer as the old one, `other` stays, as it
        // must belong to a different layer.
        if (furthest && furthest->layer != s.layer) other = furthest;
        furthest = &s;
      } else if (s.layer != furthest->layer && (!other || s.span->last > other->span->last)) {
        other = &s;
      }
    }
  }
}

}  // namespace engine::loading
