// A small child's stray input on every screen and scene of the game: each case brings the game to
// one place the way the other tests do, then throws a seeded stream of stray input at it for a
// few hundred ticks (taps anywhere, on and off the stage, on its edges, the pause button and the
// top bar, taps on whatever is drawn, presses dragged across the stage and let go elsewhere,
// double taps within one tick, releases without a press, moves, the Back key, the application
// sent away and back). Afterwards the runtime has recorded no error, the game stands on a known
// screen or scene, and where the game is still in the scene the case began in, it can be
// resumed, what is carried let go, and the scene played on to its end by its player.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level1/classroom_player.hpp"
#include "level2/level2_player.hpp"
#include "level3/celebration_player.hpp"
#include "level4/bus_player.hpp"
#include "levels/level1/step1.hpp"
#include "levels/level1/step2.hpp"
#include "levels/level2/step3.hpp"
#include "levels/level2/step4.hpp"
#include "levels/level2/step5.hpp"
#include "levels/level3/step6.hpp"
#include "levels/level3/step7.hpp"
#include "levels/level4/step10.hpp"
#include "levels/level4/step8.hpp"
#include "levels/level4/step9.hpp"
#include "levels/main_scene.hpp"
#include "levels/play_scene.hpp"
#include "support/case_names.hpp"

namespace {

using World = level4_tests::Level4World;

// The stray input's ticks a case.
constexpr int kStrayTicks = 300;

std::shared_ptr<PlayScene> playScene(const World& w) {
  return w.game->container ? std::dynamic_pointer_cast<PlayScene>(w.game->container->step) : nullptr;
}

// Whether the scene holds for its level-up panel (its clock stands then).
bool holds(const PlayScene& scene) {
  if (const auto* main = dynamic_cast<const MainScene*>(&scene)) return main->levelPop;
  if (const auto* card = dynamic_cast<const Step5_Quillaby*>(&scene)) return card->levelPop;
  return false;
}

// Where the game stands: its state and the controller's screens, the scene by its symbol.
std::string place(World& w) {
  if (w.host.exitRequested()) return "the application has left";
  std::string out = w.game->GameState + ":";
  for (const auto& screen : w.screens()) out += " " + (screen == "container" ? w.sceneShown() : screen);
  return out;
}

// Whether the game stands on a screen or scene it knows: the screen the state names is shown, and
// a scene is one of the levels' scenes.
bool known(World& w) {
  if (w.host.exitRequested()) return true;
  static const std::map<std::string, std::string> kScreenOf = {
      {"menu", "Welcome_Quillaby"},          {"inst", "Instruction_Quillaby"},
      {"setting", "SettingScreen_Quillaby"}, {"credit", "CreditScreen_Quillaby"},
      {"play", "Tutorial_Quillaby"},         {"game", "container"},
      {"pause", "PauseScreen_Quillaby"},     {"win", "YouWin_Quillaby"},
      {"lose", "YouLose_Quillaby"}};
  const auto it = kScreenOf.find(w.game->GameState);
  if (it == kScreenOf.end()) return false;
  const auto screens = w.screens();
  if (std::find(screens.begin(), screens.end(), it->second) == screens.end()) return false;
  if (w.game->GameState != "game" && w.game->GameState != "pause") return true;
  const std::string scene = w.sceneShown();
  for (int n = 1; n <= 10; ++n) {
    if (scene == "Step" + std::to_string(n) + "_Quillaby") return true;
  }
  return false;
}

// A child's stray input, seeded, with the last inputs kept for a failure's message.
class StrayChild {
 public:
  StrayChild(World& world, std::uint64_t seed, bool keepToTheScene)
      : w(world), seed_(seed), random_(seed), keepToTheScene_(keepToTheScene) {}

