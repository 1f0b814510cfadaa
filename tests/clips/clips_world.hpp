#pragma once
// The shared clips, the pause screen and the end screens on the headless host, with the game's
// own art, class table and controller: a small shell that reports "play", the controller on it
// after Main, a short tone for every recording (so every sound shows in the trace), link
// settings of our own, and a small test scene standing in for a main scene. The scene holds
// what a main scene holds of the shared clips (the level-up panel, the pause button, the photo
// flash in `photoAnim`, the circle logo) over a tap target `kHit`, and does with them what the
// main-scene scheme does: its pause button pauses, the panel's buttons act only at "end" with
// starFlag, its tick stops while paused, its effect keys play the flash's sounds.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render.hpp"
#include "engine/stage.hpp"
#include "game/clips/shared_clips.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "headless/case_name.hpp"
#include "levels/register.hpp"
#include "support/game_world.hpp"
#include "support/test_links.hpp"

namespace clips_tests {

using headless_tests::caseName;
using Sounds = SoundController_Quillaby;

// The test scene's own art: a ground, the tap target under the panel, and the shared clips.
inline const char* kSceneArt = R"({
  "drawings": {
    "testGround": {"items": [{"rect": [0, 0, 800, 480], "fill": "#cde6ff"}]},
    "testTarget": {"items": [{"rect": [-60, -60, 120, 120], "radius": 16, "fill": "#ff9f1c"}]}
  },
  "symbols": {
    "TestTarget": {"layers": [{"spans": [{"frames": 1, "drawing": "testTarget"}]}]},
    "TestPhotoHolder": {"frames": 2, "layers": [
      {"spans": [{"frames": 2, "symbol": "Mc_photo_frame_1_360", "name": "flash"}]}]},
    "Step1_Quillaby": {"layers": [
      {"spans": [{"frames": 1, "drawing": "testGround"}]},
      {"spans": [{"frames": 1, "symbol": "TestTarget", "name": "kHit", "at": {"x": 400, "y": 250},
                  "mouseChildren": false}]},
      {"spans": [{"frames": 1, "symbol": "Mc_pausebuttoncopy_329", "name": "btnPause", "at": {"x": 750, "y": 44}}]},
      {"spans": [{"frames": 1, "symbol": "PYLogo_Quillaby", "name": "circleLogo", "at": {"x": 60, "y": 420}}]},
      {"spans": [{"frames": 1, "symbol": "TestPhotoHolder", "name": "photoAnim"}]},
      {"spans": [{"frames": 1, "symbol": "Levelup_341", "name": "levelUp"}]}
    ]}
  }
})";

// The scene: what a main scene does with the shared clips, and a record of what happened.
class ClipsScene : public Step_Quillaby {
 public:
  struct Call {
    std::string what;  // an effect key, or "photoDone"
    int flashFrame;    // the flash's frame when it called
    bool paused;       // Quillaby::Paused at the call
    bool operator==(const Call&) const = default;
  };

  void init() override {
    Step_Quillaby::init();
    photoAnim->gotoAndStop(1);
  }
  void onEnter(engine::Event&) override {
    if (Quillaby::Paused) return;  // the scene's work stops while paused
    ++ticks;
    if (btnPause.exists()) btnPause->gotoAndStop(Mc_pausebuttoncopy_329::kReadyFace);
  }
  void onDown(engine::Event& event) override {
    const std::string& name = event.targetName();
    presses.push_back(name);
    if (name == "btnPause") {
      if (Quillaby::Paused) return;
      btnPause->gotoAndStop(Mc_pausebuttoncopy_329::kPressedFace);
      controller().pauseGame();
      Quillaby::Paused = true;
    } else if (name == "btnNext" || name == "btnReplay" || name == "btnHome") {
      if (levelUp->currentLabel() != "end" || !Quillaby::starFlag) return;
      Quillaby::starFlag = false;
      acted.push_back(name);
    }
  }
  void playEffects(const std::string& key) override {
    calls.push_back({key, flashFrame(), Quillaby::Paused});
    if (key == "cam") Quillaby::soundController->playSound(Sounds::SOUND_CAM);
    if (key == "photo") Quillaby::soundController->playSound(Sounds::SOUND_PHOTO);
    if (key == "swish") Quillaby::soundController->playSound(Sounds::SOUND_SWISH);
  }
  void photoDone() override {
    calls.push_back({"photoDone", flashFrame(), Quillaby::Paused});
    photoAnim->gotoAndStop(1);
  }

