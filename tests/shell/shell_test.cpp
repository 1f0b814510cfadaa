// The shell on the headless host, with its own preloader art and the tests' fake game modules:
// start-up, the preloader, the start button, loading the game and handing over to it.

#include "shell/shell.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "asset_check.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"
#include "headless/headless_host.hpp"
#include "shell/main_class.hpp"
#include "shell/preloader.hpp"
#include "support/scratch.hpp"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const fs::path kModules = SHELL_TEST_MODULES;
const fs::path kPreloaderArt = fs::path(QUILLABY_ASSETS_DIR) / "shell" / "preloader.json";

using StartClip = shell::Sorvik_preloader_BarDisplay_sg_gfxprecopy_64;

// A started shell on the headless host. Tests change `options` or the platform first and then call
// startShell, because the shell acts on them as it starts; `main` is null until then.
class ShellTest : public ::testing::Test {
 protected:
  // The art has to be in the library before startShell, which builds the preloader from it.
  void SetUp() override { host.loadAssets(kPreloaderArt); }

  void startShell(const fs::path& moduleDir = kModules / "with-class") {
    options.moduleDir = moduleDir;
    // Puts in an identifier only when the table is empty, so a test that fills the table itself
    // keeps exactly its own entries, even if android is not among them.
    if (options.settings.analyticsTrackingIds.empty())
      options.settings.analyticsTrackingIds["android"] = "QB-TEST";
    // The shell is built inside the host's start callback, and keeping the result in `main` lets
    // the tests look into it.
    host.start([this](engine::Runtime& rt) { main = shell::startWith(rt, options); });
  }

  // Two nested clips share the name "bar": the shell's child is the whole animation, and the child
  // of that name inside it is the start clip.
  engine::MovieClip& animation() { return *main->bar; }
  StartClip& startClip() { return *engine::Element<StartClip>(animation(), "bar"); }

  // Ticks until the start clip stands on its last frame with the button armed.
  void tickUntilArmed() {
    // The button arms after 136 ticks: 12 for the animation, which also bring the start clip to
    // frame 2, and 124 more to frame 126. The limit of 200 turns a clip that never arms into a
    // failure instead of an endless loop. The ASSERT below leaves only this helper, not the test
    // that called it.
    for (int i = 0; i < 200 && !startClip().armed(); ++i) host.tick();
    ASSERT_TRUE(startClip().armed());
  }

  // Trace lines (without their tick) that begin with `prefix`.
  std::vector<std::string> traced(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : host.trace()) {
      // Cuts off the tick: "140 fake constructed" becomes "fake constructed". A line without a
      // space stays whole, because npos + 1 wraps round to 0.
      const std::string text = line.substr(line.find(' ') + 1);
      // Searching backwards from position 0 can only match at the very start, so this is a "starts
      // with" test.
      if (text.rfind(prefix, 0) == 0) out.push_back(text);
    }
    return out;
  }
  // The fake module puts "fake " before each line it traces, so these are the calls the game
  // received, in order.
  std::vector<std::string> fake() const { return traced("fake "); }

  const std::vector<std::string>& errors() { return host.runtime().errors(); }
  // Both children must be there, so a preloader that is only half removed does not count as up.
  bool preloaderUp() { return main->getChildByName("bar") && main->getChildByName("mc2"); }

  // Members are destroyed in reverse order, so `main` lets go of the shell before the host goes.
  host::HeadlessHost host;
  shell::ShellOptions options;
  std::shared_ptr<shell::MainClass> main;
};

