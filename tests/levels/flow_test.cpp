// The order of the scenes: the scenes' table drives the controller, the container, the level card
// and the hand-overs, for every scene number. Stand-in scenes of each role take the place of the
// real ones under the real controller, so a whole game's road runs in a few ticks. Then the
// hand-over's own rules: what it saves and stops, that the scene does nothing once it has left,
// and that a hand-over to a scene that is not there changes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/builders.hpp"
#include "game/level_flow.hpp"
#include "game/quillaby.hpp"
#include "game/register.hpp"
#include "headless/case_name.hpp"
#include "levels/hand_over.hpp"
#include "levels/main_scene.hpp"
#include "sound/sound_controller.hpp"
#include "support/game_world.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using SC = SoundController_Quillaby;

namespace levels_tests {
namespace {

// ---------------------------------------------------------------- stand-in scenes

// A main scene of whatever level the container builds it for. `leaveOnTick` hands over from the
// middle of its tick (its own countdowns), as the bus trip's countdowns do.
class StandInMain : public MainScene {
 public:
  StandInMain() : MainScene(params()) {}
  static Params params() {
    Params p;
    p.scene = Quillaby::currentLevel;
    return p;
  }
  void leave() { handOver({.stop = {SC::SOUND_AMB}}); }
  bool leaveOnTick = false;
  int ownTicks = 0;

 protected:
  void countdowns() override {
    ++ownTicks;
    if (leaveOnTick) handOver({.stop = {SC::SOUND_AMB, SC::SOUND_SOB}});
  }
};

// A mini game of whatever level it is built for.
class StandInMini : public PlayScene {
 public:
  StandInMini() : PlayScene(Quillaby::currentLevel, 31) {}
  void leave() { handOver({}); }
  int ownTicks = 0;

 protected:
  void tick() override { ++ownTicks; }
};

// The cut scene: no clock, bar or score; it stops its ambience and a swish follows the next scene.
class StandInCut : public Step_Quillaby {
 public:
  bool leave() {
    return ::handOver(*this, 3, std::nullopt, {.stop = {SC::SOUND_AMB1}, .thenSound = SC::SOUND_SWISH});
  }
};

// Where the stand-ins' panel buttons stand (the panel itself stands at "end" throughout).
struct Place {
  double x, y;
};
constexpr Place kNext{420, 440};
constexpr Place kReplay{220, 440};

// Every scene of the table as a stand-in of its role, on a small art of the elements a playing
// scene shares; all but the class `missing`.
void addStandIns(engine::AssetLibrary& lib, const std::string& missing = "") {
  using namespace testing_support;
  SymbolBuilder("FlowBar", 100).layer({drawing("", box(0, 0, 100, 10), 1, 100)}).into(lib);
  SymbolBuilder("FlowBox", 1).layer({drawing("", box(0, 0, 40, 40), 1, 1)}).into(lib);
  SymbolBuilder("FlowPause", 2).layer({drawing("", box(0, 0, 40, 40), 1, 2)}).into(lib);
  SymbolBuilder("FlowPanel", 1).label("end", 1).into(lib);
  for (const auto& row : flow::scenes()) {
    SymbolBuilder(row.className, 1)
        .layer({instance("gameBar", "FlowBar", 1, 1, {600, 400}), text("scoreText", 1, 1, "0"),
                text("txtTime", 1, 1, "00:00"), instance("btnPause", "FlowPause", 1, 1, {750, 20}),
                instance("soundPannel", "FlowBox", 1, 1, {680, 20}), instance("levelUp", "FlowPanel", 1, 1),
                instance("btnNext", "FlowBox", 1, 1, {kNext.x - 20, kNext.y - 20}),
                instance("btnReplay", "FlowBox", 1, 1, {kReplay.x - 20, kReplay.y - 20}),
                instance("bigHand", "FlowBox", 1, 1, {-500, 0})})
        .into(lib);
    if (row.className == missing) continue;
    switch (row.role) {
      case flow::Role::MainScene:
        lib.registerClass<StandInMain>(row.className);
        break;
      case flow::Role::MiniGame:
        lib.registerClass<StandInMini>(row.className);
        break;
      case flow::Role::CutScene:
        lib.registerClass<StandInCut>(row.className);
        break;
    }
  }
}

// The controller with the game frame's own art and screens, the stand-ins in place of the scenes.
class FlowWorld : public test_support::GameWorld {
 public:
  // `missing`: a scene class left out, as a scene not built yet. Only the game frame's own
  // classes stand beside the stand-ins.
  explicit FlowWorld(const std::string& missing = "") {
    const std::filesystem::path assets = QUILLABY_ASSETS_DIR;
    host.loadAssets(assets / "links");
    host.loadAssets(assets / "game");
    game::registerClasses(host.library());
    addStandIns(host.library(), missing);
    addTones();
    startController();
  }

