// One line of a headless script: parsed, and a line that parses run on a small scene (no
// screenshots written, waits kept short).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/library.hpp"
#include "engine/stage.hpp"
#include "headless/headless_host.hpp"
#include "headless/script.hpp"

namespace {

const char* kScene = R"({
  "drawings": {"box": {"items": [{"rect": [0, 0, 40, 40], "fill": "#f80"}]}},
  "symbols": {
    "Button": {"frames": 2, "labels": {"up": 1, "down": 2},
               "layers": [{"spans": [{"frames": [1, 2], "drawing": "box", "name": "face"}]}]},
    "Scene": {"frames": 5, "labels": {"start": 1, "end": 5},
              "layers": [{"spans": [{"frames": [1, 5], "symbol": "Button", "name": "btn", "at": {"x": 100}}]},
                         {"spans": [{"frames": [1, 5], "name": "title", "text": {"text": "Hello"}}]}]}
  }
})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  host::ScriptCommand command;
  try {
    command = host::parseScriptLine(line);
  } catch (const host::StepError&) {
    return 0;  // refused with a message
  }
  if (command.op == host::ScriptCommand::Op::Screenshot) return 0;
  command.ticks = std::min(command.ticks, 30);
  host::HeadlessHost h(1, nullptr, false, false);
  h.library().loadText(kScene, "scene.json");
  auto scene = h.library().create("Scene");
  scene->setName("scene");
  h.stage().addChild(scene);
  try {
    h.run(command);
  } catch (const host::StepError&) {
    // a step that fails names itself
  }
  return 0;
}
