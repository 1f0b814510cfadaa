// Effects and ambience. A recipe names one synth and its settings; "layers" stacks several
// (each placed at a time, optionally repeated every so often), so most effects are written in
// the recipe table rather than here. Synths that make a bed of sound (noise, a motor, a crowd,
// birds) can make an exact, seamless loop of a given length: their random events wrap round the
// loop's end, their filters are settled on the loop itself, and their slow wobbles turn a whole
// number of times per loop.

#include <functional>
#include <map>
#include <sstream>

#include "instruments.hpp"
#include "recipe.hpp"

namespace snd {
namespace {

// A value that changes over time: either one number or [[seconds, value], ...] points joined by
// straight lines (in the logarithm, for frequencies, so a sweep sounds even).
class Curve {
 public:
  // A default curve is the single point {0, 0}, so it reads 0 at all times.
  Curve() = default;
  // A plain number becomes one point, which at() returns whatever the time.
  explicit Curve(double v) : points_{{0, v}} {}
  // The points must be non-empty and in time order, because at() takes front() and back()
  // unchecked and does a binary search. readCurve checks both before it builds a curve this way.
  Curve(std::vector<std::pair<double, double>> pts, bool logarithmic)
      : points_(std::move(pts)), log_(logarithmic) {}

  [[nodiscard]] double at(double t) const {
    // Outside its points the curve holds its first or last value; it is not extended along the
    // slope.
    if (points_.size() == 1 || t <= points_.front().first) return points_.front().second;
    if (t >= points_.back().first) return points_.back().second;
    // This finds the first point strictly later than t. The two returns above leave t between the
    // ends, so a point before it exists as well. Two inner points may share a time, which makes a
    // jump: with [0,0], [1,1], [1,5], [2,5], at t = 1 the search lands on [2,5], the point before
    // it is [1,5], and the result is 5.
    auto it = std::upper_bound(points_.begin(), points_.end(), t,
                               [](double x, const auto& pt) { return x < pt.first; });
    const auto& [t1, v1] = *it;
    const auto& [t0, v0] = *(it - 1);
    double u = (t - t0) / std::max(t1 - t0, 1e-9);
    // Equal steps in time give equal ratios: halfway from 200 to 800 this yields 400, where a
    // straight line would give 500. A zero or negative end has no logarithm, so such a segment
    // falls through to the straight line.
    if (log_ && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, u);
    return v0 + (v1 - v0) * u;
  }
  [[nodiscard]] double end() const { return points_.back().first; }

