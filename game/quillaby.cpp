/*
 * Drives the game from the title screen through level cards and scenes to the end screens, with
 * overlays, pause and the Back key on top. The create methods make their screen before touching
 * anything else, so a failed make leaves the current view standing; a change of main view then
 * goes through playTransition(), which drops the old views and puts the new one at the bottom of
 * the display list. GameState names what is on show, and the Back key chooses its action by it.
 * currentLevel holds a scene number from 1 to 10, not a level number, and the flow tables turn it
 * into a class, a card and music. Main() has to run first, since it makes the sound controller and
 * listens to the stage.
 */
#include "game/quillaby.hpp"

#include <cstdlib>

#include "engine/audio.hpp"
#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"
#include "game/container.hpp"
#include "game/level_flow.hpp"
#include "links/url_handler.hpp"

using engine::EventType;
using Sounds = SoundController_Quillaby;

namespace {

// Slots of the controller's listeners on the stage.
enum Slot { kKeyDown, kActivate, kDeactivate };

// The game's view, and so the size of the still picture behind the pause screen.
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 480;

// Calls a screen's operation, reporting (not propagating) a fault in it.
template <class F>
void onScreen(const std::shared_ptr<Screen_Quillaby>& screen, const char* what, F&& fn) {
  // An empty pointer is skipped, so callers can name a screen that was never made or has been
  // dropped already.
  if (!screen) return;
  engine::runtime().guard((screen->symbolName() + "." + what).c_str(), [&] { fn(*screen); });
}

}  // namespace

// ---------------------------------------------------------------- the shared state

#define QUILLABY_STATE_START(type, name, start) name = start;

// QUILLABY_RUN_STATE is a list that applies the macro above to its entries, turning an entry into
// an assignment of its start value. A variable put in that list is reset here without another
// edit.
void Quillaby::resetScore() {
  QUILLABY_RUN_STATE(QUILLABY_STATE_START)
}

// Goes further than resetScore(): the sound controller is destroyed and the kept list starts over
// as well. A return to the title calls only resetScore(), so the kept values survive it.
void Quillaby::restoreStartValues() {
  soundController.reset();
  QUILLABY_KEPT_STATE(QUILLABY_STATE_START)
  resetScore();
}

#undef QUILLABY_STATE_START

// ---------------------------------------------------------------- construction and start

Quillaby::Quillaby() {
  setName("Quillaby");
  // Building the link handler builds the catalogue of links; nothing keeps the object.
  URLHandler{};
  URLHandler::setPortal("GP");
  stop();  // the controller stays at its frame 1
}

// The stage is held weakly because it may be gone before the controller. The shared sound
// controller is released only if it is still the one this object made; one installed since by
// another Quillaby stays.
Quillaby::~Quillaby() {
  if (auto stage = listenedStage_.lock()) {
    stage->removeEventListener(EventType::KeyDown, {this, kKeyDown});
    stage->removeEventListener(EventType::Activate, {this, kActivate});
    stage->removeEventListener(EventType::Deactivate, {this, kDeactivate});
  }
  // The sound controller belongs to the run this controller started.
  if (madeSound_ && soundController.get() == madeSound_) soundController.reset();
}

void Quillaby::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

