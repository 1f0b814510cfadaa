// The carnival ride on the headless host with the real controller and the game's art: the whole
// ride from the bus trip's hand-off to its hand-back with the level's figures, the one-shot
// controls, the teacher's impatience, every tap target on the art, the hint hand and the bubble,
// the time-outs, and what is out of range. Every tap goes through the pointer at the element's
// place on the real art.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "levels/level4/step8.hpp"
#include "ride_player.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level4_tests {
namespace {

using levels_tests::caseName;

// Each test gets a new fixture, and with it a new player and a world of its own built from seed 1,
// so frame counts and sound orders repeat from run to run. The progress figures are statics of
// Quillaby and belong to no fixture; enter() puts in the ones a ride starts from. RidePlayer
// supplies the steps of play, and the helpers here read the figures' labels and tap by
// coordinates.
class Ride : public ::testing::Test, protected RidePlayer {
 protected:
  // What a tap at the middle of an element's stage box reaches.
  std::string target(const std::string& path) {
    // This is a real tap and not just a lookup: the game reacts to it, so asking for the target of
    // "hitAll" while the group can be picked also picks it up. A box at x 100 with width 50 is
    // tapped at x 125; whatever is on top at that point answers, so a covered area reports the
    // name of what covers it.
    const auto box = element(path).getBounds(nullptr);
    const auto t = world.host.tapAt(box.x + box.width / 2, box.y + box.height / 2);
    return t ? t->name() : std::string("(nothing)");
  }
  // The riders are separate figures inside the ride, apart from the ones standing beside it. A
  // figure on "blank" is the one not in use, so at rest one of the two label lists is all "blank"
  // while the other shows the class.
  std::vector<std::string> seatedLabels() {
    std::vector<std::string> out;
    for (const auto& f : Step9_Quillaby::seated()) out.push_back(label("ride.inRide." + f));
    return out;
  }
  std::vector<std::string> standingLabels() {
    std::vector<std::string> out;
    for (const auto& f : Step9_Quillaby::standing()) out.push_back(label(f));
    return out;
  }
  // The lists are compared whole, so seated() and standing() must each have exactly six figures; a
  // seventh figure needs this number changed too.
  static std::vector<std::string> all(const std::string& l) { return std::vector<std::string>(6, l); }
};

// ---------------------------------------------------------------- the whole ride

TEST_F(Ride, FromTheBusTripsHandOffToItsHandBackWith300PointsAnd6BarFrames) {
  // Marks are positions in the world's trace. This one is taken before entering, because the music
  // and the ambience start while the scene is being built.
  const auto enterMark = world.mark();
  ASSERT_TRUE(enter(400, 74, 2800));
  EXPECT_THAT(world.musicPlayed(enterMark), ElementsAre("MUSIC_INGAME6"));
  EXPECT_THAT(world.soundsPlayed(enterMark), Contains("SOUND_CARNIVALAMB"));
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"06:40\"");
  EXPECT_EQ(world.host.print("scoreText"), "scoreText \"2800\"");
  EXPECT_EQ(clip("gameBar").currentFrame(), 74);
  EXPECT_EQ(seatedLabels(), all("blank"));
  EXPECT_EQ(standingLabels(), all("normal"));
  // The areas start disabled, so a tap before the first need cannot reach them.
  for (const char* hit : {"hitPlace", "hitAll", "hitController"})
    EXPECT_FALSE(element(hit).mouseEnabled()) << hit;

  // The opening: the need is asked for on the 5th running frame, its bubble opens 4 frames on
  // and stands on "canAct" (frame 3) two frames after that.
  world.host.tick(5);
  EXPECT_EQ(scene->nextActionT, "pickAll");
  EXPECT_EQ(clip("bubbleT").currentFrame(), 1);
  world.host.tick(4);
  EXPECT_EQ(clip("bubbleT").currentFrame(), 2);
  EXPECT_EQ(clip("bubbleT.hint").currentLabel(), "pickAll");
  world.host.tick(1);
  EXPECT_TRUE(bubbleOpen());
  EXPECT_FALSE(scene->isWaitingT);
  EXPECT_TRUE(element("hitAll").mouseEnabled());

