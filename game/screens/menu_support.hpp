#pragma once
// What the menu screens share: reaching the controller they lie on, playing a sound through the
// one sound controller, opening one of the fixed pages of the link settings, and giving their
// buttons the hand cursor.

#include <initializer_list>
#include <string>

#include "engine/display.hpp"

class Quillaby;

namespace menus {

// The controller a screen lies on (its parent). When the screen lies elsewhere, reports an error
// naming the screen and the button that wanted the controller, and returns nullptr.
Quillaby* controllerOf(const engine::DisplayObject& screen, const std::string& button);

// Plays a sound effect (a SOUND_* id); without a sound controller, reports that once.
void playSound(int id);

// Opens the address of a link setting (the link settings' name, "PYGLogo") in the system
// browser. A refusal by the system is ignored; an address the settings lack opens nothing.
void openPage(const std::string& linkName);

// Gives each named button of the screen the hand cursor; a button missing from the art is
// reported with the screen, the name and the frame.
void markButtons(engine::DisplayObjectContainer& screen, std::initializer_list<const char*> paths);

}  // namespace menus
