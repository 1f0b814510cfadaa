// Where the shipped art puts things, as a child sees them: every frame of a scene's hint hand
// points with its fingertip into the tap area of the element its need accepts and over no other
// character's, no open thought bubble covers another character's tap area (their faces are in
// it), and every playing scene lays out its top bar (logo, progress bar, clock, score, pause)
// alike. A new scene is one more row of kScenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "engine/runtime.hpp"

namespace {

using engine::DisplayObject;
using engine::MovieClip;
using engine::Point;
using engine::Rect;

// A character and the scene paths of its tap areas, one for each place it can stand at. A path
// to a whole figure (one that takes taps whole) counts its drawn shape.
struct Character {
  std::string name;
  std::vector<std::string> tapAreas;
};

// A frame of the hint hand: the element the need accepts there, and the characters that are that
// element or are carried to it (their own tap areas may lie under the fingertip as well). A scene
// that shows its characters in turn names in `amid` the tap areas of those who stand while the
// frame can show (left empty: every character's); `at` moves clips to the labels they show then
// (a bird that has flown to a friend).
struct HintFrame {
  int frame;
  std::string target;
  std::vector<std::string> whose;
  std::vector<std::string> amid = {};
  std::vector<std::pair<std::string, std::string>> at = {};
};

// A thought bubble and its character; `movedTo` is a place the scene's code moves it to. A scene
// that shows its characters in turn names in `amid` the tap areas of those who stand while the
// bubble can open there; left empty, the bubble clears every character's.
struct Bubble {
  std::string path;
  std::string whose;
  std::optional<Point> movedTo;
  std::vector<std::string> amid = {};
};

struct SceneArt {
  std::string symbol;
  std::vector<Character> characters;
  std::vector<HintFrame> hints;  // every frame of hand1 after the first, which shows nothing
  std::vector<Bubble> bubbles;
};

// gtest names a scene by its symbol in messages.
void PrintTo(const SceneArt& art, std::ostream* out) { *out << art.symbol; }

// The celebration's figures standing in the room, and seated in the circle.
std::vector<std::string> celebrationRoom() {
  return {"pomsy1", "wendo1", "ruffo1", "oriko1", "dalla1", "teacher1"};
}
std::vector<std::string> celebrationCircle() {
  return {"pomsy3", "wendo2", "ruffo2", "oriko2", "dalla2", "teacher2"};
}

const std::vector<SceneArt>& scenes() {
  static const std::vector<SceneArt> table = {
      {"Step1_Quillaby",
       {{"Pomsy", {"pomsy1.hHit", "pomsy2.hHit"}},
        {"Wendo", {"wendo1.kHit", "wendo2"}},
        {"Ruffo", {"ruffo.jHit"}},
        {"Oriko", {"oriko.aHit"}},
        {"Dalla", {"dalla.mHit"}},
        {"teacher", {"teacher"}}},
       {{2, "hitPlace", {"Wendo", "Pomsy"}},
        {3, "hitPlace1", {"Wendo"}},
        {4, "pomsy1.hHit", {"Pomsy"}},
        {5, "ruffo.jHit", {"Ruffo"}},
        {6, "wendo1.kHit", {"Wendo"}},
        {7, "oriko.aHit", {"Oriko"}},
        {8, "dalla.mHit", {"Dalla"}},
        {9, "teacher", {"teacher"}},
        {10, "paper", {}},
        {11, "hitTable1", {}},
        {12, "hitTable2", {}},
        {13, "hitTable3", {}},
        {14, "hitTable4", {}},
        {15, "paper", {}},
        {16, "teacher", {"teacher"}}},
       {{"bubbleT", "teacher", {}},
        {"bubbleH", "Pomsy", {}},
        {"bubbleK", "Wendo", {}},
        // Where the classroom puts Wendo's bubble while he stands at the front.
        {"bubbleK", "Wendo", Point{353, 307}}}},  // Ruffo's, Oriko's and Dalla's never open here
      {"Step2_Quillaby", {{"Pomsy", {"pomsy"}}, {"Wendo", {"wendo"}}, {"the costume friend", {"hitChar"}}}, {}, {}},
      {"Step3_Quillaby", {}, {}, {}},
      // Pomsy watches the flower card; she takes no taps.
      {"Step5_Quillaby", {}, {{2, "hitLeaf", {}}, {3, "hitSmiley", {}}}, {}},
      // The carnival ride: the class is picked up and put down as one, beside the ride and in
      // its seats; the teacher's bubble moved over the seats is mirrored, which its own test
      // covers (tests/level4).
      {"Step9_Quillaby",
       {{"the class", {"hitAll", "hitPlace"}}},
       {{2, "hitPlace", {"the class"}}, {3, "hitController", {}}, {4, "hitAll", {"the class"}}},
       {{"bubbleT", "the teacher", {}}}},
      // The bus trip: the class seated in the bus, tapped through invisible hit areas. Only
      // Pomsy's and the teacher's bubbles ever open; the friends' stay closed.
      {"Step8_Quillaby",
       {{"Pomsy", {"hitpomsy"}},
        {"Ruffo", {"hitruffo"}},
        {"Oriko", {"hitoriko"}},
        {"Dalla", {"hitdalla"}},
        {"Wendo", {"hitwendo"}},
        {"teacher", {"hitTeacher"}}},
       {{2, "hitBalloon", {}},
        {3, "hitGift", {}},
        {4, "hitruffo", {"Ruffo"}},
        {5, "hitoriko", {"Oriko"}},
        {6, "hitdalla", {"Dalla"}},
        {7, "hitpomsy", {"Pomsy"}},
        {8, "hitwendo", {"Wendo"}}},
       {{"bubbleH", "Pomsy", {}}, {"bubbleT", "teacher", {}}}},
      // The food stall: the customers stand at one place in turn; the hint hand points at the
      // plate, the machine and the trays, and the order bubble (whoever asks) clears them all.
      {"Step10_Quillaby",
       {{"Pomsy", {"pomsy.hit"}},
        {"Ruffo", {"ruffo.hit"}},
        {"Oriko", {"oriko.hit"}},
        {"Wendo", {"wendo.hit"}},
        {"Dalla", {"dalla.hit"}},
        {"teacher", {"teacher.hit"}}},
       {{2, "hitPlate", {}},
        {3, "hitMachine", {}},
        {4, "bun1", {}},
        {5, "lettuce", {}},
        {6, "patti", {}},
        {7, "sauce", {}},
        {8, "bun2", {}},
        {9, "muffin", {}},
        {10, "cream", {}},
        {11, "glass", {}}},
       {{"bubble", "the customer at the stall", {}}}},
      // The party room's placements that take taps (the friends coming in, Pomsy by the wall and
      // Wendo never do). Frames 4 and 6 are never shown; they point at the fan and the switch.
      {"Step4_Quillaby",
       {{"Pomsy", {"pomsy1.hHit", "pomsy2.hit", "pomsy4.hHit"}},
        {"Ruffo", {"ruffo2.jHit", "ruffo3.jHit"}},
        {"Oriko", {"oriko2.aHit", "oriko3.aHit"}},
        {"Dalla", {"dalla2.mHit", "dalla3.mHit", "dalla4.mHit"}}},
       {{2, "hitPlace1", {"Pomsy", "Ruffo", "Oriko", "Dalla"}},
        {3, "hitBowl", {}},
        {4, "fan", {}},
        {5, "hitLight", {}},
        {6, "lightBtn", {}},
        {7, "hitYellow", {}},
        {8, "hitOrange", {}},
        {9, "hitPlace2", {"Pomsy"}},
        {10, "hitFlower1", {}},
        {11, "doorMc", {}},
        {12, "cannon", {}}},
       {// Over Pomsy at the table, with the friends at the table (both visits).
        {"bubbleH", "Pomsy", {}, {"ruffo2.jHit", "oriko2.aHit", "dalla2.mHit", "dalla3.mHit"}},
        // Over Pomsy by the wall (the scene also makes it smaller there).
        {"bubbleH", "Pomsy", Point{360, 128}, {"ruffo2.jHit", "oriko2.aHit", "dalla3.mHit"}},
        {"bubbleM", "Dalla", {}, {"pomsy2.hit", "ruffo2.jHit", "oriko2.aHit"}},
        {"bubbleA", "Oriko", {}, {"pomsy2.hit", "ruffo2.jHit", "dalla2.mHit"}},
        {"bubbleJ", "Ruffo", {}, {"pomsy2.hit", "oriko2.aHit", "dalla2.mHit"}},
        // Where the second half moves them, over the end group.
        {"bubbleM", "Dalla", Point{628, 148}, {"pomsy4.hHit", "ruffo3.jHit", "oriko3.aHit"}},
        {"bubbleA", "Oriko", Point{511, 150}, {"pomsy4.hHit", "ruffo3.jHit", "dalla4.mHit"}},
        {"bubbleJ", "Ruffo", Point{171, 145}, {"pomsy4.hHit", "oriko3.aHit", "dalla4.mHit"}}}},
      // The celebration: the class stands in the room, then sits in the circle, then stands again;
      // the budgie waits by each friend in turn for the rose it brings.
      {"Step6_Quillaby",
       {{"Pomsy", {"pomsy1", "pomsy3"}},
        {"Wendo", {"wendo1", "wendo2"}},
        {"Ruffo", {"ruffo1", "ruffo2"}},
        {"Oriko", {"oriko1", "oriko2"}},
        {"Dalla", {"dalla1", "dalla2"}},
        {"teacher", {"teacher1", "teacher2"}}},
       {{2, "hitTable", {"Pomsy"}, celebrationRoom()},
        {3, "doorMc", {}, celebrationRoom()},
        {4, "budgie", {}, celebrationRoom()},
        {5, "budgie", {}, celebrationRoom(), {{"budgie", "fr_dalla"}}},
        {6, "budgie", {}, celebrationRoom(), {{"budgie", "fr_pomsy"}}},
        {7, "budgie", {}, celebrationRoom(), {{"budgie", "fr_ruffo"}}},
        {8, "budgie", {}, celebrationRoom(), {{"budgie", "fr_wendo"}}},
        {9, "pomsy1", {"Pomsy"}, celebrationRoom()},
        {10, "mobile", {}, celebrationRoom()},
        {11, "hitAll", {"Pomsy", "Wendo", "Ruffo", "Oriko", "Dalla", "teacher"}},
        {12, "hitBox", {}, celebrationCircle()},
        {13, "hitBox1", {}, celebrationCircle()},
        {14, "hitAll", {"Pomsy", "Wendo", "Ruffo", "Oriko", "Dalla", "teacher"}},
        {15, "musicSystem", {}, celebrationRoom()}},
       {{"bubbleH", "Pomsy", {}, celebrationRoom()},
        {"bubbleA", "Oriko", {}, celebrationRoom()},
        {"bubbleM", "Dalla", {}, celebrationRoom()},
        {"bubbleT", "teacher", {}, celebrationRoom()},
        {"bubbleT", "teacher", Point{256, 93}, celebrationRoom()},
        // Where the scene moves them for the game of turns in the circle.
        {"bubbleH", "Pomsy", Point{494, 171}, celebrationCircle()},
        {"bubbleM", "Dalla", Point{576, 170}, celebrationCircle()},
        {"bubbleA", "Oriko", Point{674, 174}, celebrationCircle()},
        {"bubbleT", "teacher", Point{248, 169}, celebrationCircle()},
        {"bubbleJ", "Ruffo", {}, celebrationCircle()},
        {"bubbleK", "Wendo", {}, celebrationCircle()}}},
  };
  return table;
}

// The elements of the top bar, which stand at the same place in every playing scene.
const std::vector<std::string>& topBar() {
  static const std::vector<std::string> names = {"circleLogo", "gameBar", "txtTime", "scoreText", "btnPause"};
  return names;
}

std::string show(const Rect& r) {
  std::ostringstream s;
  s << "[x " << r.x << ".." << r.right() << ", y " << r.y << ".." << r.bottom() << "]";
  return s.str();
}
std::string show(Point p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}

class SceneGeometry : public ::testing::TestWithParam<SceneArt> {
 protected:
  void SetUp() override {
    rt.library().load(QUILLABY_ASSETS_DIR);
    scene = rt.library().create(GetParam().symbol);  // the art alone: plain clips, every figure at frame 1
  }
  std::shared_ptr<DisplayObject> element(const std::string& path) {
    auto e = engine::findByPath(*scene, path);
    if (!e) ADD_FAILURE() << GetParam().symbol << " has no element " << path;
    return e;
  }
  std::shared_ptr<MovieClip> clip(const std::string& path) {
    auto c = std::dynamic_pointer_cast<MovieClip>(element(path));
    if (!c) ADD_FAILURE() << GetParam().symbol << "." << path << " is not a clip";
    return c;
  }
  // Whether a tap at the stage point lands on the tap area: the drawn shape, invisible hit areas
  // included.
  bool inTapArea(const std::string& path, Point p) {
    auto e = element(path);
    return e && e->hitTestPoint(p.x, p.y, true);
  }

