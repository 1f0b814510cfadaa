// The window host in real time, fed synthetic input through SDL's event queue (SDL_PushEvent
// from a second thread, as a system's input would arrive), with SDL's dummy audio device or the
// system's when SDL_AUDIODRIVER names one. Run it under a display (xvfb-run) or with
// SDL_VIDEODRIVER=dummy: xvfb-run -s "-screen 0 1280x800x24" build/release/bin/bench_window
//
//   BM_WindowClassroom  the real game's classroom for a few seconds: ticks, frames presented
//                       and waits, a second.
//   BM_TapToSound       a tap on a button whose press plays a sound: from the event entering
//                       the queue to the first sample of that sound entering the device's buffer
//                       (median, 90th percentile, worst), at each device buffer size; and how
//                       late the device's thread came for its buffers (late_buffers: asked for
//                       more than two buffers' time after the one before, which a device
//                       holding two buffers would have played as a gap).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "engine/library.hpp"
#include "headless/headless_host.hpp"
#include "sdl/window_host.hpp"
#include "shell/shell.hpp"

namespace {

double seconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void pushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void pushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

void useDummyAudioUnlessTold() {
  if (!std::getenv("SDL_AUDIODRIVER")) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) ::setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// The first visible element of that name, depth first.
engine::DisplayObjectPtr findShown(const engine::DisplayObjectContainer& from, const std::string& name) {
  for (const auto& child : from.childList()) {
    if (!child->visible()) continue;
    if (child->name() == name) return child;
    if (child->isContainer()) {
      if (auto found = findShown(static_cast<const engine::DisplayObjectContainer&>(*child), name))
        return found;
    }
  }
  return nullptr;
}

// Ticks (drawing each frame) until the element shows, then taps its middle; false when it does
// not show within `most` ticks.
bool tapWhenShown(host::WindowHost& w, const std::string& name, int most = 400) {
  for (int i = 0; i < most; ++i) {
    w.pumpEvents();
    if (auto e = findShown(w.stage(), name)) {
      const engine::Rect b = e->getBounds(nullptr);
      const engine::Point perPoint = w.windowToStage(1, 1);  // stage units per window point
      SDL_Event down{}, up{};
      down.type = SDL_MOUSEBUTTONDOWN;
      down.button.button = SDL_BUTTON_LEFT;
      down.button.x = static_cast<int>((b.x + b.width / 2) / perPoint.x);
      down.button.y = static_cast<int>((b.y + b.height / 2) / perPoint.y);
      up = down;
      up.type = SDL_MOUSEBUTTONUP;
      w.handle(down);
      w.handle(up);
      return true;
    }
    w.tick();
    w.draw();
  }
  return false;
}

void BM_WindowClassroom(benchmark::State& state) {
  useDummyAudioUnlessTold();
  const double runFor = 8.0;
  for (auto _ : state) {
    host::HostOptions options;
    options.soundsDir = host::resolveSoundsDir("").string();
    host::WindowHost w(options, host::WindowOptions{.width = 800, .height = 480});  // the figures' size
    if (!w.open() || !w.loadAssets()) {
      state.SkipWithError("no window");
      return;
    }
    w.start(shell::start);
    for (int i = 0; i < 140; ++i) {
      w.tick();
      w.draw();
    }
    for (const char* button : {"start2", "BtnPlay", "btnStart"}) {
      if (!tapWhenShown(w, button)) {
        state.SkipWithError((std::string("no ") + button + " to tap on the way to the classroom").c_str());
        return;
      }
    }
    for (int i = 0; i < 10; ++i) w.tick();
    if (!findShown(w.stage(), "btnPause")) {
      state.SkipWithError("no classroom");
      return;
    }
    const host::LoopCounts before = w.counts();
    std::thread quitter([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(runFor));
      pushQuit();
    });
    const Uint64 start = SDL_GetPerformanceCounter();
    w.run();
    const double took = seconds(SDL_GetPerformanceCounter() - start);
    quitter.join();
    const host::LoopCounts& after = w.counts();
    state.counters["ticks_per_s"] = static_cast<double>(after.ticks - before.ticks) / took;
    state.counters["presents_per_s"] = static_cast<double>(after.presents - before.presents) / took;
    state.counters["waits_per_s"] = static_cast<double>(after.waits - before.waits) / took;
    state.counters["in_memory"] = w.composesInMemory() ? 1 : 0;
    state.SetLabel(w.rendererName());
  }
}
BENCHMARK(BM_WindowClassroom)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_TapToSound(benchmark::State& state) {
  useDummyAudioUnlessTold();
  const int taps = 150;
  for (auto _ : state) {
    host::WindowOptions wo{.width = 800, .height = 480};
    wo.audioBufferFrames = static_cast<int>(state.range(0));
    host::WindowHost w(host::HostOptions{}, wo);
    if (!w.open()) {
      state.SkipWithError(w.error().c_str());
      return;
    }
    engine::SdlAudioDriver* device = w.audio();
    if (!device) {
      state.SkipWithError("no audio device");
      return;
    }
    // 10 ms of a flat level, heard nowhere else: the first buffer with a sample in it is its.
    auto probe = std::make_shared<const engine::Sound>(
        "probe", std::vector<std::int16_t>(engine::Sound::kRate / 100, 12000));
    std::atomic<Uint64> pushedAt{0}, heardAt{0}, lastBuffer{0};
    std::atomic<double> worstGap{0};
    std::atomic<long> buffers{0}, late{0};
    const double period = static_cast<double>(device->bufferFrames()) / device->format().rate;
    device->setMonitor([&](std::span<const std::int16_t> buffer) {
      const Uint64 now = SDL_GetPerformanceCounter();
      const Uint64 previous = lastBuffer.exchange(now);
      ++buffers;
      if (previous != 0) {
        const double gap = seconds(now - previous);
        worstGap = std::max(worstGap.load(), gap);
        // A device holds about two buffers: a buffer asked for later than that would be a gap.
        if (gap > 2 * period) ++late;
      }
      if (pushedAt.load() != 0 && heardAt.load() == 0 &&
          std::any_of(buffer.begin(), buffer.end(), [](std::int16_t s) { return s != 0; })) {
        heardAt = now;
      }
    });
    w.start([&](engine::Runtime& rt) {
      auto pad = std::make_shared<engine::Shape>();
      auto area = std::make_shared<engine::DisplayObjectContainer>();
      area->addChild(std::make_shared<engine::Bitmap>(std::make_shared<engine::BitmapData>(
          engine::BitmapData{800, 480, std::vector<std::uint32_t>(800 * 480, 0xFF3080C0u)})));
      area->addEventListener(engine::EventType::MouseDown, {&probe, 0},
                             [&rt, &probe](engine::Event&) { rt.mixer()->play(probe); });
      rt.stage().addChild(area);
    });
    std::vector<double> latencies;
    std::thread tapper([&] {
      std::mt19937 random(12345);
      std::uniform_int_distribution<int> pause(25, 65);  // ms between taps, at every phase of the tick
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      for (int i = 0; i < taps; ++i) {
        heardAt = 0;
        pushedAt = SDL_GetPerformanceCounter();
        pushMouse(SDL_MOUSEBUTTONDOWN, 400, 240);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (heardAt.load() == 0 && std::chrono::steady_clock::now() < deadline)
          std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (heardAt.load() != 0) latencies.push_back(seconds(heardAt.load() - pushedAt.load()) * 1000.0);
        pushedAt = 0;
        pushMouse(SDL_MOUSEBUTTONUP, 400, 240);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + pause(random)));  // the probe played out
      }
      pushQuit();
    });
    w.run();
    tapper.join();
    device->setMonitor(nullptr);
    if (latencies.empty()) {
      state.SkipWithError("no tap was heard");
      return;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["heard"] = static_cast<double>(latencies.size());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p90_ms"] = latencies[latencies.size() * 9 / 10];
    state.counters["worst_ms"] = latencies.back();
    state.counters["buffer_ms"] = 1000.0 * device->bufferFrames() / device->format().rate;
    state.counters["worst_gap_ms"] = worstGap.load() * 1000.0;
    state.counters["buffers"] = static_cast<double>(buffers.load());
    state.counters["late_buffers"] = static_cast<double>(late.load());
  }
}
BENCHMARK(BM_TapToSound)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