 private:
  // There is at least one point from the start, which at() relies on.
  std::vector<std::pair<double, double>> points_{{0, 0}};
  bool log_ = false;
};

// A missing key gives the fallback as a constant. The code after each p.fail goes on to use the
// value it has just rejected, so it counts on p.fail not returning.
Curve readCurve(const Params& p, const std::string& key, double fallback, bool logarithmic) {
  if (!p.has(key)) return Curve(fallback);
  const nlohmann::json& v = p.raw(key);
  if (v.is_number()) return Curve(v.get<double>());
  if (!v.is_array() || v.empty())
    p.fail("\"" + key + "\" must be a number or a list of [seconds, value] points");
  std::vector<std::pair<double, double>> pts;
  for (const auto& pt : v) {
    if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number())
      p.fail("\"" + key + "\" points must be [seconds, value]");
    // Equal times are let through on purpose of the comparison being strict: they are how a recipe
    // writes a sudden jump.
    if (!pts.empty() && pt[0].get<double>() < pts.back().first)
      p.fail("\"" + key + "\" points must be in time order");
    pts.emplace_back(pt[0].get<double>(), pt[1].get<double>());
  }
  return Curve(std::move(pts), logarithmic);
}

// For loops: a rate rounded so that it fits a whole number of times into the loop.
double wholeCycles(double hz, double loopSeconds) {
  // A loop length of 0 stands for a one-shot, which needs no rounding, and a rate of 0 means the
  // effect is off and must stay off.
  if (loopSeconds <= 0 || hz <= 0) return hz;
  // For example 0.7 Hz over 4 seconds is 2.8 turns, rounded to 3, so the rate becomes 0.75 Hz. At
  // least one turn is kept: 0.1 Hz over 2 seconds becomes 0.5 Hz rather than nothing.
  return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

// The amplitude envelope most synths share: "amp" points, or attack/decay/hold settings.
std::function<float(double)> readEnvelope(const Params& p, double length, bool bed) {
  // "amp" takes over completely: attack, decay and release are not read when it is given, and it
  // applies to beds too.
  if (p.has("amp")) {
    Curve c = readCurve(p, "amp", 1, false);
    // The curve is captured by value, since the returned function is used after this one has
    // ended.
    return [c](double t) { return static_cast<float>(c.at(t)); };
  }
  // A bed stays at full level, because an attack or release would be heard as a dip each time the
  // loop comes round.
  if (bed) return [](double) { return 1.0f; };
  double attack = p.num("attack", 0.004);
  double decay = p.num("decay", 0.0);  // 0: hold, then a release at the end
  // Short sounds get a shorter release: 0.1 seconds gives 0.025, and from 0.2 seconds up it is
  // 0.05.
  double release = p.num("release", std::min(0.05, length / 4));
  return [=](double t) {
    float g = gate(t, length, attack, release);
    // The decay starts counting when the attack is over and multiplies the gate, so the release
    // still closes the sound. With attack 0.004 and decay 0.1, the level at 0.104 seconds is down
    // to about 37%.
    if (decay > 0 && t > attack) g *= static_cast<float>(std::exp(-(t - attack) / decay));
    return g;
  };
}

using Synth = std::function<Buffer(const Params&, Context&, Rng&, double loopSeconds)>;
// Declared early because layers() calls it, while runSynth itself reaches layers() through the
// table of synths. In all of these functions loopSeconds is 0 for a one-shot; a positive value is
// the length of the loop being filled, and then replaces the recipe's "length" in the synths that
// heed it.
Buffer runSynth(const Params& p, Context& ctx, Rng& rng, double loopSeconds);

// ---- tone: one pitched voice with a pitch curve, waveform, vibrato, formant, noise ----

Buffer tone(const Params& p, Context&, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 0.3);
  Curve pitch = readCurve(p, "pitch", 440, true);
  // The last argument is false even in a loop, so a tone keeps its attack and release unless "amp"
  // is given.
  auto env = readEnvelope(p, length, false);
  std::string wave = p.text("wave", "sine");
  int maxHarmonics = p.integer("harmonics", wave == "sine" ? 1 : 12);
  double vibHz = p.num("vibrato", 0), vibDepth = p.num("vibratoDepth", 0.02);
  double tremHz = p.num("tremolo", 0), tremDepth = p.num("tremoloDepth", 0.5);
  double rough = p.num("roughness", 0);  // random pitch jitter, for creaks and squawks
  double breath = p.num("noise", 0);
  double fmRatio = p.num("fmRatio", 0), fmIndex = p.num("fmIndex", 0);
  bool hasFormant = p.has("formant");
  Curve formant = readCurve(p, "formant", 1000, true);
  double formantQ = p.num("formantQ", 2.5);
  Biquad bp = Biquad::bandpass(formant.at(0), formantQ);
  // The breath is centred an octave above the starting pitch, at most 8000 Hz, and stays there
  // while the pitch moves.
  Biquad breathFilter = Biquad::bandpass(std::min(pitch.at(0) * 2, 8000.0), 1.0);

  Buffer b(framesOf(length));
  // Phases are summed sample by sample, because the frequency can change at each one. Computing
  // sin(2 pi f t) from the current f would make the wave jump whenever f moved.
  double phase = 0, modPhase = 0, jitter = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = secondsOf(i);
    double f = pitch.at(t);
    if (vibHz > 0) f *= 1 + vibDepth * std::sin(kTwoPi * vibHz * t);
    if (rough > 0) {
      // A leaky average of noise, so the pitch wanders instead of hissing. The weights add up to
      // 1, which keeps the jitter within the range of the noise itself.
      jitter = 0.9 * jitter + 0.1 * rng.noise();
      f *= 1 + rough * jitter;
    }
    phase += kTwoPi * f / kRate;
    // The modulator follows f, after vibrato and roughness, so the ratio between the two and hence
    // the timbre holds through a sweep.
    modPhase += kTwoPi * f * fmRatio / kRate;
    double ph = phase + (fmIndex > 0 ? fmIndex * std::sin(modPhase) : 0.0);
    double s = 0;
    if (wave == "sine") {
      s = std::sin(ph);
    } else {
      // Harmonics stop at 0.45 of the sample rate, because those above half of it would fold back
      // as false pitches. At f = kRate / 10 the limit is 4.5, so 4 are summed even if 12 were
      // asked for. The count is worked out per sample since f moves, and the fundamental is kept
      // at any pitch.
      int count = std::max(1, std::min(maxHarmonics, static_cast<int>(kRate * 0.45 / std::max(f, 1.0))));
      for (int k = 1; k <= count; ++k) {
        if (wave == "square") {
          // Odd harmonics at 1/k add up to a square wave.
          if (k % 2) s += std::sin(k * ph) / k;
        } else if (wave == "triangle") {
          // A triangle has odd harmonics at 1/k squared with alternating signs: k / 2 is 0, 1, 2
          // for k = 1, 3, 5, giving plus, minus, plus.
          if (k % 2) s += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(k * ph) / (k * k);
        } else {  // saw
          s += std::sin(k * ph) / k;
        }
      }
      s *= 0.6;
    }
    // Added before the formant filter, so the breath is coloured by the same resonance as the
    // voice.
    if (breath > 0) s += breath * breathFilter.process(rng.noise());
    // Retuning each 32nd sample is close enough for a moving formant and saves working out the
    // coefficients for each sample.
    if (hasFormant && (i % 32) == 0) bp.retuneBandpass(formant.at(t), formantQ);
    float y = static_cast<float>(s);
    if (hasFormant) y = bp.process(y) * 2.0f;
    // Tremolo can only lower the level: with a depth of 0.5 the gain swings between 0.5 and 1.
    if (tremHz > 0) y *= static_cast<float>(1 - tremDepth * (0.5 + 0.5 * std::sin(kTwoPi * tremHz * t)));
    b[i] = y * env(t);
  }
  return b;
}

// ---- noise: filtered noise with a moving filter, flutter and grain ----

