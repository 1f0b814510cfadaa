// What the celebration's code finds in its art (assets/levels/level3/celebration.json): every
// element of the scene on both of its frames, every label of each placement and bird, the pose
// clip that plays under a label with the frames its actions stand on, the wrist clips that show
// the friendship band, the children that clips hold, and the tap targets that nothing covering
// them takes from the pointer. The art is built alone here: plain clips, no scene code.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "engine/runtime.hpp"
#include "scene_art.hpp"

namespace {

using engine::DisplayObject;
using engine::MovieClip;

class CelebrationArt : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.library().loadOnFirstUse(QUILLABY_ASSETS_DIR);
    fresh();
  }
  void fresh() {
    scene = rt.library().create("Step6_Quillaby");
    ASSERT_TRUE(scene);
  }
  std::shared_ptr<DisplayObject> element(const std::string& path) {
    auto e = engine::findByPath(*scene, path);
    EXPECT_TRUE(e) << "Step6_Quillaby has no element " << path;
    return e;
  }
  std::shared_ptr<MovieClip> clip(const std::string& path) {
    auto c = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*scene, path));
    EXPECT_TRUE(c) << "Step6_Quillaby has no clip " << path;
    return c;
  }
  // The pose clip a placement shows under a label.
  std::shared_ptr<MovieClip> poseUnder(const std::string& placement, const std::string& label) {
    auto holder = clip(placement);
    if (!holder) return nullptr;
    holder->gotoAndStop(label);
    return std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*holder, "pose"));
  }
  engine::Runtime rt;
  std::shared_ptr<MovieClip> scene;
};

// Shared by the element test, the wrist test and the tap test. A placement left out here would not
// be set to "blank" between the moments of the tap test, nor have its wrists looked at.
const std::vector<std::string>& placements() {
  static const std::vector<std::string> names = {"pomsy1", "pomsy2",   "pomsy3",  "wendo1", "wendo2",
                                                 "ruffo1", "ruffo2",   "oriko1",  "oriko2", "dalla1",
                                                 "dalla2", "teacher1", "teacher2"};
  return names;
}

// (Its elements on frame 1, the labels of its placements, the poses under them, the bubbles and
// the frames of the clips the scene moves by number are checked with the other main scenes' in
// scene_art_test.cpp.)
TEST_F(CelebrationArt, HoldsEveryElementTheSceneUsesOnBothFrames) {
  // Every element of the room, which the table checks on frame 1.
  const std::vector<std::string>& both = scene_art::caseOf("Step6_Quillaby").elements;
  const std::vector<std::string> closeUp = {"closeUp",      "dice",         "dice1",        "dice2",
                                            "dice3",        "dice4",        "popMc",        "popMc.glass1",
                                            "popMc.glass2", "popMc.glass3", "popMc.glass4", "popMc1"};
  EXPECT_EQ(scene->totalFrames(), 2);
  for (const auto& name : closeUp)
    EXPECT_FALSE(engine::findByPath(*scene, name)) << name << " shows in the room";
  // The room keeps its state across the close-up: the same objects on frame 2, where they were moved.
  auto door = clip("doorMc");
  door->gotoAndStop(2);
  auto bubble = clip("bubbleH");
  bubble->setX(494);
  scene->gotoAndStop(2);
  for (const auto& name : both) EXPECT_TRUE(engine::findByPath(*scene, name)) << name << " on frame 2";
  for (const auto& name : closeUp) EXPECT_TRUE(engine::findByPath(*scene, name)) << name << " on frame 2";
  scene->gotoAndStop(1);
  EXPECT_EQ(clip("doorMc"), door);
  EXPECT_EQ(clip("doorMc")->currentFrame(), 2);
  EXPECT_EQ(clip("bubbleH")->x(), 494);
  for (const auto& name : closeUp)
    EXPECT_FALSE(engine::findByPath(*scene, name)) << name << " stays in the room";
}

