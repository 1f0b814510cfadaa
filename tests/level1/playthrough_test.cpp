// Level 1 played through on the headless host with the game's own art, classes and controller,
// as a player would: from the title screen through the classroom's first half, the professions
// mini game and the second half to the level-up panel, and on with Next to Level 2's card. Also
// a run with a paper on the wrong table, and one that lets the clock run out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "classroom_player.hpp"

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace level1_tests {

using namespace levels_tests;
namespace {

// The world of the run, made before the player that plays on it.
struct RunWorld {
  LevelWorld w{allArt(), {}, 7};
};

class Playthrough : public ::testing::Test, protected RunWorld, protected ClassroomPlayer {
 protected:
  Playthrough() : ClassroomPlayer(RunWorld::w) {}
  using ClassroomPlayer::w;
};

TEST_F(Playthrough, TheWholeLevelThenNextToLevel2sCard) {
  ASSERT_NO_FATAL_FAILURE(enterClassroom());
  ASSERT_NO_FATAL_FAILURE(firstHalf());

  auto mark = w.mark();
  EXPECT_EQ(tapIn("paper1"), "paper1");
  EXPECT_EQ(Quillaby::totalScore1, 1400);
  EXPECT_EQ(Quillaby::barFrame, 50);
  EXPECT_TRUE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 2);
  EXPECT_THAT(w.musicPlayed(mark), ElementsAreArray({"MUSIC_INGAME2"})) << "the mini game's music";
  EXPECT_THAT(w.soundsStopped(mark), Contains("SOUND_AMB")) << "the classroom's hum stops";
  EXPECT_TRUE(w.scene<Step2_Quillaby>());

  mark = w.mark();
  ASSERT_NO_FATAL_FAILURE(professions());
  EXPECT_EQ(w.musicPlayed(mark).back(), "MUSIC_INGAME1") << "the classroom's music again";
  EXPECT_THAT(w.soundsPlayed(mark), Contains("SOUND_AMB")) << "and its hum";
  mark = w.mark();
  EXPECT_EQ(classroom()->gameScore, 1900);
  EXPECT_EQ(frameOf("gameBar"), 60);
  EXPECT_EQ(Quillaby::currentLevel, 1);
  w.host.tick();
  EXPECT_EQ(w.host.print("scoreText"), "scoreText \"1900\"");

  ASSERT_NO_FATAL_FAILURE(secondHalf());
  auto s = classroom();
  EXPECT_EQ(w.host.print("levelScore"), "levelScore \"2700\"");
  EXPECT_EQ(frameOf("gameBar"), 100);
  ASSERT_TRUE(waitUntil([] { return Quillaby::starFlag; }, 200)) << "the stars come up";
  EXPECT_EQ(engine::Element<engine::MovieClip>(*s, "levelUp")->currentLabel(), "end");
  if (s->levelTime >= 270) {
    EXPECT_EQ(w.host.print("happyScore"), "happyScore \"2650\"");
    EXPECT_EQ(Quillaby::totalScore1, 5350);
    EXPECT_EQ(Quillaby::star1, 1);
    EXPECT_EQ(engine::Element<engine::MovieClip>(*s, "levelUp.scoreBox.mySmiley")->currentFrame(), 18)
        << "three stars";
  } else {
    ADD_FAILURE() << "the run left only " << s->levelTime << " seconds";
  }
  // At the panel every effect stops, then the fanfare and one sound for each star.
  const auto heard = w.soundsPlayed(mark);
  const auto fanfare = std::find(heard.begin(), heard.end(), "SOUND_LEVELUP");
  ASSERT_NE(fanfare, heard.end());
  EXPECT_THAT(std::vector<std::string>(fanfare, heard.end()),
              ElementsAreArray({"SOUND_LEVELUP", "SOUND_STAR1", "SOUND_STAR2", "SOUND_STAR1"}));
  EXPECT_THAT(w.soundsStopped(mark), testing::IsSupersetOf({"SOUND_AMB", "SOUND_LAUGH"}));

  mark = w.mark();
  EXPECT_EQ(tapIn("btnNext"), "btnNext");
  EXPECT_EQ(w.soundsPlayed(mark).front(), "SOUND_SELECTION");
  EXPECT_EQ(Quillaby::currentLevel, 3);
  EXPECT_EQ(w.game->GameState, "play");
  ASSERT_TRUE(w.game->tutorial);
  EXPECT_EQ(w.game->tutorial->currentFrame(), 3) << "Level 2's card";
  EXPECT_THAT(w.musicPlayed(mark), ElementsAreArray({"MUSIC_INGAME3"}));
  EXPECT_FALSE(Quillaby::starFlag);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST_F(Playthrough, APaperOnTheWrongTableCostsTwoBarFrames) {
  ASSERT_NO_FATAL_FAILURE(enterClassroom());
  ASSERT_NO_FATAL_FAILURE(firstHalf(true));
  tapIn("paper1");
  EXPECT_EQ(Quillaby::totalScore1, 1400);
  EXPECT_EQ(Quillaby::barFrame, 48);
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST_F(Playthrough, TheClockRunningOutOpensTheLoseScreen) {
  ASSERT_NO_FATAL_FAILURE(enterClassroom());
  ASSERT_TRUE(waitCanAct('T'));
  tapIn("kHit");
  tapIn("hitPlace");
  EXPECT_EQ(classroom()->gameScore, 100);
  const auto mark = w.mark();
  ASSERT_TRUE(waitUntil([&] { return w.game->GameState == "lose"; }, 9100))
      << "six minutes of running frames";
  EXPECT_EQ(classroom(), nullptr);
  EXPECT_EQ(Quillaby::totalScore1, 100);
  EXPECT_TRUE(w.cursorVisible());
  EXPECT_THAT(w.musicPlayed(mark), Contains("MUSIC_GAMEOVER"));
  EXPECT_THAT(w.errors(), IsEmpty());
}

}  // namespace
}  // namespace level1_tests
