// Where the shipped art puts things, as a child sees them: every frame of a scene's hint hand
// points with its fingertip into the tap area of the element its need accepts and over no other
// character's, no open thought bubble covers another character's tap area (their faces are in
// it), and every playing scene lays out its top bar (logo, progress bar, clock, score, pause)
// alike. Beside that, for what a child is asked to tap: a tap at the middle of the drawn thing a
// hint hand frame or a bubble names reaches its tap target, every hint hand frame and every
// element of the top bar and the level-up panel lies wholly on the stage, and no carried image
// is drawn over the hint hand. A new scene is one more row of scenes().

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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
using engine::DisplayObjectPtr;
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

// A clip shown at one of its labels (or a frame number) while something is asked; kHidden hides
// the element (the scene shows it only later).
using Shown = std::pair<std::string, std::string>;
const std::string kHidden = "(hidden)";

// What a hint asks the child to tap: by a hint hand frame ("hand1 3") or a bubble's picture
// ("bubbleM wantBowl"), the tap target, and the drawn thing the child sees there: the target
// itself when it is what is drawn (left empty), or a figure, the table, a place on the wall when
// the target is an invisible hit area. A drop place takes the drop when the pointer is within its
// bounds, as the scenes' drop tests read it; a tap goes to what the pointer's dispatch finds.
struct Ask {
  std::string by;
  std::string target;
  std::string picture = {};
  bool drop = false;
  std::vector<Shown> at = {};
};

// A scene element that must lie wholly on the stage, with the clips shown while it is there.
struct OnStage {
  std::string path;
  std::vector<Shown> at = {};
};

struct SceneArt {
  std::string symbol;
  std::vector<Character> characters;
  std::vector<HintFrame> hints;  // every frame of hand1 after the first, which shows nothing
  std::vector<Bubble> bubbles;
  std::vector<Ask> asks = {};  // every hand1 frame's target, and what the bubbles ask for
  // The hit areas the scene switches off as it starts, until a need asks for them.
  std::vector<std::string> offAtStart = {};
  std::vector<OnStage> onStage = {};  // besides the hint hand, the top bar and the panel
};

// gtest names a scene by its symbol in messages.
void PrintTo(const SceneArt& art, std::ostream* out) {
  *out << art.symbol;
}

// The celebration's figures standing in the room, and seated in the circle.
std::vector<std::string> celebrationRoom() {
  return {"pomsy1", "wendo1", "ruffo1", "oriko1", "dalla1", "teacher1"};
}
std::vector<std::string> celebrationCircle() {
  return {"pomsy3", "wendo2", "ruffo2", "oriko2", "dalla2", "teacher2"};
}

