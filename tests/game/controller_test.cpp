// The controller's screen flow on the headless host: Play -> level card -> Start -> scene and
// back, the Back key from every state, pause and resume with their volumes, the music choice,
// the end screens, one base screen at a time, and screens or scenes whose class is missing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "links/url_handler.hpp"
#include "world.hpp"

using namespace game_tests;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Strings = std::vector<std::string>;
using Sounds = SoundController_Quillaby;

namespace {

// Drives the game controller from outside, by taps on named buttons, the Back key, activation
// changes and direct calls, and then reads back where it ended up. A test builds a World, usually
// starts it, acts, and compares GameState, the names of the controller's children, the volumes and
// two logs: the trace, which can be read from a mark onwards, and the journal of the hooks that
// screens and scenes ran. The static fields of Quillaby are shared with the code under test, so
// currentLevel has to be set before the call that builds a card or scene from it. The table-driven
// suites run each row in a World of its own.
const std::set<std::string> kBaseScreens = {"Welcome_Quillaby", "Tutorial_Quillaby", "container",
                                            "YouWin_Quillaby", "YouLose_Quillaby"};

// Exactly one base screen, at the bottom of the controller's children.
::testing::AssertionResult oneBaseScreenAtTheBottom(const World& w) {
  const auto kids = w.screens();
  const auto bases =
      std::count_if(kids.begin(), kids.end(), [](const std::string& k) { return kBaseScreens.count(k); });
  // An empty child list counts zero bases and returns here, so front() below has an element to
  // read.
  if (bases != 1)
    return ::testing::AssertionFailure() << bases << " base screens among " << ::testing::PrintToString(kids);
  if (!kBaseScreens.count(kids.front())) {
    return ::testing::AssertionFailure()
           << "the base screen is not at the bottom: " << ::testing::PrintToString(kids);
  }
  return ::testing::AssertionSuccess();
}

// Opens the card of whatever currentLevel holds, without going through the title's Play button.
void toCard(World& w) {
  w.game->createTutorial();
}
// startGame() builds the scene from the card that is open, so the card has to come first. A caller
// that wants another scene than the first sets currentLevel beforehand: 6 gives Step6_Quillaby.
void toScene(World& w) {
  w.game->createTutorial();
  w.game->startGame();
}

}  // namespace

