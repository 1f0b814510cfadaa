// The party room on the headless host with the real controller, the game's classes and its art:
// both visits played as a child would (each need met by taps on the real art, in whatever order
// the two random draws give), the hand-over to the flower card with the level's figures, the
// level-up panel and its Next, and the rules where the party room differs from the classroom:
// no penalty while the papers are collected, images without a home left on the pointer, a paper
// piece counted once, the tense sounds kept while everyone is sad, and the time-out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/quillaby.hpp"
#include "levels/level2/step4.hpp"
#include "levels/level2/step5.hpp"
#include "levels/level_world.hpp"

using ::testing::Contains;
using ::testing::Not;

namespace {

using engine::DisplayObject;
using engine::MovieClip;

// A child playing the party room: it looks at what is asked and does it.
class PartyRoom : public ::testing::Test {
 protected:
  explicit PartyRoom(std::uint64_t seed = 1) : world(levels_tests::allArt(), {}, seed) {}

  // The scene of the visit: fresh (as the sunrise hands over) or back from the flower card.
  void enter(bool returning, int secondsLeft = 360, int barFrame = 1, int score = 0) {
    Quillaby::isPlayed = returning;
    Quillaby::lTime = secondsLeft;
    Quillaby::barFrame = barFrame;
    Quillaby::totalScore2 = score;
    Quillaby::currentLevel = 4;
    world.game->startLevel();
    scene = world.scene<Step4_Quillaby>();
    ASSERT_TRUE(scene);
  }

  DisplayObject& element(const std::string& path) { return *engine::Element<DisplayObject>(*scene, path).get(); }
  MovieClip& clip(const std::string& path) { return *engine::Element<MovieClip>(*scene, path).get(); }
  bool left() { return world.scene<Step4_Quillaby>() != scene; }
  bool flying() { return scene->t1 && scene->t1->isPlaying(); }

  // Whether the need of `who` is `need` and can be met now.
  bool asks(Who who, const std::string& need) {
    const auto& s = scene->state(who);
    return s.nextAction == need && !s.isWaiting && scene->canAct(who);
  }
  // Ticks until `done`, failing with `what` after `limit` ticks.
  void until(const std::function<bool()>& done, const std::string& what, int limit = 600) {
    if (world.tickUntil(done, limit) < 0) FAIL() << what << ": not after " << limit << " ticks";
  }
  // A tap on the element, through the pointer; returns the name that received it.
  // With nothing carried, the tap must reach the element itself (while something is carried
  // the blocker takes the tap and the drop is a point test).
  std::string tap(const std::string& path) {
    world.host.tick();
    const bool carrying = scene->dragObject != nullptr;
    const std::string got = world.host.tap(path)->name();
    const std::string leaf = path.substr(path.rfind('.') + 1);
    if (got != leaf && !carrying) ADD_FAILURE() << "a tap on " << path << " reached " << got;
    return got;
  }
  // The running fan's wind reaches over the table: a child taps it on its blades.
  void tapFan() {
    if (clip("fan").currentFrame() == 1) {
      tap("fan");
      return;
    }
    world.host.tick();
    EXPECT_EQ(world.host.tapAt(622, 386)->name(), "fan");
  }
  // Carries `thing` onto `place`: a tap on each, a tick between.
  void carry(const std::string& thing, const std::string& place) {
    tap(thing);
    ASSERT_TRUE(scene->dragObject) << thing << " is not carried";
    tap(place);
    EXPECT_FALSE(scene->dragObject) << thing << " is still carried after the tap on " << place;
  }