void Quillaby::Main() {
  soundController = std::make_unique<SoundController_Quillaby>();
  // Kept only to compare addresses in the destructor; soundController remains the owner.
  madeSound_ = soundController.get();

  // Made once and held for the whole run, unlike the other screens, which are made on demand. It
  // may be null here, and pauseGame() then only silences the game.
  pauseScreen = makeScreen("PauseScreen_Quillaby", "a pause will only silence the game");

  // The game's view: 800 x 480 of its own coordinates, what lies outside cut away. On an
  // 800 x 600 stage the band below it is the shell's, and a tap there reaches nothing of the game.
  setClipRect(engine::Rect{0, 0, kViewWidth, kViewHeight});

  // The stage is where the Back key and the application's lifecycle arrive. The listeners hold
  // the controller weakly: once it is gone they do nothing.
  auto& stage = engine::runtime().stage();
  listenedStage_ = std::static_pointer_cast<engine::Stage>(stage.ptr());
  // Needs a shared_ptr that already owns the controller, so Main() cannot be called from the
  // constructor: the weak pointer would be empty and the listeners would do nothing.
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  auto me = [self]() -> Quillaby* {
    auto s = self.lock();
    return s ? static_cast<Quillaby*>(s.get()) : nullptr;
  };
  stage.addEventListener(EventType::KeyDown, {this, kKeyDown}, [me](engine::Event& e) {
    if (auto* q = me()) q->onKeyDown(e);
  });
  stage.addEventListener(EventType::Activate, {this, kActivate}, [me](engine::Event&) {
    if (auto* q = me()) q->onActivate();
  });
  stage.addEventListener(EventType::Deactivate, {this, kDeactivate}, [me](engine::Event&) {
    if (auto* q = me()) q->onDeactivate();
  });

  // initialise(): the keyboard focus is the stage's already; on to the title screen.
  createWelcome();
  // A developer's start (QUILLABY_CARD=N in the environment, N a level 1 to 4): level N's card
  // in place of the title screen, as if the levels before it had been played.
  if (const char* card = std::getenv("QUILLABY_CARD")) {
    const std::string level = card;
    // Exactly one digit is accepted, so "12" is refused. "3" gives level 3, whose first scene is
    // 6, and currentLevel becomes 6.
    if (level.size() == 1 && level[0] >= '1' && level[0] <= '0' + flow::kLevels) {
      currentLevel = flow::level(level[0] - '0').firstScene;
      createTutorial();
    } else {
      engine::runtime().reportError("QUILLABY_CARD=" + level + ": not a level (1 to " +
                                    std::to_string(flow::kLevels) + "); the title screen stays");
    }
  }
}

// ---------------------------------------------------------------- the title screen

void Quillaby::createWelcome() {
  if (!welcome) {
    welcome = makeScreen("Welcome_Quillaby");
    if (!welcome) return;
  }
  setState("menu");
  // Takes down the main view and empties its pointer before the test further down. Whatever is
  // still held there needs playTransition(1) to drop it; otherwise the title only has to be put at
  // the bottom.
  clearGraphics1();
  currentLevel = 1;
  stopAllSoundEffects();
  onScreen(welcome, "init", [](Screen_Quillaby& s) { s.init(); });
  resetScore();
  earFlag = false;
  if (youWin || youLose || instruction || creditScreen || container || tutorial) {
    playTransition(1);
  } else if (!shown(welcome)) {
    putAtBottom(welcome);
  }
  playMusic(Sounds::MUSIC_WELCOME);
}

