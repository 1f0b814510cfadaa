// The menu screens with their art and the real controller: what each button does, the sound
// switches, the exit question's arrival, the level card's frames and the overlays' backdrops.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "asset_check.hpp"
#include "engine/tween.hpp"
#include "game/screens/exit_screen.hpp"
#include "game/screens/sound_switch.hpp"
#include "menu_world.hpp"

namespace menu_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The exit question's panel arrives after 0.6 seconds: 15 ticks at the stage's 25 a second.
constexpr int kExitArrivalTicks = 15;

// Runs the steps that bring a screen up: "tap NAME", "key back", "wait N", "card N" (the level
// card for scene N).
void reach(MenuWorld& w, const std::vector<std::string>& steps) {
  // Each step is split at blanks into a verb and one argument, so a name with a space would be cut
  // short. A step without an argument leaves arg empty, and "wait" and "card" then throw in
  // std::stoi.
  for (const auto& step : steps) {
    std::istringstream in(step);
    std::string verb, arg;
    in >> verb >> arg;
    if (verb == "tap") {
      w.host.tap(arg);
    } else if (verb == "key") {
      w.host.keyBack();
    } else if (verb == "wait") {
      w.host.tick(std::stoi(arg));
    } else if (verb == "card") {
      // The level is set first because the card picks its frame from currentLevel when it is
      // created. This way in skips the title's Play button, so a test can ask for any scene
      // number.
      Quillaby::currentLevel = std::stoi(arg);
      w.game->createTutorial();
    } else {
      // FAIL returns from this helper only; the test goes on with whatever screen is up.
      FAIL() << "unknown step " << step;
    }
  }
}

const std::vector<std::string> kToInstructions = {"tap BtnInstruction"};
const std::vector<std::string> kToSettings = {"tap BtnSetting"};
const std::vector<std::string> kToCredits = {"tap BtnSetting", "tap BtnCredit"};
// The wait has to match kExitArrivalTicks: with fewer ticks the panel has not arrived and its
// buttons ignore a tap.
const std::vector<std::string> kToExit = {"key back", "wait 15"};
const std::vector<std::string> kToCard = {"tap BtnPlay"};

// ---------------------------------------------------------------- every button

struct ButtonCase {
  const char* what;
  std::vector<std::string> reach;
  const char* button;
  const char* state;                 // GameState afterwards
  std::vector<std::string> screens;  // the controller's children afterwards, bottom first
  std::vector<std::string> sounds;   // effects started by the tap
  std::vector<std::string> urls;     // pages opened by the tap
  bool exits = false;                // the application is asked to leave
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << c.what << ": the state " << c.state;
}

// An empty fixture: each test builds its own MenuWorld, and the class only carries the parameter.
class Buttons : public ::testing::TestWithParam<ButtonCase> {};

// The case's steps bring up a screen, one tap follows, and everything the tap could change is
// compared, including what should stay as it was.
TEST_P(Buttons, DoWhatTheScreenSays) {
  const ButtonCase& c = GetParam();
  MenuWorld w;
  reach(w, c.reach);
  // Taken after the steps, since the taps that lead to a screen play sounds too and must not count
  // for the button under test.
  const auto from = w.mark();
  w.host.tap(c.button);

  EXPECT_EQ(w.game->GameState, c.state);
  EXPECT_EQ(w.screens(), c.screens);
  EXPECT_EQ(w.soundsPlayed(from), c.sounds);
  // Unlike the sounds, the pages are counted from the start of the run. That works because none of
  // the paths in reach opens a page.
  EXPECT_EQ(w.urls(), c.urls);
  EXPECT_EQ(w.host.exitRequested(), c.exits);
  EXPECT_THAT(w.errors(), IsEmpty());
}

const std::string kSelect = "SOUND_SELECTION";
const std::string kClick = "SOUND_CLICK";