Buffer noise(const Params& p, Context&, Rng& rng, double loopSeconds) {
  bool bed = loopSeconds > 0;
  double length = bed ? loopSeconds : p.num("length", 0.5);
  std::string colour = p.text("colour", "white");
  std::string filter = p.text("filter", "band");
  Curve freq = readCurve(p, "freq", 1500, true);
  double q = p.num("q", 1.0);
  auto env = readEnvelope(p, length, bed);
  // Both flutter rates are fitted to the loop, so the gain at its end meets the gain at its start.
  // For a one-shot they pass through unchanged.
  double flutter = wholeCycles(p.num("flutter", 0), loopSeconds), depth = p.num("flutterDepth", 0.6);
  double flutter2 = wholeCycles(p.num("slowFlutter", 0), loopSeconds),
         depth2 = p.num("slowFlutterDepth", 0.5);
  double grain = p.num("grain", 0);  // crunchy bursts per second

  std::size_t n = framesOf(length);
  Buffer src = colour == "pink" ? pinkNoise(n, rng) : whiteNoise(n, rng);
  if (colour == "brown") {
    float z = 0;
    // Brown noise is white noise through a leaky sum, which favours the low end. The 0.98 lets old
    // values die away, so the sum can't drift off.
    for (float& x : src) x = z = 0.98f * z + 0.12f * x;
  } else if (colour != "pink" && colour != "white") {
    p.fail("unknown noise colour \"" + colour + "\"");
  }
  if (grain > 0) {
    // Crunch: the noise comes in short random bursts.
    Buffer mask(n, 0.0f);
    auto bursts = static_cast<int>(grain * length);
    for (int k = 0; k < bursts; ++k) {
      Buffer burst(framesOf(rng.uniform(0.004, 0.02)));
      for (std::size_t i = 0; i < burst.size(); ++i)
        burst[i] = bump(secondsOf(i), secondsOf(burst.size())) * static_cast<float>(rng.uniform(0.3, 1.0));
      // The final true wraps a burst that overruns the end back to the start of the mask, so the
      // mask keeps its n samples, as the loop below needs.
      addAt(mask, burst, static_cast<long>(rng.uniform(0, static_cast<double>(n))), 1.0f, true);
    }
    // Overlapping bursts are capped at 1. A bed keeps a floor of 0.2 between bursts and so moves
    // between 0.2 and 1; a one-shot goes from silence to 0.8.
    for (std::size_t i = 0; i < n; ++i) src[i] *= std::min(1.0f, mask[i]) * 0.8f + 0.2f * (bed ? 1.0f : 0.0f);
  }

  Biquad f1, f2;
  // Replaces both filters whole, which also resets their memory, so it is used once, before any
  // sound has gone through.
  auto tune = [&](double hz) {
    if (filter == "low")
      f1 = f2 = Biquad::lowpass(hz, q);
    else if (filter == "high")
      f1 = f2 = Biquad::highpass(hz, q);
    else if (filter == "band")
      f1 = f2 = Biquad::bandpass(hz, q);
  };
  // Used while sound is running: it copies just the five coefficients and leaves the filters'
  // memory alone. Assigning whole new filters here, as tune does, would wipe that memory and
  // click.
  auto retune = [&](double hz) {
    Biquad a, c;
    if (filter == "low")
      a = Biquad::lowpass(hz, q);
    else if (filter == "high")
      a = Biquad::highpass(hz, q);
    else
      a = Biquad::bandpass(hz, q);
    for (Biquad* bq : {&f1, &f2}) bq->b0 = a.b0, bq->b1 = a.b1, bq->b2 = a.b2, bq->a1 = a.a1, bq->a2 = a.a2;
    (void)c;
  };
  if (filter != "none" && filter != "low" && filter != "high" && filter != "band")
    p.fail("unknown filter \"" + filter + "\"");
  tune(freq.at(0));
  // Counts samples across all calls of process. Taking it modulo n turns it back into a time
  // within the sound, so if filterLoop passes over the loop more than once, the "freq" curve
  // starts again with each pass.
  std::size_t i = 0;
  auto process = [&](float x) {
    if (filter == "none") return x;
    if ((i % 32) == 0) retune(freq.at(secondsOf(i % n)));
    ++i;
    // The same filter twice in series, for a steeper slope than one gives.
    return f2.process(f1.process(x));
  };
  if (bed) {
    filterLoop(src, process);
  } else {
    for (float& x : src) x = process(x);
  }
  // The envelope and flutter come after the filter, so they shape the final level and don't
  // disturb the filter's settling on the loop.
  for (std::size_t k = 0; k < n; ++k) {
    double t = secondsOf(k);
    float g = env(t);
    if (flutter > 0) g *= static_cast<float>(1 - depth * (0.5 + 0.5 * std::sin(kTwoPi * flutter * t)));
    if (flutter2 > 0) g *= static_cast<float>(1 - depth2 * (0.5 + 0.5 * std::sin(kTwoPi * flutter2 * t)));
    src[k] *= g;
  }
  return src;
}

// ---- click: a short tick or a series of them (switches, latches, ratchets) ----

Buffer click(const Params& p, Context&, Rng& rng, double) {
  // The loop length is ignored here; whoever asked for a loop wraps the finished clicks into it.
  double freq = p.num("freq", 2500), length = p.num("length", 0.025), spacing = p.num("spacing", 0.08);
  int count = p.integer("count", 1);
  double toneAmount = p.num("tone", 0.5), pitchStep = p.num("pitchStep", 1.0),
         gainStep = p.num("gainStep", 1.0);
  // Starts empty and grows as addAt places clicks, so a count of 0 returns an empty buffer.
  Buffer b;
  double f = freq, gain = 1;
  for (int k = 0; k < count; ++k) {
    Buffer c(framesOf(length));
    Biquad bp = Biquad::bandpass(f, 1.5);
    for (std::size_t i = 0; i < c.size(); ++i) {
      double t = secondsOf(i);
      // Each click is filtered noise around f plus a sine an octave lower, which dies away sooner
      // (length / 7 against length / 5).
      c[i] = bp.process(rng.noise()) * attackDecay(t, 0.0004, length / 5) * 2.0f +
             static_cast<float>(toneAmount * std::sin(kTwoPi * f * 0.5 * t)) *
                 attackDecay(t, 0.0004, length / 7);
    }
    addAt(b, c, static_cast<long>(framesOf(k * spacing)), static_cast<float>(gain));
    // The steps multiply from click to click: 2500 Hz with a pitchStep of 0.9 gives 2500, 2250,
    // 2025.
    f *= pitchStep;
    gain *= gainStep;
  }
  return b;
}

