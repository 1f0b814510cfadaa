#include "engine/ticker.hpp"

#include <algorithm>

namespace engine {

bool Ticker::add(const void* source, std::weak_ptr<void> life, ListenerKey key, std::function<void()> fn) {
  if (has(source, key)) return false;
  entries_.push_back(std::make_shared<Entry>(
      Entry{source, std::move(life), key, std::make_shared<std::function<void()>>(std::move(fn))}));
  return true;
}

bool Ticker::remove(const void* source, ListenerKey key) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return !e->removed && e->source == source && e->key == key; });
  if (it == entries_.end()) return false;
  (*it)->removed = true;
  entries_.erase(it);
  return true;
}

bool Ticker::has(const void* source, ListenerKey key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return !e->removed && e->source == source && e->key == key; });
}

void Ticker::dispatch() {
  // Walk a copy: listeners may add or remove listeners (their own or others') as they run. The
  // copy keeps its room from tick to tick (a dispatch from inside a listener makes its own).
  std::vector<std::shared_ptr<Entry>> nested;
  std::vector<std::shared_ptr<Entry>>& snapshot = dispatching_ ? nested : snapshot_;
  const bool outer = !dispatching_;
  dispatching_ = true;
  snapshot.assign(entries_.begin(), entries_.end());
  struct Done {
    Ticker& ticker;
    std::vector<std::shared_ptr<Entry>>& list;
    bool outer;
    ~Done() {
      list.clear();
      if (outer) ticker.dispatching_ = false;
    }
  } done{*this, snapshot, outer};
  for (const auto& entry : snapshot) {
    if (entry->removed) continue;
    auto life = entry->life.lock();  // keeps the owner alive while its listener runs
    if (!life) {
      remove(entry->source, entry->key);
      continue;
    }
    auto fn = entry->fn;
    (*fn)();
  }
}

}  // namespace engine
