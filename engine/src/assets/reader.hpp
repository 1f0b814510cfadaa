#pragma once
// The asset loader's own parts, shared by its files: the batch of one load, the reader of one
// file (reader.cpp: the typed access; read_drawings.cpp and read_symbols.cpp: the two tables),
// and the checks across every file of a load (checks.cpp). loader.cpp drives them.

#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/json_text.hpp"
#include "engine/library.hpp"

namespace engine {

// The loader's view of what the library holds already: only what is parsed counts (a waiting
// file's names are not "already loaded" when that very file is read).
struct LibraryLoading {
  static bool symbolLoaded(const AssetLibrary& library, const std::string& name) {
    return library.symbols_.count(name) != 0 && library.replacedSymbols_.count(name) == 0;
  }
  static DrawingPtr loadedDrawing(const AssetLibrary& library, const std::string& name) {
    auto it = library.drawings_.find(name);
    return it == library.drawings_.end() ? nullptr : it->second;
  }
  static bool drawingLoaded(const AssetLibrary& library, const std::string& name) {
    return library.drawings_.count(name) != 0 && library.replacedDrawings_.count(name) == 0;
  }
};

namespace loading {

using json = nlohmann::json;

// A JSON pointer step: "~" and "/" in a key are written "~0" and "~1".
inline std::string step(const std::string& key) {
  return jsonPointerStep(key);
}
inline std::string step(std::size_t index) {
  return jsonPointerStep(index);
}

std::string typeName(const json& v);
inline std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}
std::string joined(std::initializer_list<const char*> words);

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

// Reads one file's text into the batch, every fault at its JSON path.
class FileReader {
 public:
  FileReader(Batch& batch, const AssetLibrary& library, std::string file)
      : batch_(batch), library_(library), file_(std::move(file)) {}

  void read(const std::string& text);

 private:
  void fault(const std::string& path, std::string reason) {
    batch_.faults.push_back({file_, path, std::move(reason)});
  }

  // True when `v` is an object whose keys are all among `allowed` (unknown keys are reported).
  bool object(const json& v, const std::string& path, std::initializer_list<const char*> allowed,
              const char* what = "an object");

  const json* table(const json& parent, const char* key);

  static const json* find(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  // A number within [min, max]; every range is finite, so nothing drawn can reach an absurd size.
  bool number(const json& obj, const char* key, const std::string& path, double& out,
              double min = -kMaxCoordinate, double max = kMaxCoordinate);

  bool inRange(const json& v, const std::string& path, double& out, double min, double max);

  bool wholeNumber(const json& v, const std::string& path, int& out);

  bool string(const json& obj, const char* key, const std::string& path, std::string& out);

  bool boolean(const json& obj, const char* key, const std::string& path, bool& out);

  // An array of exactly `n` numbers, each a coordinate or a size within the drawing range.
  bool numbers(const json& v, const std::string& path, std::size_t n, double* out, const char* meaning);

  bool color(const json& v, const std::string& path, Color& out);

  bool colorField(const json& obj, const char* key, const std::string& path, Color& out);

  bool align(const json& obj, const std::string& path, TextAlign& out);

  bool name(const std::string& n, const std::string& path, const char* what);

  void readDrawing(const std::string& drawingName, const json& d, const std::string& path);

  bool readItem(const json& item, const std::string& path, Primitive& p);

  void readTextItem(const json& item, const std::string& path, Primitive& p);

  void readTextStyle(const json& obj, const std::string& path, TextStyle& style);

  void readPaint(const json& v, const std::string& path, Paint& paint);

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

  void readSymbol(const std::string& symbolName, const json& s, const std::string& path);

  void readLabels(const json& s, const std::string& path, int limit, Symbol& symbol);

  Layer readLayer(const json& l, const std::string& path, int limit, Symbol& symbol);

  // Returns false when the span is too broken to keep (its faults are reported).
  bool readSpan(const json& s, const std::string& path, int limit, Span& span, std::string& refKey);

  bool readFrames(const json& s, const std::string& path, int limit, Span& span);

  void readGlow(const json& g, const std::string& path, Span& span);

  // Reads the transform fields of `at` or of a key over `t` (fields left out stay as they are).
  void readTransform(const json& v, const std::string& path, Transform& t);

  void readKeys(const json& s, const std::string& path, Span& span, bool framesGood);

  // Two children of one name on the same frame would make the name ambiguous. The spans of each
  // name are swept in order of their first frame, keeping the two furthest-reaching spans of
  // different layers seen so far: a span overlaps an earlier one of another layer exactly when
  // it overlaps one of those two.
  void checkNames(const Symbol& symbol, const std::string& path);

  Batch& batch_;
  const AssetLibrary& library_;
  std::string file_;
};

// Resolves the spans' references to drawings and symbols, in the batch or the library.
void resolveReferences(Batch& batch, const AssetLibrary& library);
// A symbol that shows itself, or nests past kMaxSymbolNesting, is a fault.
void findCycles(Batch& batch);

}  // namespace loading
}  // namespace engine
