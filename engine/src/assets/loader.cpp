// Reading the asset files: JSON with two tables, "drawings" and "symbols" (the schema is in
// assets/README.md). Everything is checked before anything is added, and every fault of every
// file is collected, so one run names all that an artist has to fix.

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/files.hpp"
#include "engine/json_text.hpp"
#include "engine/library.hpp"
#include "skim.hpp"

namespace engine {

// The loader's view of what the library holds already: only what is parsed counts (a waiting
// file's names are not "already loaded" when that very file is read).
struct LibraryLoading {
  static bool symbolLoaded(const AssetLibrary& library, const std::string& name) {
    return library.symbols_.count(name) != 0;
  }
  static DrawingPtr loadedDrawing(const AssetLibrary& library, const std::string& name) {
    auto it = library.drawings_.find(name);
    return it == library.drawings_.end() ? nullptr : it->second;
  }
  static bool drawingLoaded(const AssetLibrary& library, const std::string& name) {
    return library.drawings_.count(name) != 0;
  }
};

namespace {

using json = nlohmann::json;

// A JSON pointer step: "~" and "/" in a key are written "~0" and "~1".
std::string step(const std::string& key) { return jsonPointerStep(key); }
std::string step(std::size_t index) { return jsonPointerStep(index); }

std::string typeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "a whole number";
    case json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

std::string joined(std::initializer_list<const char*> words) {
  std::string out;
  for (const char* w : words) out += (out.empty() ? "" : ", ") + std::string(w);
  return out;
}

// Edit distance, to suggest the name meant by a misspelt one.
std::size_t distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

std::string suggestion(const std::string& name, const std::vector<std::string>& known) {
  std::string best;
  std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 4) + 1;
  for (const auto& k : known) {
    const std::size_t gap = k.size() > name.size() ? k.size() - name.size() : name.size() - k.size();
    if (gap >= bestDistance) continue;
    const std::size_t d = distance(name, k);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  return best.empty() ? "" : " (did you mean " + inQuotes(best) + "?)";
}


// Everything read in one load, checked and then added to the library all together.
struct Batch {
  struct Definition {
    std::shared_ptr<Drawing> drawing;
    std::shared_ptr<Symbol> symbol;
    std::string file;
  };
  // A span's reference to a drawing or a symbol, resolved once every file is read.
  struct Reference {
    std::string file;
    std::string path;  // of the "drawing" or "symbol" key
    Symbol* owner = nullptr;
    std::size_t layer = 0, span = 0;
  };
  std::vector<AssetFault> faults;
  std::map<std::string, Definition> drawings;
  std::map<std::string, Definition> symbols;
  std::vector<Reference> references;
  std::vector<std::shared_ptr<Symbol>> read;  // every symbol read, defined or not, for its references
};

class FileReader {
 public:
  FileReader(Batch& batch, const AssetLibrary& library, std::string file)
      : batch_(batch), library_(library), file_(std::move(file)) {}

  void read(const std::string& text) {
    if (std::string why = notTextReason(text); !why.empty()) {
      fault("", why);
      return;
    }
    std::vector<JsonFault> jsonFaults;
    const json root = parseJsonText(text, jsonFaults);
    for (const auto& f : jsonFaults) fault(f.path, f.reason);
    if (root.is_null()) return;

    if (!object(root, "", {"drawings", "symbols"})) return;
    if (const json* drawings = table(root, "drawings")) {
      for (const auto& [name, d] : drawings->items()) readDrawing(name, d, "/drawings" + step(name));
    }
    if (const json* symbols = table(root, "symbols")) {
      for (const auto& [name, s] : symbols->items()) readSymbol(name, s, "/symbols" + step(name));
    }
  }

 private:
  void fault(const std::string& path, std::string reason) {
    batch_.faults.push_back({file_, path, std::move(reason)});
  }

  // --- typed access; each reports a wrong type and returns whether a good value was read

