// A tick of a steady stage allocates nothing: a tree of playing clips whose children move every
// frame, with frame scripts and enter-frame listeners. This program counts every allocation
// through operator new, so it is a program of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "builders.hpp"
#include "engine/library.hpp"
#include "engine/runtime.hpp"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace engine;
using testing_support::SymbolBuilder;

// A span whose child moves and turns across its frames.
Span moving(Span s, int last) {
  s.keys.front().tween = Ease::Linear;
  s.keys.push_back({last, {30, 10, 1.2, 1.2, 20, 1}, Ease::None});
  return s;
}

class Scripted : public MovieClip {
 public:
  Scripted() {
    for (int f = 1; f <= 20; f += 5) addFrameScript(f, [this] { ++calls; });
  }
  int calls = 0;
};

TEST(Tick, AStageOfPlayingClipsTicksWithoutAllocating) {
  Runtime rt;
  AssetLibrary& lib = rt.library();
  auto blob = testing_support::blob();
  lib.addDrawing(blob);
  SymbolBuilder("Leaf", 10).layer({moving(testing_support::drawing("", blob, 1, 10), 10)}).into(lib);
  SymbolBuilder("Pose", 20)
      .layer({moving(testing_support::instance("hand", "Leaf", 1, 20), 20)})
      .layer({moving(testing_support::instance("face", "Leaf", 1, 20), 20)})
      .into(lib);
  lib.registerClass<Scripted>("Pose");
  int heard = 0;
  for (int i = 0; i < 40; ++i) {
    auto pose = lib.create("Pose");
    if (i % 4 == 0)
      pose->addEventListener(EventType::EnterFrame, {pose.get(), 1}, [&heard](Event&) { ++heard; });
    rt.stage().addChild(pose);
  }
  for (int t = 0; t < 45; ++t) rt.stage().tick();  // every frame once, so every list has its room

  const long before = allocations.load();
  for (int t = 0; t < 100; ++t) rt.stage().tick();
  EXPECT_EQ(allocations.load() - before, 0) << "allocations in 100 ticks";
  EXPECT_EQ(heard, 10 * 145);
}

}  // namespace