TEST(Controller, PlayCardStartIntoTheSceneAndTheBackKeyOut) {
  World w;
  w.start();
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_EQ(w.screens(), Strings{"Welcome_Quillaby"});
  EXPECT_THAT(w.traced("music "), ElementsAre("music MUSIC_WELCOME play 0.42"));
  EXPECT_DOUBLE_EQ(w.musicVolume(), 0.6);
  EXPECT_DOUBLE_EQ(w.effectsVolume(), 1.0);

  // Later lookups pass the mark so that they see just the lines written after it. Without it the
  // title's own "music MUSIC_WELCOME play 0.42" would be in the exact list below and fail it.
  auto mark = w.mark();
  w.host.tap("BtnPlay");
  EXPECT_EQ(w.game->GameState, "play");
  EXPECT_EQ(w.screens(), Strings{"Tutorial_Quillaby"});
  EXPECT_THAT(w.traceFrom(mark), Contains("screen Tutorial_Quillaby"));
  EXPECT_THAT(w.traced("music ", mark),
              ElementsAre("music MUSIC_WELCOME stop", "music MUSIC_INGAME1 play 0.18"));

  mark = w.mark();
  w.host.tap("btnStart");
  EXPECT_EQ(w.game->GameState, "game");
  EXPECT_EQ(w.screens(), Strings{"container"});
  ASSERT_TRUE(w.scene());
  EXPECT_EQ(w.scene()->symbolName(), "Step1_Quillaby");
  EXPECT_THAT(w.traced("scene ", mark), ElementsAre("scene Step1_Quillaby"));
  EXPECT_THAT(w.traced("music ", mark), IsEmpty()) << "the card's music plays on into its scene";
  EXPECT_THAT(w.traced("state ", mark), ElementsAre("state game"));

  w.host.tick(3);
  EXPECT_EQ(w.scene()->ticks, 3);
  Quillaby::currentLevel = 2;  // as if a mini game were running
  // A weak pointer, since a shared one held by the test would keep the scene alive and expired()
  // could not become true.
  std::weak_ptr<TestStep_Quillaby> scene = w.scene();

  mark = w.mark();
  EXPECT_TRUE(w.host.keyBack());
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_EQ(w.screens(), Strings{"Welcome_Quillaby"});
  // The level was raised to 2 while Step1 stayed on the stage, so this shows that leaving resets
  // the number, and the journal line below still names the scene that was really there.
  EXPECT_EQ(Quillaby::currentLevel, 1);
  EXPECT_TRUE(scene.expired());
  // The count of 1 shows that the scene was torn down once, and the text that its four children
  // were still in place when its loop sounds were removed.
  EXPECT_EQ(journalCount("Step1_Quillaby.removeLoopSounds in container children 4"), 1);
  EXPECT_THAT(w.traced("music ", mark),
              ElementsAre("music MUSIC_INGAME1 stop", "music MUSIC_WELCOME play 0.42"));
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST(Controller, KeepsOneBaseScreenAtTheBottomThroughAWholeRun) {
  World w;
  w.start();
  // The order matters, as each step starts from the screen the one before left behind: "Start"
  // needs the card that "Play" opened. Where a row sets currentLevel, the comma operator makes
  // sure that happens before the call that reads it.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"Play", [&] { w.host.tap("BtnPlay"); }},
      {"Start", [&] { w.host.tap("btnStart"); }},
      {"to the mini game", [&] { Quillaby::currentLevel = 2, w.game->startLevel(); }},
      {"back to the main scene", [&] { Quillaby::currentLevel = 1, w.game->startLevel(); }},
      {"pause", [&] { w.game->pauseGame(); }},
      {"resume", [&] { w.host.tap("btnPlay"); }},
      {"Next to card 3", [&] { Quillaby::currentLevel = 3, w.game->createTutorial(); }},
      {"Start the cut scene", [&] { w.host.tap("btnStart"); }},
      {"to the party room", [&] { Quillaby::currentLevel = 4, w.game->startLevel(); }},
      {"time out", [&] { w.game->endLevel(0); }},
      {"Play again", [&] { w.host.tap("BtnPlayAgain"); }},
      {"instructions", [&] { w.host.tap("BtnInstruction"); }},
      {"instructions back", [&] { w.host.tap("BtnBack"); }},
      {"settings", [&] { w.host.tap("BtnSetting"); }},
      {"credits", [&] { w.host.tap("BtnCredit"); }},
      {"credits back", [&] { w.host.tap("BtnBack"); }},
      {"settings back", [&] { w.host.tap("BtnBack"); }},
      {"Play", [&] { w.host.tap("BtnPlay"); }},
      {"Start", [&] { w.host.tap("btnStart"); }},
      {"Next to card 8", [&] { Quillaby::currentLevel = 8, w.game->createTutorial(); }},
      {"Start the bus trip", [&] { w.host.tap("btnStart"); }},
      {"the win", [&] { w.game->createYouWin(); }},
      {"Play again", [&] { w.host.tap("BtnPlayAgain"); }},
  };
  // One World goes through the whole list, so something left over from an early step shows up in a
  // later one. The tick lets the new screen run a frame before the children are checked.
  for (const auto& [what, step] : steps) {
    step();
    w.host.tick();
    EXPECT_TRUE(oneBaseScreenAtTheBottom(w)) << "after " << what;
  }
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST(Controller, OverlaysStackOnTheTitleAndCloseToWhatLiesBeneath) {
  World w;
  w.start();
  w.host.tap("BtnSetting");
  w.host.tap("BtnCredit");
  EXPECT_EQ(w.game->GameState, "credit");
  EXPECT_EQ(w.screens(), (Strings{"Welcome_Quillaby", "SettingScreen_Quillaby", "CreditScreen_Quillaby"}));
  w.host.tap("BtnBack");  // the credits' Back, on top
  EXPECT_EQ(w.game->GameState, "setting");
  EXPECT_EQ(w.screens(), (Strings{"Welcome_Quillaby", "SettingScreen_Quillaby"}));
  // The same button name now reaches the settings' Back, because the credits that lay above it are
  // gone.
  w.host.tap("BtnBack");
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_EQ(w.screens(), Strings{"Welcome_Quillaby"});
}

// ---------------------------------------------------------------- the Back key

struct BackCase {
  const char* what;
  std::function<void(World&)> setup;
  // The GameState expected after the key press.
  std::string state;
  // The controller's children expected after the press, the bottom one first.
  Strings children;
  // Lines that must be somewhere in the journal. It is not cleared after the setup, so lines
  // written by the setup count too, and an empty list checks nothing.
  std::vector<std::string> journalHas;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const BackCase& c, std::ostream* os) {
  *os << c.what << ": the state " << c.state;
}

class BackKey : public ::testing::TestWithParam<BackCase> {};

// Presses the key once from the state the setup made. Whatever that state is, keyBack() must
// report the key as handled and no error may be logged.
TEST_P(BackKey, ActsOnTheScreenThatHasThePlayer) {
  const auto& c = GetParam();
  World w;
  w.start();
  c.setup(w);
  EXPECT_TRUE(w.host.keyBack()) << "the Back key never leaves the application";
  EXPECT_EQ(w.game->GameState, c.state);
  EXPECT_EQ(w.screens(), c.children);
  for (const auto& line : c.journalHas) EXPECT_THAT(journal(), Contains(line));
  EXPECT_THAT(w.errors(), IsEmpty());
}

// The exit question leaves GameState at "menu", so it is the child list that tells the first two
// rows from a bare title. In the second row the setup makes the first press and the test body the
// second, and still one ExitScreen_Quillaby is expected.
INSTANTIATE_TEST_SUITE_P(
    States, BackKey,
    ::testing::Values(
        BackCase{"title opens the exit question",
                 [](World&) {},
                 "menu",
                 {"Welcome_Quillaby", "ExitScreen_Quillaby"},
                 {"ExitScreen_Quillaby.init"}},
        BackCase{"exit question open changes nothing",
                 [](World& w) { w.host.keyBack(); },
                 "menu",
                 {"Welcome_Quillaby", "ExitScreen_Quillaby"},
                 {}},
        BackCase{"instructions close",
                 [](World& w) { w.game->createInstruction(); },
                 "menu",
                 {"Welcome_Quillaby"},
                 {}},
        BackCase{
            "settings close", [](World& w) { w.game->createSetting(); }, "menu", {"Welcome_Quillaby"}, {}},
        BackCase{"credits close to the settings",
                 [](World& w) {
                   // The settings are opened first so that the credits lie on top of them; closing
                   // the credits then has to end in "setting", not in "menu".
                   w.game->createSetting();
                   w.game->createCreditScreen();
                 },
                 "setting",
                 {"Welcome_Quillaby", "SettingScreen_Quillaby"},
                 {}},
        BackCase{"level card to the title",
                 [](World& w) {
                   Quillaby::currentLevel = 3;
                   toCard(w);
                 },
                 "menu",
                 {"Welcome_Quillaby"},
                 {}},
        BackCase{"scene to the title",
                 [](World& w) {
                   // Scene 1 is built before the number changes, so the teardown line expected
                   // below names Step1_Quillaby although currentLevel is 2 when the key is
                   // pressed.
                   toScene(w);
                   Quillaby::currentLevel = 2;
                 },
                 "menu",
                 {"Welcome_Quillaby"},
                 {"Step1_Quillaby.removeLoopSounds in container children 4"}},
        BackCase{"pause resumes the scene",
                 [](World& w) {
                   toScene(w);
                   w.game->pauseGame();
                 },
                 "game",
                 {"container"},
                 {"PauseScreen_Quillaby.remove"}},
        BackCase{"win screen to the title",
                 [](World& w) { w.game->createYouWin(); },
                 "menu",
                 {"Welcome_Quillaby"},
                 {"YouWin_Quillaby.remove"}},
        BackCase{"lose screen to the title",
                 [](World& w) {
                   toScene(w);
                   w.game->endLevel(0);
                 },
                 "menu",
                 {"Welcome_Quillaby"},
                 {"YouLose_Quillaby.remove"}}),
    caseName<BackCase>);

TEST(Controller, TheBackKeyLeavesAScenePausedOrNotWithSceneOneAndNoPause) {
  World w;
  w.start();
  toScene(w);
  // Changes the number without starting scene 7, to give the reset to 1 something to undo.
  Quillaby::currentLevel = 7;
  w.game->pauseGame();
  EXPECT_TRUE(Quillaby::Paused);
  w.host.keyBack();  // resumes
  EXPECT_EQ(w.game->GameState, "game");
  EXPECT_FALSE(Quillaby::Paused);
  // GameState is still "game" here and no pause screen is up, so the key has to leave the scene
  // and clear the flag, where the press before it resumed. What the key does follows the state,
  // not this flag.
  Quillaby::Paused = true;  // the scene's own pause flag, set again
  w.host.keyBack();         // leaves
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_EQ(Quillaby::currentLevel, 1);
  EXPECT_FALSE(Quillaby::Paused);
}

TEST(Controller, TheBackKeyActsOnlyWhileTheShellIsInPlay) {
  World w;
  w.start();
  // With the shell out of play the key is still reported as handled, but the exit question, which
  // the same press opens on the title otherwise, must not appear.
  w.shell->state = "menu";
  EXPECT_TRUE(w.host.keyBack());
  EXPECT_EQ(w.screens(), Strings{"Welcome_Quillaby"});

  World alone({}, false);  // no shell beneath: the key is kept and nothing more
  alone.start();
  EXPECT_TRUE(alone.host.keyBack());
  EXPECT_EQ(alone.screens(), Strings{"Welcome_Quillaby"});
}

TEST(Controller, TheExitQuestionsNoClosesItAndTheBackKeyOpensItAgainAndYesExits) {
  World w;
  w.start();
  w.host.keyBack();
  w.host.tap("btnNo");
  EXPECT_EQ(w.screens(), Strings{"Welcome_Quillaby"});
  w.host.keyBack();
  // The screen's init runs at each opening, so two openings leave two lines in the journal.
  EXPECT_EQ(journalCount("ExitScreen_Quillaby.init"), 2);
  EXPECT_FALSE(w.host.exitRequested());
  w.host.tap("btnYes");
  EXPECT_TRUE(w.host.exitRequested());
}

// ---------------------------------------------------------------- pause, activation, volumes

struct VolumeCase {
  const char* what;
  // Both functions run before anything is checked; the split just keeps the starting point of a
  // case apart from the events it is about.
  std::function<void(World&)> setup;
  std::function<void(World&)> act;
  // Volumes run from 0 for silent to 1 for full. An undisturbed title has music at 0.6 and effects
  // at 1.0.
  double music, effects;
  // Stands for two things that must agree: the pause screen being a child of the controller, and
  // Quillaby::Paused.
  bool pauseShown;
  std::string state;
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
  *os << c.what << ": music at " << c.music << ", effects at " << c.effects;
}

class Volumes : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(Volumes, FollowPauseResumeActivationAndTheSwitches) {
  const auto& c = GetParam();
  World w;
  w.start();
  c.setup(w);
  c.act(w);
  EXPECT_DOUBLE_EQ(w.musicVolume(), c.music);
  EXPECT_DOUBLE_EQ(w.effectsVolume(), c.effects);
  // The pause screen object is there even in cases that never pause, so its parent, not the
  // pointer, tells whether it is shown.
  EXPECT_EQ(w.game->pauseScreen->parent() == w.game.get(), c.pauseShown);
  EXPECT_EQ(Quillaby::Paused, c.pauseShown);
  EXPECT_EQ(w.game->GameState, c.state);
}

// The rows turn on three things: whether a scene is running, whether an activation came before the
// resume, and the two switches. Off a scene, deactivation mutes and activation restores 0.6 and
// 1.0. In a scene, deactivation also pauses, and then the sound comes back with the resume and not
// with the activation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Volumes,
    ::testing::Values(VolumeCase{"title deactivated is only silenced", [](World&) {},
                                 [](World& w) { w.host.deactivate(); }, 0, 0, false, "menu"},
                      VolumeCase{"title activated again", [](World&) {},
                                 [](World& w) {
                                   w.host.deactivate();
                                   w.host.activate();
                                 },
                                 0.6, 1.0, false, "menu"},
                      VolumeCase{"settings deactivated and activated",
                                 [](World& w) { w.game->createSetting(); },
                                 [](World& w) {
                                   w.host.deactivate();
                                   w.host.activate();
                                 },
                                 0.6, 1.0, false, "setting"},
                      VolumeCase{"level card deactivated", toCard, [](World& w) { w.host.deactivate(); }, 0,
                                 0, false, "play"},
                      VolumeCase{"win screen deactivated and activated",
                                 [](World& w) { w.game->createYouWin(); },
                                 [](World& w) {
                                   w.host.deactivate();
                                   w.host.activate();
                                 },
                                 0.6, 1.0, false, "win"},
                      VolumeCase{"scene deactivated shows the pause screen", toScene,
                                 [](World& w) { w.host.deactivate(); }, 0, 0, true, "pause"},
                      VolumeCase{"activation keeps a paused scene silent", toScene,
                                 [](World& w) {
                                   w.host.deactivate();
                                   w.host.activate();
                                 },
                                 0, 0, true, "pause"},
                      VolumeCase{"resume after an activation lowers the music to 40", toScene,
                                 [](World& w) {
                                   // Activation leaves the paused scene silent but has a later
                                   // effect: the resume then sets the music to 0.4 instead of 0.6.
                                   // A pause by pauseGame() with no activation before it, as in
                                   // the next row, comes back at 0.6.
                                   w.host.deactivate();
                                   w.host.activate();
                                   w.host.tap("btnPlay");
                                 },
                                 0.4, 1.0, false, "game"},
                      VolumeCase{"resume before any activation gives 60", toScene,
                                 [](World& w) {
                                   w.game->pauseGame();
                                   w.host.tap("btnPlay");
                                 },
                                 0.6, 1.0, false, "game"},
                      VolumeCase{"music switched off stays off at the resume",
                                 [](World& w) {
                                   toScene(w);
                                   // With an activation already behind it, the resume would set
                                   // 0.4; the expected 0 therefore has to come from the switch.
                                   w.host.activate();
                                 },
                                 [](World& w) {
                                   w.game->pauseGame();
                                   // Set while paused, so the resume has to read the switch at
                                   // that moment and not a value kept from the time of the pause.
                                   Quillaby::musicOff = true;  // the pause screen's switch
                                   w.host.tap("btnPlay");
                                 },
                                 0, 1.0, false, "game"},
                      VolumeCase{"effects switched off stay off at the resume", toScene,
                                 [](World& w) {
                                   w.host.deactivate();
                                   // Falls between the deactivation and the activation. The two
                                   // switches work apart from each other: the music still comes
                                   // back at 0.4 while the effects stay at 0.
                                   Quillaby::soundOff = true;
                                   w.host.activate();
                                   w.host.tap("btnPlay");
                                 },
                                 0.4, 0, false, "game"},
                      VolumeCase{"a switched-off title stays silent on activation",
                                 [](World&) {
                                   // The title's music is already playing when the flags go up, so
                                   // the row checks that an activation does not bring back what
                                   // has been switched off since.
                                   Quillaby::musicOff = true;
                                   Quillaby::soundOff = true;
                                 },
                                 [](World& w) {
                                   w.host.deactivate();
                                   w.host.activate();
                                 },
                                 0, 0, false, "menu"}),
    caseName<VolumeCase>);

