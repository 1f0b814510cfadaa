// The bus trip on the headless host with the real controller and the game's art: each visit from
// its set-up to its hand-off (or its panel) with the level's figures, the choice of visit, the
// balloon and its fly-back, the gifts and the ear bands in every order the draws give, the
// impatience of Pomsy and the teacher, every time-out, and what is out of range. Every tap goes
// through the pointer at the element's place on the real art.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus_player.hpp"
#include "engine/runtime.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level4_tests {
namespace {

using levels_tests::caseName;

class Bus : public ::testing::Test, protected BusPlayer {
 protected:
  std::vector<std::string> seatedLabels() {
    std::vector<std::string> out;
    for (Who w : {Who::H, Who::J, Who::A, Who::M, Who::K, Who::T}) out.push_back(figure(w));
    return out;
  }
  static std::vector<std::string> all(const std::string& l) { return std::vector<std::string>(6, l); }
  // Until the balloon can be picked.
  void waitForBalloon() {
    world.until([&] { return asks(Who::H, "wantBalloon"); }, 100, "Pomsy asks for a balloon");
  }
};

// ---------------------------------------------------------------- the first visit

TEST_F(Bus, TheFirstVisitGivesPomsyHerBalloonAndHandsOver100PointsAndBarFrame8ToTheFoodStall) {
  const auto enterMark = world.mark();
  ASSERT_TRUE(enter(false, false));
  EXPECT_EQ(scene->visit(), 0);
  EXPECT_THAT(world.soundsPlayed(enterMark), Contains("SOUND_BUSAMMB"));
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"10:00\"");
  EXPECT_EQ(scene->gameScore, 0);
  EXPECT_EQ(clip("gameBar").currentFrame(), 1);
  EXPECT_EQ(seatedLabels(), all("singAnim"));
  for (const char* picture : {"car", "piano", "teddy", "ball", "robot"})
    EXPECT_FALSE(element(std::string(Step8_Quillaby::kInBus) + "." + picture).visible()) << picture;
  for (const auto& hit : Step8_Quillaby::hitAreaNames()) EXPECT_FALSE(takes(hit)) << hit;

  // Pomsy's need is asked for on the 10th running frame, her bubble starts to open on the 14th.
  world.host.tick(9);
  EXPECT_EQ(scene->H.nextAction, "");
  world.host.tick(1);
  EXPECT_EQ(scene->H.nextAction, "wantBalloon");
  EXPECT_EQ(figure(Who::H), "normal");
  world.host.tick(3);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 1);
  world.host.tick(1);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 2);
  EXPECT_EQ(clip("bubbleH.hint").currentLabel(), "wantBalloon");
  world.host.tick(1);
  EXPECT_TRUE(scene->canAct(Who::H));
  EXPECT_FALSE(scene->H.isWaiting);
  EXPECT_TRUE(takes("hitBalloon"));
  EXPECT_EQ(clip("hand1").currentFrame(), 2);

  const auto mark = world.mark();
  tap("hitBalloon");
  EXPECT_EQ(scene->dragObject->name(), "Dballoon");
  EXPECT_FALSE(element("busMc.balloon").visible());
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  tap(Step8_Quillaby::figureOf(Who::H));
  EXPECT_FALSE(scene->dragObject);
  EXPECT_EQ(scene->gameScore, 100);
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_EQ(figure(Who::H), "balloonAnim");
  EXPECT_TRUE(scene->H.isWaiting);
  EXPECT_FALSE(scene->canPick);
  EXPECT_FALSE(takes("hitBalloon"));

  // Three passes of the balloon animation, then her laugh and the laugh hold.
  world.until([&] { return figure(Who::H) == "laugh"; }, 100, "Pomsy laughs");
  EXPECT_EQ(scene->balloonCnt, 0);
  EXPECT_TRUE(scene->isHappy);
  const int laughTicks = world.until([&] { return scene->stallPanFlag; }, 40, "the stall is chosen");
  EXPECT_EQ(laughTicks, 20);
  EXPECT_EQ(figure(Who::H), "normal");
  world.until([&] { return scene->fingerFlag; }, 120, "the stall comes into view");
  EXPECT_EQ(figure(Who::T), "foodDiag");
  EXPECT_EQ(clip("roadside.mc2.stallMc").currentFrame(), 3);
  world.host.tick(1);
  EXPECT_FALSE(clip("busMc").isPlaying()) << "the bus halts at the stall";
  world.until([&] { return scene->isFood; }, 60, "the teacher has spoken");
  EXPECT_EQ(seatedLabels(), all("normal"));
  const int secondsLeft = scene->levelTime;
  const int countdown = world.until([&] { return left(); }, 20, "the hand-off to the food stall");
  EXPECT_EQ(countdown, Step8_Quillaby::kHandOffFrames);
  EXPECT_EQ(Quillaby::totalScore4, 100);
  EXPECT_EQ(Quillaby::barFrame, 8);
  EXPECT_EQ(Quillaby::lTime, secondsLeft);
  EXPECT_TRUE(Quillaby::isPlayed1);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 10);
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_CLICK", "SOUND_LAUGH"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_BUSAMMB"));
  EXPECT_THAT(world.errors(), IsEmpty());
}

}  // namespace
}  // namespace level4_tests
