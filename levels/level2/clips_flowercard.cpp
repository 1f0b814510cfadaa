#include "levels/level2/clips_flowercard.hpp"

#include "game/quillaby.hpp"
#include "levels/level2/register.hpp"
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
      if (auto hand = engine::Element<MovieClip>(*this, "hand").find())
        hand->gotoAndStop(Quillaby::pomsyHand);
    });
  }
}

engine::ClassUses Babyhappycopy_451::uses() {
  // These frames repeat the constructor's list and have to change with it.
  return {{.path = "hand", .frame = 1}, {.path = "hand", .frame = 4}, {.path = "hand", .frame = 7}};
}

// ---------------------------------------------------------------- the table of this file's classes

namespace level2 {

// The flower-card mini game and its clips: one row per class, by the symbol name the art and the code use.
void registerFlowerCard(engine::AssetLibrary& library) {
  library.registerClasses({
      ENGINE_CLASS(Step5_Quillaby),
      // The four item buttons are one clip class, each with its own item picture.
      ENGINE_CLASS(Mc_mini_game_button_1_816),
  });
  for (const char* button : {"FcButtonGlue", "FcButtonSmiley", "FcButtonPhoto"})
    library.registerClass<Mc_mini_game_button_1_816>(button);
  // The seven petals glued twice are one clip class, each in its own colour.
  library.registerClasses({
      ENGINE_CLASS(Mc_paper_7_797),
  });
  for (const char* petal : {"FcPetal2", "FcPetal3", "FcPetal4", "FcPetal5", "FcPetal6", "FcPetal7"})
    library.registerClass<Mc_paper_7_797>(petal);
  library.registerClasses({
      ENGINE_CLASS(Mc_paer_leafcopy_803),
      ENGINE_CLASS(Babystep2oops_418),
      ENGINE_CLASS(Babystep2focus_421),
      ENGINE_CLASS(Babystep2d4copy10_423),
      ENGINE_CLASS(Babystep2d4copy11_424),
      ENGINE_CLASS(Babystep2d4copy12_426),
      ENGINE_CLASS(Babystep2d4awesome_429),
      ENGINE_CLASS(Babystep2d4copy15_440),
      ENGINE_CLASS(Babystep2d4copy16_442),
      ENGINE_CLASS(Babystep2d4copy18_444),
      ENGINE_CLASS(Babystep2d4copy19_445),
      ENGINE_CLASS(Babystep2d4copy20_449),
      ENGINE_CLASS(Babyhappycopy_451),
  });
  for (const char* still : {"FcPomsyFigure", "FlowerCard_Quillaby", "FcLeafItem", "FcGlueItem",
                            "FcSmileyItem", "FcPhotoItem", "FcPhotos", "FcHintHand", "FcPomsyHand"})
    library.registerClass<StillClip>(still);
}

}  // namespace level2
