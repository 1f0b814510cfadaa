#pragma once
// The asset library: symbols and drawings loaded from the JSON files under assets/, and the
// registry of C++ clip classes by symbol name. create(name) builds a clip with its timeline.

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/movieclip.hpp"
#include "engine/timeline.hpp"

namespace engine {

// Clips nest at most this deep (a symbol showing a symbol showing ...): the loader refuses
// deeper art, and create() refuses to build deeper.
inline constexpr int kMaxSymbolNesting = 64;

// A symbol's timeline has at most this many frames (the longest of the game's art has a few
// thousand); a larger count is a fault.
inline constexpr int kMaxSymbolFrames = 100000;

// One fault found in an asset file: the file, the JSON path inside it and the reason.
struct AssetFault {
  std::string file;
  std::string jsonPath;  // "/symbols/Levelup_341/layers/2/spans/0/frames"; "" for the whole file
  std::string reason;
  [[nodiscard]] std::string message() const {
    return file + (jsonPath.empty() ? "" : ": " + jsonPath) + ": " + reason;
  }
};

// Thrown by load() with every fault of every file at once.
class AssetLoadError : public std::runtime_error {
 public:
  explicit AssetLoadError(std::vector<AssetFault> faults);
  [[nodiscard]] const std::vector<AssetFault>& faults() const { return faults_; }

 private:
  std::vector<AssetFault> faults_;
};

// Using a missing element, an unknown symbol or label: names the clip, what was asked and where.
class ElementError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a clip class relies on in its own symbol, so the asset checker can confirm the art has it.
// A class declares them with a static member function, which registerClass picks up:
//
//   static engine::ClassUses uses() {
//     return {{.path = "levelUp.scoreBox.btnNext", .label = "end"},
//             {.path = "hint", .labels = {"wantPaper", "wantWendo"}},
//             {.path = "kHit"}};
//   }
//
// `path` is a dotted path of instance names below the clip ("" is the clip itself). With `label`
// or `frame` its first step must be on the timeline at that label or frame of the class's symbol;
// with neither, on at least one frame. Further steps must be in the child's symbol on some frame.
// `labels` are labels the symbol of the clip at `path` must have.
struct ElementUse {
  std::string path;
  std::string label;
  int frame = 0;
  std::vector<std::string> labels;
};
using ClassUses = std::vector<ElementUse>;

// Whether a registered class is shown by a symbol of the art, or draws everything from code
// (the controller, the scene container): the asset checker requires a symbol of the first.
enum class ClassArt { Symbol, DrawnByCode };

// One row of a table of clip classes: the symbol name and the class registered for it, held as
// two plain functions (make the clip; what it uses), so that registering a table instantiates
// nothing per class. classRow<T>(name) makes the row where the class is defined, beside its
// constructor and its uses(); ENGINE_CLASS(T) is the row of a class whose symbol has its name.
struct ClassRow {
  std::string symbolName;
  std::shared_ptr<MovieClip> (*make)() = nullptr;
  ClassUses (*uses)() = nullptr;  // nullptr: the class declares nothing
  ClassArt art = ClassArt::Symbol;
};

template <class T>
ClassRow classRow(std::string symbolName, ClassArt art = ClassArt::Symbol) {
  static_assert(std::is_base_of_v<MovieClip, T>, "a registered class is a MovieClip");
  // Built as a MovieClip, so every class shares one kind of shared_ptr control block (deleting
  // through the virtual destructor): a table of a hundred classes then compiles in a second, not
  // four. T() value-initialises, as make_shared does.
  ClassRow row{std::move(symbolName), nullptr, nullptr, art};
  row.make = [] { return std::shared_ptr<MovieClip>(static_cast<MovieClip*>(new T())); };
  if constexpr (requires {
                  { T::uses() } -> std::convertible_to<ClassUses>;
                }) {
    row.uses = [] { return ClassUses(T::uses()); };
  }
  return row;
}

// The row of class `Class` for the symbol of the same name: the name written once.
#define ENGINE_CLASS(Class) ::engine::classRow<Class>(#Class)

class AssetLibrary {
 public:
  using Factory = std::function<std::shared_ptr<MovieClip>()>;