TEST_F(ShellTest, ThePreloaderPlaysItsAnimationThenBothStartClipsToTheStartButton) {
  startShell();
  ASSERT_TRUE(preloaderUp());
  ASSERT_EQ(main->parent(), &host.stage());
  engine::MovieClip& bar1 = *engine::Element<engine::MovieClip>(animation(), "bar1");

  // Eleven ticks end on frame 11, not 12: the first tick still shows frame 1.
  host.tick(11);
  EXPECT_EQ(animation().currentFrame(), 11);
  EXPECT_EQ(startClip().currentFrame(), 1) << "the start clips wait at frame 1";
  EXPECT_FALSE(startClip().isPlaying());

  host.tick();  // the animation reaches frame 12: it stops and the shell starts the bars
  EXPECT_EQ(animation().currentFrame(), 12);
  EXPECT_FALSE(animation().isPlaying());
  // The cast gives both pointers one type, without which the braced list would not compile.
  for (engine::MovieClip* clip : {static_cast<engine::MovieClip*>(&startClip()), &bar1}) {
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isPlaying());
  }

  // 2 + 123 = 125, one frame short of the end, which shows that the button arms on the last frame
  // and not earlier.
  host.tick(123);
  EXPECT_EQ(startClip().currentFrame(), 125);
  EXPECT_FALSE(startClip().armed());
  host.tick();
  EXPECT_EQ(startClip().currentFrame(), 126);
  EXPECT_FALSE(startClip().isPlaying());
  EXPECT_TRUE(startClip().armed());
  EXPECT_TRUE(startClip().start2->buttonMode()) << "the start button shows a hand pointer";

  host.tick(50);
  EXPECT_EQ(startClip().currentFrame(), 126) << "the start clip waits on its last frame";
  EXPECT_EQ(main->GameState, "menu");
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ShellTest, ATapOnTheStartButtonBeforeItsLastFrameDoesNothing) {
  startShell();
  while (startClip().currentFrame() < 110) host.tick();
  // Without this check the test could pass merely because there was nothing to tap yet.
  ASSERT_TRUE(host.shown(*startClip().start2)) << "the button is already growing in";
  host.tap("start2");
  // A load delivers its module on the next tick, so five ticks would reveal one. They bring the
  // clip from frame 110 to 115, still well before 126, where it arms.
  host.tick(5);
  EXPECT_EQ(main->loader, nullptr);
  EXPECT_THAT(traced("shell loading"), IsEmpty());
  EXPECT_THAT(fake(), IsEmpty());
  EXPECT_EQ(main->GameState, "menu");
}

// The tap only begins the load; building the game and handing over happen in the following tick.
// The two halves are checked separately.
TEST_F(ShellTest, ATapOnTheArmedButtonLoadsTheGameAndHandsOverInOrder) {
  startShell();
  tickUntilArmed();
  host.tap("start2");
  EXPECT_THAT(traced("shell loading"), ElementsAre("shell loading Quillaby.so"));
  EXPECT_THAT(fake(), IsEmpty()) << "the module arrives on the next tick";
  EXPECT_EQ(main->GameState, "menu");

  host.tick();
  // The fake notes what it sees during each call. It must already be a child of the shell when
  // setPortal comes, or it would report "(no shell)". The preloader goes between setPortal and
  // Main, and the state is still "menu" during Main, turning to "play" only after it returns.
  EXPECT_THAT(fake(), ElementsAre("fake constructed", "fake setPortal GP (shell menu, preloader up)",
                                  "fake Main (shell menu, preloader gone)"));
  EXPECT_EQ(main->GameState, "play");
  EXPECT_EQ(main->shellGameState(), "play");
  ASSERT_NE(main->loadedObject, nullptr);
  // The last child is drawn over the others, so nothing of the shell covers the game.
  EXPECT_EQ(main->getChildAt(main->numChildren() - 1), main->loadedObject) << "the game is on top";
  EXPECT_EQ(main->getChildByName("bar"), nullptr);
  EXPECT_EQ(main->getChildByName("mc2"), nullptr);
  EXPECT_TRUE(host.library().hasClass("FakeClip")) << "the module's classes are in the shell's library";

  host.tick(100);
  EXPECT_EQ(fake().size(), 3u) << "Main runs once";
  // The start button is gone by now, so the load is called directly to show that the shell itself
  // refuses a second game.
  main->loadSwf();
  host.tick();
  EXPECT_EQ(fake().size(), 3u) << "one controller, ever";
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ShellTest, ASecondTapWhileLoadingStartsNoSecondLoad) {
  startShell();
  tickUntilArmed();
  host.tap("start2");
  // Falls in the same tick as the first tap, before the module has arrived, so the load is still
  // under way.
  host.tap("start2");
  host.tick();
  // One tick more than a load needs, so that a second one would show up in the trace.
  host.tick();
  EXPECT_THAT(traced("shell loading"), ElementsAre("shell loading Quillaby.so"));
  EXPECT_THAT(fake(), ElementsAre("fake constructed", ::testing::StartsWith("fake setPortal"),
                                  ::testing::StartsWith("fake Main")));
  EXPECT_EQ(main->GameState, "play");
}

