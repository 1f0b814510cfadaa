// The food stall on the headless host with the real controller and the game's art: the whole
// stall from the bus trip's hand-off to its hand-back under several draws, the patience meter
// and the run-out (into the next customer while it arrives and while it leaves), the pick
// block, the fly-back, the hint hand, every time-out, every tap target on the art, and what is
// out of range. Every tap goes through the pointer at the element's place on the real art.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "stall_player.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

namespace level4_tests {
namespace {

using levels_tests::caseName;
using S = Step10_Quillaby;

// Each test gets a fresh fixture, so the world, the scene and the player's helpers start anew. The
// base is protected, which still lets the member functions of fixtures derived from this one pass
// *this on as a StallPlayer&, as the time-out test does with its set-up functions.
class Stall : public ::testing::Test, protected StallPlayer {
 protected:
  // What a tap at the middle of an element's stage box reaches.
  std::string target(const std::string& path) {
    // The tap is a real one with all its effects: if the element can be picked up, it is in the
    // hand afterwards. The null check covers a point where nothing takes the tap, so a failed
    // comparison shows a readable name instead of a crash.
    const auto box = element(path).getBounds(nullptr);
    const auto t = world.host.tapAt(box.x + box.width / 2, box.y + box.height / 2);
    return t ? t->name() : std::string("(nothing)");
  }
  // The meter one tick before its step onto `frame`.
  void meterBefore(int frame) {
    // Leaves the step counter one short, so the caller's next single tick fills it and moves the
    // meter. For a label on frame 5 the meter is put on frame 4 with the counter at 9, and one
    // tick lands on 5. It replaces whatever count had built up before.
    clip("heartMc.heart").gotoAndStop(frame - 1);
    scene->waitingTime = S::kMeterStep - 1;
  }
  // Finds the label by moving the live meter through its frames, so the meter is left wherever the
  // search ended. Call meterBefore afterwards to put it in a defined place. A missing label fails
  // the test without stopping it, and 1 comes back so that the caller can go on.
  int meterFrameOf(const std::string& label) {
    auto& h = clip("heartMc.heart");
    for (int f = 1; f <= h.totalFrames(); ++f) {
      h.gotoAndStop(f);
      if (h.currentFrameLabel() == label) return f;
    }
    ADD_FAILURE() << "the meter has no label " << label;
    return 1;
  }
  // Keeps the order of S::customers(), so the result can be compared with that list element by
  // element.
  std::vector<std::string> blankCustomers() {
    std::vector<std::string> out;
    for (const auto& who : S::customers())
      if (label(who) == "blank") out.push_back(who);
    return out;
  }
};

// ---------------------------------------------------------------- the whole stall

// A way the random source draws: the order list, then the six customers; pinned to every list's
// first or last entry, or a seed's.
struct Draws {
  const char* what;
  // When this holds a value it decides every draw. When it is empty, the draws follow from the
  // seed instead.
  std::optional<double> pinned;
  std::uint64_t seed = 1;
};

// GoogleTest finds this overload through the parameter's namespace and uses it in failure
// messages; without it the struct would be printed as raw bytes. It has to stay in the same
// namespace as the type. The overloads for the other case structs below work the same way.
void PrintTo(const Draws& d, std::ostream* os) {
  *os << d.what;
}

class StallDraws : public Stall, public ::testing::WithParamInterface<Draws> {};

TEST_P(StallDraws, FromTheBusTripsHandOffToItsHandBackWith600PointsAnd24BarFrames) {
  const Draws& d = GetParam();
  // The pin has to be in place before the stall is entered, because the order list is already
  // drawn by the time enter returns.
  world.host.runtime().random().pin(d.pinned);
  // Taken before entering, so that the music and the ambience started by the entrance itself fall
  // after the mark.
  const auto enterMark = world.mark();
  ASSERT_TRUE(enter(500, 8, 100, d.seed));
  EXPECT_THAT(world.musicPlayed(enterMark), ElementsAre("MUSIC_INGAME2"));
  EXPECT_THAT(world.soundsPlayed(enterMark), Contains("SOUND_NATURE"));
  // The level time of 500 seconds is shown as minutes and seconds: 8 * 60 + 20 = 500.
  EXPECT_EQ(world.host.print("txtTime"), "txtTime \"08:20\"");
  EXPECT_EQ(world.host.print("scoreText"), "scoreText \"100\"");
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_THAT(blankCustomers(), ElementsAreArray(S::customers())) << "nobody at the stall yet";
  EXPECT_FALSE(element("burger").visible());
  EXPECT_FALSE(element("muffin1").visible());
  // The plate and the machine take no taps at the start. Picking an ingredient is what opens the
  // plate, as the test of the tap areas shows with the bun.
  EXPECT_FALSE(element("hitPlate").mouseEnabled());
  EXPECT_FALSE(element("hitMachine").mouseEnabled());
  const std::vector<std::string> orders = scene->orderArr;
  const auto lists = S::orderLists();
  ASSERT_NE(std::find(lists.begin(), lists.end(), orders), lists.end());
  if (d.pinned) {
    // A pinned 0 picks index 0, and the largest value below one picks the last index, which is 4.
    // A list added to or taken from S::orderLists() changes that last index.
    EXPECT_EQ(orders, lists[*d.pinned == 0 ? 0 : 4]);
  }

  // The first customer is called on the 10th tick.
  world.host.tick(9);
  EXPECT_EQ(scene->currentCust, nullptr);
  world.host.tick(1);
  ASSERT_TRUE(scene->currentCust);
  EXPECT_EQ(label(customer()), "comeAnim");

  // From here on sounds are counted for the whole run of customers. The first customer's
  // appearance sound has already played, which the count near the end allows for.
  const auto mark = world.mark();
  std::vector<std::string> came, asked;
  for (int i = 0; i < 6; ++i) {
    const auto [who, order] = serveNext();
    came.push_back(who);
    asked.push_back(order);
    // Each serve is worth 100 points and 4 bar frames on top of what the stall was entered with.
    // After the first customer that makes 200 points and frame 12, after the sixth 700 points and
    // frame 32.
    EXPECT_EQ(scene->gameScore, 100 + 100 * (i + 1)) << who;
    EXPECT_EQ(clip("gameBar").currentFrame(), 8 + 4 * (i + 1)) << who;
    world.host.tick();  // the thanks clip's first frame
    // A muffin is answered with the yummy clip, burgers and drinks with the thanks clip. The
    // sounds checked at the end follow the same split.
    EXPECT_EQ(label(who), order == "muffin" ? "yummyAnim" : "thanksAnim");
    EXPECT_EQ(label(who + ".pose.mc"), order) << who << " holds the order";
    // The loop ends before waiting for the sixth departure, because no further customer is called
    // after it. That departure and the wait for the hand-back are timed separately below.
    if (i == 5) break;
    waitForDeparture();
    // The next customer is called on the 10th tick after the departure's end.
    EXPECT_EQ(world.until([&] { return scene->currentCust != nullptr; }, 20, "the next is called"), 10);
  }
  EXPECT_THAT(came, UnorderedElementsAreArray(S::customers())) << "each comes once";
  if (d.pinned) {
    const auto& all = S::customers();
    // Each customer is drawn from those who have not come yet. Drawing the first entry every time
    // therefore gives the list in its own order, and drawing the last every time gives it
    // reversed.
    EXPECT_EQ(came, *d.pinned == 0 ? all : std::vector<std::string>(all.rbegin(), all.rend()));
  }
  EXPECT_EQ(asked, orders) << "the orders follow the list, whoever comes";
  // The sixth leaves; 10 ticks later the stall hands back.
  world.until([&] { return scene->currentCust == nullptr; }, 100, "the sixth leaves");
  // Nine ticks without a hand-back and then one with it fix the delay at exactly 10 ticks. A
  // single check after 10 ticks would also pass if the stall handed back too early.
  world.host.tick(9);
  EXPECT_FALSE(handedBack());
  world.host.tick(1);
  ASSERT_TRUE(handedBack());
  EXPECT_EQ(Quillaby::totalScore4, 700);
  EXPECT_EQ(Quillaby::barFrame, 32);
  EXPECT_EQ(Quillaby::lTime, scene->levelTime);
  // The stall was entered with 500 seconds, so a result above 400 means the six customers took
  // less than 100 seconds of game time.
  EXPECT_GT(Quillaby::lTime, 400);
  EXPECT_EQ(Quillaby::currentLevel, 8);
  auto bus = world.scene<Step8_Quillaby>();
  ASSERT_TRUE(bus);
  EXPECT_EQ(bus->visit(), 1) << "the bus trip's second visit";
  EXPECT_TRUE(Quillaby::isPlayed1);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(bus->gameScore, 700);
  EXPECT_THAT(world.soundsStopped(mark), Contains("SOUND_NATURE"));
  // Counting starts at the point where the bus trip was built, so music from the stall cannot get
  // into the exact one-element match.
  EXPECT_THAT(world.musicPlayed(world.builtAt("Step8_Quillaby", mark)), ElementsAre("MUSIC_INGAME5"))
      << "after the bus trip stands";
  // Every customer said thank you or yummy, in its own voice.
  const auto sounds = world.soundsPlayed(mark);
  for (std::size_t i = 0; i < came.size(); ++i) {
    // The sound names follow no common pattern (THANKS, JTHANK, ATHANX), so they are listed and
    // not put together from the customer's name. A customer without an entry makes at() throw,
    // which fails the test.
    static const std::map<std::string, std::pair<const char*, const char*>> voice = {
        {"pomsy", {"SOUND_THANKS", "SOUND_HYUMMY"}}, {"ruffo", {"SOUND_JTHANK", "SOUND_JYUMMY"}},
        {"oriko", {"SOUND_ATHANX", "SOUND_AYUMMY"}}, {"wendo", {"SOUND_KTHANKS", "SOUND_KYUMMY"}},
        {"dalla", {"SOUND_MTHANK", "SOUND_MYUMMY"}}, {"teacher", {"SOUND_TTHANK", "SOUND_TYUMMY"}}};
    const auto& [thanks, yummy] = voice.at(came[i]);
    EXPECT_THAT(sounds, Contains(asked[i] == "muffin" ? yummy : thanks)) << came[i];
  }
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SOUND_APPEAR"), 5)
      << "the first was called before the mark";
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, StallDraws,
                         ::testing::Values(Draws{"every draw the first", 0.0},
                                           Draws{"every draw the last", engine::Random::kBelowOne},
                                           Draws{"the game's seed 7", std::nullopt, 7},
                                           Draws{"the game's seed 2026", std::nullopt, 2026}),
                         caseName<Draws>);

TEST_F(Stall, TheBandsAreOffAtTheStall) {
  // These are static members that outlive a scene, so the values set here are still there when the
  // stall is entered. Starting from 2 makes the reset to 1 visible; starting from 1 would prove
  // nothing.
  Quillaby::orikoHand = Quillaby::wendoHand = Quillaby::pomsyHand = Quillaby::dallaHand =
      Quillaby::ruffoHand = 2;
  Quillaby::dallaBand = 2;
  ASSERT_TRUE(enter());
  for (int hand : {Quillaby::orikoHand, Quillaby::wendoHand, Quillaby::pomsyHand, Quillaby::dallaHand,
                   Quillaby::ruffoHand, Quillaby::dallaBand})
    EXPECT_EQ(hand, 1);
  clip("dalla").gotoAndStop("normal");
  // One tick lets the pose of the new label come up before the frames of its hand and band are
  // read.
  world.host.tick();
  EXPECT_EQ(clip("dalla.pose.hand").currentFrame(), 1);
  EXPECT_EQ(clip("dalla.pose.band").currentFrame(), 1);
}

// ---------------------------------------------------------------- the patience meter

struct Mood {
  const char* what;
  std::string who;
  std::string meterLabel;
  std::string pose;   // "" none
  // Kept apart from the pose because the two can differ: the teacher's tense case has a pose but
  // no sound. With an empty pose the test expects the customer to stay at "normal".
  std::string sound;  // "" none
};

void PrintTo(const Mood& m, std::ostream* os) {
  *os << m.what;
}

class StallPatience : public Stall, public ::testing::WithParamInterface<Mood> {};

TEST_P(StallPatience, TheMeterShowsItsMoodOnTheCustomerAndEachStepRepeatsIt) {
  const Mood& m = GetParam();
  ASSERT_TRUE(enter());
  // Whoever comes first, the step acts on the customer the case names.
  waitForOrder();
  // Replaces the customer who was really called, so the case does not depend on the draw. From
  // here customer() returns the name from the case.
  scene->currentCust = engine::Element<engine::MovieClip>(*scene, m.who).get();
  clip(customer()).gotoAndStop("normal");
  // The search has to come before meterBefore, since it moves the meter itself. The other way
  // round would undo the set-up and the next tick would step from the wrong frame.
  const int frame = meterFrameOf(m.meterLabel);
  meterBefore(frame);
  auto mark = world.mark();
  world.host.tick();
  EXPECT_EQ(clip("heartMc.heart").currentFrame(), frame);
  // With no pose for this mood the customer has to stay in the "normal" pose set above, which
  // shows that the step left the clip alone.
  EXPECT_EQ(label(m.who), m.pose.empty() ? "normal" : m.pose);
  const std::vector<std::string> heard = m.sound.empty() ? std::vector<std::string>{} : std::vector{m.sound};
  EXPECT_EQ(world.soundsPlayed(mark), heard);
  // The cases without a reaction end here, as there is no pose whose repeat could be checked.
  if (m.pose.empty()) return;
  // Within the frames that follow the label, every 10 ticks the pose and its sound again.
  clip(m.who).gotoAndStop("normal");
  mark = world.mark();
  // One tick short of a full step nothing may happen yet. The tick after it moves the meter one
  // frame further and brings the pose and its sound back, although the new frame is past the one
  // that carries the label.
  world.host.tick(S::kMeterStep - 1);
  EXPECT_EQ(label(m.who), "normal");
  world.host.tick(1);
  EXPECT_EQ(clip("heartMc.heart").currentFrame(), frame + 1);
  EXPECT_EQ(label(m.who), m.pose);
  EXPECT_EQ(world.soundsPlayed(mark), heard);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StallPatience,
    ::testing::Values(Mood{"Pomsy looks at her watch", "pomsy", "fr_watch", "watch", "SOUND_WATCH"},
                      Mood{"Ruffo tenses", "ruffo", "fr_tense", "tense", "SOUND_TENSEDJ"},
                      Mood{"Oriko sobs", "oriko", "fr_sob", "sobbing", "SOUND_SOBA"},
                      Mood{"Wendo looks at his watch", "wendo", "fr_watch", "watch", "SOUND_WATCHK"},
                      Mood{"Dalla sobs", "dalla", "fr_sob", "sobbing", "SOUND_SOBM"},
                      Mood{"the teacher never looks at the watch", "teacher", "fr_watch", "", ""},
                      Mood{"the teacher tenses in silence", "teacher", "fr_tense", "tense", ""},
                      Mood{"the teacher never sobs", "teacher", "fr_sob", "", ""}),
    caseName<Mood>);

TEST_F(Stall, TheMeterStepsEvery10TicksFromTheMomentItIsInAndNotWhilePaused) {
  ASSERT_TRUE(enter());
  waitForOrder();
  // The meter holder has finished coming in at frame 6. The first step is counted from this
  // moment, so nine ticks leave the heart on frame 1 and the tenth moves it to frame 2.
  EXPECT_EQ(clip("heartMc").currentFrame(), 6);
  EXPECT_EQ(clip("heartMc.heart").currentFrame(), 1);
  world.host.tick(9);
  EXPECT_EQ(clip("heartMc.heart").currentFrame(), 1);
  world.host.tick(1);
  EXPECT_EQ(clip("heartMc.heart").currentFrame(), 2);
  tap("btnPause");
  ASSERT_TRUE(Quillaby::Paused);
  EXPECT_TRUE(Quillaby::pauseFlag);
  // Both clock values are read after the pause tap. A hundred ticks would be enough for ten meter
  // steps, so an unchanged meter and clock show that the pause holds them all.
  const int seconds = scene->levelTime, frames = scene->tempTime;
  world.host.tick(100);
  EXPECT_EQ(clip("heartMc.heart").currentFrame(), 2);
  EXPECT_EQ(scene->levelTime, seconds);
  EXPECT_EQ(scene->tempTime, frames);
  // The hand sits at -500 during a pause. After a time-out it is expected at -300, so the two
  // places are not interchangeable.
  EXPECT_DOUBLE_EQ(element("bigHand").x(), -500);
}

// ---------------------------------------------------------------- the run-out

struct RunOut {
  const char* what;
  int score, bar;
  // A run-out costs 50 points and 2 bar frames, with floors of 0 points and frame 1. So 300
  // becomes 250 and 30 becomes 0, while bar 20 becomes 18 and bar 2 becomes 1, because clip frames
  // start at 1.
  int scoreAfter, barAfter;
  bool carrying = false;  // a lettuce leaf is carried as the customer leaves
};

void PrintTo(const RunOut& r, std::ostream* os) {
  *os << r.what;
}

class StallRunOut : public Stall, public ::testing::WithParamInterface<RunOut> {};

TEST_P(StallRunOut, ACustomerWhoseHeartsRunOutCostsPointsAndBarTurnsCrossAndLeaves) {
  const RunOut& r = GetParam();
  // The helper takes the bar before the score, while the struct lists the score first; both are
  // integers, so the compiler would not notice a swap. The indexes given to seedDrawing ask for a
  // seed whose first draws are these: the order list, then the customers.
  ASSERT_TRUE(enter(500, r.bar, r.score, seedDrawing({0, 0})));  // burger first, Dalla first
  waitForOrder();
  ASSERT_EQ(scene->currentOrder, "burger");
  // Puts a half-made burger on the plate, so that there is something for the departure to clear
  // away.
  put("bun1", "hitPlate");
  // The name is kept because the current customer becomes null during the departure and is someone
  // else afterwards.
  const std::string who = customer();
  if (r.carrying) tap("lettuce");
  // The argument is evaluated first, so the search for the label is over before the meter is
  // placed. The following tick then lands on "end", the frame on which the patience is gone.
  meterBefore(meterFrameOf("end"));
  world.host.tick();
  EXPECT_EQ(scene->gameScore, r.scoreAfter);
  EXPECT_EQ(clip("gameBar").currentFrame(), r.barAfter);
  EXPECT_FALSE(scene->canServe);
  EXPECT_EQ(clip("bubble").currentFrame(), 1) << "the bubble closes";
  // The meter and the card go; then the customer turns cross and leaves.
  world.until([&] { return label(who) == "angryAnim"; }, 10, "the angry departure");
  EXPECT_EQ(clip("heartMc").currentFrame(), 1);
  EXPECT_EQ(clip("hudMc").currentFrame(), 1);
  // The carried leaf is not dropped at the moment of the run-out. It stays in the hand through the
  // angry clip and is gone once the customer has left, which is why this is checked twice.
  EXPECT_EQ(scene->dragObject != nullptr, r.carrying)
      << "the leaf is still carried while the customer leaves";
  world.until([&] { return scene->currentCust == nullptr; }, 20, "the customer has left");
  EXPECT_EQ(label(who), "blank");
  EXPECT_FALSE(element("burger").visible()) << "the half burger is cleared away";
  EXPECT_FALSE(scene->dragObject) << "a carried ingredient is dropped";
  EXPECT_DOUBLE_EQ(element("Dlettuce").x(), S::kParkedX);
  // With the leaf carried, the tray went from frame 1 to 2 at the pick and has to come back to 1.
  // The bun's tray stays at 2, since that bun had already been used on the plate.
  EXPECT_EQ(clip("lettuce").currentFrame(), 1) << "and its tray has it back";
  EXPECT_EQ(clip("bun1").currentFrame(), 2) << "the bun on the plate is used up";
  // The missed order is skipped: the next customer takes the next order of the list.
  waitForOrder();
  EXPECT_NE(customer(), who);
  // The run-out uses up its place in the list. The list drawn here starts with burger and then
  // drink, so the second customer asks for the drink and the burger is not asked for again.
  EXPECT_EQ(scene->currentOrder, "drink");
  EXPECT_EQ(scene->gameScore, r.scoreAfter) << "charged once";
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StallRunOut,
                         ::testing::Values(RunOut{"from 300 points and bar 20", 300, 20, 250, 18},
                                           RunOut{"a score of 30 becomes 0", 30, 20, 0, 18},
                                           RunOut{"the bar stays at frame 1", 100, 2, 50, 1},
                                           RunOut{"the bar from frame 1", 100, 1, 50, 1},
                                           RunOut{"with a leaf carried", 300, 20, 250, 18, true}),
                         caseName<RunOut>);

// Where the meter stands when a customer's patience would run out.
enum class During { Departure, Arrival, Thanks };

struct Late {
  const char* what;
  // Says where the stall is when the meter takes its late step: the run-out customer is leaving,
  // the next one is coming in, or a served one is being thanked.
  During during;
  std::string meterLabel;
};

void PrintTo(const Late& l, std::ostream* os) {
  *os << l.what;
}

class StallRunOutLate : public Stall, public ::testing::WithParamInterface<Late> {};

TEST_P(StallRunOutLate, AMeterThatRunsOnWhileACustomerComesOrGoesNeverStopsTheStall) {
  const Late& l = GetParam();
  // Index 0 in all three draws gives the list that starts with burger and drink, and takes the
  // first customer still left both times.
  ASSERT_TRUE(enter(500, 20, 300, seedDrawing({0, 0, 0})));  // Dalla (burger), then Pomsy (drink)
  waitForOrder();
  const std::string first = customer();
  if (l.during == During::Thanks) {
    // Served: the meter stops while the customer is thanked.
    make("burger");
    serve("burger");
    ASSERT_EQ(label(first), "thanksAnim");
  } else {
    meterBefore(meterFrameOf("end"));
    world.host.tick();  // the run-out
    // The single charge from 300 to 250 is confirmed here, so that the later comparison can show
    // there is no second one.
    ASSERT_EQ(scene->gameScore, 250);
    world.until([&] { return label(first) == "angryAnim"; }, 10, "the angry departure");
  }
  // The starting point differs by case: 250 after a run-out, but 400 when the first customer was
  // served. The final serve adds 100 to it, giving 350 or 500.
  const int score = scene->gameScore;
  const int bar = clip("gameBar").currentFrame();
  if (l.during == During::Arrival) {
    // Between two customers the current one is null, so the pointer has to be tested before its
    // name is read.
    world.until([&] { return scene->currentCust && scene->currentCust->name() != first; }, 40,
                "the next is called");
    ASSERT_EQ(label(customer()), "comeAnim");
  }
  // The meter runs on (it is not waiting for a serve): its next step lands on the label.
  meterBefore(meterFrameOf(l.meterLabel));
  // Read at this point because it differs by case: the first customer during the departure and the
  // thanks, the second one during the arrival.
  const std::string who = customer();
  const std::string before = label(who);
  world.host.tick();
  // The late step must not replace the running clip with a mood pose or a second angry departure.
  // The stall waits for that clip to end before it goes on, so a replaced clip could leave it
  // stuck.
  EXPECT_EQ(label(who), before) << "the customer's clip runs on";
  EXPECT_EQ(scene->gameScore, score) << "nothing more is charged";
  EXPECT_EQ(clip("gameBar").currentFrame(), bar);
  // The stall moves on: the second customer orders, and is served.
  world.until([&] { return scene->canServe && customer() != first; }, 200, "the next customer orders");
  EXPECT_EQ(scene->currentOrder, "drink");
  EXPECT_EQ(label(first), "blank");
  make("drink");
  serve("drink");
  EXPECT_EQ(scene->gameScore, score + 100);
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StallRunOutLate,
    ::testing::Values(Late{"the run-out customer leaving, at the end", During::Departure, "end"},
                      Late{"the run-out customer leaving, at the watch", During::Departure, "fr_watch"},
                      Late{"the run-out customer leaving, at the sob", During::Departure, "fr_sob"},
                      Late{"the next customer arriving, at the end", During::Arrival, "end"},
                      Late{"the next customer arriving, at the tense", During::Arrival, "fr_tense"},
                      Late{"a served customer thanked, at the end", During::Thanks, "end"}),
    caseName<Late>);

// ---------------------------------------------------------------- picks and drops

TEST_F(Stall, AfterTheTopBunPicksStayRefusedUntilTheThirdTick) {
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({0})));
  waitForOrder();
  // These four are put on in the order the recipe asks for; any other order would send an
  // ingredient flying back. The sauce then runs by itself, and picks are refused until it has
  // ended.
  for (const char* ing : {"bun1", "lettuce", "patti", "sauce"}) put(ing, "hitPlate");
  EXPECT_FALSE(scene->canPick) << "the sauce goes on";
  EXPECT_TRUE(clip("burger").isPlaying());
  // This tap comes too early and must have no effect at all. The same bun is put on successfully
  // once picks are open again.
  tap("bun2");
  EXPECT_FALSE(scene->dragObject) << "no pick while the sauce goes on";
  waitForPicks();
  EXPECT_EQ(clip("burger").currentFrame(), 45);
  EXPECT_EQ(clip("sauce").currentFrame(), 1);
  put("bun2", "hitPlate");
  EXPECT_EQ(label("burger"), "ready");
  EXPECT_FALSE(scene->dragObject) << "the tap that put the bun on does not take the burger";
  // Three taps on the finished burger test the wait: at once, after two ticks and after the third.
  // As the last one succeeds just one tick after a refused one, a refused tap does not start the
  // wait again.
  tap("hitPlate");
  world.host.tick(2);
  tap("hitPlate");
  EXPECT_FALSE(scene->dragObject) << "two ticks on, still refused";
  world.host.tick(1);
  tap("hitPlate");
  ASSERT_TRUE(scene->dragObject);
  // A carried item is a separate image whose name is the item's with a D in front; the burger on
  // the plate is hidden at the same time.
  EXPECT_EQ(scene->dragObject->name(), "Dburger");
  EXPECT_FALSE(element("burger").visible());
  EXPECT_FALSE(element("hitPlate").mouseEnabled());
}

