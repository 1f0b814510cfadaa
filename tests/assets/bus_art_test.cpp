// What the bus trip's code finds in its art (assets/levels/level4/bus.json): every element of the
// scene and of the bus, every label of each character, the pose clip that plays under a label
// with the frames its actions stand on, the wrist children of the children's poses, the frames
// and children of the clips the scene moves by number, the bus's inside staying one object while
// the bus drives, the road side's stop standing beside the bus where the bus halts, and the tap
// targets that nothing covering them takes from the pointer. The art is built alone here: plain
// clips, no scene code.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

class BusArt : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.library().loadOnFirstUse(QUILLABY_ASSETS_DIR);
    scene = rt.library().create("Step8_Quillaby");
    ASSERT_TRUE(scene);
  }
  std::shared_ptr<MovieClip> clip(const std::string& path) { return clipIn(*scene, path); }
  static std::shared_ptr<MovieClip> clipIn(const MovieClip& from, const std::string& path) {
    auto c = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(from, path));
    EXPECT_TRUE(c) << from.symbolName() << " has no clip " << path;
    return c;
  }
  engine::Runtime rt;
  std::shared_ptr<MovieClip> scene;
};

const std::string kInBus = "busMc.inBus.";

TEST_F(BusArt, HoldsEveryElementTheSceneUses) {
  const std::vector<std::string> names = {
      "busMc", "busMc.inBus", "busMc.balloon", "busMc.balloon1.mc", "busMc.balloon2.mc", "busMc.balloon3.mc",
      kInBus + "pomsy", kInBus + "ruffo", kInBus + "oriko", kInBus + "dalla", kInBus + "wendo", kInBus + "teacher",
      kInBus + "trayMc", kInBus + "trayMc.tray", kInBus + "trayMc.tray.box", kInBus + "trayMc.tray.box.gift",
      kInBus + "car", kInBus + "piano", kInBus + "teddy", kInBus + "ball", kInBus + "robot", "bgMc", "tree1",
      "tree2", "tree3", "roadside.mc1", "roadside.mc2", "roadside.mc3", "roadside.mc4", "roadside.mc2.stallMc",
      "ribbon", "qlbyMc", "bubbleH", "bubbleT", "bubbleK", "bubbleJ", "bubbleM", "bubbleA", "hand1", "bigHand",
      "gameBar", "scoreText", "txtTime", "btnPause", "levelUp", "photoAnim", "circleLogo", "soundPannel",
      "Dballoon", "Dear", "Dpomsy", "Druffo", "Doriko", "Ddalla", "Dwendo", "hitBalloon", "hitTeacher", "hitGift",
      "hitGift1", "hitpomsy", "hitruffo", "hitoriko", "hitdalla", "hitwendo"};
  for (const auto& name : names) EXPECT_TRUE(engine::findByPath(*scene, name)) << name;
  EXPECT_EQ(clip("roadside")->symbolName(), "treespan_1293");
  EXPECT_EQ(clip("qlbyMc")->symbolName(), "haapy_quillaby_text_1477");
  EXPECT_EQ(clip(kInBus + "trayMc")->symbolName(), "Mc_tray_1_1468");
  EXPECT_EQ(clip(kInBus + "trayMc.tray.box")->symbolName(), "mc_giftboxcapanimation_1471");
}

struct Character {
  std::string name;
  std::vector<std::string> labels;
};

const std::vector<std::string> kChildMoods = {"normal", "watch", "tense", "sobbing", "singAnim", "lookFront",
                                              "viewGift", "posAnim", "normal1", "cheerAnim", "okAnim", "clap",
                                              "giftAnim"};

