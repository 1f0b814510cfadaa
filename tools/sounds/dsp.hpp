#pragma once
// The sound generator's toolbox: float buffers at the recordings' rate (22,050 Hz mono, full
// scale 1.0), envelopes, oscillators, noise, filters, and placing one sound into another, either
// growing the target or (for loops) wrapping round its end so the loop stays seamless.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Buffer = std::vector<float>;

inline std::size_t framesOf(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate)));
}
inline double secondsOf(std::size_t frames) {
  return static_cast<double>(frames) / kRate;
}

// Deterministic randomness: each recording seeds its own from its name.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : gen_(seed) {}
  static std::uint64_t seedFrom(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
  }
  double uniform(double lo = 0, double hi = 1) {
    return std::uniform_real_distribution<double>(lo, hi)(gen_);
  }
  float noise() { return static_cast<float>(uniform(-1, 1)); }
  int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  bool chance(double p) { return uniform() < p; }

 private:
  std::mt19937_64 gen_;
};

// ---- envelopes (t in seconds) ----

// Rises linearly over `attack`, then decays exponentially with time constant `tau`.
inline float attackDecay(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / tau));
}

// Attack, hold at 1 until `length - release`, release to 0 at `length`.
inline float gate(double t, double length, double attack, double release) {
  if (t < 0 || t >= length) return 0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
  return static_cast<float>(std::min(a, r));
}

// A smooth bump: 0 at both ends, 1 in the middle (a raised sine).
inline float bump(double t, double length) {
  if (t <= 0 || t >= length) return 0;
  return static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * t / length));
}

// ---- filters ----

struct OnePole {
  float a = 0, z = 0;
  static OnePole lowpass(double hz) {
    OnePole f;
    f.a = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate));
    return f;
  }
  float lp(float x) { return z += a * (x - z); }
  float hp(float x) { return x - lp(x); }
};