  // One need met, whichever stands; returns its name, or "" when none stands now.
  std::string meetANeed() {
    if (scene->dragObject || flying()) return "";
    const std::string h = scene->H.nextAction;
    if (asks(Who::H, "wantBall")) return carry("ball", "pomsy1"), h;
    if (asks(Who::H, "pickUs")) return tap("hitPlace"), tap("hitPlace1"), h;
    if (asks(Who::M, "wantBowl")) return carry("flowerBowl", "hitBowl"), "wantBowl";
    if (asks(Who::A, "wantSpray")) return carry("spray1", "oriko2"), "wantSprayA";
    if (asks(Who::J, "wantSpray")) return carry("spray2", "ruffo2"), "wantSprayJ";
    if (asks(Who::H, "placeLights")) return carry("lightMc", "hitLight"), h;
    if (asks(Who::H, "placeDisco")) {
      const std::string ball = "discoBall" + std::to_string(scene->ballCount + 1);
      tap(ball);
      for (const char* area : {"hitDisco1", "hitDisco2", "hitDisco3", "hitDisco4"}) {
        if (element(std::string("discoBall") + area[8] + area[8]).alpha() == 0.5) {
          tap(area);
          break;
        }
      }
      return h;
    }
    if (asks(Who::H, "wantPen")) return carry("pen", "pomsy2.hit"), h;
    if (asks(Who::A, "fanOn")) return tapFan(), "fanOn";
    if (asks(Who::H, "switchOffFan")) return tapFan(), h;
    if (asks(Who::H, "placeYellow")) return carry("yellowPaper", "hitYellow"), h;
    if (h == "colloectPapers" && scene->paperPick && !scene->H.isWaiting) {
      return carry("orangePaper1." + scene->piecesLeft.front(), "hitOrange"), h;
    }
    if (asks(Who::H, "wantScissor")) return carry("scissor", "pomsy2.hit"), h;
    if (asks(Who::H, "clickMe")) return tap("pomsy2.hit"), h;
    if (asks(Who::H, "wantFlower")) return carry("flower", "pomsy2.hit"), h;
    if (asks(Who::H, "pickMe")) return tap("pomsy2.hit"), tap("hitPlace2"), h;
    if (asks(Who::H, "dropFlower")) return tap("hitFlower"), tap("hitFlower1"), h;
    if (asks(Who::H, "pickUs1")) return tap("hitPlace3"), tap("hitPlace1"), h;
    if (asks(Who::M, "clickMe")) return tap("dalla4"), "dallaClickMe";
    if (asks(Who::A, "wantRemote")) return carry("remote", "oriko3"), "wantRemote";
    if (asks(Who::J, "lightOff")) return tap("lightBtn"), "lightOff";
    if (h == "openDoor" && clip("doorMc").currentFrame() == 1) return tap("doorMc"), h;
    if (h == "welcomeWendo") return tap("cannon"), h;
    return "";
  }

  // Plays on until `done`, meeting each need as it comes; returns the needs met in order.
  std::vector<std::string> playUntil(const std::function<bool()>& done, int limit = 12000) {
    std::vector<std::string> met;
    for (int n = 0; n < limit && !done(); ++n) {
      const std::string need = meetANeed();
      if (!need.empty()) {
        met.push_back(need);
        continue;
      }
      world.host.tick();
    }
    EXPECT_TRUE(done()) << "not done after " << limit << " ticks; last need met: "
                        << (met.empty() ? "none" : met.back());
    return met;
  }

