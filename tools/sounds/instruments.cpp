// Instruments by additive synthesis (a few partials with their own decays), a plucked string by
// the Karplus-Strong delay line, and drums from swept sines and filtered noise.

#include "instruments.hpp"

#include <array>
#include <map>

namespace snd {
namespace {

// Turns a note or a drum name into a finished buffer of samples, release tail included. playNote
// picks a recipe by name and hands it to partials (sums of sines), pluck (a delay line) or
// filteredSaw (detuned saws through a low-pass), then scales by velocity. playDrum layers swept
// sines and filtered noise, and borrows playNote where a hit needs a pitched ring. The noise comes
// from the caller's Rng, so the order of calls shapes the result. parseNote stands apart and turns
// written names into the numbers that pitches are worked out from.
struct Partial {
  double ratio;  // of the fundamental
  double amp;
  double tau;  // decay time constant in seconds (0: sustains while held)
};

// Sums partials below the Nyquist limit, each with its own decay, under a held envelope.
Buffer partials(double hz, double held, double tail, const std::vector<Partial>& ps, double attack,
                double vibratoHz = 0, double vibratoDepth = 0, double vibratoDelay = 0.15) {
  std::size_t n = framesOf(held + tail);
  Buffer b(n, 0.0f);
  // Phase is accumulated per partial instead of computed from t, so vibrato can bend the frequency
  // without a jump in the wave.
  std::vector<double> phase(ps.size(), 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    double t = secondsOf(i);
    double vib = 1.0;
    // Vibrato waits for the delay, then deepens over 0.2 s. With the flute's depth of 0.006 and
    // delay of 0.15, t = 0.25 gives half depth, a swing of 0.3% either way.
    if (vibratoHz > 0 && t > vibratoDelay)
      vib += vibratoDepth * std::min(1.0, (t - vibratoDelay) / 0.2) * std::sin(kTwoPi * vibratoHz * t);
    double s = 0;
    for (std::size_t k = 0; k < ps.size(); ++k) {
      double f = hz * ps[k].ratio * vib;
      // Partials too near half the sample rate would fold back as false tones. At 22,050 Hz the
      // limit is 9,922.5 Hz: a bell at 3200 Hz keeps its 2.76 partial (8,832 Hz) and drops 5.4 and
      // 8.9.
      if (f >= kRate * 0.45) continue;
      phase[k] += kTwoPi * f / kRate;
      double env = ps[k].tau > 0 ? std::exp(-t / ps[k].tau) : 1.0;
      s += ps[k].amp * env * std::sin(phase[k]);
    }
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The release is a straight line from 1 at `held` to 0 at the end of the tail, on top of the
    // partials' own decays. The floor of 1e-3 avoids dividing by a zero tail.
    double r = t < held ? 1.0 : std::max(0.0, 1.0 - (t - held) / std::max(tail, 1e-3));
    b[i] = static_cast<float>(s * a * r);
  }
  return b;
}

// `count` is how many harmonics are kept, not the highest one: 5 odd ones with rolloff 2 and
// alternating signs give 1, -1/9, 1/25, -1/49, 1/81 at ratios 1, 3, 5, 7, 9.
std::vector<Partial> harmonics(int count, double rolloff, bool oddOnly, bool alternate = false) {
  std::vector<Partial> ps;
  for (int k = 1, used = 0; used < count; ++k) {
    if (oddOnly && k % 2 == 0) continue;
    double amp = 1.0 / std::pow(k, rolloff);
    // The sign follows the position in the list, not k: odd harmonics all have odd k and would
    // otherwise never alternate.
    if (alternate && (used % 2 == 1)) amp = -amp;
    ps.push_back({static_cast<double>(k), amp, 0});
    ++used;
  }
  return ps;
}

// The delay line holds one period of the string and is played round and round, losing a little
// brightness and level on each pass.
Buffer pluck(double hz, double held, Rng& rng) {
  std::size_t n = framesOf(held + 0.6);
  Buffer b(n, 0.0f);
  // The period is a whole number of samples: 440 Hz gives 50.1, so 50. At least 2 are needed, or a
  // sample would be averaged with itself.
  std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kRate / hz)));
  std::vector<float> line(period);
  // A softened burst: a plucked, not a hammered, string.
  float prev = 0;
  for (float& x : line) x = prev = 0.5f * prev + 0.5f * rng.noise();
  std::size_t at = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // While held, a pass keeps 0.996 of the level. After release the factor falls by 3 a second
    // and reaches its floor of 0.93 in 0.022 s.
    double t = secondsOf(i);
    // A lifted finger stops the string, quickly but not at once.
    float damp = t < held ? 0.996f : static_cast<float>(std::max(0.93, 0.996 - (t - held) * 3.0));
    std::size_t next = (at + 1) % period;
    float y = line[at];
    // Averaging two neighbours is a gentle low-pass, so high overtones die first. The old sample
    // was saved in y beforehand because this overwrites it.
    line[at] = damp * 0.5f * (line[at] + line[next]);
    at = next;
    b[i] = y;
  }
  fadeOut(b, 0.02);
  return b;
}