TEST_F(CelebrationArt, TheBirdsDropTheRosesAndTheChitNamesEachChild) {
  for (const char* drop :
       {"orikoRoseAnim", "dallaRoseAnim", "pomsyRoseAnim", "ruffoRoseAnim", "wendoRoseAnim"}) {
    auto pose = poseUnder("budgie", drop);
    ASSERT_TRUE(pose) << drop;
    EXPECT_EQ(pose->symbolName(), "Birdonly_rosedrop_1069") << drop;
    EXPECT_GE(pose->totalFrames(), 13) << drop;
    // Its beak shows the rose of roseFrame on frames 1 and 2, up to the thirteenth of a second play.
    for (int f : {1, 2}) {
      pose->gotoAndStop(f);
      auto lip = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*pose, "lip"));
      ASSERT_TRUE(lip) << drop << " frame " << f;
      EXPECT_GE(lip->totalFrames(), 13);
    }
  }
  auto flying = poseUnder("budgie", "fr_wendo");
  ASSERT_TRUE(flying);
  EXPECT_TRUE(engine::findByPath(*flying, "lip"));
  // The chit the teacher reads shows each child's name.
  auto praise = poseUnder("teacher2", "praiseAnim");
  auto chit = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*praise, "txtMc"));
  ASSERT_TRUE(chit);
  for (const char* who : {"dalla", "pomsy", "wendo", "ruffo", "oriko"})
    EXPECT_TRUE(chit->hasLabel(who)) << who;
}

TEST_F(CelebrationArt, EveryPoseOfAChildShowsTheBandOnTheWrist) {
  // Counts the poses really looked at. Without it the test would pass with nothing checked if the
  // name "pose" vanished from the art, because a frame without a pose is skipped.
  int poses = 0;
  for (const auto& name : placements()) {
    // rfind with position 0 can match only at the start, so this is a prefix test. It leaves out
    // teacher1 and teacher2, of whom no band is asked.
    if (name.rfind("teacher", 0) == 0) continue;
    auto holder = clip(name);
    ASSERT_TRUE(holder);
    // Goes by frame number and not by label, so a pose is checked even when no other test lists
    // its label. Frames count from 1.
    for (int f = 1; f <= holder->totalFrames(); ++f) {
      holder->gotoAndStop(f);
      auto pose = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*holder, "pose"));
      if (!pose) continue;  // "blank"
      ++poses;
      SCOPED_TRACE(name + " at \"" + holder->currentLabel() + "\" (" + pose->symbolName() + ")");
      // Every child's pose needs the clip "hand". The poses of dalla1 and dalla2 need "band" as
      // well, so two wrists are checked on them.
      std::vector<std::string> wrists = {"hand"};
      if (name.rfind("dalla", 0) == 0) wrists.emplace_back("band");
      for (const auto& wrist : wrists) {
        auto w = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*pose, wrist));
        ASSERT_TRUE(w) << "no " << wrist;
        EXPECT_EQ(w->totalFrames(), 2);
        // Read before the move to frame 2, while the clip still stands where the pose starts it.
        // The bare wrist must be an empty frame, so that the band shows only once code moves the
        // clip on.
        EXPECT_TRUE(w->childList().empty()) << wrist << " is bare on frame 1";
        w->gotoAndStop(2);
        EXPECT_FALSE(w->childList().empty()) << wrist << " shows no band on frame 2";
      }
    }
  }
  // Over eleven children this asks for more than nine poses each on average, so losing a large
  // part of them is noticed even though each pose that is left passes.
  EXPECT_GT(poses, 100);
  // Dalla beside Pomsy, tying her band and wishing her a happy Quillaby, shows hers too.
  for (const char* label : {"bandAnim", "wishAnim"}) {
    auto pose = poseUnder("pomsy1", label);
    ASSERT_TRUE(pose);
    // The figure of Dalla inside Pomsy's pose is not looked up by name. It is recognised by what
    // it holds: a direct child with both "band" and "hand". Pomsy's own "hand" does not count, as
    // it lies in the pose itself and not in one of its children.
    bool found = false;
    for (const auto& child : pose->childList()) {
      auto dalla = std::dynamic_pointer_cast<MovieClip>(child);
      if (dalla && engine::findByPath(*dalla, "band") && engine::findByPath(*dalla, "hand")) found = true;
    }
    EXPECT_TRUE(found) << "Dalla in Pomsy's " << label << " has no wrist clips";
  }
}

