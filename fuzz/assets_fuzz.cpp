// An asset file as anyone might write it: loaded and checked, and when it loads, a few of its
// symbols built on the stage, one tick run, the stage drawn small and tapped.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/display.hpp"
#include "engine/library.hpp"
#include "engine/render.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Runtime rt;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    rt.library().loadText(text, "fuzz.json");
  } catch (const engine::AssetLoadError&) {
    return 0;  // every fault named: the loader did its work
  }
  int built = 0;
  for (const auto& name : rt.library().symbolNames()) {
    if (++built > 8) break;
    try {
      rt.stage().addChild(rt.library().create(name));
    } catch (const engine::ElementError&) {
      // too deep to build: refused with a message
    }
  }
  rt.stage().tick();
  (void)rt.stage().getBounds(nullptr);
  for (const engine::Point p : {engine::Point{0, 0}, engine::Point{400, 240}, engine::Point{799, 479}}) {
    (void)engine::findPointerTarget(rt.stage(), p);
  }
  static engine::SoftwareCanvas canvas(80, 48);  // made once: making one costs more than a frame
  canvas.draw(rt.stage());
  return 0;
}