// A step that runs by itself (the sauce, the frosting, the pouring): no pick until it is done,
// then the next step's hint.
struct Block {
  const char* what;
  // List 0 starts with a burger, 3 with a drink and 4 with a muffin.
  std::size_t list;  // the order list: its first order is the one made
  // Read in pairs, an ingredient followed by the place it goes to. The last pair has to be the one
  // that sets the self-running step going.
  std::vector<std::string> puts;
  std::string hintAfter;
};

void PrintTo(const Block& b, std::ostream* os) {
  *os << b.what;
}

class StallPickBlock : public Stall, public ::testing::WithParamInterface<Block> {};

TEST_P(StallPickBlock, NoIngredientCanBePickedWhileAStepRunsByItself) {
  const Block& b = GetParam();
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({b.list})));
  waitForOrder();
  // The condition i + 1 < size keeps the second half of a pair inside the list. An odd name at the
  // end would be left out without a message.
  for (std::size_t i = 0; i + 1 < b.puts.size(); i += 2) put(b.puts[i], b.puts[i + 1]);
  ASSERT_FALSE(scene->canPick);
  std::vector<int> trays;
  // The frame shows how much a tray has given, so comparing all trays before and after catches a
  // pick that took something out without leaving anything in the hand.
  for (const auto& ing : S::ingredients()) trays.push_back(clip(ing).currentFrame());
  world.host.tick(5);
  for (const auto& ing : S::ingredients()) {
    tap(ing);
    EXPECT_FALSE(scene->dragObject) << ing;
  }
  std::vector<int> after;
  for (const auto& ing : S::ingredients()) after.push_back(clip(ing).currentFrame());
  EXPECT_EQ(after, trays) << "no tray gave anything";
  waitForPicks();
  // The hint hand is away (frame 1) at the moment picks open, and its delay is counted from there.
  // After kHintDelay ticks it points at the next thing to tap.
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  world.host.tick(S::kHintDelay);
  EXPECT_EQ(label("hand1"), b.hintAfter);
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StallPickBlock,
    ::testing::Values(Block{"the sauce",
                            0,
                            {"bun1", "hitPlate", "lettuce", "hitPlate", "patti", "hitPlate", "sauce",
                             "hitPlate"},
                            "bun2"},
                      Block{"the frosting", 4, {"muffin", "hitPlate", "cream", "hitPlate"}, "plate"},
                      Block{"the pouring", 3, {"glass", "hitMachine"}, "drink"}),
    caseName<Block>);

