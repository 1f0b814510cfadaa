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

TEST_F(PartyRoomArt, HoldsEveryElementTheSceneUses) {
  const std::vector<std::string> names = {
      "pomsy1", "pomsy2", "pomsy3", "pomsy4", "wendo", "ruffo1", "ruffo2", "ruffo3", "dalla1", "dalla2", "dalla3",
      "dalla4", "oriko1", "oriko2", "oriko3", "bubbleH", "bubbleM", "bubbleJ", "bubbleA", "bubbleK", "Dball", "Djodi",
      "DflowerBowl", "Dspray", "DlightMc", "DdiscoBall", "Dpen", "DyellowPaper", "Dpaper", "Dscissor", "Dflower",
      "Dpomsy", "Dremote", "hitPlace", "hitPlace1", "hitBowl", "hitDisco1", "hitDisco2", "hitDisco3", "hitDisco4",
      "hitLight", "hitYellow", "hitOrange", "hitPlace2", "hitFlower", "hitFlower1", "hitPlace3", "ball",
      "flowerBowl", "spray1", "spray2", "lightMc", "discoBall1", "discoBall2", "discoBall3", "discoBall4", "pen",
      "yellowPaper", "scissor", "flower", "remote", "cannon", "doorMc", "knockMc", "fan", "darkPatchMc", "lightBtn",
      "wallLight", "paintMc", "discoBall11", "discoBall22", "discoBall33", "discoBall44", "yellowPaper1",
      "orangePaper1", "orangePaper2", "flower1", "table", "photoAnim", "bigHand", "hand1", "btnPause", "soundPannel",
      "levelUp", "gameBar", "scoreText", "txtTime", "circleLogo"};
  for (const auto& name : names) EXPECT_TRUE(engine::findByPath(*scene, name)) << name;
}

struct Placement {
  std::string name;
  std::vector<std::string> labels;
};

TEST_F(PartyRoomArt, EveryPlacementHasTheLabelsTheSceneMovesItTo) {
  // The story's labels, and the moods the impatience and the drop penalty move to.
  const std::vector<std::string> moods = {"normal", "watch", "tense", "sobbing", "blank"};
  const std::vector<Placement> table = {
      {"pomsy1", {"ballAnim", "pullAnim", "laugh", "lookFriends", "helloAnim"}},
      {"pomsy2", {"thumbsUpAnim", "penAnim", "shockAnim", "helpDiag", "countAnim", "cutAnim", "spreadAnim",
                  "normal1", "tense1", "sobbing1"}},
      {"pomsy3", {"seeDiag", "normal2", "thankAnim", "normal1", "tense1", "sobbing1", "clap"}},
      {"pomsy4", {"lookDalla", "sad", "comediag", "happyAnim", "lookWendo", "endLaugh"}},
      {"wendo", {"comeAnim", "laugh", "thanksAnim"}},
      {"ruffo1", {"comeAnim", "fingerPointAnim", "hiAnim"}},
      {"ruffo2", {"sprayAnim", "niceDiag", "clap"}},
      {"ruffo3", {"lookDalla", "sad", "happyAnim", "lookWendo", "laugh"}},
      {"dalla1", {"comeAnim", "laugh", "hiAnim"}},
      {"dalla2", {"flowerAnim"}},
      {"dalla3", {"niceDiag", "clap"}},
      {"dalla4", {"wishDiag", "sad", "happyAnim", "laugh"}},
      {"oriko1", {"comeAnim", "headTouchAnim", "hiAnim"}},
      {"oriko2", {"sprayAnim", "thinkAnim", "normal1", "watch1", "tense1", "sobbing1", "niceDiag", "clap"}},
      {"oriko3", {"lookDalla", "sad", "remoteAnim", "happyAnim", "lookWendo", "laugh"}},
  };
  for (const auto& p : table) {
    auto c = clip(p.name);
    ASSERT_TRUE(c);
    for (const auto& l : moods) EXPECT_TRUE(c->hasLabel(l)) << p.name << " lacks \"" << l << "\"";
    for (const auto& l : p.labels) EXPECT_TRUE(c->hasLabel(l)) << p.name << " lacks \"" << l << "\"";
    EXPECT_EQ(c->currentLabel(), "normal") << p.name << " starts on its calm pose";
    c->gotoAndStop("blank");
    EXPECT_TRUE(c->childList().empty()) << p.name << " shows nothing at \"blank\"";
  }
}

// A pose clip the scene's code knows by its class: where it plays, the child it plays as, and the
// last frame one of its actions stands on.
struct Pose {
  std::string placement, label, child, symbol;
  int lastActionFrame;
};