// Placements standing empty (at "blank") while the scene shows its characters elsewhere.
std::vector<Shown> blank(std::initializer_list<const char*> placements) {
  std::vector<Shown> at;
  for (const char* p : placements) at.emplace_back(p, "blank");
  return at;
}
// The party room's acts: the opening group in front of the table, the friends behind it with
// Pomsy beside it, and the end group.
std::vector<Shown> partyRoomAtTheTable() {
  return blank({"pomsy1", "ruffo1", "oriko1", "dalla1", "pomsy4"});
}
std::vector<Shown> partyRoomBeforeThePile() {
  auto at = partyRoomAtTheTable();
  at.emplace_back("orangePaper2", kHidden);
  return at;
}
std::vector<Shown> partyRoomEndGroup() {
  return blank({"pomsy1", "ruffo1", "oriko1", "dalla1", "pomsy2", "ruffo2", "oriko2", "dalla2", "dalla3"});
}
// The celebration's class seated in the circle: the standing figures are blank.
std::vector<Shown> celebrationSeated() {
  return blank({"pomsy1", "wendo1", "ruffo1", "oriko1", "dalla1", "teacher1"});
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
        {"bubbleK", "Wendo", Point{353, 307}}},  // Ruffo's, Oriko's and Dalla's never open here
       {{.by = "hand1 2", .target = "hitPlace", .drop = true},
        {.by = "hand1 3", .target = "hitPlace1", .drop = true},
        {.by = "hand1 4", .target = "pomsy1.hHit", .picture = "pomsy1"},
        {.by = "hand1 5", .target = "ruffo.jHit", .picture = "ruffo"},
        {.by = "hand1 6", .target = "wendo1.kHit", .picture = "wendo1"},
        {.by = "hand1 7", .target = "oriko.aHit", .picture = "oriko"},
        {.by = "hand1 8", .target = "dalla.mHit", .picture = "dalla"},
        {.by = "hand1 9", .target = "teacher"},
        {.by = "hand1 10", .target = "paper"},
        {.by = "hand1 11", .target = "hitTable1", .drop = true},
        {.by = "hand1 12", .target = "hitTable2", .drop = true},
        {.by = "hand1 13", .target = "hitTable3", .drop = true},
        {.by = "hand1 14", .target = "hitTable4", .drop = true},
        {.by = "hand1 15", .target = "paper"},
        {.by = "hand1 16", .target = "teacher", .drop = true},
        {.by = "bubbleT wantWendo", .target = "wendo1.kHit", .picture = "wendo1"},
        {.by = "bubbleK clickMe", .target = "wendo2", .at = blank({"pomsy2"})},
        {.by = "bubbleT placeWendo", .target = "hitPlace", .picture = "wendo2"},
        {.by = "bubbleT clickMe", .target = "teacher"},
        {.by = "bubbleT keepAside", .target = "paper"},
        {.by = "bubbleT wantPaper", .target = "paper"},
        {.by = "bubbleH clickPaper", .target = "paper1"},
        {.by = "bubbleT collectPaper", .target = "paper2"},
        {.by = "bubbleT wannaGo", .target = "teacher"},
        {.by = "bubbleH clickMe", .target = "pomsy1.hHit", .picture = "pomsy1"},
        {.by = "bubbleK pickMe", .target = "wendo1.kHit", .picture = "wendo1"},
        {.by = "bubbleH pickMe", .target = "pomsy1.hHit", .picture = "pomsy1"}},
       {"hitPlace", "hitPlace1", "hitTable1", "hitTable2", "hitTable3", "hitTable4"}},
      {"Step2_Quillaby",
       {{"Pomsy", {"pomsy"}}, {"Wendo", {"wendo"}}, {"the costume friend", {"hitChar"}}},
       {},
       {}},
      {"Step3_Quillaby", {}, {}, {}},
      // Pomsy watches the flower card; she takes no taps.
      {"Step5_Quillaby",
       {},
       {{2, "hitLeaf", {}}, {3, "hitSmiley", {}}},
       {},
       {{.by = "hand1 2", .target = "hitLeaf", .drop = true},
        {.by = "hand1 3", .target = "hitSmiley", .drop = true}},
       {"hitLeaf", "hitSmiley"}},
      // The band game: Pomsy works at the mat; the friend who comes asks for the band on it.
      {"Step7_Quillaby",
       {},
       {{2, "hitPlace", {}}, {3, "hitBand", {}, {}, {{"bandMc", "canAct"}}}},
       {},
       {{.by = "hand1 2", .target = "hitPlace", .drop = true},
        {.by = "hand1 3",
         .target = "hitBand",
         .picture = "bandMc.bandMc1.band.inbandfr_1",
         .at = {{"bandMc", "canAct"}}},
        {.by = "bubbleH fr_1", .target = "hitPlace", .picture = "friendBand"}},
       {"hitPlace", "hitBand", "hitFood"}},
      // The carnival ride: the class is picked up and put down as one, beside the ride and in
      // its seats; the teacher's bubble moved over the seats is mirrored, which its own test
      // covers (tests/level4).
      {"Step9_Quillaby",
       {{"the class", {"hitAll", "hitPlace"}}},
       {{2, "hitPlace", {"the class"}}, {3, "hitController", {}}, {4, "hitAll", {"the class"}}},
       {{"bubbleT", "the teacher", {}}},
       {{.by = "hand1 2", .target = "hitPlace", .drop = true},
        {.by = "hand1 3", .target = "hitController", .picture = "controllerMc"},
        {.by = "hand1 4", .target = "hitAll", .drop = true},
        {.by = "bubbleT pickAll", .target = "hitAll", .picture = "oriko1"},
        {.by = "bubbleT pickUs", .target = "hitPlace"}},
       {"hitPlace", "hitAll", "hitController"}},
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
       {{"bubbleH", "Pomsy", {}}, {"bubbleT", "teacher", {}}},
       {{.by = "hand1 2", .target = "hitBalloon", .picture = "busMc.balloon"},
        {.by = "hand1 3",
         .target = "hitGift",
         .picture = "busMc.inBus.trayMc.tray.box",
         .at = {{"busMc.inBus.trayMc", "3"}}},
        {.by = "hand1 4", .target = "hitruffo", .picture = "busMc.inBus.ruffo", .drop = true},
        {.by = "hand1 5", .target = "hitoriko", .picture = "busMc.inBus.oriko", .drop = true},
        {.by = "hand1 6", .target = "hitdalla", .picture = "busMc.inBus.dalla", .drop = true},
        {.by = "hand1 7", .target = "hitpomsy", .picture = "busMc.inBus.pomsy", .drop = true},
        {.by = "hand1 8", .target = "hitwendo", .picture = "busMc.inBus.wendo", .drop = true},
        {.by = "bubbleH wantBalloon", .target = "hitBalloon", .picture = "busMc.balloon"},
        {.by = "bubbleT clickMe", .target = "hitTeacher", .picture = "busMc.inBus.teacher"},
        {.by = "bubbleT giveEars",
         .target = "hitGift",
         .picture = "busMc.inBus.trayMc.tray.ears",
         .at = {{"busMc.inBus.trayMc", "3"}, {"busMc.inBus.trayMc.tray", "2"}}}},
       {"hitBalloon", "hitTeacher", "hitGift", "hitGift1", "hitoriko", "hitdalla", "hitpomsy", "hitruffo",
        "hitwendo"}},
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
       {{"bubble", "the customer at the stall", {}}},
       {{.by = "hand1 2", .target = "hitPlate", .drop = true},
        {.by = "hand1 3", .target = "hitMachine", .picture = "machine"},
        {.by = "hand1 4", .target = "bun1"},
        {.by = "hand1 5", .target = "lettuce"},
        {.by = "hand1 6", .target = "patti"},
        {.by = "hand1 7", .target = "sauce"},
        {.by = "hand1 8", .target = "bun2"},
        {.by = "hand1 9", .target = "muffin"},
        {.by = "hand1 10", .target = "cream"},
        {.by = "hand1 11", .target = "glass"},
        {.by = "bubble burger", .target = "bun1"},
        {.by = "bubble drink", .target = "glass"},
        {.by = "bubble muffin", .target = "muffin"}}},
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
        {"bubbleJ", "Ruffo", Point{171, 145}, {"pomsy4.hHit", "oriko3.aHit", "dalla4.mHit"}}},
       {{.by = "hand1 2", .target = "hitPlace1", .picture = "table", .drop = true},
        {.by = "hand1 3", .target = "hitBowl", .picture = "table", .drop = true},
        {.by = "hand1 4", .target = "fan"},
        {.by = "hand1 5",
         .target = "hitLight",
         .picture = "wallLight",
         .drop = true,
         .at = {{"wallLight", "2"}}},
        {.by = "hand1 6", .target = "lightBtn"},
        {.by = "hand1 7", .target = "hitYellow", .picture = "yellowPaper1", .drop = true},
        {.by = "hand1 8", .target = "hitOrange", .picture = "orangePaper2", .drop = true},
        {.by = "hand1 9", .target = "hitPlace2", .picture = "pomsy3", .drop = true},
        {.by = "hand1 10", .target = "hitFlower1", .picture = "flower1", .drop = true},
        {.by = "hand1 11", .target = "doorMc"},
        {.by = "hand1 12", .target = "cannon"},
        {.by = "bubbleH wantBall", .target = "ball"},
        {.by = "bubbleH pickUs", .target = "hitPlace", .picture = "pomsy1"},
        {.by = "bubbleH placeLights", .target = "lightMc"},
        {.by = "bubbleH placeDisco", .target = "discoBall1"},
        {.by = "bubbleH placeDisco (its places)",
         .target = "hitDisco1",
         .picture = "discoBall11",
         .drop = true},
        {.by = "bubbleH wantPen", .target = "pen"},
        {.by = "bubbleH switchOffFan", .target = "fan", .at = {{"fan", "2"}}},
        {.by = "bubbleH placeYellow", .target = "yellowPaper", .at = partyRoomBeforeThePile()},
        {.by = "bubbleH wantScissor", .target = "scissor"},
        {.by = "bubbleH clickMe", .target = "pomsy2.hit", .picture = "pomsy2", .at = partyRoomAtTheTable()},
        {.by = "bubbleH wantFlower", .target = "flower"},
        {.by = "bubbleH pickMe", .target = "pomsy2.hit", .picture = "pomsy2", .at = partyRoomAtTheTable()},
        {.by = "bubbleH dropFlower", .target = "hitFlower", .picture = "pomsy3"},
        {.by = "bubbleH pickUs1", .target = "hitPlace3", .picture = "pomsy3"},
        {.by = "bubbleM wantBowl", .target = "flowerBowl"},
        {.by = "bubbleM wantBowl (onto the table)", .target = "hitBowl", .picture = "table", .drop = true},
        {.by = "bubbleM clickMe", .target = "dalla4", .at = partyRoomEndGroup()},
        {.by = "bubbleA wantSpray", .target = "spray1"},
        {.by = "bubbleA wantSpray (to Oriko)", .target = "oriko2", .drop = true},
        {.by = "bubbleJ wantSpray", .target = "spray2"},
        {.by = "bubbleJ wantSpray (to Ruffo)", .target = "ruffo2", .drop = true},
        {.by = "bubbleA fanOn", .target = "fan"},
        {.by = "bubbleA wantRemote", .target = "remote"},
        {.by = "bubbleJ lightOff", .target = "lightBtn"}},
       {"hitPlace", "hitPlace1", "hitBowl", "hitDisco1", "hitDisco2", "hitDisco3", "hitDisco4", "hitLight",
        "hitYellow", "hitOrange", "hitPlace2", "hitFlower", "hitFlower1", "hitPlace3"},
       {{"ball"},
        {"spray1"},
        {"spray2"},
        {"flowerBowl"},
        {"lightMc"},
        {"discoBall1"},
        {"discoBall2"},
        {"discoBall3"},
        {"discoBall4"},
        {"pen"},
        {"scissor"},
        {"remote"},
        {"fan"},
        {"cannon"},
        {"doorMc"},
        {"table"},
        {"orangePaper1", {{"orangePaper1", "3"}}}}},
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
        {"bubbleK", "Wendo", {}, celebrationCircle()}},
       {{.by = "hand1 2", .target = "hitTable", .picture = "objMc", .drop = true},
        {.by = "hand1 3", .target = "doorMc"},
        {.by = "hand1 4", .target = "budgie"},
        {.by = "hand1 5", .target = "budgie", .at = {{"budgie", "fr_dalla"}}},
        {.by = "hand1 6", .target = "budgie", .at = {{"budgie", "fr_pomsy"}}},
        {.by = "hand1 7", .target = "budgie", .at = {{"budgie", "fr_ruffo"}}},
        {.by = "hand1 8", .target = "budgie", .at = {{"budgie", "fr_wendo"}}},
        {.by = "hand1 9", .target = "pomsy1"},
        {.by = "hand1 10", .target = "mobile"},
        {.by = "hand1 11", .target = "hitAll", .drop = true},
        {.by = "hand1 12", .target = "hitBox", .picture = "box1", .drop = true},
        {.by = "hand1 13", .target = "hitBox1", .picture = "box", .drop = true},
        {.by = "hand1 14", .target = "hitAll", .drop = true},
        {.by = "hand1 15", .target = "musicSystem"},
        {.by = "bubbleH clickMe", .target = "pomsy1"},
        {.by = "bubbleH pickMe", .target = "pomsy1"},
        {.by = "bubbleA clickMe", .target = "oriko1"},
        {.by = "bubbleM wantBand", .target = "dalla1"},
        {.by = "bubbleT wantBox", .target = "box"},
        {.by = "bubbleH clickBox", .target = "box1", .at = celebrationSeated()},
        {.by = "bubbleH keepBoxAside", .target = "box1", .at = celebrationSeated()},
        {.by = "bubbleT clickMe1", .target = "teacher1"},
        {.by = "bubbleT pickUs", .target = "hitAll", .picture = "dalla1"},
        {.by = "bubbleH pickAll", .target = "hitAll", .picture = "dalla2"}},
       {"hitTable", "hitBand", "hitAll", "hitBox", "hitBox1"}},
  };
  return table;
}