// ---- notes: a tune or chords on an instrument ("C6 E6 . G4+B4+D5 -") ----

Buffer notes(const Params& p, Context&, Rng& rng, double loopSeconds) {
  std::string instrument = p.text("instrument");
  if (!isInstrument(instrument)) p.fail("unknown instrument \"" + instrument + "\"");
  double step = p.num("step", 0.1), hold = p.num("hold", 0.8), strum = p.num("strum", 0.0);
  float volume = static_cast<float>(p.num("volume", 1.0));
  int transpose = p.integer("transpose", 0);
  std::vector<std::string> seq;
  {
    std::istringstream in(p.text("notes"));
    std::string t;
    while (in >> t) seq.push_back(t);
  }
  if (seq.empty()) p.fail("\"notes\" is empty");
  // Wrapping needs the full length up front. A one-shot starts empty and grows to hold the last
  // note's ring.
  Buffer b(loopSeconds > 0 ? framesOf(loopSeconds) : 0, 0.0f);
  for (std::size_t i = 0; i < seq.size(); ++i) {
    // A "-" is skipped here because the note before it has already counted it below. After a rest
    // it holds nothing and is simply another silent step.
    if (seq[i] == "." || seq[i] == "-") continue;
    // Counts the steps the note lasts: "C6 - -" is 3 steps, which with step 0.1 and hold 0.8
    // sounds for 0.24 seconds.
    std::size_t held = 1;
    while (i + held < seq.size() && seq[i + held] == "-") ++held;
    std::vector<int> chord;
    std::stringstream parts(seq[i]);
    std::string name;
    while (std::getline(parts, name, '+')) {
      int midi = parseNote(name);
      // A negative number is parseNote's sign of failure, so it must be tested before the
      // transposition is added.
      if (midi < 0) p.fail("bad note \"" + name + "\"");
      chord.push_back(midi + transpose);
    }
    for (std::size_t k = 0; k < chord.size(); ++k) {
      Buffer note = playNote(instrument, midiToHz(chord[k]), step * held * hold,
                             volume * static_cast<float>(rng.uniform(0.9, 1.0)), rng);
      // Strum delays each further note of the chord. Dividing by the square root of the note count
      // keeps a chord about as loud as a single note: three notes play at 0.58 each.
      addAt(b, note, static_cast<long>(framesOf(i * step + k * strum)),
            1.0f / std::sqrt(static_cast<float>(chord.size())), loopSeconds > 0);
    }
  }
  return b;
}

// ---- sparkle: random high chimes (stars, confetti, a glow) ----

Buffer sparkle(const Params& p, Context&, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 0.6);
  int count = p.integer("count", 10);
  double low = p.num("low", 1800), high = p.num("high", 5000);
  bool rising = p.flag("rising", false);
  std::string instrument = p.text("instrument", "glock");
  if (!isInstrument(instrument)) p.fail("unknown instrument \"" + instrument + "\"");
  Buffer b(loopSeconds > 0 ? framesOf(length) : 0, 0.0f);
  for (int k = 0; k < count; ++k) {
    // Rising chimes are evenly spaced from the start. Random ones keep to the first 85% of the
    // length, which leaves room for the last to ring.
    double at = rising ? length * k / std::max(1, count) : rng.uniform(0, length * 0.85);
    // Rising pitches climb by equal ratios, and the last chime lands exactly on "high". The max
    // avoids dividing by zero when there is just one.
    double hz = rising ? low * std::pow(high / low, static_cast<double>(k) / std::max(1, count - 1))
                       : rng.uniform(low, high);
    float vel = static_cast<float>(rng.uniform(0.4, 1.0));
    // In a one-shot, later chimes are softer, down to about half strength at 85% of the length. A
    // loop stays even, so its join isn't given away.
    if (!rising && loopSeconds <= 0) vel *= static_cast<float>(1.0 - 0.6 * at / length);
    addAt(b, playNote(instrument, hz, 0.03, vel, rng), static_cast<long>(framesOf(at)), 1.0f,
          loopSeconds > 0);
  }
  return b;
}

// ---- clapping: one pair of hands in time, or an applause of many ----

