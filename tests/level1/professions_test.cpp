// The professions mini game on the headless host with the real controller and the game's art:
// the five professions in their order, the right tool carried to the costume friend, the wrong
// tools answered by Wendo, the clock at 31 frames a second, Pomsy's glance at her watch, the
// pause button, the hand-back to the classroom and the time-out into the lose screen. The
// classroom the mini game hands back to is a stand-in that only records that it was built.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_check.hpp"
#include "engine/runtime.hpp"
#include "levels/level1/step2.hpp"
#include "levels/level_world.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level1_tests {

using namespace levels_tests;
namespace {

// The classroom, as far as the mini game sees it: a scene that is built again on the hand-back.
class ClassroomStandIn : public Step_Quillaby {
 public:
  ClassroomStandIn() { builtReturning = Quillaby::isPlayed; }
  bool builtReturning = false;
};

// What each turn does, by the scene's frame.
struct TurnCase {
  int frame;
  const char* profession;
  const char* rightSlot;
  std::vector<const char*> wrongSlots;
  const char* tool;
  const char* animation;
  const char* namingSound;
  const char* namedBy;  // whose figure says the profession: "pomsy" or "wendo"
};

const std::vector<TurnCase>& turns() {
  static const std::vector<TurnCase> t = {
      {1, "chef", "hit2", {"hit1", "hit3"}, "Dspatula", "mixAnim", "SOUND_HSHEF", "pomsy"},
      {2, "farmer", "hit1", {"hit2", "hit3"}, "Dspead", "speadAnim", "SOUND_HFARMER", "wendo"},
      {3, "painter", "hit3", {"hit1", "hit2"}, "Dbrush", "paintAnim", "SOUND_HPAINTER", "pomsy"},
      {4, "fire", "hit1", {"hit2", "hit3"}, "Dpipe", "waterAnim", "SOUND_HFIRE", "wendo"},
      {5, "doctor", "hit3", {"hit1", "hit2"}, "Dstetho", "checkAnim", "SOUND_HDOCTOR", "pomsy"},
  };
  return t;
}

const TurnCase& turnAt(int frame) {
  return turns().at(static_cast<std::size_t>(frame - 1));
}

int count(const std::vector<std::string>& v, const std::string& what) {
  return static_cast<int>(std::count(v.begin(), v.end(), what));
}

class Professions : public ::testing::Test {
 protected:
  explicit Professions(std::uint64_t seed = 1)
      : world(
            {QUILLABY_ASSETS_DIR},
            [](engine::AssetLibrary& lib) { lib.registerClass<ClassroomStandIn>("Step1_Quillaby"); }, seed) {}

  // The classroom's first half hands over: the shared state it leaves, then the mini game is built.
  std::shared_ptr<Step2_Quillaby> enter(int secondsLeft = 300, int barFrame = 50, int score = 1400) {
    Quillaby::lTime = secondsLeft;
    Quillaby::barFrame = barFrame;
    Quillaby::totalScore1 = score;
    Quillaby::isPlayed = true;
    Quillaby::currentLevel = 2;
    world.game->startLevel();
    scene = world.scene<Step2_Quillaby>();
    return scene;
  }

  // Ticks one at a time until `done` holds; fails after `limit` ticks. Returns the ticks taken.
  int tickUntil(const std::function<bool()>& done, int limit, const char* what) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return n;
      world.host.tick();
    }
    ADD_FAILURE() << what << ": not after " << limit << " ticks";
    return limit;
  }
  // Until the match line is over and the slots take taps.
  int waitForSlots() {
    return tickUntil([&] { return !scene->isWaitingH; }, 400, "the slots open");
  }
  // The scene's turn ends: it moves to another frame or hands back.
  void waitForNextTurn(int frame) {
    tickUntil([&] { return world.scene<Step2_Quillaby>() != scene || scene->currentFrame() != frame; }, 600,
              "the turn ends");
  }

  engine::MovieClip& clip(const std::string& path) {
    auto c = engine::Element<engine::MovieClip>(*scene, path).get();
    return *c;
  }
  engine::DisplayObject& element(const std::string& path) {
    return *engine::Element<engine::DisplayObject>(*scene, path).get();
  }
  engine::MovieClip& figure(const std::string& who) {
    return who == "pomsy" ? *scene->currentPomsy : *scene->currentWendo;
  }
  std::string print(const std::string& path) { return world.host.print(path); }

  // Plays the turn the scene stands on: the right tool to the character, then on to the next.
  void playTurn() {
    waitForSlots();
    const int frame = scene->currentFrame();
    world.host.tap(turnAt(frame).rightSlot);
    world.host.tap("hitChar");
    waitForNextTurn(frame);
  }

  LevelWorld world;
  std::shared_ptr<Step2_Quillaby> scene;
};