struct WrongDrop {
  const char* what;
  std::vector<std::string> before;  // taps that set the case up (pairs: an ingredient, a place)
  std::string ingredient;
  std::string place;
};

void PrintTo(const WrongDrop& w, std::ostream* os) {
  *os << w.what;
}

class StallWrongDrop : public Stall, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(StallWrongDrop, AnIngredientOutOfTurnFliesBackAndCostsNothing) {
  const WrongDrop& w = GetParam();
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({0})));  // a burger
  waitForOrder();
  for (std::size_t i = 0; i + 1 < w.before.size(); i += 2) put(w.before[i], w.before[i + 1]);
  // The frame before the pick is remembered because it is not 1 in every case. With a second
  // bottom bun the tray stands at 2 after the first, goes to 3 at the pick and has to return to 2,
  // not to 1.
  const int trayFrame = clip(w.ingredient).currentFrame();
  const int burgerFrame = clip("burger").currentFrame();
  const bool burgerShown = element("burger").visible();
  tap(w.ingredient);
  ASSERT_TRUE(scene->dragObject);
  EXPECT_EQ(clip(w.ingredient).currentFrame(), trayFrame + 1) << "one fewer in the tray";
  world.host.tick();
  const auto mark = world.mark();
  tap(w.place);
  // The exact match also shows that no other sound goes with the drop.
  EXPECT_THAT(world.soundsPlayed(mark), ElementsAre("SOUND_DROP"));
  EXPECT_TRUE(scene->dragObject) << "it flies";
  tap(w.ingredient);  // a tap while it flies does nothing
  world.until([&] { return !scene->dragObject; }, 40, "the fly-back lands");
  EXPECT_EQ(clip(w.ingredient).currentFrame(), trayFrame) << "back in its tray";
  // Once landed, the carried image is back at its parking place, out of the way until the next
  // pick.
  EXPECT_DOUBLE_EQ(element("D" + w.ingredient).x(), S::kParkedX);
  EXPECT_EQ(clip("burger").currentFrame(), burgerFrame);
  EXPECT_EQ(element("burger").visible(), burgerShown);
  EXPECT_EQ(scene->gameScore, 100);
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_EQ(label(customer()), "normal") << "no mood changes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StallWrongDrop,
    ::testing::Values(WrongDrop{"lettuce before the bun", {}, "lettuce", "hitPlate"},
                      WrongDrop{"a second bottom bun", {"bun1", "hitPlate"}, "bun1", "hitPlate"},
                      WrongDrop{"the top bun before the sauce",
                                {"bun1", "hitPlate", "lettuce", "hitPlate"},
                                "bun2",
                                "hitPlate"},
                      WrongDrop{"a muffin for a burger", {}, "muffin", "hitPlate"},
                      WrongDrop{"a glass for a burger", {}, "glass", "hitMachine"},
                      WrongDrop{"the bun into the machine", {}, "bun1", "hitMachine"},
                      WrongDrop{"the bun onto the customer", {}, "bun1", "dalla.hit"},
                      WrongDrop{"the bun onto the pause button", {}, "bun1", "btnPause"}),
    caseName<WrongDrop>);

