/*
 * Gives the menu screens' tap handlers and init methods checked access to what lies outside them.
 * A missing controller, sound controller or button is reported through the runtime, and the helper
 * then returns to its caller. Only controllerOf hands back a result, which callers must test for
 * null before use.
 */
#include "game/screens/menu_support.hpp"

#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "links/url_handler.hpp"

namespace menus {

Quillaby* controllerOf(const engine::DisplayObject& screen, const std::string& button) {
  // The cast fails both for a screen with no parent and for one under some other parent; the
  // message below tells the two apart.
  if (auto* q = dynamic_cast<Quillaby*>(screen.parent())) return q;
  // A movie clip is named by its symbol, any other screen by its path.
  const auto* clip = dynamic_cast<const engine::MovieClip*>(&screen);
  const std::string name = clip ? clip->symbolName() : screen.path();
  const std::string where = screen.parent() ? "on " + screen.parent()->path() : "on nothing";
  engine::runtime().reportError(name + ": " + button +
                                " needs the controller Quillaby beneath the screen, but " +
                                "the screen lies " + where + "; nothing done");
  return nullptr;
}

void playSound(int id) {
  if (!Quillaby::soundController) {
    engine::runtime().reportErrorOnce("menus.noSoundController",
                                      "menu screens: there is no sound controller (Quillaby::Main makes it); "
                                      "the screens play no sound");
    return;
  }
  Quillaby::soundController->playSound(id);
}

void openPage(const std::string& linkName) {
  const std::string& url = URLHandler::settings().link(linkName);
  if (url.empty()) return;  // the settings have no such page: nothing to open
  // A refusal by the system leaves the screen as it is.
  (void)engine::runtime().platform().openUrl(url, false);
}

void markButtons(engine::DisplayObjectContainer& screen, std::initializer_list<const char*> paths) {
  for (const char* path : paths) {
    if (auto button = engine::findByPath(screen, path)) {
      button->setButtonMode(true);
    } else {
      // A missing button does not end the loop, so the buttons after it are still marked.
      engine::runtime().reportError(engine::missingElementMessage(screen, path));
    }
  }
}

}  // namespace menus
