// Reading the asset files: JSON with two tables, "drawings" and "symbols" (the schema is in
// assets/README.md). Everything is checked before anything is added, and every fault of every
// file is collected, so one run names all that an artist has to fix.

#include <algorithm>
#include <set>

#include "engine/files.hpp"
#include "engine/library.hpp"
#include "reader.hpp"
#include "skim.hpp"

namespace engine {

using loading::Batch;
using loading::FileReader;
using loading::findCycles;
using loading::resolveReferences;

namespace {

// A file that cannot be read becomes a fault like any other, with an empty path as it concerns the
// whole file, and the remaining files are still read.
void readFile(Batch& batch, const AssetLibrary& library, const std::filesystem::path& path) {
  std::string text;
  if (std::string why = readWholeFile(path, kAssetFileLimit, text); !why.empty()) {
    batch.faults.push_back({path.string(), "", why});
    return;
  }
  FileReader(batch, library, path.string()).read(text);
}

// A batch read in full: its references resolved and its cycles found across all of it, then
// either every fault at once or all of it added to the library.
void addBatch(Batch& batch, AssetLibrary& library) {
  resolveReferences(batch, library);
  findCycles(batch);
  if (!batch.faults.empty()) throw AssetLoadError(std::move(batch.faults));
  for (auto& [name, def] : batch.drawings) library.addDrawing(def.drawing);
  for (auto& [name, def] : batch.symbols) library.addSymbol(def.symbol);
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
  addBatch(batch, *this);
}

void AssetLibrary::load(const std::filesystem::path& fileOrFolder) {
  sources_.push_back(fileOrFolder.string());
  Batch batch;
  for (const auto& f : assetFiles(fileOrFolder)) readFile(batch, *this, f);
  addBatch(batch, *this);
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
                     bool loaded(const AssetLibrary&, const std::string&), const char* table,
                     const char* what) {
      for (const auto& n : list) {
        const std::string where = std::string("/") + table + jsonPointerStep(n);
        if (auto it = taken.find(n); it != taken.end()) {
          faults.push_back({file.name, where,
                            std::string("the ") + what + " \"" + n + "\" is also defined in " + it->second});
        } else if (loaded(*this, n)) {
          faults.push_back(
              {file.name, where, std::string("the ") + what + " \"" + n + "\" is already loaded"});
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
      if (auto it = waitingDrawings_.find(span.ref);
          it != waitingDrawings_.end() && inBatch.insert(it->second).second)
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
    if (!replacedDrawings_.count(name)) drawings_[name] = def.drawing;
  }
  for (auto& [name, def] : batch.symbols) {
    waitingSymbols_.erase(name);
    if (!replacedSymbols_.count(name)) symbols_[name] = def.symbol;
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