// Second-order sections after the well-known audio cookbook formulas.
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = static_cast<float>(b0 / a0);
    f.b1 = static_cast<float>(b1 / a0);
    f.b2 = static_cast<float>(b2 / a0);
    f.a1 = static_cast<float>(a1 / a0);
    f.a2 = static_cast<float>(a2 / a0);
    return f;
  }
  static Biquad lowpass(double hz, double q = 0.707) {
    double w = kTwoPi * std::min(hz, kRate * 0.45) / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
  }
  static Biquad highpass(double hz, double q = 0.707) {
    double w = kTwoPi * std::min(hz, kRate * 0.45) / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
  }
  // Unity gain at the centre.
  static Biquad bandpass(double hz, double q) {
    double w = kTwoPi * std::min(hz, kRate * 0.45) / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    return make(al, 0, -al, 1 + al, -2 * c, 1 - al);
  }
  // Keeps the coefficients' state while changing the centre (for sweeps).
  void retuneBandpass(double hz, double q) {
    Biquad n = bandpass(hz, q);
    b0 = n.b0, b1 = n.b1, b2 = n.b2, a1 = n.a1, a2 = n.a2;
  }
  void retuneLowpass(double hz, double q = 0.707) {
    Biquad n = lowpass(hz, q);
    b0 = n.b0, b1 = n.b1, b2 = n.b2, a1 = n.a1, a2 = n.a2;
  }
  float process(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Runs a filter over a loop as if it had been playing for ever: one pass to settle the
// filter's state on the loop's end, then the pass that is kept. The result joins its own start.
template <class F>
void filterLoop(Buffer& b, F&& process) {
  for (float x : b) (void)process(x);
  for (float& x : b) x = process(x);
}

// ---- sources ----

inline Buffer whiteNoise(std::size_t n, Rng& rng) {
  Buffer b(n);
  for (float& x : b) x = rng.noise();
  return b;
}

// Noise falling at about 3 dB an octave (Paul Kellet's economical filter).
inline Buffer pinkNoise(std::size_t n, Rng& rng) {
  Buffer b(n);
  float b0 = 0, b1 = 0, b2 = 0;
  for (float& x : b) {
    float w = rng.noise();
    b0 = 0.99765f * b0 + w * 0.0990460f;
    b1 = 0.96300f * b1 + w * 0.2965164f;
    b2 = 0.57000f * b2 + w * 1.0526913f;
    x = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
  }
  return b;
}

// ---- buffer work ----

// Adds `src` into `dst` from frame `at`. Without wrap, dst grows as needed; with wrap, what runs
// past the end comes in again at the start (dst is a loop).
inline void addAt(Buffer& dst, const Buffer& src, long at, float gain = 1.0f, bool wrap = false) {
  if (src.empty()) return;
  if (wrap) {
    if (dst.empty()) return;
    long n = static_cast<long>(dst.size());
    long start = ((at % n) + n) % n;
    for (std::size_t i = 0; i < src.size(); ++i)
      dst[static_cast<std::size_t>((start + static_cast<long>(i)) % n)] += src[i] * gain;
    return;
  }
  if (at < 0) at = 0;
  std::size_t end = static_cast<std::size_t>(at) + src.size();
  if (dst.size() < end) dst.resize(end, 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[static_cast<std::size_t>(at) + i] += src[i] * gain;
}

inline float peakOf(const Buffer& b) {
  float p = 0;
  for (float x : b) p = std::max(p, std::fabs(x));
  return p;
}

inline double rmsOf(const Buffer& b) {
  double s = 0;
  for (float x : b) s += static_cast<double>(x) * x;
  return b.empty() ? 0 : std::sqrt(s / static_cast<double>(b.size()));
}

inline void scale(Buffer& b, float g) {
  for (float& x : b) x *= g;
}

inline void normalize(Buffer& b, float peak) {
  float p = peakOf(b);
  if (p > 0) scale(b, peak / p);
}

inline void fadeIn(Buffer& b, double seconds) {
  std::size_t n = std::min(b.size(), framesOf(seconds));
  for (std::size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

inline void fadeOut(Buffer& b, double seconds) {
  std::size_t n = std::min(b.size(), framesOf(seconds));
  for (std::size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// Drops leading and trailing stretches below `threshold` (a fraction of the peak), keeping
// `keep` seconds of lead and tail.
inline void trimSilence(Buffer& b, float threshold, double keepLead = 0.005, double keepTail = 0.04) {
  float limit = peakOf(b) * threshold;
  std::size_t first = 0, last = b.size();
  while (first < b.size() && std::fabs(b[first]) < limit) ++first;
  while (last > first && std::fabs(b[last - 1]) < limit) --last;
  first = first > framesOf(keepLead) ? first - framesOf(keepLead) : 0;
  last = std::min(b.size(), last + framesOf(keepTail));
  b = Buffer(b.begin() + static_cast<long>(first), b.begin() + static_cast<long>(last));
}

// Reads `in`, sampled at `fromRate`, at `toRate`: a windowed-sinc interpolator (Blackman window,
// 16 zero crossings each side) whose cutoff sits just under the lower of the two Nyquist
// frequencies, so nothing folds back. Reading a take at a rate above its own raises every
// frequency in it by that factor: pitch and resonances together, as a smaller body would.
inline Buffer resample(const Buffer& in, double fromRate, double toRate) {
  if (in.empty() || fromRate == toRate) return in;
  const double step = fromRate / toRate;                        // input frames per output frame
  const double cutoff = 0.95 * std::min(1.0, 1.0 / step);       // of the input's Nyquist
  const int half = static_cast<int>(std::ceil(16.0 / cutoff));  // taps each side, in input frames
  // The kernel, tabulated at kFine points an input frame and read with linear interpolation.
  constexpr int kFine = 512;
  std::vector<float> kernel(static_cast<std::size_t>(half * kFine + 2), 0.0f);
  for (std::size_t k = 0; k + 1 < kernel.size(); ++k) {
    const double t = static_cast<double>(k) / kFine;
    const double x = kPi * t * cutoff;
    const double sinc = x < 1e-9 ? 1.0 : std::sin(x) / x;
    const double u = kPi * t / half;
    kernel[k] = static_cast<float>(cutoff * sinc * (0.42 + 0.5 * std::cos(u) + 0.08 * std::cos(2 * u)));
  }
  const long size = static_cast<long>(in.size());
  Buffer out(static_cast<std::size_t>(std::floor(static_cast<double>(in.size()) / step)));
  for (std::size_t j = 0; j < out.size(); ++j) {
    const double centre = static_cast<double>(j) * step;
    const long c = static_cast<long>(std::floor(centre));
    double acc = 0;
    for (long i = std::max(0L, c - half + 1); i <= std::min(size - 1, c + half); ++i) {
      const double at = std::fabs(static_cast<double>(i) - centre) * kFine;
      const auto k = static_cast<std::size_t>(at);
      const double f = at - static_cast<double>(k);
      acc += in[static_cast<std::size_t>(i)] * (kernel[k] * (1 - f) + kernel[k + 1] * f);
    }
    out[j] = static_cast<float>(acc);
  }
  return out;
}

// Evens out a voice, as a voice-over is: above `threshold` (a fraction of the peak) the level
// grows only 1/`ratio` as fast, so soft consonants ("th", "f", "s") and the ends of words stand
// closer to the vowels. The level is followed with a quick attack and a slower release.
inline void compress(Buffer& b, float threshold, double ratio, double attack = 0.004, double release = 0.08) {
  const float limit = peakOf(b) * threshold;
  if (limit <= 0) return;
  const float up = static_cast<float>(1.0 - std::exp(-1.0 / (attack * kRate)));
  const float down = static_cast<float>(1.0 - std::exp(-1.0 / (release * kRate)));
  const double slope = 1.0 / ratio - 1.0;
  float level = 0;
  for (float& x : b) {
    float a = std::fabs(x);
    level += (a > level ? up : down) * (a - level);
    if (level > limit) x *= static_cast<float>(std::pow(level / limit, slope));
  }
}

// A voice shaking, as in sobbing: its pitch wavers (a delay that swings by up to `delay`
// seconds bends the pitch by about 2 pi rate delay / 2) and its level throbs by `depth`, `rate`
// times a second.
inline void shake(Buffer& b, double rate, double delay, double depth) {
  const Buffer dry = b;
  const double swing = delay * kRate / 2;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double phase = kTwoPi * rate * static_cast<double>(i) / kRate;
    const double at = static_cast<double>(i) - swing * (1 - std::cos(phase));
    const long j = static_cast<long>(std::floor(at));
    const double f = at - static_cast<double>(j);
    auto sample = [&](long k) {
      return k >= 0 && k < static_cast<long>(dry.size()) ? dry[static_cast<std::size_t>(k)] : 0.0f;
    };
    const double x = sample(j) * (1 - f) + sample(j + 1) * f;
    b[i] = static_cast<float>(x * (1 - depth * (0.5 - 0.5 * std::cos(phase))));
  }
}

// A gentle saturation for the "through a phone" and "loud crowd" colours.
inline float saturate(float x, float drive) {
  return std::tanh(x * drive) / std::tanh(drive);
}

// ---- pitch ----

inline double midiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace snd