// Clears one main view per call, the first held in the order container, card, win, lose, and
// returns. The title screen is not touched, since createWelcome() has just made sure of it.
void Quillaby::clearGraphics1() {
  if (container) {
    stopAllSoundEffects();
    dropContainer();
    return;
  }
  if (tutorial) {
    takeOff(tutorial);
    tutorial.reset();
    return;
  }
  if (youWin) {
    takeOff(youWin);
    onScreen(youWin, "remove", [](Screen_Quillaby& s) { s.remove(); });
    youWin.reset();
    return;
  }
  if (youLose) {
    takeOff(youLose);
    onScreen(youLose, "remove", [](Screen_Quillaby& s) { s.remove(); });
    youLose.reset();
    return;
  }
  // Reached only when no container, card or end screen was held. The leftovers of an overlay or a
  // pause are cleared here and the volumes come back up.
  if (instruction) {
    takeOff(instruction);
    instruction.reset();
  }
  if (shown(pauseScreen)) takeOff(pauseScreen);
  if (pausedBmp) {
    if (auto* holder = pausedBmp->parent()) holder->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  restorePlayingVolumes();
}

// Also clears just the first view it finds, but counts the title among them and, for a scene,
// stops the music and the mixer as well. The views it leaves are dropped by the playTransition()
// that follows in startLevel(), createYouWin() and createYouLose().
void Quillaby::clearGraphics() {
  if (container) {
    if (soundController) {
      soundController->stopCurrentSound();
      soundController->stopCurrentMusic();
      soundController->stopAllSoundEffects();
      soundController->stopAllMusics();
    }
    auto old = container;  // held until its teardown is over
    old->removeListeners();
    takeOff(old);
    if (auto* mixer = engine::runtime().mixer()) mixer->stopAll();
    container.reset();
    // The scene's objects are released here, as the last references to them go.
    return;
  }
  if (welcome) {
    takeOff(welcome);
    onScreen(welcome, "remove", [](Screen_Quillaby& s) { s.remove(); });
    welcome.reset();
    return;
  }
  if (tutorial) {
    takeOff(tutorial);
    tutorial.reset();
    return;
  }
  if (youLose) {
    onScreen(youLose, "remove", [](Screen_Quillaby& s) { s.remove(); });
    takeOff(youLose);
    youLose.reset();
    return;
  }
  if (youWin) {
    onScreen(youWin, "remove", [](Screen_Quillaby& s) { s.remove(); });
    takeOff(youWin);
    youWin.reset();
  }
}

// Drops the views that may precede the new one, then puts the new one at the bottom: 1 title, 2
// level card, 3 scene, 4 win, 5 lose. The target must have been made beforehand; an empty one
// shows nothing.
void Quillaby::playTransition(int n) {
  auto dropScreen = [this](std::shared_ptr<Screen_Quillaby>& screen, bool callRemove) {
    if (!screen) return;
    takeOff(screen);
    if (callRemove) onScreen(screen, "remove", [](Screen_Quillaby& s) { s.remove(); });
    screen.reset();
  };
  std::shared_ptr<Screen_Quillaby> target;
  switch (n) {
    case 1:
      dropScreen(instruction, true);
      dropScreen(creditScreen, true);
      dropScreen(youWin, true);
      dropScreen(youLose, true);
      dropContainer();
      target = welcome;
      break;
    case 2:
      dropScreen(welcome, false);
      dropContainer();
      target = tutorial;
      break;
    case 3:
      dropScreen(welcome, false);
      dropScreen(tutorial, false);
      // The container is not a Screen_Quillaby, so it cannot be the target and this case returns
      // by itself.
      if (container) putAtBottom(container);
      return;
    case 4:
      dropScreen(tutorial, false);
      dropContainer();
      target = youWin;
      break;
    case 5:
      dropScreen(tutorial, false);
      if (container) {
        dropContainer();
        stopAllSoundEffects();
      }
      target = youLose;
      break;
    default:
      engine::runtime().reportError("playTransition(" + std::to_string(n) + "): no such transition (1 to 5)");
      return;
  }
  if (!target) return;
  putAtBottom(target);
  // Only the end screens have an entrance to play, and it starts once they are on the display
  // list.
  if (n == 4 || n == 5) onScreen(target, "playAnim", [](Screen_Quillaby& s) { s.playAnim(); });
}

// ---------------------------------------------------------------- the level card and the scenes

void Quillaby::createTutorial() {
  if (!tutorial) {
    tutorial = makeScreen("Tutorial_Quillaby");
    if (!tutorial) return;
  }
  setState("play");
  onScreen(tutorial, "init", [](Screen_Quillaby& s) { s.init(); });
  playTransition(2);
  decideSound();
}

void Quillaby::startGame() {
  startLevel();
}

void Quillaby::startLevel() {
  std::string why;
  // Asked before anything is torn down, so a scene that cannot be built leaves the state, the view
  // and the music as they were.
  if (!Container_Quillaby::canBuild(currentLevel, &why)) {
    engine::runtime().reportError("startLevel: " + why + "; the game stays where it is");
    return;
  }
  setState("game");
  clearGraphics();
  // The local pointer keeps the container alive until init() returns, even if code run by the
  // scene's init() empties the member.
  auto fresh = std::make_shared<Container_Quillaby>();
  container = fresh;
  // The scene is built and set up before the container is on the stage. A scene that could not
  // be built (the container said why) leaves no empty stage: the level's card comes instead.
  if (!fresh->init()) {
    engine::runtime().reportError("startLevel: scene " + std::to_string(currentLevel) +
                                  " could not be built; the game goes to the level's card");
    // A container whose init() failed holds no scene and was not yet added, so this amounts to
    // emptying the pointer.
    dropContainer();
    backToTheCard();
    return;
  }
  playTransition(3);
  decideSound1();
  // A replayed level starts its card music again, which decideSound1() would not do for a first
  // scene. With currentLevel 3, sceneMusic() is kNone and cardMusic() is MUSIC_INGAME3. The flag
  // is cleared first, so it serves one start only.
  if (replayFlag) {
    replayFlag = false;
    decideSound();
  }
}

// Moves currentLevel back to the level's first scene before the card is made: from scene 5 (level
// 2) it becomes 3. Without that step decideSound() would find no card music, as only first scenes
// have one.
void Quillaby::backToTheCard() {
  // The run's scores, stars and clock stay as they are; the card starts the level again.
  if (const flow::SceneRow* row = flow::scene(currentLevel))
    currentLevel = flow::level(row->level).firstScene;
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->stopCurrentSound();
  }
  clearGraphics();
  createTutorial();
  if (!tutorial) createWelcome();  // without a card, the title
}