  // True when `v` is an object whose keys are all among `allowed` (unknown keys are reported).
  bool object(const json& v, const std::string& path, std::initializer_list<const char*> allowed,
              const char* what = "an object") {
    if (!v.is_object()) {
      fault(path, std::string("expected ") + what + ", found " + typeName(v));
      return false;
    }
    for (const auto& [key, value] : v.items()) {
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; })) {
        fault(path + step(key), "unknown key " + inQuotes(key) + " (known here: " + joined(allowed) + ")");
      }
    }
    return true;
  }

  const json* table(const json& parent, const char* key) {
    auto it = parent.find(key);
    if (it == parent.end()) return nullptr;
    if (!it->is_object()) {
      fault(step(key), std::string("expected an object of names, found ") + typeName(*it));
      return nullptr;
    }
    return &*it;
  }

  static const json* find(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  // A number within [min, max]; every range is finite, so nothing drawn can reach an absurd size.
  bool number(const json& obj, const char* key, const std::string& path, double& out,
              double min = -kMaxCoordinate, double max = kMaxCoordinate) {
    const json* v = find(obj, key);
    if (!v) return false;
    return inRange(*v, path + step(key), out, min, max);
  }

  bool inRange(const json& v, const std::string& path, double& out, double min, double max) {
    if (!v.is_number()) {
      fault(path, "expected a number, found " + typeName(v));
      return false;
    }
    const double d = v.get<double>();
    if (!(d >= min && d <= max)) {
      std::ostringstream range;
      range << "must be between " << min << " and " << max << ", found " << d;
      fault(path, range.str());
      return false;
    }
    out = d;
    return true;
  }

  bool wholeNumber(const json& v, const std::string& path, int& out) {
    if (!v.is_number_integer() && !v.is_number_unsigned()) {
      fault(path, "expected a whole number, found " + typeName(v));
      return false;
    }
    const auto n = v.get<long long>();
    if (n < INT_MIN || n > INT_MAX) {
      fault(path, "number out of range");
      return false;
    }
    out = static_cast<int>(n);
    return true;
  }

  bool string(const json& obj, const char* key, const std::string& path, std::string& out) {
    const json* v = find(obj, key);
    if (!v) return false;
    if (!v->is_string()) {
      fault(path + step(key), "expected a string, found " + typeName(*v));
      return false;
    }
    out = v->get<std::string>();
    return true;
  }

  bool boolean(const json& obj, const char* key, const std::string& path, bool& out) {
    const json* v = find(obj, key);
    if (!v) return false;
    if (!v->is_boolean()) {
      fault(path + step(key), "expected true or false, found " + typeName(*v));
      return false;
    }
    out = v->get<bool>();
    return true;
  }

  // An array of exactly `n` numbers, each a coordinate or a size within the drawing range.
  bool numbers(const json& v, const std::string& path, std::size_t n, double* out, const char* meaning) {
    if (!v.is_array() || v.size() != n ||
        !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
      fault(path, "expected " + std::to_string(n) + " numbers " + meaning + ", found " +
                      (v.is_array()
                           ? "an array of " + std::to_string(v.size()) + (v.size() == 1 ? " item" : " items")
                           : typeName(v)));
      return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < n; ++i) ok = inRange(v[i], path + step(i), out[i], -kMaxCoordinate, kMaxCoordinate) && ok;
    return ok;
  }

  bool color(const json& v, const std::string& path, Color& out) {
    if (!v.is_string()) {
      fault(path, "expected a colour like \"#ffd23f\", found " + typeName(v));
      return false;
    }
    if (!Color::parse(v.get<std::string>(), out)) {
      fault(path,
            "bad colour " + inQuotes(v.get<std::string>()) + " (write #rgb, #rgba, #rrggbb or #rrggbbaa)");
      return false;
    }
    return true;
  }

  bool colorField(const json& obj, const char* key, const std::string& path, Color& out) {
    const json* v = find(obj, key);
    return v && color(*v, path + step(key), out);
  }

  bool align(const json& obj, const std::string& path, TextAlign& out) {
    std::string a;
    if (!string(obj, "align", path, a)) return false;
    if (a == "left")
      out = TextAlign::Left;
    else if (a == "center")
      out = TextAlign::Center;
    else if (a == "right")
      out = TextAlign::Right;
    else {
      fault(path + "/align", "unknown alignment " + inQuotes(a) + " (left, center or right)");
      return false;
    }
    return true;
  }

  bool name(const std::string& n, const std::string& path, const char* what) {
    if (n.empty()) {
      fault(path, std::string("an empty ") + what + " name");
      return false;
    }
    return true;
  }

  // --- drawings

  void readDrawing(const std::string& drawingName, const json& d, const std::string& path) {
    if (!name(drawingName, path, "drawing")) return;
    auto drawing = std::make_shared<Drawing>();
    drawing->name = drawingName;
    if (object(d, path, {"items"}, "a drawing (an object with \"items\")")) {
      const json* items = find(d, "items");
      if (!items) {
        fault(path, "a drawing needs \"items\"");
      } else if (!items->is_array()) {
        fault(path + "/items", "expected an array of items, found " + typeName(*items));
      } else if (items->empty()) {
        fault(path + "/items", "a drawing with no items draws nothing");
      } else {
        for (std::size_t i = 0; i < items->size(); ++i) {
          Primitive p;
          if (readItem((*items)[i], path + "/items" + step(i), p)) drawing->items.push_back(std::move(p));
        }
      }
    }
    define(batch_.drawings, drawingName, {drawing, nullptr, file_}, path, "drawing",
           LibraryLoading::drawingLoaded(library_, drawingName));
  }

  bool readItem(const json& item, const std::string& path, Primitive& p) {
    if (!item.is_object()) {
      fault(path,
            "expected an item (an object with one of path, rect, ellipse, text), found " + typeName(item));
      return false;
    }
    std::vector<std::string> kinds;
    for (const char* k : {"path", "rect", "ellipse", "text"}) {
      if (item.contains(k)) kinds.push_back(k);
    }
    if (kinds.size() != 1) {
      fault(path, kinds.empty() ? "an item needs one of path, rect, ellipse, text"
                                : "an item is one of path, rect, ellipse, text, not both " + kinds[0] +
                                      " and " + kinds[1]);
      return false;
    }
    const std::size_t before = batch_.faults.size();
    const std::string& kind = kinds[0];
    if (kind == "text") {
      readTextItem(item, path, p);
    } else {
      if (kind == "path") {
        p.kind = Primitive::Kind::Path;
        object(item, path, {"path", "fill", "stroke", "strokeWidth", "fillRule", "alpha"});
        std::string data;
        if (string(item, "path", path, data)) {
          std::string error;
          if (!parseSvgPath(data, p.path, error))
            fault(path + "/path", "bad path data: " + error);
          else if (p.path.empty())
            fault(path + "/path", "empty path data");
        }
        std::string rule;
        if (string(item, "fillRule", path, rule)) {
          if (rule == "evenodd")
            p.evenOdd = true;
          else if (rule != "nonzero")
            fault(path + "/fillRule", "unknown fill rule " + inQuotes(rule) + " (nonzero or evenodd)");
        }
      } else if (kind == "rect") {
        p.kind = Primitive::Kind::Rect;
        object(item, path, {"rect", "radius", "fill", "stroke", "strokeWidth", "alpha"});
        double r[4];
        if (numbers(item["rect"], path + "/rect", 4, r, "[x, y, width, height]")) {
          if (r[2] < 0 || r[3] < 0)
            fault(path + "/rect", "a rectangle's width and height cannot be negative");
          p.rect = {r[0], r[1], r[2], r[3]};
        }
        number(item, "radius", path, p.cornerRadius, 0, kMaxCoordinate);
      } else {
        p.kind = Primitive::Kind::Ellipse;
        object(item, path, {"ellipse", "fill", "stroke", "strokeWidth", "alpha"});
        double e[4];
        if (numbers(item["ellipse"], path + "/ellipse", 4, e, "[centreX, centreY, radiusX, radiusY]")) {
          if (e[2] < 0 || e[3] < 0) fault(path + "/ellipse", "an ellipse's radii cannot be negative");
          p.rect = {e[0] - e[2], e[1] - e[3], 2 * e[2], 2 * e[3]};
        }
      }
      if (const json* fill = find(item, "fill")) readPaint(*fill, path + "/fill", p.fill);
      if (const json* stroke = find(item, "stroke")) {
        readPaint(*stroke, path + "/stroke", p.stroke);
        p.strokeWidth = 1;
      }
      if (item.contains("strokeWidth")) {
        number(item, "strokeWidth", path, p.strokeWidth, 0, kMaxStrokeWidth);
        if (!item.contains("stroke")) fault(path + "/strokeWidth", "a strokeWidth without a stroke");
      }
      if (!item.contains("fill") && !item.contains("stroke")) {
        fault(
            path,
            "this " + kind +
                " draws nothing: give it a fill or a stroke (a fill of alpha 0 makes an invisible hit area)");
      }
    }
    number(item, "alpha", path, p.alpha, 0, 1);
    return batch_.faults.size() == before;
  }

  void readTextItem(const json& item, const std::string& path, Primitive& p) {
    p.kind = Primitive::Kind::Text;
    object(item, path, {"text", "box", "size", "color", "align", "bold", "alpha"});
    string(item, "text", path, p.text);
    if (const json* box = find(item, "box")) {
      double b[4];
      if (numbers(*box, path + "/box", 4, b, "[x, y, width, height]")) p.rect = {b[0], b[1], b[2], b[3]};
    } else {
      fault(path, "a text item needs a \"box\" [x, y, width, height]");
    }
    readTextStyle(item, path, p.textStyle);
  }

  void readTextStyle(const json& obj, const std::string& path, TextStyle& style) {
    number(obj, "size", path, style.size, 1, kMaxTextSize);
    colorField(obj, "color", path, style.color);
    align(obj, path, style.align);
    boolean(obj, "bold", path, style.bold);
  }

  void readPaint(const json& v, const std::string& path, Paint& paint) {
    if (v.is_string()) {
      if (v.get<std::string>() == "none") {
        paint.kind = Paint::Kind::None;
      } else if (color(v, path, paint.color)) {
        paint.kind = Paint::Kind::Solid;
      }
      return;
    }
    if (!object(v, path, {"linear", "radial", "stops"}, "a colour or a gradient")) return;
    const bool linear = v.contains("linear"), radial = v.contains("radial");
    if (linear == radial) {
      fault(path, linear ? "a gradient is linear or radial, not both"
                         : "a gradient needs \"linear\" or \"radial\"");
      return;
    }
    if (linear) {
      double g[4];
      paint.kind = Paint::Kind::Linear;
      if (numbers(v["linear"], path + "/linear", 4, g, "[x1, y1, x2, y2]")) {
        paint.from = {g[0], g[1]};
        paint.to = {g[2], g[3]};
      }
    } else {
      double g[3];
      paint.kind = Paint::Kind::Radial;
      if (numbers(v["radial"], path + "/radial", 3, g, "[centreX, centreY, radius]")) {
        paint.center = {g[0], g[1]};
        paint.radius = g[2];
        if (g[2] <= 0) fault(path + "/radial", "a radial gradient's radius must be above 0");
      }
    }
    const json* stops = find(v, "stops");
    if (!stops || !stops->is_array() || stops->size() < 2) {
      fault(path + (stops ? "/stops" : ""),
            "a gradient needs \"stops\": at least two [offset, colour] pairs");
      return;
    }
    double last = 0;
    for (std::size_t i = 0; i < stops->size(); ++i) {
      const json& s = (*stops)[i];
      const std::string sp = path + "/stops" + step(i);
      if (!s.is_array() || s.size() != 2 || !s[0].is_number()) {
        fault(sp, "expected a stop [offset, colour]");
        continue;
      }
      GradientStop stop;
      stop.offset = s[0].get<double>();
      if (stop.offset < 0 || stop.offset > 1)
        fault(sp + "/0", "a stop's offset must be between 0 and 1");
      else if (stop.offset < last)
        fault(sp + "/0", "stops must be in ascending order of offset");
      last = stop.offset;
      color(s[1], sp + "/1", stop.color);
      paint.stops.push_back(stop);
    }
  }

  // Records a definition unless the name is already taken in this load or in the library.
  template <class Map>
  void define(Map& map, const std::string& defName, typename Map::mapped_type def, const std::string& path,
              const char* what, bool inLibrary) {
    if (auto it = map.find(defName); it != map.end()) {
      fault(path,
            std::string("the ") + what + " " + inQuotes(defName) + " is also defined in " + it->second.file);
    } else if (inLibrary) {
      fault(path, std::string("the ") + what + " " + inQuotes(defName) + " is already loaded");
    } else {
      map.emplace(defName, std::move(def));
    }
  }

  // --- symbols

  void readSymbol(const std::string& symbolName, const json& s, const std::string& path) {
    if (!name(symbolName, path, "symbol")) return;
    auto symbol = std::make_shared<Symbol>();
    symbol->name = symbolName;
    symbol->file = file_;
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
          fault(path + "/frames", "a symbol has at most " + std::to_string(kMaxSymbolFrames) + " frames, found " +
                                      std::to_string(frames));
          framesKnown = false;
        }
      }
      symbol->frames = framesKnown ? frames : 1;
      const int limit = framesKnown ? frames : INT_MAX;
      readLabels(s, path, limit, *symbol);
      if (const json* layers = find(s, "layers")) {
        if (!layers->is_array()) {
          fault(path + "/layers", "expected an array of layers, found " + typeName(*layers));
        } else {
          for (std::size_t i = 0; i < layers->size(); ++i) {
            symbol->layers.push_back(readLayer((*layers)[i], path + "/layers" + step(i), limit, *symbol));
          }
          checkNames(*symbol, path);
        }
      }
    }
    define(batch_.symbols, symbolName, {nullptr, symbol, file_}, path, "symbol",
           LibraryLoading::symbolLoaded(library_, symbolName));
  }

  void readLabels(const json& s, const std::string& path, int limit, Symbol& symbol) {
    const json* labels = find(s, "labels");
    if (!labels) return;
    if (!labels->is_object()) {
      fault(path + "/labels", "expected an object of label -> frame, found " + typeName(*labels));
      return;
    }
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
      if (auto [it, fresh] = onFrame.emplace(frame, label); !fresh) {
        fault(lp, "label " + inQuotes(label) + " is on frame " + std::to_string(frame) +
                      ", which already has label " + inQuotes(it->second));
        continue;
      }
      symbol.labels[label] = frame;
    }
  }

  Layer readLayer(const json& l, const std::string& path, int limit, Symbol& symbol) {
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
    int lastFrame = 0;
    for (std::size_t i = 0; i < spans->size(); ++i) {
      const std::string sp = path + "/spans" + step(i);
      Span span;
      std::string refKey;
      // A broken span is kept, covering no frame, so that what it refers to is still checked.
      if (!readSpan((*spans)[i], sp, limit, span, refKey)) {
        span.first = 1;
        span.last = 0;
      } else if (span.first <= lastFrame) {
        fault(sp + "/frames", "frames " + std::to_string(span.first) + ".." + std::to_string(span.last) +
                                  " overlap or come before the layer's span ending on frame " +
                                  std::to_string(lastFrame) +
                                  " (spans in a layer go in frame order without overlapping)");
      }
      if (span.last >= span.first) lastFrame = std::max(lastFrame, span.last);
      if (!refKey.empty()) {
        batch_.references.push_back(
            {file_, sp + "/" + refKey, &symbol, symbol.layers.size(), layer.spans.size()});
      }
      layer.spans.push_back(std::move(span));
    }
    return layer;
  }

  // Returns false when the span is too broken to keep (its faults are reported).
  bool readSpan(const json& s, const std::string& path, int limit, Span& span, std::string& refKey) {
    if (!object(s, path,
                {"frames", "drawing", "symbol", "text", "name", "at", "keys", "mouseEnabled", "mouseChildren",
                 "visible", "glow"},
                "a span (an object with frames and one of drawing, symbol, text)")) {
      return false;
    }
    bool ok = readFrames(s, path, limit, span);

    std::vector<const char*> contents;
    for (const char* k : {"drawing", "symbol", "text"}) {
      if (s.contains(k)) contents.push_back(k);
    }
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
      span.kind = contents[0] == std::string("drawing") ? Span::Kind::Drawing : Span::Kind::Instance;
      if (string(s, contents[0], path, span.ref) && name(span.ref, path + "/" + contents[0], contents[0])) {
        refKey = contents[0];
      }
    }

    if (string(s, "name", path, span.name)) {
      if (span.name.empty())
        fault(path + "/name", "an empty name (leave \"name\" out for an unnamed span)");
      else if (span.name.find('.') != std::string::npos) {
        fault(path + "/name", "an instance name cannot hold a dot (dots separate the steps of a path)");
      }
    }
    boolean(s, "mouseEnabled", path, span.mouseEnabled);
    boolean(s, "visible", path, span.visible);
    if (boolean(s, "mouseChildren", path, span.mouseChildren) && span.kind != Span::Kind::Instance) {
      fault(path + "/mouseChildren", "mouseChildren belongs on a symbol span (only clips have children)");
    }
    if (const json* g = find(s, "glow")) readGlow(*g, path + "/glow", span);
    readKeys(s, path, span, ok);
    return ok;
  }

  bool readFrames(const json& s, const std::string& path, int limit, Span& span) {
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

  void readGlow(const json& g, const std::string& path, Span& span) {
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
  void readTransform(const json& v, const std::string& path, Transform& t) {
    number(v, "x", path, t.x);
    number(v, "y", path, t.y);
    double scale;
    if (number(v, "scale", path, scale, -kMaxScale, kMaxScale)) {
      if (v.contains("scaleX") || v.contains("scaleY"))
        fault(path + "/scale", "give scale or scaleX and scaleY, not both");
      t.scaleX = t.scaleY = scale;
    }
    number(v, "scaleX", path, t.scaleX, -kMaxScale, kMaxScale);
    number(v, "scaleY", path, t.scaleY, -kMaxScale, kMaxScale);
    number(v, "rotation", path, t.rotation, -kMaxRotation, kMaxRotation);
    number(v, "alpha", path, t.alpha, 0, 1);
  }

  void readKeys(const json& s, const std::string& path, Span& span, bool framesGood) {
    const json* at = find(s, "at");
    const json* keys = find(s, "keys");
    if (at && keys) fault(path, "a span has \"at\" or \"keys\", not both");
    if (!keys) {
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
        if (i + 1 == keys->size() && key.tween != Ease::None) {
          fault(kp + "/tween", "the last key has a tween, but no key follows it to move towards");
        }
      }
      if (framesGood) {
        const std::string frame = std::to_string(key.frame);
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
      span.keys.push_back(key);
    }
    if (span.keys.empty()) span.keys.push_back({span.first, {}, Ease::None});
  }

  // Two children of one name on the same frame would make the name ambiguous. The spans of each
  // name are swept in order of their first frame, keeping the two furthest-reaching spans of
  // different layers seen so far: a span overlaps an earlier one of another layer exactly when
  // it overlaps one of those two.
  void checkNames(const Symbol& symbol, const std::string& path) {
    struct Seen {
      const Span* span;
      std::size_t layer, index;
    };
    std::map<std::string, std::vector<Seen>> byName;
    for (std::size_t l = 0; l < symbol.layers.size(); ++l) {
      for (std::size_t i = 0; i < symbol.layers[l].spans.size(); ++i) {
        const Span& span = symbol.layers[l].spans[i];
        if (!span.name.empty() && span.last >= span.first) byName[span.name].push_back({&span, l, i});
      }
    }
    for (auto& [spanName, seen] : byName) {
      std::stable_sort(seen.begin(), seen.end(),
                       [](const Seen& a, const Seen& b) { return a.span->first < b.span->first; });
      const Seen* furthest = nullptr;  // the span reaching furthest so far
      const Seen* other = nullptr;     // the one reaching furthest in another layer than it
      for (const Seen& s : seen) {
        const Seen* clash = nullptr;
        if (furthest && furthest->layer != s.layer && furthest->span->last >= s.span->first)
          clash = furthest;
        else if (other && other->layer != s.layer && other->span->last >= s.span->first)
          clash = other;
        if (clash) {
          fault(path + "/layers" + step(s.layer) + "/spans" + step(s.index) + "/name",
                "the name " + inQuotes(spanName) + " is also used on the same frames by layers/" +
                    std::to_string(clash->layer) + "/spans/" + std::to_string(clash->index));
        }
        if (!furthest || s.span->last > furthest->span->last) {
          if (furthest && furthest->layer != s.layer) other = furthest;
          furthest = &s;
        } else if (s.layer != furthest->layer && (!other || s.span->last > other->span->last)) {
          other = &s;
        }
      }
    }
  }

  Batch& batch_;
  const AssetLibrary& library_;
  std::string file_;
};

// --- checks across every file of the load

// Suggestions are looked for this many unknown names at most: each compares the name with every
// known one, and past a few the list of faults says enough.
constexpr int kMaxSuggestions = 32;

void resolveReferences(Batch& batch, const AssetLibrary& library) {
  // Every known name, gathered once when a suggestion is first wanted.
  std::optional<std::vector<std::string>> drawingList, symbolList;
  int suggestions = 0;
  auto suggest = [&](const std::string& name, bool drawing) -> std::string {
    if (suggestions >= kMaxSuggestions) return "";
    ++suggestions;
    auto& list = drawing ? drawingList : symbolList;
    if (!list) {
      list.emplace(drawing ? library.drawingNames() : library.symbolNames());
      if (drawing) {
        for (const auto& [n, d] : batch.drawings) list->push_back(n);
      } else {
        for (const auto& [n, d] : batch.symbols) list->push_back(n);
      }
    }
    return suggestion(name, *list);
  };
  for (const auto& ref : batch.references) {
    Span& span = ref.owner->layers[ref.layer].spans[ref.span];
    if (span.kind == Span::Kind::Drawing) {
      auto it = batch.drawings.find(span.ref);
      DrawingPtr d =
          it != batch.drawings.end() ? it->second.drawing : LibraryLoading::loadedDrawing(library, span.ref);
      if (!d)
        batch.faults.push_back(
            {ref.file, ref.path,
             "unknown drawing " + inQuotes(span.ref) + suggest(span.ref, true)});
      span.drawing = std::move(d);
    } else if (!batch.symbols.count(span.ref) && !library.hasSymbol(span.ref)) {
      batch.faults.push_back(
          {ref.file, ref.path, "unknown symbol " + inQuotes(span.ref) + suggest(span.ref, false)});
    }
  }
}

// The names of a chain of symbols, "A -> B -> C", with the middle left out of a long one.
std::string chainText(const std::vector<const std::string*>& names, std::size_t from, const std::string& last) {
  std::string out;
  const std::size_t n = names.size() - from;
  for (std::size_t i = from; i < names.size(); ++i) {
    if (n > 8 && i == from + 3) {
      out += "... (" + std::to_string(n - 6) + " more) -> ";
      i = names.size() - 3;
    }
    out += *names[i] + " -> ";
  }
  return out + last;
}

// A symbol that shows itself, directly or through others, would be built without end; one that
// nests deeper than kMaxSymbolNesting would build a clip deeper than anything can show. A walk
// depth first with a stack of its own, so a long chain cannot exhaust the program's.
void findCycles(Batch& batch) {
  enum class Mark { New, Open, Done };
  struct State {
    Mark mark = Mark::New;
    std::size_t onStack = 0;  // its place in the walk while Open
    int depth = 1;            // Done: the levels of clips it builds, itself included
  };
  std::map<const Symbol*, std::vector<const Batch::Reference*>> refsOf;
  for (const auto& ref : batch.references) refsOf[ref.owner].push_back(&ref);
  std::map<std::string, State> state;

  struct Step {
    const std::string* name;
    const Batch::Definition* def;
    const std::vector<const Batch::Reference*>* refs;
    std::size_t next = 0;
    int depth = 1;
  };
  std::vector<Step> walk;
  std::vector<const std::string*> trail;
  static const std::vector<const Batch::Reference*> none;
  auto enter = [&](const std::string& name, const Batch::Definition& def) {
    State& st = state[name];
    st.mark = Mark::Open;
    st.onStack = walk.size();
    auto refs = refsOf.find(def.symbol.get());
    walk.push_back({&name, &def, refs == refsOf.end() ? &none : &refs->second});
    trail.push_back(&name);
  };

  for (const auto& [rootName, rootDef] : batch.symbols) {
    if (state[rootName].mark != Mark::New) continue;
    enter(rootName, rootDef);
    while (!walk.empty()) {
      Step& top = walk.back();
      if (top.next < top.refs->size()) {
        const Batch::Reference* ref = (*top.refs)[top.next++];
        const Symbol* symbol = top.def->symbol.get();
        const Span& span = symbol->layers[ref->layer].spans[ref->span];
        if (span.kind != Span::Kind::Instance) continue;
        auto child = batch.symbols.find(span.ref);
        if (child == batch.symbols.end()) continue;
        State& st = state[span.ref];
        if (st.mark == Mark::Open) {
          batch.faults.push_back({ref->file, ref->path,
                                  "the symbol " + inQuotes(span.ref) +
                                      " contains itself: " + chainText(trail, st.onStack, span.ref)});
        } else if (st.mark == Mark::New) {
          enter(child->first, child->second);
        } else {
          top.depth = std::max(top.depth, st.depth + 1);
        }
        continue;
      }
      State& done = state[*top.name];
      done.mark = Mark::Done;
      done.depth = top.depth;
      if (top.depth == kMaxSymbolNesting + 1) {
        batch.faults.push_back(
            {top.def->file, "/symbols" + step(*top.name),
             "symbols nest more than " + std::to_string(kMaxSymbolNesting) + " deep from here (" +
                 inQuotes(*top.name) + " builds clips " + std::to_string(top.depth) + " levels deep)"});
      }
      walk.pop_back();
      trail.pop_back();
      if (!walk.empty()) walk.back().depth = std::max(walk.back().depth, done.depth + 1);
    }
  }
}

void readFile(Batch& batch, const AssetLibrary& library, const std::filesystem::path& path) {
  std::string text;
  if (std::string why = readWholeFile(path, kAssetFileLimit, text); !why.empty()) {
    batch.faults.push_back({path.string(), "", why});
    return;
  }
  FileReader(batch, library, path.string()).read(text);
}

// The *.json files of a folder with its subfolders, in order of path; a "sounds" folder holds
// sound recipes, not art, and is left out. A file is a list of itself.
std::vector<std::filesystem::path> assetFiles(const std::filesystem::path& fileOrFolder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(fileOrFolder, ec)) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(fileOrFolder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory() && it->path().filename() == "sounds") {
        it.disable_recursion_pending();
        continue;
      }
      if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) throw AssetLoadError({{fileOrFolder.string(), "", "cannot read the folder: " + ec.message()}});
    if (files.empty())
      throw AssetLoadError({{fileOrFolder.string(), "", "no asset files (*.json) in this folder"}});
    std::sort(files.begin(), files.end());
    return files;
  }
  if (fs::exists(fileOrFolder, ec)) return {fileOrFolder};
  throw AssetLoadError({{fileOrFolder.string(), "", "no such file or folder"}});
}

}  // namespace

