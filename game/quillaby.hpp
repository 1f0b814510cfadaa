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

class Quillaby : public engine::MovieClip, public shell::GameEntry {
 public:
  // ------------------------------------------------------------ the shared state of a run
  // Every field holds its start value from process start; resetScore() clears a run's values.
  static inline std::unique_ptr<SoundController_Quillaby> soundController;
  static inline int currentLevel = 1;  // the scene to build next or running now (1 to 10)
  static inline bool Paused = false;
  static inline bool pauseHome = false;
  static inline bool pauseFlag = false;
  static inline bool gameIsActive = false;
  static inline bool musicOff = false;
  static inline bool soundOff = false;
  static inline int lTime = 0;
  static inline int barFrame = 0;
  // The per-level slots: code that wants "the slot of level n" reads flow::scoreSlot(n) and
  // flow::starSlot(n) (level_flow.hpp).
  static inline int totalScore1 = 0;
  static inline int totalScore2 = 0;
  static inline int totalScore3 = 0;
  static inline int totalScore4 = 0;
  static inline double star1 = 0;
  static inline double star2 = 0;
  static inline double star3 = 0;
  static inline double star4 = 0;
  static inline double star = 0;
  static inline bool starFlag = false;
  static inline bool isPlayed = false;
  static inline bool isPlayed1 = false;
  static inline bool replayFlag = false;
  static inline int photoFrameNo = 1;
  static inline int sprayCnt = 0;
  static inline int sprayCnt1 = 0;
  static inline int pomsyHand = 1;
  static inline int wendoHand = 1;
  static inline int ruffoHand = 1;
  static inline int orikoHand = 1;
  static inline int dallaHand = 1;
  static inline int dallaBand = 1;
  static inline int roseFrame = 1;
  static inline bool earFlag = false;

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
  void startLevel();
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
