// The flower-card mini game on the headless host with the real controller and the game's art:
// the five steps in their order, the glue passes, the photo order, the wrong drops and Pomsy's
// calls, her impatience, the pause button, the hand-back to the party room and the time-out into
// the lose screen. Every tap goes through the pointer at the element's place on the real art.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "flowercard_player.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace level2_tests {
namespace {

using levels_tests::caseName;

class FlowerCard : public ::testing::Test, protected FlowerCardPlayer {
 protected:
  // Drops on a petal that does not take the photo: one whose box does not hold the glowing one's.
  std::string missPhotoOnAnotherPetal() {
    const auto glowing = element("flowerMc." + scene->arr.front()).getBounds(nullptr);
    for (const auto& p : Step5_Quillaby::photoOrder()) {
      const auto box = element("flowerMc." + p).getBounds(nullptr);
      const engine::Point c{box.x + box.width / 2, box.y + box.height / 2};
      if (p == scene->arr.front() || glowing.contains(c)) continue;
      world.host.tick();
      world.host.tap("flowerMc." + p);
      const std::string call = pomsy();
      world.until([&] { return !scene->dragObject; }, 30, "the photo flies back");
      return call;
    }
    ADD_FAILURE() << "no petal clear of " << scene->arr.front();
    return "";
  }
};

// ---------------------------------------------------------------- the whole game, as a table

// A way of playing the card: how many wrong drops before each item is laid, the order the
// petals are glued in, and taps that the held glue ignores.
struct Play {
  const char* what;
  int leafMisses = 0;
  int smileyMisses = 0;
  std::vector<int> photoMisses = {};    // by photo, 1 to 7 (missing entries: none)
  bool photoMissOnPetal = false;        // the wrong photo drops land on another petal
  bool glueBackwards = false;           // each pass glues its petals from the last
  bool glueIgnoredTaps = false;         // taps the held glue ignores, in each pass
  bool pauseWhileHeld = false;          // the pause button tapped while the leaf is held
  std::vector<std::string> calls = {};  // Pomsy's calls, in order
};

void PrintTo(const Play& c, std::ostream* os) {
  *os << c.what;
}

class FlowerCardPlays : public FlowerCard, public ::testing::WithParamInterface<Play> {
 protected:
  // One glue pass: the glue taken once, and every petal of the pass in the play's order.
  void gluePass(const Play& play, int pass) {
    SCOPED_TRACE("glue pass " + std::to_string(pass));
    waitToTake("dropGlue");
    const auto petals = scene->arr;
    EXPECT_EQ(petals.size(), pass == 1 ? 8u : 7u);
    world.host.tap("glue");
    ASSERT_EQ(scene->dragObject.get(), &element("Dglue"));
    std::vector<std::string> order(petals.begin(), petals.end());
    if (play.glueBackwards) std::reverse(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
      world.until([&] { return scene->dragObject.get() == &element("Dglue"); }, 60, "the glue comes back");
      world.host.tick();
      for (const auto& p : scene->arr) EXPECT_TRUE(element("flowerMc." + p).glow()) << p;
      if (play.glueIgnoredTaps) {
        const auto before = scene->arr;
        world.host.tapAt(kMissX, kMissY);
        if (i > 0) world.host.tap("flowerMc." + order[i - 1]);  // glued already in this pass
        if (pass == 2) world.host.tap("flowerMc.p8");           // not glued a second time
        EXPECT_EQ(scene->dragObject.get(), &element("Dglue"));
        EXPECT_FALSE(flying());
        EXPECT_EQ(scene->arr, before);
        EXPECT_EQ(pomsy(), "normal");
      }
      EXPECT_EQ(world.host.tap("flowerMc." + order[i])->name(), order[i]);
      EXPECT_FALSE(element("flowerMc." + order[i]).glow());
      EXPECT_TRUE(clip("flowerMc." + order[i]).isPlaying()) << "its glue spreads";
    }
  }
};

TEST_P(FlowerCardPlays, FiveStepsScore500PointsAnd10BarFramesWhateverTheWrongDrops) {
  const Play& play = GetParam();
  ASSERT_TRUE(enter(300, 62, 2300));
  const auto opening = world.mark();
  std::vector<std::string> calls;

  // The opening: 30 frames, then the leaf button shakes.
  world.host.tick(29);
  EXPECT_EQ(scene->nextActionH, "");
  world.host.tick(1);
  EXPECT_EQ(scene->nextActionH, "dropLeaf");
  EXPECT_TRUE(clip("leaf").isPlaying());
  EXPECT_FALSE(scene->isWaitingH);

  // The leaf.
  for (int n = 0; n <= play.leafMisses; ++n) {
    waitToTake("dropLeaf");
    world.host.tap("leaf");
    ASSERT_EQ(scene->dragObject.get(), &element("Dleaf"));
    EXPECT_EQ(clip("hand1").currentFrame(), 2);
    EXPECT_TRUE(element("hitLeaf").mouseEnabled());
    if (n == play.leafMisses) break;
    if (play.pauseWhileHeld) {
      world.host.tap("btnPause");
      EXPECT_FALSE(Quillaby::Paused);
      calls.push_back(pomsy());
      world.until([&] { return !scene->dragObject; }, 30, "the leaf flies back");
    } else {
      calls.push_back(missAndFlyBack());
    }
    EXPECT_EQ(clip("leaf.mc").currentFrame(), 1) << "the leaf lies on its button again";
    EXPECT_EQ(clip("hand1").currentFrame(), 1);
  }
  world.host.tap("hitLeaf");
  EXPECT_EQ(clip("flowerMc").currentFrame(), 2);
  EXPECT_EQ(pomsy(), "goodAnim");
  EXPECT_FALSE(element("hitLeaf").mouseEnabled());

  gluePass(play, 1);

  // The smiley.
  for (int n = 0; n <= play.smileyMisses; ++n) {
    waitToTake("dropSmiley");
    world.host.tap("smiley");
    ASSERT_EQ(scene->dragObject.get(), &element("Dsmiley"));
    EXPECT_EQ(clip("hand1").currentFrame(), 3);
    if (n < play.smileyMisses) calls.push_back(missAndFlyBack());
  }
  world.host.tap("hitSmiley");
  EXPECT_EQ(clip("flowerMc").currentFrame(), 3);
  EXPECT_EQ(pomsy(), "superbAnim");
  EXPECT_EQ(scene->nextActionH, "dropSmiley") << "until the praise ends";

  gluePass(play, 2);

  // The seven photos, each on its petal in the fixed order.
  waitToTake("dropPhoto");
  EXPECT_EQ(clip("flowerMc").currentFrame(), 4);
  for (const auto& p : Step5_Quillaby::photoOrder())
    EXPECT_FALSE(element("flowerMc." + p + p.substr(1)).visible()) << p;
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE("photo " + std::to_string(k));
    const std::string petal = Step5_Quillaby::photoOrder()[static_cast<std::size_t>(k - 1)];
    const int misses = k <= static_cast<int>(play.photoMisses.size()) ? play.photoMisses[k - 1] : 0;
    for (int n = 0; n <= misses; ++n) {
      waitToTake("dropPhoto");
      EXPECT_EQ(clip("photo.mc").currentFrame(), k) << "the button shows this photo";
      world.host.tap("photo");
      ASSERT_EQ(scene->dragObject.get(), &element("Dphoto"));
      EXPECT_EQ(clip("Dphoto").currentFrame(), k);
      EXPECT_TRUE(element("flowerMc." + petal).glow());
      if (n == misses) break;
      calls.push_back(play.photoMissOnPetal ? missPhotoOnAnotherPetal() : missAndFlyBack());
      EXPECT_FALSE(element("flowerMc." + petal).glow()) << "its glow goes out when the photo is back";
    }
    world.host.tap("flowerMc." + petal);
    EXPECT_TRUE(element("flowerMc." + petal + petal.substr(1)).visible());
  }
  EXPECT_EQ(clip("flowerMc").currentFrame(), 5);
  EXPECT_FALSE(element("btnPause").mouseEnabled());
  EXPECT_EQ(scene->gameScore, 2800) << "before the closing hold";

