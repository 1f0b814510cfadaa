// The library's store of symbols and drawings, the class registry and clip creation, and the
// lookup of elements by dotted path. Reading the asset files is in loader.cpp.

#include "engine/library.hpp"

#include <algorithm>
#include <sstream>

#include "engine/files.hpp"

namespace engine {

namespace {

// Answers requests for symbols and drawings by name from two stores: items already parsed, and
// names that point at files still waiting, which a lookup parses on demand before it searches
// again. Classes and symbols share their names, and create() joins the two: a factory makes the
// clip and the symbol gives it its timeline. An item added by hand takes its name out of the
// waiting table and is not overwritten when that file is parsed later. The rest resolves dotted
// paths through nested containers, with one walk behind both the plain lookup and the message that
// explains a failed one.
std::string faultsMessage(const std::vector<AssetFault>& faults) {
  std::ostringstream out;
  out << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in the asset files:";
  for (const auto& f : faults) out << "\n  " << f.message();
  return out.str();
}

}  // namespace

// The base class is initialised before the member, so the message is built from the list before
// the list is moved away.
AssetLoadError::AssetLoadError(std::vector<AssetFault> faults)
    : std::runtime_error(faultsMessage(faults)), faults_(std::move(faults)) {}

// Registering a name again replaces the whole earlier row. The else branches erase, so no mark or
// uses list of the old row outlives it.
void AssetLibrary::registerClass(const ClassRow& row) {
  factories_[row.symbolName] = row.make;
  if (row.art == ClassArt::DrawnByCode)
    drawnByCode_[row.symbolName] = true;
  else
    drawnByCode_.erase(row.symbolName);
  if (row.uses)
    uses_[row.symbolName] = row.uses();
  else
    uses_.erase(row.symbolName);
}

std::vector<std::string> AssetLibrary::registeredClasses() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

// create() would still build these names, but on an empty one-frame timeline with nothing to draw
// it from code.
std::vector<std::string> AssetLibrary::classesWithoutArt() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_)
    if (!drawnByCode(name) && !hasSymbol(name)) out.push_back(name);
  return out;
}

std::string AssetLibrary::artSources() const {
  std::string out;
  for (const auto& s : sources_) out += (out.empty() ? "" : ", ") + s;
  return out;
}

const ClassUses& AssetLibrary::classUses(const std::string& symbolName) const {
  // Static because the function returns a reference, which has to stay valid after the call for a
  // name without uses too.
  static const ClassUses none;
  auto it = uses_.find(symbolName);
  return it == uses_.end() ? none : it->second;
}