TEST_F(Stall, AFinishedItemDroppedAnywhereButOnTheCustomerStaysOnThePointer) {
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({4, 0})));  // a muffin first
  waitForOrder();
  ASSERT_EQ(scene->currentOrder, "muffin");
  make("muffin");
  tap("hitPlate");
  ASSERT_TRUE(scene->dragObject);
  EXPECT_EQ(clip("Dmuffin").currentFrame(), 2) << "frosted";
  // Unlike a loose ingredient, a finished item does not fly back after a miss. The pause button is
  // among the misses because its tap is taken as a drop too and must not pause the game.
  for (const char* miss : {"hitPlate", "hitMachine", "bun1", "btnPause"}) {
    const auto mark = world.mark();
    tap(miss);
    EXPECT_TRUE(scene->dragObject) << miss;
    EXPECT_FALSE(Quillaby::Paused) << miss;
    EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_DROP"))) << miss;
  }
  tap(customer() + ".hit");
  EXPECT_FALSE(scene->dragObject);
  EXPECT_EQ(scene->gameScore, 200);
  // The carried image is put back to its plain frame after the serve. Left on frame 2, the next
  // muffin picked from the tray would look frosted already.
  EXPECT_EQ(clip("Dmuffin").currentFrame(), 1);
}

TEST_F(Stall, APauseTapWhileAnIngredientIsCarriedIsADropThatFliesItBack) {
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({0})));
  waitForOrder();
  // The first pause tap is used up as a drop of the bun. With the hand empty again after the
  // fly-back, the same tap at the end does pause.
  tap("bun1");
  tap("btnPause");
  EXPECT_FALSE(Quillaby::Paused);
  world.until([&] { return !scene->dragObject; }, 40, "the fly-back lands");
  EXPECT_EQ(clip("bun1").currentFrame(), 1);
  tap("btnPause");
  EXPECT_TRUE(Quillaby::Paused);
}