  // Loads every *.json file of a folder (sorted by name) or one file. Validates everything first
  // and throws AssetLoadError listing every fault; on success adds the symbols and drawings.
  void load(const std::filesystem::path& fileOrFolder);

  // Reads the files as load() does, but only skims each for the names of its drawings and
  // symbols: a file is parsed and checked in full when one of its names is first asked for
  // (symbol(), drawing(), create()), together with the files whose drawings it shows. What the
  // skim finds is thrown at once as AssetLoadError: a file that cannot be read or is not text,
  // a name defined in two files. A file the skim cannot read through is parsed at once, so its
  // faults are reported here as load() reports them. A file whose faults are found on first use
  // throws AssetLoadError with them then, and again at every later use of its names.
  void loadOnFirstUse(const std::filesystem::path& fileOrFolder);
  // Parses every file still waiting, all in one batch, and throws AssetLoadError with all their
  // faults; after it the library is as load() leaves it.
  void loadPending();
  // Parses the next file waiting (in order of path) that has not failed before, if any; returns
  // whether such files remain. Throws AssetLoadError with that file's faults (the file stays
  // waiting, and a later call goes on with the next).
  bool loadNextPending();
  // How many files are waiting to be parsed.
  [[nodiscard]] std::size_t pendingFiles() const;
  // The file that defines a symbol, loaded or waiting ("" when none does).
  [[nodiscard]] std::string symbolFile(const std::string& name) const;
  // Parses one file's text, as load() does; `file` names it in messages.
  void loadText(const std::string& text, const std::string& file);

  // Registers the C++ class for a symbol name (explicit tables, one per layer or level).
  // A class with a `static ClassUses uses()` has what it declares recorded for the checker.
  void registerClass(const ClassRow& row);
  void registerClasses(std::initializer_list<ClassRow> rows) {
    for (const auto& row : rows) registerClass(row);
  }
  template <class T>
  void registerClass(const std::string& symbolName, ClassArt art = ClassArt::Symbol) {
    registerClass(classRow<T>(symbolName, art));
  }
  // What the class registered for a symbol declared it uses (empty when nothing).
  [[nodiscard]] const ClassUses& classUses(const std::string& symbolName) const;
  [[nodiscard]] bool hasClass(const std::string& symbolName) const {
    return factories_.count(symbolName) != 0;
  }
  [[nodiscard]] std::vector<std::string> registeredClasses() const;
  // The registered classes shown by a symbol (not drawn by code) that no file of the art, loaded
  // or waiting, defines: each would stand on the stage as an empty clip. Parses nothing.
  [[nodiscard]] std::vector<std::string> classesWithoutArt() const;
  // The files and folders the art was loaded from, in order ("" before any), for messages.
  [[nodiscard]] std::string artSources() const;
  // True for a class registered with ClassArt::DrawnByCode.
  [[nodiscard]] bool drawnByCode(const std::string& symbolName) const {
    return drawnByCode_.count(symbolName) != 0;
  }

  // A waiting file's names count as there; asking for one of its symbols or drawings parses it.
  [[nodiscard]] bool hasSymbol(const std::string& name) const {
    return symbols_.count(name) != 0 || waitingSymbols_.count(name) != 0;
  }
  [[nodiscard]] SymbolPtr symbol(const std::string& name) const;    // nullptr when unknown
  [[nodiscard]] DrawingPtr drawing(const std::string& name) const;  // nullptr when unknown
  [[nodiscard]] std::vector<std::string> symbolNames() const;
  [[nodiscard]] std::vector<std::string> drawingNames() const;