  levels_tests::LevelWorld world;
  std::shared_ptr<Step4_Quillaby> scene;
};

// The order the two pairs were asked in: the bowl or the sprays first, the lights or the balls.
std::string pairsOrder(const std::vector<std::string>& met) {
  std::string order;
  for (const auto& need : met) {
    if (need == "wantBowl" || need == "wantSprayA" || need == "placeLights" || need == "placeDisco") {
      const std::string word = need == "wantSprayA" ? "sprays" : need == "wantBowl" ? "bowl"
                               : need == "placeLights"  ? "lights"
                                                        : "balls";
      if (order.find(word) == std::string::npos) order += (order.empty() ? "" : ", ") + word;
    }
  }
  return order;
}

// ---------------------------------------------------------------- the first visit, every order

// A seed of the game's random source, and the order of the two pairs of tasks it draws.
struct Draws {
  std::uint64_t seed;
  const char* order;
};

void PrintTo(const Draws& d, std::ostream* os) {
  *os << "seed " << d.seed << ": " << d.order;
}

class PartyRoomDraws : public PartyRoom, public ::testing::WithParamInterface<Draws> {
 protected:
  PartyRoomDraws() : PartyRoom(GetParam().seed) {}
};

TEST_P(PartyRoomDraws, TheFirstVisitHandsOver2300PointsAndBarFrame62ToTheFlowerCard) {
  enter(false);
  const auto met = playUntil([&] { return left(); });
  EXPECT_EQ(pairsOrder(met), GetParam().order);
  // The flower card stands, with the level's figures handed over.
  EXPECT_TRUE(world.scene<Step5_Quillaby>());
  EXPECT_EQ(Quillaby::totalScore2, 2300);
  EXPECT_EQ(Quillaby::barFrame, 62);
  EXPECT_TRUE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 5);
  EXPECT_EQ(std::count(met.begin(), met.end(), "colloectPapers"), 7);
}

// Each of the four orders, by a seed that draws it.
INSTANTIATE_TEST_SUITE_P(EveryOrder, PartyRoomDraws,
                         ::testing::Values(Draws{2, "bowl, sprays, lights, balls"},
                                           Draws{3, "bowl, sprays, balls, lights"},
                                           Draws{8, "sprays, bowl, lights, balls"},
                                           Draws{1, "sprays, bowl, balls, lights"}),
                         [](const ::testing::TestParamInfo<Draws>& info) {
                           return "Seed" + std::to_string(info.param.seed);
                         });

// ---------------------------------------------------------------- the second visit and the panel

TEST_F(PartyRoom, TheSecondVisitEndsOn3700PointsAndTheBonusThenNextOpensTheLevel3Card) {
  enter(true, 300, 72, 2800);
  const auto mark = world.mark();
  playUntil([&] { return clip("levelUp").currentLabel() == "end" && Quillaby::starFlag; });
  EXPECT_EQ(scene->gameScore, 3700);
  EXPECT_EQ(clip("gameBar").currentFrame(), 100);
  EXPECT_TRUE(scene->endFlag);
  const int bonus = MainScene::timeBonus(3700, scene->levelTime);
  EXPECT_EQ(Quillaby::totalScore2, 3700 + bonus);
  EXPECT_EQ(Quillaby::star2, MainScene::starRank(scene->levelTime));
  EXPECT_THAT(world.soundsPlayed(mark), Contains("SOUND_LEVELUP"));
  // The story's sounds came through their keys.
  for (const char* s : {"SOUND_KNOCK", "SOUND_DOPEN", "SOUND_BLAST", "SOUND_KWOW", "SOUND_LAUGHK"}) {
    EXPECT_THAT(world.soundsPlayed(mark), Contains(s));
  }
  const auto next = world.mark();
  tap("levelUp.scoreBox.btnNext");
  EXPECT_EQ(Quillaby::currentLevel, 6);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_THAT(world.musicPlayed(next), Contains("MUSIC_INGAME4"));
}

// ---------------------------------------------------------------- where the party room differs

TEST_F(PartyRoom, AWrongDropCostsTwoBarFramesAndAMoodExceptWhileThePapersAreCollected) {
  enter(false);
  // Up to the bowl or the sprays: the group is seated.
  playUntil([&] { return asks(Who::M, "wantBowl") || asks(Who::A, "wantSpray"); });
  const Who asking = asks(Who::M, "wantBowl") ? Who::M : Who::A;
  auto figure = scene->current(asking);
  const int bar = clip("gameBar").currentFrame();
  tap("scissor");
  tap("hitPlace2");  // nowhere the scissors go
  EXPECT_TRUE(flying());
  EXPECT_EQ(clip("gameBar").currentFrame(), bar - 2);
  EXPECT_EQ(figure->currentLabel(), "tense");
  until([&] { return !scene->dragObject; }, "the scissors land");
  EXPECT_TRUE(element("scissor").visible());

  // During the collection: the same drop costs nothing.
  playUntil([&] { return scene->isHappy1 && scene->paperPick && !scene->H.isWaiting; });
  const int barThen = clip("gameBar").currentFrame();
  const std::string mood = scene->currentPomsy->currentLabel();
  tap("pen");
  tap("hitPlace2");
  EXPECT_TRUE(flying());
  EXPECT_EQ(clip("gameBar").currentFrame(), barThen);
  EXPECT_EQ(scene->currentPomsy->currentLabel(), mood);
}

