#pragma once
// The enter-frame listeners of the runtime, called once per tick in the order they were added.
// Each is tied to a life (a weak pointer): when what it belongs to is gone, it is dropped.

#include <functional>
#include <memory>
#include <vector>

#include "engine/events.hpp"

namespace engine {

// A token that ends a group of callbacks at once: tweens and listeners tied to it stop when it
// ends (explicitly or when the Lifetime is destroyed).
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  ~Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  void end() { token_.reset(); }
  [[nodiscard]] bool alive() const { return token_ != nullptr; }
  [[nodiscard]] std::weak_ptr<void> watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

class Ticker {
 public:
  // Adds unless a listener with the same key is there already for `source` (the object the
  // listener is registered on); returns whether it was added.
  bool add(const void* source, std::weak_ptr<void> life, ListenerKey key, std::function<void()> fn);
  bool remove(const void* source, ListenerKey key);
  [[nodiscard]] bool has(const void* source, ListenerKey key) const;
  // Calls every live listener in the order added; listeners added during the walk wait for the
  // next tick, listeners removed during it are not called.
  void dispatch();
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const void* source;
    std::weak_ptr<void> life;
    ListenerKey key;
    std::shared_ptr<std::function<void()>> fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  std::vector<std::shared_ptr<Entry>> snapshot_;  // the walk's copy of entries_, kept for its room
  bool dispatching_ = false;
};

}  // namespace engine