void Quillaby::decideSound() {
  const int id = flow::cardMusic(currentLevel);
  // kNone is -1, so a scene without card music leaves the current music playing.
  if (id >= 0) playMusic(id);
}

void Quillaby::decideSound1() {
  // A level's first scene keeps the card's music playing.
  const int id = flow::sceneMusic(currentLevel);
  if (id >= 0) playMusic(id);
}

// ---------------------------------------------------------------- the end screens

void Quillaby::createYouWin() {
  if (!youWin) {
    youWin = makeScreen("YouWin_Quillaby");
    if (!youWin) return;
  }
  setState("win");
  engine::runtime().platform().setSystemCursorVisible(true);
  // While a scene runs, clearGraphics() stops at the container and returns, so the win screen made
  // above is still held when playTransition(4) looks for it.
  clearGraphics();
  stopAllSoundEffects();
  onScreen(youWin, "init", [](Screen_Quillaby& s) { s.init(); });
  playTransition(4);
  playMusic(Sounds::MUSIC_YOUWIN);
}

void Quillaby::createYouLose() {
  if (!youLose) {
    youLose = makeScreen("YouLose_Quillaby");
    if (!youLose) return;
  }
  setState("lose");
  engine::runtime().platform().setSystemCursorVisible(true);
  clearGraphics();
  stopAllSoundEffects();
  onScreen(youLose, "init", [](Screen_Quillaby& s) { s.init(); });
  playTransition(5);
  playMusic(Sounds::MUSIC_GAMEOVER);
}

// 0 is the only ending that arrives here; another number is reported and the level goes on. The
// win screen is reached through createYouWin() instead.
void Quillaby::endLevel(int n) {
  if (n == 0) {
    createYouLose();
    return;
  }
  engine::runtime().reportError("endLevel(" + std::to_string(n) +
                                "): only 0 (the level clock ran out) is an ending; nothing done");
}

// ---------------------------------------------------------------- the overlays

void Quillaby::createInstruction() {
  if (!instruction) {
    instruction = makeScreen("Instruction_Quillaby");
    if (!instruction) return;
  }
  setState("inst");
  onScreen(instruction, "init", [](Screen_Quillaby& s) { s.init(); });
  // An overlay goes above the current view without playTransition(), so what lies beneath stays in
  // place and shows again when the overlay is taken off.
  putOnTop(instruction);
}

void Quillaby::createSetting() {
  if (!setting) {
    setting = makeScreen("SettingScreen_Quillaby");
    if (!setting) return;
  }
  setState("setting");
  onScreen(setting, "init", [](Screen_Quillaby& s) { s.init(); });
  putOnTop(setting);
}

void Quillaby::createCreditScreen() {
  if (!creditScreen) {
    creditScreen = makeScreen("CreditScreen_Quillaby");
    if (!creditScreen) return;
  }
  setState("credit");
  onScreen(creditScreen, "init", [](Screen_Quillaby& s) { s.init(); });
  putOnTop(creditScreen);
}

void Quillaby::removeInstructionScreen() {
  takeOff(instruction);
  instruction.reset();
  setState("menu");
}

void Quillaby::removeSettingScreen() {
  takeOff(setting);
  setting.reset();
  setState("menu");
}