TEST_F(ShellTest, AMissingModuleIsReportedAndALaterTapWithTheFilePresentStartsTheGame) {
  const test_support::ScratchDir dir("shell-missing-module");
  startShell(dir.path());
  tickUntilArmed();

  host.tap("start2");
  host.tick();
  // The error is a fixed text without the cause; the cause goes only to the trace, checked in the
  // next line.
  EXPECT_THAT(errors(), ElementsAre("Cannot load the specified file."));
  EXPECT_THAT(traced("shell cannot open"), ::testing::SizeIs(1)) << "the reason is in the trace";
  EXPECT_EQ(main->GameState, "menu");
  EXPECT_TRUE(preloaderUp());
  EXPECT_EQ(startClip().currentFrame(), 126);
  EXPECT_TRUE(startClip().armed()) << "the shell waits for another tap";

  // The file appears in the folder the shell was started with. Nothing is restarted or set again,
  // so the second tap has to look at the disk anew.
  fs::copy_file(kModules / "with-class" / "Quillaby.so", dir / "Quillaby.so");
  host.tap("start2");
  host.tick();
  // Still the one error from the first tap, so the second attempt added none.
  EXPECT_EQ(errors().size(), 1u);
  EXPECT_THAT(fake(), ::testing::Contains(::testing::StartsWith("fake Main")));
  EXPECT_EQ(main->GameState, "play");
}

// One module that cannot be loaded, either a ready-made one from a folder or a text written by the
// test.
struct LoadFailure {
  const char* name;
  const char* folder;    // under the test modules; "" for a scratch folder holding `contents`
  const char* contents;  // written as Quillaby.so into the scratch folder
};

void PrintTo(const LoadFailure& c, std::ostream* os) {
  *os << c.name;
}

class LoadFailureTest : public ShellTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, IsReportedAsAFileThatCannotBeLoaded) {
  const LoadFailure& c = GetParam();
  fs::path dir = kModules / c.folder;
  const test_support::ScratchDir scratch("shell-module");
  // The test looks at `folder` and not at `dir`, since joining an empty text to kModules gives a
  // path that is not empty.
  if (std::string(c.folder).empty()) {
    std::ofstream(scratch / "Quillaby.so") << c.contents;
    dir = scratch.path();
  }
  startShell(dir);
  tickUntilArmed();
  host.tap("start2");
  host.tick();
  EXPECT_THAT(errors(), ElementsAre("Cannot load the specified file."));
  EXPECT_EQ(main->GameState, "menu");
  // Matters most for the failing entry, where the library itself loads and only its registration
  // throws: no game may be left behind.
  EXPECT_EQ(main->loadedObject, nullptr);
  EXPECT_TRUE(preloaderUp());

  // A failed load must not leave the shell believing that one is still running, or this tap would
  // be ignored and the count would stay at 1.
  host.tap("start2");
  host.tick();
  EXPECT_EQ(errors().size(), 2u) << "each tap tries again";
}

