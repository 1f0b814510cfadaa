#include "shell/main_class.hpp"

#include <cstdio>

#include "engine/runtime.hpp"
#include "engine/stage.hpp"

namespace shell {

namespace {

constexpr double kViewWidth = 800;
constexpr double kViewHeight = 480;
constexpr double kTallViewHeight = 600;
constexpr const char* kScreenViewName = "Quillaby";

}  // namespace

MainClass::MainClass() = default;

// The stage is held weakly, so if it has gone first there is nothing to remove. Otherwise the
// listeners keyed by this address must go with the object.
MainClass::~MainClass() {
  if (auto stage = stage_.lock()) {
    for (auto [type, slot] : {std::pair{engine::EventType::OrientationChanging, kOrientation},
                              std::pair{engine::EventType::Activate, kActivate},
                              std::pair{engine::EventType::Deactivate, kDeactivate}}) {
      stage->removeEventListener(type, {this, slot});
    }
  }
}

// A system other than the two named here, even an unknown one, gets "GP".
std::string MainClass::portalFor(const std::string& system) {
  if (system == "ios") return "APPS";
  if (system == "amazon") return "AZS";
  return "GP";
}

// On a wide stage "rotatedLeft" to "default" is refused, while "rotatedLeft" to "rotatedRight"
// passes, so the device can still be flipped between its two sideways positions.
bool MainClass::refusesOrientation(bool stageWiderThanTall, const std::string& current,
                                   const std::string& next) {
  const bool turned = current == "rotatedLeft" || current == "rotatedRight";
  const bool upright = next == "default" || next == "upsideDown";
  return stageWiderThanTall && turned && upright;
}

bool MainClass::tallScreen(int screenWidth, int screenHeight) {
  // height / width > 0.65, in whole numbers so that exactly 0.65 stays short.
  if (screenWidth <= 0 || screenHeight <= 0) return false;
  // At 1000 x 650 both sides are 65000, so the screen is short; at 1024 x 768 it is 76800 against
  // 66560, so tall. Widening before the multiplication keeps large sizes from overflowing int.
  return static_cast<long long>(screenHeight) * 100 > static_cast<long long>(screenWidth) * 65;
}

// The object must already be owned by a shared_ptr: otherwise weak_from_this() is empty and the
// listeners do nothing. The module folder and entry are kept for loadSwf(), which needs them only
// at the tap.
void MainClass::startUp(const ShellOptions& options) {
  engine::Runtime& rt = engine::runtime();
  moduleDir_ = options.moduleDir;
  linkedGame_ = options.linkedGame;
  stage_ = rt.stagePtr();

  // 1. Analytics: one screen view at start, when this build's system has a tracker.
  const std::string trackingId = options.settings.trackingIdFor(osType);
  if (trackingId.empty()) {
    rt.trace("shell analytics off: no tracking identifier for " + osType);
  } else {
    rt.platform().trackScreenView(trackingId, kScreenViewName);
  }

  // 2. The orientation guard, on ARM devices.
  if (rt.platform().armProcessor()) listenForOrientation();

  // 3. Activation and deactivation. The shell listens before the game does, so on each
  // deactivation its pause runs first.
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  rt.stage().addEventListener(engine::EventType::Activate, {this, kActivate}, [self](engine::Event&) {
    if (auto shell = std::static_pointer_cast<MainClass>(self.lock())) shell->onActivate();
  });
  rt.stage().addEventListener(engine::EventType::Deactivate, {this, kDeactivate}, [self](engine::Event&) {
    if (auto shell = std::static_pointer_cast<MainClass>(self.lock())) shell->callPause();
  });

  // 4 and 5. The view, then fitted to the screen.
  view_ = {0, 0, kViewWidth, kViewHeight};
  checkOs();
}

void MainClass::listenForOrientation() {
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  engine::runtime().stage().addEventListener(
      engine::EventType::OrientationChanging, {this, kOrientation}, [self](engine::Event& e) {
        if (!self.lock()) return;
        engine::Runtime& rt = engine::runtime();
        const bool wide = rt.stage().stageWidth() > rt.stage().stageHeight();
        if (refusesOrientation(wide, rt.platform().deviceOrientation(), e.orientation)) e.preventDefault();
      });
}

void MainClass::onActivate() {
  engine::Runtime& rt = engine::runtime();
  rt.platform().setKeepAwake(true);
  // Added again only if it is not there.
  if (rt.platform().armProcessor()) listenForOrientation();
}

void MainClass::checkOs() {
  engine::Runtime& rt = engine::runtime();
  const double height =
      tallScreen(rt.platform().screenWidth(), rt.platform().screenHeight()) ? kTallViewHeight : kViewHeight;
  view_ = {0, 0, kViewWidth, height};
  // The hosts stretch the stage to the whole screen, the aspect ratio not kept.
  rt.stage().setStageSize(kViewWidth, height);
}

// Frame 1 of a start clip stops it, so both clips are sent to frame 2, past that stop, and play on
// to frame 126, where the start button is armed.
void MainClass::playBar1() {
  auto animation = bar.find();
  if (!animation) return;
  engine::Element<engine::MovieClip> first{*animation, "bar"};
  if (!first.exists()) return;
  engine::Element<engine::MovieClip> second{*animation, "bar1"};
  first->gotoAndPlay(2);
  second->gotoAndPlay(2);
}

void MainClass::loadSwf() {
  // One controller, ever: a tap while the module is loading, or once the game runs, starts
  // nothing.
  if (loadedObject || (loader && loader->loading())) return;
  engine::Runtime& rt = engine::runtime();
  loader = std::make_shared<ClassLoader>(moduleDir_, linkedGame_);
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  loader->addEventListener(ClassLoader::LOAD_ERROR, {this, kLoadError}, [self](const ClassLoaderEvent& e) {
    if (auto shell = std::static_pointer_cast<MainClass>(self.lock())) shell->loadErrorHandler(e);
  });
  loader->addEventListener(ClassLoader::CLASS_LOADED, {this, kClassLoaded},
                           [self](const ClassLoaderEvent& e) {
                             if (auto shell = std::static_pointer_cast<MainClass>(self.lock()))
                               shell->classLoadedHandler(e);
                           });
  const std::string file = gameClassSWFName + engine::kModuleExtension;
  rt.trace("shell loading " + file);
  loader->load(file);
}

void MainClass::loadErrorHandler(const ClassLoaderEvent& event) {
  // The player sees the start button again; the reason is for whoever runs the game.
  engine::Runtime& rt = engine::runtime();
  rt.reportError(kCannotLoad);
  if (!event.detail.empty()) {
    std::fprintf(stderr, "quillaby: %s\n", event.detail.c_str());
    rt.trace("shell " + event.detail);
  }
}

void MainClass::classLoadedHandler(const ClassLoaderEvent&) {
  engine::Runtime& rt = engine::runtime();
  // Every class the module registered has its symbol in the art, or the scene it shows would
  // stand empty: said now, when the game starts, rather than when the child reaches it.
  for (const auto& name : rt.library().classesWithoutArt()) {
    const std::string sources = rt.library().artSources();
    rt.reportError(name + ": the class is registered, but no file of the art" +
                   (sources.empty() ? std::string() : " in " + sources) + " has a symbol of that name");
  }
  std::shared_ptr<engine::DisplayObject> object;
  try {
    const auto makeGame = loader->getClass(gameClassSWFName);
    object = makeGame();
  } catch (const ClassNotFoundError& e) {
    rt.reportError(e.what());
    return;
  }
  auto* game = dynamic_cast<GameEntry*>(object.get());
  if (!game) {
    rt.reportError(gameClassSWFName + " in " + loader->fileName() +
                   (object ? " is not a game: it does not implement the game entry" : " made no object"));
    return;
  }
  addChild(object);
  loadedObject = object;
  game_ = game;
  setPortal(portalFor(osType));
  removePreloader();
  game_->Main();
  GameState = "play";
  rt.trace("shell running " + gameClassSWFName);
}

void MainClass::removePreloader() {
  if (auto art = mc2.find(); art && art->stage()) removeChild(art.get());
  if (auto animation = bar.find()) removeChild(animation.get());
}

void MainClass::callPause() {
  if (game_) game_->pauseGame();
}

void MainClass::setPortal(const std::string& code) {
  if (game_) game_->setPortal(code);
}

}  // namespace shell