  // A second mark leaves the opening's sounds out of the strict list checked at the end, which
  // starts with the group's arrival in the seats.
  const auto mark = world.mark();
  groupIn();
  EXPECT_EQ(scene->gameScore, 2900);
  EXPECT_EQ(seatedLabels(), all("normal"));
  EXPECT_EQ(standingLabels(), all("blank"));
  EXPECT_FALSE(scene->dragObject);
  // The carried image is parked left of the stage once the group is dropped. The cleared
  // dragObject alone would not show that the picture has gone from the pointer.
  EXPECT_DOUBLE_EQ(element("Djodi").x(), -300);
  rideAndCheer();
  EXPECT_EQ(scene->gameScore, 3000);
  // The end of the ride and the end of the cheer are waited for separately, because the laughing
  // and clapping labels can be seen only between the two.
  world.until([&] { return scene->isHappy1; }, 200, "the ride ends");
  EXPECT_EQ(label("ride.inRide.teacher2"), "laugh");
  EXPECT_EQ(label("ride.inRide.pomsy2"), "clap");
  world.until([&] { return scene->nextActionT == "pickUs"; }, 40, "the cheer ends");
  EXPECT_EQ(seatedLabels(), all("normal"));
  // The second need is shown over the seats, so the bubble has moved and a horizontal scale of -1
  // turns its tail side round.
  EXPECT_DOUBLE_EQ(element("bubbleT").x(), Step9_Quillaby::kBubbleOutX);
  EXPECT_DOUBLE_EQ(element("bubbleT").y(), Step9_Quillaby::kBubbleOutY);
  EXPECT_DOUBLE_EQ(element("bubbleT").scaleX(), -1);
  groupOut();
  EXPECT_EQ(scene->gameScore, 3100);
  EXPECT_EQ(standingLabels(), all("laugh"));
  EXPECT_EQ(seatedLabels(), all("blank"));
  // Read before the laugh's 20 ticks and compared with the handed-back time after them, so this
  // holds only while no second ends during the laugh. A change to the length of any earlier stage
  // can shift that.
  const int secondsLeft = scene->levelTime;
  const int laughTicks = world.until([&] { return handedBack(); }, 30, "the hand-back");
  EXPECT_EQ(laughTicks, 20);