// A band-limited sawtooth (polyBLEP corrected at each jump).
double sawAt(double phase, double dt) {
  double t = phase - std::floor(phase);
  double y = 2 * t - 1;
  // `dt` is the phase step of one sample, so just the samples next to the jump are corrected. At t
  // = 0 the raw value -1 becomes 0, the middle of the jump, and just before the wrap the other
  // branch brings 1 towards 0 as well.
  if (t < dt) {
    t /= dt;
    y -= t + t - t * t - 1;
  } else if (t > 1 - dt) {
    t = (t - 1) / dt;
    y -= t * t + t + t + 1;
  }
  return y;
}

Buffer filteredSaw(double hz, double held, double tail, double cutoff, double detune, double attack,
                   int voices, Rng& rng) {
  std::size_t n = framesOf(held + tail);
  Buffer b(n, 0.0f);
  std::vector<double> phase(static_cast<std::size_t>(voices));
  // Random starting phases keep the detuned voices from beginning in step.
  for (double& p : phase) p = rng.uniform();
  Biquad lp = Biquad::lowpass(cutoff, 0.8);
  for (std::size_t i = 0; i < n; ++i) {
    double t = secondsOf(i);
    double s = 0;
    for (int v = 0; v < voices; ++v) {
      // Detuning is spread evenly about the note: three voices at 0.006 play at 0.994, 1 and 1.006
      // times hz, while a single voice gets no offset.
      double dt = hz * (1.0 + detune * (v - (voices - 1) / 2.0)) / kRate;
      double& p = phase[static_cast<std::size_t>(v)];
      p += dt;
      if (p >= 1) p -= 1;
      s += sawAt(p, dt);
    }
    double a = std::min(1.0, t / std::max(attack, 1e-3));
    double r = t < held ? 1.0 : std::max(0.0, 1.0 - (t - held) / std::max(tail, 1e-3));
    // Dividing by the number of voices keeps the sum within the range of one. The filter remembers
    // earlier samples, so it must see them once each and in order.
    b[i] = lp.process(static_cast<float>(s * a * r / voices * 0.6));
  }
  return b;
}

}  // namespace

