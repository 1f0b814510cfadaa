#pragma once
// Property tweens timed in seconds and run in ticks at the stage's frame rate.

#include <functional>
#include <memory>

#include "engine/display.hpp"

namespace engine {

enum class TweenProperty { X, Y, ScaleX, ScaleY, Rotation, Alpha };

enum class Easing {
  Linear,
  RegularEaseIn,   // quadratic
  RegularEaseOut,  // quadratic
  RegularEaseInOut,
  BackEaseOut,  // overshoots a little, then settles
  StrongEaseOut,
};

// Eased progress for t in [0, 1].
double ease(Easing e, double t);

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // An idle tween; start() runs it. `life` ends it silently (no finish callback) when it expires:
  // pass the owner's Lifetime so that a tween never calls into a scene that has been left (an
  // empty `life` makes a tween that nothing ends).
  static std::shared_ptr<Tween> create(DisplayObjectPtr target, TweenProperty property, Easing easing,
                                       double begin, double finish, double seconds, std::weak_ptr<void> life);
  ~Tween();

  // Starts from `begin` (again, if it was running).
  void start();
  void stop();
  [[nodiscard]] bool isPlaying() const { return playing_; }
  void setBegin(double v) { begin_ = v; }
  void setFinish(double v) { finish_ = v; }
  [[nodiscard]] double begin() const { return begin_; }
  [[nodiscard]] double finish() const { return finish_; }
  [[nodiscard]] int durationTicks() const { return durationTicks_; }
  void setTarget(DisplayObjectPtr target) { target_ = std::move(target); }
  [[nodiscard]] const DisplayObjectPtr& target() const { return target_; }
  // Called once when the tween reaches its finish.
  void onFinish(std::function<void()> fn) { onFinish_ = std::move(fn); }

 private:
  Tween() = default;
  void step();
  void apply(double value);

  DisplayObjectPtr target_;
  TweenProperty property_ = TweenProperty::X;
  Easing easing_ = Easing::Linear;
  double begin_ = 0, finish_ = 0;
  int durationTicks_ = 1;
  int elapsed_ = 0;
  bool playing_ = false;
  std::weak_ptr<void> life_;
  bool owned_ = false;
  std::function<void()> onFinish_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