// ---------------------------------------------------------------- the whole game

TEST_F(Professions, FiveProfessionsChefFirstDoctorLastThenTheClassroomTakesTheLevelBack) {
  ASSERT_TRUE(enter(300, 50, 1400));
  EXPECT_EQ(print("txtTime"), "txtTime \"05:00\"");
  EXPECT_EQ(print("scoreText"), "scoreText \"1400\"");
  EXPECT_EQ(clip("gameBar").currentFrame(), 50);
  const auto opening = world.mark();

  std::vector<int> frames;
  for (int n = 1; n <= 5; ++n) {
    waitForSlots();
    const int frame = scene->currentFrame();
    const TurnCase& t = turnAt(frame);
    SCOPED_TRACE(t.profession);
    frames.push_back(frame);
    EXPECT_EQ(clip("charMc.innerChar").currentLabel(), "fr_" + std::to_string(frame));
    EXPECT_EQ(clip("optMc.opt").currentFrame(), frame);
    EXPECT_EQ(clip("optMc").currentFrame(), 4) << "the panel stands in";
    const int score = scene->gameScore;
    const int bar = clip("gameBar").currentFrame();

    // The right tool goes on the pointer and follows it.
    auto mark = world.mark();
    world.host.tap(t.rightSlot);
    EXPECT_EQ(scene->dragObject.get(), &element(t.tool));
    EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_CLICK"));
    EXPECT_FALSE(element("optMc.opt.mcRight").visible());
    for (const char* slot : {"hit1", "hit2", "hit3"}) EXPECT_FALSE(element(slot).mouseEnabled()) << slot;
    EXPECT_TRUE(element("hitChar").mouseEnabled());
    world.host.move(600, 300);
    world.host.tick();
    EXPECT_DOUBLE_EQ(element(t.tool).x(), 600);
    EXPECT_DOUBLE_EQ(element(t.tool).y(), 300);
    EXPECT_FALSE(element("bigHand").visible());

    // Dropped on the costume friend: scored, and he acts the profession.
    mark = world.mark();
    world.host.tap("hitChar");
    EXPECT_FALSE(scene->dragObject);
    EXPECT_DOUBLE_EQ(element(t.tool).x(), -300);
    EXPECT_EQ(scene->gameScore, score + 100);
    EXPECT_EQ(clip("gameBar").currentFrame(), bar + 2);
    EXPECT_EQ(clip("charMc.innerChar").currentLabel(), t.animation);
    EXPECT_TRUE(clip("optMc").isPlaying()) << "the panel leaves";
    EXPECT_FALSE(element("hitChar").mouseEnabled());
    EXPECT_TRUE(scene->isWaitingH);

    // The animation names the profession once, through Pomsy or Wendo, and hands on.
    bool namedByRightFigure = false;
    tickUntil(
        [&] {
          namedByRightFigure = namedByRightFigure || figure(t.namedBy).currentLabel() == "diagAnim";
          return world.scene<Step2_Quillaby>() != scene || scene->currentFrame() != frame;
        },
        600, "the animation hands on");
    EXPECT_TRUE(namedByRightFigure);
    EXPECT_EQ(scene->professionName, t.profession);
    const auto played = world.soundsPlayed(mark);
    EXPECT_EQ(count(played, t.namingSound), 1);
    for (const auto& other : turns()) {
      if (other.frame != frame) {
        EXPECT_EQ(count(played, other.namingSound), 0) << other.namingSound;
      }
    }
  }

  // The chef first, the doctor last, the three others once each in between.
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames.front(), 1);
  EXPECT_EQ(frames.back(), 5);
  EXPECT_EQ(std::set<int>(frames.begin() + 1, frames.end() - 1), (std::set<int>{2, 3, 4}));

  // The hand-back: the clock, the bar and the score go to the classroom's second half.
  EXPECT_EQ(Quillaby::totalScore1, 1900);
  EXPECT_EQ(Quillaby::barFrame, 60);
  EXPECT_EQ(Quillaby::lTime, scene->levelTime);
  EXPECT_LT(Quillaby::lTime, 300);
  EXPECT_TRUE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 1);
  auto classroom = world.scene<ClassroomStandIn>();
  ASSERT_TRUE(classroom);
  EXPECT_TRUE(classroom->builtReturning);
  EXPECT_EQ(world.musicPlayed(opening).back(), "MUSIC_INGAME1");
  EXPECT_EQ(count(world.soundsPlayed(opening), "SOUND_POPAPPEAR"), 1);
  EXPECT_EQ(count(world.soundsPlayed(opening), "SOUND_OPTAPPEAR"), 5);
  EXPECT_EQ(count(world.soundsPlayed(opening), "SOUND_HMATCH"), 5);
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Professions, TheMusicOfTheMiniGameIsTheControllersChoice) {
  const auto mark = world.mark();
  ASSERT_TRUE(enter());
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_INGAME2"));
}