void AssetLibrary::loadText(const std::string& text, const std::string& file) {
  Batch batch;
  FileReader(batch, *this, file).read(text);
  resolveReferences(batch, *this);
  findCycles(batch);
  if (!batch.faults.empty()) throw AssetLoadError(std::move(batch.faults));
  for (auto& [name, def] : batch.drawings) addDrawing(def.drawing);
  for (auto& [name, def] : batch.symbols) addSymbol(def.symbol);
}

void AssetLibrary::load(const std::filesystem::path& fileOrFolder) {
  sources_.push_back(fileOrFolder.string());
  Batch batch;
  for (const auto& f : assetFiles(fileOrFolder)) readFile(batch, *this, f);
  resolveReferences(batch, *this);
  findCycles(batch);
  if (!batch.faults.empty()) throw AssetLoadError(std::move(batch.faults));
  for (auto& [name, def] : batch.drawings) addDrawing(def.drawing);
  for (auto& [name, def] : batch.symbols) addSymbol(def.symbol);
}

void AssetLibrary::loadOnFirstUse(const std::filesystem::path& fileOrFolder) {
  sources_.push_back(fileOrFolder.string());
  std::vector<AssetFault> faults;
  std::vector<std::size_t> atOnce;  // files the skim could not read through
  // Names taken by the files of this load so far, for the faults of a name defined twice.
  std::map<std::string, std::string> drawingFile, symbolFile;
  const std::size_t first = waiting_.size();
  for (const auto& path : assetFiles(fileOrFolder)) {
    WaitingFile file{path.string(), {}};
    if (std::string why = readWholeFile(path, kAssetFileLimit, file.text); !why.empty()) {
      faults.push_back({file.name, "", why});
      continue;
    }
    if (std::string why = notTextReason(file.text); !why.empty()) {
      faults.push_back({file.name, "", why});
      continue;
    }
    SkimmedNames names;
    const std::size_t index = waiting_.size();
    if (!skimNames(file.text, names)) {
      atOnce.push_back(index);
      waiting_.push_back(std::move(file));
      continue;
    }
    auto claim = [&](const std::vector<std::string>& list, std::map<std::string, std::string>& taken,
                     bool loaded(const AssetLibrary&, const std::string&), const char* table, const char* what) {
      for (const auto& n : list) {
        const std::string where = std::string("/") + table + jsonPointerStep(n);
        if (auto it = taken.find(n); it != taken.end()) {
          faults.push_back({file.name, where,
                            std::string("the ") + what + " \"" + n + "\" is also defined in " + it->second});
        } else if (loaded(*this, n)) {
          faults.push_back({file.name, where, std::string("the ") + what + " \"" + n + "\" is already loaded"});
        } else {
          taken.emplace(n, file.name);
        }
      }
    };
    claim(names.drawings, drawingFile, LibraryLoading::drawingLoaded, "drawings", "drawing");
    claim(names.symbols, symbolFile, LibraryLoading::symbolLoaded, "symbols", "symbol");
    for (const auto& n : names.drawings) waitingDrawings_.emplace(n, index);
    for (const auto& n : names.symbols) waitingSymbols_.emplace(n, index);
    waiting_.push_back(std::move(file));
  }
  // On a fault nothing of this load stays: the library is as it was.
  auto forget = [&] {
    for (auto it = waitingDrawings_.begin(); it != waitingDrawings_.end();)
      it = it->second >= first ? waitingDrawings_.erase(it) : std::next(it);
    for (auto it = waitingSymbols_.begin(); it != waitingSymbols_.end();)
      it = it->second >= first ? waitingSymbols_.erase(it) : std::next(it);
    waiting_.resize(first);
  };
  if (!faults.empty()) {
    forget();
    throw AssetLoadError(std::move(faults));
  }
  if (atOnce.empty()) return;
  try {
    parseWaiting(std::move(atOnce));
  } catch (const AssetLoadError&) {
    forget();
    throw;
  }
}