  // The figures go back, with the visit marked, and the bus trip builds its third visit.
  EXPECT_EQ(Quillaby::totalScore4, 3100);
  // The bar entered at frame 74 and gains 6 over the ride. The score went from 2800 to 3100 in
  // three steps of 100: group in, ride started, group out.
  EXPECT_EQ(Quillaby::barFrame, 80);
  EXPECT_EQ(Quillaby::lTime, secondsLeft);
  EXPECT_EQ(Quillaby::currentLevel, 8);
  auto bus = world.scene<Step8_Quillaby>();
  ASSERT_TRUE(bus);
  // Visits count from zero, so 2 is the third. The bus trip tells its visits apart by the flags
  // the ride leaves set.
  EXPECT_EQ(bus->visit(), 2) << "the bus trip's third visit";
  EXPECT_EQ(bus->gameScore, 3100);
  EXPECT_EQ(bus->levelTime, secondsLeft);
  // What was heard, in order: the bar, the controller, the handle, the crowd, the riders' joy,
  // the laughs, and the bus again; the ambience stops before the bus trip stands and its music
  // starts after.
  const auto sounds = world.soundsPlayed(mark);
  // ElementsAre wants this exact sequence, with repeats and nothing between, so a new or moved
  // sound anywhere after the mark fails here.
  EXPECT_THAT(sounds, ElementsAre("SOUND_LOCK", "SOUND_POPAPPEAR1", "SOUND_KNOB", "SOUND_CYEAH", "SOUND_CAWW",
                                  "SOUND_COHH", "SOUND_CAWW", "SOUND_GCLAP", "SOUND_TLAUGH", "SOUND_UNLOCK",
                                  "SOUND_LAUGH", "SOUND_LAUGHA", "SOUND_TLAUGH", "SOUND_LAUGHM",
                                  "SOUND_LAUGHJ", "SOUND_LAUGHK", "SOUND_BUSAMMB"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_GCLAP"));
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_CARNIVALAMB"));
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_INGAME5"));
  // builtAt gives the trace position where the bus trip was built, or the trace's end if it was
  // not, in which case the music list is empty and the check fails. The check before it proves
  // there was one piece of music; this one proves it came after the build.
  EXPECT_THAT(world.musicPlayed(world.builtAt("Step8_Quillaby", mark)), ElementsAre("MUSIC_INGAME5"))
      << "after the bus trip stands";
  EXPECT_EQ(scene->rideCnt, 1);
  EXPECT_EQ(scene->rideCnt1, 1);
  EXPECT_THAT(world.errors(), IsEmpty());
}

// The hand and band frames are statics that outlive a scene, so a level played earlier can leave
// them at 2. Entering the ride has to put them all back to 1, and the check on the art shows that
// the figure's own hand follows the static.
TEST_F(Ride, TheChildrenRideBareHandedWhateverTheLevelBeforeGaveThem) {
  Quillaby::orikoHand = Quillaby::wendoHand = Quillaby::pomsyHand = Quillaby::dallaHand =
      Quillaby::ruffoHand = 2;
  Quillaby::dallaBand = 2;
  ASSERT_TRUE(enter());
  for (int hand : {Quillaby::orikoHand, Quillaby::wendoHand, Quillaby::pomsyHand, Quillaby::dallaHand,
                   Quillaby::ruffoHand, Quillaby::dallaBand})
    EXPECT_EQ(hand, 1);
  // The hand sits inside the pose of the "laugh" label, so the figure is sent there first and
  // given a tick before the hand is read.
  clip("wendo1").gotoAndStop("laugh");
  world.host.tick();
  EXPECT_EQ(clip("wendo1.pose.hand").currentFrame(), 1);
}

// ---------------------------------------------------------------- one-shot controls

enum class At { Opening, CarriedIn, BarClosing, HandleTurning, RideRunning, Cheering, CarriedOut, Laughing };

// The stage to stop at and the words that describe it; the words also serve as the case's printed
// form.
struct OutOfTurn {
  const char* what;
  At at;
};

// GoogleTest finds this overload through the type's namespace and uses it when it prints a
// parameter, in place of the struct's raw bytes.
void PrintTo(const OutOfTurn& c, std::ostream* os) {
  *os << c.what;
}

class RideOutOfTurn : public Ride, public ::testing::WithParamInterface<OutOfTurn> {
 protected:
  // Plays the ride from its start and returns at the wanted stage, so the checks have to stay in
  // the order of play. The two carried stages have no exit here: they end between the two taps of
  // groupIn() or groupOut(), so the test plays them itself.
  void reach(At at) {
    // Three ticks are short of the fifth, on which the first need is asked for.
    if (at == At::Opening) return world.host.tick(3);
    groupIn();
    if (at == At::BarClosing) return;
    waitForController();
    world.host.tap("hitController");
    if (at == At::HandleTurning) return world.host.tick(3);
    world.until([&] { return clip("ride").isPlaying(); }, 30, "the ride starts");
    if (at == At::RideRunning) return world.host.tick(10);
    world.until([&] { return scene->isHappy1; }, 200, "the ride ends");
    if (at == At::Cheering) return world.host.tick(5);
    groupOut();
    if (at == At::Laughing) return world.host.tick(3);
  }
};

TEST_P(RideOutOfTurn, TapsOnEveryAreaOutOfTurnChangeNothing) {
  const OutOfTurn& c = GetParam();
  ASSERT_TRUE(enter());
  if (c.at == At::CarriedIn) {
    waitForNeed("pickAll");
    world.host.tap("hitAll");
  } else if (c.at == At::CarriedOut) {
    // The cheer is the last stage reached with the class still seated. From there the second need
    // is awaited, and the tap on the seats lifts the group out.
    reach(At::Cheering);
    waitForNeed("pickUs");
    world.host.tap("hitPlace");
  } else {
    reach(c.at);
  }
  const int score = scene->gameScore;
  const std::string need = scene->nextActionT;
  const auto held = scene->dragObject;
  // No tick is run between these readings and the checks, so even a handle in mid-turn must show
  // the same frame and still be playing after the taps.
  const int handle = clip("controllerMc.mc.mc1").currentFrame();
  const bool handlePlaying = clip("controllerMc.mc.mc1").isPlaying();
  // Every area but the one the carried group is dropped on now.
  std::vector<std::string> taps = {"hitController", "hitController"};
  // The drop area changes with the direction: the seats for a group carried in, the place beside
  // the ride for one carried out. Tapping it would be a proper move, so it is left out, while the
  // pick-up area stays in and must not drop the group.
  if (c.at != At::CarriedIn) taps.push_back("hitPlace");
  if (c.at != At::CarriedOut) taps.push_back("hitAll");
  const auto mark = world.mark();
  for (const auto& t : taps) world.host.tap(t);
  EXPECT_EQ(scene->gameScore, score);
  EXPECT_EQ(scene->nextActionT, need);
  EXPECT_EQ(scene->dragObject, held) << "a drop anywhere else leaves the group on the pointer";
  EXPECT_EQ(clip("controllerMc.mc.mc1").currentFrame(), handle);
  EXPECT_EQ(clip("controllerMc.mc.mc1").isPlaying(), handlePlaying);
  // Only the controller's and the drop's sounds are ruled out, so any other sound heard since the
  // mark does not fail the case.
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_KNOB")));
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_DROP")));
  EXPECT_THAT(world.errors(), IsEmpty());
}

// One case for each value of At; a new stage needs an entry here as well as a way to reach it.
INSTANTIATE_TEST_SUITE_P(Stages, RideOutOfTurn,
                         ::testing::Values(OutOfTurn{"before the bubble opens", At::Opening},
                                           OutOfTurn{"the group carried in", At::CarriedIn},
                                           OutOfTurn{"the bar closing", At::BarClosing},
                                           OutOfTurn{"the handle turning", At::HandleTurning},
                                           OutOfTurn{"the ride running", At::RideRunning},
                                           OutOfTurn{"the riders cheering", At::Cheering},
                                           OutOfTurn{"the group carried out", At::CarriedOut},
                                           OutOfTurn{"everyone laughing", At::Laughing}),
                         caseName<OutOfTurn>);

// The controller's area is not disabled after use, so the guard has to be in the ride's state: the
// first tap clears the need, and a later tap finds none to meet.
TEST_F(Ride, ASecondTapOnTheControllerDoesNothingThoughItStillTakesTaps) {
  ASSERT_TRUE(enter());
  groupIn();
  waitForController();
  EXPECT_EQ(clip("hand1").currentFrame(), 3);
  // This check is also the first tap on the controller, which is why the score has risen from 2900
  // to 3000 right after it.
  EXPECT_EQ(target("hitController"), "hitController");
  EXPECT_EQ(scene->gameScore, 3000);
  EXPECT_EQ(scene->nextActionT, "");
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  world.until([&] { return clip("ride").isPlaying(); }, 30, "the ride starts");
  // A few frames into the ride, a restart would show as a jump back in the ride's frame.
  world.host.tick(3);
  const int rideFrame = clip("ride").currentFrame();
  EXPECT_EQ(target("hitController"), "hitController") << "the area stays enabled";
  EXPECT_EQ(scene->gameScore, 3000);
  EXPECT_EQ(clip("controllerMc.mc.mc1").currentFrame(), 17);
  EXPECT_FALSE(clip("controllerMc.mc.mc1").isPlaying());
  EXPECT_EQ(clip("ride").currentFrame(), rideFrame) << "the ride is not started again";
  EXPECT_EQ(clip("controllerMc").currentFrame(), 5);
}

// The same button is tried twice with only the drop between, so the carried group is the one thing
// that can account for the refusal.
TEST_F(Ride, ThePauseButtonIsRefusedWhileTheGroupIsCarriedAndPausesOtherwise) {
  ASSERT_TRUE(enter());
  waitForNeed("pickAll");
  world.host.tap("hitAll");
  world.host.tap("btnPause");
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_TRUE(scene->dragObject);
  world.host.tap("hitPlace");
  world.host.tap("btnPause");
  EXPECT_TRUE(Quillaby::Paused);
  // tempTime counts the frames inside the current second, so together the two show that not even
  // part of a second passes during the pause.
  const int seconds = scene->levelTime, frames = scene->tempTime;
  world.host.tick(60);
  EXPECT_EQ(scene->levelTime, seconds);
  EXPECT_EQ(scene->tempTime, frames);
  EXPECT_DOUBLE_EQ(element("bigHand").x(), -500);
}

// ---------------------------------------------------------------- the teacher's impatience

TEST_F(Ride, TheTeacherTensesOnceAfter60FramesBeforeTheRideAndInHerSeatAfterIt) {
  ASSERT_TRUE(enter());
  waitForNeed("pickAll");
  // The first waiting frame is the one after the bubble opened.
  world.host.tick(60);
  EXPECT_EQ(label("teacher1"), "normal");
  auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(label("teacher1"), "tense");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  world.host.tick(200);
  EXPECT_EQ(label("teacher1"), "tense") << "and goes no further";
  // While the group is carried the need is closed.
  world.host.tap("hitAll");
  // Picking the group up meets the need, and the waiting count then stays at 0 however long the
  // group is held; 100 ticks would be well past the limit.
  EXPECT_TRUE(scene->isWaitingT);
  world.host.tick(100);
  EXPECT_EQ(scene->waitingTimeT, 0);
  world.host.tap("hitPlace");
  waitForController();
  world.host.tap("hitController");
  waitForNeed("pickUs");
  EXPECT_EQ(label("teacher1"), "blank");
  // waitForNeed returns with the bubble just opened, so the same 61 ticks apply to the second
  // need. It is now the seated teacher who tenses, while the standing one is blank and the
  // children do not react.
  world.host.tick(61);
  EXPECT_EQ(label("ride.inRide.teacher2"), "tense");
  EXPECT_EQ(label("ride.inRide.pomsy2"), "normal");
}

// ---------------------------------------------------------------- the art: taps, hand, bubble

TEST_F(Ride, EveryAreaThePlayerTapsReportsItsOwnName) {
  ASSERT_TRUE(enter());
  waitForNeed("pickAll");
  EXPECT_EQ(target("hitAll"), "hitAll");
  ASSERT_TRUE(scene->dragObject);
  EXPECT_EQ(target("hitPlace"), "hitPlace");
  waitForController();
  EXPECT_EQ(target("hitController"), "hitController");
  waitForNeed("pickUs");
  EXPECT_EQ(target("hitPlace"), "hitPlace");
  ASSERT_TRUE(scene->dragObject);
  EXPECT_EQ(target("hitAll"), "hitAll");
  // Left until the end, when the group has been set down and nothing after it needs the ride to go
  // on.
  EXPECT_EQ(target("btnPause"), "btnPause");
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Ride, EachHintHandFramePointsInsideTheAreaItShowsAndNoOpenBubbleCoversAnArea) {
  ASSERT_TRUE(enter());
  auto& hand = clip("hand1");
  EXPECT_EQ(hand.numChildren(), 0) << "frame 1 shows nothing";
  const std::vector<std::string> areas = {"hitPlace", "hitController", "hitAll"};
  for (int frame = 2; frame <= 4; ++frame) {
    // Hand frames 2, 3 and 4 stand for the areas in the order listed, so frame 3 gives index 1,
    // "hitController".
    const std::string& place = areas[static_cast<std::size_t>(frame - 2)];
    hand.gotoAndStop(frame);
    ASSERT_EQ(hand.numChildren(), 1);
    auto& pointing = static_cast<engine::MovieClip&>(*hand.getChildAt(0));
    // The pointing hand is animated, so its tip, the clip's own origin, is tested on every one of
    // its frames. It has to be inside the area it shows and outside the other two, or the hint
    // would be ambiguous at some moment.
    for (int f = 1; f <= pointing.totalFrames(); ++f) {
      pointing.gotoAndStop(f);
      const engine::Point tip = pointing.localToGlobal({0, 0});
      for (const auto& area : areas) {
        EXPECT_EQ(element(area).getBounds(nullptr).contains(tip), area == place)
            << "hand frame " << frame << " at its frame " << f << " and " << area;
      }
    }
  }
  hand.gotoAndStop(1);
  // The bubble open beside the ride, and open again at its place over the seats.
  auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so boxes that only touch do not overlap: one ending at x 10 and
    // one starting at x 10 pass.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (bool moved : {false, true}) {
    // takeAllOut() puts the bubble in its second place directly, without playing the ride up to
    // that point.
    if (moved) scene->takeAllOut();
    clip("bubbleT").gotoAndStop(3);
    const auto bubble = element("bubbleT").getBounds(nullptr);
    // An empty box could pass the overlap checks without proving anything, so the bubble must have
    // some width first.
    EXPECT_GT(bubble.width, 0);
    EXPECT_GE(bubble.x, 0);
    EXPECT_LE(bubble.x + bubble.width, 800);
    for (const auto& area : areas)
      EXPECT_FALSE(overlaps(bubble, element(area).getBounds(nullptr))) << area << (moved ? " (moved)" : "");
    clip("bubbleT").gotoAndStop(1);
  }
}

// Every drawing in a subtree with the stage's x of its origin and whether it is drawn turned over
// left to right on the stage.
void drawnPieces(const engine::DisplayObject& o, std::vector<std::pair<double, bool>>& out) {
  // The stage positions of the origin and of the point one unit to its right give the direction
  // after every scale above the drawing. Mirrored once at x 300 they land on 300 and 299, so the
  // drawing counts as turned; mirrored twice they land on 300 and 301, so it does not.
  if (o.kind() == engine::DisplayObject::Kind::Shape) {
    const engine::Point a = o.localToGlobal({0, 0});
    const engine::Point b = o.localToGlobal({1, 0});
    out.emplace_back(a.x, b.x < a.x);
    return;
  }
  // Objects that are neither drawings nor containers add nothing, and an invisible child is left
  // out with everything under it.
  if (!o.isContainer()) return;
  for (const auto& child : static_cast<const engine::DisplayObjectContainer&>(o).childList())
    if (child->visible()) drawnPieces(*child, out);
}

TEST_F(Ride, TheBubblesPictureReadsTheRightWayRoundBesideTheRideAndInTheMirroredBubbleOverTheSeats) {
  ASSERT_TRUE(enter());
  // The order matters: takeAllOut() mirrors the bubble for good, so the unmirrored need has to
  // come first. In the second pass the picture reads correctly only if something inside the bubble
  // turns it back.
  for (const std::string need : {"pickAll", "pickUs"}) {
    SCOPED_TRACE(need);
    if (need == "pickUs") scene->takeAllOut();  // mirrors the bubble over the seats
    clip("bubbleT").gotoAndStop(3);
    clip("bubbleT.hint").gotoAndStop(need);
    std::vector<std::pair<double, bool>> pieces;
    drawnPieces(clip("bubbleT.hint"), pieces);
    ASSERT_FALSE(pieces.empty());
    for (const auto& [x, turned] : pieces) EXPECT_FALSE(turned) << "a drawing at x " << x << " is mirrored";
    // Out of the car: the car on the left, the class on the right of it.
    std::vector<std::pair<double, bool>> car;
    // The car is the hint's first child and has to be a single drawing, so that one x can stand
    // for it.
    drawnPieces(*clip("bubbleT.hint").getChildAt(0), car);
    ASSERT_EQ(car.size(), 1U);
    // Pairs compare by their first member, so these are the smallest and largest x. The car must
    // be the rightmost piece when the class goes in and the leftmost when it comes out.
    const double leftmost = std::min_element(pieces.begin(), pieces.end())->first;
    const double rightmost = std::max_element(pieces.begin(), pieces.end())->first;
    EXPECT_DOUBLE_EQ(car[0].first, need == "pickUs" ? leftmost : rightmost);
  }
}

// ---------------------------------------------------------------- the time-out

struct TimeOutCase {
  const char* what;
  std::function<void(RidePlayer&)> reach;  // plays up to the tick before the last second ends
  // Whether the group is on the pointer when the time runs out; it defaults to false, so only the
  // two carrying cases set it.
  bool carried = false;
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.what << (c.carried ? ", the group carried" : "");
}

class RideTimeOut : public Ride, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(RideTimeOut, TheLastSecondEndsTheTickAtOnceIntoTheLoseScreen) {
  const TimeOutCase& c = GetParam();
  ASSERT_TRUE(enter(100));
  c.reach(*this);
  // One second left and one frame short of its end, so the very next tick is the one that runs
  // out, whatever stage the case has reached.
  scene->levelTime = 1;
  scene->tempTime = Step9_Quillaby::kFramesPerSecond - 1;
  scene->gameScore = 2950;
  // The image, the bubble count and the hand are taken before the tick, because the ride clears or
  // leaves them during it and the checks need the earlier state or the same objects.
  const auto image = scene->dragObject;
  const int bubbleCount = scene->bubbleCntT;
  const auto hand = engine::Element<engine::DisplayObject>(*scene, "bigHand").get();
  const auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(world.game->GameState, "lose");
  EXPECT_FALSE(world.scene<Step9_Quillaby>());
  EXPECT_FALSE(world.scene<Step8_Quillaby>()) << "no hand-back after the time-out";
  EXPECT_EQ(Quillaby::totalScore4, 2950);
  // The ride was entered with 100 seconds and a hand-back would have written the 1 set above, so
  // an unchanged 100 shows that the time-out took another path. The score, in contrast, is carried
  // over to the total.
  EXPECT_EQ(Quillaby::lTime, 100) << "the hand-back's figures were not written";
  EXPECT_TRUE(scene->endGame);
  EXPECT_EQ(scene->bubbleCntT, bubbleCount) << "the bubble opener did not run";
  EXPECT_TRUE(world.cursorVisible());
  EXPECT_DOUBLE_EQ(hand->x(), -300);
  // This checks the case itself: the play before the tick must really have left the group carried,
  // or not carried, as the case says.
  EXPECT_EQ(bool(image), c.carried);
  if (image) {
    EXPECT_DOUBLE_EQ(image->x(), -300);
    EXPECT_FALSE(scene->canPick);
  }
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  // Nothing of the ride sounds after the time-out, on that tick or later (the lose screen has
  // sounds of its own).
  const std::vector<std::string> ours = {"SOUND_KNOB",   "SOUND_CYEAH",  "SOUND_CAWW",       "SOUND_COHH",
                                         "SOUND_LOCK",   "SOUND_UNLOCK", "SOUND_POPAPPEAR1", "SOUND_GCLAP",
                                         "SOUND_TLAUGH", "SOUND_LAUGH",  "SOUND_CARNIVALAMB"};
  // The trace is searched from the game-over music on, and a missing line stops the test, since
  // the loop would otherwise have nothing to look at. Only "play" lines count, so the ride may
  // still stop its sounds. The space before "play" also keeps SOUND_LAUGH from matching
  // SOUND_LAUGHA.
  const auto lines = world.traceFrom(mark);
  const auto over = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("MUSIC_GAMEOVER") != std::string::npos;
  });
  ASSERT_NE(over, lines.end());
  for (auto it = over; it != lines.end(); ++it) {
    for (const auto& sound : ours) EXPECT_THAT(*it, Not(HasSubstr(sound + " play"))) << "after the time-out";
  }
  const auto later = world.mark();
  // Sixty more ticks give any sound or step still pending from the ride time to show itself.
  world.host.tick(60);
  for (const auto& sound : ours) EXPECT_THAT(world.soundsPlayed(later), Not(Contains(sound)));
  EXPECT_THAT(world.errors(), IsEmpty());
}