Buffer clapping(const Params& p, Context&, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 1.5);
  int clappers = p.integer("clappers", 1);
  double rate = p.num("rate", 2.5);  // claps a second, each
  double looseness = p.num("looseness", clappers > 1 ? 0.25 : 0.03);
  // A one-shot gets 0.3 seconds extra for claps that start near the end.
  Buffer b(loopSeconds > 0 ? framesOf(length) : framesOf(length + 0.3), 0.0f);
  for (int c = 0; c < clappers; ++c) {
    // In a crowd each clapper has a tempo of their own, from 0.8 to 1.25 times the rate; a single
    // clapper keeps the rate itself.
    double own = rate * rng.uniform(clappers > 1 ? 0.8 : 1.0, clappers > 1 ? 1.25 : 1.0);
    // A whole number of claps is fitted to the length, so the beat carries on evenly over a loop's
    // join. At 2.5 a second over 1.5 seconds, 3.75 rounds to 4 claps, 0.375 seconds apart.
    int claps = std::max(1, static_cast<int>(std::round(own * length)));
    double period = length / claps, offset = rng.uniform(0, period);
    double centre = rng.uniform(900, 1900);
    float level = static_cast<float>(rng.uniform(0.5, 1.0));
    for (int k = 0; k < claps; ++k) {
      // Looseness is a fraction of the period, so the timing stays equally ragged at any tempo.
      // The error is drawn afresh for each clap and does not build up.
      double at = offset + k * period + rng.uniform(-looseness, looseness) * period;
      Buffer clap;
      // A clap is three short bursts 8 ms apart, then a longer tail from 20 ms on. They share the
      // clapper's own centre frequency, so each pair of hands keeps its sound.
      for (int burst = 0; burst < 3; ++burst) {
        Buffer piece(framesOf(0.02));
        Biquad bp = Biquad::bandpass(centre * rng.uniform(0.9, 1.1), 1.4);
        for (std::size_t i = 0; i < piece.size(); ++i)
          piece[i] = bp.process(rng.noise()) * attackDecay(secondsOf(i), 0.0005, 0.004);
        addAt(clap, piece, static_cast<long>(framesOf(0.008 * burst)));
      }
      Buffer tail(framesOf(0.12));
      Biquad bp = Biquad::bandpass(centre, 1.0);
      for (std::size_t i = 0; i < tail.size(); ++i)
        tail[i] = bp.process(rng.noise()) * attackDecay(secondsOf(i), 0.001, 0.025);
      addAt(clap, tail, static_cast<long>(framesOf(0.02)));
      float g = level * static_cast<float>(rng.uniform(0.8, 1.0));
      // A one-shot dies down over its last 30%: a clap at 85% of the length is at half level, and
      // one past the end is silent.
      if (loopSeconds <= 0 && at > length * 0.7)
        g *= static_cast<float>(std::max(0.0, (length - at) / (length * 0.3)));
      addAt(b, clap, static_cast<long>(framesOf(at)), g, loopSeconds > 0);
    }
  }
  return b;
}

// ---- schoolbell: an electric bell, its hammer striking many times a second ----

Buffer schoolbell(const Params& p, Context&, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 2.0);
  double pitch = p.num("pitch", 1450);
  double strikes = wholeCycles(p.num("strikes", 22), loopSeconds);
  Buffer b(framesOf(length), 0.0f);
  // In a loop strikes * length is already whole, so rounding just removes floating-point error;
  // casting alone could lose a strike.
  int count = static_cast<int>(std::round(strikes * length));
  for (int k = 0; k < count; ++k) {
    double at = k / strikes + rng.uniform(-0.002, 0.002);
    // Each strike is rendered anew and slightly detuned, so the bell doesn't sound like one sample
    // repeated.
    Buffer stroke = playNote("bell", pitch * rng.uniform(0.998, 1.002), 0.02, 1.0f, rng);
    // The hammer's own tap on the dome.
    Biquad bp = Biquad::bandpass(4000, 2.0);
    for (std::size_t i = 0; i < 40 && i < stroke.size(); ++i) stroke[i] += 0.6f * bp.process(rng.noise());
    addAt(b, stroke, static_cast<long>(framesOf(at)), static_cast<float>(rng.uniform(0.7, 1.0)),
          loopSeconds > 0);
  }
  return b;
}

// ---- rattle: many small knocks (dice in a cup, a shaker, beads) ----

Buffer rattle(const Params& p, Context&, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 0.6);
  double density = p.num("density", 60);                           // knocks a second
  double strokes = wholeCycles(p.num("strokes", 0), loopSeconds);  // shakes a second (0: steady)
  double low = p.num("low", 2000), high = p.num("high", 6000);
  double ring = p.num("ring", 0.006);  // how long each knock rings
  // Here "amp" is read once per knock, at the moment it starts, and is not laid over the finished
  // sound, so a knock's ring is not cut by it.
  Curve amount = readCurve(p, "amp", 1, false);
  Buffer b(loopSeconds > 0 ? framesOf(length) : framesOf(length + 0.05), 0.0f);
  int count = static_cast<int>(density * length);
  for (int k = 0; k < count; ++k) {
    double at = rng.uniform(0, length);
    double g = amount.at(at);
    // Knocks crowd round the middle of each shake: the gain is 1 at its peak, 0.125 a quarter turn
    // away and 0 half a turn away.
    if (strokes > 0) g *= std::pow(0.5 + 0.5 * std::cos(kTwoPi * strokes * at), 3.0);
    // Knocks too soft to hear are not rendered, so fewer than "density" a second may remain.
    if (g < 0.02) continue;
    Buffer knock(framesOf(ring * 5));
    Biquad bp = Biquad::bandpass(rng.uniform(low, high), 6.0);
    // Noise goes in for six samples only; after that the narrow filter rings by itself, which
    // gives the knock its pitch.
    for (std::size_t i = 0; i < knock.size(); ++i)
      knock[i] = bp.process(i < 6 ? rng.noise() : 0.0f) * 4.0f * attackDecay(secondsOf(i), 0.0002, ring);
    addAt(b, knock, static_cast<long>(framesOf(at)), static_cast<float>(g * rng.uniform(0.3, 1.0)),
          loopSeconds > 0);
  }
  return b;
}

// ---- crackle: a fire, a fizz: random pops over a low roar ----

