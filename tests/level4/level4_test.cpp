// Level 4 played through on the headless host, as a child plays it from the level card's Start:
// the bus trip's first visit, the food stall, the gift giving, the carnival ride, the ear bands,
// the photo and the celebration, the panel with its bonus and stars, and Next into the win
// screen; under draws that always take the first name, always the last, and at random.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bus_player.hpp"
#include "engine/runtime.hpp"
#include "ride_player.hpp"
#include "stall_player.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace level4_tests {
namespace {

// How the level's random draws fall: pinned to every list's first or last name, or a seed's.
struct Draws {
  const char* name;
  std::uint64_t seed;
  std::optional<double> pinned;
};

void PrintTo(const Draws& d, std::ostream* os) {
  *os << d.name;
}

class Level4 : public ::testing::TestWithParam<Draws> {
 protected:
  Level4() : world(GetParam().seed), bus(world), stall(world), ride(world) {
    world.host.runtime().random().pin(GetParam().pinned);
  }
  // The figures of the level as they stand in the shared state.
  struct Figures {
    int score, bar;
  };
  static Figures saved() { return {Quillaby::totalScore4, Quillaby::barFrame}; }
  // The children in the order a visit served them ("gift:ruffo" ... or "ears:ruffo" ...).
  static std::vector<std::string> served(const std::vector<std::string>& met, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& m : met) {
      if (m.rfind(prefix, 0) == 0) out.push_back(m.substr(prefix.size()));
    }
    return out;
  }
  // The order the draws give for a list of names.
  std::vector<std::string> expectedOrder() const {
    std::vector<std::string> list = Step8_Quillaby::childList();
    if (!GetParam().pinned) return {};
    if (*GetParam().pinned == 0) return list;
    return {list.rbegin(), list.rend()};
  }

  Level4World world;
  BusPlayer bus;
  StallPlayer stall;
  RidePlayer ride;
};

TEST_P(Level4, FromTheCardsStartToTheWinScreenWith7150PointsAndThreeStars) {
  Quillaby::currentLevel = 8;
  const auto cardMark = world.mark();
  world.game->createTutorial();
  EXPECT_THAT(world.musicPlayed(cardMark), ElementsAre("MUSIC_INGAME5"));
  world.host.waitFor("btnStart");
  world.host.tap("btnStart");
  ASSERT_TRUE(bus.take()) << "Start builds the bus trip";
  EXPECT_EQ(bus.scene->visit(), 0);
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"10:00\"");

  // The first visit: the balloon, then the food stall.
  EXPECT_THAT(bus.playVisit(), ElementsAre("wantBalloon"));
  EXPECT_EQ(saved().score, 100);
  EXPECT_EQ(saved().bar, 8);
  EXPECT_EQ(Quillaby::currentLevel, 10);
  ASSERT_TRUE(stall.take());
  EXPECT_EQ(stall.scene->gameScore, 100);
  stall.playThrough();
  EXPECT_EQ(saved().score, 700);
  EXPECT_EQ(saved().bar, 32);

  // The second visit: five gifts, then the carnival ride.
  ASSERT_TRUE(bus.take());
  EXPECT_EQ(bus.scene->visit(), 1);
  EXPECT_EQ(bus.scene->gameScore, 700);
  EXPECT_EQ(bus.clip("gameBar").currentFrame(), 32);
  const auto gifts = bus.playVisit();
  EXPECT_EQ(gifts.front(), "clickMe");
  const auto giftOrder = served(gifts, "gift:");
  EXPECT_EQ(std::set<std::string>(giftOrder.begin(), giftOrder.end()).size(), 5u) << "each child one gift";
  if (GetParam().pinned) {
    EXPECT_EQ(giftOrder, expectedOrder());
  }
  EXPECT_EQ(gifts.size(), 1u + 5u * 3u) << "per child: the clue, the box, the gift";
  EXPECT_EQ(saved().score, 2800);
  EXPECT_EQ(saved().bar, 74);
  EXPECT_EQ(Quillaby::currentLevel, 9);
  ASSERT_TRUE(ride.take());
  ride.playThrough();
  EXPECT_EQ(saved().score, 3100);
  EXPECT_EQ(saved().bar, 80);

  // The third visit: the ear bands, the photo, the celebration and the panel.
  ASSERT_TRUE(bus.take());
  EXPECT_EQ(bus.scene->visit(), 2);
  const auto bands = bus.playVisit();
  const auto bandOrder = served(bands, "ears:");
  EXPECT_EQ(std::set<std::string>(bandOrder.begin(), bandOrder.end()).size(), 5u) << "each child one band";
  if (GetParam().pinned) {
    EXPECT_EQ(bandOrder, expectedOrder());
  }
  ASSERT_TRUE(bus.scene->levelPop);
  EXPECT_EQ(bus.scene->gameScore, 3600);
  EXPECT_EQ(bus.clip("gameBar").currentFrame(), 100);
  EXPECT_GE(bus.scene->levelTime, 360);
  RecordProperty("secondsLeftAtThePanel", bus.scene->levelTime);
  EXPECT_EQ(bus.scene->bonusScore, 3550);
  EXPECT_EQ(Quillaby::totalScore4, 7150);
  EXPECT_EQ(Quillaby::star4, 1) << "three stars";
  EXPECT_EQ(world.host.print("levelUp.scoreBox.levelScore"), "levelUp.scoreBox.levelScore \"3600\"");
  EXPECT_EQ(world.host.print("levelUp.scoreBox.happyScore"), "levelUp.scoreBox.happyScore \"3550\"");

  world.until([&] { return Quillaby::starFlag; }, 200, "the stars are shown");
  const auto winMark = world.mark();
  world.host.tap("levelUp.scoreBox.btnNext");
  EXPECT_EQ(world.game->GameState, "win");
  EXPECT_THAT(world.musicPlayed(winMark), Contains("MUSIC_YOUWIN"));
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_FALSE(Quillaby::isPlayed1);
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryDraw, Level4,
                         ::testing::Values(Draws{"EveryDrawFirst", 1, 0.0},
                                           Draws{"EveryDrawLast", 1, engine::Random::kBelowOne},
                                           Draws{"Seed1", 1, std::nullopt}, Draws{"Seed7", 7, std::nullopt},
                                           Draws{"Seed12345", 12345, std::nullopt}),
                         [](const ::testing::TestParamInfo<Draws>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace level4_tests
