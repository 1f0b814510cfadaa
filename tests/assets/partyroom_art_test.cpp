// What the party room's code finds in its art (assets/levels/level2/partyroom.json): every
// element of the scene, every label of each placement, the pose clip that plays under a label
// with the frames its actions stand on, the children that clips hold, the frames of the clips the
// scene moves by number, and the tap targets that nothing covering them takes from the pointer.
// The art is built alone here: plain clips, no scene code.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "engine/runtime.hpp"

namespace {

using engine::DisplayObject;
using engine::MovieClip;

class PartyRoomArt : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.library().loadOnFirstUse(QUILLABY_ASSETS_DIR);
    scene = rt.library().create("Step4_Quillaby");
    ASSERT_TRUE(scene);
  }
  std::shared_ptr<MovieClip> clip(const std::string& path) {
    auto c = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*scene, path));
    EXPECT_TRUE(c) << "Step4_Quillaby has no clip " << path;
    return c;
  }
  engine::Runtime rt;
  std::shared_ptr<MovieClip> scene;
};

// (The pose clips under the story's labels are checked with the other main scenes' in
// scene_art_test.cpp.)
TEST_F(PartyRoomArt, PomsysDrawingLoopsAndHerCountShowsTheNumbers) {
  // Pomsy's drawing loops from "fr_loop" (after frame 15) to frame 22 and ends from "fr_cnt".
  auto pen = rt.library().create("Babymakingsmiley_645");
  pen->gotoAndStop("fr_loop");
  EXPECT_GT(pen->currentFrame(), 15);
  EXPECT_LE(pen->currentFrame(), 22);
  pen->gotoAndStop("fr_cnt");
  EXPECT_GT(pen->currentFrame(), 22);
  EXPECT_LE(pen->currentFrame(), 34);
  // Her count shows the numbers 1 to 7.
  auto count = rt.library().create("Babystep2d4_656");
  count->gotoAndStop(3);
  auto number = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*count, "txtMc"));
  ASSERT_TRUE(number);
  EXPECT_EQ(number->totalFrames(), 7);
}

TEST_F(PartyRoomArt, ThePoseClipsThatShowAHandHoldOneBareAndOneWithTheBand) {
  const std::vector<std::pair<std::string, int>> table = {
      {"Babyclap_643", 9},        {"Babyhappysit_718", 13},     {"Babylaughcopy_636", 5},
      {"Japni_clapcopy2_696", 5}, {"Mc_Ulbrolaughcopy_541", 5}, {"Mc_Ulbrotensecopy_543", 11},
      {"wendoclapcopy_708", 9},   {"wendosobcopy_707", 11}};
  for (const auto& [name, last] : table) {
    auto pose = rt.library().create(name);
    ASSERT_TRUE(pose) << name;
    EXPECT_GE(pose->totalFrames(), last) << name;
    auto hand = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*pose, "hand"));
    ASSERT_TRUE(hand) << name << " has no hand";
    EXPECT_EQ(hand->totalFrames(), 2) << name;
  }
}

// (The bubbles and the frames of the clips the scene moves by number are checked with the other
// main scenes' in scene_art_test.cpp.)
TEST_F(PartyRoomArt, TheClipsTheSceneMovesHaveTheirChildren) {
  auto knock = clip("knockMc");
  knock->gotoAndStop(2);
  auto knocking =
      std::dynamic_pointer_cast<MovieClip>(knock->childList().empty() ? nullptr : knock->childList()[0]);
  ASSERT_TRUE(knocking);
  EXPECT_EQ(knocking->symbolName(), "knock_535");
  EXPECT_GE(knocking->totalFrames(), 2);

  auto paint = clip("paintMc");
  paint->gotoAndStop(2);
  EXPECT_TRUE(engine::findByPath(*paint, "mc"));

  auto orange = clip("orangePaper1");
  orange->gotoAndStop(2);
  auto blowing =
      std::dynamic_pointer_cast<MovieClip>(orange->childList().empty() ? nullptr : orange->childList()[0]);
  ASSERT_TRUE(blowing);
  EXPECT_EQ(blowing->symbolName(), "Mc_paper_3copy_740");
  EXPECT_GE(blowing->totalFrames(), 22);
  orange->gotoAndStop(3);
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(engine::findByPath(*orange, "p" + std::to_string(n))) << "p" << n;

  auto group = clip("Djodi");
  EXPECT_TRUE(engine::findByPath(*group, "Druffo"));
  EXPECT_TRUE(engine::findByPath(*group, "Ddalla"));
  EXPECT_EQ(clip("darkPatchMc")->symbolName(), "Darkroom_750");
  EXPECT_EQ(clip("lightBtn")->symbolName(), "music_button_3_744");
  EXPECT_EQ(clip("cannon")->symbolName(), "confetticopy2_727");
  EXPECT_EQ(clip("pomsy1")->symbolName(), "Mc_Baby_step2sit_711");
}