TEST_F(Stall, TheHintHandShows50TicksAfterEachStepAndEveryPickTakesItAway) {
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({0})));
  waitForOrder();
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  world.host.tick(49);
  // Checked at 49 and at 50 ticks, so that both a hint that comes early and one that comes late
  // would fail.
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  world.host.tick(1);
  EXPECT_EQ(label("hand1"), "bun1");
  tap("bun1");
  EXPECT_EQ(clip("hand1").currentFrame(), 2) << "the plate, where the bun goes";
  tap("hitPlate");
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  world.host.tick(50);
  EXPECT_EQ(label("hand1"), "lettuce");
  // A wrong drop that lands shows the hint at once.
  put("patti", "hitMachine");
  world.until([&] { return !scene->dragObject; }, 40, "the fly-back lands");
  EXPECT_EQ(label("hand1"), "lettuce");
}

// ---------------------------------------------------------------- the time-out

struct TimeOutCase {
  const char* what;
  // Brings the stall from its entrance to the moment at which the clock runs out. It gets the
  // player as an argument because the cases are built outside the fixture.
  std::function<void(StallPlayer&)> reach;
  // True where something is in the hand at the time-out; the test then also checks that its image
  // is parked.
  bool carried = false;
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.what;
}

class StallTimeOut : public Stall, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(StallTimeOut, TheLastSecondEndsTheStallIntoTheLoseScreen) {
  const TimeOutCase& c = GetParam();
  // Entering with 100 seconds also leaves 100 in Quillaby::lTime, the value looked for later to
  // show that the hand-back did not overwrite it.
  ASSERT_TRUE(enter(100, 8, 100, seedDrawing({0, 0})));
  c.reach(*this);
  // One second is left and its last frame is still to come, so the next tick ends the level
  // without running the clock down through the whole scene.
  scene->levelTime = 1;
  scene->tempTime = S::kFramesPerSecond - 1;
  // Differs from the 100 points at the entrance, so the total checked below can only match if the
  // score at the time-out was carried over.
  scene->gameScore = 450;
  // The image and the hand are taken before the tick, because the end of the level clears the
  // screen and they could not be looked up through the scene in the same way afterwards.
  const auto image = scene->dragObject;
  const auto hand = engine::Element<engine::DisplayObject>(*scene, "bigHand").get();
  const auto mark = world.mark();
  world.host.tick(1);
  EXPECT_EQ(world.game->GameState, "lose");
  EXPECT_FALSE(world.scene<Step10_Quillaby>());
  EXPECT_FALSE(world.scene<Step8_Quillaby>()) << "no hand-back after the time-out";
  EXPECT_EQ(Quillaby::totalScore4, 450);
  EXPECT_EQ(Quillaby::lTime, 100) << "the hand-back's figures were not written";
  EXPECT_TRUE(scene->endGame);
  EXPECT_TRUE(world.cursorVisible());
  EXPECT_DOUBLE_EQ(hand->x(), -300);
  EXPECT_EQ(bool(image), c.carried);
  if (image) {
    EXPECT_DOUBLE_EQ(image->x(), S::kParkedX);
    EXPECT_FALSE(scene->canPick);
  }
  EXPECT_THAT(world.musicPlayed(mark), ElementsAre("MUSIC_GAMEOVER"));
  const auto later = world.mark();
  // Gives delays that were already running, such as the next call, the card or the filling glass,
  // time to come due. None of them may be heard over the lose screen.
  world.host.tick(60);
  for (const char* sound : {"SOUND_APPEAR", "SOUND_OPTAPPEAR", "SOUND_POPAPPEAR1", "SOUND_COLDDRINK",
                            "SOUND_NATURE", "SOUND_MTHANK", "SOUND_CLICK"})
    EXPECT_THAT(world.soundsPlayed(later), Not(Contains(sound)));
  const auto last = world.mark();
  scene->playEffects("click");
  EXPECT_THAT(world.soundsPlayed(last), IsEmpty()) << "every effect key is silent";
  EXPECT_THAT(world.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StallTimeOut,
    ::testing::Values(TimeOutCase{"before the first customer", [](StallPlayer& p) { p.world.host.tick(3); }},
                      TimeOutCase{"while the customer arrives",
                                  [](StallPlayer& p) { p.world.host.tick(11); }},
                      TimeOutCase{"while the order card comes",
                                  [](StallPlayer& p) {
                                    // Frame 3 lies within the card's entrance, so the clock runs
                                    // out before the customer can be served.
                                    p.world.until([&] { return p.clip("hudMc").currentFrame() == 3; }, 60,
                                                  "the card comes");
                                  }},
                      TimeOutCase{"an ingredient carried",
                                  [](StallPlayer& p) {
                                    p.waitForOrder();
                                    p.tap("bun1");
                                  },
                                  true},
                      TimeOutCase{"while the sauce goes on",
                                  [](StallPlayer& p) {
                                    p.waitForOrder();
                                    for (const char* ing : {"bun1", "lettuce", "patti", "sauce"})
                                      p.put(ing, "hitPlate");
                                  }},
                      TimeOutCase{"the burger carried",
                                  [](StallPlayer& p) {
                                    p.waitForOrder();
                                    p.make("burger");
                                    p.tap("hitPlate");
                                  },
                                  true},
                      TimeOutCase{"while the customer says thank you",
                                  [](StallPlayer& p) {
                                    p.waitForOrder();
                                    p.make("burger");
                                    p.serve("burger");
                                  }},
                      TimeOutCase{"while the glass fills",
                                  [](StallPlayer& p) {
                                    // The drink is the second order of this list, so the burger
                                    // has to be served first before a glass can be put into the
                                    // machine.
                                    p.serveNext();
                                    p.waitForOrder();
                                    p.tap("glass");
                                    p.tap("hitMachine");
                                    // Five ticks in, the glass is still filling.
                                    p.world.host.tick(5);
                                  }}),
    caseName<TimeOutCase>);

// ---------------------------------------------------------------- the art: taps and names

TEST_F(Stall, EveryAreaThePlayerTapsReportsItsOwnName) {
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({0})));  // a burger
  waitForOrder();
  // The first check also serves as set-up: its tap picks up the bun, and the tap on the plate then
  // puts it down. The order of these lines therefore matters.
  EXPECT_EQ(target("bun1"), "bun1");
  ASSERT_TRUE(scene->dragObject);
  EXPECT_EQ(target("hitPlate"), "hitPlate") << "the bun's pick opened the plate";
  ASSERT_FALSE(scene->dragObject) << "and the bun is on it";
  scene->canPick = false;  // so that the taps below pick nothing up
  for (const auto& ing : S::ingredients()) EXPECT_EQ(target(ing), ing);
  EXPECT_EQ(target("hitPlate"), "hitPlate");
  element("hitMachine").setMouseEnabled(true);  // as the glass of a drink order opens it
  EXPECT_EQ(target("hitMachine"), "hitMachine");
  EXPECT_EQ(target(customer() + ".hit"), customer()) << "the customer at the stall takes taps whole";
  // With nothing in the hand this tap really pauses the stall, so checks that need it running
  // belong above this line.
  EXPECT_EQ(target("btnPause"), "btnPause");
  EXPECT_THAT(world.errors(), IsEmpty());
}