// Each case stops where the next tick would bring an event of its own, such as a sound, a bubble
// or a move of the carried group, so that the time-out has something to cut off. Seven ticks, for
// instance, fall between the need asked for on the 5th and the bubble's frame 2 on the 9th.
INSTANTIATE_TEST_SUITE_P(
    Cases, RideTimeOut,
    ::testing::Values(TimeOutCase{"while the bubble opens", [](RidePlayer& p) { p.world.host.tick(7); }},
                      TimeOutCase{"the group carried in",
                                  [](RidePlayer& p) {
                                    p.waitForNeed("pickAll");
                                    p.world.host.tap("hitAll");
                                  },
                                  true},
                      TimeOutCase{"the handle about to click",
                                  [](RidePlayer& p) {
                                    p.groupIn();
                                    p.waitForController();
                                    p.world.host.tap("hitController");
                                    p.world.until(
                                        [&] { return p.clip("controllerMc.mc.mc1").currentFrame() == 8; }, 20,
                                        "frame 8");
                                  }},
                      TimeOutCase{"the crowd about to cheer",
                                  [](RidePlayer& p) {
                                    p.groupIn();
                                    p.rideAndCheer();
                                    p.world.until([&] { return p.clip("ride").currentFrame() == 2; }, 60,
                                                  "the ride's frame 2");
                                  }},
                      TimeOutCase{"on the cheer's last frame, the bubble asked for",
                                  [](RidePlayer& p) {
                                    p.groupIn();
                                    p.rideAndCheer();
                                    p.world.until([&] { return p.scene->isHappy1; }, 200, "the ride ends");
                                    // One frame short of the cheer's end, so the call for the
                                    // second bubble and the end of the time fall on the same tick.
                                    p.world.until(
                                        [&] { return p.scene->loopCntT == Step9_Quillaby::kCheerFrames - 1; },
                                        40, "the cheer's last frame but one");
                                  }},
                      TimeOutCase{"the group carried out",
                                  [](RidePlayer& p) {
                                    p.groupIn();
                                    p.rideAndCheer();
                                    p.waitForNeed("pickUs");
                                    p.world.host.tap("hitPlace");
                                  },
                                  true}),
    caseName<TimeOutCase>);

