#pragma once
// Playing Level 1 on the headless host as a child would, on any level world: from the title
// screen to the classroom, its first half to Pomsy's paper, the professions mini game tool by
// tool, and the second half to the level-up panel. Level 1's playthrough and the whole game's
// run play it through this.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "levels/level1/step1.hpp"
#include "levels/level1/step2.hpp"
#include "levels/level_world.hpp"

namespace level1_tests {

// The first visible element of that name inside `from`, depth first.
inline engine::DisplayObjectPtr findNamed(const engine::DisplayObjectContainer& from,
                                          const std::string& name) {
  for (const auto& child : from.childList()) {
    if (!child->visible()) continue;
    if (child->name() == name) return child;
    if (child->isContainer()) {
      if (auto found = findNamed(static_cast<const engine::DisplayObjectContainer&>(*child), name))
        return found;
    }
  }
  return nullptr;
}

class ClassroomPlayer {
 public:
  explicit ClassroomPlayer(levels_tests::LevelWorld& world) : w(world) {}

  std::shared_ptr<Step1_Quillaby> classroom() { return w.scene<Step1_Quillaby>(); }

  // Ticks until the condition holds; false when it does not within `most` ticks.
  bool waitUntil(const std::function<bool()>& condition, int most = 1500) {
    for (int i = 0; i < most; ++i) {
      if (condition()) return true;
      w.host.tick();
    }
    return condition();
  }
  bool waitCanAct(char letter, int most = 1500) {
    return waitUntil(
        [&] {
          auto s = classroom();
          auto bubble =
              s ? engine::Element<engine::MovieClip>(*s, std::string("bubble") + letter).find() : nullptr;
          return bubble && bubble->currentLabel() == "canAct";
        },
        most);
  }
  // Taps the middle of a scene element found by name, and says what took the tap.
  std::string tapIn(const std::string& name) {
    auto s = w.game->container ? w.game->container->step : nullptr;
    if (!s) return "(no scene)";
    auto e = engine::findByPath(*s, name);
    if (!e || !e->visible()) e = findNamed(*s, name);
    if (!e) return "(no " + name + ")";
    const engine::Rect b = e->getBounds(nullptr);
    auto target = w.host.tapAt(b.x + b.width / 2, b.y + b.height / 2);
    return target ? target->name() : "(nothing)";
  }
  int frameOf(const std::string& name) {
    auto s = classroom();
    auto c = s ? engine::Element<engine::MovieClip>(*s, name).find() : nullptr;
    return c ? c->currentFrame() : -1;
  }

  // From the title screen to the classroom: Play, then Start on Level 1's card.
  void enterClassroom() {
    w.host.tick();
    ASSERT_EQ(w.game->GameState, "menu");
    w.host.tap("BtnPlay");
    w.host.tick(5);
    ASSERT_EQ(w.game->GameState, "play");
    ASSERT_TRUE(w.game->tutorial);
    EXPECT_EQ(w.game->tutorial->currentFrame(), 1);
    w.host.waitFor("btnStart");
    w.host.tap("btnStart");
    ASSERT_TRUE(classroom()) << "the classroom is built";
    EXPECT_EQ(classroom()->levelTime, 360);
  }