TEST_F(BusArt, EveryCharacterHasTheLabelsTheSceneMovesItTo) {
  const std::vector<Character> table = {
      {"pomsy", {"balloonAnim", "laugh", "laugh1", "viewOut", "viewDalla", "endLaugh", "ruffoAnim", "orikoDiag",
                 "wendoDiag", "itsDiag"}},
      {"ruffo", {"viewDalla", "finalLaugh", "orikoDiag", "wendoDiag", "laugh"}},
      {"oriko", {"viewDalla", "finalLaugh", "wendoDiag", "laugh"}},
      {"dalla", {"viewOut", "fingerAnim", "finalLaugh", "orikoDiag", "wendoDiag", "itsDiag", "laugh"}},
      {"wendo", {"viewDalla", "finalLaugh", "orikoDiag", "laugh"}},
  };
  for (const auto& who : table) {
    auto c = clip(kInBus + who.name);
    ASSERT_TRUE(c);
    for (const auto& l : kChildMoods) EXPECT_TRUE(c->hasLabel(l)) << who.name << " lacks \"" << l << "\"";
    for (const auto& l : who.labels) EXPECT_TRUE(c->hasLabel(l)) << who.name << " lacks \"" << l << "\"";
    EXPECT_EQ(c->currentLabel(), "normal") << who.name << " starts on its calm pose";
  }
  auto teacher = clip(kInBus + "teacher");
  for (const std::string l : {"normal", "tense", "normal2", "tense2", "singAnim", "foodDiag", "viewDalla", "posAnim",
                              "laugh", "giftDiag", "ruffo", "oriko", "wendo", "dalla", "pomsy"})
    EXPECT_TRUE(teacher->hasLabel(l)) << "the teacher lacks \"" << l << "\"";
  EXPECT_EQ(teacher->currentLabel(), "normal");
}

// A pose clip the scene's code knows by its class: the character, the label, the class and the
// last frame one of its actions stands on.
struct Pose {
  std::string who, label, symbol;
  int lastActionFrame;
};

TEST_F(BusArt, UnderEachStoryLabelPlaysItsClassLongEnoughForItsActions) {
  const std::vector<Pose> table = {
      {"pomsy", "balloonAnim", "Babysitstpdwithballonfly_1413", 13},
      {"pomsy", "okAnim", "Babysayok_1419", 17},
      {"pomsy", "ruffoAnim", "Babyhandatruffo_1420", 19},
      {"pomsy", "orikoDiag", "Babyhandatoriko_1426", 20},
      {"pomsy", "wendoDiag", "Babyhandatwendo_1427", 17},
      {"pomsy", "itsDiag", "Babyshowing_pony_1422", 27},
      {"pomsy", "giftAnim", "Baby_cuddle_1423", 13},
      {"oriko", "okAnim", "Japni_sayok_1366", 16},
      {"oriko", "wendoDiag", "Japni_atwendo_1369", 20},
      {"oriko", "giftAnim", "Japni_playing_car_1367", 13},
      {"ruffo", "orikoDiag", "Mc_Ulbrosayitsoriko_1386", 17},
      {"ruffo", "wendoDiag", "Mc_Ulbrosayitswendo_1387", 14},
      {"ruffo", "giftAnim", "Mc_Ulbroplayingpiano_1384", 9},
      {"dalla", "itsDiag", "teffayeahcopy2_1347", 21},
      {"dalla", "giftAnim", "teffayeahcopy3_1348", 11},
      {"dalla", "fingerAnim", "teffastep4d1copy_1343", 20},
      {"wendo", "giftAnim", "wendonormalstep4playing_harp_1450", 11},
      {"teacher", "giftDiag", "Tchr_Stndnormalcopy3_1322", 45},
      {"teacher", "ruffo", "Tchr_Stndstep4d2_1323", 25},
      {"teacher", "dalla", "Tchr_Stndstep4d3_1324", 26},
      {"teacher", "pomsy", "Tchr_Stndstep4d4_1325", 20},
      {"teacher", "oriko", "Tchr_Stndstep4d5_1326", 20},
      {"teacher", "wendo", "Tchr_Stndstep4d6_1327", 26},
      {"teacher", "foodDiag", "Tchr_Stndstep4d7_1328", 21},
  };
  for (const auto& p : table) {
    SCOPED_TRACE(p.who + " at \"" + p.label + "\"");
    auto holder = clip(kInBus + p.who);
    ASSERT_TRUE(holder);
    holder->gotoAndStop(p.label);
    auto pose = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*holder, "pose"));
    ASSERT_TRUE(pose) << "no child pose";
    EXPECT_EQ(pose->symbolName(), p.symbol);
    EXPECT_GE(pose->totalFrames(), p.lastActionFrame);
  }
  // Pomsy's balloon: the balloon she holds with its picture (4 frames) and the hearts (3).
  auto balloon = rt.library().create("Babysitstpdwithballonfly_1413");
  auto in = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*balloon, "balloon.inBalloon"));
  auto hearts = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*balloon, "hBalloon"));
  ASSERT_TRUE(in && hearts);
  EXPECT_EQ(in->totalFrames(), 4);
  EXPECT_EQ(hearts->totalFrames(), 3);
}