void Quillaby::removeCreditScreen() {
  takeOff(creditScreen);
  creditScreen.reset();
  setState("setting");  // the settings beneath are on top again
}

// Leaves GameState alone, because opening the exit screen did not change it: it is still "menu".
// Emptying the pointer is what lets the Back key open the screen again.
void Quillaby::removeExitScreen() {
  if (exitScreen && shown(exitScreen)) {
    takeOff(exitScreen);
    exitScreen.reset();
  }
}

void Quillaby::closeGame() {
  engine::runtime().platform().exitApplication();
}

// ---------------------------------------------------------------- pause and resume

void Quillaby::pauseGame() {
  // Without a scene there is nothing to freeze, so a pause on the title or a card only turns the
  // volumes down. This happens when the application is deactivated there.
  if (container) {
    if (!pauseScreen) {
      engine::runtime().reportErrorOnce(
          "pauseGame.noScreen",
          "pauseGame: there is no pause screen (PauseScreen_Quillaby could not be "
          "made); the game is only silenced");
    } else {
      putOnTop(pauseScreen);
      onScreen(pauseScreen, "init", [](Screen_Quillaby& s) { s.init(); });
      setState("pause");
      if (!pausedBmp) pausedBmp = std::make_shared<engine::Bitmap>();
      // The picture is taken of the container alone, so the pause screen already on top does not
      // appear in it. The same bitmap is refilled when a second pause arrives before a resume.
      pausedBmp->setData(engine::runtime().platform().snapshot(*container, kViewWidth, kViewHeight,
                                                               engine::Color{1, 1, 1, 1}));
      // Index 0 puts the picture behind the pause screen's own contents. On a repeated pause it is
      // already a child and is not added twice.
      if (pausedBmp->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp, 0);
      Paused = true;
    }
  }
  setMusicVolume(0);
  setSoundVolume(0);
}

