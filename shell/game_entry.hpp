#pragma once
// The contract between the shell and the game module it loads at run time.
//
// The module's top class (the controller `Quillaby`) is a display object that also implements
// GameEntry. The shell constructs it by name from the module, adds it on top of its own
// children and then calls, in this order: setPortal("GP"), Main(); later pauseGame() on every
// deactivation of the application.
//
// The game reads the shell's state through ShellView: the shell is the controller's parent,
// and its state is "menu" until the game module runs, then "play" (the controller's Back key
// acts only in "play").
//
// Both interfaces are header-only on purpose: the executable and the module each carry the same
// definitions, so neither has to export symbols to the other.

#include <string>

#include "engine/display.hpp"

namespace shell {

class GameEntry {
 public:
  virtual ~GameEntry() = default;
  // Selects the link set of a portal ("GP", "APPS", "AZS", "ZNT" or "PYG").
  virtual void setPortal(const std::string& code) = 0;
  // Starts the game: sound controller, pause screen, view, keys and the title screen.
  virtual void Main() = 0;
  // Pauses a running scene and silences the game; safe to call repeatedly.
  virtual void pauseGame() = 0;
};

class ShellView {
 public:
  virtual ~ShellView() = default;
  // "menu" while the preloader runs, "play" from the moment the game's Main() has returned.
  [[nodiscard]] virtual const std::string& shellGameState() const = 0;
};

// The shell beneath a game object (its parent), or nullptr when the game stands without one
// (as in the game's own tests).
inline const ShellView* shellOf(const engine::DisplayObject& game) {
  return dynamic_cast<const ShellView*>(game.parent());
}

}  // namespace shell