// One case of the checks below, named "<scene> <check>: <case>" in its message.
void expectCase(const std::string& id, bool holds, const std::string& why) {
  EXPECT_TRUE(holds) << id << ": " << why;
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
    rt.library().loadOnFirstUse(QUILLABY_ASSETS_DIR);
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

// Every drawing of the hand, at every frame of the clips that move it while it bobs.
template <class Visit>
void forEachBobbedShape(DisplayObject& o, const Visit& visit) {
  if (o.kind() == DisplayObject::Kind::Shape) {
    visit(o);
    return;
  }
  if (!o.isContainer()) return;
  auto* mc = dynamic_cast<MovieClip*>(&o);
  const int frames = mc ? mc->totalFrames() : 1;
  for (int f = 1; f <= frames; ++f) {
    if (mc && frames > 1) mc->gotoAndStop(f);
    auto& container = static_cast<engine::DisplayObjectContainer&>(o);
    for (const auto& child : container.childList())
      if (child->visible()) forEachBobbedShape(*child, visit);
  }
}

// Every place the fingertip takes while the hand bobs: the origin of the hand's drawing.
void fingertips(DisplayObject& o, std::vector<Point>& out) {
  forEachBobbedShape(o, [&](DisplayObject& shape) { out.push_back(shape.localToGlobal({0, 0})); });
}

const Rect kStage{0, 0, 800, 480};
bool onTheStage(const Rect& r) {
  constexpr double kSlack = 0.01;
  return r.x >= -kSlack && r.y >= -kSlack && r.right() <= kStage.right() + kSlack &&
         r.bottom() <= kStage.bottom() + kSlack;
}

// Shows each clip at its label or frame number, and gives back how to put them as they were.
class ShownAt {
 public:
  ShownAt(MovieClip& scene, const std::vector<Shown>& at) {
    for (const auto& [path, label] : at) {
      if (label == kHidden) {
        if (auto e = engine::findByPath(scene, path)) {
          hidden_.push_back(e);
          e->setVisible(false);
        } else {
          ADD_FAILURE() << "no element " << path << " to hide";
        }
        continue;
      }
      auto c = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(scene, path));
      if (!c) {
        ADD_FAILURE() << "no clip " << path << " to show at " << label;
        continue;
      }
      before_.emplace_back(c, c->currentFrame());
      const bool number = !label.empty() && std::all_of(label.begin(), label.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch));
      });
      if (number)
        c->gotoAndStop(std::stoi(label));
      else
        c->gotoAndStop(label);
    }
  }
  ~ShownAt() {
    for (auto it = before_.rbegin(); it != before_.rend(); ++it) it->first->gotoAndStop(it->second);
    for (const auto& e : hidden_) e->setVisible(true);
  }
  ShownAt(const ShownAt&) = delete;
  ShownAt& operator=(const ShownAt&) = delete;

 private:
  std::vector<std::pair<std::shared_ptr<MovieClip>, int>> before_;
  std::vector<DisplayObjectPtr> hidden_;
};

