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

// (Every element the scene uses, its characters' labels, the poses under them, the bubbles and the
// frames of the clips the scene moves by number are checked with the other main scenes' in
// scene_art_test.cpp.)
TEST_F(BusArt, TheSceneHoldsItsOwnClasses) {
  EXPECT_EQ(clip("roadside")->symbolName(), "treespan_1293");
  EXPECT_EQ(clip("qlbyMc")->symbolName(), "haapy_quillaby_text_1477");
  EXPECT_EQ(clip(kInBus + "trayMc")->symbolName(), "Mc_tray_1_1468");
  EXPECT_EQ(clip(kInBus + "trayMc.tray.box")->symbolName(), "mc_giftboxcapanimation_1471");
}

TEST_F(BusArt, PomsysBalloonHoldsItsPictureAndItsHearts) {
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
          EXPECT_FALSE(wrist->getBounds(nullptr).empty())
              << who << "'s " << w << " shows the band on frame 2";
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

TEST_F(BusArt, TheClipsTheSceneMovesHaveTheirChildren) {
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