// These names must stay in step with the branches of playNote: one listed here without a branch
// would pass this check and sound as a plain sine.
bool isInstrument(const std::string& name) {
  static const std::array<const char*, 17> names = {
      "sine",  "square", "triangle", "saw",  "flute",     "marimba", "xylophone", "bell",    "glock",
      "organ", "pluck",  "piano",    "bass", "synthbass", "pad",     "brass",     "musicbox"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

// An unknown name is not refused here but falls through to a sine, so callers that want an error
// ask isInstrument first.
Buffer playNote(const std::string& in, double hz, double held, float velocity, Rng& rng) {
  Buffer b;
  if (in == "sine") {
    b = partials(hz, held, 0.08, {{1, 1, 0}}, 0.005);
  } else if (in == "square") {
    b = partials(hz, held, 0.06, harmonics(9, 1.0, true), 0.004);
    scale(b, 0.7f);
  } else if (in == "triangle") {
    b = partials(hz, held, 0.08, harmonics(5, 2.0, true, true), 0.006, 5.5, 0.004);
  } else if (in == "saw") {
    b = partials(hz, held, 0.06, harmonics(12, 1.0, false), 0.004);
    scale(b, 0.6f);
  } else if (in == "flute") {
    b = partials(hz, held, 0.12, {{1, 1, 0}, {2, 0.22, 0}, {3, 0.06, 0}}, 0.04, 5.0, 0.006);
    // Breath: noise filtered around an octave above the note, mixed over the tones.
    Biquad bp = Biquad::bandpass(hz * 2, 2.0);
    for (std::size_t i = 0; i < b.size(); ++i)
      b[i] += 0.08f * bp.process(rng.noise()) * gate(secondsOf(i), held + 0.1, 0.03, 0.1);
  } else if (in == "marimba") {
    // A struck bar rings however briefly it is touched, so `held` has a floor that delays the
    // start of the release.
    b = partials(hz, std::max(held, 0.05), 0.6, {{1, 1, 0.45}, {3.9, 0.35, 0.05}, {9.2, 0.1, 0.02}}, 0.002);
  } else if (in == "xylophone") {
    b = partials(hz, std::max(held, 0.05), 0.4, {{1, 1, 0.3}, {3.0, 0.5, 0.08}, {6.3, 0.25, 0.03}}, 0.001);
  } else if (in == "bell") {
    b = partials(hz, std::max(held, 0.1), 1.4,
                 {{1, 1, 1.1}, {2.0, 0.6, 0.8}, {2.76, 0.5, 0.5}, {5.4, 0.3, 0.25}, {8.9, 0.15, 0.12}},
                 0.002);
  } else if (in == "glock") {
    b = partials(hz, std::max(held, 0.05), 0.7, {{1, 1, 0.55}, {2.76, 0.45, 0.2}, {5.4, 0.25, 0.08}}, 0.001);
  } else if (in == "musicbox") {
    b = partials(hz, std::max(held, 0.05), 0.9, {{1, 1, 0.7}, {3.0, 0.25, 0.15}, {5.0, 0.1, 0.05}}, 0.001);
  } else if (in == "organ") {
    b = partials(hz, held, 0.05, {{1, 1, 0}, {2, 0.7, 0}, {3, 0.45, 0}, {4, 0.3, 0}, {6, 0.15, 0}}, 0.01, 6.5,
                 0.003, 0);
    scale(b, 0.45f);
  } else if (in == "pluck") {
    b = pluck(hz, held, rng);
  } else if (in == "piano") {
    std::vector<Partial> ps;
    // Low notes ring longer: base is 2.0 at 80 Hz and below, 1.4 at 440 Hz and 0.4 from 1040 Hz
    // up. At 440 Hz the first partial then decays with tau 1.27 s and the eighth with 0.30 s.
    double base = std::clamp(1.8 - (hz - 200) / 600, 0.4, 2.0);
    // Upper partials are stretched slightly sharp, as on a stiff string: the eighth lies at about
    // 8.10 times the fundamental.
    for (int k = 1; k <= 8; ++k)
      ps.push_back({k * std::sqrt(1 + 0.0004 * k * k), 1.0 / std::pow(k, 1.3), base / (0.6 + 0.5 * k)});
    b = partials(hz, held, 0.15, ps, 0.002);
  } else if (in == "bass") {
    b = partials(hz, held, 0.05, {{1, 1, 0.5}, {2, 0.35, 0.3}, {3, 0.12, 0.2}}, 0.004);
  } else if (in == "synthbass") {
    b = filteredSaw(hz, held, 0.05, hz * 4, 0, 0.004, 1, rng);
  } else if (in == "pad") {
    b = filteredSaw(hz, held, 0.4, 1400, 0.006, 0.25, 3, rng);
  } else if (in == "brass") {
    b = filteredSaw(hz, held, 0.08, std::min(hz * 6, 4000.0), 0.003, 0.03, 2, rng);
  } else {
    b = partials(hz, held, 0.08, {{1, 1, 0}}, 0.005);
  }
  scale(b, velocity);
  return b;
}

bool isDrum(const std::string& name) {
  static const std::array<const char*, 10> names = {"kick",   "snare", "hat",  "openhat", "clap",
                                                    "shaker", "tamb",  "wood", "tom",     "cowbell"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

// An unknown name matches no branch and leaves the buffer empty, so names are checked with isDrum
// beforehand.
Buffer playDrum(const std::string& d, float velocity, Rng& rng) {
  Buffer b;
  // A sine whose pitch falls from f0 towards f1. For the kick (160, 48, 30) it has reached about
  // 89 Hz after 1/30 s.
  auto sweep = [&](double seconds, double f0, double f1, double rate, double tau) {
    Buffer s(framesOf(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      double t = secondsOf(i);
      phase += kTwoPi * (f1 + (f0 - f1) * std::exp(-t * rate)) / kRate;
      s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / tau));
    }
    return s;
  };
  // The filter is taken by value, so a burst does not inherit ringing from another.
  auto noise = [&](double seconds, Biquad f, double tau, double attack = 0.0005) {
    Buffer s(framesOf(seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
      s[i] = f.process(rng.noise()) * attackDecay(secondsOf(i), attack, tau);
    return s;
  };
  if (d == "kick") {
    b = sweep(0.35, 160, 48, 30, 0.12);
    Buffer click = noise(0.01, Biquad::lowpass(3000), 0.002);
    addAt(b, click, 0, 0.3f);
  } else if (d == "snare") {
    b = noise(0.22, Biquad::highpass(1200), 0.06);
    addAt(b, sweep(0.12, 260, 180, 40, 0.04), 0, 0.6f);
  } else if (d == "hat") {
    b = noise(0.06, Biquad::highpass(7000), 0.015);
  } else if (d == "openhat") {
    b = noise(0.3, Biquad::highpass(6500), 0.09);
  } else if (d == "clap") {
    // Three short bursts at 0, 9 and 18 ms, then a longer one at 27 ms, blur into one clap. The
    // buffer starts empty here, so this relies on addAt to lengthen it.
    for (int k = 0; k < 3; ++k)
      addAt(b, noise(0.02, Biquad::bandpass(1300, 1.5), 0.005), static_cast<long>(framesOf(0.009 * k)));
    addAt(b, noise(0.18, Biquad::bandpass(1200, 1.2), 0.05), static_cast<long>(framesOf(0.027)));
  } else if (d == "shaker") {
    b = noise(0.09, Biquad::highpass(5000), 0.025, 0.012);
  } else if (d == "tamb") {
    b = noise(0.2, Biquad::bandpass(8000, 2), 0.06);
    addAt(b, playNote("bell", 3200, 0.02, 0.15f, rng), 0);
  } else if (d == "wood") {
    b = sweep(0.08, 950, 900, 10, 0.02);
    addAt(b, noise(0.03, Biquad::bandpass(1800, 4), 0.008), 0, 0.5f);
  } else if (d == "tom") {
    b = sweep(0.35, 210, 130, 12, 0.12);
  } else if (d == "cowbell") {
    Buffer a = playNote("square", 540, 0.02, 0.5f, rng), c = playNote("square", 800, 0.02, 0.5f, rng);
    addAt(a, c, 0);
    Biquad bp = Biquad::bandpass(800, 1.0);
    // The two squares are filtered as one sum and given a fresh envelope, which makes them a
    // single struck sound.
    for (std::size_t i = 0; i < a.size(); ++i)
      a[i] = bp.process(a[i]) * attackDecay(secondsOf(i), 0.001, 0.09);
    b = a;
  }
  scale(b, velocity);
  return b;
}

// C4 gives 12 * 5 + 0 = 60 and Bb3 gives 12 * 4 + 11 - 1 = 58. Music callers take any negative
// result as a bad name.
int parseNote(const std::string& name) {
  if (name.size() < 2) return -1;
  static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                           {'G', 7}, {'A', 9}, {'B', 11}};
  auto it = base.find(name[0]);
  if (it == base.end()) return -1;
  int semis = it->second;
  std::size_t at = 1;
  // The accidental shifts the number without wrapping the octave: Cb4 is 59, one below C4.
  if (name[at] == '#')
    ++semis, ++at;
  else if (name[at] == 'b')
    --semis, ++at;
  // At least one digit must follow, so "C#" is refused here and "C-" by the same test after the
  // sign.
  if (at >= name.size()) return -1;
  int octave = 0;
  bool negative = false;
  if (name[at] == '-') negative = true, ++at;
  if (at >= name.size()) return -1;
  for (; at < name.size(); ++at) {
    if (name[at] < '0' || name[at] > '9') return -1;
    octave = octave * 10 + (name[at] - '0');
  }
  if (negative) octave = -octave;
  return 12 * (octave + 1) + semis;
}

}  // namespace snd