// Overlays are added on top of the title and Back removes the topmost one, while Play puts the
// level card in the title's place. The exit question leaves the state at "menu", so only the list
// of screens shows it. The portal buttons on the credits open their page without a sound, unlike
// the page buttons in the settings.
INSTANTIATE_TEST_SUITE_P(
    Menus, Buttons,
    ::testing::Values(
        ButtonCase{"title: Play", {}, "BtnPlay", "play", {"Tutorial_Quillaby"}, {kSelect}, {}},
        ButtonCase{"title: instructions",
                   {},
                   "BtnInstruction",
                   "inst",
                   {"Welcome_Quillaby", "Instruction_Quillaby"},
                   {kSelect},
                   {}},
        ButtonCase{"title: settings",
                   {},
                   "BtnSetting",
                   "setting",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby"},
                   {kSelect},
                   {}},
        ButtonCase{
            "title: more games only sounds", {}, "BtnMoreGame", "menu", {"Welcome_Quillaby"}, {kSelect}, {}},
        ButtonCase{
            "instructions: Back", kToInstructions, "BtnBack", "menu", {"Welcome_Quillaby"}, {kSelect}, {}},
        ButtonCase{"settings: Back", kToSettings, "BtnBack", "menu", {"Welcome_Quillaby"}, {kSelect}, {}},
        ButtonCase{"settings: credits",
                   kToSettings,
                   "BtnCredit",
                   "credit",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby", "CreditScreen_Quillaby"},
                   {kSelect},
                   {}},
        ButtonCase{"settings: social page",
                   kToSettings,
                   "BtnFacebook",
                   "setting",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby"},
                   {kSelect},
                   {"https://example.org/test/family-social"}},
        ButtonCase{"settings: rate opens the portal's more games",
                   kToSettings,
                   "BtnRate",
                   "setting",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby"},
                   {kSelect},
                   {"https://example.org/test/store-developer"}},
        ButtonCase{"credits: Back returns to the settings",
                   kToCredits,
                   "BtnBack",
                   "setting",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby"},
                   {kSelect},
                   {}},
        ButtonCase{"credits: family portal",
                   kToCredits,
                   "btnPYGUrl",
                   "credit",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby", "CreditScreen_Quillaby"},
                   {},
                   {"https://example.org/test/family-home"}},
        ButtonCase{"credits: maker portal",
                   kToCredits,
                   "btnZNTUrl",
                   "credit",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby", "CreditScreen_Quillaby"},
                   {},
                   {"https://example.org/test/maker-home"}},
        ButtonCase{"credits: our address does nothing",
                   kToCredits,
                   "ourURL",
                   "credit",
                   {"Welcome_Quillaby", "SettingScreen_Quillaby", "CreditScreen_Quillaby"},
                   {},
                   {}},
        ButtonCase{
            "exit question: No closes it", kToExit, "btnNo", "menu", {"Welcome_Quillaby"}, {kClick}, {}},
        ButtonCase{"exit question: Yes leaves",
                   kToExit,
                   "btnYes",
                   "menu",
                   {"Welcome_Quillaby", "ExitScreen_Quillaby"},
                   {kClick},
                   {},
                   true},
        ButtonCase{"level card: Start", kToCard, "btnStart", "game", {"container"}, {kSelect}, {}}),
    caseName<ButtonCase>);

// A plain TEST may share the name Buttons with the fixture, because the parameterized tests are
// registered as Menus/Buttons.
TEST(Buttons, CreditsBackThenSettingsBackReturnsToTheTitle) {
  MenuWorld w;
  reach(w, kToCredits);
  // The settings beneath have a BtnBack of their own. The state "setting" afterwards shows that
  // the tap reached the one on the credits and closed only that screen.
  w.host.tap("BtnBack");
  ASSERT_EQ(w.game->GameState, "setting");
  w.host.tap("BtnBack");
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_EQ(w.screens(), std::vector<std::string>{"Welcome_Quillaby"});
  // The title screen still listens: its buttons work again.
  w.host.tap("BtnInstruction");
  EXPECT_EQ(w.game->GameState, "inst");
}