TEST(Pause, LaysThePauseScreenOverAStillPictureOfTheSceneAndRepeatsHarmlessly) {
  World w;
  w.start();
  toScene(w);
  w.host.tick();
  w.game->pauseGame();
  w.game->pauseGame();  // the shell's relay and the controller's own, on one deactivation
  EXPECT_EQ(w.screens(), (Strings{"container", "PauseScreen_Quillaby"}));
  ASSERT_TRUE(w.game->pausedBmp);
  // The picture has to be the lowest child of the pause screen; higher up it would cover the
  // buttons.
  EXPECT_EQ(w.game->pauseScreen->getChildAt(0), w.game->pausedBmp);
  // The second call does its work again instead of returning early, hence two inits, yet the
  // screen must still be in the child list once.
  EXPECT_EQ(journalCount("PauseScreen_Quillaby.init"), 2);
  ASSERT_TRUE(w.game->pausedBmp->data());
  EXPECT_EQ(w.game->pausedBmp->data()->width, 800);
  EXPECT_EQ(w.game->pausedBmp->data()->height, 480);

  // Ticks still reach the scene; taps land on the pause screen.
  auto scene = w.scene();
  // Compared by difference, because the scene has already had a tick before the pause.
  const int ticks = scene->ticks;
  w.host.tick(2);
  EXPECT_EQ(scene->ticks, ticks + 2);
  // Emptied so that the check below judges this one tap and no earlier journal line.
  journal().clear();
  w.host.tapAt(310, 310);  // over the scene's pose
  EXPECT_THAT(journal(), Not(Contains("Step1_Quillaby.onDown kHit")));

  const auto mark = w.mark();
  w.host.tap("btnPlay");
  EXPECT_EQ(w.screens(), Strings{"container"});
  // The picture is let go at the resume, so a later pause has to take a new one.
  EXPECT_FALSE(w.game->pausedBmp);
  EXPECT_THAT(w.traced("sound ", mark), Contains(HasSubstr("sound SOUND_SELECTION play")));
}