// The scene as a visit has it at one moment: which placements stand at which label, which one
// hit area is switched on (every other is off, as init leaves them), and what is hidden.
struct Moment {
  std::string what;
  std::vector<std::pair<std::string, std::string>> standing;  // placement, label; every other is "blank"
  // Empty when no hit area is on: the setup compares each area's name with this one, and an empty
  // string matches none of them.
  std::string hitOn;
  std::vector<std::string> hidden;
  std::vector<std::pair<std::string, int>> frames;
  // Three values are handled specially by the test: "ball" stands for the whole list of props,
  // "hit" is looked up inside pomsy2, and "p1" inside orangePaper1.
  std::string target;  // tapped in its middle (or at `at`), it reports its own name
  // Replaces the computed middle for art whose bounds are larger than the part that is meant to be
  // tapped.
  std::optional<engine::Point> at = {};
};

TEST_F(PartyRoomArt, NothingThatTakesThePointerCoversATapTarget) {
  const std::vector<std::string> placements = {"pomsy1", "pomsy2", "pomsy3", "pomsy4", "wendo",
                                               "ruffo1", "ruffo2", "ruffo3", "dalla1", "dalla2",
                                               "dalla3", "dalla4", "oriko1", "oriko2", "oriko3"};
  const std::vector<std::string> hits = {"hitPlace",  "hitPlace1", "hitBowl",    "hitDisco1", "hitDisco2",
                                         "hitDisco3", "hitDisco4", "hitLight",   "hitYellow", "hitOrange",
                                         "hitPlace2", "hitFlower", "hitFlower1", "hitPlace3"};
  const std::vector<std::pair<std::string, std::string>> firstTable = {
      {"pomsy2", "normal"}, {"ruffo2", "normal"}, {"oriko2", "normal"}, {"dalla2", "normal"}};
  const std::vector<std::pair<std::string, std::string>> secondTable = {
      {"pomsy2", "normal"}, {"ruffo2", "normal"}, {"oriko2", "normal"}, {"dalla3", "normal"}};
  const std::vector<std::pair<std::string, std::string>> endGroup = {
      {"pomsy4", "normal"}, {"ruffo3", "normal"}, {"oriko3", "normal"}, {"dalla4", "normal"}};
  auto with = [](auto v, std::pair<std::string, std::string> p) {
    v.push_back(p);
    return v;
  };
  const std::vector<Moment> table = {
      {"the group at the opening",
       {{"pomsy1", "normal"}, {"ruffo1", "normal"}, {"oriko1", "normal"}, {"dalla1", "normal"}},
       "hitPlace",
       {},
       {},
       "hitPlace"},
      {"Pomsy at the opening", {{"pomsy1", "normal"}}, "", {}, {}, "pomsy1"},
      {"every prop at the opening", {{"pomsy1", "normal"}}, "", {}, {}, "ball"},
      // Tapped just above its blades, where the open scissors draw nothing.
      {"the scissors off their blades",
       {{"pomsy2", "normal"}},
       "",
       {},
       {},
       "scissor",
       engine::Point{214, 272}},
      {"the fan", firstTable, "", {}, {}, "fan"},
      {"the fan running", with(firstTable, {"pomsy2", "shockAnim"}), "", {}, {{"fan", 2}}, "fan"},
      {"the running fan's blades",
       with(firstTable, {"pomsy2", "shockAnim"}),
       "",
       {},
       {{"fan", 2}},
       "fan",
       engine::Point{622, 386}},
      {"Pomsy's spot (first visit)", firstTable, "", {}, {}, "hit"},
      {"a paper piece", firstTable, "", {}, {{"orangePaper1", 3}}, "p1"},
      {"Pomsy's spot as placed (second visit)", secondTable, "", {}, {}, "hit"},
      {"the card back from the mini game", secondTable, "", {}, {}, "flower"},
      {"the card in her hands",
       {{"pomsy3", "normal1"}, {"ruffo2", "normal"}, {"oriko2", "normal"}, {"dalla3", "normal"}},
       "hitFlower",
       {},
       {},
       "hitFlower"},
      {"the group at the table",
       {{"pomsy3", "normal"}, {"ruffo2", "normal"}, {"oriko2", "normal"}, {"dalla3", "normal"}},
       "hitPlace3",
       {"flower"},
       {},
       "hitPlace3"},
      {"Dalla's wish", endGroup, "", {"flower"}, {}, "dalla4"},
      {"the light switch", endGroup, "", {"flower"}, {{"darkPatchMc", 2}, {"lightBtn", 7}}, "lightBtn"},
      {"the door in the dark",
       endGroup,
       "",
       {"flower"},
       {{"darkPatchMc", 3}, {"lightBtn", 9}, {"knockMc", 2}},
       "doorMc"},
      {"the cannon",
       with(endGroup, {"wendo", "normal"}),
       "",
       {"flower"},
       {{"darkPatchMc", 4}, {"lightBtn", 9}, {"doorMc", 2}},
       "cannon"},
  };
  const std::vector<std::string> props = {"ball",       "flowerBowl", "spray1",     "spray2",
                                          "lightMc",    "discoBall1", "discoBall2", "discoBall3",
                                          "discoBall4", "pen",        "scissor",    "remote"};
  for (const auto& m : table) {
    SCOPED_TRACE(m.what);
    scene = rt.library().create("Step4_Quillaby");
    for (const auto& h : hits) engine::findByPath(*scene, h)->setMouseEnabled(h == m.hitOn);
    for (const auto& p : placements) {
      auto c = clip(p);
      std::string label = "blank";
      for (const auto& [name, l] : m.standing)
        if (name == p) label = l;
      c->gotoAndStop(label);
      // Placements that take taps take them on themselves, as the scene sets them, but for
      // pomsy2 in the second visit, which stands as placed.
      const bool standing = label != "blank";
      c->setMouseEnabled(standing);
      if (standing && !(p == "pomsy2" && m.target == "hit")) c->setMouseChildren(false);
      if (!standing) c->setMouseChildren(false);
    }
    for (const auto& name : m.hidden) engine::findByPath(*scene, name)->setVisible(false);
    for (const auto& [name, f] : m.frames) clip(name)->gotoAndStop(f);
    if (m.target == "p1") clip("orangePaper1")->setMouseChildren(true);
    std::vector<std::string> targets = {m.target};
    if (m.target == "ball") targets = props;
    for (const auto& t : targets) {
      const std::string path = t == "hit" ? "pomsy2.hit" : t == "p1" ? "orangePaper1.p1" : t;
      auto e = engine::findByPath(*scene, path);
      ASSERT_TRUE(e) << path;
      const engine::Rect r = e->getBounds(nullptr);
      const engine::Point middle = m.at.value_or(engine::Point{r.x + r.width / 2, r.y + r.height / 2});
      auto got = engine::findPointerTarget(*scene, middle);
      EXPECT_TRUE(got && got->name() == t) << "a tap in the middle of " << path << " reports "
                                           << (got ? "\"" + got->name() + "\"" : std::string("nothing"));
    }
  }
}

}  // namespace