void Quillaby::unpauseGame() {
  // Set before the pauseHome branch, whose createWelcome() then changes the state to "menu". The
  // other way round, the title would be left in state "game".
  setState("game");
  if (shown(pauseScreen)) {
    onScreen(pauseScreen, "remove", [](Screen_Quillaby& s) { s.remove(); });
    if (soundController) soundController->playSound(Sounds::SOUND_SELECTION);
    Paused = false;
    takeOff(pauseScreen);
  }
  if (pausedBmp) {
    if (auto* holder = pausedBmp->parent()) holder->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  restorePlayingVolumes();
  Paused = false;
  // The pause screen's request to go to the title, served after the pause screen and its picture
  // are gone. The flag is cleared first so that the next resume returns to the scene.
  if (pauseHome) {
    pauseHome = false;
    createWelcome();
  }
  // Runs last, so while the application is active the music ends at 40 after a resume, not at the
  // 60 that restorePlayingVolumes() set.
  if (gameIsActive) {
    if (!musicOff) setMusicVolume(40);
    if (!soundOff) setSoundVolume(100);
  }
}

void Quillaby::onActivate() {
  gameIsActive = true;
  // Coming back to the application does not end a pause: the game stays silent until
  // unpauseGame().
  if (shown(pauseScreen)) {
    setMusicVolume(0);
    setSoundVolume(0);
  } else {
    restorePlayingVolumes();
  }
}

void Quillaby::onDeactivate() {
  gameIsActive = false;
  pauseGame();
}

// ---------------------------------------------------------------- the Back key

std::string Quillaby::shellGameState() const {
  const auto* shellView = shell::shellOf(*this);
  return shellView ? shellView->shellGameState() : std::string();
}

void Quillaby::onKeyDown(engine::Event& event) {
  if (event.key != "back") return;
  event.preventDefault();  // the Back key never leaves the application
  // The key is consumed by now, so while the shell is in another state, or there is no shell view,
  // the press has no effect.
  if (shellGameState() != "play") return;

  // A copy, because the calls below change GameState while the branch is still being worked
  // through.
  const std::string state = GameState;
  if (state == "menu") {
    // With the exit screen already held, another press of Back does nothing.
    if (!exitScreen) {
      exitScreen = makeScreen("ExitScreen_Quillaby");
      if (!exitScreen) return;
      putOnTop(exitScreen);
      onScreen(exitScreen, "init", [](Screen_Quillaby& s) { s.init(); });
    }
  } else if (state == "play" || state == "game" || state == "lose" || state == "win") {
    if (state == "lose") onScreen(youLose, "remove", [](Screen_Quillaby& s) { s.remove(); });
    if (state == "win") onScreen(youWin, "remove", [](Screen_Quillaby& s) { s.remove(); });
    currentLevel = 1;
    Paused = false;
    createWelcome();
  } else if (state == "inst") {
    removeInstructionScreen();
  } else if (state == "setting") {
    removeSettingScreen();
  } else if (state == "credit") {
    removeCreditScreen();
  } else if (state == "pause") {
    unpauseGame();
  }
}

// ---------------------------------------------------------------- helpers

std::shared_ptr<Screen_Quillaby> Quillaby::makeScreen(const std::string& className, const char* otherwise) {
  auto& rt = engine::runtime();
  if (!rt.library().hasClass(className)) {
    rt.reportError("screen " + className + ": no class " + className + " is registered; " + otherwise);
    return nullptr;
  }
  try {
    auto screen = std::dynamic_pointer_cast<Screen_Quillaby>(rt.library().create(className));
    if (!screen) {
      rt.reportError("screen " + className +
                     ": the class registered for it is not a screen (Screen_Quillaby); " + otherwise);
    }
    return screen;
  } catch (const std::exception& e) {
    rt.reportError("screen " + className + ": making it failed: " + e.what() + "; " + otherwise);
    return nullptr;
  }
}

void Quillaby::setState(const std::string& state) {
  // Setting the same state again writes no trace, so the trace shows changes only.
  if (GameState == state) return;
  GameState = state;
  engine::runtime().trace("state " + state);
}

void Quillaby::putAtBottom(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  // A child already here is only moved down. It is not added again and writes no second trace
  // line.
  if (screen->parent() == this) {
    setChildIndex(screen.get(), 0);
    return;
  }
  addChildAt(screen, 0);
  // The container also passes through here and is not a Screen_Quillaby; it writes no trace line,
  // and the cast below depends on this test.
  if (dynamic_cast<Screen_Quillaby*>(screen.get())) {
    engine::runtime().trace("screen " + static_cast<Screen_Quillaby&>(*screen).symbolName());
  }
}

void Quillaby::putOnTop(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  // Has to be read before addChild(), after which the parent is this controller in either case.
  const bool wasHere = screen->parent() == this;
  addChild(screen);  // a child already here moves to the top
  if (!wasHere && dynamic_cast<Screen_Quillaby*>(screen.get())) {
    engine::runtime().trace("screen " + static_cast<Screen_Quillaby&>(*screen).symbolName());
  }
}

// Removes the screen from the display list only; the caller still holds it and resets its own
// pointer. An empty pointer, or a screen that is not a direct child, gives false and changes
// nothing.
bool Quillaby::takeOff(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen || screen->parent() != this) return false;
  removeChild(screen.get());
  return true;
}

// Held and shown are different things: pauseScreen is held from Main() on but is a child only
// during a pause.
bool Quillaby::shown(const std::shared_ptr<engine::DisplayObject>& screen) const {
  return screen && screen->parent() == this;
}

// Tears the scene down without stopping music, so music can carry over into the next view. Where
// silence is wanted, callers stop the sounds themselves or use clearGraphics().
void Quillaby::dropContainer() {
  if (!container) return;
  auto old = container;  // held until its teardown is over
  old->removeListeners();
  takeOff(old);
  container.reset();
}

void Quillaby::playMusic(int id) {
  if (soundController) soundController->playMusic(id);
}

void Quillaby::stopAllSoundEffects() {
  if (soundController) soundController->stopAllSoundEffects();
}

void Quillaby::setMusicVolume(int v) {
  if (soundController) soundController->setMusicVolume(v);
}

void Quillaby::setSoundVolume(int v) {
  if (soundController) soundController->setSoundVolume(v);
}

// A channel the player has switched off is left at its present volume rather than raised to 60 or
// 100.
void Quillaby::restorePlayingVolumes() {
  if (!musicOff) setMusicVolume(60);
  if (!soundOff) setSoundVolume(100);
}