TEST_F(BusArt, EveryChildsPoseShowsAWristBareOnFrameOneAndBandedOnTwo) {
  for (const std::string who : {"pomsy", "ruffo", "oriko", "dalla", "wendo"}) {
    auto holder = clip(kInBus + who);
    ASSERT_TRUE(holder);
    for (const auto& [label, frame] : holder->symbol()->labels) {
      holder->gotoAndStop(frame);
      auto pose = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*holder, "pose"));
      ASSERT_TRUE(pose) << who << " at " << label;
      std::vector<std::string> wrists = {"hand"};
      if (who == "dalla") wrists.push_back("band");
      for (const auto& w : wrists) {
        for (int f = 1; f <= pose->totalFrames(); ++f) {
          pose->gotoAndStop(f);
          auto wrist = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*pose, w));
          ASSERT_TRUE(wrist) << who << " at " << label << " frame " << f << " has no " << w;
          EXPECT_EQ(wrist->totalFrames(), 2);
          wrist->gotoAndStop(1);
          EXPECT_TRUE(wrist->getBounds(nullptr).empty()) << who << "'s " << w << " is bare on frame 1";
          wrist->gotoAndStop(2);
          EXPECT_FALSE(wrist->getBounds(nullptr).empty()) << who << "'s " << w << " shows the band on frame 2";
        }
      }
    }
  }
}

// Whether a pose draws the ear band (on any of its frames).
bool wearsEarBand(const MovieClip& pose) {
  for (const auto& l : pose.symbol()->layers)
    for (const auto& s : l.spans)
      if (s.ref == "earBand") return true;
  return false;
}

TEST_F(BusArt, TheChildrenWearTheirEarBandsFromTheirBandOnAndNotBefore) {
  // The labels a child shows once its band is on: the look with the band, the photo pose and the
  // celebration.
  const std::vector<std::string> banded = {"normal1", "posAnim", "cheerAnim", "finalLaugh", "endLaugh"};
  for (const std::string who : {"pomsy", "ruffo", "oriko", "dalla", "wendo"}) {
    auto holder = clip(kInBus + who);
    ASSERT_TRUE(holder);
    for (const auto& [label, frame] : holder->symbol()->labels) {
      holder->gotoAndStop(frame);
      auto pose = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*holder, "pose"));
      ASSERT_TRUE(pose);
      const bool should = std::find(banded.begin(), banded.end(), label) != banded.end();
      EXPECT_EQ(wearsEarBand(*pose), should) << who << " at \"" << label << "\"";
    }
  }
  auto teacher = clip(kInBus + "teacher");
  for (const auto& [label, frame] : teacher->symbol()->labels) {
    teacher->gotoAndStop(frame);
    auto pose = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*teacher, "pose"));
    ASSERT_TRUE(pose);
    EXPECT_FALSE(wearsEarBand(*pose)) << "the teacher wears no ear band, at \"" << label << "\"";
  }
}

TEST_F(BusArt, BubblesStandAtCanActAndShowEveryNeed) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
      {"bubbleH", {"wantBalloon"}},
      {"bubbleT", {"clickMe", "saeDiag", "giveGift", "giveEars", "fr_pomsy", "fr_ruffo", "fr_oriko", "fr_dalla",
                   "fr_wendo"}},
      {"bubbleJ", {}}, {"bubbleM", {}}, {"bubbleK", {}}, {"bubbleA", {}}};
  const std::map<std::string, std::string> classes = {
      {"bubbleH", "hintbubblepmy_step4_1489"},          {"bubbleT", "hintbubblepmy_step4copy_1498"},
      {"bubbleJ", "hintbubbleteachr_step4_1484"},       {"bubbleM", "hintbubbleteachr_step4copy3_1493"},
      {"bubbleK", "hintbubbleteachr_step4copy4_1496"}, {"bubbleA", "hintbubbleteachr_step4copy_1497"}};
  for (const auto& [name, needs] : table) {
    auto bubble = clip(name);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->symbolName(), classes.at(name));
    EXPECT_EQ(bubble->totalFrames(), 3) << name;
    bubble->gotoAndStop("canAct");
    EXPECT_EQ(bubble->currentFrame(), 3) << name;
    bubble->gotoAndStop(1);
    EXPECT_EQ(bubble->currentLabel(), "") << name << " is closed on frame 1";
    for (const auto& child : bubble->childList())
      EXPECT_TRUE(child->alpha() == 0 || child->getBounds(nullptr).empty()) << name << " shows something on frame 1";
    auto hint = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*bubble, "hint"));
    ASSERT_TRUE(hint) << name << " has no hint on its closed frame";
    for (const auto& need : needs) EXPECT_TRUE(hint->hasLabel(need)) << name << ".hint lacks " << need;
  }
}