// The last second and the laugh end on the same tick, and the return wins. Were the clock to run
// first, the ride would be lost with all its work done; the time handed back is therefore 1 and
// not 0.
TEST_F(Ride, OnTheLaughsLastFrameTheReturnComesBeforeTheClock) {
  ASSERT_TRUE(enter(100));
  groupIn();
  rideAndCheer();
  groupOut();
  world.until([&] { return scene->loopCntT == Step9_Quillaby::kLaughFrames - 1; }, 30,
              "the laugh's last frame but one");
  scene->levelTime = 1;
  scene->tempTime = Step9_Quillaby::kFramesPerSecond - 1;
  world.host.tick(1);
  EXPECT_TRUE(world.scene<Step8_Quillaby>());
  EXPECT_NE(world.game->GameState, "lose");
  EXPECT_EQ(Quillaby::lTime, 1);
  EXPECT_EQ(Quillaby::totalScore4, 3100);
}

// ---------------------------------------------------------------- out of range

TEST_F(Ride, ABarFrameOutOfRangeIsClampedAndReported) {
  // Frame 500 lies past the bar's last frame, so the bar stops on that last frame and the error
  // names the value that was asked for.
  ASSERT_TRUE(enter(400, 500, 2800));
  EXPECT_EQ(clip("gameBar").currentFrame(), clip("gameBar").totalFrames());
  EXPECT_THAT(world.errors(), Contains(HasSubstr("bar frame 500")));
  world.host.tick(5);
  EXPECT_EQ(scene->nextActionT, "pickAll") << "the scene runs on";
}

