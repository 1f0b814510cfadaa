#pragma once
// The menu screens on the headless host with their real art and the real controller: a small
// shell that reports "play" (so the Back key acts), the controller on it, stand-ins for the
// pause screen and the scenes (empty classes, since the menus only lead into them), a short tone
// for every recording so every sound shows in the trace, and link settings of our own.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"
#include "game/container.hpp"
#include "game/quillaby.hpp"
#include "game/register.hpp"
#include "game/step.hpp"
#include "headless/headless_host.hpp"
#include "links/url_handler.hpp"
#include "shell/game_entry.hpp"

namespace menu_tests {

inline const std::filesystem::path& artFolder() {
  static const std::filesystem::path folder = std::filesystem::path(QUILLABY_ASSETS_DIR) / "game";
  return folder;
}

// The menus' own art files, loaded in the order their references need.
inline const std::vector<std::string>& menuArtFiles() {
  static const std::vector<std::string> files = {"characters.json", "circle_logo.json", "menus.json"};
  return files;
}

// Addresses the screens open, each its own so a test can tell them apart.
inline links::LinkSettings testLinks() {
  links::LinkSettings s;
  s.file = "test settings";
  s.siteURL = "https://example.org/test/company";
  s.links = {{"ZNTMore", "https://example.org/test/maker-games"},
             {"GPMore", "https://example.org/test/store-developer"},
             {"APPSMore", "https://example.org/test/apps-developer"},
             {"AZSMore", "https://example.org/test/azs-brand"},
             {"ZNTAddGames", "https://example.org/test/maker-downloads"},
             {"PYGAddGames", "https://example.org/test/family-downloads"},
             {"ZNTLogo", "https://example.org/test/maker-home"},
             {"PYGLogo", "https://example.org/test/family-home"},
             {"ZNTFBLogo", "https://example.org/test/maker-social"},
             {"PYGFBLogo", "https://example.org/test/family-social"}};
  s.defaultCategory = "party";
  s.ownGame = "PYQuillaby";
  s.games = {{"PYQuillaby", {{"GP", ""}, {"APPS", ""}, {"AZS", ""}}}};
  return s;
}

class FakeShell : public engine::MovieClip, public shell::ShellView {
 public:
  [[nodiscard]] const std::string& shellGameState() const override { return state; }
  std::string state = "play";
};

// Test names from a table's `what` column: "title: Play" -> title__Play.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
  std::string name;
  for (const char ch : std::string(param.param.what))
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

class MenuWorld {
 public:
  MenuWorld() {
    Quillaby::restoreStartValues();
    for (const auto& file : menuArtFiles()) host.loadAssets(artFolder() / file);
    auto& lib = host.library();
    game::registerClasses(lib);
    lib.registerClass<Screen_Quillaby>("PauseScreen_Quillaby");
    for (int n = 1; n <= 10; ++n) lib.registerClass<Step_Quillaby>("Step" + std::to_string(n) + "_Quillaby");

    auto addTone = [&](const char* assetClass) {
      host.mixer().library().add(
          std::make_shared<engine::Sound>(assetClass, std::vector<std::int16_t>(2205, 800)));
    };
    for (const auto& e : SoundController_Quillaby::kMusics) addTone(e.assetClass);
    for (const auto& e : SoundController_Quillaby::kSounds) addTone(e.assetClass);

    URLHandler::configure(testLinks());
    URLHandler handler;
    URLHandler::setPortal("GP");

    shell = std::make_shared<FakeShell>();
    host.stage().addChild(shell);
    game = lib.createAs<Quillaby>("Quillaby");
    shell->addChild(game);
    game->Main();
  }
  ~MenuWorld() { Quillaby::restoreStartValues(); }
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  // The controller's children, bottom first: screens by class name, the scene container as
  // "container".
  [[nodiscard]] std::vector<std::string> screens() const {
    std::vector<std::string> out;
    for (const auto& c : game->children()) {
      if (dynamic_cast<Container_Quillaby*>(c.get())) {
        out.push_back("container");
      } else {
        auto* clip = dynamic_cast<engine::MovieClip*>(c.get());
        out.push_back(clip ? clip->symbolName() : c->name());
      }
    }
    return out;
  }

  // Where the trace stands now; lines from a mark on, without their ticks, that begin with a
  // prefix ("sound " gives the sound lines).
  [[nodiscard]] std::size_t mark() const { return host.trace().size(); }
  [[nodiscard]] std::vector<std::string> traced(const std::string& prefix, std::size_t from) const {
    std::vector<std::string> out;
    const auto& t = host.trace();
    for (std::size_t i = from; i < t.size(); ++i) {
      const auto space = t[i].find(' ');
      std::string line = space == std::string::npos ? t[i] : t[i].substr(space + 1);
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
  // The sound effects started from a mark on, by constant: {"SOUND_SELECTION"}.
  [[nodiscard]] std::vector<std::string> soundsPlayed(std::size_t from) const {
    std::vector<std::string> out;
    for (const auto& line : traced("sound ", from)) {
      const auto end = line.find(' ', 6);
      if (line.find(" play", end) == end) out.push_back(line.substr(6, end - 6));
    }
    return out;
  }

  // The screen of that class among the controller's children, or nullptr.
  [[nodiscard]] std::shared_ptr<engine::MovieClip> screen(const std::string& className) const {
    for (const auto& c : game->children()) {
      auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
      if (clip && clip->symbolName() == className) return clip;
    }
    return nullptr;
  }

  [[nodiscard]] const std::vector<std::string>& urls() { return host.platform().openedUrls; }
  [[nodiscard]] const std::vector<std::string>& errors() { return host.runtime().errors(); }

  host::HeadlessHost host;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<Quillaby> game;
};

}  // namespace menu_tests