TEST(Pause, HomeFromThePauseGoesToTheTitleWithTheRunCleared) {
  World w;
  w.start();
  toScene(w);
  // A score and a level that differ from those of a new run, so that the zero and the one expected
  // after Home prove a reset.
  Quillaby::totalScore1 = 400;
  Quillaby::currentLevel = 2;
  w.game->pauseGame();
  const auto mark = w.mark();
  w.host.tap("BtnHome");
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_EQ(w.screens(), Strings{"Welcome_Quillaby"});
  EXPECT_EQ(Quillaby::currentLevel, 1);
  EXPECT_EQ(Quillaby::totalScore1, 0);
  EXPECT_FALSE(Quillaby::pauseHome);
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_THAT(w.traced("music ", mark), Contains(HasSubstr("music MUSIC_WELCOME play")));
}

// ---------------------------------------------------------------- music

struct MusicCase {
  int scene;
  int card;        // decideSound's choice, -1 for none
  int sceneMusic;  // decideSound1's choice, -1 for none
};

void PrintTo(const MusicCase& c, std::ostream* os) {
  *os << "scene " << c.scene << ": the card's music " << c.card << ", the scene's music " << c.sceneMusic;
}

class MusicChoice : public ::testing::TestWithParam<MusicCase> {};

// The title's music serves as the neutral start. A choice of -1 means that the function must leave
// the music alone, so MUSIC_WELCOME is then expected to be still the current one.
TEST_P(MusicChoice, ForTheLevelCardAndTheSceneByNumber) {
  const auto& c = GetParam();
  World w;
  w.start();  // the title's music is playing
  Quillaby::currentLevel = c.scene;
  w.game->decideSound();
  EXPECT_EQ(Quillaby::soundController->currentMusicIndex(), c.card < 0 ? Sounds::MUSIC_WELCOME : c.card);
  // Puts the neutral start back before the second function. Without this, scene 3 would fail:
  // decideSound() has switched to MUSIC_INGAME3, decideSound1() changes nothing, and the check
  // expects MUSIC_WELCOME.
  Quillaby::soundController->playMusic(Sounds::MUSIC_WELCOME);
  w.game->decideSound1();
  EXPECT_EQ(Quillaby::soundController->currentMusicIndex(),
            c.sceneMusic < 0 ? Sounds::MUSIC_WELCOME : c.sceneMusic);
}