// ---------------------------------------------------------------- the profession animations

// The sounds that the clips of each turn start and stop, in order, from the right tool's tap to
// the next turn: what the frame actions of the animation, the naming line and the flames do.
struct AnimationSounds {
  int frame;
  std::vector<std::string> events;
};

const std::vector<AnimationSounds>& animationSounds() {
  static const std::vector<AnimationSounds> a = {
      // The stirring loop from the drop to the hand-on; Pomsy names the chef on the first pass.
      {1, {"play SOUND_MIX", "play SOUND_HSHEF", "stop SOUND_MIX"}},
      // Three digs, one a pass; Wendo names the farmer after the first.
      {2, {"play SOUND_DIG", "play SOUND_HFARMER", "play SOUND_DIG", "play SOUND_DIG"}},
      {3, {"play SOUND_HPAINTER"}},
      // The crackle stops as the flames go out, the water when the animation hands on.
      {4, {"play SOUND_WATER", "stop SOUND_FIREL", "play SOUND_HFIRE", "stop SOUND_WATER"}},
      // The heartbeat from frame 5 to 15, Pomsy's line, then the cat's meow.
      {5, {"play SOUND_HEART", "play SOUND_HDOCTOR", "stop SOUND_HEART", "play SOUND_MEOW"}},
  };
  return a;
}

TEST_F(Professions, EachAnimationPlaysItsSoundsInOrderAndHandsOnOnce) {
  static const std::set<std::string> watched = {
      "SOUND_MIX",   "SOUND_DIG",     "SOUND_WATER",    "SOUND_FIREL", "SOUND_HEART",  "SOUND_MEOW",
      "SOUND_HSHEF", "SOUND_HFARMER", "SOUND_HPAINTER", "SOUND_HFIRE", "SOUND_HDOCTOR"};
  ASSERT_TRUE(enter());
  std::map<int, std::vector<std::string>> seen;
  for (int n = 1; n <= 5; ++n) {
    waitForSlots();
    const int frame = scene->currentFrame();
    if (frame == 4) {
      EXPECT_THAT(world.soundsPlayed(0), Contains("SOUND_FIREL")) << "the crackle starts with the turn";
    }
    const auto mark = world.mark();
    world.host.tap(turnAt(frame).rightSlot);
    world.host.tap("hitChar");
    waitForNextTurn(frame);
    // The doctor's turn ends in the hand-back, whose tick belongs to leaving the scene, which
    // stops every sound.
    const auto lastTick = std::to_string(world.host.tickCount());
    const auto& trace = world.host.trace();
    for (auto i = mark; i < trace.size(); ++i) {
      std::istringstream words(trace[i]);
      std::string tick, kind, sound, what;
      words >> tick >> kind >> sound >> what;
      if (frame == 5 && tick == lastTick) break;
      // The crackle of the firefighter's turn starts as the turn before hands on.
      if (kind == "sound" && watched.count(sound) && !(sound == "SOUND_FIREL" && what == "play"))
        seen[frame].push_back(what + " " + sound);
    }
  }
  for (const auto& a : animationSounds()) {
    EXPECT_EQ(seen[a.frame], a.events) << turnAt(a.frame).profession;
  }
}