// Whether `o` is `target` or lies inside it (a tap on a child that takes no input of its own
// goes to its holder).
bool within(const DisplayObject* o, const DisplayObject& target) {
  for (; o; o = o->parent()) {
    if (o == &target) return true;
  }
  return false;
}

// The bounds of everything the hand draws while it bobs.
void bobBounds(DisplayObject& o, Rect& out) {
  forEachBobbedShape(o, [&](DisplayObject& shape) { out = out.united(shape.getBounds(nullptr)); });
}

// The face drawings of a figure as they stand (the rig names every face drawing "face...").
void faceShapes(DisplayObject& o, std::vector<const DisplayObject*>& out) {
  if (!o.visible()) return;
  if (o.kind() == DisplayObject::Kind::Shape) {
    const auto& d = static_cast<engine::Shape&>(o).drawing();
    if (d && d->name.rfind("face", 0) == 0) out.push_back(&o);
    return;
  }
  if (!o.isContainer()) return;
  for (const auto& child : static_cast<engine::DisplayObjectContainer&>(o).childList())
    faceShapes(*child, out);
}

// The hand's drawings at every place of its bob, each with the transform from the scene to it then.
void bobShapes(DisplayObject& o, std::vector<std::pair<const DisplayObject*, engine::Matrix>>& out) {
  if (o.kind() == DisplayObject::Kind::Shape) {
    out.emplace_back(&o, o.concatenatedMatrix().inverted());
    return;
  }
  if (!o.isContainer()) return;
  auto* mc = dynamic_cast<MovieClip*>(&o);
  const int frames = mc ? mc->totalFrames() : 1;
  for (int f = 1; f <= frames; ++f) {
    if (mc && frames > 1) mc->gotoAndStop(f);
    for (const auto& child : static_cast<engine::DisplayObjectContainer&>(o).childList())
      if (child->visible()) bobShapes(*child, out);
  }
}

