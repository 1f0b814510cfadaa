/*
 * Turns event types into text names and gives an event's target name without the caller checking
 * for a target.
 */
#include "engine/events.hpp"

#include "engine/display.hpp"

namespace engine {

const char* eventTypeName(EventType type) {
  switch (type) {
    case EventType::MouseDown:
      return "mouseDown";
    case EventType::MouseUp:
      return "mouseUp";
    case EventType::MouseMove:
      return "mouseMove";
    case EventType::MouseOver:
      return "mouseOver";
    case EventType::MouseOut:
      return "mouseOut";
    case EventType::Click:
      return "click";
    case EventType::EnterFrame:
      return "enterFrame";
    case EventType::KeyDown:
      return "keyDown";
    case EventType::Activate:
      return "activate";
    case EventType::Deactivate:
      return "deactivate";
    case EventType::OrientationChanging:
      return "orientationChanging";
  }
  // Reached only by a value outside the listed cases.
  return "?";
}

const std::string& Event::targetName() const {
  // The function returns a reference, so the string for an event without a target must outlive the
  // call.
  static const std::string none;
  return target ? target->name() : none;
}

}  // namespace engine