  // The closing hold: the card turns, "awesome", Pomsy laughs, and the hand-back.
  world.until([&] { return handedBack(); }, 400, "the hand-back");
  EXPECT_EQ(calls, play.calls);
  EXPECT_EQ(Quillaby::totalScore2, 2800);
  EXPECT_EQ(Quillaby::barFrame, 72);
  EXPECT_EQ(Quillaby::lTime, scene->levelTime);
  EXPECT_TRUE(Quillaby::isPlayed);
  EXPECT_EQ(Quillaby::currentLevel, 4);
  auto room = world.scene<PartyRoomStandIn>();
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->builtReturning);
  EXPECT_EQ(world.musicPlayed(opening).back(), "MUSIC_INGAME3");
  const auto played = world.soundsPlayed(opening);
  EXPECT_EQ(std::count(played.begin(), played.end(), "SOUND_GOOD"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "SOUND_SUPERB"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "SOUND_AWESOME"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "SOUND_GLOW1"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "SOUND_RDROP"), 9);
  EXPECT_THAT(world.errors(), IsEmpty());
}

const std::vector<std::string> kCycle = {"oopsAnim", "focusAnim", "comeOnAnim"};

INSTANTIATE_TEST_SUITE_P(Plays, FlowerCardPlays,
                         ::testing::Values(Play{.what = "no wrong drops"},
                                           Play{.what = "one wrong drop of each item",
                                                .leafMisses = 1,
                                                .smileyMisses = 1,
                                                .photoMisses = {1},
                                                .calls = {"oopsAnim", "focusAnim", "comeOnAnim"}},
                                           Play{.what = "two wrong leaf drops then one wrong photo",
                                                .leafMisses = 2,
                                                .photoMisses = {0, 0, 1},
                                                .calls = {"oopsAnim", "focusAnim", "comeOnAnim"}},
                                           Play{.what = "the cycle starts again after come on",
                                                .leafMisses = 4,
                                                .smileyMisses = 1,
                                                .calls = {"oopsAnim", "focusAnim", "comeOnAnim", "oopsAnim",
                                                          "focusAnim"}},
                                           Play{.what = "photos dropped on the wrong petals",
                                                .photoMisses = {1, 0, 1, 0, 0, 0, 2},
                                                .photoMissOnPetal = true,
                                                .calls = {"oopsAnim", "focusAnim", "comeOnAnim", "oopsAnim"}},
                                           Play{.what = "glue backwards, with taps it ignores",
                                                .glueBackwards = true,
                                                .glueIgnoredTaps = true},
                                           Play{.what = "the pause button while the leaf is held",
                                                .leafMisses = 2,
                                                .pauseWhileHeld = true,
                                                .calls = {"oopsAnim", "focusAnim"}}),
                         caseName<Play>);

