// Music loops from simple patterns: a melody written as note names on a grid, a chord per bar,
// a bass and an arpeggio that follow the chords, a soft pad, and drum patterns. The loop is an
// exact number of bars and, since a sixteenth note is a whole number of samples, of samples;
// every note is placed round the loop's end, so the ringing of the last notes carries into the
// first beat as it would when the piece goes round.

#include <sstream>

#include "instruments.hpp"
#include "recipe.hpp"

namespace snd {
namespace {

std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string t;
  while (in >> t)
    if (t != "|") out.push_back(t);
  return out;
}

struct Chord {
  int root = 0;  // pitch class 0..11
  std::vector<int> intervals;

  // A chord degree (1 root, 3 third, 5 fifth, 7 seventh, 8 octave) over the chord's root, the
  // root being the first note of its name at or above `lowest`.
  [[nodiscard]] int degree(int d, int lowest) const {
    int semis = 0;
    switch (d) {
      case 1:
        semis = 0;
        break;
      case 3:
        semis = intervals.size() > 1 ? intervals[1] : 4;
        break;
      case 5:
        semis = intervals.size() > 2 ? intervals[2] : 7;
        break;
      case 7:
        semis = intervals.size() > 3 ? intervals[3] : 10;
        break;
      case 8:
        semis = 12;
        break;
      default:
        semis = 0;
    }
    int rootMidi = lowest + ((root - lowest % 12) % 12 + 12) % 12;
    return rootMidi + semis;
  }
};

Chord parseChord(const std::string& name, const Params& p) {
  int midi = parseNote(name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1) + "4");
  if (midi < 0) p.fail("bad chord \"" + name + "\"");
  std::string quality = name.substr(name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},      {"6", {0, 4, 7, 9}}};
  auto it = qualities.find(quality);
  if (it == qualities.end()) p.fail("unknown chord quality in \"" + name + "\"");
  return Chord{midi % 12, it->second};
}

struct Grid {
  std::size_t sixteenth;  // samples
  int beatsPerBar;
  int bars;
  [[nodiscard]] std::size_t bar() const { return sixteenth * 4 * static_cast<std::size_t>(beatsPerBar); }
  [[nodiscard]] std::size_t length() const { return bar() * static_cast<std::size_t>(bars); }
};

// Takes a pattern of `perBar` steps a bar (or a whole number of bars) and checks it fits.
std::vector<std::string> cycle(const std::vector<std::string>& steps, std::size_t total, const Params& p,
                               const std::string& what) {
  if (steps.empty()) p.fail(what + " is empty");
  if (total % steps.size() != 0)
    p.fail(what + " has " + std::to_string(steps.size()) + " steps, which does not divide the loop's " +
           std::to_string(total));
  std::vector<std::string> out;
  while (out.size() < total) out.insert(out.end(), steps.begin(), steps.end());
  return out;
}

// A melody: note names, "-" to hold the note before, "." for a rest.
void placeMelody(Buffer& mix, const Params& part, const Grid& g, Rng& rng) {
  std::string instrument = part.text("instrument");
  if (!isInstrument(instrument)) part.fail("unknown instrument \"" + instrument + "\"");
  float volume = static_cast<float>(part.num("volume", 0.8));
  int stepDiv = part.integer("step", 8);  // eighths by default
  if (stepDiv != 4 && stepDiv != 8 && stepDiv != 16) part.fail("\"step\" must be 4, 8 or 16");
  int transpose = part.integer("transpose", 0);
  double legato = part.num("legato", 0.9);
  std::size_t stepLen = g.sixteenth * static_cast<std::size_t>(16 / stepDiv);
  std::size_t total = g.length() / stepLen;
  std::vector<std::string> steps = cycle(tokens(part.text("notes")), total, part, "\"notes\"");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& t = steps[i];
    if (t == "-" || t == ".") continue;
    int midi = parseNote(t);
    if (midi < 0) part.fail("bad note \"" + t + "\"");
    std::size_t held = 1;
    while (i + held < steps.size() && steps[i + held] == "-") ++held;
    double seconds = secondsOf(stepLen * held) * legato;
    float vel = volume * static_cast<float>(rng.uniform(0.85, 1.0));
    addAt(mix, playNote(instrument, midiToHz(midi + transpose), seconds, vel, rng),
          static_cast<long>(i * stepLen), 1.0f, true);
  }
}

}  // namespace