TEST_F(BusArt, TheClipsTheSceneMovesByFrameHaveTheirFramesAndChildren) {
  const std::vector<std::pair<std::string, int>> frames = {
      {"hand1", 8},          {kInBus + "trayMc", 4}, {kInBus + "trayMc.tray", 2}, {"roadside.mc2.stallMc", 3},
      {"qlbyMc", 7},         {"gameBar", 100},       {"photoAnim", 2},            {"busMc.balloon1.mc", 2},
      {"busMc.balloon2.mc", 2}, {"busMc.balloon3.mc", 2}, {"roadside", 7}};
  for (const auto& [name, n] : frames) {
    auto c = clip(name);
    ASSERT_TRUE(c);
    EXPECT_GE(c->totalFrames(), n) << name;
  }
  // The tray is there on every frame (the scene sets its frame while the tray is away), and on
  // frame 2 it holds the ear bands, one frame fewer for each band taken.
  auto trayMc = clip(kInBus + "trayMc");
  for (int f = 1; f <= 4; ++f) {
    trayMc->gotoAndStop(f);
    EXPECT_TRUE(engine::findByPath(*trayMc, "tray.box")) << "trayMc frame " << f;
  }
  auto tray = clip(kInBus + "trayMc.tray");
  tray->gotoAndStop(2);
  auto ears = clipIn(*tray, "ears");
  ASSERT_TRUE(ears);
  EXPECT_EQ(ears->totalFrames(), 6);
  tray->gotoAndStop(1);
  // The box: the gift is there from frame 8 on; "fr_loop" after the frame that hands the gift
  // over (12) and before the frame that goes back to it (17); "end" is the last frame.
  auto box = clip(kInBus + "trayMc.tray.box");
  EXPECT_EQ(box->totalFrames(), 18);
  box->gotoAndStop("fr_loop");
  EXPECT_GT(box->currentFrame(), 12);
  EXPECT_LT(box->currentFrame(), 17);
  box->gotoAndStop("end");
  EXPECT_EQ(box->currentFrame(), 18);
  for (int f = 8; f <= 18; ++f) {
    box->gotoAndStop(f);
    auto gift = std::dynamic_pointer_cast<MovieClip>(engine::findByPath(*box, "gift"));
    ASSERT_TRUE(gift) << "box frame " << f;
    for (const std::string who : {"pomsy", "ruffo", "oriko", "dalla", "wendo"})
      EXPECT_TRUE(gift->hasLabel(who)) << "the gift lacks " << who;
  }
  // The bunch stands where a missed balloon flies back to.
  auto bunch = engine::findByPath(*scene, "busMc.balloon");
  const engine::Point origin = bunch->localToGlobal({0, 0});
  EXPECT_NEAR(origin.x, 112, 0.5);
  EXPECT_NEAR(origin.y, 114, 0.5);
}

TEST_F(BusArt, TheInsideOfTheBusStaysOneObjectWhileTheBusDrives) {
  auto bus = clip("busMc");
  auto inside = engine::findByPath(*bus, "inBus");
  clip(kInBus + "pomsy")->gotoAndStop("laugh");
  clip(kInBus + "trayMc")->gotoAndStop(3);
  for (int round = 0; round < 2; ++round) {
    for (int f = 1; f <= bus->totalFrames(); ++f) {
      bus->gotoAndStop(f);
      ASSERT_EQ(engine::findByPath(*bus, "inBus"), inside) << "bus frame " << f;
    }
  }
  EXPECT_EQ(clip(kInBus + "pomsy")->currentLabel(), "laugh");
  EXPECT_EQ(clip(kInBus + "trayMc")->currentFrame(), 3);
}