// ---------------------------------------------------------------- the steps' rules

TEST_F(FlowerCard, TheLevelGoesOnFromThePartyRoomsFiguresWithTheControllersMusic) {
  const auto mark = world.mark();
  ASSERT_TRUE(enter(123, 62, 2300));
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"02:03\"");
  EXPECT_EQ(world.host.print("scoreText"), "scoreText \"2300\"");
  EXPECT_EQ(clip("gameBar").currentFrame(), 62);
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_INGAME2"));
  EXPECT_FALSE(element("hitLeaf").mouseEnabled());
  EXPECT_FALSE(element("hitSmiley").mouseEnabled());
  EXPECT_EQ(pomsy(), "normal");
}

TEST_F(FlowerCard, TheGlowIsGreenFullyOpaqueBlurred7By10WithStrength3) {
  const auto g = Step5_Quillaby::petalGlow();
  EXPECT_EQ(g.color, (engine::Color{0, 1, 0, 1}));
  EXPECT_DOUBLE_EQ(g.alpha, 1.0);
  EXPECT_DOUBLE_EQ(g.blurX, 7);
  EXPECT_DOUBLE_EQ(g.blurY, 10);
  EXPECT_DOUBLE_EQ(g.strength, 3);
}

TEST_F(FlowerCard, NoItemCanBeTakenWhileAPraisePlays) {
  ASSERT_TRUE(enter());
  waitToTake("dropLeaf");
  world.host.tap("leaf");
  world.host.tap("hitLeaf");
  ASSERT_EQ(pomsy(), "goodAnim");
  EXPECT_FALSE(scene->canPick);
  world.host.tap("glue");
  EXPECT_FALSE(scene->dragObject);
  // The praise ends: the glue shakes and can be taken.
  world.until([&] { return pomsy() == "normal"; }, 60, "the praise ends");
  EXPECT_TRUE(clip("glue").isPlaying());
  world.host.tap("glue");
  EXPECT_EQ(scene->dragObject.get(), &element("Dglue"));
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(FlowerCard, TapsDuringAFlyBackDoNothing) {
  ASSERT_TRUE(enter());
  waitToTake("dropLeaf");
  world.host.tap("leaf");
  world.host.tick();
  world.host.tapAt(kMissX, kMissY);
  ASSERT_TRUE(flying());
  ASSERT_EQ(pomsy(), "oopsAnim");
  world.host.tap("hitLeaf");
  world.host.tap("btnPause");
  world.host.tap("leaf");
  EXPECT_EQ(scene->tweenCnt, 1);
  EXPECT_EQ(clip("flowerMc").currentFrame(), 1);
  EXPECT_FALSE(Quillaby::Paused);
  world.until([&] { return !scene->dragObject; }, 30, "the fly-back lands");
  EXPECT_DOUBLE_EQ(element("Dleaf").x(), -300);
  EXPECT_EQ(clip("leaf.mc").currentFrame(), 1);
  EXPECT_TRUE(clip("leaf").isPlaying()) << "it shakes again";
}

TEST_F(FlowerCard, PomsyGlancesAtHerWatchEvery120FramesAndNeverFurther) {
  ASSERT_TRUE(enter());
  world.host.tick(30);  // the leaf step opens: her wait starts, and this is its first frame
  ASSERT_FALSE(scene->isWaitingH);
  world.host.tick(119);
  EXPECT_EQ(pomsy(), "normal");
  auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(pomsy(), "watch") << "on the 121st frame";
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_WATCH"));
  world.host.tick(119);
  EXPECT_EQ(pomsy(), "watch");
  mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(pomsy(), "normal");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  for (int n = 0; n < 4; ++n) {
    world.host.tick(120);
    EXPECT_THAT((std::vector<std::string>{"normal", "watch"}), ::testing::Contains(pomsy()));
  }
}

TEST_F(FlowerCard, TheShakingButtonSoundsAtOnceAndOnEveryThirdPass) {
  ASSERT_TRUE(enter());
  world.host.tick(29);
  const auto mark = world.mark();
  world.host.tick(1);  // the leaf starts at its frame 2, with the sound
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_SHAKE"));
  // The first pass runs from frame 2 to 10 (8 frames on), the next two from "fr_cnt" (frame 3)
  // to 10; the fourth starts at frame 2 again, with the sound.
  world.host.tick(8 + 7 + 7);
  EXPECT_EQ(clip("leaf").currentFrame(), 2);
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_SHAKE", "SOUND_SHAKE"));
  EXPECT_EQ(scene->shakeCnt, 0);
  world.host.tap("leaf");
  EXPECT_EQ(clip("leaf").currentFrame(), 1);
  EXPECT_FALSE(clip("leaf").isPlaying());
  EXPECT_THAT(world.soundsStopped(mark), ::testing::Contains("SOUND_SHAKE"));
}

TEST_F(FlowerCard, ThePauseButtonPausesWhenNothingIsHeld) {
  ASSERT_TRUE(enter());
  world.host.tick(40);
  world.host.tap("btnPause");
  EXPECT_TRUE(Quillaby::Paused);
  EXPECT_EQ(world.game->GameState, "pause");
  const int seconds = scene->levelTime, frames = scene->tempTime;
  world.host.tick(100);
  EXPECT_EQ(scene->levelTime, seconds);
  EXPECT_EQ(scene->tempTime, frames);
  EXPECT_DOUBLE_EQ(element("bigHand").x(), -500);
}

// ---------------------------------------------------------------- every tap target on the art

TEST_F(FlowerCard, EveryPlaceThePlayerTapsReportsItsOwnName) {
  ASSERT_TRUE(enter());
  world.host.tick(30);
  auto target = [&](const std::string& path) {
    auto t = world.host.tap(path);
    return t ? t->name() : std::string("(nothing)");
  };
  // The buttons and the pause button, with nothing held.
  for (const char* b : {"leaf", "glue", "smiley", "photo"}) EXPECT_EQ(target(b), b);
  // The leaf's place while the leaf is held.
  waitToTake("dropLeaf");
  world.host.tap("leaf");
  EXPECT_EQ(target("hitLeaf"), "hitLeaf");
  // Every petal while the glue is held, in both passes.
  for (int pass = 1; pass <= 2; ++pass) {
    waitToTake("dropGlue");
    world.host.tap("glue");
    const auto petals = scene->arr;
    for (const auto& p : petals) {
      world.until([&] { return scene->dragObject != nullptr; }, 60, "the glue comes back");
      EXPECT_EQ(target("flowerMc." + p), p) << "pass " << pass;
    }
    if (pass == 1) {
      waitToTake("dropSmiley");
      world.host.tap("smiley");
      EXPECT_EQ(target("hitSmiley"), "hitSmiley");
    }
  }
  // Every petal of the photo order, with the photos laid before it on top of their petals.
  for (const auto& p : Step5_Quillaby::photoOrder()) {
    waitToTake("dropPhoto");
    world.host.tap("photo");
    EXPECT_EQ(target("flowerMc." + p), p);
  }
  world.until([&] { return scene->isHappy || handedBack(); }, 10, "the closing");
  EXPECT_NE(target("btnPause"), "btnPause") << "after the seventh photo it takes no taps";
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(FlowerCard, EachHintHandFramePointsInsideThePlaceItShows) {
  ASSERT_TRUE(enter());
  auto& hand = clip("hand1");
  EXPECT_EQ(hand.numChildren(), 0) << "frame 1 shows nothing";
  for (const auto& [frame, place] :
       std::vector<std::pair<int, std::string>>{{2, "hitLeaf"}, {3, "hitSmiley"}}) {
    hand.gotoAndStop(frame);
    ASSERT_EQ(hand.numChildren(), 1);
    auto& pointing = static_cast<engine::MovieClip&>(*hand.getChildAt(0));
    const auto box = element(place).getBounds(nullptr);
    for (int f = 1; f <= pointing.totalFrames(); ++f) {
      pointing.gotoAndStop(f);
      const engine::Point tip = pointing.localToGlobal({0, 0});
      EXPECT_TRUE(box.contains(tip)) << place << " at the hand's frame " << f << ": " << tip.x << ", "
                                     << tip.y;
    }
  }
}

TEST_F(FlowerCard, HiddenAndParkedElementsTakeNoTaps) {
  ASSERT_TRUE(enter());
  world.host.tick(30);
  // The hit areas take no taps until their item is held, the cursor and the images never.
  for (const char* place : {"hitLeaf", "hitSmiley"}) {
    const auto box = element(place).getBounds(nullptr);
    const auto t = world.host.tapAt(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_TRUE(!t || t->name() != place) << place;
  }
  element("leaf").setVisible(false);
  const auto box = element("leaf").getBounds(nullptr);
  const auto t = world.host.tapAt(box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_TRUE(!t || t->name() != "leaf");
  EXPECT_FALSE(scene->dragObject);
}

// ---------------------------------------------------------------- the time-out

struct TimeOutCase {
  const char* what;
  const char* held;         // the item on the pointer when the clock runs out ("" for none)
  bool atHandBack = false;  // the last second ends on the tick the hand-back was due
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.what << ": " << (*c.held ? c.held : "nothing") << " held";
}

class FlowerCardTimeOut : public FlowerCard, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(FlowerCardTimeOut, TheLastSecondRunsOutIntoTheLoseScreen) {
  const TimeOutCase& c = GetParam();
  ASSERT_TRUE(enter(100));
  const std::string held = c.held;
  if (held == "leaf") {
    waitToTake("dropLeaf");
    world.host.tap("leaf");
  } else if (held == "glue") {
    waitToTake("dropLeaf");
    world.host.tap("leaf");
    world.host.tap("hitLeaf");
    waitToTake("dropGlue");
    world.host.tap("glue");
  }
  if (c.atHandBack) {
    // The closing hold one frame before the hand-back.
    scene->isHappy = true;
    scene->happyCnt = Step5_Quillaby::kHandBack - 1;
  }
  scene->levelTime = 1;
  scene->tempTime = Step5_Quillaby::kFramesPerSecond - 1;
  scene->gameScore = 2500;
  const auto image = scene->dragObject;
  const auto hand = engine::Element<engine::DisplayObject>(*scene, "bigHand").get();
  const auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(world.game->GameState, "lose");
  EXPECT_FALSE(world.scene<Step5_Quillaby>());
  EXPECT_FALSE(world.scene<PartyRoomStandIn>()) << "nothing after the time-out hands back";
  EXPECT_EQ(Quillaby::totalScore2, 2500);
  EXPECT_EQ(Quillaby::lTime, 100) << "the hand-back did not start";
  EXPECT_EQ(Quillaby::barFrame, 62);
  EXPECT_TRUE(scene->endGame);
  EXPECT_TRUE(world.cursorVisible());
  EXPECT_DOUBLE_EQ(hand->x(), -300);
  EXPECT_FALSE(scene->dragObject);
  if (image) {
    EXPECT_DOUBLE_EQ(image->x(), -300);
    EXPECT_FALSE(scene->canPick);
  }
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowerCardTimeOut,
                         ::testing::Values(TimeOutCase{"nothing held", ""},
                                           TimeOutCase{"the leaf held", "leaf"},
                                           TimeOutCase{"the glue held", "glue"},
                                           TimeOutCase{"on the hand-back tick", "", true}),
                         caseName<TimeOutCase>);

// ---------------------------------------------------------------- the art

TEST_F(FlowerCard, TheArtHasEveryElementAndLabelTheClassesUse) {
  EXPECT_THAT(
      levels_tests::assetFaults(world.host.library(), {"Step5_Quillaby", "Mc_mini_game_button", "Mc_pa",
                                                       "Babystep2", "Babyhappycopy", "Fc", "FlowerCard"}),
      IsEmpty());
}

}  // namespace
}  // namespace level2_tests
