#include "levels/level2/step3.hpp"

#include "game/quillaby.hpp"
#include "levels/hand_over.hpp"
#include "levels/level2/register.hpp"
#include "sound/sound_controller.hpp"

using SC = SoundController_Quillaby;

Step3_Quillaby::Step3_Quillaby() = default;
Step3_Quillaby::~Step3_Quillaby() = default;

engine::ClassUses Step3_Quillaby::uses() {
  return {{.path = "zoomMc", .frame = 1}, {.path = "zoomMc.inMc"}, {.path = "circleLogo", .frame = 1}};
}

void Step3_Quillaby::init() {
  canShow = true;
}

void Step3_Quillaby::onEnter(engine::Event&) {
  // No pause test: the cut scene runs on beneath the pause screen.
  if (canShow) {
    ++loopCntH;
    if (loopCntH == kAmbienceTick && Quillaby::soundController)
      Quillaby::soundController->playSound(SC::SOUND_AMB1);
    if (loopCntH == kZoomTick) {
      zoomMc->play();  // from frame 1, one frame a tick
      loopCntH = 0;
      canShow = false;
    }
  }
  if (canShow1) {
    ++loopCntH;
    if (loopCntH == kClosingTicks) {
      loopCntH = 0;
      canShow1 = false;
      sunRisen();  // the last thing this tick does
    }
  }
}

void Step3_Quillaby::sunRisen() {
  // On to the party room's first half with the morning ambience stopped; the swish is heard as
  // the party room comes into view. The scene has been left when this returns.
  handOver(*this, kSceneNumber, std::nullopt, {.stop = {SC::SOUND_AMB1}, .thenSound = SC::SOUND_SWISH});
}

// ---------------------------------------------------------------- the zoom and the sun

school_bg_1_832::school_bg_1_832() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(5, [this] {
    stop();
    if (auto sun = engine::Element<engine::MovieClip>(*this, "inMc").find()) sun->play();
  });
}

engine::ClassUses school_bg_1_832::uses() {
  return {{.path = "inMc", .frame = 5}};
}

school_bg_833::school_bg_833() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(6, [this] {
    stop();
    auto* holder = parent();
    if (auto* scene = dynamic_cast<Step3_Quillaby*>(holder ? holder->parent() : nullptr))
      scene->canShow1 = true;
  });
}

// ---------------------------------------------------------------- the table of this file's classes

namespace level2 {

// The sunrise: one row per class, by the symbol name the art and the code use.
void registerSunrise(engine::AssetLibrary& library) {
  library.registerClasses({
      ENGINE_CLASS(Step3_Quillaby),
      ENGINE_CLASS(school_bg_1_832),
      ENGINE_CLASS(school_bg_833),
  });
}

}  // namespace level2