TEST_F(Stall, TheArtHasEveryElementAndLabelTheClassesUse) {
  // Lists the art classes to be checked by name. A class that is not listed here is not looked at
  // by this test.
  EXPECT_THAT(world.assetFaults({"Step10_Quillaby",
                                 "hintbubbleallstep4mini",
                                 "food_panel",
                                 "heart_6",
                                 "burger_1",
                                 "Mc_Frocream",
                                 "mc_softdrinkmachine",
                                 "Mc_teacherstanding",
                                 "pmyin",
                                 "orikoin",
                                 "pomsygocopy",
                                 "orikogo",
                                 "thanks",
                                 "yummy",
                                 "Tchr_Stnd",
                                 "withfood",
                                 "Japni_sobbing",
                                 "cupcake",
                                 "softdrinkglass",
                                 "StTray",
                                 "StDrag",
                                 "StPlateMuffin",
                                 "StHeldFood",
                                 "StOrder",
                                 "StPatience",
                                 "StHintHand",
                                 "StPomsy",
                                 "StRuffo",
                                 "StOriko",
                                 "StWendo",
                                 "StDalla",
                                 "StTeacher"}),
              IsEmpty());
}

// ---------------------------------------------------------------- out of range, hover, effects

TEST_F(Stall, ABarFrameOutOfRangeIsClampedAndReported) {
  // The first 500 is the level time and the second the bar frame, which is far beyond the clip's
  // end. The bar has to stop at its last frame, and the message has to carry the value that was
  // asked for.
  ASSERT_TRUE(enter(500, 500, 100));
  EXPECT_EQ(clip("gameBar").currentFrame(), clip("gameBar").totalFrames());
  EXPECT_THAT(world.errors(), Contains(HasSubstr("bar frame 500")));
  waitForOrder();
  EXPECT_TRUE(scene->canServe) << "the stall runs on";
}

