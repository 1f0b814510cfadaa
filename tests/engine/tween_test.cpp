// Tweens and the random source.

#include "engine/tween.hpp"

#include <gtest/gtest.h>

#include "engine/random.hpp"
#include "engine/runtime.hpp"

using namespace engine;

namespace {

// Checks tweens by counting stage ticks instead of waiting on a clock, and checks the easing
// curves and the random source by direct calls. TweenWorld gives a tween test a runtime with one
// clip on its stage, and ticks(n) moves that stage on by hand, so positions can be compared after
// an exact number of steps. Each tween also watches a Lifetime, which has to last as long as the
// flight for the tween to finish.
struct TweenWorld {
  Runtime rt;
  std::shared_ptr<MovieClip> obj = std::make_shared<MovieClip>();
  TweenWorld() { rt.stage().addChild(obj); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.stage().tick();
  }
};

TEST(Tween, SecondsBecomeTicksAtTheStageRateAndFinishOnce) {
  TweenWorld w;
  Lifetime life;
  int finished = 0;
  // 0.4 seconds come to 10 ticks, so one tick is 0.04 seconds; at tick 5 the value is 100 + 200 *
  // 0.75 = 250.
  auto t = Tween::create(w.obj, TweenProperty::X, Easing::RegularEaseOut, 100, 300, 0.4, life.watch());
  t->onFinish([&] { ++finished; });
  EXPECT_EQ(t->durationTicks(), 10);
  EXPECT_FALSE(t->isPlaying()) << "made idle";
  t->start();
  EXPECT_DOUBLE_EQ(w.obj->x(), 100);
  w.ticks(5);
  EXPECT_TRUE(t->isPlaying());
  EXPECT_DOUBLE_EQ(w.obj->x(), 100 + 200 * 0.75) << "regular ease-out halfway is three quarters";
  w.ticks(5);
  EXPECT_DOUBLE_EQ(w.obj->x(), 300);
  EXPECT_FALSE(t->isPlaying());
  w.ticks(5);
  EXPECT_EQ(finished, 1);
}

TEST(Tween, EndsSilentlyWithItsOwner) {
  TweenWorld w;
  auto life = std::make_unique<Lifetime>();
  int finished = 0;
  auto t = Tween::create(w.obj, TweenProperty::Y, Easing::Linear, 0, 10, 0.4, life->watch());
  t->onFinish([&] { ++finished; });
  t->start();
  w.ticks(3);
  life.reset();  // the scene is left during the flight
  w.ticks(20);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(t->isPlaying());
  // Three of the ten linear ticks from 0 to 10 give 3; the clip stays there and does not jump to
  // the end value.
  EXPECT_DOUBLE_EQ(w.obj->y(), 3);
  t->start();
  EXPECT_FALSE(t->isPlaying()) << "a tween whose owner is gone never starts again";
}

TEST(Tween, RestartAndRetargetForTheNextFlight) {
  TweenWorld w;
  Lifetime life;
  auto t = Tween::create(w.obj, TweenProperty::X, Easing::Linear, 0, 10, 0.2, life.watch());
  t->start();
  w.ticks(2);
  t->setBegin(50);
  t->setFinish(0);
  // A restart in mid-flight runs the full 5 ticks again from the new begin value, not the 3 that
  // were left.
  t->start();
  EXPECT_DOUBLE_EQ(w.obj->x(), 50);
  w.ticks(5);
  EXPECT_DOUBLE_EQ(w.obj->x(), 0);
}

TEST(Easing, CurvesStartAndEndInPlace) {
  struct Row {
    Easing e;
    double mid;
  };
  // The midpoints follow from the formulas: StrongEaseOut gives 1 - 0.5^5 = 0.96875, RegularEaseIn
  // gives 0.5^2 = 0.25.
  const Row rows[] = {
      {Easing::Linear, 0.5},           {Easing::RegularEaseIn, 0.25},    {Easing::RegularEaseOut, 0.75},
      {Easing::RegularEaseInOut, 0.5}, {Easing::BackEaseOut, 1.0876975}, {Easing::StrongEaseOut, 0.96875}};
  for (const auto& r : rows) {
    EXPECT_NEAR(ease(r.e, 0), 0, 1e-12);
    EXPECT_NEAR(ease(r.e, 1), 1, 1e-12);
    EXPECT_NEAR(ease(r.e, 0.5), r.mid, 1e-6) << int(r.e);
  }
  double peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease(Easing::BackEaseOut, i / 100.0));
  EXPECT_GT(peak, 1.05) << "back ease-out overshoots before it settles";
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    differs |= x != c.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  EXPECT_TRUE(differs);
  int seen[4] = {};
  for (int i = 0; i < 400; ++i) ++seen[a.below(4)];
  // An even spread would be 100 each; the seed is fixed, so the counts are the same on every run.
  for (int n : seen) EXPECT_GT(n, 50);
  EXPECT_EQ(a.below(0), 0);
}

TEST(Random, APinnedFractionGivesEveryDrawTheFirstOrTheLastEntryAndUnpinningResumesTheSeed) {
  Random pinned(42), free(42);
  const double first = free.next();
  pinned.pin(0.0);
  for (int n : {1, 2, 5, 8, 1000}) EXPECT_EQ(pinned.below(n), 0) << n;
  pinned.pin(1.0);  // kept below 1
  EXPECT_LT(pinned.next(), 1.0);
  for (int n : {1, 2, 5, 8, 1000}) EXPECT_EQ(pinned.below(n), n - 1) << n;
  pinned.pin(std::nullopt);
  EXPECT_EQ(pinned.next(), first) << "pinned draws take nothing from the seeded sequence";
}

}  // namespace
