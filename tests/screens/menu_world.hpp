#pragma once
// The menu screens on the headless host with their real art and the real controller: a small
// shell that reports "play" (so the Back key acts), the controller on it, stand-ins for the
// pause screen and the scenes (empty classes, since the menus only lead into them), a short tone
// for every recording so every sound shows in the trace, and link settings of our own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "headless/case_name.hpp"
#include "levels/register.hpp"
#include "support/game_world.hpp"
#include "support/test_links.hpp"

namespace menu_tests {

using headless_tests::caseName;

inline const std::filesystem::path& artFolder() {
  static const std::filesystem::path folder = std::filesystem::path(QUILLABY_ASSETS_DIR) / "game";
  return folder;
}

// The menus' own art files, loaded in the order their references need.
inline const std::vector<std::string>& menuArtFiles() {
  static const std::vector<std::string> files = {"characters.json", "circle_logo.json", "menus.json"};
  return files;
}

// Addresses the screens open, each its own so a test can tell them apart; the game's row has no
// pages.
inline links::LinkSettings testLinks() {
  links::LinkSettings s = test_support::testLinkAddresses();
  s.games = {{"PYQuillaby", {{"GP", ""}, {"APPS", ""}, {"AZS", ""}}}};
  return s;
}

class MenuWorld : public test_support::GameWorld {
 public:
  MenuWorld() {
    for (const auto& file : menuArtFiles()) host.loadAssets(artFolder() / file);
    auto& lib = host.library();
    levels::registerModule(lib);
    lib.registerClass<Screen_Quillaby>("PauseScreen_Quillaby");
    // Stand-in scenes without art of their own (the real ones need their levels' art).
    for (int n = 1; n <= 10; ++n)
      lib.registerClass<Step_Quillaby>("Step" + std::to_string(n) + "_Quillaby",
                                       engine::ClassArt::DrawnByCode);
    addTones();
    test_support::useLinks(testLinks());
    startController();
  }

  // The screen of that class among the controller's children, or nullptr.
  [[nodiscard]] std::shared_ptr<engine::MovieClip> screen(const std::string& className) const {
    for (const auto& c : game->children()) {
      auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
      if (clip && clip->symbolName() == className) return clip;
    }
    return nullptr;
  }
};

}  // namespace menu_tests
