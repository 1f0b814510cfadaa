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

#include "levels/level2/step3.hpp"
#include "levels/level2/step5.hpp"
#include "partyroom_player.hpp"

using ::testing::Contains;
using ::testing::Not;

namespace {

using level2_tests::pairsOrder;

class PartyRoom : public ::testing::Test, protected level2_tests::PartyRoomPlayer {
 protected:
  explicit PartyRoom(std::uint64_t seed = 1) : PartyRoomPlayer(seed) {}
};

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
INSTANTIATE_TEST_SUITE_P(
    EveryOrder, PartyRoomDraws,
    ::testing::Values(Draws{2, "bowl, sprays, lights, balls"}, Draws{3, "bowl, sprays, balls, lights"},
                      Draws{8, "sprays, bowl, lights, balls"}, Draws{1, "sprays, bowl, balls, lights"}),
    [](const ::testing::TestParamInfo<Draws>& p) { return "Seed" + std::to_string(p.param.seed); });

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

TEST_F(PartyRoom, ReplayGoesThroughTheSunriseToAFreshFirstVisitAndKeepsTheStars) {
  enter(true, 300, 72, 2800);
  playUntil([&] { return clip("levelUp").currentLabel() == "end" && Quillaby::starFlag; });
  const double stars = Quillaby::star2;
  const auto mark = world.mark();
  tap("levelUp.btnReplay");
  EXPECT_TRUE(world.scene<Step3_Quillaby>()) << "the sunrise plays again";
  EXPECT_THAT(world.musicPlayed(mark), Contains("MUSIC_INGAME3"));
  until([&] { return world.scene<Step4_Quillaby>() != nullptr; }, "the sunrise hands over");
  scene = world.scene<Step4_Quillaby>();
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(scene->levelTime, 360);
  EXPECT_EQ(scene->gameScore, 0);
  EXPECT_EQ(clip("gameBar").currentFrame(), 1);
  EXPECT_EQ(Quillaby::star2, stars);
  until([&] { return asks(Who::H, "wantBall"); }, "a fresh first visit asks for the ball");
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