void AssetLibrary::parseWaiting(std::vector<std::size_t> files) const {
  Batch batch;
  std::set<std::size_t> inBatch(files.begin(), files.end());
  for (std::size_t next = 0; next < files.size(); ++next) {
    const WaitingFile& file = waiting_[files[next]];
    const std::size_t refsBefore = batch.references.size();
    FileReader(batch, *this, file.name).read(file.text);
    // A drawing shown from a file still waiting brings that file into the batch.
    for (std::size_t r = refsBefore; r < batch.references.size(); ++r) {
      const auto& ref = batch.references[r];
      const Span& span = ref.owner->layers[ref.layer].spans[ref.span];
      if (span.kind != Span::Kind::Drawing) continue;
      if (auto it = waitingDrawings_.find(span.ref); it != waitingDrawings_.end() && inBatch.insert(it->second).second)
        files.push_back(it->second);
    }
  }
  resolveReferences(batch, *this);
  // Cycles and nesting are checked within the batch; the asset checker, which parses every file
  // in one batch, sees those that run through files parsed at different times.
  findCycles(batch);
  if (!batch.faults.empty()) {
    for (const std::size_t f : files) waiting_[f].failed = true;
    throw AssetLoadError(std::move(batch.faults));
  }
  for (const std::size_t f : files) {
    waiting_[f].parsed = true;
    std::string().swap(waiting_[f].text);
  }
  for (auto& [name, def] : batch.drawings) {
    waitingDrawings_.erase(name);
    drawings_[name] = def.drawing;
  }
  for (auto& [name, def] : batch.symbols) {
    waitingSymbols_.erase(name);
    symbols_[name] = def.symbol;
  }
}

void AssetLibrary::loadPending() {
  std::vector<std::size_t> files;
  for (std::size_t i = 0; i < waiting_.size(); ++i)
    if (!waiting_[i].parsed) files.push_back(i);
  if (!files.empty()) parseWaiting(std::move(files));
}

bool AssetLibrary::loadNextPending() {
  auto next = [this] {
    return std::find_if(waiting_.begin(), waiting_.end(),
                        [](const WaitingFile& f) { return !f.parsed && !f.failed; });
  };
  auto file = next();
  if (file == waiting_.end()) return false;
  parseWaiting({static_cast<std::size_t>(file - waiting_.begin())});
  return next() != waiting_.end();
}

std::size_t AssetLibrary::pendingFiles() const {
  return static_cast<std::size_t>(
      std::count_if(waiting_.begin(), waiting_.end(), [](const WaitingFile& f) { return !f.parsed; }));
}

}  // namespace engine
