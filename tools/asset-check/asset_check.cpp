#include "asset_check.hpp"

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "engine/runtime.hpp"

namespace assetcheck {

namespace {

using engine::AssetLibrary;
using engine::ElementUse;
using engine::Span;
using engine::Symbol;

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

using engine::splitPath;

const char* spanKind(const Span& s) {
  switch (s.kind) {
    case Span::Kind::Drawing:
      return "a drawing";
    case Span::Kind::Text:
      return "a text field";
    case Span::Kind::Instance:
      return "a clip";
  }
  return "?";
}

// Finds, in the timeline data, the spans a path leads to. The first step must be on `frame` of
// `symbol` (0: on any frame); a child clip plays on its own, so later steps may be on any frame of
// its symbol. Every way the path can be read is tried.
class PathInData {
 public:
  explicit PathInData(const AssetLibrary& library) : library_(library) {}

  // Matches steps[i] in this symbol and calls itself on each matching clip's symbol for the next
  // step; `i` must be below steps.size(). For steps {"door", "knob"}, the first call gathers the
  // spans named door on `frame`, and the second, with i = 1 and frame 0, looks for knob in each
  // door's symbol and appends what it finds to `ends`. The pointers in `ends` are borrowed from
  // the symbols, which must outlive them.
  bool resolve(const Symbol& symbol, const std::vector<std::string>& steps, std::size_t i, int frame,
               std::vector<const Span*>& ends) {
    std::vector<const Span*> named;
    for (const auto& layer : symbol.layers) {
      for (const auto& span : layer.spans) {
        if (span.name == steps[i] && (frame == 0 || span.covers(frame))) named.push_back(&span);
      }
    }
    if (named.empty()) {
      why_ = inQuotes(steps[i]) + " is not in " + symbol.name +
             (frame ? " on frame " + std::to_string(frame) : std::string(" on any frame"));
      return false;
    }
    // The last step accepts a span of any kind; whether it has to be a clip is for the caller to
    // decide.
    if (i + 1 == steps.size()) {
      ends.insert(ends.end(), named.begin(), named.end());
      return true;
    }
    // One branch that reaches the end is enough. A branch that fails still writes why_, so a true
    // result can leave a reason behind.
    bool any = false;
    for (const Span* span : named) {
      if (span->kind != Span::Kind::Instance) {
        why_ = inQuotes(steps[i]) + " in " + symbol.name + " is " + spanKind(*span) + ", which holds no " +
               inQuotes(steps[i + 1]);
        continue;
      }
      auto child = library_.symbol(span->ref);
      if (!child) {
        why_ = inQuotes(steps[i]) + " is a " + span->ref + ", which has no symbol to look into";
        continue;
      }
      if (resolve(*child, steps, i + 1, 0, ends)) any = true;
    }
    return any;
  }

  // Each failure overwrites the one before, so this is the latest dead end, and it explains
  // something only after resolve() returned false.
  [[nodiscard]] const std::string& why() const { return why_; }

 private:
  const AssetLibrary& library_;
  std::string why_;
};

class Checker {
 public:
  Checker(AssetLibrary& library, std::ostream& out, Scope scope,
          const std::vector<std::string>* parts = nullptr)
      : library_(library), out_(out), scope_(scope), parts_(parts) {}

  int run() {
    std::optional<engine::Runtime> own;
    if (!engine::Runtime::exists()) own.emplace();
    rt_ = &engine::Runtime::current();

    if (!parts_) {
      // The whole check reads every file, so that no fault of a file never used is missed.
      try {
        library_.loadPending();
      } catch (const engine::AssetLoadError& e) {
        for (const auto& f : e.faults())
          fault(f.file, (f.jsonPath.empty() ? "" : f.jsonPath + ": ") + f.reason);
        out_ << "asset check: the symbols and classes were not checked\n";
        return faults_;
      }
    }
    std::set<std::string> names;
    for (const auto& n : library_.symbolNames()) names.insert(n);
    for (const auto& n : library_.registeredClasses()) names.insert(n);
    std::erase_if(names, [&](const std::string& n) { return !selected(n); });
    std::size_t checked = 0;
    for (const auto& n : names) {
      if (scope_ == Scope::ClassesWithArt && !library_.hasSymbol(n)) continue;
      build(n);
    }
    for (const auto& n : library_.registeredClasses()) {
      if (!selected(n)) continue;
      if (!library_.hasSymbol(n)) {
        if (scope_ == Scope::ClassesWithArt) continue;
        if (library_.drawnByCode(n)) continue;
        // Without its symbol a class stands on the stage as an empty clip: a screen with nothing
        // on it, buttons the player never sees.
        fault(where(n), "the class is registered, but the art has no symbol of that name");
      }
      ++checked;
      for (const auto& use : library_.classUses(n)) {
        try {
          checkUse(n, use);
        } catch (const std::exception& e) {  // a file of its art with faults, reported as it was built
          fault(where(n), std::string("checking what it uses failed: ") + e.what());
        }
      }
    }
    out_ << "asset check: " << names.size() << " symbols and classes built, " << checked
         << " classes checked, " << faults_ << (faults_ == 1 ? " fault" : " faults") << "\n";
    return faults_;
  }

