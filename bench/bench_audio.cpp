// The mixer's cost: 16 channels of 22,050 Hz recordings mixed up to the device's 44.1 kHz
// stereo, one second of audio per iteration, pulled in the device's 512-frame buffers. The goal
// is under 10 ms per second of audio (1% of one core). Also: loading the whole generated set.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/audio.hpp"

namespace {

std::shared_ptr<const engine::Sound> tone(int index) {
  // Two seconds of a chord-ish tone, a different one per channel.
  std::vector<std::int16_t> s(2 * engine::Sound::kRate);
  double hz = 220.0 * std::pow(2.0, index / 12.0);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(
        3000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / engine::Sound::kRate));
  return std::make_shared<const engine::Sound>("tone" + std::to_string(index), std::move(s));
}

void BM_MixOneSecond(benchmark::State& state) {
  const auto channels = static_cast<int>(state.range(0));
  const engine::AudioFormat format{static_cast<int>(state.range(1)), 2};
  engine::Mixer mixer;
  mixer.connectOutput(format);
  std::vector<std::shared_ptr<engine::Channel>> playing;
  for (int c = 0; c < channels; ++c) playing.push_back(mixer.play(tone(c), 9999, c % 3 == 0 ? 2.5 : 0.8));
  constexpr std::size_t kBuffer = 512;
  std::vector<std::int16_t> out(kBuffer * 2);
  for (auto _ : state) {
    for (std::size_t done = 0; done < static_cast<std::size_t>(format.rate); done += kBuffer) {
      mixer.render(out.data(), kBuffer);
      benchmark::DoNotOptimize(out.data());
    }
  }
  // Each iteration is one second of audio: the time per iteration is the share of one core.
  state.SetItemsProcessed(state.iterations() * format.rate);
}
BENCHMARK(BM_MixOneSecond)
    ->Args({16, 44100})
    ->Args({16, 48000})
    ->Args({1, 44100})
    ->Unit(benchmark::kMillisecond);

void BM_LoadAllRecordings(benchmark::State& state) {
  const std::string folder = QUILLABY_SOUNDS_DIR;
  if (!std::filesystem::is_directory(folder)) {
    state.SkipWithError(("no recordings in " + folder + " (build quillaby_sounds)").c_str());
    return;
  }
  std::size_t bytes = 0, count = 0;
  for (auto _ : state) {
    engine::SoundLibrary library;
    auto faults = library.loadFolder(folder);
    bytes = library.byteSize();
    count = library.size();
    benchmark::DoNotOptimize(faults);
  }
  state.counters["sounds"] = static_cast<double>(count);
  state.counters["MB_in_memory"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_LoadAllRecordings)->Unit(benchmark::kMillisecond);

}  // namespace
