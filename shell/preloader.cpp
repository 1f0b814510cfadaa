#include "shell/preloader.hpp"

#include "shell/main_class.hpp"

namespace shell {

MainClass& shellAbove(engine::MovieClip& clip, int levels) {
  engine::DisplayObject* at = &clip;
  for (int i = 0; i < levels && at; ++i) at = at->parent();
  if (auto* shell = dynamic_cast<MainClass*>(at)) return *shell;
  throw engine::ElementError(clip.symbolName() + " at " + clip.path() +
                             " stands outside the shell: " + std::to_string(levels) +
                             (levels == 1 ? " step" : " steps") + " up from it there is no MainClass");
}

BRP_Brindlepot_preloader_animationpre_61::BRP_Brindlepot_preloader_animationpre_61() {
  addFrameScript(kPlayBarsFrame, [this] {
    stop();
    shellAbove(*this, 1).playBar1();
  });
}

Sorvik_preloader_BarDisplay_sg_gfxprecopy_64::Sorvik_preloader_BarDisplay_sg_gfxprecopy_64() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kStartFrame, [this] {
    stop();
    arm();
  });
}

void Sorvik_preloader_BarDisplay_sg_gfxprecopy_64::arm() {
  // The shell is found at the tap, not now: by then this clip may have been taken off with
  // the preloader, and a tap then does nothing.
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  start2->addEventListener(engine::EventType::Click, {this}, [self](engine::Event&) {
    auto clip = std::static_pointer_cast<Sorvik_preloader_BarDisplay_sg_gfxprecopy_64>(self.lock());
    if (clip && clip->stage()) shellAbove(*clip, 2).loadSwf();
  });
  armed_ = true;
}

buttonspre_71::buttonspre_71() {
  addFrameScript(1, [this] { setButtonMode(true); });
}

}  // namespace shell
