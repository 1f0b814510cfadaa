#include "levels/scene_clips.hpp"

#include "levels/main_scene.hpp"

StillFirstFrame::StillFirstFrame() {
  addFrameScript(1, [this] { stop(); });
}

NeedBubble::NeedBubble(Who who, int canActFrame) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(canActFrame, [this, who] {
    stop();
    // A bubble stands on the scene itself; any main scene takes the call.
    if (auto* scene = dynamic_cast<MainScene*>(parent())) scene->actHint(who);
  });
}

engine::ClassUses NeedBubble::usesWith(const std::vector<std::string>& needs) {
  return {{.labels = {"canAct"}}, {.path = "hint", .frame = 1, .labels = needs}};
}