// In each row exactly one of the two functions chooses: the card's for scenes 1, 3, 6 and 8, the
// scene's for the other six. The generated names must differ from row to row, which the scene
// number ensures.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MusicChoice,
    ::testing::Values(MusicCase{1, Sounds::MUSIC_INGAME1, -1}, MusicCase{2, -1, Sounds::MUSIC_INGAME2},
                      MusicCase{3, Sounds::MUSIC_INGAME3, -1}, MusicCase{4, -1, Sounds::MUSIC_INGAME3},
                      MusicCase{5, -1, Sounds::MUSIC_INGAME2}, MusicCase{6, Sounds::MUSIC_INGAME4, -1},
                      MusicCase{7, -1, Sounds::MUSIC_INGAME2}, MusicCase{8, Sounds::MUSIC_INGAME5, -1},
                      MusicCase{9, -1, Sounds::MUSIC_INGAME6}, MusicCase{10, -1, Sounds::MUSIC_INGAME2}),
    [](const ::testing::TestParamInfo<MusicCase>& p) { return "scene" + std::to_string(p.param.scene); });

struct MusicFlow {
  const char* what;
  std::function<void(World&)> setup;
  std::function<void(World&)> act;
  Strings musicLines;  // the music lines of the trace during `act`
};

void PrintTo(const MusicFlow& c, std::ostream* os) {
  *os << c.what;
}