  // One tick's input, then the tick.
  void step() {
    if (held_) {
      dragOn();
    } else if (inAHurry() && chance(0.7)) {
      tapOnSomething("during a fly-back or a panel");
    } else {
      const double roll = uniform(0, 100);
      if (roll < 18) {
        tapAt(uniform(-30, 830), uniform(-30, 510), "tap");
      } else if (roll < 48) {
        tapOnSomething("tap on");
      } else if (roll < 54) {
        const double xs[] = {0, 0.5, 799.5, 800, -1, 400};
        const double ys[] = {0, 0.5, 479.5, 480, -1, 240};
        tapAt(xs[pick(6)], ys[pick(6)], "edge tap");
      } else if (roll < 57) {
        tapOnPath("btnPause");
      } else if (roll < 63) {
        tapAt(uniform(0, 800), uniform(0, 45), "top bar tap");
      } else if (roll < 69) {
        const double x = uniform(0, 800), y = uniform(0, 480);
        if (note("double tap", x, y)) {
          w.host.tapAt(x, y);
          w.host.tapAt(x, y);
        }
      } else if (roll < 79) {
        const double x = uniform(0, 800), y = uniform(0, 480);
        if (note("press", x, y)) {
          w.host.down(x, y);
          held_ = 2 + static_cast<int>(pick(12));
        }
      } else if (roll < 84) {
        const double x = uniform(-10, 810), y = uniform(-10, 490);
        if (note("release without a press", x, y)) w.host.up(x, y);
      } else if (roll < 89) {
        const double x = uniform(-10, 810), y = uniform(-10, 490);
        if (note("move", x, y)) w.host.move(x, y);
      } else if (roll < 90 && !keepToTheScene_) {
        last("key back");
        w.host.keyBack();
      } else if (roll < 91) {
        last("deactivate, activate two ticks later");
        w.host.deactivate();
        w.host.tick(2);
        w.host.activate();
      }
    }
    w.host.tick();
    ++inputs;
  }

  // The stream: `ticks` ticks of stray input, or until the game has left. False with a failure
  // naming the seed and the last inputs when a tick threw or the runtime recorded an error.
  bool play(int ticks) {
    for (int t = 0; t < ticks && !w.host.exitRequested(); ++t) {
      try {
        step();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "threw out of a tick: " << e.what() << "\n" << story();
        return false;
      }
      if (!w.errors().empty()) {
        ADD_FAILURE() << "the runtime recorded: " << w.errors().front() << "\n" << story();
        return false;
      }
    }
    return true;
  }

  // The seed, the place and the inputs that came last.
  std::string story() {
    std::ostringstream out;
    out << "seed " << seed_ << ", after " << inputs << " ticks of stray input, at tick " << w.host.tickCount()
        << ", now on " << place(w) << "; the last inputs:";
    for (const auto& line : last_) out << "\n  " << line;
    return out.str();
  }

  int inputs = 0;

 private:
  double uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  bool chance(double p) { return uniform(0, 1) < p; }

  void last(const std::string& line) {
    last_.push_back("tick " + std::to_string(w.host.tickCount()) + " " + line + " [" + place(w) + "]");
    if (last_.size() > 8) last_.pop_front();
  }
  // Notes the input at a point; false (and nothing noted) when it is to be left out: a case that
  // keeps to its scene leaves the pause screen's Home button alone (the pause case taps it).
  bool note(const char* what, double x, double y) {
    if (keepToTheScene_) {
      const auto target = engine::findPointerTarget(w.host.stage(), {x, y});
      if (target && target->name() == "BtnHome") return false;
    }
    std::ostringstream line;
    line << what << " at " << x << ", " << y;
    last(line.str());
    return true;
  }
  void tapAt(double x, double y, const char* what) {
    if (note(what, x, y)) w.host.tapAt(x, y);
  }

  // A fly-back flies, or a scene's panel is up: a child taps on.
  bool inAHurry() {
    const auto scene = playScene(w);
    if (!scene) return false;
    return (scene->t1 && scene->t1->isPlaying()) || holds(*scene);
  }

  // A press held and moved across the stage, let go somewhere else.
  void dragOn() {
    const double x = uniform(-20, 820), y = uniform(-20, 500);
    if (--held_ > 0) {
      if (note("drag", x, y)) w.host.move(x, y);
    } else if (note("let go", x, y)) {
      w.host.up(x, y);
    } else {
      held_ = 1;  // let go on the next tick, somewhere else
    }
  }

