#pragma once
// The exit question, laid over the title screen by the Back key: a dark backdrop `blackPatch`
// that fades in, and the panel `exitpopup` with `btnYes` and `btnNo` that drops in from above
// the view with a little overshoot. Its buttons act on a press, and only once the panel has
// arrived (`canClick`).

#include <memory>
#include <vector>

#include "engine/library.hpp"
#include "engine/ticker.hpp"
#include "engine/tween.hpp"
#include "game/quillaby.hpp"

class ExitScreen_Quillaby : public Screen_Quillaby {
 public:
  // Where the panel starts (above the top of the view) and lands, and how long each tween runs.
  static constexpr double kPanelX = 400, kPanelStartY = -240, kPanelY = 265, kPanelSeconds = 0.6;
  static constexpr double kPatchX = 400, kPatchY = 240, kPatchAlpha = 0.9, kPatchSeconds = 0.2;

  static engine::ClassUses uses();

  void init() override;
  // Stops listening and ends the tweens.
  void remove() override;

  bool canClick = false;
  // The running tweens: the panel's x and y, then the backdrop's x, y and alpha.
  [[nodiscard]] const std::vector<engine::TweenPtr>& tweens() const { return tweens_; }

 protected:
  void constructed() override;

 private:
  void onPress(engine::Event& event);
  engine::TweenPtr tween(const engine::DisplayObjectPtr& target, engine::TweenProperty property, double to,
                         double seconds);

  std::vector<engine::TweenPtr> tweens_;
  engine::Lifetime life_;
};