Buffer crackle(const Params& p, Context& ctx, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 2.0);
  double density = p.num("density", 25), roar = p.num("roar", 0.3);
  Buffer b(framesOf(length), 0.0f);
  int count = static_cast<int>(density * length);
  for (int k = 0; k < count; ++k) {
    // Cubing a number between 0 and 1 pushes it down: 0.5 becomes 0.125, while 0.9 is still 0.73.
    // Size then drives length, pitch, decay and loudness together, so a big pop is longer, lower
    // and louder.
    double size = std::pow(rng.uniform(), 3.0);  // mostly small, now and then a big pop
    Buffer pop(framesOf(0.01 + 0.03 * size));
    Biquad bp = Biquad::bandpass(rng.uniform(1500, 6000) * (1.2 - 0.6 * size), 2.0);
    for (std::size_t i = 0; i < pop.size(); ++i)
      pop[i] = bp.process(rng.noise()) * attackDecay(secondsOf(i), 0.0002, 0.002 + 0.008 * size);
    addAt(b, pop, static_cast<long>(framesOf(rng.uniform(0, length))), static_cast<float>(0.3 + 1.5 * size),
          loopSeconds > 0);
  }
  if (roar > 0) {
    nlohmann::json bed = {{"colour", "brown"},
                          {"filter", "low"},
                          {"freq", 500},
                          {"slowFlutter", 0.7},
                          {"slowFlutterDepth", 0.4}};
    Params bp(bed, p.where());
    // The length is passed as a loop length even for a one-shot. That makes noise() return a level
    // bed of exactly this length, which is why the fades below are needed when nothing loops.
    Buffer r = noise(bp, ctx, rng, loopSeconds > 0 ? loopSeconds : length);
    // Scaled after rendering, so "roar" sets the level whatever the filter has taken away.
    normalize(r, static_cast<float>(roar));
    if (loopSeconds <= 0) {
      fadeIn(r, 0.1);
      fadeOut(r, 0.3);
    }
    addAt(b, r, 0, 1.0f, loopSeconds > 0);
  }
  return b;
}

// ---- bubbles: little rising blips (juice poured, water glugging) ----

Buffer bubbles(const Params& p, Context&, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 1.0);
  double density = p.num("density", 20), low = p.num("low", 300), high = p.num("high", 1200);
  Buffer b(loopSeconds > 0 ? framesOf(length) : framesOf(length + 0.1), 0.0f);
  int count = static_cast<int>(density * length);
  for (int k = 0; k < count; ++k) {
    double f0 = rng.uniform(low, high), dur = rng.uniform(0.015, 0.05);
    Buffer blip(framesOf(dur));
    double phase = 0;
    for (std::size_t i = 0; i < blip.size(); ++i) {
      double t = secondsOf(i);
      // The pitch rises in a straight line to 2.5 times its start: a blip from 400 Hz ends at 1000
      // Hz.
      phase += kTwoPi * f0 * (1 + 1.5 * t / dur) / kRate;
      blip[i] = static_cast<float>(std::sin(phase)) * bump(t, dur);
    }
    addAt(b, blip, static_cast<long>(framesOf(rng.uniform(0, length))),
          static_cast<float>(rng.uniform(0.3, 1.0)), loopSeconds > 0);
  }
  return b;
}

// ---- birds: chirps and trills at random ----

Buffer birds(const Params& p, Context&, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 1.0);
  int count = p.integer("count", 4);
  double low = p.num("low", 2500), high = p.num("high", 5000);
  double distance = p.num("distance", 0);  // 0 near .. 1 far: quieter and softer
  Buffer b(loopSeconds > 0 ? framesOf(length) : framesOf(length + 0.3), 0.0f);
  for (int k = 0; k < count; ++k) {
    int kind = rng.range(0, 2);
    // Trills have three to six notes; the other calls have one to three.
    int notesInCall = kind == 2 ? rng.range(3, 6) : rng.range(1, 3);
    double base = rng.uniform(low, high),
           at = loopSeconds > 0 ? rng.uniform(0, length) : length * k / std::max(1, count);
    float level = static_cast<float>(rng.uniform(0.4, 1.0) * (1 - 0.7 * distance));
    for (int m = 0; m < notesInCall; ++m) {
      double dur = kind == 2 ? 0.035 : rng.uniform(0.06, 0.12);
      Buffer chirp(framesOf(dur));
      double phase = 0;
      for (std::size_t i = 0; i < chirp.size(); ++i) {
        // Here t runs from 0 to 1 over the chirp, so the pitch shapes below don't depend on its
        // duration.
        double t = secondsOf(i) / dur;
        double f = kind == 0   ? base * (1.4 - 0.5 * t)                           // a falling "tsee"
                   : kind == 1 ? base * (0.8 + 0.5 * t)                           // a rising "twee"
                               : base * (1.0 + 0.15 * std::sin(kTwoPi * 2 * t));  // a trill
        phase += kTwoPi * f / kRate;
        // Bending the phase by a wave at half the frequency adds overtones, so the chirp is less
        // plain than a sine.
        chirp[i] = static_cast<float>(std::sin(phase + 0.8 * std::sin(phase * 0.5))) * bump(t, 1.0);
      }
      // Starts are 1.3 durations apart, so the notes of a trill, 0.035 seconds each, follow at
      // 0.0455 seconds.
      addAt(b, chirp, static_cast<long>(framesOf(at + m * dur * 1.3)), level, loopSeconds > 0);
    }
  }
  if (distance > 0) {
    // The cutoff falls from near 9000 Hz for a close bird to 3000 Hz at distance 1; at 0.5 it is
    // 6000 Hz.
    OnePole lp = OnePole::lowpass(9000 - 6000 * distance);
    if (loopSeconds > 0)
      filterLoop(b, [&](float x) { return lp.lp(x); });
    else
      for (float& x : b) x = lp.lp(x);
  }
  return b;
}

// ---- creak: a door's hinge, stick and slip ----