// ---------------------------------------------------------------- the middle turns' order

TEST_F(Professions, EverySixOrdersOfTheMiddleTurnsComesUpAndTheDoctorAlwaysEnds) {
  std::set<std::vector<int>> orders;
  for (std::uint64_t seed = 1; seed <= 60 && orders.size() < 6; ++seed) {
    world.host.runtime().random().seed(seed);
    ASSERT_TRUE(enter());
    std::vector<int> order;
    for (int n = 0; n < 3; ++n) {
      scene->goAhead();
      order.push_back(scene->currentFrame());
      EXPECT_EQ(clip("charMc.innerChar").currentLabel(), "fr_" + std::to_string(scene->currentFrame()));
      EXPECT_EQ(clip("optMc.opt").currentFrame(), scene->currentFrame());
    }
    EXPECT_TRUE(scene->arr1.empty());
    scene->goAhead();
    EXPECT_EQ(scene->currentFrame(), 5) << "seed " << seed;
    EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{2, 3, 4})) << "seed " << seed;
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 6u);
}

// ---------------------------------------------------------------- wrong tools

TEST_F(Professions, BothWrongToolsOfATurnAreMarkedTryAgainThenThinkItOver) {
  ASSERT_TRUE(enter());
  waitForSlots();
  const int score = scene->gameScore;
  const int bar = clip("gameBar").currentFrame();
  const int seconds = scene->levelTime;
  const TurnCase& t = turnAt(scene->currentFrame());

  auto mark = world.mark();
  world.host.tap(t.wrongSlots[0]);
  const std::string mark1 = std::string("optMc.opt.wrong") + t.wrongSlots[0][3];
  EXPECT_EQ(clip(mark1).currentFrame(), 2);
  EXPECT_FALSE(element(t.wrongSlots[0]).mouseEnabled());
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_WRONG", "SOUND_KTRY"));
  EXPECT_EQ(figure("wendo").currentLabel(), "tryAnim");
  EXPECT_EQ(clip("txtMc1").currentFrame(), 2);
  EXPECT_EQ(clip("txtMc1.hint").currentLabel(), "fr_try");
  EXPECT_FALSE(scene->dragObject);

  mark = world.mark();
  world.host.tap(t.wrongSlots[1]);
  const std::string mark2 = std::string("optMc.opt.wrong") + t.wrongSlots[1][3];
  EXPECT_EQ(clip(mark2).currentFrame(), 2);
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_WRONG", "SOUND_KTHINK"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_KTRY"));
  EXPECT_EQ(figure("wendo").currentLabel(), "thinkAnim");
  EXPECT_EQ(clip("txtMc1.hint").currentLabel(), "fr_think");
  EXPECT_EQ(scene->wrongCnt, 0);

  // A third wrong tap is impossible: each slot takes one tap a turn.
  mark = world.mark();
  world.host.tap(t.wrongSlots[0]);
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());

  // Wrong tools cost nothing, and Pomsy keeps her mood.
  EXPECT_EQ(scene->gameScore, score);
  EXPECT_EQ(clip("gameBar").currentFrame(), bar);
  EXPECT_EQ(scene->levelTime, seconds);
  EXPECT_EQ(figure("pomsy").currentLabel(), "normal");

  // Wendo's talk loop ends by itself: back to normal, his caption closed.
  tickUntil([&] { return figure("wendo").currentLabel() == "normal"; }, 100, "Wendo's answer ends");
  EXPECT_EQ(clip("txtMc1").currentFrame(), 1);
  EXPECT_EQ(scene->talkCnt, 0);
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Professions, OneWrongToolInEachOfTwoTurnsTheSecondIsThinkItOver) {
  ASSERT_TRUE(enter());
  waitForSlots();
  world.host.tap(turnAt(scene->currentFrame()).wrongSlots[0]);
  const int first = scene->currentFrame();
  playTurn();
  ASSERT_NE(scene->currentFrame(), first);
  waitForSlots();
  for (int m = 1; m <= 3; ++m) EXPECT_EQ(clip("optMc.opt.wrong" + std::to_string(m)).currentFrame(), 1);
  const auto mark = world.mark();
  world.host.tap(turnAt(scene->currentFrame()).wrongSlots[0]);
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_WRONG", "SOUND_KTHINK"));
  EXPECT_EQ(figure("wendo").currentLabel(), "thinkAnim");
}