Buffer makeMusic(const Params& p, Rng& rng) {
  double bpm = p.num("bpm");
  if (bpm < 40 || bpm > 240) p.fail("\"bpm\" must be between 40 and 240");
  Grid g{static_cast<std::size_t>(std::lround(kRate * 60.0 / bpm / 4.0)), p.integer("beatsPerBar", 4),
         p.integer("bars", 8)};
  if (g.beatsPerBar < 2 || g.beatsPerBar > 7 || g.bars < 1 || g.bars > 32)
    p.fail("bad \"beatsPerBar\" or \"bars\"");
  const std::size_t eighth = g.sixteenth * 2;
  const std::size_t eighthsPerBar = static_cast<std::size_t>(g.beatsPerBar) * 2;
  Buffer mix(g.length(), 0.0f);

  // The chords: one per bar, or several a bar, or a shorter list that repeats.
  std::vector<std::string> chordNames = tokens(p.text("chords"));
  if (chordNames.empty()) p.fail("\"chords\" is empty");
  std::size_t perBar = 1;
  if (chordNames.size() > static_cast<std::size_t>(g.bars)) {
    if (chordNames.size() % static_cast<std::size_t>(g.bars) != 0)
      p.fail("chords do not divide the bars evenly");
    perBar = chordNames.size() / static_cast<std::size_t>(g.bars);
  } else if (static_cast<std::size_t>(g.bars) % chordNames.size() != 0) {
    p.fail("chords do not divide the bars evenly");
  }
  if (eighthsPerBar % perBar != 0) p.fail("chords do not fit the bar");
  std::vector<Chord> chords;
  for (const auto& c : chordNames) chords.push_back(parseChord(c, p));
  const std::size_t chordEighths = eighthsPerBar / perBar;
  auto chordAt = [&](std::size_t eighthIndex) -> const Chord& {
    return chords[(eighthIndex / chordEighths) % chords.size()];
  };
  const std::size_t totalEighths = g.length() / eighth;

  if (p.has("lead")) {
    Params lead = p.object("lead");
    placeMelody(mix, lead, g, rng);
    lead.checkAllUsed();
  }
  if (p.has("counter")) {
    Params counter = p.object("counter");
    placeMelody(mix, counter, g, rng);
    counter.checkAllUsed();
  }

  // Bass: chord degrees in eighths, "-" holds, "." rests.
  if (p.has("bass")) {
    Params bass = p.object("bass");
    std::string instrument = bass.text("instrument", "bass");
    if (!isInstrument(instrument)) bass.fail("unknown instrument \"" + instrument + "\"");
    float volume = static_cast<float>(bass.num("volume", 0.8));
    int base = 12 * (bass.integer("octave", 2) + 1) + 4;  // roots from E2 up to D#3
    auto steps = cycle(tokens(bass.text("pattern")), totalEighths, bass, "bass \"pattern\"");
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::string& t = steps[i];
      if (t == "-" || t == ".") continue;
      if (t.size() != 1 || std::string("13578").find(t[0]) == std::string::npos)
        bass.fail("bad bass step \"" + t + "\"");
      std::size_t held = 1;
      while (i + held < steps.size() && steps[i + held] == "-") ++held;
      int midi = chordAt(i).degree(t[0] - '0', base);
      addAt(mix, playNote(instrument, midiToHz(midi), secondsOf(eighth * held) * 0.85, volume, rng),
            static_cast<long>(i * eighth), 1.0f, true);
    }
    bass.checkAllUsed();
  }

  // Arpeggio: chord degrees on a grid.
  if (p.has("arp")) {
    Params arp = p.object("arp");
    std::string instrument = arp.text("instrument");
    if (!isInstrument(instrument)) arp.fail("unknown instrument \"" + instrument + "\"");
    float volume = static_cast<float>(arp.num("volume", 0.3));
    int base = 12 * (arp.integer("octave", 4) + 1);
    int stepDiv = arp.integer("step", 8);
    if (stepDiv != 8 && stepDiv != 16) arp.fail("\"step\" must be 8 or 16");
    std::size_t stepLen = g.sixteenth * static_cast<std::size_t>(16 / stepDiv);
    auto steps = cycle(tokens(arp.text("pattern")), g.length() / stepLen, arp, "arp \"pattern\"");
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::string& t = steps[i];
      if (t == ".") continue;
      if (t.size() != 1 || std::string("13578").find(t[0]) == std::string::npos)
        arp.fail("bad arp step \"" + t + "\"");
      std::size_t e = i * stepLen / eighth;
      int midi = chordAt(e).degree(t[0] - '0', base);
      addAt(mix, playNote(instrument, midiToHz(midi), secondsOf(stepLen) * 0.8, volume, rng),
            static_cast<long>(i * stepLen), 1.0f, true);
    }
    arp.checkAllUsed();
  }

  // Pad: the chord held softly.
  if (p.has("pad")) {
    Params pad = p.object("pad");
    std::string instrument = pad.text("instrument", "pad");
    if (!isInstrument(instrument)) pad.fail("unknown instrument \"" + instrument + "\"");
    float volume = static_cast<float>(pad.num("volume", 0.25));
    int base = 12 * (pad.integer("octave", 4) + 1);
    for (std::size_t e = 0; e < totalEighths; e += chordEighths) {
      const Chord& c = chordAt(e);
      for (int d : {1, 3, 5}) {
        addAt(mix,
              playNote(instrument, midiToHz(c.degree(d, base)), secondsOf(eighth * chordEighths) * 0.95,
                       volume, rng),
              static_cast<long>(e * eighth), 1.0f, true);
      }
    }
    pad.checkAllUsed();
  }

  // Drums: one pattern per drum in sixteenths, "x" a hit, "o" a soft one, "." nothing.
  if (p.has("drums")) {
    const nlohmann::json& drums = p.raw("drums");
    if (!drums.is_object()) p.fail("\"drums\" must be an object of patterns");
    double swing = p.num("swing", 0.0);
    auto drumVolume = static_cast<float>(p.num("drumVolume", 1.0));
    for (auto it = drums.begin(); it != drums.end(); ++it) {
      if (!isDrum(it.key())) p.fail("unknown drum \"" + it.key() + "\"");
      if (!it.value().is_string()) p.fail("drum \"" + it.key() + "\" must be a pattern string");
      std::string pattern;
      for (char ch : it.value().get<std::string>())
        if (ch != ' ' && ch != '|') pattern += ch;
      std::vector<std::string> steps;
      for (char ch : pattern) steps.emplace_back(1, ch);
      steps = cycle(steps, g.length() / g.sixteenth, p, "drum \"" + it.key() + "\"");
      for (std::size_t i = 0; i < steps.size(); ++i) {
        char ch = steps[i][0];
        if (ch == '.') continue;
        if (ch != 'x' && ch != 'o')
          p.fail("drum \"" + it.key() + "\": bad step '" + std::string(1, ch) + "'");
        float vel = drumVolume * (ch == 'x' ? 0.8f : 0.45f) * static_cast<float>(rng.uniform(0.85, 1.0));
        auto at = static_cast<long>(i * g.sixteenth);
        if (i % 2 == 1) at += static_cast<long>(swing * static_cast<double>(g.sixteenth));
        addAt(mix, playDrum(it.key(), vel, rng), at, 1.0f, true);
      }
    }
  }
  p.num("swing", 0.0);  // read even without drums, so they count as known
  p.num("drumVolume", 1.0);
  return mix;
}

}  // namespace snd
