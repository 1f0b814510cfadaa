// The party room's busiest stretches on the headless host with the real controller, classes and
// art, beside the classroom's (bench_classroom): the paper collection (seven glowing pieces, the
// sprays looping, Pomsy's impatience running) and the closing celebration (every child laughing,
// the confetti, the photo). Each repetition plays up to the stretch untimed, then times its ticks.

#include <benchmark/benchmark.h>

#include "level2/partyroom_player.hpp"

namespace {

constexpr int kTicks = 2000;

void BM_PartyRoomCollection(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    level2_tests::PartyRoomPlayer p;
    p.enter(false);
    p.playUntil([&] { return p.scene->isHappy1 && p.scene->paperPick; });
    state.ResumeTiming();
    p.world.host.tick(kTicks);  // nobody tapping: the pieces glow and Pomsy glances on
  }
  state.counters["ticks_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kTicks, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartyRoomCollection)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_PartyRoomWelcome(benchmark::State& state) {
  int ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level2_tests::PartyRoomPlayer p;
    p.enter(true, 300, 72, 2800);
    p.playUntil([&] { return p.scene->H.nextAction == "welcomeWendo"; });
    p.meetANeed();  // the cannon fires
    state.ResumeTiming();
    // The confetti, everyone happy, the photo, Wendo's thanks and the closing laugh, to the panel.
    const int n = p.world.tickUntil([&] { return p.scene->levelPop; }, 1000);
    ticks += n;
  }
  state.counters["ticks_per_s"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartyRoomWelcome)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