TEST_F(BusArt, TheStopStandsBesideTheBusWhereTheBusHalts) {
  auto roadside = clip("roadside");
  auto stop = engine::findByPath(*roadside, "mc2");
  const double busFront = engine::findByPath(*scene, "busMc")->getBounds(nullptr).right();
  std::map<std::string, double> last;
  for (int f = 1; f <= roadside->totalFrames(); ++f) {
    roadside->gotoAndStop(f);
    // The stop is picked on frame 1 or 5 and the bus halts on 6 or 7: it stands ahead of the bus.
    if (f <= 7) {
      const engine::Rect r = stop->getBounds(nullptr);
      EXPECT_GT(r.x + r.width / 2, busFront) << "frame " << f;
      if (f >= 6) {
        EXPECT_LE(r.right(), 800) << "the stop is cut by the stage's edge, frame " << f;
      }
    }
    // Each piece runs left; one that starts again on the right does so off the stage.
    for (const std::string piece : {"mc1", "mc2", "mc3", "mc4"}) {
      auto p = engine::findByPath(*roadside, piece);
      ASSERT_TRUE(p) << piece << " on frame " << f;
      const engine::Rect r = p->getBounds(nullptr);
      if (last.count(piece) && r.x > last[piece]) {
        EXPECT_GE(r.x, 800) << piece << " comes back on the stage, frame " << f;
      }
      last[piece] = r.x;
    }
  }
}

// The scene as a visit has it at one moment: the hit area switched on (every other off, as init
// leaves them), whether something is carried (the sound panel takes the pointer), and the frames
// clips stand at.
struct Moment {
  std::string what;
  std::string target;
  bool carrying;
  std::vector<std::pair<std::string, int>> frames;
};

TEST_F(BusArt, NothingThatTakesThePointerCoversATapTarget) {
  const std::vector<std::string> hits = {"hitBalloon", "hitTeacher", "hitGift",  "hitGift1", "hitpomsy",
                                         "hitruffo",   "hitoriko",   "hitdalla", "hitwendo"};
  const std::vector<std::pair<std::string, int>> open = {{"bubbleH", 3}, {"bubbleT", 3}};
  auto with = [](std::vector<std::pair<std::string, int>> v, std::pair<std::string, int> more) {
    v.push_back(std::move(more));
    return v;
  };
  const std::vector<Moment> table = {
      {"the balloon bunch, Pomsy asking", "hitBalloon", false, with(open, {"hand1", 2})},
      {"the teacher, asking", "hitTeacher", false, open},
      {"the box on the tray", "hitGift", false, with(with(open, {kInBus + "trayMc", 3}), {"hand1", 3})},
      {"the gift over the open box", "hitGift1", false, with(open, {kInBus + "trayMc.tray.box", 13})},
      {"the ear bands on the tray", "hitGift", false, {{kInBus + "trayMc", 3}, {kInBus + "trayMc.tray", 2}}},
      {"Pomsy, a band carried", "hitpomsy", true, with(open, {"hand1", 7})},
      {"Ruffo, a band carried", "hitruffo", true, with(open, {"hand1", 4})},
      {"Oriko, a band carried", "hitoriko", true, with(open, {"hand1", 5})},
      {"Dalla, a band carried", "hitdalla", true, with(open, {"hand1", 6})},
      {"Wendo, a band carried", "hitwendo", true, with(open, {"hand1", 8})},
      {"the pause button", "btnPause", false, open},
      {"the pause button, the balloon carried", "btnPause", true, open},
  };
  for (const auto& m : table) {
    SCOPED_TRACE(m.what);
    scene = rt.library().create("Step8_Quillaby");
    for (const auto& h : hits) engine::findByPath(*scene, h)->setMouseEnabled(h == m.target);
    engine::findByPath(*scene, "soundPannel")->setMouseEnabled(m.carrying);
    for (const auto& [name, f] : m.frames) clip(name)->gotoAndStop(f);
    auto e = engine::findByPath(*scene, m.target);
    ASSERT_TRUE(e);
    const engine::Rect r = e->getBounds(nullptr);
    // A hit area is a rectangle: it takes a tap anywhere in it, up to its corners.
    std::vector<engine::Point> probes = {{r.x + r.width / 2, r.y + r.height / 2}};
    if (m.target.rfind("hit", 0) == 0) {
      probes.push_back({r.x + 3, r.y + 3});
      probes.push_back({r.right() - 3, r.bottom() - 3});
    }
    for (const engine::Point p : probes) {
      auto got = engine::findPointerTarget(*scene, p);
      EXPECT_TRUE(got && got->name() == m.target)
          << "a tap at (" << p.x << ", " << p.y << ") on " << m.target << " reports "
          << (got ? "\"" + got->name() + "\"" : std::string("nothing"));
    }
  }
}

}  // namespace