TEST_F(PartyRoomArt, UnderEachStoryLabelPlaysItsClassLongEnoughForItsActions) {
  const std::vector<Pose> table = {
      {"pomsy1", "ballAnim", "ballAnim", "Babyputting_ball_721", 13},
      {"pomsy1", "pullAnim", "innerPomsy", "Babypulling_rope_723", 18},
      {"pomsy1", "helloAnim", "innerPomsy", "Baby_step2d1_725", 9},
      {"pomsy2", "thumbsUpAnim", "innerPomsy", "Babythumbsup_644", 18},
      {"pomsy2", "penAnim", "innerPomsy", "Babymakingsmiley_645", 34},
      {"pomsy2", "shockAnim", "innerPomsy", "Babyshoking_640", 11},
      {"pomsy2", "helpDiag", "innerPomsy", "Babystep2d3_655", 32},
      {"pomsy2", "countAnim", "innerPomsy", "Babystep2d4_656", 20},
      {"pomsy2", "cutAnim", "innerPomsy", "Babycutting_paper_658", 23},
      {"pomsy2", "spreadAnim", "innerPomsy", "Babypapertrow_662", 14},
      {"pomsy3", "seeDiag", "innerPomsy", "Babystep2d5_670", 23},
      {"pomsy3", "thankAnim", "innerPomsy", "Babystep2d6_671", 18},
      {"pomsy4", "comediag", "innerPomsy", "Babythumb_clap_673", 30},
      {"pomsy4", "happyAnim", "innerPomsy", "Babystep2d7_674", 9},
      {"oriko1", "comeAnim", "innerOriko", "Mc_oriko_in_698", 5},
      {"oriko1", "hiAnim", "innerOriko", "Japni_step_2d1_699", 9},
      {"oriko2", "thinkAnim", "innerOriko", "Japni_step2d2_585", 25},
      {"oriko2", "sprayAnim", "innerOriko", "Japni_step2spraycopy_583", 2},
      {"oriko2", "niceDiag", "innerOriko", "Japni_nice_586", 9},
      {"oriko3", "remoteAnim", "innerOriko", "Japni_remoteon_588", 19},
      {"ruffo2", "sprayAnim", "innerRuffo", "Mc_Ulbrostep2spray_554", 2},
      {"dalla4", "wishDiag", "innerDalla", "teffastep2d2_629", 53},
      {"wendo", "comeAnim", "innerWendo", "wendo_in_709", 5},
      {"wendo", "thanksAnim", "innerWendo", "wendostep2d1_710", 21},
  };
  for (const auto& p : table) {
    SCOPED_TRACE(p.placement + " at \"" + p.label + "\"");
    auto holder = clip(p.placement);
    ASSERT_TRUE(holder);
    holder->gotoAndStop(p.label);
    auto pose = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*holder, p.child));
    ASSERT_TRUE(pose) << "no child " << p.child;
    EXPECT_EQ(pose->symbolName(), p.symbol);
    EXPECT_GE(pose->totalFrames(), p.lastActionFrame);
  }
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
      {"Babyclap_643", 9},          {"Babyhappysit_718", 13},      {"Babylaughcopy_636", 5},
      {"Japni_clapcopy2_696", 5},   {"Mc_Ulbrolaughcopy_541", 5},  {"Mc_Ulbrotensecopy_543", 11},
      {"wendoclapcopy_708", 9},     {"wendosobcopy_707", 11}};
  for (const auto& [name, last] : table) {
    auto pose = rt.library().create(name);
    ASSERT_TRUE(pose) << name;
    EXPECT_GE(pose->totalFrames(), last) << name;
    auto hand = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*pose, "hand"));
    ASSERT_TRUE(hand) << name << " has no hand";
    EXPECT_EQ(hand->totalFrames(), 2) << name;
  }
}

TEST_F(PartyRoomArt, BubblesStandAtCanActAndShowEveryNeed) {
  const std::vector<std::tuple<std::string, int, std::vector<std::string>>> table = {
      {"bubbleH", 4, {"wantBall", "pickUs", "placeLights", "placeDisco", "wantPen", "switchOffFan", "placeYellow",
                      "wantScissor", "clickMe", "wantFlower", "pickMe", "dropFlower", "pickUs1"}},
      {"bubbleM", 4, {"wantBowl", "clickMe"}},
      {"bubbleJ", 4, {"wantSpray", "lightOff"}},
      {"bubbleA", 4, {"wantSpray", "fanOn", "wantRemote"}},
      {"bubbleK", 3, {}}};
  for (const auto& [name, stop, needs] : table) {
    auto bubble = clip(name);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->totalFrames(), stop) << name;
    bubble->gotoAndStop("canAct");
    EXPECT_EQ(bubble->currentFrame(), stop) << name;
    bubble->gotoAndStop(1);
    EXPECT_EQ(bubble->currentLabel(), "") << name << " is closed on frame 1";
    auto hint = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*bubble, "hint"));
    ASSERT_TRUE(hint) << name;
    for (const auto& need : needs) EXPECT_TRUE(hint->hasLabel(need)) << name << ".hint lacks " << need;
  }
}