TEST_F(Stall, AHandFrameOutOfRangeIsClampedAndReported) {
  ASSERT_TRUE(enter());
  // Set after entering, because the entrance puts the hand frames back to 1. The pose started next
  // then meets the value 9 when its hand comes up.
  Quillaby::orikoHand = 9;
  clip("oriko").gotoAndStop("sobbing");
  world.host.tick();
  auto& hand = clip("oriko.pose.hand");
  EXPECT_EQ(hand.currentFrame(), hand.totalFrames());
  EXPECT_THAT(world.errors(), Contains(HasSubstr("hand frame 9")));
}

TEST_F(Stall, AnOrderThePictureLacksIsReportedAndTheCustomerStillLeaves) {
  ASSERT_TRUE(enter(500, 8, 100, seedDrawing({0, 0})));
  waitForOrder();
  make("burger");
  serve("burger");
  // Kept before the wait, as the current customer is null once the departure is over.
  const std::string who = customer();
  // Cleared between the serve and the departure, so the points are already given and the lost
  // order is met by the picture shown as the customer goes. The missing label is reported as an
  // error, and the departure still runs to its end.
  scene->currentOrder.clear();  // as if the order were lost
  world.until([&] { return label(who) == "goAnim"; }, 40, "the departure");
  world.until([&] { return scene->currentCust == nullptr; }, 40, "the customer has left");
  EXPECT_THAT(world.errors(), Contains(HasSubstr("no label \"\"")));
}