Buffer creak(const Params& p, Context&, Rng& rng, double) {
  double length = p.num("length", 0.7);
  Curve rate = readCurve(p, "rate", 60, true);  // slips a second
  double resonance = p.num("resonance", 900), q = p.num("q", 8);
  auto env = readEnvelope(p, length, false);
  Buffer b(framesOf(length), 0.0f);
  double t = 0.01;
  while (t < length) {
    Buffer slip(framesOf(0.012));
    Biquad bp = Biquad::bandpass(resonance * rng.uniform(0.95, 1.05), q);
    // Four samples of push set the resonance going, and the rest of the 12 ms is the filter
    // ringing.
    for (std::size_t i = 0; i < slip.size(); ++i) slip[i] = bp.process(i < 4 ? 1.0f : 0.0f) * 6.0f;
    addAt(b, slip, static_cast<long>(framesOf(t)), env(t) * static_cast<float>(rng.uniform(0.6, 1.0)));
    // The gap follows the rate at the current time, give or take 15%: at 60 slips a second it is
    // about 17 ms.
    t += 1.0 / rate.at(t) * rng.uniform(0.85, 1.15);
  }
  // The last slip can run past the end, where addAt lengthens the buffer, so it is cut back here.
  b.resize(framesOf(length));
  return b;
}

// ---- motor: a hum with its overtones, air, and a turning wobble (fans, engines, fridges) ----

Buffer motor(const Params& p, Context& ctx, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 2.0);
  // The overtones are whole multiples of the hum, so once the hum fits the loop they fit it too.
  double hum = wholeCycles(p.num("hum", 100), loopSeconds);
  // These are loudnesses, not frequencies: the first is for the hum itself, the next for twice its
  // pitch, and so on.
  std::vector<double> overtones = p.nums("overtones", {1.0, 0.5, 0.25});
  double wobble = wholeCycles(p.num("wobble", 0), loopSeconds), wobbleDepth = p.num("wobbleDepth", 0.3);
  double air = p.num("air", 0.5);
  Buffer b(framesOf(length), 0.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = secondsOf(i);
    double s = 0;
    for (std::size_t k = 0; k < overtones.size(); ++k)
      s += overtones[k] * std::sin(kTwoPi * hum * static_cast<double>(k + 1) * t);
    // Divided by one more than the number of overtones to leave headroom: the default three can
    // reach at most 1.75 / 4, about 0.44.
    b[i] = static_cast<float>(s / (overtones.size() + 1));
  }
  if (air > 0) {
    // The wobble is handed to the air as flutter, so it turns the air and leaves the hum steady.
    // noise() rounds it to the loop again, which changes nothing.
    nlohmann::json bed = {{"colour", "pink"},        {"filter", "band"},  {"freq", p.num("airFreq", 900)},
                          {"q", p.num("airQ", 0.7)}, {"flutter", wobble}, {"flutterDepth", wobbleDepth}};
    Params bp(bed, p.where());
    // As in crackle(), the length is given as a loop length to get a level bed, and the fades for
    // a one-shot follow below.
    Buffer a = noise(bp, ctx, rng, loopSeconds > 0 ? loopSeconds : length);
    normalize(a, static_cast<float>(air));
    addAt(b, a, 0, 1.0f, loopSeconds > 0);
  }
  if (loopSeconds <= 0) {
    fadeIn(b, 0.1);
    fadeOut(b, 0.2);
  }
  return b;
}

// ---- chatter: people talking at once, far off (a classroom, a fair) ----

Buffer chatter(const Params& p, Context& ctx, Rng& rng, double loopSeconds) {
  double length = loopSeconds > 0 ? loopSeconds : p.num("length", 4.0);
  std::vector<std::string> who = p.texts("speakers", {});
  std::vector<std::string> lines = p.texts("lines", {});
  if (who.empty() || lines.empty()) p.fail("chatter needs \"speakers\" and \"lines\"");
  int count = p.integer("count", 10);
  double lowpass = p.num("lowpass", 2200);
  Buffer b(framesOf(length), 0.0f);
  for (int k = 0; k < count; ++k) {
    // Speakers are taken in turn, starting over when there are more voices than names; lines are
    // picked at random.
    auto it = ctx.speakers.find(who[static_cast<std::size_t>(k) % who.size()]);
    if (it == ctx.speakers.end())
      p.fail("unknown speaker \"" + who[static_cast<std::size_t>(k) % who.size()] + "\"");
    Speaker s = varied(it->second, 0.08, 0.0, rng);
    Buffer take =
        speak(ctx, s, lines[static_cast<std::size_t>(rng.range(0, static_cast<int>(lines.size()) - 1))],
              rng.uniform(0.9, 1.15), p.where());
    // The order matters: trimming first puts the fades on the speech rather than on silence, and
    // normalizing last makes the random gain below the real balance between voices.
    trimSilence(take, 0.02f, 0.0, 0.0);
    fadeIn(take, 0.02);
    fadeOut(take, 0.05);
    normalize(take, 1.0f);
    addAt(b, take, static_cast<long>(framesOf(rng.uniform(0, length))),
          static_cast<float>(rng.uniform(0.3, 1.0)), loopSeconds > 0);
  }
  // The whole mix goes through one pair of filters in series, rather than each voice through its
  // own.
  Biquad lp1 = Biquad::lowpass(lowpass), lp2 = Biquad::lowpass(lowpass);
  auto wall = [&](float x) { return lp2.process(lp1.process(x)); };
  if (loopSeconds > 0)
    filterLoop(b, wall);
  else
    for (float& x : b) x = wall(x);
  return b;
}

// ---- layers: several synths placed in time ----

