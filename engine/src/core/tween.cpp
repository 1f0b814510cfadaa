/*
 * Moves one property of a display object from a begin to a finish value over a whole number of
 * ticks. Starting registers a listener with the runtime's ticker, which calls step() each tick
 * until the tween finishes, is stopped or is destroyed. The listener holds the tween weakly, so
 * whoever starts it must keep it alive.
 */
#include "engine/tween.hpp"

#include <cmath>

#include "engine/runtime.hpp"

namespace engine {

double ease(Easing e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Easing::Linear:
      return t;
    case Easing::RegularEaseIn:
      return t * t;
    case Easing::RegularEaseOut:
      return t * (2 - t);
    case Easing::RegularEaseInOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Overshoots and comes back: t = 0.5 gives about 1.088, while 0 and 1 still map to 0 and 1.
    case Easing::BackEaseOut: {
      constexpr double s = 1.70158;
      const double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Easing::StrongEaseOut:
      return 1 - std::pow(1 - t, 5);
  }
  return t;
}

std::shared_ptr<Tween> Tween::create(DisplayObjectPtr target, TweenProperty property, Easing easing,
                                     double begin, double finish, double seconds, std::weak_ptr<void> life) {
  std::shared_ptr<Tween> t(new Tween());
  t->target_ = std::move(target);
  t->property_ = property;
  t->easing_ = easing;
  t->begin_ = begin;
  t->finish_ = finish;
  const int fps = Runtime::current().stage().frameRate();
  // Half a second at 30 frames a second is 15 ticks. The minimum of 1 keeps step() from dividing
  // by zero.
  t->durationTicks_ = std::max(1, static_cast<int>(std::lround(seconds * fps)));
  // Without a live owner at creation, the tween runs without checking for one.
  t->owned_ = !life.expired();
  t->life_ = std::move(life);
  return t;
}

Tween::~Tween() {
  if (Runtime::exists()) Runtime::current().ticker().remove(this, {this, 0});
}

void Tween::start() {
  auto& ticker = Runtime::current().ticker();
  // The ticker refuses a second entry with the same source and key, so a restart must clear the
  // old one first.
  ticker.remove(this, {this, 0});
  if (owned_ && life_.expired()) {
    playing_ = false;
    return;
  }
  elapsed_ = 0;
  playing_ = true;
  apply(begin_);
  std::weak_ptr<Tween> self = weak_from_this();
  ticker.add(this, self, {this, 0}, [self] {
    if (auto t = self.lock()) t->step();
  });
}

void Tween::stop() {
  playing_ = false;
  if (Runtime::exists()) Runtime::current().ticker().remove(this, {this, 0});
}

void Tween::step() {
  if (!playing_) return;
  if (owned_ && life_.expired()) {  // its owner is gone: end without a word
    stop();
    return;
  }
  ++elapsed_;
  apply(begin_ + (finish_ - begin_) * ease(easing_, double(elapsed_) / durationTicks_));
  if (elapsed_ < durationTicks_) return;
  // Stopping comes before the callback, so a callback that starts this tween again keeps its new
  // listener.
  stop();
  if (onFinish_) {
    auto keep = shared_from_this();
    // A copy, so the callback may replace onFinish_ while it runs.
    auto fn = onFinish_;
    Runtime::current().guard("tween finished", fn);
  }
}

void Tween::apply(double value) {
  if (!target_) return;
  switch (property_) {
    case TweenProperty::X:
      target_->setX(value);
      break;
    case TweenProperty::Y:
      target_->setY(value);
      break;
    case TweenProperty::ScaleX:
      target_->setScaleX(value);
      break;
    case TweenProperty::ScaleY:
      target_->setScaleY(value);
      break;
    case TweenProperty::Rotation:
      target_->setRotation(value);
      break;
    case TweenProperty::Alpha:
      target_->setAlpha(value);
      break;
  }
}

}  // namespace engine