TEST_F(CelebrationArt, TheClipsTheSceneMovesHaveTheirChildren) {
  EXPECT_EQ(clip("box1")->symbolName(), "boxshke_1052");
  EXPECT_EQ(clip("phootZoom")->symbolName(), "Mc_phon_1121");
  // The knocking is the party room's clip.
  auto knock = clip("knockMc");
  knock->gotoAndStop(2);
  ASSERT_FALSE(knock->childList().empty());
  auto knocking = std::dynamic_pointer_cast<MovieClip>(knock->childList()[0]);
  ASSERT_TRUE(knocking);
  EXPECT_EQ(knocking->symbolName(), "knock_535");
  // The music system shakes through its child mc on frame 1.
  auto music = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*scene, "musicSystem.mc"));
  ASSERT_TRUE(music);
  EXPECT_EQ(music->symbolName(), "musicshake_1101");
  EXPECT_GE(music->totalFrames(), 14);
  // The phone call: six talking figures and the caption box, each figure silent (1) or speaking (2).
  auto zoom = clip("phootZoom");
  zoom->gotoAndStop(10);
  for (const char* who : {"lirra", "pomsy", "ruffo", "oriko", "dalla", "wendo"}) {
    SCOPED_TRACE(who);
    auto figure = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*zoom, who));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->totalFrames(), 2);
    auto mc = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*figure, "mc"));
    ASSERT_TRUE(mc);
    figure->gotoAndStop(2);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*figure, "mc")), mc)
        << "mc is made anew";
    EXPECT_TRUE(mc->hasLabel("normal"));
    EXPECT_TRUE(mc->hasLabel("diagAnim"));
    const bool second = std::string(who) == "lirra" || std::string(who) == "pomsy";
    EXPECT_EQ(mc->hasLabel("diagAnim1"), second);
  }
  const std::vector<std::tuple<std::string, std::string, std::string, int>> lines = {
      {"lirra", "diagAnim", "J_step2Happqb_1135", 25},
      {"lirra", "diagAnim1", "J_step2Happqbcopy_1136", 25},
      {"pomsy", "diagAnim", "Babyhappyqlbytherphon_1141", 26},
      {"pomsy", "diagAnim1", "Babyhappyqlbytherphoncopy_1142", 26},
      {"oriko", "diagAnim", "Japni_happyqlbyphon_1147", 25}};
  for (const auto& [who, label, cls, last] : lines) {
    auto mc = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*zoom, who + ".mc"));
    ASSERT_TRUE(mc);
    mc->gotoAndStop(label);
    auto line = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*mc, "pose"));
    ASSERT_TRUE(line) << who << " at " << label;
    EXPECT_EQ(line->symbolName(), cls);
    EXPECT_GE(line->totalFrames(), last);
  }
  auto caption = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*zoom, "txtMc.mc"));
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->totalFrames(), 4);
  // The dice close-up, on the scene's frame 2.
  scene->gotoAndStop(2);
  auto dice = clip("dice");
  ASSERT_TRUE(dice);
  EXPECT_EQ(dice->symbolName(), "Mc_dice_1206");
  EXPECT_EQ(dice->totalFrames(), 3);
  EXPECT_TRUE(engine::findByPath(*dice, "mc"));
  for (const auto& [f, cls, last] : std::vector<std::tuple<int, std::string, int>>{
           {2, "dicedrop1_1208", 27}, {3, "dicerotret_1210", 20}}) {
    dice->gotoAndStop(f);
    ASSERT_EQ(dice->childList().size(), 2u) << "frame " << f;  // the clip and its tap area
    auto inner = std::dynamic_pointer_cast<MovieClip>(dice->childList()[0]);
    ASSERT_TRUE(inner) << "frame " << f;
    EXPECT_EQ(inner->symbolName(), cls);
    EXPECT_GE(inner->totalFrames(), last);
  }
  for (int k = 1; k <= 4; ++k) {
    auto glass = clip("popMc.glass" + std::to_string(k));
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->symbolName(), "glasssssss_1200");
    EXPECT_GE(glass->totalFrames(), 14);
    glass->gotoAndStop("fr_cnt");
    EXPECT_GT(glass->currentFrame(), 2);
    EXPECT_LT(glass->currentFrame(), 14);
    EXPECT_TRUE(element("dice" + std::to_string(k)));
  }
  auto card = clip("popMc1");
  for (const char* who : {"dalla", "pomsy", "wendo", "ruffo", "oriko"})
    EXPECT_TRUE(card->hasLabel(who)) << who;
}

// The scene as the story has it at one moment: the placements standing at a label (every other
// "blank"), the bird's label, the one hit area switched on, what is hidden, clips at frames; the
// targets, each tapped in its middle, report their own names.
struct Moment {
  std::string what;
  std::vector<std::pair<std::string, std::string>> standing;
  std::string budgie = "blank";
  // At most one of the five hit areas is on in a moment. A name that matches none of them leaves
  // them all off.
  std::string hitOn = "";
  std::vector<std::string> shown = {};  // of box1, roses (hidden as the visits set up)
  std::vector<std::pair<std::string, int>> frames = {};
  // Names as a tap reports them, not paths: a glass is written "glass1" and gets its "popMc." when
  // it is looked up.
  std::vector<std::string> targets = {};
  // Left out by the rows set in the room. Only the die and the glasses are tapped on the scene's
  // frame 2.
  int sceneFrame = 1;
};

