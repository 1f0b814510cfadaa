#include "levels/scene_clips.hpp"

#include <string>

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

HandPose::HandPose(const int& handField, const std::vector<int>& frames, const int* bandField) {
  for (int frame : frames) {
    addFrameScript(frame, [this, &handField, bandField] { showWrist(*this, handField, bandField); });
  }
}

namespace {

// The wrist child `child` of `pose` to the frame `wanted`, clamped to its frames and reported
// when outside them.
void wristTo(engine::MovieClip& pose, const char* child, int wanted) {
  auto wrist = engine::Element<engine::MovieClip>(pose, child).find();
  if (wrist) clampedGoTo(*wrist, wanted, pose.symbolName(), child);
}

}  // namespace

void HandPose::showWrist(engine::MovieClip& pose, const int& handField, const int* bandField) {
  wristTo(pose, "hand", handField);
  if (bandField) wristTo(pose, "band", *bandField);
}

engine::ClassUses HandPose::handUses(const std::vector<int>& frames, bool withBand) {
  engine::ClassUses uses;
  for (int frame : frames) {
    uses.push_back({.path = "hand", .frame = frame});
    if (withBand) uses.push_back({.path = "band", .frame = frame});
  }
  return uses;
}
