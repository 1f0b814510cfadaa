#pragma once
// The game controller: the top object of the game module. The shell constructs it, puts it on
// the stage and calls setPortal and Main(). It owns the shared state of a run (its static
// fields, read and written directly by every screen, scene and clip), the one sound controller
// and every screen. It keeps exactly one base screen among its children (the title screen, the
// level card, the scene container, the win screen or the lose screen) at the bottom, lays the
// overlays (instructions, settings, credits, exit question, pause screen) on top, records in
// GameState which screen has the player, chooses the music, pauses and resumes, and answers the
// Back key and the application's activation and deactivation.
//
// Screens are made by class name through the asset library, so the controller needs none of
// their headers: every screen class derives from Screen_Quillaby (below) and is registered in
// game::registerClasses (register.hpp).

#include <memory>
#include <string>

#include "engine/display.hpp"
#include "engine/events.hpp"
#include "engine/movieclip.hpp"
#include "shell/game_entry.hpp"
#include "sound/sound_controller.hpp"

class Container_Quillaby;

// What the controller calls on a screen. A screen overrides what it has; the rest stay empty.
class Screen_Quillaby : public engine::MovieClip {
 public:
  // Arms the screen's buttons (and sets it up) once the controller has made it.
  virtual void init() {}
  // Stops its listeners and sounds (title screen, level card, pause and end screens).
  virtual void remove() {}
  // Starts the animation once the screen stands on the stage (end screens).
  virtual void playAnim() {}
};

// The shared state of a run, each field with its type and its start value, in two lists:
// QUILLABY_KEPT_STATE, what a new run keeps (the scene number, the pause and activity flags, the
// sound switches, the panel's flags), and QUILLABY_RUN_STATE, a run's own values, which
// resetScore() sets back. Each list calls FIELD(type, name, start) once for each field; the
// controller declares the fields from them, its reset and the tests go through them.
// currentLevel is the scene to build next or running now (1 to 10). Code that wants "the slot
// of level n" among the per-level totalScoreN and starN reads flow::scoreSlot(n) and
// flow::starSlot(n) (level_flow.hpp).
#define QUILLABY_KEPT_STATE(FIELD) \
  FIELD(int, currentLevel, 1)      \
  FIELD(bool, Paused, false)       \
  FIELD(bool, pauseHome, false)    \
  FIELD(bool, pauseFlag, false)    \
  FIELD(bool, gameIsActive, false) \
  FIELD(bool, musicOff, false)     \
  FIELD(bool, soundOff, false)     \
  FIELD(bool, starFlag, false)     \
  FIELD(bool, replayFlag, false)   \
  FIELD(bool, earFlag, false)
#define QUILLABY_RUN_STATE(FIELD) \
  FIELD(int, lTime, 0)            \
  FIELD(int, barFrame, 0)         \
  FIELD(int, totalScore1, 0)      \
  FIELD(int, totalScore2, 0)      \
  FIELD(int, totalScore3, 0)      \
  FIELD(int, totalScore4, 0)      \
  FIELD(double, star1, 0)         \
  FIELD(double, star2, 0)         \
  FIELD(double, star3, 0)         \
  FIELD(double, star4, 0)         \
  FIELD(double, star, 0)          \
  FIELD(bool, isPlayed, false)    \
  FIELD(bool, isPlayed1, false)   \
  FIELD(int, photoFrameNo, 1)     \
  FIELD(int, sprayCnt, 0)         \
  FIELD(int, sprayCnt1, 0)        \
  FIELD(int, pomsyHand, 1)        \
  FIELD(int, wendoHand, 1)        \
  FIELD(int, ruffoHand, 1)        \
  FIELD(int, orikoHand, 1)        \
  FIELD(int, dallaHand, 1)        \
  FIELD(int, dallaBand, 1)        \
  FIELD(int, roseFrame, 1)

class Quillaby : public engine::MovieClip, public shell::GameEntry {
 public:
  // ------------------------------------------------------------ the shared state of a run
  // Every field holds its start value (the lists above) from process start; resetScore() sets
  // a run's values back to theirs.
  static inline std::unique_ptr<SoundController_Quillaby> soundController;
#define QUILLABY_STATE_FIELD(type, name, start) static inline type name = start;
  QUILLABY_KEPT_STATE(QUILLABY_STATE_FIELD)
  QUILLABY_RUN_STATE(QUILLABY_STATE_FIELD)
#undef QUILLABY_STATE_FIELD

