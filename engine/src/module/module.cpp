// Opening modules with the system's dynamic loader, and the table of their top classes.

#include "engine/module.hpp"

#include <dlfcn.h>

#include <cstring>
#include <exception>
#include <system_error>

#include "engine/library.hpp"

namespace engine {

void ModuleClasses::add(const std::string& className, Factory factory) {
  if (!factory) throw ModuleError("the module class " + className + " has no constructor");
  factories_[className] = std::move(factory);
}

const ModuleClasses::Factory* ModuleClasses::find(const std::string& className) const {
  auto it = factories_.find(className);
  return it == factories_.end() ? nullptr : &it->second;
}

std::shared_ptr<DisplayObject> ModuleClasses::construct(const std::string& className) const {
  const Factory* factory = find(className);
  return factory ? (*factory)() : nullptr;
}

std::vector<std::string> ModuleClasses::names() const {
  std::vector<std::string> out;
  out.reserve(factories_.size());
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

namespace {

// The dynamic loader's last complaint, or a stand-in when it has none.
std::string loaderReason() {
  const char* reason = dlerror();
  return reason ? reason : "no reason given by the system";
}

}  // namespace

std::shared_ptr<LoadedModule> LoadedModule::open(const std::filesystem::path& path, AssetLibrary& library) {
  const std::string where = "the module " + path.string();
  if (path.empty()) throw ModuleError("no module file was named");
  dlerror();  // clear an earlier complaint
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw ModuleError("cannot open " + where + ": " + loaderReason());

  dlerror();
  void* symbol = dlsym(handle, kModuleEntryName);
  if (!symbol) {
    throw ModuleError(where + " is not a game module: it has no entry " + std::string(kModuleEntryName) +
                      " (" + loaderReason() + ")");
  }
  ModuleEntry entry = nullptr;
  static_assert(sizeof(entry) == sizeof(symbol), "a function pointer fits a data pointer on this system");
  std::memcpy(&entry, &symbol, sizeof(entry));

  std::shared_ptr<LoadedModule> module(new LoadedModule());
  module->path_ = path;
  module->handle_ = handle;
  try {
    entry(module->classes_, library);
  } catch (const std::exception& e) {
    throw ModuleError("the registration of " + where + " failed: " + e.what());
  } catch (...) {
    throw ModuleError("the registration of " + where + " failed with an unknown exception");
  }
  return module;
}

std::filesystem::path executableDirectory() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) {
    throw ModuleError("cannot find the executable's own folder through /proc/self/exe: " +
                      (ec ? ec.message() : std::string("the system gave an empty path")));
  }
  return self.parent_path();
}

}  // namespace engine