TEST_F(Stall, ARandomIndexIsAlwaysBelowItsListsLength) {
  // The last two fractions lie outside what a random source should give. Without a limit, 1.0 * 6
  // would be index 6, one past the end of a list of six; the expected answer is 5.
  for (const double fraction : {0.0, 0.5, 0.999999999, 1.0, 1.5}) {
    for (std::size_t size : {1u, 5u, 6u}) EXPECT_LT(PlayScene::indexFor(fraction, size), size) << fraction;
  }
  EXPECT_EQ(PlayScene::indexFor(1.0, 6), 5u);
}

TEST_F(Stall, PointerMovesAndOutsGoToTheSceneWhichHasNoButtonToHover) {
  ASSERT_TRUE(enter());
  const auto mark = world.mark();
  // Moves the pointer without tapping, so nothing is picked up or paused on the way.
  auto over = [&](const std::string& path) {
    const auto box = element(path).getBounds(nullptr);
    world.host.move(box.x + box.width / 2, box.y + box.height / 2);
  };
  over("bun1");
  EXPECT_TRUE(scene->isOnBtn);
  for (const char* path : {"btnPause", "lettuce", "sauce", "glass"}) {
    // Each move leaves the previous element and enters the next. The out clears the flag and the
    // over sets it again, so it has to be true after every move.
    over(path);
    EXPECT_TRUE(scene->isOnBtn) << path << ": out of the last, then latched over this one";
  }
  EXPECT_THAT(world.soundsPlayed(mark), Not(Contains("SOUND_MOUSEOVER")));
  EXPECT_THAT(world.soundsStopped(mark), Not(Contains("SOUND_MOUSEOVER"))) << "never heard, so never stopped";
}

TEST_F(Stall, EffectKeysPlayTheirSoundsAndFallSilentOnceTheLevelIsOver) {
  ASSERT_TRUE(enter());
  const std::vector<std::pair<const char*, const char*>> keys = {
      {"hThank", "SOUND_THANKS"}, {"aThank", "SOUND_ATHANX"},     {"kYummy", "SOUND_KYUMMY"},
      {"tYummy", "SOUND_TYUMMY"}, {"mSob", "SOUND_SOBM"},         {"jWatch", "SOUND_WATCHJ"},
      {"click", "SOUND_CLICK"},   {"appear1", "SOUND_OPTAPPEAR"}, {"appear2", "SOUND_POPAPPEAR1"},
      {"cold", "SOUND_COLDDRINK"}};
  for (const auto& [key, sound] : keys) {
    // A new mark for each key keeps the sounds apart, so the exact match shows that a key plays
    // its own sound and nothing else.
    const auto mark = world.mark();
    scene->playEffects(key);
    EXPECT_THAT(world.soundsPlayed(mark), ElementsAre(sound)) << key;
  }
  const auto mark = world.mark();
  // The teacher has no sounds for these three moods, and a key that does not exist is treated the
  // same way: it is silent and does not stop the scene.
  for (const char* none : {"tWatch", "tTense", "tSob", "noSuchKey"}) scene->playEffects(none);
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
  // The same click played its sound in the loop above, so the silence now comes from the level
  // being over. The mark from before the silent keys still serves, since nothing has been heard
  // since.
  scene->endGame = true;
  scene->playEffects("click");
  EXPECT_THAT(world.soundsPlayed(mark), IsEmpty());
}

}  // namespace
}  // namespace level4_tests