 private:
  // Whether a symbol or class is in the part checked: its name, or its file's name, holds a part.
  bool selected(const std::string& name) const {
    if (!parts_) return true;
    const std::string file = std::filesystem::path(library_.symbolFile(name)).filename().string();
    return std::any_of(parts_->begin(), parts_->end(), [&](const std::string& part) {
      return name.find(part) != std::string::npos || file.find(part) != std::string::npos;
    });
  }

  void fault(const std::string& where, const std::string& what) {
    out_ << where << ": " << what << "\n";
    ++faults_;
  }

  // Builds a clip, reporting what it throws and what it reports to the runtime while it is built.
  std::shared_ptr<engine::MovieClip> build(const std::string& name) {
    // The runtime's error list keeps growing, so only entries added from here on belong to this
    // clip: with 3 errors before and 5 after, indexes 3 and 4 are reported. The list is read after
    // a throw too, so one build can give several faults.
    const std::size_t before = rt_->errors().size();
    std::shared_ptr<engine::MovieClip> clip;
    try {
      clip = library_.create(name);
    } catch (const std::exception& e) {
      fault(where(name), std::string("building it failed: ") + e.what());
    }
    const auto& errors = rt_->errors();
    for (std::size_t i = before; i < errors.size(); ++i)
      fault(where(name), "building it reported: " + errors[i]);
    return clip;
  }

  std::string where(const std::string& name) const {
    const std::string file = library_.symbolFile(name);
    return file.empty() ? name + " (a class without a symbol)" : file + ": " + name;
  }

  // Settles the frame first, then the path, then the labels. A problem with the frame or the path
  // ends the check of this use, while missing labels are reported one by one.
  void checkUse(const std::string& cls, const ElementUse& use) {
    auto symbol = library_.symbol(cls);
    std::string at = use.path.empty() ? std::string("its own symbol") : inQuotes(use.path);
    int frame = use.frame;
    if (!use.label.empty()) {
      // A label takes the place of any frame number in the use; 0 means the label was not found.
      frame = symbol ? symbol->frameOf(use.label) : 0;
      at += " at label " + inQuotes(use.label);
      if (frame == 0) {
        fault(where(cls), "the class uses " + at + ", but its symbol has no such label");
        return;
      }
    } else if (frame != 0) {
      at += " on frame " + std::to_string(frame);
      // A class without a symbol counts as having one frame, so frame 1 passes and frame 2 is a
      // fault. Negative frames also end up here.
      if (frame < 1 || frame > (symbol ? symbol->frames : 1)) {
        fault(where(cls), "the class uses " + at + ", beyond its symbol's frames");
        return;
      }
    }

    // The symbols whose labels are asked for: the clip's own, or those of what the path leads to.
    std::vector<const Symbol*> targets;
    std::string why;
    bool found = true;
    if (use.path.empty()) {
      if (symbol) targets.push_back(symbol.get());
    } else {
      std::vector<const Span*> ends;
      PathInData data(library_);
      found = symbol && data.resolve(*symbol, splitPath(use.path), 0, frame, ends);
      why = symbol ? data.why() : "the class has no symbol";
      for (const Span* s : ends) {
        // A drawing or text field satisfies a use that asks for no labels. If labels are wanted,
        // one such span is a fault even when the path also leads to clips.
        if (s->kind != Span::Kind::Instance) {
          if (!use.labels.empty()) {
            fault(where(cls), "the class wants labels of " + at + ", which is " + spanKind(*s));
            return;
          }
          continue;
        }
        if (auto child = library_.symbol(s->ref)) targets.push_back(child.get());
      }
    }
    // What the timeline data lacks may still be made by the class's code: build it and look.
    std::optional<std::shared_ptr<engine::MovieClip>> live;
    // A live clip is needed when the path was not found, or when labels are wanted and no symbol
    // is there to ask.
    if (!found || (targets.empty() && !use.labels.empty())) {
      live = lookLive(cls, use.path, frame);
      if (!live) {
        fault(where(cls), "the class uses " + at + ": " + why);
        return;
      }
      // The outer optional says the path exists; the inner pointer is null for an object that is
      // not a clip. Stopping here keeps the label loop from dereferencing null; with no labels
      // wanted, that loop does not run.
      if (!*live && !use.labels.empty()) {
        fault(where(cls), "the class wants labels of " + at + ", which is not a clip");
        return;
      }
    }
    for (const auto& label : use.labels) {
      if (live) {
        if (!(*live)->hasLabel(label)) {
          fault(where(cls), "the class wants label " + inQuotes(label) + " of " + at + ", which " +
                                (*live)->symbolName() + " lacks");
        }
        continue;
      }
      // A path may lead to several symbols, and each must have the label, so one label can give a
      // fault for each symbol lacking it.
      for (const Symbol* t : targets) {
        if (t->frameOf(label) == 0) {
          fault(where(cls),
                "the class wants label " + inQuotes(label) + " of " + at + ", which " + t->name + " lacks");
        }
      }
    }
  }