  // A tap somewhere inside one of the things drawn on the stage that could take it.
  void tapOnSomething(const char* what) {
    std::vector<engine::DisplayObjectPtr> found;
    std::vector<engine::DisplayObjectPtr> walk{w.host.runtime().stagePtr()};
    while (!walk.empty()) {
      const auto o = walk.back();
      walk.pop_back();
      if (!o->visible()) continue;
      if (keepToTheScene_ && o->name() == "BtnHome") continue;
      if (o->mouseEnabled() && (o->buttonMode() || !o->name().empty())) found.push_back(o);
      if (o->isContainer()) {
        for (const auto& c : static_cast<engine::DisplayObjectContainer&>(*o).childList()) walk.push_back(c);
      }
    }
    for (int tries = 0; tries < 4 && !found.empty(); ++tries) {
      const auto& o = found[pick(found.size())];
      const engine::Rect b = o->getBounds(nullptr);
      if (b.empty()) continue;
      const bool middle = chance(0.5);
      const double x = middle ? b.x + b.width / 2 : uniform(b.x, b.x + b.width);
      const double y = middle ? b.y + b.height / 2 : uniform(b.y, b.y + b.height);
      tapAt(x, y, (std::string(what) + " " + host::describeTarget(o.get())).c_str());
      return;
    }
    tapAt(uniform(0, 800), uniform(0, 480), what);
  }
  void tapOnPath(const std::string& path) {
    const auto o = w.host.find(path);
    if (!o || !host::HeadlessHost::shown(*o)) return tapAt(uniform(0, 800), uniform(0, 480), "tap");
    const engine::Rect b = o->getBounds(nullptr);
    tapAt(b.x + b.width / 2, b.y + b.height / 2, ("tap on " + path).c_str());
  }