TEST_F(Professions, TheRightToolAfterAWrongOneEndsWendosAnswer) {
  ASSERT_TRUE(enter());
  waitForSlots();
  const TurnCase& t = turnAt(scene->currentFrame());
  world.host.tap(t.wrongSlots[0]);
  ASSERT_EQ(figure("wendo").currentLabel(), "tryAnim");
  const auto mark = world.mark();
  world.host.tap(t.rightSlot);
  EXPECT_EQ(figure("wendo").currentLabel(), "normal");
  EXPECT_EQ(clip("txtMc1").currentFrame(), 1);
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_KTRY"));
  EXPECT_EQ(scene->dragObject.get(), &element(t.tool));
}

// ---------------------------------------------------------------- carrying

TEST_F(Professions, ATapAwayFromTheCharacterKeepsTheToolWithoutASound) {
  ASSERT_TRUE(enter());
  waitForSlots();
  const TurnCase& t = turnAt(scene->currentFrame());
  world.host.tap(t.rightSlot);
  const int score = scene->gameScore;
  const auto mark = world.mark();
  world.host.tapAt(700, 300);  // on Wendo
  world.host.tap(t.wrongSlots[0]);
  world.host.tick();
  EXPECT_EQ(scene->dragObject.get(), &element(t.tool));
  EXPECT_DOUBLE_EQ(element(t.tool).x(), world.host.stage().pointer().x);
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  EXPECT_EQ(scene->gameScore, score);
  EXPECT_EQ(clip("optMc.opt.wrong" + std::string(1, t.wrongSlots[0][3])).currentFrame(), 1)
      << "a tap while a tool is held is no slot tap";
}

// ---------------------------------------------------------------- the clock

TEST_F(Professions, TheClockTakesASecondEvery31Frames) {
  ASSERT_TRUE(enter(10));
  EXPECT_EQ(print("txtTime"), "txtTime \"00:10\"");
  world.host.tick(30);
  EXPECT_EQ(print("txtTime"), "txtTime \"00:10\"");
  world.host.tick(1);
  EXPECT_EQ(print("txtTime"), "txtTime \"00:09\"");
  world.host.tick(30);
  EXPECT_EQ(print("txtTime"), "txtTime \"00:09\"");
  world.host.tick(1);
  EXPECT_EQ(print("txtTime"), "txtTime \"00:08\"");
}

TEST_F(Professions, PausedFramesLeaveTheClockWhereItIsAndTheScoreIsStillShown) {
  ASSERT_TRUE(enter(10));
  world.host.tick(20);
  world.host.tap("btnPause");
  ASSERT_TRUE(Quillaby::Paused);
  EXPECT_EQ(world.game->GameState, "pause");
  scene->gameScore = 1450;
  world.host.tick(100);
  EXPECT_EQ(scene->levelTime, 10);
  EXPECT_EQ(scene->tempTime, 20);
  EXPECT_EQ(print("scoreText"), "scoreText \"1450\"");
  EXPECT_DOUBLE_EQ(element("bigHand").x(), -500);
}

// ---------------------------------------------------------------- Pomsy waits

TEST_F(Professions, PomsyGlancesAtHerWatchEvery120FramesOfWaiting) {
  ASSERT_TRUE(enter());
  waitForSlots();
  ASSERT_EQ(figure("pomsy").currentLabel(), "normal");
  world.host.tick(120);
  EXPECT_EQ(figure("pomsy").currentLabel(), "normal");
  auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(figure("pomsy").currentLabel(), "watch");
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_WATCH"));
  world.host.tick(119);
  EXPECT_EQ(figure("pomsy").currentLabel(), "watch");
  mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(figure("pomsy").currentLabel(), "normal");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  // Taking the tool ends the wait.
  world.host.tap(turnAt(scene->currentFrame()).rightSlot);
  world.host.tick(300);
  EXPECT_EQ(figure("pomsy").currentLabel(), "normal");
}

// ---------------------------------------------------------------- the pause button