  // Builds the clip for a symbol: its registered class (or a plain MovieClip) with the symbol's
  // timeline at frame 1. A registered class without a symbol gets an empty one-frame timeline.
  // Throws ElementError for a name that is neither a symbol nor a class, or when building it
  // would nest clips deeper than kMaxSymbolNesting.
  [[nodiscard]] std::shared_ptr<MovieClip> create(const std::string& name) const;
  template <class T>
  [[nodiscard]] std::shared_ptr<T> createAs(const std::string& name) const {
    auto clip = std::dynamic_pointer_cast<T>(create(name));
    if (!clip) throw ElementError("symbol " + name + " is not of the requested class");
    return clip;
  }

  // Adds already-built data (the loader and tests use these). A name still waiting in a file is
  // replaced: the file, once parsed, keeps the one added.
  void addSymbol(std::shared_ptr<Symbol> symbol);
  void addDrawing(std::shared_ptr<Drawing> drawing);

 private:
  friend struct LibraryLoading;  // the loader, in loader.cpp

  // A file read by loadOnFirstUse: its text until it is parsed without a fault.
  struct WaitingFile {
    std::string name;  // as messages name it
    std::string text;
    bool parsed = false;
    bool failed = false;  // parsed once with faults (still waiting: a use parses it again)
  };
  // Parses the waiting files `files` (and those whose drawings they show) as one batch.
  void parseWaiting(std::vector<std::size_t> files) const;

  // Mutable: asking for a waiting file's name parses it, which a const lookup may do.
  mutable std::map<std::string, std::shared_ptr<const Symbol>> symbols_;
  mutable std::map<std::string, std::shared_ptr<const Drawing>> drawings_;
  mutable std::vector<WaitingFile> waiting_;
  std::vector<std::string> sources_;  // what load() and loadOnFirstUse() were given
  // Names of a waiting file that addSymbol or addDrawing gave before the file was parsed.
  std::set<std::string> replacedSymbols_, replacedDrawings_;
  mutable std::map<std::string, std::size_t> waitingSymbols_;   // name -> index in waiting_
  mutable std::map<std::string, std::size_t> waitingDrawings_;  // name -> index in waiting_
  std::map<std::string, Factory> factories_;
  std::map<std::string, ClassUses> uses_;
  std::map<std::string, bool> drawnByCode_;
};

// Looks an element up by name (or by a dotted path, "scoreBox.levelScore") each time it is used,
// so it follows the timeline as it adds and removes children.
template <class T>
class Element {
 public:
  Element(DisplayObjectContainer& owner, std::string path) : owner_(&owner), path_(std::move(path)) {}

  // The element, or nullptr when it is not there (or not a T).
  [[nodiscard]] std::shared_ptr<T> find() const;
  [[nodiscard]] bool exists() const { return find() != nullptr; }
  // The element; throws ElementError naming the clip, the element and the frame when absent.
  [[nodiscard]] std::shared_ptr<T> get() const;
  T* operator->() const { return get().get(); }
  T& operator*() const { return *get(); }
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  DisplayObjectContainer* owner_;
  std::string path_;
};

// The steps of a dotted path of instance names: "scoreBox.levelScore" -> {"scoreBox", "levelScore"};
// "" is one empty step, and "a..b" has an empty step between its dots.
std::vector<std::string> splitPath(const std::string& path);

// Resolves a dotted path of instance names below `from`; nullptr when any step is missing.
DisplayObjectPtr findByPath(const DisplayObjectContainer& from, const std::string& path);
// The message of a missing element: the clip (symbol and frame), the path, the step that failed.
std::string missingElementMessage(const DisplayObjectContainer& from, const std::string& path);

template <class T>
std::shared_ptr<T> Element<T>::find() const {
  return std::dynamic_pointer_cast<T>(findByPath(*owner_, path_));
}

template <class T>
std::shared_ptr<T> Element<T>::get() const {
  auto found = findByPath(*owner_, path_);
  if (!found) throw ElementError(missingElementMessage(*owner_, path_));
  auto typed = std::dynamic_pointer_cast<T>(found);
  if (!typed) throw ElementError(missingElementMessage(*owner_, path_) + " (element is of another kind)");
  return typed;
}

}  // namespace engine
