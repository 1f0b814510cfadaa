// The main-scene scheme on a small stand-in scene under the real controller: the time bonus and
// star rank, the clock, impatience, the wrong-drop penalty, the level-up panel's buttons and the
// time-out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "scheme_world.hpp"

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace levels_tests {
namespace {

// ---------------------------------------------------------------- time bonus and star rank

struct BonusCase {
  const char* what;
  // The bonus is ten points for each second left, unless that would reach the score itself; then
  // it is the score less 50. So 2700 points with 269 s give 2690, but with 270 s the product
  // equals the score and the bonus is 2650, and 400 points with 60 s give 350 instead of 600.
  int score;
  int secondsLeft;
  int bonus;
  // The rank falls as time is left over: 1 for more than 30 seconds, 2 from 30 down to 16, 3 from
  // 15 down to zero. The cases sit on both sides of each limit.
  int rank;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the case in
// its output, so it has to stay in the namespace of the type it prints.
void PrintTo(const BonusCase& c, std::ostream* os) {
  *os << c.what << ": " << c.score << " points, " << c.secondsLeft << " s left: a bonus of " << c.bonus
      << ", rank " << c.rank;
}

class TimeBonus : public ::testing::TestWithParam<BonusCase> {};

// The level's end as the scene runs it: the closing step, the 20-frame hold, then the panel.
TEST_P(TimeBonus, ThePanelShowsTheBonusTheTotalAndTheRank) {
  const auto& c = GetParam();
  // The two static functions are checked first by themselves; the rest of the test checks that the
  // scene passes its own score and clock through them, so a failure shows which half is wrong.
  EXPECT_EQ(MainScene::timeBonus(c.score, c.secondsLeft), c.bonus);
  EXPECT_EQ(MainScene::starRank(c.secondsLeft), c.rank);

  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  // Score and clock are set after the scene has started and before the closing step, since the
  // panel's figures are worked out from what the scene holds when the level ends.
  s->gameScore = c.score;
  s->levelTime = c.secondsLeft;
  s->tempTime = 0;  // no clock second falls within the hold
  s->startClosing();
  w.ticks(19);
  EXPECT_FALSE(s->levelPop) << "the hold lasts 20 frames";
  // The mark is taken after 19 frames of the hold, so sounds of the closing step stay out of the
  // list and only those of the frame that opens the panel are compared.
  const auto mark = w.mark();
  w.ticks(1);
  ASSERT_TRUE(s->levelPop);
  EXPECT_EQ(s->at("gameBar")->currentFrame(), 100);
  EXPECT_EQ(w.host.print("levelUp.scoreBox.levelScore"),
            "levelUp.scoreBox.levelScore \"" + std::to_string(c.score) + "\"");
  EXPECT_EQ(w.host.print("levelUp.scoreBox.happyScore"),
            "levelUp.scoreBox.happyScore \"" + std::to_string(c.bonus) + "\"");
  // The total is the score with the bonus added, such as 2700 + 1200 = 3900 with two minutes left.
  // The rank goes into both star1 and star, and the two must agree.
  EXPECT_EQ(Quillaby::totalScore1, c.score + c.bonus);
  EXPECT_EQ(Quillaby::star1, c.rank);
  EXPECT_EQ(Quillaby::star, c.rank);
  // The panel rests on frame 1 until the level ends; being on frame 2 and playing shows that it
  // has been set going and has yet to reach its stop on frame 15.
  EXPECT_EQ(s->at("levelUp")->currentFrame(), 2);
  EXPECT_TRUE(s->at("levelUp")->isPlaying());
  EXPECT_THAT(w.soundsPlayed(mark), ElementsAreArray({"SOUND_LEVELUP"}));
  EXPECT_TRUE(w.cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Scheme, TimeBonus,
    ::testing::Values(BonusCase{"two minutes left", 2700, 120, 1200, 1},
                      BonusCase{"bonus above the score", 2700, 280, 2650, 1},
                      BonusCase{"bonus equal to the score", 2700, 270, 2650, 1},
                      BonusCase{"bonus just below the score", 2700, 269, 2690, 1},
                      BonusCase{"31 seconds", 2700, 31, 310, 1}, BonusCase{"30 seconds", 2700, 30, 300, 2},
                      BonusCase{"16 seconds", 2700, 16, 160, 2}, BonusCase{"15 seconds", 2700, 15, 150, 3},
                      BonusCase{"clock at zero", 2700, 0, 0, 3}, BonusCase{"small score", 400, 60, 350, 1}),
    caseName<BonusCase>);

// ---------------------------------------------------------------- the clock

struct ClockCase {
  const char* what;
  // Counted from the start of the scene, including the tick that start() runs itself.
  int runningTicks;
  // These ticks must leave the clock alone. The case with 500 of them would lose 20 seconds if
  // they counted.
  int pausedTicks;  // in the middle of the running ones
  const char* shows;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.what << ": the clock shows " << c.shows;
}

class Clock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clock, TakesASecondEvery25RunningFrames) {
  const auto& c = GetParam();
  SchemeWorld w;
  auto s = w.start();  // its first tick counts
  ASSERT_TRUE(s);
  EXPECT_EQ(w.host.print("txtTime"), "txtTime \"06:00\"");
  // The running ticks are split around the pause, and one is taken off the first half for the tick
  // start() has run. For 25 frames that is 1 + 11 before the pause and 13 after it, since the
  // integer half is 12.
  w.ticks(c.runningTicks / 2 - 1);
  Quillaby::Paused = true;
  w.ticks(c.pausedTicks);
  Quillaby::Paused = false;
  w.ticks(c.runningTicks - c.runningTicks / 2);
  EXPECT_EQ(w.host.print("txtTime"), std::string("txtTime \"") + c.shows + "\"");
}

// A second goes on the 25th frame, not the 24th. The last case stops at 359 * 25 = 8975 frames
// with one second left, because the next full second would end the level and take the clock's text
// away with the scene.
INSTANTIATE_TEST_SUITE_P(Scheme, Clock,
                         ::testing::Values(ClockCase{"24 frames", 24, 0, "06:00"},
                                           ClockCase{"25 frames", 25, 0, "05:59"},
                                           ClockCase{"24 frames around a pause", 24, 500, "06:00"},
                                           ClockCase{"a minute", 1500, 0, "05:00"},
                                           ClockCase{"all but the last second", 8975, 0, "00:01"}),
                         caseName<ClockCase>);

// ---------------------------------------------------------------- impatience

struct MoodCase {
  const char* what;
  Who who;
  // The way a need was opened matters to Pomsy's moods: her step from watch back to normal applies
  // only while canAct is false, so a hinted need swings between those two and a bubble need goes
  // on to tense.
  bool inBubble;  // a bubble need (else hand-hinted)
  int runningFrames;
  // Paused frames are not counted in these numbers. Only a frame whose label differs from the one
  // before is listed, so a figure that stays in its pose adds no entry.
  std::vector<std::pair<int, std::string>> changes;  // running frame after the need opened -> label
  std::vector<std::string> sounds;
  // Zero means no pause. It stands last with a default so that the cases without a pause can leave
  // it out.
  int pauseAt = 0;  // pause for a while after this many running frames
};

void PrintTo(const MoodCase& c, std::ostream* os) {
  *os << c.what;
}

class Impatience : public ::testing::TestWithParam<MoodCase> {};

// The mood sounds of the five characters that have them, used to filter out whatever else is
// played meanwhile. Pomsy's ids carry no suffix, hence the empty string in the list, and the
// teacher has none because both her mood tables are silent.
const std::vector<std::string>& moodSounds() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (const char* who : {"", "K", "J", "M", "A"})
      for (const char* mood : {"SOUND_WATCH", "SOUND_TENSED", "SOUND_SOB"})
        v.push_back(mood + std::string(who));
    return v;
  }();
  return all;
}

TEST_P(Impatience, MoodStepsFallOnTheRightRunningFrames) {
  const auto& c = GetParam();
  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  // The search result is used without a check for the end, so every character named in a case must
  // have an entry in figures(). The reference stays valid because that table is a static.
  const auto& fig =
      *std::find_if(figures().begin(), figures().end(), [&](const Figure& f) { return f.who == c.who; });
  if (c.inBubble) {
    s->raiseNeed(c.who, "wantThing");
    // A raised need waits for its bubble to play to the frame that calls actHint, and frames are
    // counted only from there. The limit of 20 ticks makes a bubble that never opens fail the
    // assertion below instead of looping for ever.
    for (int i = 0; i < 20 && s->state(c.who).isWaiting; ++i) w.ticks(1);
    ASSERT_FALSE(s->state(c.who).isWaiting) << "the bubble opened";
    ASSERT_TRUE(s->canAct(c.who));
  } else {
    s->openHandNeed(c.who, 4);
  }
  const auto mark = w.mark();
  std::vector<std::pair<int, std::string>> changes;
  std::string last = s->at(fig.instance)->currentLabel();
  ASSERT_EQ(last, "normal");
  for (int frame = 1; frame <= c.runningFrames; ++frame) {
    // The pause falls between two running frames: with pauseAt 50, fifty frames have run, and the
    // next one after the 300 paused ticks is still number 51. That is the very frame on which
    // Pomsy's first step is due, so a single paused tick counted by mistake would show.
    if (c.pauseAt && frame == c.pauseAt + 1) {
      w.host.tapAt(kPause.x, kPause.y);
      ASSERT_TRUE(Quillaby::Paused);
      w.ticks(300);
      EXPECT_EQ(s->at(fig.instance)->currentLabel(), last) << "no mood step while paused";
      w.game->unpauseGame();
      ASSERT_FALSE(Quillaby::Paused);
    }
    w.ticks(1);
    const std::string now = s->at(fig.instance)->currentLabel();
    // The label is compared after each single tick, which pins a change to its exact frame.
    // Running several ticks at once could hide a step or report it late.
    if (now != last) changes.emplace_back(frame, now);
    last = now;
  }
  EXPECT_EQ(changes, c.changes);
  std::vector<std::string> heard;
  for (const auto& id : w.soundsPlayed(mark))
    if (std::find(moodSounds().begin(), moodSounds().end(), id) != moodSounds().end()) heard.push_back(id);
  EXPECT_EQ(heard, c.sounds);
}

// A step falls on the frame after the character's patience is used up, then the count begins anew:
// 50 frames for Pomsy give 51, 101, 151 and 201, and 60 for the others give 61, 121 and so on.
// After sobbing the pose goes back to tense, with its sound. A return to normal is silent, so four
// changes of a hinted Pomsy give two sounds. The teacher goes straight to tense and stays there.
INSTANTIATE_TEST_SUITE_P(
    Scheme, Impatience,
    ::testing::Values(
        MoodCase{"Pomsy asked in her bubble",
                 Who::H,
                 true,
                 210,
                 {{51, "watch"}, {101, "tense"}, {151, "sobbing"}, {201, "tense"}},
                 {"SOUND_WATCH", "SOUND_TENSED", "SOUND_SOB", "SOUND_TENSED"}},
        MoodCase{"Pomsy hinted by the hand",
                 Who::H,
                 false,
                 210,
                 {{51, "watch"}, {101, "normal"}, {151, "watch"}, {201, "normal"}},
                 {"SOUND_WATCH", "SOUND_WATCH"}},
        MoodCase{"Wendo",
                 Who::K,
                 true,
                 250,
                 {{61, "watch"}, {121, "tense"}, {181, "sobbing"}, {241, "tense"}},
                 {"SOUND_WATCHK", "SOUND_TENSEDK", "SOUND_SOBK", "SOUND_TENSEDK"}},
        MoodCase{"Ruffo",
                 Who::J,
                 false,
                 190,
                 {{61, "watch"}, {121, "normal"}, {181, "watch"}},
                 {"SOUND_WATCHJ", "SOUND_WATCHJ"}},
        MoodCase{"Dalla", Who::M, false, 130, {{61, "watch"}, {121, "normal"}}, {"SOUND_WATCHM"}},
        MoodCase{"Oriko", Who::A, false, 130, {{61, "watch"}, {121, "normal"}}, {"SOUND_WATCHA"}},
        MoodCase{"the teacher", Who::T, true, 300, {{61, "tense"}}, {}},
        MoodCase{"Wendo with a pause", Who::K, true, 70, {{61, "watch"}}, {"SOUND_WATCHK"}, 30},
        MoodCase{"Pomsy with a pause", Who::H, true, 60, {{51, "watch"}}, {"SOUND_WATCH"}, 50}),
    caseName<MoodCase>);

// ---------------------------------------------------------------- the wrong-drop penalty

struct Waiting {
  Who who;
  const char* label;
};

struct PenaltyCase {
  const char* what;
  std::vector<Waiting> open;    // characters with an open need, and their pose
  std::vector<Waiting> closed;  // characters without one, and their pose
  // A refused drop costs two bar frames if at least one need is open, however many characters
  // wait, and nothing if none is. The bar never goes below frame 1, so from frame 2 it loses only
  // one.
  int barBefore;
  int barAfter;
  std::vector<Waiting> after;  // every character's pose after the drop
  // The full list in playing order: the drop first, then one mood sound for each character whose
  // step has one, in the scene's penaltyOrder.
  std::vector<std::string> sounds;
};

void PrintTo(const PenaltyCase& c, std::ostream* os) {
  *os << c.what << ": the bar from frame " << c.barBefore << " to " << c.barAfter;
}

class Penalty : public ::testing::TestWithParam<PenaltyCase> {};

// The character must be in figures(), as the search result is dereferenced without a check.
const char* instanceOf(Who w) {
  return std::find_if(figures().begin(), figures().end(), [&](const Figure& f) { return f.who == w; })
      ->instance;
}

TEST_P(Penalty, ARefusedDropFliesBackAndCostsBarAndMoods) {
  const auto& c = GetParam();
  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  for (const auto& o : c.open) {
    // The pose is set after the need is opened, so the case's label is the one the drop finds. A
    // waitingTime of 30 is below every character's patience, so no step is due by itself, and it
    // is not zero, so the reset by the penalty can be seen.
    s->openHandNeed(o.who, 1);
    s->at(instanceOf(o.who))->gotoAndStop(o.label);
    s->state(o.who).waitingTime = 30;
  }
  for (const auto& o : c.closed) s->at(instanceOf(o.who))->gotoAndStop(o.label);
  s->at("gameBar")->gotoAndStop(c.barBefore);

  w.tap(kThing);
  // The pointer is kept because the scene lets go of dragObject when the flight ends, while the
  // test still has to look at where the image came to rest.
  auto image = s->dragObject;
  ASSERT_TRUE(image);
  ASSERT_EQ(image->name(), "Dthing");
  // Marked after the pick, whose click would otherwise head the list of sounds.
  const auto mark = w.mark();
  w.tap(kElsewhere);
  EXPECT_TRUE(s->flying());
  EXPECT_EQ(s->at("gameBar")->currentFrame(), c.barAfter);
  for (const auto& a : c.after)
    EXPECT_EQ(s->at(instanceOf(a.who))->currentLabel(), a.label) << instanceOf(a.who);
  // The penalty starts the patience of those waiting from zero, so a character does not take a
  // second step right after the one the drop caused.
  for (const auto& o : c.open) EXPECT_EQ(s->state(o.who).waitingTime, 0) << instanceOf(o.who);
  EXPECT_EQ(w.soundsPlayed(mark), c.sounds);

  // A tap during the flight does nothing; then the object is home again and takes taps.
  w.tap(kHitA);
  EXPECT_EQ(s->gameScore, 0);
  // Twelve ticks are enough for the whole flight; the other tests of this group rely on the same
  // number.
  w.ticks(12);
  EXPECT_FALSE(s->flying());
  EXPECT_FALSE(s->dragObject);
  // The image is parked off stage at the x where the scene placed it, and the object at home,
  // hidden by the pick, is shown and takes the mouse again. Without both, the second pick below
  // could not work.
  EXPECT_EQ(image->x(), -300);
  auto home = engine::findByPath(*s, "thing");
  EXPECT_TRUE(home->visible());
  EXPECT_TRUE(home->mouseEnabled());
  w.tap(kThing);
  w.tap(kHitA);
  EXPECT_EQ(s->gameScore, 100) << "picked again and dropped where it belongs";
}

// Serves as the starting poses of those waiting, as those of characters without a need, and as the
// poses expected when nothing may change.
const std::vector<Waiting> kAllNormal = {{Who::H, "normal"}, {Who::K, "normal"}, {Who::J, "normal"},
                                         {Who::M, "normal"}, {Who::A, "normal"}, {Who::T, "normal"}};

// Each penalty moves a pose one step: normal or watch to tense, tense to sobbing. Sobbing stays,
// and the teacher goes no further than tense. Variants keep to their own family, such as normal2
// to tense2 and pomsyExpNormal to pomsyExpTense. With everyone waiting the sounds follow the order
// H, J, A, M, T, K, where T adds none.
INSTANTIATE_TEST_SUITE_P(
    Scheme, Penalty,
    ::testing::Values(
        PenaltyCase{"everyone waiting calm",
                    kAllNormal,
                    {},
                    20,
                    18,
                    {{Who::H, "tense"},
                     {Who::K, "tense"},
                     {Who::J, "tense"},
                     {Who::M, "tense"},
                     {Who::A, "tense"},
                     {Who::T, "tense"}},
                    {"SOUND_DROP", "SOUND_TENSED", "SOUND_TENSEDJ", "SOUND_TENSEDA", "SOUND_TENSEDM",
                     "SOUND_TENSEDK"}},
        PenaltyCase{"everyone waiting tense",
                    {{Who::H, "tense"},
                     {Who::K, "tense"},
                     {Who::J, "tense"},
                     {Who::M, "tense"},
                     {Who::A, "tense"},
                     {Who::T, "tense"}},
                    {},
                    50,
                    48,
                    {{Who::H, "sobbing"},
                     {Who::K, "sobbing"},
                     {Who::J, "sobbing"},
                     {Who::M, "sobbing"},
                     {Who::A, "sobbing"},
                     {Who::T, "tense"}},
                    {"SOUND_DROP", "SOUND_SOB", "SOUND_SOBJ", "SOUND_SOBA", "SOUND_SOBM", "SOUND_SOBK"}},
        PenaltyCase{"watching turns tense",
                    {{Who::H, "watch"}, {Who::J, "watch"}},
                    {},
                    10,
                    8,
                    {{Who::H, "tense"}, {Who::J, "tense"}},
                    {"SOUND_DROP", "SOUND_TENSED", "SOUND_TENSEDJ"}},
        PenaltyCase{
            "sobbing stays sobbing", {{Who::K, "sobbing"}}, {}, 10, 8, {{Who::K, "sobbing"}}, {"SOUND_DROP"}},
        PenaltyCase{"the teacher holding papers",
                    {{Who::T, "normal2"}},
                    {},
                    10,
                    8,
                    {{Who::T, "tense2"}},
                    {"SOUND_DROP"}},
        PenaltyCase{"Pomsy's calm expression",
                    {{Who::H, "pomsyExpNormal"}},
                    {},
                    10,
                    8,
                    {{Who::H, "pomsyExpTense"}},
                    {"SOUND_DROP", "SOUND_TENSED"}},
        PenaltyCase{"Pomsy's tense expression",
                    {{Who::H, "pomsyExpTense"}},
                    {},
                    10,
                    8,
                    {{Who::H, "pomsyExpSobbing"}},
                    {"SOUND_DROP", "SOUND_SOB"}},
        PenaltyCase{"only those waiting",
                    {{Who::H, "normal"}, {Who::T, "normal"}},
                    {{Who::K, "watch"}, {Who::J, "normal"}, {Who::M, "tense"}, {Who::A, "normal"}},
                    30,
                    28,
                    {{Who::H, "tense"},
                     {Who::T, "tense"},
                     {Who::K, "watch"},
                     {Who::J, "normal"},
                     {Who::M, "tense"},
                     {Who::A, "normal"}},
                    {"SOUND_DROP", "SOUND_TENSED"}},
        PenaltyCase{"nobody waiting", {}, kAllNormal, 30, 30, kAllNormal, {"SOUND_DROP"}},
        PenaltyCase{"bar at frame 2", {{Who::T, "normal"}}, {}, 2, 1, {{Who::T, "tense"}}, {"SOUND_DROP"}},
        PenaltyCase{"bar at frame 1", {{Who::T, "normal"}}, {}, 1, 1, {{Who::T, "tense"}}, {"SOUND_DROP"}}),
    caseName<PenaltyCase>);

// A second refused drop while the teacher is already tense costs bar frames again, no mood.
// On a touch screen the press that drops lands where the finger does, not where the image was
// last drawn: the flight starts at the press.
TEST(Scheme, ARefusedDropFliesBackFromThePressNotFromWhereTheImageWasLastDrawn) {
  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  w.tap(kThing);
  auto image = s->dragObject;
  ASSERT_TRUE(image);
  // The move and one tick put the image at 300, 250, well away from the press to come, so that the
  // two possible starting points of the flight can be told apart.
  w.host.move(300, 250);
  w.ticks(1);
  ASSERT_DOUBLE_EQ(image->x(), 300);
  ASSERT_DOUBLE_EQ(image->y(), 250);
  w.tap(kElsewhere);
  ASSERT_TRUE(s->flying());
  EXPECT_DOUBLE_EQ(s->t1->begin(), kElsewhere.x);
  EXPECT_DOUBLE_EQ(s->t2->begin(), kElsewhere.y);
  // The flight ends on the home's own origin, its top left corner, and not on the centre that
  // kThing names.
  const auto home = engine::findByPath(*s, "thing")->localToGlobal({0, 0});
  EXPECT_DOUBLE_EQ(s->t1->finish(), home.x);
  EXPECT_DOUBLE_EQ(s->t2->finish(), home.y);
  w.ticks(1);
  // After one tick the image must lie between 300 and 640. A flight begun at the drawn position
  // would already be to the left of 300, as home lies on that side.
  EXPECT_GT(image->x(), 300) << "it flies from the press at x " << kElsewhere.x;
  EXPECT_LT(image->x(), kElsewhere.x);
  w.ticks(12);
  EXPECT_FALSE(s->flying());
  EXPECT_FALSE(s->dragObject);
}

TEST(Scheme, ASecondRefusedDropCostsTheBarAgain) {
  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  s->openHandNeed(Who::T, 1);
  s->at("gameBar")->gotoAndStop(30);
  for (int drop = 0; drop < 2; ++drop) {
    w.tap(kThing);
    w.tap(kElsewhere);
    // The flight has to end before the next pick, since taps during it do nothing. Two drops then
    // take the bar from 30 to 28 and on to 26.
    w.ticks(12);
  }
  EXPECT_EQ(s->at("gameBar")->currentFrame(), 26);
  EXPECT_EQ(s->at("teacher")->currentLabel(), "tense");
}

// While an object is held every press is a drop: the pause button too.
TEST(Scheme, ThePauseButtonWhileHoldingIsARefusedDrop) {
  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  s->openHandNeed(Who::T, 1);
  s->at("gameBar")->gotoAndStop(30);
  w.tap(kThing);
  // The pause button lies outside the drop area, so the press is judged as a drop in the wrong
  // place and never reaches the button. The bar pays for it like any other refused drop.
  w.tap(kPause);
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_TRUE(s->flying());
  EXPECT_EQ(s->at("gameBar")->currentFrame(), 28);
  w.tap(kPause);
  EXPECT_FALSE(Quillaby::Paused) << "nor while it flies back";
  w.ticks(12);
  w.tap(kPause);
  EXPECT_TRUE(Quillaby::Paused);
  EXPECT_EQ(s->at("btnPause")->currentFrame(), 2);
}

// ---------------------------------------------------------------- the panel's buttons

enum class Leads { Nowhere, Card, Replay, Home };

struct PanelCase {
  const char* what;
  bool levelEnded;
  // The panel starts on frame 2 and its buttons work from frame 15, so 13 ticks are the fewest
  // that will do; after 12 it stands on frame 14 and a tap leads nowhere.
  int panelTicks;  // ticks after the panel began to open
  // Set by hand just before the tap, because the panel of this scene has no stars that could raise
  // the flag.
  bool starFlag;
  Place button;
  Leads leads;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.what;
}

class PanelButtons : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelButtons, ActOnlyAtTheEndWithTheStarsShown) {
  const auto& c = GetParam();
  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  // A score and time that leave a total above zero, so that the zero expected after Replay proves
  // a reset.
  s->gameScore = 2700;
  s->levelTime = 200;
  if (c.levelEnded) {
    s->startClosing();
    w.ticks(20);
    ASSERT_TRUE(s->levelPop);
    w.ticks(c.panelTicks);
  }
  Quillaby::starFlag = c.starFlag;
  const auto mark = w.mark();
  w.tap(c.button);
  const auto sounds = w.soundsPlayed(mark);
  const bool selection = std::find(sounds.begin(), sounds.end(), "SOUND_SELECTION") != sounds.end();
  switch (c.leads) {
    case Leads::Nowhere:
      EXPECT_FALSE(selection);
      // A tap that is not accepted leaves the same scene in place and the flag as it was. The
      // early return skips the checks after the switch, which hold only for accepted taps.
      EXPECT_EQ(w.scene<SchemeScene>(), s);
      EXPECT_EQ(Quillaby::starFlag, c.starFlag);
      return;
    case Leads::Card:
      EXPECT_EQ(Quillaby::currentLevel, 3);
      EXPECT_EQ(w.game->GameState, "play");
      EXPECT_EQ(w.screens().front(), "Tutorial_Quillaby");
      ASSERT_TRUE(w.game->tutorial);
      EXPECT_EQ(w.game->tutorial->currentFrame(), 3) << "the card of Level 2";
      EXPECT_THAT(w.musicPlayed(mark), ElementsAreArray({"MUSIC_INGAME3"}));
      break;
    case Leads::Replay: {
      auto again = w.scene<SchemeScene>();
      ASSERT_TRUE(again);
      // The old scene is still held by s, so its address cannot be used again and a different
      // pointer does mean a new scene.
      EXPECT_NE(again, s);
      EXPECT_EQ(Quillaby::currentLevel, 1);
      EXPECT_EQ(Quillaby::totalScore1, 0);
      EXPECT_EQ(Quillaby::lTime, 0);
      EXPECT_EQ(Quillaby::barFrame, 1);
      EXPECT_FALSE(Quillaby::replayFlag) << "the controller has started the level's music again";
      EXPECT_THAT(w.musicPlayed(mark), ElementsAreArray({"MUSIC_INGAME1"}));
      EXPECT_EQ(again->levelTime, 360);
      EXPECT_EQ(again->gameScore, 0);
      break;
    }
    case Leads::Home:
      EXPECT_EQ(w.game->GameState, "menu");
      EXPECT_EQ(w.screens().front(), "Welcome_Quillaby");
      break;
  }
  // Whichever button was accepted, the selection sound comes before any other and both flags are
  // cleared, so they cannot carry over into the next level's panel.
  EXPECT_TRUE(selection);
  EXPECT_FALSE(Quillaby::starFlag);
  EXPECT_FALSE(Quillaby::isPlayed);
  EXPECT_EQ(sounds.front(), "SOUND_SELECTION");
}