TEST_F(PartyRoom, APieceOffThePileStaysOnThePointerAndCountsOnce) {
  enter(false);
  playUntil([&] { return scene->isHappy1 && scene->paperPick && !scene->H.isWaiting; });
  const std::string piece = scene->piecesLeft.front();
  tap("orangePaper1." + piece);
  ASSERT_TRUE(scene->dragObject);
  EXPECT_EQ(scene->dragObject->name(), "Dpaper");
  const int bar = clip("gameBar").currentFrame();
  const auto mark = world.mark();
  tap("hitPlace2");  // not the pile
  EXPECT_TRUE(scene->dragObject) << "a piece has no home to fly back to";
  EXPECT_FALSE(flying());
  EXPECT_EQ(clip("gameBar").currentFrame(), bar);
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_DROP")));
  // Another piece cannot be picked meanwhile, and the piece picked is no longer among those left.
  EXPECT_THAT(scene->piecesLeft, Not(Contains(piece)));
  tap("hitOrange");
  EXPECT_FALSE(scene->dragObject);
  EXPECT_EQ(scene->ballCount, 1);
  EXPECT_FALSE(element("orangePaper1." + piece).visible());
}

TEST_F(PartyRoom, TheGroupOffItsPlaceStaysOnThePointerSilently) {
  enter(false);
  playUntil([&] { return asks(Who::H, "pickUs"); });
  tap("hitPlace");
  ASSERT_TRUE(scene->dragObject);
  EXPECT_EQ(scene->dragObject->name(), "Djodi");
  const auto mark = world.mark();
  tap("lightBtn");  // far from the table
  EXPECT_TRUE(scene->dragObject);
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_DROP")));
  tap("hitPlace1");
  EXPECT_FALSE(scene->dragObject);
  EXPECT_EQ(scene->currentRuffo.get(), &clip("ruffo2"));
}

TEST_F(PartyRoom, WhileEveryoneIsSadTheTenseSoundsGoOn) {
  enter(true, 300, 72, 2800);
  playUntil([&] { return scene->sadFlag; });
  const auto mark = world.mark();
  for (int i = 0; i < 10; ++i) world.host.tick();
  EXPECT_THAT(world.soundsStopped(mark), Not(Contains("SOUND_TENSED")));
  EXPECT_THAT(world.soundsStopped(mark), Not(Contains("SOUND_TENSEDA")));
  // Once the four leave "sad", the tense sounds are cut.
  until([&] { return !scene->sadFlag; }, "the sad pause ends");
  world.host.tick();
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_TENSEDM"));
}

TEST_F(PartyRoom, TheClockRunningOutWithTheBowlHeldOpensTheLoseScreen) {
  enter(false, 360);
  playUntil([&] { return asks(Who::M, "wantBowl") || asks(Who::A, "wantSpray"); });
  tap("flowerBowl");
  ASSERT_TRUE(scene->dragObject);
  scene->levelTime = 1;
  scene->tempTime = 0;
  const auto mark = world.mark();
  until([&] { return left(); }, "the time-out", 30);
  EXPECT_EQ(Quillaby::totalScore2, scene->gameScore);
  EXPECT_THAT(world.screens(), Contains("YouLose_Quillaby"));
  // Nothing of the scene sounds after the lose screen opened.
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_DROP")));
}

}  // namespace