  engine::Runtime rt;
  std::shared_ptr<MovieClip> scene;
};

// Every place the fingertip takes while the hand bobs: the origin of the hand's drawing, for
// every frame of the clips that move it.
void fingertips(DisplayObject& o, std::vector<Point>& out) {
  if (o.kind() == DisplayObject::Kind::Shape) {
    out.push_back(o.localToGlobal({0, 0}));
    return;
  }
  if (!o.isContainer()) return;
  auto* mc = dynamic_cast<MovieClip*>(&o);
  const int frames = mc ? mc->totalFrames() : 1;
  for (int f = 1; f <= frames; ++f) {
    if (mc && frames > 1) mc->gotoAndStop(f);
    auto& container = static_cast<engine::DisplayObjectContainer&>(o);
    for (const auto& child : container.childList())
      if (child->visible()) fingertips(*child, out);
  }
}

TEST_P(SceneGeometry, EveryHintFramePointsIntoItsTargetAndAtNoOtherCharacter) {
  const SceneArt& art = GetParam();
  auto hand = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*scene, "hand1"));
  if (!hand) {
    EXPECT_TRUE(art.hints.empty()) << "the table names hint frames, but the scene has no hand1";
    return;
  }
  std::map<int, const HintFrame*> rows;
  for (const auto& h : art.hints) rows[h.frame] = &h;
  for (int frame = 2; frame <= hand->totalFrames(); ++frame) {
    SCOPED_TRACE("hand1 frame " + std::to_string(frame));
    ASSERT_TRUE(rows.count(frame)) << "the scene's table names no target for this frame";
    const HintFrame& row = *rows[frame];
    for (const auto& [path, label] : row.at) clip(path)->gotoAndStop(label);
    hand->gotoAndStop(frame);
    std::vector<Point> tips;
    for (const auto& child : hand->childList()) fingertips(*child, tips);
    ASSERT_FALSE(tips.empty()) << "the frame shows no hand";
    // One message for each thing wrong with the frame, naming the first place of the bob at fault.
    std::map<std::string, std::pair<Point, int>> faults;
    auto fault = [&](const std::string& what, Point tip) {
      auto [it, fresh] = faults.try_emplace(what, tip, 0);
      ++it->second.second;
    };
    for (Point tip : tips) {
      if (!inTapArea(row.target, tip))
        fault("is outside " + row.target + " " + show(element(row.target)->getBounds(nullptr)), tip);
      for (const auto& who : art.characters) {
        if (std::find(row.whose.begin(), row.whose.end(), who.name) != row.whose.end()) continue;
        for (const auto& area : who.tapAreas) {
          if (!row.amid.empty() && std::find(row.amid.begin(), row.amid.end(), area) == row.amid.end()) continue;
          if (inTapArea(area, tip)) fault("is over " + who.name + "'s " + area + ", not " + row.target, tip);
        }
      }
    }
    for (const auto& [what, where] : faults)
      ADD_FAILURE() << "the fingertip " << what << ": at " << show(where.first) << " and " << where.second - 1
                    << " more of the " << tips.size() << " places it bobs through";
    for (const auto& [path, label] : row.at) clip(path)->gotoAndStop(1);
  }
  for (const auto& h : art.hints)
    EXPECT_LE(h.frame, hand->totalFrames()) << "the table names hand1 frame " << h.frame << ", which the art lacks";
}

