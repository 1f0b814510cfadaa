#pragma once
// ClassLoader: loads the game module by file name from the application's folder and finds its
// classes by name. Loading does not block the caller: load() asks, and the outcome comes as one
// of the two events on the next tick, on the game's one thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events.hpp"
#include "engine/module.hpp"

namespace shell {

struct ClassLoaderEvent {
  std::string type;    // ClassLoader::CLASS_LOADED or ClassLoader::LOAD_ERROR
  std::string detail;  // LOAD_ERROR: why the system could not load the file
};

// getClass found no class of the asked name in the module.
class ClassNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ClassLoader : public std::enable_shared_from_this<ClassLoader> {
 public:
  static constexpr const char* CLASS_LOADED = "classLoaded";
  static constexpr const char* LOAD_ERROR = "loadError";

  using Handler = std::function<void(const ClassLoaderEvent&)>;

  // `applicationDir` is the folder that module file names are relative to.
  // With `linked`, the game is linked into the program: a load runs that entry in place of
  // opening the file (the outcome still comes on the next tick).
  explicit ClassLoader(std::filesystem::path applicationDir, engine::ModuleEntry linked = nullptr);
  ClassLoader(const ClassLoader&) = delete;
  ClassLoader& operator=(const ClassLoader&) = delete;

  // Adds unless a handler with this key is there for the event; returns whether it was added.
  bool addEventListener(const std::string& type, engine::ListenerKey key, Handler fn);
  bool removeEventListener(const std::string& type, engine::ListenerKey key);

  // Asks for the module file `name` (with its extension) in the application's folder. The
  // outcome is dispatched on the next tick of the live runtime: CLASS_LOADED once the module
  // has loaded and registered its classes, LOAD_ERROR when it could not be loaded. A call while
  // a load is under way is ignored (returns false).
  bool load(const std::string& name);
  [[nodiscard]] bool loading() const { return loading_; }
  [[nodiscard]] bool loaded() const { return module_ != nullptr; }

  // The file name last asked for, and the full path of the request made from it.
  [[nodiscard]] const std::string& fileName() const { return fileName_; }
  [[nodiscard]] const std::filesystem::path& request() const { return request_; }

  // The constructor of the class of that name from the loaded module. Throws ClassNotFoundError
  // with the class name, " definition not found in " and the module's file name when the module
  // (or, before a load, the loader) has no such class.
  [[nodiscard]] engine::ModuleClasses::Factory getClass(const std::string& className) const;

 private:
  void complete();
  void dispatch(const ClassLoaderEvent& event);

  struct Entry {
    std::string type;
    engine::ListenerKey key;
    std::shared_ptr<Handler> fn;
  };

  std::filesystem::path applicationDir_;
  engine::ModuleEntry linked_ = nullptr;
  std::string fileName_;
  std::filesystem::path request_;
  bool loading_ = false;
  std::shared_ptr<engine::LoadedModule> module_;
  std::vector<Entry> handlers_;
};

}  // namespace shell