class MusicOnTheWay : public ::testing::TestWithParam<MusicFlow> {};

TEST_P(MusicOnTheWay, BetweenCardsAndScenes) {
  const auto& c = GetParam();
  World w;
  w.start();
  c.setup(w);
  // Taken after the setup, so the music that the title and the setup started does not count as
  // part of the flow.
  const auto mark = w.mark();
  c.act(w);
  // Compares the whole list in order: an extra restart or a play before the stop fails, and an
  // empty list means that the music must not be touched at all.
  EXPECT_EQ(w.traced("music ", mark), c.musicLines);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, MusicOnTheWay,
    ::testing::Values(MusicFlow{"card into its scene keeps the cards music",
                                [](World& w) {
                                  Quillaby::currentLevel = 6;
                                  toCard(w);
                                },
                                [](World& w) { w.game->startGame(); },
                                {}},
                      MusicFlow{"main scene into its mini game",
                                toScene,
                                [](World& w) {
                                  // Scene 2 has a choice of its own, so the card's music that was
                                  // still playing in scene 1 stops before the new piece starts.
                                  Quillaby::currentLevel = 2;
                                  w.game->startLevel();
                                },
                                {"music MUSIC_INGAME1 stop", "music MUSIC_INGAME2 play 0.12"}},
                      MusicFlow{"mini game back to its main scene stops all music",
                                [](World& w) {
                                  toScene(w);
                                  Quillaby::currentLevel = 2;
                                  w.game->startLevel();
                                },
                                [](World& w) {
                                  // Scene 1 takes its music from its card and has no choice of its
                                  // own, so going straight back to it, past the card, gives a stop
                                  // with no play after it.
                                  Quillaby::currentLevel = 1;
                                  w.game->startLevel();
                                },
                                {"music MUSIC_INGAME2 stop"}},
                      MusicFlow{"replay restarts the cards music",
                                [](World& w) {
                                  Quillaby::currentLevel = 8;
                                  toScene(w);
                                },
                                [](World& w) {
                                  // With the flag up, startLevel() stops and starts the same
                                  // piece, MUSIC_INGAME5, which entering scene 8 from its card
                                  // does not do.
                                  Quillaby::replayFlag = true;
                                  w.game->startLevel();
                                },
                                {"music MUSIC_INGAME5 stop", "music MUSIC_INGAME5 play 0.36"}},
                      MusicFlow{"next to the following card",
                                toScene,
                                [](World& w) {
                                  Quillaby::currentLevel = 3;
                                  w.game->createTutorial();
                                },
                                {"music MUSIC_INGAME1 stop", "music MUSIC_INGAME3 play 0.18"}}),
    caseName<MusicFlow>);

TEST(Music, AReplayClearsTheReplayFlag) {
  World w;
  w.start();
  toScene(w);
  // The flag has to be used up by the one start it was set for; left up, it would make the next
  // startLevel() count as a replay too.
  Quillaby::replayFlag = true;
  w.game->startLevel();
  EXPECT_FALSE(Quillaby::replayFlag);
}

// ---------------------------------------------------------------- end screens

