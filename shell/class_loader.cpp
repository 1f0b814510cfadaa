#include "shell/class_loader.hpp"

#include <algorithm>

#include "engine/runtime.hpp"

namespace shell {

ClassLoader::ClassLoader(std::filesystem::path applicationDir, engine::ModuleEntry linked)
    : applicationDir_(std::move(applicationDir)), linked_(linked) {}

bool ClassLoader::addEventListener(const std::string& type, engine::ListenerKey key, Handler fn) {
  const bool present = std::any_of(handlers_.begin(), handlers_.end(),
                                   [&](const Entry& e) { return e.type == type && e.key == key; });
  if (present) return false;
  handlers_.push_back({type, key, std::make_shared<Handler>(std::move(fn))});
  return true;
}

bool ClassLoader::removeEventListener(const std::string& type, engine::ListenerKey key) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(),
                         [&](const Entry& e) { return e.type == type && e.key == key; });
  if (it == handlers_.end()) return false;
  handlers_.erase(it);
  return true;
}

bool ClassLoader::load(const std::string& name) {
  if (loading_) return false;
  loading_ = true;
  fileName_ = name;
  request_ = applicationDir_ / name;
  // The outcome arrives on the next tick, as from a loader that works in the background. The
  // ticker holds the loader alive while the step runs and forgets it if the loader is dropped.
  std::weak_ptr<ClassLoader> self = weak_from_this();
  engine::runtime().ticker().add(this, self, {this, 0}, [self] {
    if (auto loader = self.lock()) loader->complete();
  });
  return true;
}

void ClassLoader::complete() {
  auto keep = shared_from_this();
  engine::Runtime& rt = engine::runtime();
  rt.ticker().remove(this, {this, 0});
  ClassLoaderEvent event;
  try {
    module_ = linked_ ? engine::LoadedModule::linked(request_, linked_, rt.library())
                      : engine::LoadedModule::open(request_, rt.library());
    event.type = CLASS_LOADED;
  } catch (const engine::ModuleError& e) {
    module_.reset();
    event.type = LOAD_ERROR;
    event.detail = e.what();
  }
  loading_ = false;
  dispatch(event);
}

void ClassLoader::dispatch(const ClassLoaderEvent& event) {
  // A copy, so a handler may add or remove handlers (or drop this loader) as it runs.
  const auto snapshot = handlers_;
  for (const auto& entry : snapshot) {
    if (entry.type != event.type) continue;
    const bool stillThere =
        std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.fn == entry.fn; });
    if (!stillThere) continue;
    engine::runtime().guard(event.type.c_str(), [&] { (*entry.fn)(event); });
  }
}

engine::ModuleClasses::Factory ClassLoader::getClass(const std::string& className) const {
  const engine::ModuleClasses::Factory* factory = module_ ? module_->classes().find(className) : nullptr;
  if (!factory) throw ClassNotFoundError(className + " definition not found in " + fileName_);
  return *factory;
}

}  // namespace shell
