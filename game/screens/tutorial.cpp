/*
 * Shows the card of the current level and starts that level from it. init picks the frame from
 * Quillaby::currentLevel, and a tap on btnStart hands over to the controller's startGame. The card
 * itself does not change the level number.
 */
#include "game/screens/tutorial.hpp"

#include "engine/runtime.hpp"
#include "game/level_flow.hpp"
#include "game/screens/menu_support.hpp"

using Sounds = SoundController_Quillaby;

engine::ClassUses Tutorial_Quillaby::uses() {
  // One card per level, on the frame of the level's first scene.
  engine::ClassUses uses;
  // init stands the card at a scene number, so the button and logo are listed at each level's
  // first scene and not at frames 1, 2, 3 and so on.
  for (const auto& level : flow::levels()) {
    uses.push_back({.path = "btnStart", .frame = level.firstScene});
    uses.push_back({.path = "circleLogo", .frame = level.firstScene});
  }
  uses.push_back({.path = "circleLogo.btnLogo"});
  return uses;
}

void Tutorial_Quillaby::constructed() {
  stop();
}  // the card stands still at frame 1

void Tutorial_Quillaby::init() {
  auto& rt = engine::runtime();
  rt.platform().setSystemCursorVisible(true);
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  const int card = Quillaby::currentLevel;
  // Both ends are allowed: with totalFrames() at 10, cards 1 and 10 pass while 0 and 11 are
  // reported and leave the frame alone.
  if (card < 1 || card > totalFrames()) {
    rt.reportError(symbolName() + ": there is no card for currentLevel " + std::to_string(card) +
                   " (the card has frames 1 to " + std::to_string(totalFrames()) + "); it stays at frame " +
                   std::to_string(currentFrame()));
  } else {
    gotoAndStop(card);
  }
  // Marked after the move, since btnStart is looked up on the card's own frame.
  menus::markButtons(*this, {"btnStart"});
}

void Tutorial_Quillaby::remove() {
  removeEventListener(engine::EventType::Click, {this});
}

void Tutorial_Quillaby::onTap(engine::Event& event) {
  if (event.targetName() != "btnStart") return;
  Quillaby* q = menus::controllerOf(*this, "btnStart");
  if (!q) return;
  q->startGame();  // the scene numbered currentLevel; this card is dropped
  menus::playSound(Sounds::SOUND_SELECTION);
  remove();
}