TEST_F(Ride, AHandFrameOutOfRangeIsClampedAndReported) {
  ASSERT_TRUE(enter());
  // Set after entering, because entering resets the hand frames to 1 and would wipe out the bad
  // value.
  Quillaby::wendoHand = 9;
  clip("wendo1").gotoAndStop("laugh");
  world.host.tick();
  auto& hand = clip("wendo1.pose.hand");
  EXPECT_EQ(hand.currentFrame(), hand.totalFrames());
  EXPECT_THAT(world.errors(), Contains(HasSubstr("hand frame 9")));
}

TEST_F(Ride, ALabelAFigureLacksIsReportedAndTheFigureStaysPut) {
  ASSERT_TRUE(enter());
  // A test build stops at the first fault in the timeline; the game reports it and goes on.
  if (world.host.runtime().options().strictTimeline) {
    EXPECT_THROW(clip("teacher1").gotoAndStop("yeahAnim"), engine::ElementError);
  } else {
    clip("teacher1").gotoAndStop("yeahAnim");
    EXPECT_THAT(world.errors(), Contains(HasSubstr("yeahAnim")));
  }
  EXPECT_EQ(label("teacher1"), "normal");
  // Ten ticks are the whole opening, 5 until the need is asked for and 5 more until the bubble
  // stands open, so the fault has not delayed the scene.
  world.host.tick(10);
  EXPECT_TRUE(bubbleOpen()) << "the scene runs on";
}

