// Reading the "drawings" table of an asset file: items, paints and gradients.

#include "reader.hpp"

namespace engine::loading {

// Turns each entry of the table into a Drawing and checks it on the way. An item takes its shape
// from the one kind key it holds, and the fill and stroke of a shape go through a shared paint
// reader. Faults are collected in the batch with the path of the spot instead of being thrown, so
// reading goes on to the next item or field where it can. A faulty drawing is still defined in the
// batch, but a batch with faults is never added to the library.
void FileReader::readDrawing(const std::string& drawingName, const json& d, const std::string& path) {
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
        // A fresh primitive for each item, so nothing read for a rejected one carries over. An
        // item with a fault is left out and the others are still read.
        Primitive p;
        if (readItem((*items)[i], path + "/items" + step(i), p)) drawing->items.push_back(std::move(p));
      }
    }
  }
  define(batch_.drawings, drawingName, {drawing, nullptr, file_}, path, "drawing",
         LibraryLoading::drawingLoaded(library_, drawingName));
}

// Returns true only if reading the item added no fault, whichever helper would have reported it.
bool FileReader::readItem(const json& item, const std::string& path, Primitive& p) {
  if (!item.is_object()) {
    fault(path,
          "expected an item (an object with one of path, rect, ellipse, text), found " + typeName(item));
    return false;
  }
  // Gathers all the kind keys present instead of stopping at the first, so that an item with both
  // "rect" and "path" is reported and not read as one of them.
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
  // The fault count at this point is compared with the count at the end, which covers the nested
  // readers without passing a flag through them.
  const std::size_t before = batch_.faults.size();
  const std::string& kind = kinds[0];
  if (kind == "text") {
    readTextItem(item, path, p);
  } else {
    if (kind == "path") {
      p.kind = Primitive::Kind::Path;
      // The accepted keys differ by kind: fillRule goes with a path only, and radius with a rect
      // only.
      object(item, path, {"path", "fill", "stroke", "strokeWidth", "fillRule", "alpha"});
      std::string data;
      if (string(item, "path", path, data)) {
        std::string error;
        // Data can parse without error and still yield no segments, which is a separate fault.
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
        if (r[2] < 0 || r[3] < 0) fault(path + "/rect", "a rectangle's width and height cannot be negative");
        p.rect = {r[0], r[1], r[2], r[3]};
      }
      number(item, "radius", path, p.cornerRadius, 0, kMaxCoordinate);
    } else {
      p.kind = Primitive::Kind::Ellipse;
      object(item, path, {"ellipse", "fill", "stroke", "strokeWidth", "alpha"});
      double e[4];
      if (numbers(item["ellipse"], path + "/ellipse", 4, e, "[centreX, centreY, radiusX, radiusY]")) {
        if (e[2] < 0 || e[3] < 0) fault(path + "/ellipse", "an ellipse's radii cannot be negative");
        // Stored as the bounding box: centre 50, 40 with radii 10 and 5 becomes x 40, y 35, width
        // 20, height 10.
        p.rect = {e[0] - e[2], e[1] - e[3], 2 * e[2], 2 * e[3]};
      }
    }
    if (const json* fill = find(item, "fill")) readPaint(*fill, path + "/fill", p.fill);
    if (const json* stroke = find(item, "stroke")) {
      readPaint(*stroke, path + "/stroke", p.stroke);
      // The default width has to be set before strokeWidth is read below, so that a value from the
      // file replaces it.
      p.strokeWidth = 1;
    }
    if (item.contains("strokeWidth")) {
      number(item, "strokeWidth", path, p.strokeWidth, 0, kMaxStrokeWidth);
      if (!item.contains("stroke")) fault(path + "/strokeWidth", "a strokeWidth without a stroke");
    }
    // Text items never reach this test, as they take their colour from the text style.
    if (!item.contains("fill") && !item.contains("stroke")) {
      fault(path,
            "this " + kind +
                " draws nothing: give it a fill or a stroke (a fill of alpha 0 makes an invisible hit area)");
    }
  }
  number(item, "alpha", path, p.alpha, 0, 1);
  return batch_.faults.size() == before;
}

// A text has no fill or stroke keys, and its box is required: the area is not worked out from the
// words.
void FileReader::readTextItem(const json& item, const std::string& path, Primitive& p) {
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

void FileReader::readPaint(const json& v, const std::string& path, Paint& paint) {
  if (v.is_string()) {
    // "none" is tested first because it is a keyword and must not be read as a colour.
    if (v.get<std::string>() == "none") {
      paint.kind = Paint::Kind::None;
    } else if (color(v, path, paint.color)) {
      paint.kind = Paint::Kind::Solid;
    }
    return;
  }
  if (!object(v, path, {"linear", "radial", "stops"}, "a colour or a gradient")) return;
  const bool linear = v.contains("linear"), radial = v.contains("radial");
  // Equal flags mean that both keys are there or neither is. The message tells the two apart.
  if (linear == radial) {
    fault(path,
          linear ? "a gradient is linear or radial, not both" : "a gradient needs \"linear\" or \"radial\"");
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
  // A missing list is reported at the gradient itself, since there is no "stops" to point to.
  if (!stops || !stops->is_array() || stops->size() < 2) {
    fault(path + (stops ? "/stops" : ""), "a gradient needs \"stops\": at least two [offset, colour] pairs");
    return;
  }
  // Offsets may repeat but not fall: 0, 0.5, 0.5, 1 passes, while 0.3 after 0.5 is a fault.
  double last = 0;
  for (std::size_t i = 0; i < stops->size(); ++i) {
    const json& s = (*stops)[i];
    const std::string sp = path + "/stops" + step(i);
    if (!s.is_array() || s.size() != 2 || !s[0].is_number()) {
      fault(sp, "expected a stop [offset, colour]");
      // A malformed stop leaves `last` alone, so the next one is compared with the last stop that
      // had an offset.
      continue;
    }
    GradientStop stop;
    stop.offset = s[0].get<double>();
    if (stop.offset < 0 || stop.offset > 1)
      fault(sp + "/0", "a stop's offset must be between 0 and 1");
    else if (stop.offset < last)
      fault(sp + "/0", "stops must be in ascending order of offset");
    // Updated after a fault too, so one misplaced stop is reported once: in 0, 0.6, 0.4, 0.5 only
    // 0.4 is named.
    last = stop.offset;
    color(s[1], sp + "/1", stop.color);
    paint.stops.push_back(stop);
  }
}

}  // namespace engine::loading