  // The first half up to Pomsy's paper; `wrongTable` puts the first paper on a wrong table once.
  void firstHalf(bool wrongTable = false) {
    ASSERT_TRUE(waitCanAct('T')) << "the teacher comes in and asks for Wendo";
    EXPECT_EQ(tapIn("kHit"), "kHit");
    ASSERT_TRUE(classroom()->dragObject);
    tapIn("hitPlace");
    ASSERT_FALSE(classroom()->dragObject);
    EXPECT_EQ(classroom()->gameScore, 100);
    EXPECT_EQ(frameOf("gameBar"), 11);

    ASSERT_TRUE(waitCanAct('K')) << "Wendo at the front asks to be tapped";
    EXPECT_EQ(tapIn("wendo2"), "wendo2");
    EXPECT_EQ(classroom()->gameScore, 200);

    ASSERT_TRUE(waitCanAct('T')) << "the teacher wants Wendo at his place";
    EXPECT_EQ(tapIn("hitPlace"), "hitPlace");
    ASSERT_TRUE(classroom()->dragObject);
    tapIn("hitPlace1");
    ASSERT_FALSE(classroom()->dragObject);
    EXPECT_EQ(classroom()->gameScore, 300);

    static const std::map<int, const char*> kHitOfHand = {{4, "hHit"}, {5, "jHit"}, {7, "aHit"}, {8, "mHit"}};
    for (int turn = 0; turn < 4; ++turn) {
      ASSERT_TRUE(waitUntil([&] { return kHitOfHand.count(frameOf("hand1")) > 0; }))
          << "introduction " << turn;
      const char* hit = kHitOfHand.at(frameOf("hand1"));
      EXPECT_EQ(tapIn(hit), hit);
      EXPECT_EQ(classroom()->gameScore, 400 + 100 * turn);
    }

    ASSERT_TRUE(waitUntil([&] { return frameOf("hand1") == 9; })) << "the teacher asks to be tapped";
    EXPECT_EQ(tapIn("teacher"), "teacher");
    EXPECT_EQ(classroom()->gameScore, 800);

    ASSERT_TRUE(waitUntil([&] { return frameOf("hand1") == 10; })) << "the teacher asks for the stack";
    EXPECT_EQ(tapIn("paper"), "paper");
    EXPECT_EQ(classroom()->gameScore, 900);

    for (int paper = 0; paper < 4; ++paper) {
      ASSERT_TRUE(waitCanAct('T'));
      const std::string table = classroom()->randAct;
      EXPECT_EQ(tapIn("paper"), "paper");
      ASSERT_TRUE(classroom()->dragObject);
      if (wrongTable && paper == 0) {
        const int bar = frameOf("gameBar");
        const auto mark = w.mark();
        tapIn(table == "hitTable1" ? "hitTable2" : "hitTable1");
        EXPECT_EQ(frameOf("gameBar"), bar - 2);
        EXPECT_THAT(w.soundsPlayed(mark), ::testing::Contains("SOUND_DROP"));
        ASSERT_TRUE(waitUntil([&] { return !classroom()->dragObject; }, 30)) << "the paper flies home";
        w.host.tick();  // the next frame lifts the carry blocker
        EXPECT_EQ(frameOf("paper"), 2) << "back on the stack";
        EXPECT_EQ(tapIn("paper"), "paper");
        ASSERT_TRUE(classroom()->dragObject);
      }
      tapIn(table);
      ASSERT_FALSE(classroom()->dragObject) << table;
      EXPECT_EQ(classroom()->gameScore, 1000 + 100 * paper);
    }
    ASSERT_TRUE(waitCanAct('H')) << "Pomsy wants her paper";
  }

  // The mini game, tool by tool, until the classroom is back.
  void professions() {
    for (int step = 0; step < 5000 && !classroom(); ++step) {
      auto game = w.scene<Step2_Quillaby>();
      ASSERT_TRUE(game) << "the mini game runs";
      const auto& turn = Step2_Quillaby::turn(game->currentFrame());
      auto slot = engine::findByPath(*game, turn.rightSlot);
      if (slot && slot->mouseEnabled() && !game->dragObject) {
        tapIn(turn.rightSlot);
        if (game->dragObject) tapIn("hitChar");
      }
      w.host.tick();
    }
    ASSERT_TRUE(classroom()) << "the mini game handed back";
  }

  // The second half from the return to the level-up panel.
  void secondHalf() {
    ASSERT_TRUE(waitCanAct('T', 3000)) << "after the photo, the praise and the bell: collect the papers";
    for (const char* paper : {"paper1", "paper2", "paper3", "paper4"}) {
      ASSERT_TRUE(waitCanAct('T'));
      EXPECT_EQ(tapIn(paper), paper);
      ASSERT_TRUE(classroom()->dragObject) << paper;
      tapIn("teacher");
      ASSERT_FALSE(classroom()->dragObject) << paper;
    }
    ASSERT_TRUE(waitUntil([&] { return frameOf("hand1") == 16; })) << "the teacher wants to go";
    EXPECT_EQ(tapIn("teacher"), "teacher");
    ASSERT_TRUE(waitCanAct('H', 3000)) << "Pomsy has thought of something";
    EXPECT_EQ(tapIn("hHit"), "hHit");
    ASSERT_TRUE(waitCanAct('K', 3000)) << "Wendo asks to be carried out";
    EXPECT_EQ(tapIn("kHit"), "kHit");
    ASSERT_TRUE(classroom()->dragObject);
    tapIn("hitPlace");
    ASSERT_FALSE(classroom()->dragObject);
    ASSERT_TRUE(waitCanAct('H', 3000)) << "Pomsy asks to be carried to the front";
    EXPECT_EQ(tapIn("hHit"), "hHit");
    ASSERT_TRUE(classroom()->dragObject);
    tapIn("hitPlace");
    ASSERT_FALSE(classroom()->dragObject);
    ASSERT_TRUE(waitUntil([&] { return classroom()->endFlag; }, 3000)) << "the friends cheer";
    EXPECT_EQ(frameOf("gameBar"), 100);
    ASSERT_TRUE(waitUntil([&] { return classroom()->levelPop; }, 100)) << "the closing laugh";
  }

  levels_tests::LevelWorld& w;
};

}  // namespace level1_tests