INSTANTIATE_TEST_SUITE_P(
    Scheme, PanelButtons,
    ::testing::Values(PanelCase{"Next with the stars shown", true, 13, true, kNext, Leads::Card},
                      PanelCase{"Replay with the stars shown", true, 13, true, kReplay, Leads::Replay},
                      PanelCase{"Home with the stars shown", true, 13, true, kHome, Leads::Home},
                      PanelCase{"Next before the stars", true, 13, false, kNext, Leads::Nowhere},
                      PanelCase{"Replay before the stars", true, 13, false, kReplay, Leads::Nowhere},
                      PanelCase{"Next while the panel opens", true, 5, true, kNext, Leads::Nowhere},
                      PanelCase{"Home while the panel opens", true, 12, true, kHome, Leads::Nowhere},
                      PanelCase{"Next before the level ends", false, 0, true, kNext, Leads::Nowhere}),
    caseName<PanelCase>);

// ---------------------------------------------------------------- the time-out

enum class Doing { Nothing, Holding, Flying, Closing };

struct TimeOutCase {
  const char* what;
  Doing doing;
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << c.what;
}

class TimeOut : public ::testing::TestWithParam<TimeOutCase> {};

TEST_P(TimeOut, TheClockRunningOutOpensTheLoseScreenUnlessTheLevelIsClosing) {
  const auto& c = GetParam();
  SchemeWorld w;
  auto s = w.start();
  ASSERT_TRUE(s);
  s->gameScore = 700;
  // Fetched before the clock runs out, as the image must still be readable once the scene has left
  // the stage.
  auto image = engine::findByPath(*s, "Dthing");
  if (c.doing == Doing::Holding || c.doing == Doing::Flying) {
    w.tap(kThing);
    ASSERT_EQ(s->dragObject, image);
  }
  if (c.doing == Doing::Flying) {
    w.tap(kElsewhere);
    // Three ticks leave the flight under way, since it may take up to twelve.
    w.ticks(3);
    ASSERT_TRUE(s->flying());
  }
  if (c.doing == Doing::Closing) s->startClosing();
  s->levelTime = 1;
  // One second is left and 24 of its 25 frames are used, so the single tick below takes the clock
  // to zero in every case.
  s->tempTime = 24;
  const auto mark = w.mark();
  w.ticks(1);
  EXPECT_EQ(w.host.print("txtTime"), c.doing == Doing::Closing ? "txtTime \"00:00\"" : "txtTime absent");

  if (c.doing == Doing::Closing) {
    EXPECT_EQ(w.game->GameState, "game");
    // The tick that emptied the clock was the first of the 20-frame hold, so 19 more open the
    // panel. With no seconds left the bonus is 0, the total stays 700 and the rank is 3.
    w.ticks(19);
    ASSERT_TRUE(s->levelPop);
    EXPECT_EQ(w.host.print("levelUp.scoreBox.happyScore"), "levelUp.scoreBox.happyScore \"0\"");
    EXPECT_EQ(Quillaby::star1, 3);
    EXPECT_EQ(Quillaby::totalScore1, 700);
    return;
  }
  EXPECT_EQ(w.game->GameState, "lose");
  EXPECT_EQ(w.screens().front(), "YouLose_Quillaby");
  // The scene is gone from the game, but s keeps the object alive, which is why endGame can still
  // be read below.
  EXPECT_EQ(w.scene<SchemeScene>(), nullptr);
  EXPECT_EQ(Quillaby::totalScore1, 700);
  EXPECT_TRUE(s->endGame);
  EXPECT_TRUE(w.cursorVisible());
  EXPECT_THAT(w.musicPlayed(mark), ElementsAreArray({"MUSIC_GAMEOVER"}));
  EXPECT_THAT(w.soundsPlayed(mark), IsEmpty());
  // Whatever was held is let go where it is parked, and a flight that was under way ends with
  // the scene: nothing moves it afterwards.
  EXPECT_EQ(image->x(), -300);
  // More ticks than a whole flight needs, so a tween that had outlived the scene would have moved
  // the image by now.
  w.ticks(20);
  EXPECT_EQ(image->x(), -300);
  EXPECT_THAT(w.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scheme, TimeOut,
                         ::testing::Values(TimeOutCase{"nothing held", Doing::Nothing},
                                           TimeOutCase{"an object held", Doing::Holding},
                                           TimeOutCase{"an object flying back", Doing::Flying},
                                           TimeOutCase{"the closing step begun", Doing::Closing}),
                         caseName<TimeOutCase>);

}  // namespace
}  // namespace levels_tests