// ---------------------------------------------------------------- effects and the art

TEST_F(Ride, EffectKeysPlayTheirSoundsAndFallSilentOnceTheLevelIsOver) {
  ASSERT_TRUE(enter());
  const std::vector<std::pair<const char*, const char*>> keys = {
      {"knob", "SOUND_KNOB"},     {"cYeah", "SOUND_CYEAH"},    {"cAww", "SOUND_CAWW"},
      {"cOhh", "SOUND_COHH"},     {"pop", "SOUND_POPAPPEAR1"}, {"lock", "SOUND_LOCK"},
      {"unLock", "SOUND_UNLOCK"}, {"gClap", "SOUND_GCLAP"},    {"tLaugh", "SOUND_TLAUGH"},
      {"kSob", "SOUND_SOBK"},     {"mWatch", "SOUND_WATCHM"},  {"jTense", "SOUND_TENSEDJ"}};
  for (const auto& [key, sound] : keys) {
    const auto mark = world.mark();
    scene->playEffects(key);
    // Exactly one sound per key: the mark is renewed for each, so a key that also set off a second
    // sound would fail.
    EXPECT_THAT(world.soundsPlayed(mark), ElementsAre(sound)) << key;
  }
  auto mark = world.mark();
  scene->playEffects("noSuchKey");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  // "knob" is known to play from the loop above, so its silence here can come only from endGame.
  // The mark is the one from before the unknown key, so both silences are checked together.
  scene->endGame = true;
  scene->playEffects("knob");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
}

TEST_F(Ride, TheArtHasEveryElementAndLabelTheClassesUse) {
  // The checker's faults are filtered by these names, so a symbol the ride newly uses has to be
  // added to the list to be covered.
  EXPECT_THAT(world.assetFaults({"Step9_Quillaby", "hintbubblepmy_step4copy2", "mc_rod", "Mc_cantroler",
                                 "handle_1566", "MC_ride", "Mc_step4bg", "wendolaughcopy3", "Rd"}),
              IsEmpty());
}

}  // namespace
}  // namespace level4_tests