  // Looks for the path in a freshly built clip of the class, at the frame if one is given: nothing
  // when it is not there, else the clip it leads to (nullptr when it is another kind of object).
  std::optional<std::shared_ptr<engine::MovieClip>> lookLive(const std::string& cls, const std::string& path,
                                                             int frame) {
    try {
      auto clip = library_.create(cls);
      // Frames 0 and 1 leave the clip as it was built. Moving has to come before the search, which
      // sees the clip as it stands at that moment.
      if (frame > 1) clip->gotoAndStop(frame);
      if (path.empty()) return clip;
      if (auto found = engine::findByPath(*clip, path))
        return std::dynamic_pointer_cast<engine::MovieClip>(found);
    } catch (const std::exception&) {
      // Building the class is checked, and its faults reported, on its own.
    }
    // Reached also when building threw, so the caller then reports the use as not found.
    return std::nullopt;
  }

  AssetLibrary& library_;
  std::ostream& out_;
  Scope scope_;
  const std::vector<std::string>* parts_;
  engine::Runtime* rt_ = nullptr;
  int faults_ = 0;
};

}  // namespace

int checkAssets(AssetLibrary& library, std::ostream& out, Scope scope) {
  return Checker(library, out, scope).run();
}

int checkAssetsOf(AssetLibrary& library, std::ostream& out, const std::vector<std::string>& parts) {
  return Checker(library, out, Scope::EveryClass, &parts).run();
}

int checkAssetFiles(AssetLibrary& library, const std::vector<std::filesystem::path>& files, std::ostream& out,
                    Scope scope) {
  int loadFaults = 0;
  for (const auto& f : files) {
    try {
      library.load(f);
    } catch (const engine::AssetLoadError& e) {
      for (const auto& fault : e.faults()) out << fault.message() << "\n";
      loadFaults += static_cast<int>(e.faults().size());
    } catch (const std::exception& e) {
      out << f.string() << ": " << e.what() << "\n";
      ++loadFaults;
    }
  }
  if (loadFaults > 0) {
    out << "asset check: " << loadFaults << (loadFaults == 1 ? " fault" : " faults")
        << " loading the files; the symbols and classes were not checked\n";
    return loadFaults;
  }
  return checkAssets(library, out, scope);
}

int assetCheckMain(int argc, char** argv, const std::function<void(AssetLibrary&)>& registerClasses,
                   const std::filesystem::path& defaultFolder) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::cout << "usage: " << argv[0] << " [FILE_OR_FOLDER...]\n"
                << "Loads the asset files (default: all of " << defaultFolder.string() << "), builds every\n"
                << "symbol and confirms that each class of the shell, the game module and the demo has\n"
                << "its symbol and the elements and labels it uses (given single files rather than\n"
                << "folders: the classes whose symbols they hold). Exits 1 on any fault.\n";
      return 0;
    }
    if (!arg.empty() && arg[0] == '-') {
      std::cerr << argv[0] << ": unknown option " << arg << " (try --help)\n";
      return 2;
    }
    files.emplace_back(arg);
  }
  // Folders hold the whole art; single files a part of it.
  std::error_code ec;
  // An empty list counts as whole art, because all_of is true for no elements. One single file
  // among folders narrows the scope to ClassesWithArt, as does a path that does not exist: with
  // `ec` given, is_directory answers false instead of throwing.
  const bool wholeArt = std::all_of(files.begin(), files.end(),
                                    [&](const auto& f) { return std::filesystem::is_directory(f, ec); });
  const Scope scope = wholeArt ? Scope::EveryClass : Scope::ClassesWithArt;
  if (files.empty()) files.push_back(defaultFolder);

  // Made before the classes are registered, because the library belongs to it; Checker::run() then
  // finds this runtime and makes none of its own.
  engine::Runtime runtime;
  AssetLibrary& library = runtime.library();
  try {
    if (registerClasses) registerClasses(library);
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": cannot register the classes to check: " << e.what() << "\n";
    return 2;
  }
  // The count is reduced to 0 or 1, since a POSIX exit status keeps only the low 8 bits: 256
  // faults returned directly would read as success.
  return checkAssetFiles(library, files, std::cout, scope) == 0 ? 0 : 1;
}

}  // namespace assetcheck