  // The panel's button, once the stars have been shown.
  void panel(Place button) {
    Quillaby::starFlag = true;
    host.tapAt(button.x, button.y);
  }

  // The base screen now: "card N" (the level card at its frame), the scene's class, or the
  // screen's class; with the music started since `from`.
  std::string where(std::size_t from) {
    std::string at;
    if (game->container && game->container->step) {
      at = game->container->step->symbolName();
    } else if (game->tutorial) {
      at = "card " + std::to_string(game->tutorial->currentFrame());
    } else if (!screens().empty()) {
      at = screens().front();
    }
    for (const auto& m : musicPlayed(from)) at += " " + m;
    return at;
  }
};

// ---------------------------------------------------------------- the road through the game

// The whole game as the player goes through it: each level's card, its scenes and mini games in
// their order and back, and Next to the following card, to the win screen. Each step notes where
// the game stands and the music started on the way.
TEST(Flow, TheScenesFollowEachOtherLevelByLevel) {
  FlowWorld w;
  std::vector<std::string> road;
  auto step = [&](auto&& act) {
    const auto mark = w.mark();
    act();
    w.host.tick();
    road.push_back(w.where(mark));
  };
  auto main = [&] { return w.scene<StandInMain>(); };
  auto mini = [&] { return w.scene<StandInMini>(); };

  step([&] { w.game->createTutorial(); });  // Play on the title screen
  for (int level = 1; level <= flow::kLevels; ++level) {
    step([&] { w.game->startGame(); });  // Start on the card
    if (auto cut = w.scene<StandInCut>()) step([&] { ASSERT_TRUE(cut->leave()); });
    // Into each mini game and back, then Next on the panel.
    while (main() && flow::nextMiniGame(main()->sceneNumber()) != 0) {
      step([&] { main()->leave(); });
      ASSERT_TRUE(mini());
      step([&] { mini()->leave(); });
    }
    ASSERT_TRUE(main());
    step([&] { w.panel(kNext); });
  }

  EXPECT_THAT(road, ElementsAreArray({"card 1 MUSIC_INGAME1",          "Step1_Quillaby",
                                      "Step2_Quillaby MUSIC_INGAME2",  "Step1_Quillaby MUSIC_INGAME1",
                                      "card 3 MUSIC_INGAME3",          "Step3_Quillaby",
                                      "Step4_Quillaby MUSIC_INGAME3",  "Step5_Quillaby MUSIC_INGAME2",
                                      "Step4_Quillaby MUSIC_INGAME3",  // asked again: it plays on
                                      "card 6 MUSIC_INGAME4",          "Step6_Quillaby",
                                      "Step7_Quillaby MUSIC_INGAME2",  "Step6_Quillaby MUSIC_INGAME4",
                                      "card 8 MUSIC_INGAME5",          "Step8_Quillaby",
                                      "Step10_Quillaby MUSIC_INGAME2", "Step8_Quillaby MUSIC_INGAME5",
                                      "Step9_Quillaby MUSIC_INGAME6",  "Step8_Quillaby MUSIC_INGAME5",
                                      "YouWin_Quillaby MUSIC_YOUWIN"}));
  EXPECT_THAT(w.errors(), IsEmpty());
}

// Which visit a main scene is on, by the flags its mini games have set; and where its hand-over
// goes then. The bus trip has three visits: after the food stall, after the carnival ride.
struct VisitCase {
  const char* what;
  int scene;
  bool isPlayed;
  bool isPlayed1;
  int visit;
  int handsTo;  // 0: no mini game left, the level ends on its panel
};

void PrintTo(const VisitCase& c, std::ostream* os) {
  *os << c.what << ": scene " << c.scene << ", visit " << c.visit << ", hands to " << c.handsTo;
}

class Visits : public ::testing::TestWithParam<VisitCase> {};

TEST_P(Visits, AreCountedFromTheMiniGamesFlags) {
  const auto& c = GetParam();
  FlowWorld w;
  Quillaby::isPlayed = c.isPlayed;
  Quillaby::isPlayed1 = c.isPlayed1;
  Quillaby::currentLevel = c.scene;
  w.game->startLevel();
  auto s = w.scene<StandInMain>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->visit(), c.visit);
  EXPECT_EQ(flow::handOverTarget(c.scene), c.handsTo);
  if (c.handsTo == 0) return;
  s->leave();
  EXPECT_EQ(Quillaby::currentLevel, c.handsTo);
  EXPECT_TRUE(w.scene<StandInMini>());
}

INSTANTIATE_TEST_SUITE_P(Flow, Visits,
                         ::testing::Values(VisitCase{"classroom fresh", 1, false, false, 0, 2},
                                           VisitCase{"classroom back", 1, true, false, 1, 0},
                                           VisitCase{"party room fresh", 4, false, false, 0, 5},
                                           VisitCase{"celebration back", 6, true, false, 1, 0},
                                           VisitCase{"bus trip fresh", 8, false, false, 0, 10},
                                           VisitCase{"bus trip after the stall", 8, false, true, 1, 9},
                                           VisitCase{"bus trip after the ride", 8, true, true, 2, 0}),
                         headless_tests::caseName<VisitCase>);

// Replay on any level's panel starts the level again from its first scene (the cut scene in
// Level 2), with its card's music, the level's score at 0 and every visit flag cleared.
struct ReplayCase {
  const char* what;
  int scene;
  const char* builds;
  const char* music;
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
  *os << c.what << ": scene " << c.scene << " builds " << c.builds << " with " << c.music;
}

class Replay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(Replay, StartsTheLevelAgainFromItsFirstScene) {
  const auto& c = GetParam();
  FlowWorld w;
  Quillaby::isPlayed = Quillaby::isPlayed1 = true;
  Quillaby::currentLevel = c.scene;
  w.game->startLevel();
  ASSERT_TRUE(w.scene<StandInMain>());
  const int level = flow::levelOf(c.scene).number;
  flow::scoreSlot(level) = 900;
  const auto mark = w.mark();
  w.panel(kReplay);
  ASSERT_TRUE(w.game->container && w.game->container->step);
  EXPECT_EQ(w.game->container->step->symbolName(), c.builds);
  EXPECT_THAT(w.musicPlayed(mark), ElementsAre(c.music));
  EXPECT_EQ(flow::scoreSlot(level), 0);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_FALSE(Quillaby::isPlayed1);
}

INSTANTIATE_TEST_SUITE_P(Flow, Replay,
                         ::testing::Values(ReplayCase{"Level 1", 1, "Step1_Quillaby", "MUSIC_INGAME1"},
                                           ReplayCase{"Level 2", 4, "Step3_Quillaby", "MUSIC_INGAME3"},
                                           ReplayCase{"Level 3", 6, "Step6_Quillaby", "MUSIC_INGAME4"},
                                           ReplayCase{"Level 4", 8, "Step8_Quillaby", "MUSIC_INGAME5"}),
                         headless_tests::caseName<ReplayCase>);

// The score and star slots of each level are the controller's own fields.
TEST(Flow, EachLevelHasItsOwnScoreAndStarSlots) {
  FlowWorld w;
  EXPECT_EQ(&flow::scoreSlot(1), &Quillaby::totalScore1);
  EXPECT_EQ(&flow::scoreSlot(2), &Quillaby::totalScore2);
  EXPECT_EQ(&flow::scoreSlot(3), &Quillaby::totalScore3);
  EXPECT_EQ(&flow::scoreSlot(4), &Quillaby::totalScore4);
  EXPECT_EQ(&flow::starSlot(1), &Quillaby::star1);
  EXPECT_EQ(&flow::starSlot(4), &Quillaby::star4);
  EXPECT_THROW((void)flow::scoreSlot(5), std::out_of_range);
  EXPECT_THROW((void)flow::levelOf(11), std::out_of_range);
}

// ---------------------------------------------------------------- the hand-over

// The order of a hand-over: the shared state written, the scene's sounds stopped, the next scene
// built with its music, then the trailing sound; and the mini game's clock, bar and score are the
// main scene's.
TEST(HandOver, SavesStopsBuildsAndOnlyThenPlaysTheTrailingSound) {
  FlowWorld w;
  Quillaby::currentLevel = 3;
  w.game->startLevel();
  auto cut = w.scene<StandInCut>();
  ASSERT_TRUE(cut);
  Quillaby::soundController->playSound(SC::SOUND_AMB1);  // its ambience
  const auto mark = w.mark();
  ASSERT_TRUE(cut->leave());
  std::vector<std::string> order;
  for (const auto& line : w.traceFrom(mark)) {
    if (line.rfind("sound SOUND_AMB1 stop", 0) == 0 || line.rfind("scene ", 0) == 0 ||
        line.rfind("music MUSIC_INGAME3 play", 0) == 0 || line.rfind("sound SOUND_SWISH play", 0) == 0)
      order.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
  }
  EXPECT_THAT(order, ElementsAre("sound SOUND_AMB1", "scene Step4_Quillaby", "music MUSIC_INGAME3",
                                 "sound SOUND_SWISH"));
  EXPECT_EQ(Quillaby::currentLevel, 4);
  EXPECT_FALSE(Quillaby::isPlayed) << "the cut scene leads to a fresh visit";

  auto room = w.scene<StandInMain>();
  ASSERT_TRUE(room);
  room->levelTime = 200;
  room->gameScore = 1300;
  w.host.tick();
  room->leave();
  EXPECT_EQ(Quillaby::lTime, 200);
  EXPECT_EQ(Quillaby::totalScore2, 1300);
  EXPECT_EQ(Quillaby::barFrame, 1);
  EXPECT_TRUE(Quillaby::isPlayed);
  auto card = w.scene<StandInMini>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->sceneNumber(), 5);
  EXPECT_EQ(card->level(), 2);
}