  // Clears a run's scores, stars, hand and band frames and hand-over values; leaves the scene
  // number, the pause and activity flags, the sound switches, starFlag, replayFlag and the
  // sound controller as they are.
  static void resetScore();
  // Every static field back to its start value, as at process start (the sound controller is
  // dropped). For a second run in the same process, such as a test.
  static void restoreStartValues();

  // ------------------------------------------------------------ the controller
  Quillaby();
  ~Quillaby() override;

  // shell::GameEntry
  void setPortal(const std::string& code = "GP") override;
  void Main() override;
  void pauseGame() override;

  void createWelcome();
  void createInstruction();
  void createSetting();
  void createCreditScreen();
  void removeInstructionScreen();
  void removeSettingScreen();
  void removeCreditScreen();
  void removeExitScreen();
  void closeGame();
  void createTutorial();
  void startGame();
  // Builds the scene `currentLevel` names. One whose class or symbol is missing is reported and
  // the game stays where it is (the card, or the scene that asked); one whose building failed,
  // once what was on the stage is gone, is reported and the level's card comes instead.
  void startLevel();
  // The card of the level the current scene belongs to (the title when there is no card), the
  // run's scores and clock kept.
  void backToTheCard();
  void createYouWin();
  void createYouLose();
  void endLevel(int n);
  void unpauseGame();

  // The music of the level card (decideSound) and of a scene as it is built (decideSound1),
  // chosen by currentLevel from the scenes' table (level_flow.hpp).
  void decideSound();
  void decideSound1();

  // The removal of the current base screen before the title screen (clearGraphics1) or before a
  // scene or an end screen (clearGraphics), and the swap to a new base screen (playTransition).
  void clearGraphics();
  void clearGraphics1();
  void playTransition(int n);

  // The shell's state as the shell beneath reports it ("" without a shell).
  [[nodiscard]] std::string shellGameState() const;

  // The screen that has the player: "menu", "inst", "setting", "credit", "play", "game",
  // "pause", "win" or "lose". Read it freely; only the controller writes it (each change goes
  // to the trace as "state <value>").
  std::string GameState = "menu";

  // The screens while they exist (the pause screen for the whole run once Main has made it).
  std::shared_ptr<Screen_Quillaby> welcome;
  std::shared_ptr<Screen_Quillaby> tutorial;
  std::shared_ptr<Container_Quillaby> container;
  std::shared_ptr<Screen_Quillaby> youWin;
  std::shared_ptr<Screen_Quillaby> youLose;
  std::shared_ptr<Screen_Quillaby> instruction;
  std::shared_ptr<Screen_Quillaby> setting;
  std::shared_ptr<Screen_Quillaby> creditScreen;
  std::shared_ptr<Screen_Quillaby> exitScreen;
  std::shared_ptr<Screen_Quillaby> pauseScreen;
  // The still picture of the scene behind the pause screen's buttons.
  std::shared_ptr<engine::Bitmap> pausedBmp;

 private:
  // Makes a screen of a registered class; reports an error naming the class and what follows
  // (`otherwise`) and returns nullptr when it cannot (the caller then stays where it is).
  std::shared_ptr<Screen_Quillaby> makeScreen(const std::string& className,
                                              const char* otherwise = "the game stays on the current screen");
  void setState(const std::string& state);
  // Puts a base screen at the bottom of the children (adding it if needed).
  void putAtBottom(const std::shared_ptr<engine::DisplayObject>& screen);
  // Adds an overlay on top (moving it there if it is already a child).
  void putOnTop(const std::shared_ptr<engine::DisplayObject>& screen);
  // Takes a screen off if it is among the children; returns whether it was.
  bool takeOff(const std::shared_ptr<engine::DisplayObject>& screen);
  [[nodiscard]] bool shown(const std::shared_ptr<engine::DisplayObject>& screen) const;
  // Tears the container down and drops it (its removeListeners first).
  void dropContainer();

  // The sound controller's calls, skipped when Main has not made it.
  static void playMusic(int id);
  static void stopAllSoundEffects();
  static void setMusicVolume(int v);
  static void setSoundVolume(int v);
  // The playing volumes (music 60, effects 100), each unless switched off.
  static void restorePlayingVolumes();

  void onKeyDown(engine::Event& event);
  void onActivate();
  void onDeactivate();

  SoundController_Quillaby* madeSound_ = nullptr;  // the one this controller's Main made
  std::weak_ptr<engine::Stage> listenedStage_;
};
