// Reading one asset file: the JSON parsed, the two tables walked, and the typed access every
// value goes through, each reporting a wrong type or range at its JSON path.

#include "reader.hpp"

#include <algorithm>
#include <climits>
#include <sstream>

#include "skim.hpp"

namespace engine::loading {

// Turns one file's text into entries and faults in the shared batch. Reading starts with a check
// for control bytes, then the JSON parse, then the drawings and the symbols. The typed readers
// return true only when a value was accepted. A bad value adds a fault and reading carries on, so
// one pass can report several mistakes. A key left out gives false with no fault, and the caller's
// variable keeps the value it came with.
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

// The separator goes in only once something has been written, so "drawings" and "symbols" give
// "drawings, symbols".
std::string joined(std::initializer_list<const char*> words) {
  std::string out;
  for (const char* w : words) out += (out.empty() ? "" : ", ") + std::string(w);
  return out;
}

void FileReader::read(const std::string& text) {
  // Runs before the parse, so a binary file gets this one reason instead of JSON faults.
  if (std::string why = notTextReason(text); !why.empty()) {
    fault("", why);
    return;
  }
  std::vector<JsonFault> jsonFaults;
  const json root = parseJsonText(text, jsonFaults);
  for (const auto& f : jsonFaults) fault(f.path, f.reason);
  // A null root ends the read here; going on would add an "expected an object" fault to those of
  // the parse.
  if (root.is_null()) return;

  // An unknown key at the top is reported but does not stop the read; only a root that is not an
  // object does.
  if (!object(root, "", {"drawings", "symbols"})) return;
  if (const json* drawings = table(root, "drawings")) {
    // The name is escaped for the path: a drawing called "a/b" is reported under "/drawings/a~1b".
    for (const auto& [name, d] : drawings->items()) readDrawing(name, d, "/drawings" + step(name));
  }
  if (const json* symbols = table(root, "symbols")) {
    for (const auto& [name, s] : symbols->items()) readSymbol(name, s, "/symbols" + step(name));
  }
}

// True when `v` is an object whose keys are all among `allowed` (unknown keys are reported).
bool FileReader::object(const json& v, const std::string& path, std::initializer_list<const char*> allowed,
                        const char* what) {
  if (!v.is_object()) {
    fault(path, std::string("expected ") + what + ", found " + typeName(v));
    return false;
  }
  // Unknown keys leave the result true, so the caller still reads the known ones.
  for (const auto& [key, value] : v.items()) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; })) {
      fault(path + step(key), "unknown key " + inQuotes(key) + " (known here: " + joined(allowed) + ")");
    }
  }
  return true;
}

// Null means there is nothing to walk, whether the key is missing (no fault) or holds another type
// (a fault). The pointer leads into `parent` and is good only as long as that lives. The fault
// path is the key alone, which fits a parent that is the root.
const json* FileReader::table(const json& parent, const char* key) {
  auto it = parent.find(key);
  if (it == parent.end()) return nullptr;
  if (!it->is_object()) {
    fault(step(key), std::string("expected an object of names, found ") + typeName(*it));
    return nullptr;
  }
  return &*it;
}

// A number within [min, max]; every range is finite, so nothing drawn can reach an absurd size.
bool FileReader::number(const json& obj, const char* key, const std::string& path, double& out, double min,
                        double max) {
  const json* v = find(obj, key);
  if (!v) return false;
  return inRange(*v, path + step(key), out, min, max);
}

bool FileReader::inRange(const json& v, const std::string& path, double& out, double min, double max) {
  if (!v.is_number()) {
    fault(path, "expected a number, found " + typeName(v));
    return false;
  }
  const double d = v.get<double>();
  // Both bounds are allowed. Written as a negation so that a NaN, which fails every comparison, is
  // refused too.
  if (!(d >= min && d <= max)) {
    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream range;
    range << "must be between " << min << " and " << max << ", found " << d;
    fault(path, range.str());
    return false;
  }
  out = d;
  return true;
}

bool FileReader::wholeNumber(const json& v, const std::string& path, int& out) {
  // Goes by how the number is written: 3.0 is a float to the JSON library and is refused, though
  // its value is whole.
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

bool FileReader::string(const json& obj, const char* key, const std::string& path, std::string& out) {
  const json* v = find(obj, key);
  if (!v) return false;
  if (!v->is_string()) {
    fault(path + step(key), "expected a string, found " + typeName(*v));
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool FileReader::boolean(const json& obj, const char* key, const std::string& path, bool& out) {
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
bool FileReader::numbers(const json& v, const std::string& path, std::size_t n, double* out,
                         const char* meaning) {
  // The array test must come first, since size() also answers for other types: 1 for a string, the
  // member count for an object.
  if (!v.is_array() || v.size() != n ||
      !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
    fault(path,
          "expected " + std::to_string(n) + " numbers " + meaning + ", found " +
              (v.is_array() ? "an array of " + std::to_string(v.size()) + (v.size() == 1 ? " item" : " items")
                            : typeName(v)));
    return false;
  }
  bool ok = true;
  // inRange stands left of the && so that it runs for every element even after a failure. With the
  // second of four out of range, the fault is at step 1 and the other three are still written to
  // `out`, so a false result can leave it partly filled.
  for (std::size_t i = 0; i < n; ++i)
    ok = inRange(v[i], path + step(i), out[i], -kMaxCoordinate, kMaxCoordinate) && ok;
  return ok;
}

bool FileReader::color(const json& v, const std::string& path, Color& out) {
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

bool FileReader::colorField(const json& obj, const char* key, const std::string& path, Color& out) {
  const json* v = find(obj, key);
  // A missing key stops at the null test, before it is dereferenced.
  return v && color(*v, path + step(key), out);
}

bool FileReader::align(const json& obj, const std::string& path, TextAlign& out) {
  std::string a;
  if (!string(obj, "align", path, a)) return false;
  // The match is exact, so "Left" is reported as unknown and `out` stays as it was.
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

bool FileReader::name(const std::string& n, const std::string& path, const char* what) {
  if (n.empty()) {
    fault(path, std::string("an empty ") + what + " name");
    return false;
  }
  return true;
}

// Results are ignored on purpose: each field is optional and read over what `style` already holds,
// so a bad size is reported, the old size stays, and the colour, alignment and weight are still
// read.
void FileReader::readTextStyle(const json& obj, const std::string& path, TextStyle& style) {
  number(obj, "size", path, style.size, 1, kMaxTextSize);
  colorField(obj, "color", path, style.color);
  align(obj, path, style.align);
  boolean(obj, "bold", path, style.bold);
}

}  // namespace engine::loading