TEST(Buttons, ARefusedPageChangesNothing) {
  MenuWorld w;
  reach(w, kToCredits);
  // Set only after the credits are up, so that the refusal touches nothing but the two taps under
  // test.
  w.host.platform().refuseUrls = true;
  const auto from = w.mark();
  w.host.tap("btnPYGUrl");
  w.host.tap("btnZNTUrl");
  EXPECT_EQ(w.game->GameState, "credit");
  EXPECT_EQ(w.screens(), (std::vector<std::string>{"Welcome_Quillaby", "SettingScreen_Quillaby",
                                                   "CreditScreen_Quillaby"}));
  EXPECT_THAT(w.soundsPlayed(from), IsEmpty());
  // A refused page is not reported as an error of the game either.
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST(Buttons, TheTitlesButtonsKeepTheHandCursorAsItsTimelineLoops) {
  MenuWorld w;
  // A loop of the timeline could put fresh children in place of the old ones, and a hand cursor
  // set once at the start would then be lost. The check comes after the second loop for that
  // reason.
  w.host.tick(75);  // two and a half times round the friends' hops
  for (const char* path : {"BtnPlay", "BtnInstruction", "BtnSetting", "moreGames.BtnMoreGame"}) {
    EXPECT_TRUE(engine::Element<engine::DisplayObject>(*w.game->welcome, path)->buttonMode()) << path;
  }
}

// A second init must not add a second set of listeners: the tap would then play the sound twice
// and the list would hold two entries. BtnMoreGame suits the test because its tap leaves the title
// in place.
TEST(Buttons, ATitleScreenArmedTwiceStillActsOnceATap) {
  MenuWorld w;
  w.game->welcome->init();
  const auto from = w.mark();
  w.host.tap("BtnMoreGame");
  EXPECT_EQ(w.soundsPlayed(from), std::vector<std::string>{kSelect});
}

// ---------------------------------------------------------------- the sound switches

struct SwitchCase {
  const char* what;
  bool musicOff, soundOff;  // the run's switches when the settings open
  const char* tap;          // the switch's child tapped ("" for none)
  // The frame each switch stands on: 1 shows it on, 2 shows it off.
  int musicFace, effectsFace;
  bool musicOffAfter, soundOffAfter;
  std::vector<std::string> volumes;  // volume lines the tap traces
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.what << ": music " << (c.musicOffAfter ? "off" : "on") << ", sounds "
      << (c.soundOffAfter ? "off" : "on");
}

class Switches : public ::testing::TestWithParam<SwitchCase> {};

// Covers both directions: the faces have to show the switches as they were when the settings
// opened, and a tap has to change the face, the switch and the volume together.
TEST_P(Switches, FacesFollowTheRunsSwitches) {
  const SwitchCase& c = GetParam();
  MenuWorld w;
  // Set before the settings open, because the screen reads the switches while it is being built.
  Quillaby::musicOff = c.musicOff;
  Quillaby::soundOff = c.soundOff;
  reach(w, kToSettings);
  const auto from = w.mark();
  if (*c.tap) w.host.tap(c.tap);

  const engine::Element<engine::MovieClip> music{*w.game->setting, "soundBn"};
  const engine::Element<engine::MovieClip> effects{*w.game->setting, "soundBnEffects"};
  EXPECT_EQ(music->currentFrame(), c.musicFace);
  EXPECT_EQ(effects->currentFrame(), c.effectsFace);
  // Both faces are frames of one clip, so a clip left playing would run on from the right face to
  // the wrong one.
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_TRUE(music->buttonMode());
  EXPECT_TRUE(effects->buttonMode());
  EXPECT_EQ(Quillaby::musicOff, c.musicOffAfter);
  EXPECT_EQ(Quillaby::soundOff, c.soundOffAfter);
  // The mark was taken after the settings opened, so the cases without a tap expect no volume
  // line, and a tap gives exactly one, for its own channel only.
  EXPECT_EQ(w.traced("volume ", from), c.volumes);
  EXPECT_THAT(w.soundsPlayed(from), IsEmpty());  // the switches play nothing
  EXPECT_EQ(w.game->GameState, "setting");
}

// Each switch has two children, one for each face: s1 and s3 turn music and effects off, s2 and s4
// turn them on again. Tapping s1 with music on gives face 2, musicOff true and volume 0, and
// leaves the effects untouched.
INSTANTIATE_TEST_SUITE_P(
    Settings, Switches,
    ::testing::Values(
        SwitchCase{"both on", false, false, "", 1, 1, false, false, {}},
        SwitchCase{"music off", true, false, "", 2, 1, true, false, {}},
        SwitchCase{"effects off", false, true, "", 1, 2, false, true, {}},
        SwitchCase{"both off", true, true, "", 2, 2, true, true, {}},
        SwitchCase{"music switched off", false, false, "s1", 2, 1, true, false, {"volume music 0"}},
        SwitchCase{"music switched on", true, false, "s2", 1, 1, false, false, {"volume music 0.8"}},
        SwitchCase{"effects switched off", false, false, "s3", 1, 2, false, true, {"volume effects 0"}},
        SwitchCase{"effects switched on", false, true, "s4", 1, 1, false, false, {"volume effects 0.8"}}),
    caseName<SwitchCase>);

TEST(Switches, MusicSwitchedOffSilencesTheTitleMusicAndStaysOffWhenTheSettingsOpenAgain) {
  MenuWorld w;
  reach(w, kToSettings);
  w.host.tap("s1");
  EXPECT_EQ(Quillaby::soundController->musicVolume(), 0);
  w.host.tap("BtnBack");
  w.host.tap("BtnSetting");
  // Looked up after the settings were opened again, so the face read here belongs to the new
  // opening and comes from the switch kept by the run.
  const engine::Element<engine::MovieClip> music{*w.game->setting, "soundBn"};
  EXPECT_EQ(music->currentFrame(), 2);
  // Back on, the music is heard again at once at 80.
  w.host.tap("s2");
  EXPECT_DOUBLE_EQ(Quillaby::soundController->musicVolume(), 0.8);
  EXPECT_FALSE(Quillaby::musicOff);
}

// ---------------------------------------------------------------- the exit question

TEST(ExitQuestion, PanelAndBackdropArriveWithABackEaseOut) {
  MenuWorld w;
  w.host.keyBack();
  // The controller holds the screen under a more general type; the cast is needed to reach
  // canClick and also proves which screen came up.
  auto exit = std::dynamic_pointer_cast<ExitScreen_Quillaby>(w.game->exitScreen);
  ASSERT_TRUE(exit);
  const engine::Element<engine::DisplayObject> panel{*exit, "exitpopup"};
  const engine::Element<engine::DisplayObject> patch{*exit, "blackPatch"};
  EXPECT_EQ(panel->x(), 400);
  // With the panel's position at -240 it starts above the stage, and the backdrop starts fully
  // clear. Both are read before the first tick, so they are the values set at creation.
  EXPECT_EQ(panel->y(), -240);
  EXPECT_EQ(patch->alpha(), 0);
  EXPECT_FALSE(exit->canClick);

  // The panel falls from -240 to 265 in 15 ticks, the backdrop darkens to 0.9 in 5, both on the
  // back ease-out curve: past the mark, then back to it.
  double lowest = -1e9, darkest = 0;
  for (int tick = 1; tick <= kExitArrivalTicks; ++tick) {
    w.host.tick();
    const double panelT = double(tick) / kExitArrivalTicks;
    // 505 is the whole way, 265 - (-240). On a back ease-out the curve goes above 1 before the
    // end, which takes y beyond 265 for some ticks and then back.
    EXPECT_NEAR(panel->y(), -240 + 505 * engine::ease(engine::Easing::BackEaseOut, panelT), 1e-9) << tick;
    EXPECT_EQ(panel->x(), 400);
    // The backdrop is finished after 5 ticks, so its progress is held at 1 for the other ten and
    // the expected alpha stays at 0.9.
    const double patchT = std::min(1.0, tick / 5.0);
    // The overshoot is applied to 0.9 as well, and the cap keeps the expected alpha from going
    // above 1.
    EXPECT_NEAR(patch->alpha(), std::min(1.0, 0.9 * engine::ease(engine::Easing::BackEaseOut, patchT)), 1e-9)
        << tick;
    // y grows downwards, so the lowest place of the panel is the largest y.
    lowest = std::max(lowest, panel->y());
    darkest = std::max(darkest, patch->alpha());
    // The buttons open at tick 15 exactly; a tick earlier they are still closed although the panel
    // is already near its place.
    EXPECT_EQ(exit->canClick, tick == kExitArrivalTicks) << tick;
  }
  EXPECT_GT(lowest, 265);  // it overshoots...
  EXPECT_GT(darkest, 0.9);
  // Compared exactly, not within a tolerance: the last tick has to land on the target value
  // itself, without a rounding rest from the curve.
  EXPECT_EQ(panel->y(), 265);  // ...and settles
  EXPECT_EQ(patch->alpha(), 0.9);
  EXPECT_EQ(patch->x(), 400);
  EXPECT_EQ(patch->y(), 240);
}

TEST(ExitQuestion, PressesBeforeThePanelHasArrivedDoNothing) {
  MenuWorld w;
  w.host.keyBack();
  // One tick short of the arrival, the last moment at which the buttons must still be dead.
  w.host.tick(kExitArrivalTicks - 1);
  const auto from = w.mark();
  w.host.tap("btnNo");
  w.host.tap("btnYes");
  EXPECT_TRUE(w.game->exitScreen);
  EXPECT_FALSE(w.host.exitRequested());
  EXPECT_THAT(w.soundsPlayed(from), IsEmpty());

  w.host.tick();
  w.host.tap("btnNo");
  EXPECT_FALSE(w.game->exitScreen);
  // Counted from the mark taken before the two early taps, so the single click also shows that
  // those taps were not stored and played later.
  EXPECT_EQ(w.soundsPlayed(from), std::vector<std::string>{"SOUND_CLICK"});
  // Closed, the Back key opens a new one, which waits for its panel again.
  w.host.keyBack();
  ASSERT_TRUE(w.game->exitScreen);
  EXPECT_FALSE(std::static_pointer_cast<ExitScreen_Quillaby>(w.game->exitScreen)->canClick);
}

// The helper tap sends a press and a release together and could not tell which of them closed the
// question, so the press is sent alone here.
TEST(ExitQuestion, ActsOnThePressItself) {
  MenuWorld w;
  reach(w, kToExit);
  // Asks for the bounds with no reference object and returns their middle, the point handed to the
  // pointer calls below.
  const auto centre = [&](const char* path) {
    auto b = w.host.find(path)->getBounds(nullptr);
    return engine::Point{b.x + b.width / 2, b.y + b.height / 2};
  };
  const auto p = centre("btnNo");
  w.host.down(p.x, p.y);  // no release
  EXPECT_FALSE(w.game->exitScreen);
  // The release comes when the question is already gone; it ends the press so that no button is
  // left held.
  w.host.up(p.x, p.y);
}

// ---------------------------------------------------------------- the level card

struct CardCase {
  const char* what;
  int level;  // currentLevel when the card opens
};

void PrintTo(const CardCase& c, std::ostream* os) {
  *os << c.what << " (scene " << c.level << ")";
}

class Card : public ::testing::TestWithParam<CardCase> {};

// The frame of the card is the scene number, not the level's own number: level 2 opens at scene 3
// and stands on frame 3.
TEST_P(Card, StandsAtTheFrameOfCurrentLevel) {
  const CardCase& c = GetParam();
  MenuWorld w;
  // Hidden on purpose beforehand, so that the check further down shows the card brings the cursor
  // back.
  w.host.platform().cursorVisible = false;
  reach(w, {"card " + std::to_string(c.level)});
  auto card = w.screen("Tutorial_Quillaby");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->currentFrame(), c.level);
  w.host.tick(3);
  EXPECT_EQ(card->currentFrame(), c.level);  // it stands still
  EXPECT_TRUE(engine::Element<engine::DisplayObject>(*card, "btnStart").exists());
  EXPECT_TRUE(engine::Element<engine::DisplayObject>(*card, "circleLogo").exists());
  EXPECT_TRUE(w.host.platform().cursorVisible);

  w.host.tap("btnStart");
  EXPECT_EQ(w.game->GameState, "game");
  // Start takes the game on to the scene the card was opened for; it must not advance or reset the
  // number.
  EXPECT_EQ(Quillaby::currentLevel, c.level);
  EXPECT_THAT(w.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, Card,
                         ::testing::Values(CardCase{"level 1", 1}, CardCase{"level 2", 3},
                                           CardCase{"level 3", 6}, CardCase{"level 4", 8}),
                         caseName<CardCase>);

// For a number with no card the controller still puts the card up, leaves it on its first frame
// and reports the fault once, naming the number.
TEST(Card, ASceneNumberWithoutACardIsReportedAndTheCardStaysPut) {
  MenuWorld w;
  reach(w, {"card 9"});
  auto card = w.screen("Tutorial_Quillaby");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->currentFrame(), 1);
  // An ASSERT, because the next line reads the first entry and there must be one.
  ASSERT_EQ(w.errors().size(), 1u);
  EXPECT_THAT(w.errors()[0], ::testing::HasSubstr("no card for currentLevel 9"));
}

