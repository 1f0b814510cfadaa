#pragma once
// MainClass: the shell's top object, a clip holding the preloader art. It records the start in
// analytics, guards the screen orientation, fits the view to the screen and plays the preloader,
// which ends on the start button. The player's tap on it loads the game module "Quillaby"
// through ClassLoader, builds the game's controller, hands over to it and takes the preloader
// off. From then on the shell stays beneath the game: its state "play" lets the game's Back key
// act, it relays the application's deactivation to the game as a pause, and it keeps the device
// awake while the application is active.
//
// States: preloading (the animation plays) -> waiting for the tap (the start clip at frame 126,
// `start2` armed) -> loading (after the tap, until the loader's event) -> running (the game on
// top). A failed load goes back to waiting. GameState is "menu" until running, then "play".

#include <filesystem>
#include <memory>
#include <string>

#include "engine/geometry.hpp"
#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "shell/class_loader.hpp"
#include "shell/game_entry.hpp"
#include "shell/settings.hpp"

namespace engine {
class Stage;
}

namespace shell {

struct ShellOptions {
  // The folder the game module is loaded from: the executable's own folder in the game.
  std::filesystem::path moduleDir;
  ShellSettings settings;
  // The game module's entry when the game is linked into the program (tests that play the
  // whole game from the preloader); nullptr in the game, which opens the module's file.
  engine::ModuleEntry linkedGame = nullptr;
};

class MainClass : public engine::MovieClip, public ShellView {
 public:
  // The texts of the loader's failures.
  static constexpr const char* kCannotLoad = "Cannot load the specified file.";

  MainClass();
  ~MainClass() override;
  static engine::ClassUses uses() {
    return {{.path = "bar"}, {.path = "mc2"}, {.path = "bar.bar"}, {.path = "bar.bar1"}};
  }

  // The start-up steps, run once when the platform puts the shell up: analytics, the
  // orientation guard on ARM devices, activation and deactivation, the view and checkOs().
  void startUp(const ShellOptions& options);

  void playBar1();
  void loadSwf();
  void classLoadedHandler(const ClassLoaderEvent& event);
  void loadErrorHandler(const ClassLoaderEvent& event);
  void removePreloader();
  void callPause();
  void setPortal(const std::string& code = "GP");
  // The view: 800 x 600 when the screen's height divided by its width is above 0.65, else
  // 800 x 480; the stage is stretched to the screen both ways.
  void checkOs();

  [[nodiscard]] const std::string& shellGameState() const override { return GameState; }
  // The shell's view in its own coordinates.
  [[nodiscard]] const engine::Rect& view() const { return view_; }
  // The game's controller once it has been built, else nullptr.
  [[nodiscard]] GameEntry* game() const { return game_; }

  // The portal code of a system: "GP" for Android, "APPS" for iOS, "AZS" for the Amazon build.
  static std::string portalFor(const std::string& system);
  // The orientation guard's rule: with the stage wider than tall and the device turned left or
  // right, a change to upright or upside-down is refused.
  static bool refusesOrientation(bool stageWiderThanTall, const std::string& current,
                                 const std::string& next);
  // checkOs's rule on the screen's pixels: whether the view becomes 800 x 600.
  static bool tallScreen(int screenWidth, int screenHeight);

  engine::Element<engine::MovieClip> bar{*this, "bar"};
  engine::Element<engine::MovieClip> mc2{*this, "mc2"};

  std::string GameState = "menu";
  std::string gameClassSWFName = "Quillaby";
  std::string osType = "android";
  std::shared_ptr<ClassLoader> loader;
  std::shared_ptr<engine::DisplayObject> loadedObject;

 private:
  enum Slot { kOrientation, kActivate, kDeactivate, kLoadError, kClassLoaded };

  void listenForOrientation();
  void onActivate();

  std::filesystem::path moduleDir_;
  engine::ModuleEntry linkedGame_ = nullptr;
  engine::Rect view_;
  GameEntry* game_ = nullptr;  // loadedObject as the game
  std::weak_ptr<engine::Stage> stage_;
};

}  // namespace shell