Buffer layers(const Params& p, Context& ctx, Rng& rng, double loopSeconds) {
  const nlohmann::json& list = p.raw("layers");
  if (!list.is_array() || list.empty()) p.fail("\"layers\" must be a list of synths");
  // As in notes(), a loop needs its full length for wrapping, while a one-shot grows with its
  // layers.
  Buffer b(loopSeconds > 0 ? framesOf(loopSeconds) : 0, 0.0f);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_object()) p.fail("layer " + std::to_string(i + 1) + " is not an object");
    // The layer's number, counted from 1, goes into its error messages. A layer may itself be
    // "layers", and then the numbers chain.
    Params layer(list[i], p.where() + " layer " + std::to_string(i + 1));
    // Placement: "at" a time, "repeat" times "every" so often. A layer of a loop without any
    // placement is a bed as long as the loop.
    bool placed = layer.has("at") || layer.has("every") || layer.has("repeat");
    double at = layer.num("at", 0), every = layer.num("every", 0);
    double jitter = layer.num("jitter", 0), gainStep = layer.num("gainStep", 1.0),
           spacingStep = layer.num("spacingStep", 1.0);
    float gain = static_cast<float>(layer.num("gain", 1.0));
    int count = layer.integer("repeat", 1);
    // Without "repeat", the layer is spread over the rest of the loop: 8 seconds with "at" 0 and
    // "every" 0.5 gives 16. If "every" doesn't divide the time evenly, the gap at the join differs
    // from the others.
    if (loopSeconds > 0 && every > 0 && !layer.has("repeat"))
      count = static_cast<int>(std::round((loopSeconds - at) / every));
    if (loopSeconds > 0 && !placed) {
      addAt(b, runSynth(layer, ctx, rng, loopSeconds), 0, gain, true);  // a bed the length of the loop
    } else {
      // One rendering per placement, so repeats are not identical copies.
      double t = at, gap = every, g = gain;
      for (int k = 0; k < count; ++k) {
        // Placed pieces are rendered as one-shots even in a loop; it is the placing below that
        // wraps them round its end.
        Buffer piece = runSynth(layer, ctx, rng, 0.0);
        // Jitter shifts this piece alone. t is stepped without it, so the errors don't add up over
        // the repeats.
        addAt(b, piece, static_cast<long>(framesOf(t + rng.uniform(-jitter, jitter))), static_cast<float>(g),
              loopSeconds > 0);
        t += gap;
        // The gap shrinks or grows after each use: 0.5 with a spacingStep of 0.9 gives gaps of
        // 0.5, 0.45, 0.405.
        gap *= spacingStep;
        g *= gainStep;
      }
    }
    // Comes last because the synth reads its own settings while it renders.
    layer.checkAllUsed();
  }
  return b;
}

// The names a recipe can use in "synth". A new synth has to be entered here to be found. The table
// is built on the first call and shared afterwards.
const std::map<std::string, Synth>& synths() {
  static const std::map<std::string, Synth> table = {
      {"tone", tone},       {"noise", noise},       {"click", click},           {"notes", notes},
      {"sparkle", sparkle}, {"clapping", clapping}, {"schoolbell", schoolbell}, {"rattle", rattle},
      {"crackle", crackle}, {"bubbles", bubbles},   {"birds", birds},           {"creak", creak},
      {"motor", motor},     {"chatter", chatter},   {"layers", layers},
  };
  return table;
}

Buffer runSynth(const Params& p, Context& ctx, Rng& rng, double loopSeconds) {
  std::string name = p.text("synth");
  auto it = synths().find(name);
  if (it == synths().end()) p.fail("unknown synth \"" + name + "\"");
  Buffer b = it->second(p, ctx, rng, loopSeconds);
  // Available to any synth, on top of the filters it has itself. In a loop it goes through
  // filterLoop, so that the filter's start-up isn't heard at the join.
  if (p.has("lowpass")) {
    Biquad lp = Biquad::lowpass(p.num("lowpass"));
    if (loopSeconds > 0)
      filterLoop(b, [&](float x) { return lp.process(x); });
    else
      for (float& x : b) x = lp.process(x);
  }
  return b;
}

}  // namespace

Buffer makeEffect(const Params& p, Context& ctx, bool loop, Rng& rng) {
  // Stays 0 for a one-shot, which is how the synths tell the two cases apart.
  double seconds = 0;
  if (loop) {
    seconds = p.num("seconds");
    if (seconds < 0.2 || seconds > 20) p.fail("a loop's \"seconds\" must be between 0.2 and 20");
  }
  Buffer b = runSynth(p, ctx, rng, seconds);
  if (loop) {
    // Exactly the loop's length; anything that ran over comes round to the start.
    Buffer exact(framesOf(seconds), 0.0f);
    // Some synths, such as click and creak, ignore the loop length and may return more or less
    // than it. Wrapping gives them the exact length too, and a buffer that already fits keeps its
    // length.
    addAt(exact, b, 0, 1.0f, true);
    return exact;
  }
  if (b.empty()) p.fail("the synth made nothing");
  // Trimming comes before the fade, so that the fade falls on the end that will really be heard.
  trimSilence(b, 0.002f, 0.0, 0.01);
  fadeOut(b, 0.01);
  return b;
}

// Passes 0 as the loop length, so despite the name this is a one-shot: it dies down over the last
// 30% and comes back 0.3 seconds or more longer than asked.
Buffer clappingBed(double seconds, int clappers, Context& ctx, Rng& rng) {
  nlohmann::json j = {{"clappers", clappers}, {"length", seconds}, {"rate", 4.0}};
  return clapping(Params(j, "applause"), ctx, rng, 0.0);
}

}  // namespace snd
