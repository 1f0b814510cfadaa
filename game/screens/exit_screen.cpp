/*
 * Runs the exit question from its drop-in to the answer. init puts the panel above the view,
 * builds five tweens and starts them together. The end of the panel's vertical tween sets
 * canClick, and onPress ignores every press until then. An answer is passed to the controller,
 * which closes the game or takes this screen off.
 */
#include "game/screens/exit_screen.hpp"

#include "game/screens/menu_support.hpp"

using Sounds = SoundController_Quillaby;

engine::ClassUses ExitScreen_Quillaby::uses() {
  return {{.path = "blackPatch", .frame = 1},
          {.path = "exitpopup", .frame = 1},
          {.path = "exitpopup.btnYes"},
          {.path = "exitpopup.btnNo"}};
}

void ExitScreen_Quillaby::constructed() {
  stop();
}  // the question stands at frame 1

void ExitScreen_Quillaby::init() {
  addEventListener(engine::EventType::MouseDown, {this}, [this](engine::Event& e) { onPress(e); });
  menus::markButtons(*this, {"exitpopup.btnYes", "exitpopup.btnNo"});

  const engine::Element<engine::DisplayObject> blackPatch{*this, "blackPatch"};
  const engine::Element<engine::DisplayObject> exitpopup{*this, "exitpopup"};
  // The starting values must be set before the tweens are made, because tween() reads them from
  // the target: the panel's y then runs from -240 to 265 and the backdrop's alpha from 0 to 0.9.
  blackPatch->setAlpha(0);
  exitpopup->setX(kPanelX);
  exitpopup->setY(kPanelStartY);

  // The loop at the end starts everything in the list, so tweens left from an earlier init must
  // not stay in it.
  tweens_.clear();
  // x already stands at kPanelX, so this runs from 400 to 400 and the panel drops straight down.
  tween(exitpopup.get(), engine::TweenProperty::X, kPanelX, kPanelSeconds);
  // The panel's arrival opens the buttons.
  tween(exitpopup.get(), engine::TweenProperty::Y, kPanelY, kPanelSeconds)->onFinish([this] {
    canClick = true;
  });
  tween(blackPatch.get(), engine::TweenProperty::X, kPatchX, kPatchSeconds);
  tween(blackPatch.get(), engine::TweenProperty::Y, kPatchY, kPatchSeconds);
  tween(blackPatch.get(), engine::TweenProperty::Alpha, kPatchAlpha, kPatchSeconds);
  for (const auto& t : tweens_) t->start();
}

// Makes a tween from the target's present value to `to` and records it in tweens_ without starting
// it. A property other than x, y or alpha would start from 0.
engine::TweenPtr ExitScreen_Quillaby::tween(const engine::DisplayObjectPtr& target,
                                            engine::TweenProperty property, double to, double seconds) {
  double from = 0;
  switch (property) {
    case engine::TweenProperty::X:
      from = target->x();
      break;
    case engine::TweenProperty::Y:
      from = target->y();
      break;
    case engine::TweenProperty::Alpha:
      from = target->alpha();
      break;
    default:
      break;
  }
  auto t =
      engine::Tween::create(target, property, engine::Easing::BackEaseOut, from, to, seconds, life_.watch());
  tweens_.push_back(t);
  return t;
}

void ExitScreen_Quillaby::remove() {
  removeEventListener(engine::EventType::MouseDown, {this});
  // The stopped tweens stay in the list until the next init clears it.
  for (const auto& t : tweens_) t->stop();
}

void ExitScreen_Quillaby::onPress(engine::Event& event) {
  if (!canClick) return;
  const std::string& name = event.targetName();
  if (name == "btnYes") {
    menus::playSound(Sounds::SOUND_CLICK);
    if (Quillaby* q = menus::controllerOf(*this, name)) q->closeGame();  // the application exits
  } else if (name == "btnNo") {
    menus::playSound(Sounds::SOUND_CLICK);
    if (Quillaby* q = menus::controllerOf(*this, name)) q->removeExitScreen();  // this screen is dropped
  }
}