TEST(EndScreens, TheWinScreenOpensAfterTheSceneAndItsSoundsAreGone) {
  World w;
  w.start();
  toScene(w);
  // Hidden beforehand, so the visible cursor checked below has to be the work of createYouWin().
  w.host.platform().cursorVisible = false;
  Quillaby::soundController->playSound(Sounds::SOUND_LAUGH);
  journal().clear();
  const auto mark = w.mark();
  w.game->createYouWin();
  EXPECT_EQ(w.game->GameState, "win");
  EXPECT_TRUE(w.host.platform().cursorVisible);
  EXPECT_EQ(w.screens(), Strings{"YouWin_Quillaby"});
  // The exact order is the rule here: the scene is taken down first, then the end screen is built,
  // and its animation starts once the screen is on the stage.
  EXPECT_THAT(journal(), ElementsAre("Step1_Quillaby.removeLoopSounds in container children 4",
                                     "YouWin_Quillaby.init", "YouWin_Quillaby.playAnim on stage"));
  const auto lines = w.traceFrom(mark);
  const auto laughStop = std::find(lines.begin(), lines.end(), "sound SOUND_LAUGH stop");
  const auto shown = std::find(lines.begin(), lines.end(), "screen YouWin_Quillaby");
  // If the stop line were absent, laughStop would be end(), which is not before anything, and the
  // check would fail.
  EXPECT_LT(laughStop, shown);
  EXPECT_THAT(w.traced("music ", mark),
              ElementsAre("music MUSIC_INGAME1 stop", "music MUSIC_YOUWIN play 0.3"));
}

TEST(EndScreens, TheClockRunningOutOpensTheLoseScreenAndOtherEndingsAreErrors) {
  World w;
  w.start();
  toScene(w);
  // An ending that is not handled must be logged with its number and change nothing else; the
  // scene goes on, which is why endLevel(0) can follow from the same scene.
  w.game->endLevel(2);
  EXPECT_EQ(w.game->GameState, "game");
  ASSERT_EQ(w.errors().size(), 1u);
  EXPECT_THAT(w.errors()[0], HasSubstr("endLevel(2)"));

  const auto mark = w.mark();
  w.game->endLevel(0);
  EXPECT_EQ(w.game->GameState, "lose");
  EXPECT_EQ(w.screens(), Strings{"YouLose_Quillaby"});
  EXPECT_THAT(journal(), Contains("YouLose_Quillaby.playAnim on stage"));
  EXPECT_THAT(w.traced("music ", mark), Contains("music MUSIC_GAMEOVER play 0.78"));
}

TEST(EndScreens, PlayAgainLeadsToTheTitleAndANewRun) {
  World w;
  w.start();
  toScene(w);
  w.game->endLevel(0);
  // Play again goes to the title and not straight to a card, so Play and Start are both needed to
  // reach a scene again.
  w.host.tap("BtnPlayAgain");
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_EQ(w.screens(), Strings{"Welcome_Quillaby"});
  w.host.tap("BtnPlay");
  w.host.tap("btnStart");
  EXPECT_EQ(w.scene()->symbolName(), "Step1_Quillaby");
}

// ---------------------------------------------------------------- missing classes

struct MissingCase {
  const char* what;
  // Handed to the World, which leaves this class out of the library before the game starts.
  std::string missing;
  std::function<void(World&)> act;
  std::string state;
  Strings children;
  // Texts that must all be in the last error logged; earlier errors are not looked at.
  std::vector<std::string> errorNames;
};

void PrintTo(const MissingCase& c, std::ostream* os) {
  *os << c.what << " (" << c.missing << " missing)";
}

class MissingClass : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingClass, IsAClearErrorAndTheGameStaysWhereItWas) {
  const auto& c = GetParam();
  World w({c.missing});
  w.start();
  c.act(w);
  EXPECT_EQ(w.game->GameState, c.state);
  EXPECT_EQ(w.screens(), c.children);
  // Has to be an ASSERT, since back() on an empty list is undefined behaviour and the loop below
  // calls it.
  ASSERT_FALSE(w.errors().empty());
  for (const auto& name : c.errorNames) EXPECT_THAT(w.errors().back(), HasSubstr(name));
}