INSTANTIATE_TEST_SUITE_P(Modules, LoadFailureTest,
                         ::testing::Values(LoadFailure{"not_a_library", "", "Quillaby, but only in words\n"},
                                           LoadFailure{"no_entry", "no-entry", ""},
                                           LoadFailure{"failing_entry", "throwing-entry", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShellTest, AModuleCutShortIsAFailedLoadAndTheStartStaysArmed) {
  const test_support::ScratchDir dir("shell-cut-module");
  const fs::path whole = kModules / "with-class" / "Quillaby.so";
  fs::copy_file(whole, dir / "Quillaby.so");
  // Half the file still begins like a real library, unlike the plain text among the load failures.
  // The error is the same for both, and only the trace names the cut.
  fs::resize_file(dir / "Quillaby.so", fs::file_size(whole) / 2);
  startShell(dir.path());
  tickUntilArmed();
  host.tap("start2");
  host.tick();
  EXPECT_THAT(errors(), ElementsAre("Cannot load the specified file."));
  EXPECT_THAT(traced("shell cannot open"), ElementsAre(::testing::HasSubstr("the file is cut short")));
  EXPECT_EQ(main->GameState, "menu");
  EXPECT_TRUE(preloaderUp());
  EXPECT_TRUE(startClip().armed()) << "the shell waits for another tap";
}

TEST_F(ShellTest, AModuleWithoutTheClassIsReportedAndTheShellStaysAsItWas) {
  startShell(kModules / "without-class");
  tickUntilArmed();
  // Counted before the tap, so that a child added during the failed hand-over would show.
  const int children = main->numChildren();
  host.tap("start2");
  host.tick();
  // Here the module opens and its entry succeeds, but its table has no "Quillaby". That gives an
  // error of its own, naming the class and the file.
  EXPECT_THAT(errors(), ElementsAre("Quillaby definition not found in Quillaby.so"));
  EXPECT_EQ(main->numChildren(), children);
  EXPECT_TRUE(preloaderUp());
  EXPECT_EQ(main->GameState, "menu");
  EXPECT_TRUE(startClip().armed());
}

TEST_F(ShellTest, TheBuildsSystemChoosesThePortalPassedToTheGame) {
  struct Case {
    const char* system;
    const char* portal;
  };
  for (const Case c : {Case{"android", "GP"}, Case{"ios", "APPS"}, Case{"amazon", "AZS"}}) {
    // portalFor needs no running shell, so all three systems can be checked here, whatever system
    // this build is for.
    EXPECT_EQ(shell::MainClass::portalFor(c.system), c.portal) << c.system;
  }
  startShell();
  tickUntilArmed();
  host.tap("start2");
  host.tick();
  // The running shell takes the portal from its own system, android in this build. The space after
  // the code keeps a longer code that begins with GP from matching.
  EXPECT_THAT(fake(), ::testing::Contains(::testing::StartsWith("fake setPortal GP ")));
  // Once the game runs, a portal set on the shell is passed straight on to it, even one that
  // belongs to none of the three systems.
  main->setPortal("ZNT");
  EXPECT_THAT(fake(), ::testing::Contains(::testing::StartsWith("fake setPortal ZNT ")));
}

TEST_F(ShellTest, DeactivationPausesTheGameOnceItRunsAndTheShellsPauseComesFirst) {
  startShell();
  host.deactivate();
  // The deactivation must also cause no error while there is no game, as the last check of this
  // test confirms.
  EXPECT_THAT(fake(), IsEmpty()) << "before the game is built there is nothing to pause";
  tickUntilArmed();
  host.tap("start2");
  host.tick();
  // Remembers how many lines start-up left, so that only what the second deactivation adds is
  // compared.
  const std::size_t before = fake().size();
  host.deactivate();
  const auto lines = fake();
  // The fake adds its own listener in Main and traces "own deactivate" from it. The shell's call
  // to pauseGame has to come ahead of that.
  EXPECT_THAT(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end()),
              ElementsAre("fake pauseGame", "fake own deactivate"));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ShellTest, ActivationKeepsTheDeviceAwake) {
  startShell();
  // Start-up alone does not set the flag, so the check after activate() shows that activation did.
  EXPECT_FALSE(host.platform().keepAwake);
  host.activate();
  EXPECT_TRUE(host.platform().keepAwake);
}

TEST_F(ShellTest, StartUpRecordsOneScreenViewWithTheSystemsTrackingIdentifier) {
  // A platform that keeps the identifier of every view as well.
  struct Tracker : engine::RecordingPlatform {
    // Replaces the recording of the base class and joins both values, so that one comparison
    // covers identifier and name.
    void trackScreenView(const std::string& id, const std::string& name) override {
      views.push_back(id + " " + name);
    }
    std::vector<std::string> views;
  };
  auto tracker = std::make_shared<Tracker>();
  // Set before the start, because the screen view is recorded during start-up. With two
  // identifiers in the table, the result also shows that the one for android was picked and not
  // simply the first found or both.
  host.runtime().setPlatform(tracker);
  options.settings.analyticsTrackingIds = {{"android", "QB-A-7"}, {"ios", "QB-I-8"}};
  startShell();
  EXPECT_THAT(tracker->views, ElementsAre("QB-A-7 Quillaby"));
}

TEST_F(ShellTest, WithoutATrackingIdentifierNoScreenViewIsRecordedAndTheShellRunsOn) {
  // This entry also keeps the table from being empty; otherwise startShell would add an android
  // identifier and the case would vanish.
  options.settings.analyticsTrackingIds["ios"] = "QB-IOS";  // none for this build's system
  startShell();
  EXPECT_THAT(host.platform().screenViews, IsEmpty());
  EXPECT_THAT(traced("shell analytics off"),
              ElementsAre("shell analytics off: no tracking identifier for android"));
  // The missing identifier costs only the screen view: the button, the load and the hand-over work
  // as usual.
  tickUntilArmed();
  host.tap("start2");
  host.tick();
  EXPECT_EQ(main->GameState, "play");
  EXPECT_THAT(errors(), IsEmpty());
}

// A screen size in pixels and the view height expected for it; the view is 800 wide in every case.
struct Screen {
  int width, height;
  double viewHeight;
};

void PrintTo(const Screen& c, std::ostream* os) {
  *os << "a " << c.width << " x " << c.height << " screen: a view 800 x " << c.viewHeight;
}

class CheckOsTest : public ShellTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(CheckOsTest, TheViewIs800x600OnlyWhenTheScreenIsTallerThan065OfItsWidth) {
  // Set before the start, since the shell chooses its view while starting.
  host.platform().screenW = GetParam().width;
  host.platform().screenH = GetParam().height;
  startShell();
  EXPECT_EQ(host.stage().stageWidth(), 800);
  EXPECT_EQ(host.stage().stageHeight(), GetParam().viewHeight);
  // The shell's own record of the view must agree with the stage, or whatever is laid out by it
  // would not fit the picture.
  EXPECT_EQ(main->view().width, 800);
  EXPECT_EQ(main->view().height, GetParam().viewHeight);
}

// The limit itself belongs to the short view: 650 / 1000 is exactly 0.65 and gives 480, while 651
// / 1000 gives 600. A screen that reports no size also gets 480.
INSTANTIATE_TEST_SUITE_P(Screens, CheckOsTest,
                         ::testing::Values(Screen{1024, 768, 600},   // 0.75
                                           Screen{1000, 650, 480},   // exactly 0.65 stays short
                                           Screen{1000, 651, 600},   // just above
                                           Screen{1280, 800, 480},   // 0.625
                                           Screen{1920, 1080, 480},  // 0.5625
                                           Screen{0, 0, 480}),       // no screen size reported
                         [](const auto& p) {
                           // gtest allows only letters, digits and underscores in these names, so
                           // the sizes are joined by an x, as in 1024x768.
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

// One turn of the device: whether the platform counts as arm, whether the stage is wider than
// tall, the orientations before and after, and the expected answer.
struct Turn {
  bool arm;
  bool wide;
  const char* current;
  const char* next;
  bool refused;
};

void PrintTo(const Turn& c, std::ostream* os) {
  *os << (c.arm ? "armed" : "not armed") << ", " << (c.wide ? "wide" : "tall") << ": " << c.current << " to "
      << c.next << (c.refused ? " refused" : " allowed");
}

class OrientationTest : public ShellTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(OrientationTest, TheGuardRefusesOnlyTurningUprightFromSidewaysOnAWideStage) {
  const Turn& t = GetParam();
  host.platform().arm = t.arm;
  startShell();
  // The stage is made tall only after the shell has started, so the guard has to look at its size
  // at the moment of the turn and not remember the one from start-up.
  if (!t.wide) host.stage().setStageSize(480, 800);
  host.platform().orientation = t.current;
  // orientationChanging returns true when the turn may go ahead, hence the negation.
  EXPECT_EQ(host.stage().orientationChanging(t.next), !t.refused);
  host.activate();  // adds the guard again only if it is missing: still one answer
  EXPECT_EQ(host.stage().orientationChanging(t.next), !t.refused);
}

// A refusal needs all of it together: arm, a wide stage, a sideways start and an upright end. So
// rotatedLeft to default is refused, but allowed on a tall stage or without arm. rotatedLeft to
// rotatedRight stays sideways and is allowed, and so is default to upsideDown, which does not
// start sideways.
INSTANTIATE_TEST_SUITE_P(Turns, OrientationTest,
                         ::testing::Values(Turn{true, true, "rotatedLeft", "rotatedRight", false},
                                           Turn{true, true, "rotatedLeft", "default", true},
                                           Turn{true, true, "rotatedLeft", "upsideDown", true},
                                           Turn{true, true, "rotatedRight", "default", true},
                                           Turn{true, true, "rotatedRight", "rotatedLeft", false},
                                           Turn{true, true, "default", "upsideDown", false},
                                           Turn{true, false, "rotatedLeft", "default", false},
                                           Turn{true, false, "rotatedRight", "upsideDown", false},
                                           Turn{false, true, "rotatedLeft", "default", false}),
                         [](const auto& p) {
                           const Turn& turn = p.param;
                           return std::string(turn.arm ? "arm_" : "other_") +
                                  (turn.wide ? "wide_" : "tall_") + turn.current + "_to_" + turn.next;
                         });

TEST_F(ShellTest, ThePreloaderArtHasEverythingTheShellsClassesUse) {
  // A library of its own, holding only what registerClasses adds, so that a class registered
  // elsewhere cannot hide a gap.
  engine::AssetLibrary library;
  shell::registerClasses(library);
  std::ostringstream faults;
  // The check returns the number of faults and writes them to the stream, which is shown if the
  // number is not 0.
  EXPECT_EQ(assetcheck::checkAssetFiles(library, {kPreloaderArt}, faults), 0) << faults.str();
}

TEST(ShellWithoutArtTest, APreloaderClipOutsideTheShellIsReportedByName) {
  host::HeadlessHost host;
  host.loadAssets(kPreloaderArt);
  // No shell is started in this test, so its classes are registered by hand before the clip is
  // created.
  shell::registerClasses(host.library());
  host.stage().addChild(host.library().create("BRP_Brindlepot_preloader_animationpre_61"));
  // Frame 12 is where the animation turns to the shell to start the bars. The clip stands directly
  // on the stage here, so that step has to end in one readable error and not in a crash.
  host.tick(12);
  // An ASSERT, because the next check reads the first error and there must be one.
  ASSERT_EQ(host.runtime().errors().size(), 1u);
  EXPECT_THAT(host.runtime().errors()[0], ::testing::HasSubstr("stands outside the shell"));
}

}  // namespace