// ---------------------------------------------------------------- the overlays' backdrops

struct BackdropCase {
  const char* what;
  std::vector<std::string> reach;
  const char* overlay;
  const char* state;
  // The credits lie over two screens, so the buttons of both the settings and the title are probed
  // there.
  std::vector<std::string> beneath;  // screens under the overlay whose buttons are probed
};

void PrintTo(const BackdropCase& c, std::ostream* os) {
  *os << c.what << " (" << c.overlay << ")";
}

class Backdrops : public ::testing::TestWithParam<BackdropCase> {};

// Every point of every button of the screens beneath lands on the overlay; tapping where the
// overlay has no button of its own changes nothing and sounds nothing.
TEST_P(Backdrops, NoTapPassesThrough) {
  const BackdropCase& c = GetParam();
  MenuWorld w;
  reach(w, c.reach);
  auto overlay = w.screen(c.overlay);
  ASSERT_TRUE(overlay);
  // Kept for comparison after each tap; a tap that closed or opened a screen would change this
  // list.
  const auto screensBefore = w.screens();

  std::vector<engine::Point> probes;
  for (const auto& name : c.beneath) {
    auto under = w.screen(name);
    ASSERT_TRUE(under);
    // Walks the whole tree with a stack of its own, so that buttons nested inside other containers
    // are found too.
    std::vector<engine::DisplayObjectPtr> walk{under};
    while (!walk.empty()) {
      auto o = walk.back();
      walk.pop_back();
      if (o->buttonMode()) {
        const auto b = o->getBounds(nullptr);
        // Nine points for each button, set in from the edges: a button at x 100 with width 50 is
        // probed at x 110, 125 and 140.
        for (double fx : {0.2, 0.5, 0.8}) {
          for (double fy : {0.2, 0.5, 0.8}) probes.push_back({b.x + b.width * fx, b.y + b.height * fy});
        }
      }
      if (o->isContainer()) {
        // The cast is unchecked and relies on the isContainer test just above.
        for (const auto& child : static_cast<engine::DisplayObjectContainer&>(*o).children())
          walk.push_back(child);
      }
    }
  }
  // Without this guard a screen whose buttons were not found would let the test pass with nothing
  // from the screens beneath probed.
  ASSERT_FALSE(probes.empty());
  // Corners and edges of the stage too.
  for (double x : {1.0, 400.0, 799.0}) {
    for (double y : {1.0, 240.0, 479.0}) probes.push_back({x, y});
  }

  for (const auto& p : probes) {
    // Asks the engine which object a pointer at this point would reach, before any tap is sent.
    // The target must exist: a point that hits nothing at all is a failure too.
    auto target = engine::findPointerTarget(w.host.stage(), p);
    ASSERT_TRUE(target) << p.x << ", " << p.y;
    EXPECT_TRUE(overlay->contains(target.get())) << p.x << ", " << p.y << " reaches " << target->path();
    // The overlay's own buttons would act and change the state for the probes that follow. A point
    // that falls through has already failed above, and tapping it would only add further failures.
    if (target->buttonMode() || !overlay->contains(target.get())) continue;  // the overlay's own button
    // A new mark for each probe, so that a sound is reported with the point that caused it.
    const auto from = w.mark();
    w.host.tapAt(p.x, p.y);
    EXPECT_EQ(w.game->GameState, c.state) << p.x << ", " << p.y;
    EXPECT_EQ(w.screens(), screensBefore) << p.x << ", " << p.y;
    EXPECT_THAT(w.soundsPlayed(from), IsEmpty()) << p.x << ", " << p.y;
  }
  EXPECT_THAT(w.urls(), IsEmpty());
}