TEST_F(PartyRoomArt, TheClipsTheSceneMovesByFrameHaveTheirFramesAndChildren) {
  const std::vector<std::pair<std::string, int>> frames = {
      {"hand1", 12},       {"doorMc", 2},      {"knockMc", 2},      {"fan", 2},         {"darkPatchMc", 4},
      {"wallLight", 2},    {"paintMc", 2},     {"orangePaper1", 3}, {"orangePaper2", 8}, {"lightBtn", 9},
      {"cannon", 19},      {"Dpomsy", 2},      {"yellowPaper", 2},  {"yellowPaper1", 2}, {"gameBar", 100}};
  for (const auto& [name, n] : frames) {
    auto c = clip(name);
    ASSERT_TRUE(c);
    EXPECT_GE(c->totalFrames(), n) << name;
  }
  auto knock = clip("knockMc");
  knock->gotoAndStop(2);
  auto knocking = std::dynamic_pointer_cast<MovieClip>(knock->childList().empty() ? nullptr : knock->childList()[0]);
  ASSERT_TRUE(knocking);
  EXPECT_EQ(knocking->symbolName(), "knock_535");
  EXPECT_GE(knocking->totalFrames(), 2);

  auto paint = clip("paintMc");
  paint->gotoAndStop(2);
  EXPECT_TRUE(engine::findByPath(*paint, "mc"));

  auto orange = clip("orangePaper1");
  orange->gotoAndStop(2);
  auto blowing = std::dynamic_pointer_cast<MovieClip>(orange->childList().empty() ? nullptr : orange->childList()[0]);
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
  std::string hitOn;
  std::vector<std::string> hidden;
  std::vector<std::pair<std::string, int>> frames;
  std::string target;  // tapped in its middle (or at `at`), it reports its own name
  std::optional<engine::Point> at = {};
};

TEST_F(PartyRoomArt, NothingThatTakesThePointerCoversATapTarget) {
  const std::vector<std::string> placements = {"pomsy1", "pomsy2", "pomsy3", "pomsy4", "wendo",  "ruffo1", "ruffo2",
                                               "ruffo3", "dalla1", "dalla2", "dalla3", "dalla4", "oriko1", "oriko2",
                                               "oriko3"};
  const std::vector<std::string> hits = {"hitPlace",  "hitPlace1", "hitBowl",   "hitDisco1", "hitDisco2",
                                         "hitDisco3", "hitDisco4", "hitLight",  "hitYellow", "hitOrange",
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
      {"the group at the opening", {{"pomsy1", "normal"}, {"ruffo1", "normal"}, {"oriko1", "normal"},
                                    {"dalla1", "normal"}}, "hitPlace", {}, {}, "hitPlace"},
      {"Pomsy at the opening", {{"pomsy1", "normal"}}, "", {}, {}, "pomsy1"},
      {"every prop at the opening", {{"pomsy1", "normal"}}, "", {}, {}, "ball"},
      {"the fan", firstTable, "", {}, {}, "fan"},
      {"the fan running", with(firstTable, {"pomsy2", "shockAnim"}), "", {}, {{"fan", 2}}, "fan"},
      {"the running fan's blades", with(firstTable, {"pomsy2", "shockAnim"}), "", {}, {{"fan", 2}}, "fan",
       engine::Point{622, 386}},
      {"Pomsy's spot (first visit)", firstTable, "", {}, {}, "hit"},
      {"a paper piece", firstTable, "", {}, {{"orangePaper1", 3}}, "p1"},
      {"Pomsy's spot as placed (second visit)", secondTable, "", {}, {}, "hit"},
      {"the card back from the mini game", secondTable, "", {}, {}, "flower"},
      {"the card in her hands", {{"pomsy3", "normal1"}, {"ruffo2", "normal"}, {"oriko2", "normal"},
                                 {"dalla3", "normal"}}, "hitFlower", {}, {}, "hitFlower"},
      {"the group at the table", {{"pomsy3", "normal"}, {"ruffo2", "normal"}, {"oriko2", "normal"},
                                  {"dalla3", "normal"}}, "hitPlace3", {"flower"}, {}, "hitPlace3"},
      {"Dalla's wish", endGroup, "", {"flower"}, {}, "dalla4"},
      {"the light switch", endGroup, "", {"flower"}, {{"darkPatchMc", 2}, {"lightBtn", 7}}, "lightBtn"},
      {"the door in the dark", endGroup, "", {"flower"}, {{"darkPatchMc", 3}, {"lightBtn", 9}, {"knockMc", 2}},
       "doorMc"},
      {"the cannon", with(endGroup, {"wendo", "normal"}), "", {"flower"},
       {{"darkPatchMc", 4}, {"lightBtn", 9}, {"doorMc", 2}}, "cannon"},
  };
  const std::vector<std::string> props = {"ball",       "flowerBowl", "spray1",     "spray2", "lightMc",
                                          "discoBall1", "discoBall2", "discoBall3", "discoBall4", "pen",
                                          "scissor",    "remote"};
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
