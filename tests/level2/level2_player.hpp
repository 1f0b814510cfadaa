#pragma once
// Playing Level 2 on the headless host as a child would, on any level world, every scene the
// real one: Start on its card, the sunrise, the party room's first visit, the flower card and
// the second visit to the level-up panel, each checked at its hand-over. Level 2's playthrough
// and the whole game's run play it through this.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "flowercard_player.hpp"
#include "levels/level2/step3.hpp"
#include "partyroom_player.hpp"

namespace level2_tests {

// The seconds a clock text "mm:ss" shows.
inline int secondsShown(const std::string& printed) {
  int minutes = -1, seconds = -1;
  const auto quote = printed.find('"');
  if (quote == std::string::npos ||
      std::sscanf(printed.c_str() + quote + 1, "%d:%d", &minutes, &seconds) != 2)
    return -1;
  return minutes * 60 + seconds;
}

class Level2Player {
 public:
  explicit Level2Player(levels_tests::LevelWorld& runWorld)
      : world(runWorld), room(runWorld), card(runWorld) {}

  int clockShown() { return secondsShown(world.host.print("txtTime")); }

  // Start on Level 2's card, which stands.
  void start() {
    ASSERT_TRUE(world.game->tutorial);
    EXPECT_EQ(world.game->tutorial->currentFrame(), 3);
    world.host.waitFor("btnStart");
    const auto mark = world.mark();
    world.host.tap("btnStart");
    ASSERT_TRUE(world.scene<Step3_Quillaby>()) << "Start builds the sunrise";
    EXPECT_THAT(world.musicPlayed(mark), ::testing::IsEmpty()) << "the card's music plays on";
  }

  // The sunrise plays to its hand-over by itself; the first visit begins fresh.
  void sunrise() {
    ASSERT_TRUE(world.scene<Step3_Quillaby>());
    world.until([&] { return world.scene<Step4_Quillaby>() != nullptr; }, 60, "the sunrise hands over");
    ASSERT_NO_FATAL_FAILURE(room.join());
    EXPECT_FALSE(Quillaby::isPlayed);
    EXPECT_EQ(room.scene->levelTime, 360);
    EXPECT_EQ(room.scene->gameScore, 0);
    EXPECT_EQ(room.clip("gameBar").currentFrame(), 1);
  }

  // The first visit played to its hand-over; returns the needs met.
  std::vector<std::string> firstVisit() {
    const auto met = room.playUntil([&] { return room.left(); });
    EXPECT_EQ(Quillaby::totalScore2, 2300);
    EXPECT_EQ(Quillaby::barFrame, 62);
    EXPECT_EQ(Quillaby::currentLevel, 5);
    return met;
  }

  // The flower card from the first visit's figures to its hand-back; the clock runs on through
  // it from where the party room left it.
  void flowerCard() {
    const int secondsLeft = room.scene->levelTime;
    ASSERT_TRUE(card.join());
    EXPECT_EQ(card.scene->levelTime, secondsLeft);
    world.host.tick();
    EXPECT_EQ(clockShown(), secondsLeft);
    EXPECT_EQ(world.host.print("scoreText"), "scoreText \"2300\"");
    EXPECT_EQ(card.clip("gameBar").currentFrame(), 62);
    ASSERT_NO_FATAL_FAILURE(card.playThrough());
    EXPECT_EQ(Quillaby::totalScore2, 2800);
    EXPECT_EQ(Quillaby::barFrame, 72);
    EXPECT_EQ(Quillaby::lTime, card.scene->levelTime);
    EXPECT_LT(card.scene->levelTime, secondsLeft);
  }

  // The second visit from the card's figures to the panel with its stars shown.
  void secondVisit() {
    const int secondsLeft = card.scene->levelTime;
    ASSERT_NO_FATAL_FAILURE(room.join());
    EXPECT_TRUE(Quillaby::isPlayed);
    EXPECT_EQ(room.scene->levelTime, secondsLeft);
    EXPECT_EQ(room.scene->gameScore, 2800);
    EXPECT_EQ(room.clip("gameBar").currentFrame(), 72);
    room.playUntil([&] { return room.clip("levelUp").currentLabel() == "end" && Quillaby::starFlag; });
  }

  // The whole level from Start on its card to the panel with its stars shown.
  void play() {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(sunrise());
    firstVisit();
    ASSERT_NO_FATAL_FAILURE(flowerCard());
    ASSERT_NO_FATAL_FAILURE(secondVisit());
  }

  // The panel as it stands, stars shown; returns the time bonus.
  int panel() {
    // The panel: 3,700 points before the bonus, the bar full, the bonus and the stars from the
    // seconds the clock shows.
    EXPECT_EQ(room.scene->gameScore, 3700);
    EXPECT_EQ(room.clip("gameBar").currentFrame(), 100);
    EXPECT_EQ(world.host.print("levelScore"), "levelScore \"3700\"");
    const int seconds = clockShown();
    EXPECT_GT(seconds, 0);
    ::testing::Test::RecordProperty("secondsLeftAtThePanel", seconds);
    const int bonus = 10 * seconds < 3700 ? 10 * seconds : 3700 - 50;
    const int rank = seconds > 30 ? 1 : seconds >= 16 ? 2 : 3;
    EXPECT_EQ(world.host.print("happyScore"), "happyScore \"" + std::to_string(bonus) + "\"");
    EXPECT_EQ(Quillaby::totalScore2, 3700 + bonus);
    EXPECT_EQ(Quillaby::star2, rank);
    EXPECT_EQ(room.clip("levelUp.scoreBox.mySmiley").currentFrame(), rank == 1 ? 18 : rank == 2 ? 12 : 7);
    return bonus;
  }

  levels_tests::LevelWorld& world;
  PartyRoomPlayer room;
  FlowerCardPlayer card;
};

}  // namespace level2_tests