  // The level's end as a main scene plays it: the scores written at frame 1, the rank set, the
  // panel played on from frame 2.
  void showLevelUp(int score, int bonus, double rank) {
    auto panel = std::dynamic_pointer_cast<Levelup_341>(levelUp.get());
    panel->levelScore->setText(std::to_string(score));
    panel->happyScore->setText(std::to_string(bonus));
    Quillaby::star = rank;
    panel->gotoAndPlay(Levelup_341::kOpenFrame);
  }
  void playPhoto(int picture) {
    Quillaby::photoFrameNo = picture;
    photoAnim->gotoAndStop(2);
  }
  [[nodiscard]] int flashFrame() const {
    auto flash = std::dynamic_pointer_cast<engine::MovieClip>(engine::findByPath(*this, "photoAnim.flash"));
    return flash ? flash->currentFrame() : 0;
  }

  engine::Element<engine::MovieClip> levelUp{*this, "levelUp"};
  engine::Element<engine::MovieClip> btnPause{*this, "btnPause"};
  engine::Element<engine::MovieClip> photoAnim{*this, "photoAnim"};

  int ticks = 0;
  std::vector<std::string> presses;  // every press that reached the scene, by element name
  std::vector<std::string> acted;    // the panel's buttons that acted
  std::vector<Call> calls;           // the flash's calls
};

// Addresses the clips open, each its own, and a catalogue row for the game with every page.
inline links::LinkSettings testLinks() {
  links::LinkSettings s = test_support::testLinkAddresses();
  s.games = {{"PYQuillaby",
              {{"ZNT", "https://example.org/test/znt-quillaby"},
               {"PYG", "https://example.org/test/pyg-quillaby"},
               {"GP", "https://example.org/test/gp-quillaby"},
               {"APPS", "https://example.org/test/apps-quillaby"},
               {"AZS", "https://example.org/test/azs-quillaby"}}}};
  return s;
}

class ClipsWorld : public test_support::GameWorld {
 public:
  ClipsWorld() {
    const std::filesystem::path assets(QUILLABY_ASSETS_DIR);
    for (const char* file : {"game/characters.json", "game/circle_logo.json", "game/clips.json",
                             "game/menus.json", "links/buttons.json", "game/pause.json", "game/end.json"}) {
      host.loadAssets(assets / file);
    }
    auto& lib = host.library();
    lib.loadText(kSceneArt, "clips test scene");
    levels::registerModule(lib);
    lib.registerClass<ClipsScene>("Step1_Quillaby");
    addTones();
    test_support::useLinks(testLinks());
    startController();
    host.tick();
  }

  // Into the test scene as the level card's Start leads there, one tick on.
  ClipsScene& enterScene() {
    Quillaby::currentLevel = 1;
    game->startLevel();
    host.tick();
    return scene();
  }
  [[nodiscard]] ClipsScene& scene() const {
    auto s = GameWorld::scene<ClipsScene>();
    if (!s) throw std::runtime_error("no test scene is running");
    return *s;
  }

  // A clip by a dotted path from the stage's visible tree ("levelUp.scoreBox.mySmiley").
  [[nodiscard]] std::shared_ptr<engine::MovieClip> clip(const std::string& path) {
    return std::dynamic_pointer_cast<engine::MovieClip>(host.find(path));
  }

  // The stars a star clip shows now: its star drawings (not the empty slots).
  [[nodiscard]] static int starsShown(const engine::MovieClip& stars) {
    int n = 0;
    for (const auto& c : stars.children()) {
      auto* shape = dynamic_cast<engine::Shape*>(c.get());
      if (!shape || !shape->drawing()) continue;
      const std::string& d = shape->drawing()->name;
      if (d.rfind("clipStar", 0) == 0 && d != "clipStarSlots") ++n;
    }
    return n;
  }

  // A screenshot for people to look at, written where the build keeps test output.
  void screenshot(const std::string& name) {
    const auto folder = std::filesystem::path(QUILLABY_SHOTS_DIR);
    host.screenshot(folder / name);
  }
};

}  // namespace clips_tests
