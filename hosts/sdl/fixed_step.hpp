#pragma once
// The window's clock: the game runs a fixed number of ticks a second whatever the display's
// refresh rate. A slow frame is caught up by running several ticks at once, but never more than
// a few, and a longer stall (a debugger, a suspended laptop) is dropped rather than replayed.

namespace host {

class FixedStep {
 public:
  // `ticksPerSecond` ticks a second; at most `maxCatchUp` ticks in one frame.
  explicit FixedStep(int ticksPerSecond, int maxCatchUp = 5)
      : step_(1.0 / (ticksPerSecond > 0 ? ticksPerSecond : 25)),
        maxCatchUp_(maxCatchUp > 0 ? maxCatchUp : 1) {}

  // Adds the real time passed since the last call and returns how many ticks are due now.
  int advance(double seconds) {
    if (seconds > 0) pending_ += seconds;
    int due = 0;
    while (pending_ + kSlack >= step_ && due < maxCatchUp_) {
      pending_ = pending_ > step_ ? pending_ - step_ : 0;
      ++due;
    }
    if (pending_ + kSlack >= step_) pending_ = 0;  // the backlog beyond the catch-up is dropped
    return due;
  }
  // Seconds until the next tick is due.
  [[nodiscard]] double untilNext() const { return pending_ < step_ ? step_ - pending_ : 0; }
  [[nodiscard]] double step() const { return step_; }

 private:
  static constexpr double kSlack = 1e-9;  // sums of frame times are not exact
  double step_;
  int maxCatchUp_;
  double pending_ = 0;
};

}  // namespace host