// Whether a scene's child is a carried image: the scenes name them D and the thing ("Dball").
bool carriedImage(const std::string& name) {
  return name.size() > 1 && name[0] == 'D' && std::islower(static_cast<unsigned char>(name[1]));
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
          if (!row.amid.empty() && std::find(row.amid.begin(), row.amid.end(), area) == row.amid.end())
            continue;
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
    EXPECT_LE(h.frame, hand->totalFrames())
        << "the table names hand1 frame " << h.frame << ", which the art lacks";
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
            if (!covered.contains({x, y}) || !area->hitTestPoint(x, y, true) ||
                !bubble->hitTestPoint(x, y, true))
              continue;
            ++covers;
            if (!first) first = Point{x, y};
          }
        }
        EXPECT_EQ(covers, 0) << b.whose << "'s bubble " << show(covered) << " covers " << who.name << "'s "
                             << path << " " << show(r) << " at " << covers << " points, the first "
                             << show(*first);
      }
    }
  }
}

TEST_P(SceneGeometry, TheTopBarStandsWhereItStandsInTheFirstScene) {
  engine::Runtime first;
  first.library().loadOnFirstUse(QUILLABY_ASSETS_DIR);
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

TEST_P(SceneGeometry, ATapAtTheMiddleOfWhatAHintShowsReachesItsTarget) {
  const SceneArt& art = GetParam();
  for (const auto& h : art.hints) {
    const std::string by = "hand1 " + std::to_string(h.frame);
    EXPECT_TRUE(std::any_of(art.asks.begin(), art.asks.end(),
                            [&](const Ask& a) { return a.by == by && a.target == h.target; }))
        << "the table's asks name nothing for " << by << " (" << h.target << ")";
  }
  // The hit areas the scene keeps off until a need asks for them; the one asked for is on.
  for (const auto& area : art.offAtStart) element(area)->setMouseEnabled(false);
  for (const auto& ask : art.asks) {
    const std::string id = art.symbol + " reach: " + ask.by + " -> " + ask.target;
    SCOPED_TRACE(id);
    ShownAt shown(*scene, ask.at);
    auto target = element(ask.target);
    auto picture = ask.picture.empty() ? target : element(ask.picture);
    if (!target || !picture) continue;
    const Rect drawn = picture->getBounds(nullptr);
    ASSERT_FALSE(drawn.empty()) << (ask.picture.empty() ? ask.target : ask.picture) << " draws nothing";
    const Point middle{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
    const bool wasOn = target->mouseEnabled();
    target->setMouseEnabled(true);
    std::ostringstream why;
    bool holds = false;
    if (ask.drop) {
      const Rect place = target->getBounds(nullptr);
      holds = place.contains(middle);
      why << "a drop at the middle " << show(middle) << " of " << show(drawn) << " lands outside "
          << ask.target << " " << show(place);
    } else {
      auto hit = engine::findPointerTarget(*scene, middle);
      holds = hit && within(hit.get(), *target);
      why << "a tap at the middle " << show(middle) << " of " << show(drawn) << " goes to "
          << (hit ? hit->path() : std::string("nothing"));
    }
    target->setMouseEnabled(wasOn);
    expectCase(id, holds, why.str());
  }
}

TEST_P(SceneGeometry, HintHandsTopBarAndPanelLieWhollyOnTheStage) {
  const SceneArt& art = GetParam();
  if (auto hand = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*scene, "hand1"))) {
    for (int frame = 2; frame <= hand->totalFrames(); ++frame) {
      hand->gotoAndStop(frame);
      Rect drawn;
      for (const auto& child : hand->childList()) bobBounds(*child, drawn);
      expectCase(art.symbol + " stage: hand1 frame " + std::to_string(frame), onTheStage(drawn),
                 "the hand reaches " + show(drawn) + " as it bobs");
    }
    hand->gotoAndStop(1);
  }
  for (const auto& name : topBar()) {
    auto e = engine::findByPath(*scene, name);
    if (!e) continue;  // a cut scene shows only part of the bar
    const Rect r = e->getBounds(nullptr);
    expectCase(art.symbol + " stage: " + name, onTheStage(r), name + " stands at " + show(r));
  }
  // The level-up panel, standing (a mini game has none).
  if (auto panel = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*scene, "levelUp"))) {
    panel->gotoAndStop("end");
    for (const char* part : {"scoreBox", "btnReplay", "btnHome"}) {
      auto e = engine::findByPath(*panel, part);
      ASSERT_TRUE(e) << "levelUp." << part;
      const Rect r = e->getBounds(nullptr);
      expectCase(art.symbol + " stage: levelUp." + part, onTheStage(r),
                 std::string(part) + " stands at " + show(r));
    }
    panel->gotoAndStop(1);
  }
  for (const auto& item : art.onStage) {
    ShownAt shown(*scene, item.at);
    auto e = element(item.path);
    if (!e) continue;
    // A holder is checked child by child, so that a message names the piece at fault.
    auto* holder = dynamic_cast<engine::DisplayObjectContainer*>(e.get());
    const bool pieces = holder && !item.at.empty();
    std::vector<DisplayObjectPtr> parts;
    if (pieces) {
      for (const auto& child : holder->childList())
        if (!child->name().empty()) parts.push_back(child);
    } else {
      parts.push_back(e);
    }
    for (const auto& part : parts) {
      const Rect r = part->getBounds(nullptr);
      const std::string path = pieces ? item.path + "." + part->name() : item.path;
      expectCase(art.symbol + " stage: " + path, onTheStage(r), path + " stands at " + show(r));
    }
  }
}

