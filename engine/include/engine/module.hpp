#pragma once
// Modules loaded at run time: a shared library of game code that the shell opens by path and
// whose top classes it then constructs by name.
//
// A module exports one C entry, `quillaby_module_register`, of type ModuleEntry. Opening the
// module runs it: it fills a table of constructible top classes (ModuleClasses) and registers
// the module's clip classes in the asset library. The module links the same engine library as
// the executable, so both work on one runtime (one stage, one library).
//
// A module is never unloaded: the objects and factories it made carry its code, and the game
// lives until the application exits.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/display.hpp"

namespace engine {

class AssetLibrary;

// The top classes of a module that can be constructed by name.
class ModuleClasses {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;

  // Adds (or replaces) the class of that name.
  void add(const std::string& className, Factory factory);
  template <class T>
  void add(const std::string& className) {
    static_assert(std::is_base_of_v<DisplayObject, T>, "a module's top class is a display object");
    add(className, [] { return std::make_shared<T>(); });
  }

  [[nodiscard]] bool has(const std::string& className) const { return factories_.count(className) != 0; }
  // The constructor of the class of that name, or nullptr when there is none.
  [[nodiscard]] const Factory* find(const std::string& className) const;
  // A new object of the class, or nullptr when the module has no class of that name.
  [[nodiscard]] std::shared_ptr<DisplayObject> construct(const std::string& className) const;
  [[nodiscard]] std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory> factories_;
};

// The registration entry every module exports with C linkage under kModuleEntryName.
using ModuleEntry = void (*)(ModuleClasses& classes, AssetLibrary& library);
inline constexpr const char* kModuleEntryName = "quillaby_module_register";

// The file name extension of modules on this system.
inline constexpr const char* kModuleExtension = ".so";

// Opening a module failed: the file is missing or not a module of ours, a library it needs is
// missing, or its entry failed. The message names the file and the system's reason.
class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LoadedModule {
 public:
  // Opens the shared library at `path` (every symbol bound now, kept local to the module), finds
  // its entry and runs it, registering its clip classes into `library`. Opening the same file
  // again gives the same library and runs its entry again (for a new runtime's library).
  // Throws ModuleError.
  static std::shared_ptr<LoadedModule> open(const std::filesystem::path& path, AssetLibrary& library);
  // A module linked into the program itself (a test that plays the whole game from its shell):
  // its entry runs as opening the file `path` would run it, and nothing is opened. Throws
  // ModuleError when the entry fails.
  static std::shared_ptr<LoadedModule> linked(const std::filesystem::path& path, ModuleEntry entry,
                                              AssetLibrary& library);

  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // The module's file name without its folder ("Quillaby.so").
  [[nodiscard]] std::string fileName() const { return path_.filename().string(); }
  [[nodiscard]] const ModuleClasses& classes() const { return classes_; }
  [[nodiscard]] bool hasClass(const std::string& className) const { return classes_.has(className); }
  // A new object of the module's class, or nullptr when there is none of that name.
  [[nodiscard]] std::shared_ptr<DisplayObject> construct(const std::string& className) const {
    return classes_.construct(className);
  }

 private:
  LoadedModule() = default;

  std::filesystem::path path_;
  void* handle_ = nullptr;  // never closed, see above
  ModuleClasses classes_;
};

// The folder of the running executable, read from the system (never the working directory).
// Throws ModuleError when the system does not say.
std::filesystem::path executableDirectory();

}  // namespace engine
