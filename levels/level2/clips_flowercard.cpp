/*
 * Wires frame actions into the flower-card clips: the constructors tie callbacks to frame numbers,
 * and these run when the timeline reaches them. An action looks up its scene afresh, then plays an
 * effect, adds to the shake count or reports that a petal or praise has finished. A clip that has
 * stopped waits there until something plays it on, so the scene sets the pace.
 */
#include "levels/level2/clips_flowercard.hpp"

#include "game/quillaby.hpp"
#include "levels/level2/step5.hpp"

using engine::MovieClip;

namespace level2 {

Step5_Quillaby* flowerCardScene(const engine::DisplayObject& clip) {
  return PlayScene::sceneAbove<Step5_Quillaby>(clip);
}

namespace {

template <class F>
void withScene(const engine::DisplayObject& clip, F&& fn) {
  if (auto* scene = flowerCardScene(clip)) fn(*scene);
}

// Frame 1 of a clip that reacts as one element: it stops there and its children take no taps.
void restAsOne(MovieClip& clip) {
  clip.stop();
  clip.setMouseChildren(false);
}

}  // namespace

// ---------------------------------------------------------------- the item buttons

Mc_mini_game_button_1_816::Mc_mini_game_button_1_816() {
  addFrameScript(1, [this] { restAsOne(*this); });
  addFrameScript(2, [this] { withScene(*this, [](Step5_Quillaby& s) { s.playEffects("shake1"); }); });
  addFrameScript(10, [this] {
    auto* s = flowerCardScene(*this);
    if (!s) return;
    // The count belongs to the scene, not to the button, so buttons shaking together would add to
    // the same number. From 0 it runs 1, 2, then 3, which is reset to 0 before the jump.
    ++s->shakeCnt;
    if (s->shakeCnt >= 3) {
      s->shakeCnt = 0;
      gotoAndPlay(2);
    } else {
      gotoAndPlay("fr_cnt");
    }
  });
}

engine::ClassUses Mc_mini_game_button_1_816::uses() {
  return {{.path = "mc", .frame = 1}, {.path = "mc", .frame = 10}, {.labels = {"fr_cnt"}}};
}

// ---------------------------------------------------------------- the petals

Mc_paper_7_797::Mc_paper_7_797() {
  addFrameScript(1, [this] { restAsOne(*this); });
  stopAndCall(8, &Step5_Quillaby::checkGlue);
  stopAndCall(15, &Step5_Quillaby::checkGlue);
}

Mc_paer_leafcopy_803::Mc_paer_leafcopy_803() {
  addFrameScript(1, [this] { restAsOne(*this); });
  stopAndCall(9, &Step5_Quillaby::checkGlue);
}

// ---------------------------------------------------------------- Pomsy

PomsyCall::PomsyCall(const char* key, int keyFrame, int lastFrame) {
  keyOn(keyFrame, key);
  stopAndHolderTo(lastFrame, "normal");
}

PomsyPraise::PomsyPraise(const char* key, int keyFrame, int lastFrame) {
  keyOn(keyFrame, key);
  addFrameScript(lastFrame, [this] {
    stop();
    // Taken before the call, because the scene may move the holder to another label in answer.
    // Without a holder the label is empty.
    const std::string label = holder() ? holder()->currentLabel() : "";
    if (auto* s = scene()) s->appriciateDone(label);
  });
}

}  // namespace level2

Babyhappycopy_451::Babyhappycopy_451() {
  for (int frame : {1, 4, 7}) {
    addFrameScript(frame, [this] {
      if (auto hand = engine::Element<MovieClip>(*this, "hand").find()) hand->gotoAndStop(Quillaby::pomsyHand);
    });
  }
}

engine::ClassUses Babyhappycopy_451::uses() {
  // These frames repeat the constructor's list and have to change with it.
  return {{.path = "hand", .frame = 1}, {.path = "hand", .frame = 4}, {.path = "hand", .frame = 7}};
}