// Gives null for an unknown name. A const call can still parse a file and fill the stores, and it
// throws AssetLoadError if that file has faults.
SymbolPtr AssetLibrary::symbol(const std::string& name) const {
  if (auto it = symbols_.find(name); it != symbols_.end()) return it->second;
  auto waiting = waitingSymbols_.find(name);
  if (waiting == waitingSymbols_.end()) return nullptr;
  // The file's index is copied into the list here. Parsing erases the waiting entry, so the
  // iterator must not be used afterwards.
  parseWaiting({waiting->second});
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

DrawingPtr AssetLibrary::drawing(const std::string& name) const {
  if (auto it = drawings_.find(name); it != drawings_.end()) return it->second;
  auto waiting = waitingDrawings_.find(name);
  if (waiting == waitingDrawings_.end()) return nullptr;
  // Parsing brings in everything the file defines, so later lookups of its other items end at the
  // first line.
  parseWaiting({waiting->second});
  auto it = drawings_.find(name);
  return it == drawings_.end() ? nullptr : it->second;
}

// Answers from the tables alone, so asking for the file of a waiting symbol does not parse it.
std::string AssetLibrary::symbolFile(const std::string& name) const {
  if (auto it = symbols_.find(name); it != symbols_.end()) return it->second->file;
  if (auto it = waitingSymbols_.find(name); it != waitingSymbols_.end()) return waiting_[it->second].name;
  return "";
}

std::vector<std::string> AssetLibrary::symbolNames() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : symbols_) out.push_back(name);
  for (const auto& [name, file] : waitingSymbols_) out.push_back(name);
  // The two tables are appended one after the other, so the names need a sort to form one order.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> AssetLibrary::drawingNames() const {
  std::vector<std::string> out;
  for (const auto& [name, d] : drawings_) out.push_back(name);
  for (const auto& [name, file] : waitingDrawings_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

void AssetLibrary::addSymbol(std::shared_ptr<Symbol> symbol) {
  if (!symbol) throw std::invalid_argument("AssetLibrary::addSymbol: no symbol given");
  if (symbol->name.empty()) throw std::invalid_argument("AssetLibrary::addSymbol: a symbol needs a name");
  // Remembers that the name was waiting. If "hero" waits in a file and is added here, the later
  // parse of that file drops its own "hero" and keeps the rest.
  if (waitingSymbols_.erase(symbol->name)) replacedSymbols_.insert(symbol->name);
  // std::move is only a cast, so the name is still read from the symbol before the map entry takes
  // the pointer over.
  symbols_[symbol->name] = std::move(symbol);
}

void AssetLibrary::addDrawing(std::shared_ptr<Drawing> drawing) {
  if (!drawing) throw std::invalid_argument("AssetLibrary::addDrawing: no drawing given");
  if (drawing->name.empty()) throw std::invalid_argument("AssetLibrary::addDrawing: a drawing needs a name");
  if (waitingDrawings_.erase(drawing->name)) replacedDrawings_.insert(drawing->name);
  drawings_[drawing->name] = std::move(drawing);
}

namespace {

// How many create() calls are under way on this thread: each level of nested clips is one.
thread_local int creating = 0;

// Counts in a destructor so that a create() that throws also gives its level back.
struct Nesting {
  Nesting() { ++creating; }
  ~Nesting() { --creating; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

}  // namespace

std::shared_ptr<MovieClip> AssetLibrary::create(const std::string& name) const {
  const Nesting nesting;
  // The counter already includes this call, so a depth equal to the limit passes and the next one
  // throws. This also stops a cycle through files parsed at different times, which the batch check
  // cannot see.
  if (creating > kMaxSymbolNesting) {
    throw ElementError("building \"" + name + "\" would nest clips more than " +
                       std::to_string(kMaxSymbolNesting) + " deep");
  }
  SymbolPtr sym = symbol(name);
  auto factory = factories_.find(name);
  // Either one is enough: a symbol without a class becomes a plain MovieClip, and a class without
  // a symbol gets the empty timeline below.
  if (!sym && factory == factories_.end()) {
    throw ElementError("no symbol or class named \"" + printable(name) + "\" in the asset library");
  }
  std::shared_ptr<MovieClip> clip =
      factory != factories_.end() ? factory->second() : std::make_shared<MovieClip>();
  if (!clip) throw ElementError("the class registered for \"" + name + "\" made no clip");
  if (!sym) {
    // A class that draws everything from code: a timeline of one empty frame under its name.
    auto empty = std::make_shared<Symbol>();
    empty->name = name;
    empty->file = "(class without a symbol)";
    sym = std::move(empty);
  }
  clip->attachSymbol(std::move(sym), this);
  return clip;
}

// ---------------------------------------------------------------------------------------------
// Elements by path

std::vector<std::string> splitPath(const std::string& path) {
  // Empty steps are kept: "a..b" gives "a", "", "b", and an empty path gives one empty step.
  std::vector<std::string> steps;
  std::string::size_type start = 0;
  while (true) {
    const auto dot = path.find('.', start);
    steps.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return steps;
}

namespace {

// "stage.scene (Step1_Quillaby, frame 12 "end")": where a container stands, for messages.
std::string describe(const DisplayObjectContainer& c) {
  std::string out = c.path();
  if (const auto* clip = dynamic_cast<const MovieClip*>(&c)) {
    out += " (" + clip->symbolName() + ", frame " + std::to_string(clip->currentFrame());
    const std::string label = clip->currentLabel();
    if (!label.empty()) out += " \"" + label + "\"";
    out += ")";
  }
  return out;
}

// Walks the path; returns the object found, or nullptr with `failed` (the step that failed) and
// `at` (the container it was looked for in) set.
DisplayObjectPtr walk(const DisplayObjectContainer& from, const std::string& path, std::string* failed,
                      const DisplayObjectContainer** at, const DisplayObject** blocker) {
  const DisplayObjectContainer* here = &from;
  DisplayObjectPtr found;
  for (const auto& step : splitPath(path)) {
    // A step is left over but the object before it holds no children. `at` and `blocker` keep
    // their values from the step before.
    if (!here) {
      if (failed) *failed = step;
      return nullptr;
    }
    if (at) *at = here;
    found = step.empty() ? nullptr : here->getChildByName(step);
    if (!found) {
      if (failed) *failed = step;
      return nullptr;
    }
    // For "a.b.c" where b is a text, the blocker ends as b and the failed step is "c".
    if (blocker) *blocker = found.get();
    here = found->isContainer() ? static_cast<const DisplayObjectContainer*>(found.get()) : nullptr;
  }
  return found;
}

}  // namespace

DisplayObjectPtr findByPath(const DisplayObjectContainer& from, const std::string& path) {
  if (path.empty()) return nullptr;
  return walk(from, path, nullptr, nullptr, nullptr);
}

// Walks the path a second time to find the step that fails, so the tree may have changed since the
// first lookup. That case gets its own wording.
std::string missingElementMessage(const DisplayObjectContainer& from, const std::string& path) {
  std::string out = describe(from) + ": no element \"" + printable(path) + "\"";
  std::string failed;
  const DisplayObjectContainer* at = &from;
  const DisplayObject* blocker = nullptr;
  if (path.empty()) return out + " (an empty path names no element)";
  if (walk(from, path, &failed, &at, &blocker)) return out + " (it is there now)";
  const auto steps = splitPath(path);
  // With a single step the opening words already name both the container and the element.
  if (steps.size() == 1) return out;
  if (failed.empty()) return out + " (the path has an empty step)";
  // The step failed either because a step before it is not a container, or because it is absent.
  if (blocker && !blocker->isContainer()) {
    return out + ": \"" + blocker->name() + "\" is a " + kindWord(blocker->kind()) + ", which holds no \"" +
           failed + "\"";
  }
  return out + ": \"" + failed + "\" is missing in " + (at ? describe(*at) : std::string("?"));
}

}  // namespace engine