// After a hand-over the scene has been left: the rest of the tick it was made in does not run,
// and no later tick or tap reaches the old scene, even when called on it directly.
TEST(HandOver, TheSceneDoesNothingOnceItHasLeft) {
  FlowWorld w;
  w.game->startLevel();
  auto s = w.scene<StandInMain>();
  ASSERT_TRUE(s);
  w.host.tick(3);
  ASSERT_EQ(s->ownTicks, 3);
  const int clockFrames = s->tempTime;
  const int opening = s->orderWait;
  s->leaveOnTick = true;
  Quillaby::soundController->playSound(SC::SOUND_AMB);
  Quillaby::soundController->playSound(SC::SOUND_SOB);
  const auto mark = w.mark();
  w.host.tick();
  ASSERT_TRUE(w.scene<StandInMini>()) << "handed over from its countdowns";
  EXPECT_TRUE(s->left());
  EXPECT_EQ(s->ownTicks, 4);
  EXPECT_EQ(s->tempTime, clockFrames) << "the clock's step came after the hand-over: it did not run";
  EXPECT_EQ(s->orderWait, opening);
  EXPECT_THAT(w.soundsStopped(mark), ElementsAre("SOUND_AMB", "SOUND_SOB"));

  // The old scene, called on directly, refuses.
  engine::Event e;
  s->onEnter(e);
  s->onDown(e);
  EXPECT_EQ(s->ownTicks, 4);
  EXPECT_EQ(s->str, "");
  const auto after = w.mark();
  s->playEffects("laugh");
  EXPECT_THAT(w.soundsPlayed(after), IsEmpty());
  EXPECT_THAT(w.errors(), IsEmpty());
}