// The state and children expected are those from before the failed step, which means that the
// missing class must be noticed before the current screen is removed. In the first row start()
// itself fails, so the child list is empty although the state reads "menu".
INSTANTIATE_TEST_SUITE_P(
    Classes, MissingClass,
    ::testing::Values(
        MissingCase{"title screen", "Welcome_Quillaby", [](World&) {}, "menu", {}, {"Welcome_Quillaby"}},
        MissingCase{"level card",
                    "Tutorial_Quillaby",
                    [](World& w) { w.host.tap("BtnPlay"); },
                    "menu",
                    {"Welcome_Quillaby"},
                    {"Tutorial_Quillaby"}},
        MissingCase{"first scene",
                    "Step1_Quillaby",
                    [](World& w) {
                      w.host.tap("BtnPlay");
                      w.host.tap("btnStart");
                    },
                    "play",
                    {"Tutorial_Quillaby"},
                    {"scene 1", "Step1_Quillaby"}},
        MissingCase{"mini game",
                    "Step7_Quillaby",
                    [](World& w) {
                      // Scene 6 has to be running before the level moves to 7, so that the failed
                      // start has a scene to fall back on.
                      Quillaby::currentLevel = 6;
                      toScene(w);
                      Quillaby::currentLevel = 7;
                      w.game->startLevel();
                    },
                    "game",
                    {"container"},
                    {"scene 7", "Step7_Quillaby"}},
        MissingCase{"instructions",
                    "Instruction_Quillaby",
                    [](World& w) { w.host.tap("BtnInstruction"); },
                    "menu",
                    {"Welcome_Quillaby"},
                    {"Instruction_Quillaby"}},
        MissingCase{"exit question",
                    "ExitScreen_Quillaby",
                    [](World& w) { w.host.keyBack(); },
                    "menu",
                    {"Welcome_Quillaby"},
                    {"ExitScreen_Quillaby"}},
        MissingCase{"win screen",
                    "YouWin_Quillaby",
                    [](World& w) {
                      // The scene must still be in its container after the failed win screen, so
                      // the screen's class has to be looked up before the teardown.
                      toScene(w);
                      w.game->createYouWin();
                    },
                    "game",
                    {"container"},
                    {"YouWin_Quillaby"}},
        MissingCase{"pause screen",
                    "PauseScreen_Quillaby",
                    [](World& w) {
                      toScene(w);
                      // The deactivation would pause the scene; with no pause screen to show, the
                      // state has to remain "game", or the player would be held in a pause with no
                      // way to resume.
                      w.host.deactivate();
                    },
                    "game",
                    {"container"},
                    {"pause screen"}}),
    caseName<MissingCase>);

TEST(MissingClass, AMissingSceneLeavesTheSceneThatAskedRunning) {
  World w({"Step2_Quillaby"});
  w.start();
  toScene(w);
  auto scene = w.scene();
  Quillaby::currentLevel = 2;
  w.game->startLevel();
  // Compares the pointers, so a rebuilt Step1 would not pass: it has to be the very same scene,
  // and the tick below shows that it is still connected.
  EXPECT_EQ(w.scene(), scene);
  w.host.tick();
  EXPECT_EQ(scene->ticks, 1);
}

// A scene whose building fails once the scene before it has gone leaves no empty stage: the
// level's card comes instead, the run's scores, stars and clock as they were, and its Start
// plays the level again.
TEST(MissingClass, ASceneThatCannotBeBuiltGivesTheLevelsCardAndKeepsTheRunsState) {
  World w;
  // The name is registered, so a check for a missing class finds nothing wrong, and the failure
  // comes when the object turns out not to be a scene. By then scene 6 has been taken down and
  // cannot be kept, unlike in the test above.
  w.host.library().registerClass<engine::MovieClip>("Step7_Quillaby");  // a clip, not a scene
  w.start();
  Quillaby::currentLevel = 6;
  toScene(w);
  // Values a new run would not have, so that a fallback which also reset the run would be caught.
  Quillaby::totalScore1 = 900;
  Quillaby::totalScore3 = 1200;
  Quillaby::star1 = 2;
  Quillaby::lTime = 55;
  Quillaby::currentLevel = 7;
  w.game->startLevel();
  EXPECT_EQ(w.screens(), Strings{"Tutorial_Quillaby"});
  EXPECT_EQ(w.game->GameState, "play");
  // The number goes back from 7 to 6, which is what makes the card's Start build Step6_Quillaby
  // below.
  EXPECT_EQ(Quillaby::currentLevel, 6) << "the card of Level 3, whose first scene is 6";
  EXPECT_EQ(Quillaby::totalScore1, 900);
  EXPECT_EQ(Quillaby::totalScore3, 1200);
  EXPECT_EQ(Quillaby::star1, 2);
  EXPECT_EQ(Quillaby::lTime, 55);
  ASSERT_EQ(w.errors().size(), 2u);
  // The first error gives the cause and the second what the game did about it; both are wanted, in
  // that order.
  EXPECT_THAT(w.errors()[0], HasSubstr("scene 7: the class Step7_Quillaby is registered but is not a scene"));
  EXPECT_THAT(w.errors()[1], HasSubstr("the game goes to the level's card"));
  w.host.tap("btnStart");
  EXPECT_EQ(w.screens(), Strings{"container"});
  EXPECT_EQ(w.scene()->symbolName(), "Step6_Quillaby");
}

TEST(Controller, SelectsTheStorePortalWhenBuiltAndPassesTheShellsPortalOn) {
  World w;
  // There is no start() before this line, so the portal must already be set when the World has
  // built the controller.
  EXPECT_EQ(URLHandler::PORTAL, std::optional<std::string>("GP"));
  w.game->setPortal("ZNT");
  EXPECT_EQ(URLHandler::PORTAL, std::optional<std::string>("ZNT"));
  // Called without an argument, it goes back to the default instead of keeping the portal set
  // before.
  w.game->setPortal();
  EXPECT_EQ(URLHandler::PORTAL, std::optional<std::string>("GP"));
}
