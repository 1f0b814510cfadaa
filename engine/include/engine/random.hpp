#pragma once
// The one seedable source of every random draw in the game.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Uniform in [0, 1), the same sequence for the same seed on every machine; while pinned, the
  // pinned fraction every time (a test that plays every draw's first or last choice).
  double next() {
    if (pinned_) return *pinned_;
    return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
  }
  // Every draw from now on gives `fraction` (kept within [0, 1)); nullopt draws from the seed again.
  void pin(std::optional<double> fraction) {
    pinned_ = fraction ? std::optional(std::clamp(*fraction, 0.0, kBelowOne)) : std::nullopt;
  }
  // The largest fraction below 1: pinned, every draw takes a list's last entry.
  static constexpr double kBelowOne = 1.0 - 1.0 / 9007199254740992.0;
  // Uniform whole number in [0, n); 0 when n <= 0.
  int below(int n) { return n <= 0 ? 0 : std::min(static_cast<int>(next() * n), n - 1); }

 private:
  std::mt19937_64 gen_;
  std::optional<double> pinned_;
};

}  // namespace engine