// A hand-over to a scene whose class is not registered changes nothing: the scene stays and
// plays on, and the error names the scene and its class.
TEST(HandOver, ToASceneThatIsNotThereChangesNothing) {
  FlowWorld w("Step5_Quillaby");  // Level 2's mini game is not there yet
  Quillaby::currentLevel = 4;
  w.game->startLevel();
  auto s = w.scene<StandInMain>();
  ASSERT_TRUE(s);
  s->levelTime = 250;
  s->leave();
  EXPECT_EQ(w.scene<StandInMain>(), s);
  EXPECT_FALSE(s->left());
  EXPECT_EQ(Quillaby::currentLevel, 4);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::lTime, 0);
  ASSERT_EQ(w.errors().size(), 1u);
  EXPECT_THAT(w.errors().front(), HasSubstr("scene 5"));
  EXPECT_THAT(w.errors().front(), HasSubstr("Step5_Quillaby"));
  w.host.tick();
  EXPECT_EQ(s->tempTime, 1) << "the scene plays on";
}

// ---------------------------------------------------------------- the random index

struct IndexCase {
  const char* what;
  double fraction;
  std::size_t size;
  std::size_t index;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
  *os << c.what << ": " << c.fraction << " of " << c.size << " is index " << c.index;
}

class RandomIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(RandomIndex, IsAlwaysBelowTheListsLength) {
  const auto& c = GetParam();
  EXPECT_EQ(PlayScene::indexFor(c.fraction, c.size), c.index);
}

const double kJustBelowOne = std::nextafter(1.0, 0.0);

INSTANTIATE_TEST_SUITE_P(
    Draw, RandomIndex,
    ::testing::Values(IndexCase{"zero", 0.0, 4, 0}, IndexCase{"just below a quarter", 0.2499, 4, 0},
                      IndexCase{"a quarter", 0.25, 4, 1}, IndexCase{"just below one", kJustBelowOne, 4, 3},
                      IndexCase{"one itself", 1.0, 4, 3},
                      IndexCase{"just below one of three", kJustBelowOne, 3, 2},
                      IndexCase{"a list of one", kJustBelowOne, 1, 0}, IndexCase{"below zero", -0.5, 4, 0}),
    headless_tests::caseName<IndexCase>);

TEST(RandomIndexOf, AnEmptyListIsRefused) {
  EXPECT_THROW((void)PlayScene::indexFor(0.5, 0), std::invalid_argument);
}

}  // namespace
}  // namespace levels_tests