TEST_F(Professions, ThePauseButtonRefusesWhileAToolIsHeldAndTheCursorStaysAway) {
  ASSERT_TRUE(enter());
  waitForSlots();
  const TurnCase& t = turnAt(scene->currentFrame());
  world.host.tap(t.rightSlot);
  world.host.tap("btnPause");
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_EQ(world.game->GameState, "game");
  EXPECT_FALSE(element("bigHand").visible());
  world.host.tick(5);
  EXPECT_FALSE(element("bigHand").visible());
  EXPECT_EQ(scene->dragObject.get(), &element(t.tool));
  world.host.tap("hitChar");
  EXPECT_TRUE(element("bigHand").visible()) << "the cursor is back once the tool is dropped";
}

TEST_F(Professions, FromTheDoctorsDropOnThePauseButtonTakesNoTaps) {
  ASSERT_TRUE(enter());
  for (int n = 0; n < 4; ++n) playTurn();
  ASSERT_EQ(scene->currentFrame(), 5);
  waitForSlots();
  world.host.tap("hit3");
  world.host.tap("hitChar");
  EXPECT_FALSE(element("btnPause").mouseEnabled());
  world.host.tap("btnPause");
  EXPECT_FALSE(Quillaby::Paused);
}

// ---------------------------------------------------------------- the time-out

struct TimeOutCase {
  const char* what;
  bool toolHeld;
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.what;
}

class ProfessionsTimeOut : public Professions, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(ProfessionsTimeOut, TheLastSecondRunsOutIntoTheLoseScreen) {
  const bool held = GetParam().toolHeld;
  ASSERT_TRUE(enter(held ? 100 : 1));
  if (held) {
    waitForSlots();
    world.host.tap(turnAt(scene->currentFrame()).rightSlot);
    ASSERT_TRUE(scene->dragObject);
    scene->levelTime = 1;
    scene->tempTime = 0;
  }
  if (!held) {
    EXPECT_EQ(print("txtTime"), "txtTime \"00:01\"");
  }
  const auto tool = scene->dragObject;
  const auto hand = engine::Element<engine::DisplayObject>(*scene, "bigHand").get();
  scene->gameScore = 1600;
  world.host.tick(30);
  EXPECT_EQ(world.game->GameState, "game");
  const auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(scene->levelTime, 0);
  EXPECT_EQ(world.game->GameState, "lose");
  EXPECT_FALSE(world.scene<Step2_Quillaby>());
  EXPECT_TRUE(scene->endGame);
  EXPECT_EQ(Quillaby::totalScore1, 1600);
  EXPECT_TRUE(world.cursorVisible());
  EXPECT_DOUBLE_EQ(hand->x(), -300);
  EXPECT_FALSE(scene->dragObject);
  if (held) {
    EXPECT_DOUBLE_EQ(tool->x(), -300) << "released without a fly-back";
    EXPECT_FALSE(scene->canPick);
  }
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  // Once the level is over its effect keys are silent.
  const auto after = world.mark();
  scene->playEffects("click");
  EXPECT_THAT(world.soundsPlayed(after), IsEmpty());
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfessionsTimeOut,
                         ::testing::Values(TimeOutCase{"nothing held", false},
                                           TimeOutCase{"a tool held", true}),
                         caseName<TimeOutCase>);

// ---------------------------------------------------------------- the art

TEST_F(Professions, TheArtHasEveryElementAndLabelTheClassesUse) {
  // Faults of the professions' art and classes only: the rest of the game's art is checked by
  // its own tests, and all of it by assets.check_shipped.
  const std::vector<std::string> names = {"Step2_Quillaby",
                                          "toolsicon_457",
                                          "Babystep2d4",
                                          "Babysobbingcopy_455",
                                          "wendonormalminigame",
                                          "gorvin",
                                          "flamecomp",
                                          "Dstethocfxc_472",
                                          "Prof",
                                          "Cost"};
  std::ostringstream out;
  assetcheck::checkAssetsOf(world.host.library(), out, names);
  std::vector<std::string> ours;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    for (const auto& name : names) {
      if (line.find(name) != std::string::npos) {
        ours.push_back(line);
        break;
      }
    }
  }
  EXPECT_THAT(ours, IsEmpty()) << out.str();
}

}  // namespace
}  // namespace level1_tests