TEST_P(SceneGeometry, NoOpenBubbleCoversAnotherCharactersTapArea) {
  const SceneArt& art = GetParam();
  for (const auto& b : art.bubbles) {
    SCOPED_TRACE(b.path + (b.movedTo ? " moved to " + show(*b.movedTo) : std::string()));
    auto bubble = clip(b.path);
    ASSERT_TRUE(bubble);
    if (b.movedTo) {
      bubble->setX(b.movedTo->x);
      bubble->setY(b.movedTo->y);
    }
    bubble->gotoAndStop(bubble->totalFrames());  // open and standing
    const Rect covered = bubble->getBounds(nullptr);
    ASSERT_FALSE(covered.empty());
    for (const auto& who : art.characters) {
      if (who.name == b.whose) continue;
      for (const auto& path : who.tapAreas) {
        if (!b.amid.empty() && std::find(b.amid.begin(), b.amid.end(), path) == b.amid.end()) continue;
        // Every point of the tap area, two units apart, that the bubble's drawing covers.
        auto area = element(path);
        const Rect r = area->getBounds(nullptr);
        int covers = 0;
        std::optional<Point> first;
        for (double y = r.y; y <= r.bottom(); y += 2) {
          for (double x = r.x; x <= r.right(); x += 2) {
            if (!covered.contains({x, y}) || !area->hitTestPoint(x, y, true) || !bubble->hitTestPoint(x, y, true))
              continue;
            ++covers;
            if (!first) first = Point{x, y};
          }
        }
        EXPECT_EQ(covers, 0) << b.whose << "'s bubble " << show(covered) << " covers " << who.name << "'s " << path
                             << " " << show(r) << " at " << covers << " points, the first " << show(*first);
      }
    }
  }
}

TEST_P(SceneGeometry, TheTopBarStandsWhereItStandsInTheFirstScene) {
  engine::Runtime first;
  first.library().load(QUILLABY_ASSETS_DIR);
  auto reference = first.library().create(scenes().front().symbol);
  for (const auto& name : topBar()) {
    auto here = engine::findByPath(*scene, name);
    auto there = engine::findByPath(*reference, name);
    ASSERT_TRUE(there) << name;
    if (!here) continue;  // a cut scene shows only part of the bar
    const Rect a = here->getBounds(nullptr);
    const Rect b = there->getBounds(nullptr);
    EXPECT_TRUE(std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5 && std::abs(a.width - b.width) < 0.5 &&
                std::abs(a.height - b.height) < 0.5)
        << name << " stands at " << show(a) << ", in " << scenes().front().symbol << " at " << show(b);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneGeometry, ::testing::ValuesIn(scenes()),
                         [](const ::testing::TestParamInfo<SceneArt>& row) { return row.param.symbol; });

}  // namespace