// In the arriving case no tick has run, so the backdrop's alpha is still 0 and it must stop taps
// all the same.
INSTANTIATE_TEST_SUITE_P(
    Overlays, Backdrops,
    ::testing::Values(
        BackdropCase{"instructions", kToInstructions, "Instruction_Quillaby", "inst", {"Welcome_Quillaby"}},
        BackdropCase{"settings", kToSettings, "SettingScreen_Quillaby", "setting", {"Welcome_Quillaby"}},
        BackdropCase{"credits",
                     kToCredits,
                     "CreditScreen_Quillaby",
                     "credit",
                     {"Welcome_Quillaby", "SettingScreen_Quillaby"}},
        // At once, while its backdrop is still clear, and once it has arrived.
        BackdropCase{
            "exit question arriving", {"key back"}, "ExitScreen_Quillaby", "menu", {"Welcome_Quillaby"}},
        BackdropCase{"exit question arrived", kToExit, "ExitScreen_Quillaby", "menu", {"Welcome_Quillaby"}}),
    caseName<BackdropCase>);

// ---------------------------------------------------------------- the art

// The menus' art among all the game's art, with the game's whole class table: every element and
// label the screens rely on is there, and nothing clashes with another file.
TEST(Art, TheAssetCheckerPassesOnTheMenusArtAmongTheGamesArt) {
  MenuWorld w;
  engine::AssetLibrary all;
  all.loadOnFirstUse(QUILLABY_ASSETS_DIR);  // a name defined twice is refused here
  // The class table is registered before the queries below, since classUses and the checker look
  // at the classes as well as the art.
  levels::registerModule(all);
  for (const char* screen :
       {"Welcome_Quillaby", "Instruction_Quillaby", "SettingScreen_Quillaby", "SoundSymbol_Quillaby",
        "SoundSymbol1_Quillaby", "CreditScreen_Quillaby", "ExitScreen_Quillaby", "Tutorial_Quillaby"}) {
    EXPECT_TRUE(all.hasSymbol(screen)) << screen;
    EXPECT_FALSE(all.classUses(screen).empty()) << screen;
  }
  // The menus file's symbols and these screens (all of the art: assets.check_shipped).
  std::ostringstream out;
  // The result must be 0, and what the checker wrote to out is printed on failure, so the message
  // names the fault.
  EXPECT_EQ(
      assetcheck::checkAssetsOf(all, out,
                                {"menus.json", "Welcome_Quillaby", "Instruction_Quillaby",
                                 "SettingScreen_Quillaby", "SoundSymbol_Quillaby", "SoundSymbol1_Quillaby",
                                 "CreditScreen_Quillaby", "ExitScreen_Quillaby", "Tutorial_Quillaby"}),
      0)
      << out.str();
}

}  // namespace
}  // namespace menu_tests