// A hint hand that points at a character (to tap it, or to give it something) leaves its face to
// be seen: wherever the hand bobs, it covers at most a tenth of the face.
TEST_P(SceneGeometry, NoHintHandHidesTheFaceItPointsAt) {
  const SceneArt& art = GetParam();
  auto hand = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*scene, "hand1"));
  if (!hand) return;
  for (const auto& ask : art.asks) {
    if (ask.by.rfind("hand1 ", 0) != 0) continue;
    const bool atACharacter =
        std::any_of(art.characters.begin(), art.characters.end(), [&](const Character& c) {
          return std::find(c.tapAreas.begin(), c.tapAreas.end(), ask.target) != c.tapAreas.end();
        });
    if (!atACharacter) continue;
    // The figure tapped, or given something: the picture, or the figure holding the tap area.
    const std::string figurePath =
        ask.picture.empty() ? ask.target.substr(0, ask.target.find('.')) : ask.picture;
    auto figure = element(figurePath);
    if (!figure) continue;
    ShownAt shown(*scene, ask.at);
    std::vector<const DisplayObject*> faces;
    faceShapes(*figure, faces);
    const std::string id = art.symbol + " face: " + ask.by + " -> " + figurePath;
    if (faces.empty()) continue;  // a place the class is carried to, not a figure
    Rect face;
    for (const auto* f : faces) face = face.united(f->getBounds(nullptr));
    hand->gotoAndStop(std::stoi(ask.by.substr(6)));
    std::vector<std::pair<const DisplayObject*, engine::Matrix>> shapes;
    for (const auto& child : hand->childList()) bobShapes(*child, shapes);
    // The share of the face's points, two units apart, that the hand covers at the worst place of its bob.
    int points = 0, worst = 0;
    std::map<const engine::Matrix*, int> covered;
    for (double y = face.y; y <= face.bottom(); y += 2) {
      for (double x = face.x; x <= face.right(); x += 2) {
        ++points;
        for (const auto& [shape, m] : shapes) {
          if (shape->hitsShape(m.apply({x, y}))) ++covered[&m];
        }
      }
    }
    for (const auto& [m, n] : covered) worst = std::max(worst, n);
    hand->gotoAndStop(1);
    expectCase(id, worst * 10 <= points,
               "the hand covers " + std::to_string(worst * 100 / std::max(points, 1)) + "% of the face " +
                   show(face));
  }
}

TEST_P(SceneGeometry, NoCarriedImageIsDrawnOverTheHintHand) {
  const SceneArt& art = GetParam();
  for (int frame = 1; frame <= scene->totalFrames(); ++frame) {
    scene->gotoAndStop(frame);
    const auto& kids = scene->childList();
    auto hand = std::find_if(kids.begin(), kids.end(), [](const auto& c) { return c->name() == "hand1"; });
    if (hand == kids.end()) continue;
    for (auto it = kids.begin(); it != kids.end(); ++it) {
      if (!carriedImage((*it)->name())) continue;
      expectCase(art.symbol + " above: " + (*it)->name(), it < hand,
                 (*it)->name() + " is drawn over hand1 on the scene's frame " + std::to_string(frame));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneGeometry, ::testing::ValuesIn(scenes()),
                         [](const ::testing::TestParamInfo<SceneArt>& row) { return row.param.symbol; });

}  // namespace