  World& w;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  bool keepToTheScene_;
  int held_ = 0;  // moves left of the press held
  std::deque<std::string> last_;
};

// ------------------------------------------------------------------ the places, and their ends

// A scene of a level built as the scene before hands it over (the level's visit flags set).
template <class Scene>
void scene(World& w, int number, int secondsLeft, int barFrame, int score, bool isPlayed = false,
           bool isPlayed1 = false) {
  Quillaby::isPlayed = isPlayed;
  Quillaby::isPlayed1 = isPlayed1;
  ASSERT_TRUE((levels_tests::enterScene<Scene>(w, number, secondsLeft, barFrame, score)))
      << "scene " << number << " is built";
  w.host.tick();
}

void tapSteps(World& w, const std::vector<std::string>& paths) {
  for (const auto& path : paths) {
    w.host.waitFor(path);
    w.host.tap(path);
  }
}

void card(World& w, int sceneNumber) {
  Quillaby::currentLevel = sceneNumber;
  w.game->createTutorial();
  w.host.tick();
}

// The scene's player plays on from where the stray input left it, to the scene's hand-over (the
// bus trip's panel: on to the win screen).
void finishProfessions(World& w) {
  level1_tests::ClassroomPlayer child(w);
  ASSERT_NO_FATAL_FAILURE(child.professions());
}
void finishSunrise(World& w) {
  w.until([&] { return w.scene<Step4_Quillaby>() != nullptr; }, 200, "the sunrise hands over");
}
void finishPartyRoom(World& w) {
  level2_tests::PartyRoomPlayer room(w);
  ASSERT_TRUE(room.take());
  room.playUntil([&] { return room.left(); });
}
void finishCelebration(World& w) {
  level3_tests::Level3Player child(w);
  child.room = w.scene<Step6_Quillaby>();
  ASSERT_TRUE(child.room);
  child.playRoomUntil([&] { return child.roomLeft(); }, 6000);
}
void finishBus(World& w) {
  level4_tests::BusPlayer bus(w);
  ASSERT_TRUE(bus.take());
  bus.playVisit();
  EXPECT_TRUE(bus.left()) << "the bus trip hands over";
}

void finishLevel4(World& w) {
  level4_tests::BusPlayer bus(w);
  ASSERT_TRUE(bus.take());
  ASSERT_TRUE(bus.scene->levelPop) << "the panel";
  w.until([] { return Quillaby::starFlag; }, 200, "the stars are shown");
  w.host.tap("levelUp.scoreBox.btnNext");
  EXPECT_EQ(w.game->GameState, "win") << "the panel's Next after the last level";
}

struct StrayCase {
  const char* what;
  std::function<void(World&)> reach;
  // The scene the case plays in ("" for a screen): the stream keeps to it (no Home, no Back key)
  // and, where `finish` is given and the game is still there, it is played on to its hand-over.
  std::string scene;
  std::function<void(World&)> finish;
};

void PrintTo(const StrayCase& c, std::ostream* os) {
  *os << c.what;
}

const std::vector<StrayCase> kCases = {
    {"title", [](World&) {}, "", {}},
    {"instructions", [](World& w) { tapSteps(w, {"BtnInstruction"}); }, "", {}},
    {"settings", [](World& w) { tapSteps(w, {"BtnSetting"}); }, "", {}},
    {"credits",
     [](World& w) {
       tapSteps(w, {"BtnSetting", "BtnCredit"});
     },
     "",
     {}},
    {"exit question",
     [](World& w) {
       w.host.keyBack();
       w.host.tick(15);
     },
     "",
     {}},
    {"level 1 card", [](World& w) { card(w, 1); }, "", {}},
    {"level 2 card", [](World& w) { card(w, 3); }, "", {}},
    {"level 3 card", [](World& w) { card(w, 6); }, "", {}},
    {"level 4 card", [](World& w) { card(w, 8); }, "", {}},
    {"classroom", [](World& w) { scene<Step1_Quillaby>(w, 1, 360, 1, 0); }, "Step1_Quillaby", {}},
    {"professions", [](World& w) { scene<Step2_Quillaby>(w, 2, 300, 50, 1400, true); }, "Step2_Quillaby",
     finishProfessions},
    {"sunrise",
     [](World& w) {
       card(w, 3);
       w.game->startGame();
     },
     "Step3_Quillaby", finishSunrise},
    {"party room", [](World& w) { scene<Step4_Quillaby>(w, 4, 360, 1, 0); }, "Step4_Quillaby",
     finishPartyRoom},
    {"flower card", [](World& w) { scene<Step5_Quillaby>(w, 5, 300, 62, 2300, true); }, "Step5_Quillaby", {}},
    {"celebration", [](World& w) { scene<Step6_Quillaby>(w, 6, 600, 1, 0); }, "Step6_Quillaby",
     finishCelebration},
    {"bands", [](World& w) { scene<Step7_Quillaby>(w, 7, 500, 13, 200); }, "Step7_Quillaby", {}},
    {"bus", [](World& w) { scene<Step8_Quillaby>(w, 8, 600, 1, 0); }, "Step8_Quillaby", finishBus},
    {"ride", [](World& w) { scene<Step9_Quillaby>(w, 9, 400, 74, 2800, true, true); }, "Step9_Quillaby", {}},
    {"food stall",
     [](World& w) { scene<Step10_Quillaby>(w, 10, 500, 8, 100, false, true); },
     "Step10_Quillaby",
     {}},
    {"party room, its clock running out", [](World& w) { scene<Step4_Quillaby>(w, 4, 3, 1, 0); }, "", {}},
    {"food stall, its clock running out",
     [](World& w) { scene<Step10_Quillaby>(w, 10, 3, 8, 100, false, true); },
     "",
     {}},
    {"bus, at the level-up panel",
     [](World& w) {
       level4_tests::BusPlayer bus(w);
       ASSERT_TRUE(bus.enter(true, true, 500, 80, 3100));
       bus.playVisit();
       ASSERT_TRUE(bus.scene->levelPop) << "the panel";
     },
     "Step8_Quillaby", finishLevel4},
    {"pause",
     [](World& w) {
       scene<Step4_Quillaby>(w, 4, 360, 1, 0);
       w.host.tick(5);
       w.host.tap("btnPause");
       w.host.tick();
     },
     "",
     {}},
    {"win screen", [](World& w) { w.game->createYouWin(); }, "", {}},
    {"lose screen", [](World& w) { w.game->createYouLose(); }, "", {}},
};

class StrayInput : public ::testing::TestWithParam<StrayCase> {};

TEST_P(StrayInput, NeverBreaksTheGame) {
  const StrayCase& c = GetParam();
  // Each case its own seed, from its place in the table, for the world and the stream alike.
  // QUILLABY_STRAY_SEED moves every case's seed, to hunt with other streams.
  const char* base = std::getenv("QUILLABY_STRAY_SEED");
  std::uint64_t seed = base ? std::stoull(base) : 1000;
  for (const auto& other : kCases) {
    if (other.what == std::string(c.what)) break;
    ++seed;
  }
  World w(seed);
  w.host.tick();
  ASSERT_NO_FATAL_FAILURE(c.reach(w));
  ASSERT_TRUE(w.errors().empty()) << c.what << " reached with an error: " << w.errors().front();
  ASSERT_TRUE(known(w)) << c.what << " reached: " << place(w);
  if (!c.scene.empty()) {
    ASSERT_EQ(w.sceneShown(), c.scene);
  }

  const auto startedIn = playScene(w);
  StrayChild child(w, seed, !c.scene.empty());
  ASSERT_TRUE(child.play(kStrayTicks));
  RecordProperty("strayInputs", child.inputs);
  RecordProperty("strayInputEndedOn", place(w));

  // The game lives on where the stray input took it: in a scene that runs, its clock runs.
  if (!w.host.exitRequested()) {
    const auto running = playScene(w);
    const bool clocked = running && w.game->GameState == "game" && w.sceneShown() != "Step3_Quillaby" &&
                         running->levelTime > 1 && !holds(*running);
    const int before = clocked ? running->levelTime : 0;
    w.host.tick(70);
    if (clocked && !running->left()) {
      EXPECT_LT(running->levelTime, before) << "the clock stands: " << child.story();
    }
  }
  EXPECT_TRUE(known(w)) << "not a known screen or scene: " << child.story();
  EXPECT_TRUE(w.errors().empty()) << w.errors().front() << "\n" << child.story();
  // A pause is left by the pause screen's play button.
  if (w.game->GameState == "pause") {
    w.host.tap("btnPlay");
    w.host.tick();
    ASSERT_EQ(w.game->GameState, "game") << "the pause screen's play button resumes: " << child.story();
  }
  if (c.scene.empty() || playScene(w) != startedIn) return;

  // Still in the scene: what is carried let go, and played on.
  const auto scene = playScene(w);
  ASSERT_TRUE(scene);
  // What is carried is let go: an image with a home flies back home after a tap in a wrong place;
  // one without (a carried character) stays held until a tap on its place, which is among what
  // takes taps in the scene.
  std::mt19937_64 spots(seed);
  for (int taps = 0; taps < 40 && scene->dragObject && scene->targetObject && !scene->left(); ++taps) {
    w.host.tapAt(std::uniform_real_distribution<double>(0, 800)(spots),
                 std::uniform_real_distribution<double>(50, 480)(spots));
    w.host.tick(5);
  }
  if (scene->dragObject && !scene->targetObject) {
    std::vector<engine::DisplayObjectPtr> places;
    std::vector<engine::DisplayObjectPtr> walk{scene};
    while (!walk.empty()) {
      const auto o = walk.back();
      walk.pop_back();
      if (!o->visible()) continue;
      if (o->mouseEnabled() && !o->name().empty()) places.push_back(o);
      if (o->isContainer()) {
        for (const auto& inner : static_cast<engine::DisplayObjectContainer&>(*o).childList())
          walk.push_back(inner);
      }
    }
    for (const auto& o : places) {
      if (!scene->dragObject || scene->left()) break;
      const engine::Rect b = o->getBounds(nullptr);
      if (b.empty() || !host::HeadlessHost::shown(*o)) continue;
      w.host.tapAt(b.x + b.width / 2, b.y + b.height / 2);
      w.host.tick(3);
    }
  }
  ASSERT_TRUE(scene->left() || !scene->dragObject)
      << scene->dragObject->name() << " is still carried after taps about the stage and on everything that "
      << "takes taps: " << child.story();
  // (The glue of the flower card is held again after each petal, as long as petals are left.)
  w.host.tick(25);
  ASSERT_TRUE(w.errors().empty()) << w.errors().front() << "\n" << child.story();
  if (scene->left() || playScene(w) != startedIn) return;
  if (!c.finish) return;
  ASSERT_NO_FATAL_FAILURE(c.finish(w)) << child.story();
  EXPECT_TRUE(scene->left()) << "the scene is played to its hand-over: " << child.story();
  EXPECT_TRUE(w.errors().empty()) << w.errors().front() << "\n" << child.story();
  EXPECT_TRUE(known(w)) << place(w);

  // And stray input again on what the scene handed over to.
  ASSERT_TRUE(child.play(kStrayTicks / 3));
  EXPECT_TRUE(known(w)) << "not a known screen or scene: " << child.story();
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, StrayInput, ::testing::ValuesIn(kCases),
                         test_support::caseName<StrayCase>);

}  // namespace