TEST_F(CelebrationArt, NothingThatTakesThePointerCoversATapTarget) {
  // Pairs each name with the same label, so all("normal", circle) gives six pairs, from pomsy3 to
  // teacher2.
  auto all = [](const std::string& label, const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& n : names) out.emplace_back(n, label);
    return out;
  };
  const std::vector<std::string> room = {"pomsy1", "oriko1", "dalla1", "ruffo1", "wendo1"};
  const std::vector<std::string> circle = {"pomsy3", "wendo2", "ruffo2", "oriko2", "dalla2", "teacher2"};
  // The five children of the room at one label and teacher1 at another, as the teacher's labels
  // are not the children's: "normal2", for one, is not asked of pomsy1.
  auto withTeacher = [&](const std::string& label, const std::string& teacher) {
    auto v = all(label, room);
    v.emplace_back("teacher1", teacher);
    return v;
  };
  // Each row sets what might lie over its targets as well as the targets. At the knock, for
  // example, five children stand in the room and knockMc is on frame 2, and a tap on the door must
  // still report "doorMc".
  const std::vector<Moment> table = {
      {"the first visit", all("normal", room), "blank", "", {}, {}, room},
      {"Pomsy carried to the table",
       all("normal", {"oriko1", "dalla1", "ruffo1", "wendo1"}),
       "blank",
       "hitTable",
       {},
       {},
       {"hitTable"}},
      {"the knock at the door", all("normal", room), "blank", "", {}, {{"knockMc", 2}}, {"doorMc"}},
      {"the birds have come",
       withTeacher("normal", "normal"),
       "normal",
       "",
       {},
       {{"doorMc", 2}},
       {"budgie", "teacher1", "pomsy1"}},
      {"the budgie by Dalla",
       withTeacher("normal1", "normal"),
       "fr_dalla",
       "",
       {},
       {{"doorMc", 2}},
       {"budgie"}},
      {"the budgie by Pomsy",
       withTeacher("normal1", "normal"),
       "fr_pomsy",
       "",
       {},
       {{"doorMc", 2}},
       {"budgie"}},
      {"the budgie by Ruffo",
       withTeacher("normal1", "normal"),
       "fr_ruffo",
       "",
       {},
       {{"doorMc", 2}},
       {"budgie"}},
      {"the budgie by Wendo",
       withTeacher("normal1", "normal"),
       "fr_wendo",
       "",
       {},
       {{"doorMc", 2}},
       {"budgie"}},
      {"the phone rings",
       withTeacher("normal1", "normal2"),
       "blank",
       "",
       {},
       {{"doorMc", 2}, {"mobile", 2}},
       {"mobile", "pomsy1"}},
      {"the class to the circle",
       withTeacher("normal1", "normal2"),
       "blank",
       "hitAll",
       {},
       {{"doorMc", 2}},
       {"hitAll"}},
      {"the box for the teacher", all("normal", circle), "blank", "", {"roses"}, {{"doorMc", 2}}, {"box"}},
      {"the box carried", all("normal", circle), "blank", "hitBox", {"roses"}, {{"doorMc", 2}}, {"hitBox"}},
      {"the game of turns",
       all("normal", circle),
       "blank",
       "",
       {"roses", "box1"},
       {{"doorMc", 2}},
       {"box1", "pomsy3", "wendo2", "ruffo2", "oriko2", "dalla2", "teacher2"}},
      {"the box put aside",
       all("normal", circle),
       "blank",
       "hitBox1",
       {"roses"},
       {{"doorMc", 2}},
       {"hitBox1"}},
      {"the class back to the room",
       all("normal", circle),
       "blank",
       "hitAll",
       {"roses"},
       {{"doorMc", 2}},
       {"hitAll"}},
      {"the music system",
       withTeacher("normal", "normal"),
       "blank",
       "",
       {"roses"},
       {{"doorMc", 2}},
       {"musicSystem", "teacher1", "oriko1", "dalla1", "ruffo1", "wendo1"}},
      {"the band's place (never switched on)", all("normal", room), "blank", "hitBand", {}, {}, {"hitBand"}},
      {"the die", all("normal", circle), "blank", "", {"roses"}, {}, {"dice"}, 2},
      {"the glasses",
       all("normal", circle),
       "blank",
       "",
       {"roses"},
       {},
       {"glass1", "glass2", "glass3", "glass4"},
       2},
  };
  const std::vector<std::string> hits = {"hitTable", "hitAll", "hitBox", "hitBox1", "hitBand"};
  for (const auto& m : table) {
    SCOPED_TRACE(m.what);
    // A new scene for each row, so no hidden box, switched-off area or moved clip carries over
    // from the row before.
    fresh();
    // Sets all five, on or off, so the result does not depend on how the art leaves them. An area
    // left on could take the tap from whatever lies under it.
    for (const auto& h : hits) element(h)->setMouseEnabled(h == m.hitOn);
    for (const auto& p : placements()) {
      auto c = clip(p);
      // A placement the row does not name goes to "blank", so a row lists only who is present.
      std::string label = "blank";
      for (const auto& [name, l] : m.standing)
        if (name == p) label = l;
      c->gotoAndStop(label);
      c->setMouseEnabled(label != "blank");
      // With its children shut out of the pointer, a tap on a hand or a face reports the placement
      // itself. Otherwise the name compared below could be that of some inner clip.
      c->setMouseChildren(false);
    }
    clip("budgie")->gotoAndStop(m.budgie);
    clip("budgie")->setMouseEnabled(m.budgie != "blank");
    for (const char* bird : {"pibbo", "budgie1", "pibbo1"}) {
      // pibbo is drawn whenever the budgie is, in case it lies in the way, but takes no pointer.
      // The other two birds stay at "blank" in each moment.
      clip(bird)->gotoAndStop(std::string(bird) == "pibbo" && m.budgie != "blank" ? "normal" : "blank");
      clip(bird)->setMouseEnabled(false);
    }
    // Hidden first and then shown by name, so a row has to ask for them. Showing before hiding
    // would undo what the row asks for.
    for (const char* hidden : {"box1", "roses"}) element(hidden)->setVisible(false);
    for (const auto& name : m.shown) element(name)->setVisible(true);
    // The two boxes take turns: when box1 is shown, box goes. In the game of turns box1 is the
    // target and box is hidden, while a row with only the roses keeps box in view.
    if (std::find(m.shown.begin(), m.shown.end(), "box1") != m.shown.end()) element("box")->setVisible(false);
    for (const auto& [name, f] : m.frames) clip(name)->gotoAndStop(f);
    // Comes after the room has been set up, and what was set there holds on frame 2, because the
    // scene keeps the same objects on both frames. The targets are looked up after it, as the die
    // and the glasses exist only there.
    if (m.sceneFrame == 2) scene->gotoAndStop(2);
    for (const auto& t : m.targets) {
      const std::string path = t.rfind("glass", 0) == 0 ? "popMc." + t : t;
      auto e = element(path);
      ASSERT_TRUE(e) << path;
      // The bounds are taken at the target's present frame, after the set-up. Their middle goes
      // straight to findPointerTarget: a box at 100, 50 of size 40 by 20 is tapped at 120, 60.
      // Only this one point is tried, so a cover over an edge alone is not noticed.
      const engine::Rect r = e->getBounds(nullptr);
      const engine::Point middle{r.x + r.width / 2, r.y + r.height / 2};
      auto got = engine::findPointerTarget(*scene, middle);
      // Compared with the target's name, not its path. An empty result fails too, and the message
      // tells which element took the tap, which shows what lies on top.
      EXPECT_TRUE(got && got->name() == t)
          << "a tap in the middle of " << path << " (" << middle.x << ", " << middle.y << ") reports "
          << (got ? "\"" + got->name() + "\"" : std::string("nothing"));
    }
  }
}

// The band-making game's own drop places, on its art: each reports its name when switched on.
TEST(BandGameArt, ItsDropPlacesReportTheirNames) {
  engine::Runtime rt;
  rt.library().loadOnFirstUse(QUILLABY_ASSETS_DIR);
  auto scene = rt.library().create("Step7_Quillaby");
  ASSERT_TRUE(scene);
  const std::vector<std::string> places = {"hitPlace", "hitBand", "hitFood"};
  for (const auto& name : places) {
    // One at a time, as the game switches them on.
    for (const auto& other : places) engine::findByPath(*scene, other)->setMouseEnabled(other == name);
    auto e = engine::findByPath(*scene, name);
    ASSERT_TRUE(e) << name;
    const engine::Rect r = e->getBounds(nullptr);
    auto got = engine::findPointerTarget(*scene, {r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_TRUE(got && got->name() == name) << "a tap in the middle of " << name << " reports "
                                            << (got ? "\"" + got->name() + "\"" : std::string("nothing"));
  }
}

}  // namespace
