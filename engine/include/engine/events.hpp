#pragma once
// Events of the display tree: pointer events that bubble from their target to the stage, the
// enter-frame tick, keys and the application's lifecycle.

#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.hpp"

namespace engine {

class DisplayObject;

enum class EventType {
  MouseDown,
  MouseUp,
  MouseMove,
  MouseOver,
  MouseOut,
  Click,
  EnterFrame,
  KeyDown,             // on the stage; key "back" for Escape and the Android back key
  Activate,            // on the stage: the application came to the front
  Deactivate,          // on the stage: the application went to the background or lost focus
  OrientationChanging  // on the stage; preventDefault() refuses the change
};

const char* eventTypeName(EventType type);

struct Event {
  EventType type = EventType::EnterFrame;
  std::shared_ptr<DisplayObject> target;  // held for the whole dispatch
  DisplayObject* currentTarget = nullptr;
  Point stagePoint;         // pointer events
  std::string key;          // KeyDown
  std::string orientation;  // OrientationChanging: "default", "upsideDown", "rotatedLeft", "rotatedRight"
  bool bubbles = false;

  void stopPropagation() { propagationStopped = true; }
  void preventDefault() { defaultPrevented = true; }
  [[nodiscard]] bool isDefaultPrevented() const { return defaultPrevented; }
  [[nodiscard]] bool isPropagationStopped() const { return propagationStopped; }
  // The target's instance name, "" when there is no target.
  [[nodiscard]] const std::string& targetName() const;

 private:
  bool propagationStopped = false;
  bool defaultPrevented = false;
};

using Listener = std::function<void(Event&)>;

// Identifies a listener so that it is added only if absent and removed only if present: the
// object that listens (usually `this`) and, where one object listens twice, a slot.
struct ListenerKey {
  const void* owner = nullptr;
  int slot = 0;
  bool operator==(const ListenerKey&) const = default;
};

}  // namespace engine
