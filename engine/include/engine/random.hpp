#pragma once
// The one seedable source of every random draw in the game.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Uniform in [0, 1), the same sequence for the same seed on every machine.
  double next() { return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform whole number in [0, n); 0 when n <= 0.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
