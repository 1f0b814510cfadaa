// The generated recordings: one for every asset class of the game's sound catalogue, made from
// its recipe, in the recordings' own format, none silent, voice lines of a sensible length,
// loops that go round without a click, children's voices above the teacher's, and the whole
// set small enough to keep in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/audio.hpp"

namespace {

namespace fs = std::filesystem;

// Two tables drive the tests: the catalogue, read from a text file, and the recipes, gathered from
// the JSON files, each read on first use and then kept. The set tests compare asset class names
// between the tables and the folder of WAV files. EachRecording runs once per catalogue row,
// loading that row's file as floats and choosing its checks by the recipe's kind and the row's
// loop flag. The pitch test starts from the recipes instead, and the memory test loads the folder
// through the engine's own library.
struct CatalogueEntry {
  std::string kind;  // music or effect
  std::string assetClass;
  bool loops = false;
};

// GoogleTest finds this overload by argument lookup, so it must stay in the namespace of
// CatalogueEntry; without it a failing case would be printed as raw bytes.
void PrintTo(const CatalogueEntry& e, std::ostream* os) {
  *os << e.assetClass;
}

// tests/audio/data/catalogue.txt: "kind AssetClass loop|once factor" per line.
std::vector<CatalogueEntry> readCatalogue() {
  std::vector<CatalogueEntry> out;
  std::ifstream in(std::string(QUILLABY_TEST_DATA) + "/catalogue.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    CatalogueEntry e;
    std::string loops;
    // The fourth word, the factor, is left unread. A row that lacks its third word leaves `loops`
    // empty and so counts as a one-shot.
    words >> e.kind >> e.assetClass >> loops;
    e.loops = loops == "loop";
    out.push_back(e);
  }
  return out;
}

struct Recipe {
  std::string kind;
  std::string speaker;
  bool loops = false;
  std::string file;
};

// Gathers the recipes of every JSON file directly in the sounds folder, keyed by asset class.
// Malformed JSON, or a recipe without "kind" or "class", throws and fails the test that asked
// first.
std::map<std::string, Recipe> readRecipes() {
  std::map<std::string, Recipe> out;
  for (const auto& entry : fs::directory_iterator(std::string(QUILLABY_ASSETS_DIR) + "/sounds")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& s : doc.value("sounds", nlohmann::json::array())) {
      Recipe r;
      r.kind = s.at("kind").get<std::string>();
      r.speaker = s.value("speaker", "");
      // Music loops unless its recipe says otherwise; every other kind, ambience included, must
      // ask for it with "loop".
      r.loops = s.value("loop", r.kind == "music");
      r.file = entry.path().filename().string();
      std::string name = s.at("class").get<std::string>();
      // emplace keeps the first recipe of a name and returns false for the second, so a duplicate
      // is reported here instead of silently replacing the other.
      EXPECT_TRUE(out.emplace(name, r).second) << name << " has two recipes";
    }
  }
  return out;
}

const std::vector<CatalogueEntry>& catalogue() {
  static const std::vector<CatalogueEntry> entries = readCatalogue();
  return entries;
}

// The first caller triggers the reading, so a duplicate recipe is reported as a failure of
// whichever test that happens to be.
const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> r = readRecipes();
  return r;
}

std::string soundPath(const std::string& assetClass) {
  return std::string(QUILLABY_SOUNDS_DIR) + "/" + assetClass + ".wav";
}

TEST(Recordings, RecipesCoverTheCatalogueExactly) {
  std::set<std::string> wanted, music;
  for (const auto& e : catalogue()) {
    wanted.insert(e.assetClass);
    if (e.kind == "music") music.insert(e.assetClass);
  }
  // The row count comes first, so that a smaller set on the next line can only mean a repeated
  // name: 193 rows with one name twice give 192. It also stops the test when the catalogue file
  // could not be opened and the table is empty.
  ASSERT_EQ(catalogue().size(), 193u);
  EXPECT_EQ(wanted.size(), 193u) << "an asset class is bound twice";
  EXPECT_EQ(music.size(), 10u);

  std::set<std::string> made;
  for (const auto& [name, r] : recipes()) made.insert(name);
  std::vector<std::string> missing, extra;
  // set_difference needs both ranges sorted, which std::set provides. Running it in both
  // directions tells a missing recipe from a surplus one.
  std::set_difference(wanted.begin(), wanted.end(), made.begin(), made.end(), std::back_inserter(missing));
  std::set_difference(made.begin(), made.end(), wanted.begin(), wanted.end(), std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "no recipe for " << ::testing::PrintToString(missing);
  EXPECT_TRUE(extra.empty()) << "recipes for no asset class: " << ::testing::PrintToString(extra);

  for (const auto& e : catalogue()) {
    auto it = recipes().find(e.assetClass);
    if (it == recipes().end()) continue;
    // Only music or not music is compared, because the catalogue knows two kinds while recipes
    // also use others, such as "voice" and "ambience".
    EXPECT_EQ(it->second.kind == "music", e.kind == "music") << e.assetClass << " in " << it->second.file;
    EXPECT_EQ(it->second.loops, e.loops) << e.assetClass << " in " << it->second.file
                                         << ": a loop must be made seamless, a one-shot must not be";
  }
}

TEST(Recordings, OneFileForEachAssetClass) {
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(QUILLABY_SOUNDS_DIR))
    if (entry.path().extension() == ".wav") files.insert(entry.path().stem().string());
  std::set<std::string> wanted;
  for (const auto& e : catalogue()) wanted.insert(e.assetClass);
  // Equality works both ways: a class without a file fails, and so does a stray WAV file left in
  // the folder.
  EXPECT_EQ(files, wanted);
}

// ---- each recording ----

struct Signal {
  std::vector<float> x;  // full scale 1.0
  [[nodiscard]] double seconds() const { return static_cast<double>(x.size()) / engine::Sound::kRate; }
  [[nodiscard]] float peak() const {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
  }
  // Root mean square of the samples from `from` up to but not including `to`; `to` must not exceed
  // the sample count. An empty range gives 0 instead of dividing by zero.
  [[nodiscard]] double rms(std::size_t from, std::size_t to) const {
    double s = 0;
    for (std::size_t i = from; i < to; ++i) s += static_cast<double>(x[i]) * x[i];
    return to > from ? std::sqrt(s / static_cast<double>(to - from)) : 0;
  }
};

// Reads the file as it stands rather than through engine::Sound, whose conversion would hide a
// wrong rate or channel count.
Signal load(const std::string& assetClass) {
  engine::PcmData pcm = engine::readWavFile(soundPath(assetClass));
  EXPECT_EQ(pcm.rate, engine::Sound::kRate) << assetClass;
  EXPECT_EQ(pcm.channels, 1) << assetClass;
  Signal s;
  // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
  for (std::int16_t v : pcm.samples) s.x.push_back(static_cast<float>(v) / 32768.0f);
  return s;
}

class EachRecording : public ::testing::TestWithParam<CatalogueEntry> {};

TEST_P(EachRecording, IsSoundAndWellFormed) {
  const CatalogueEntry& e = GetParam();
  ASSERT_TRUE(fs::exists(soundPath(e.assetClass))) << soundPath(e.assetClass);
  Signal s = load(e.assetClass);
  // The end checks below read front() and back(), which an empty vector does not have, so the test
  // must stop here.
  ASSERT_FALSE(s.x.empty());
  const Recipe& r = recipes().at(e.assetClass);

  EXPECT_GT(s.peak(), 0.1f) << "nearly silent";
  // The peak alone would pass a single click in silence; the average level over the whole length
  // catches that.
  EXPECT_GT(s.rms(0, s.x.size()), 0.005) << "nearly silent";

  if (r.kind == "voice") {
    EXPECT_GE(s.seconds(), 0.3) << "voice line too short";
    EXPECT_LE(s.seconds(), 4.0) << "voice line too long";
  }

  if (r.kind == "ambience") {
    // A place's sound goes on all the time: no half second of it falls nearly silent.
    const std::size_t w = engine::Sound::kRate / 2;
    double whole = s.rms(0, s.x.size());
    // The windows do not overlap, and a tail shorter than half a second is left out: 3.2 s gives
    // six windows and leaves 0.2 s unmeasured.
    for (std::size_t at = 0; at + w <= s.x.size(); at += w)
      EXPECT_GT(s.rms(at, at + w), whole / 10)
          << "falls quiet at " << static_cast<double>(at) / engine::Sound::kRate << " s";
  }

  if (e.loops) {
    // Across the wrap the waveform goes on as it does anywhere near it: the step from the last
    // sample to the first is no bigger than the steps around it.
    const std::size_t w = std::min<std::size_t>(256, s.x.size() / 4);
    double steps = 0;
    // Sums the squared steps between neighbours at both ends at once, w - 1 pairs at the start and
    // as many at the end, hence the division by 2(w - 1) below.
    for (std::size_t i = 1; i < w; ++i) {
      double a = s.x[i] - s.x[i - 1];
      double b = s.x[s.x.size() - i] - s.x[s.x.size() - i - 1];
      steps += a * a + b * b;
    }
    double local = std::sqrt(steps / (2.0 * static_cast<double>(w - 1)));
    double wrap = std::fabs(s.x.front() - s.x.back());
    // The limit scales with how lively the waveform is near the wrap: a local step of 0.02 allows
    // 0.09. The added 0.01 keeps a very quiet or flat loop from failing over a tiny difference.
    EXPECT_LE(wrap, 4 * local + 0.01)
        << "the loop clicks where it goes round: step " << wrap << " against " << local << " nearby";
  } else {
    // A one-shot ends at rest, so stopping or finishing it makes no click.
    EXPECT_LT(std::fabs(s.x.back()), 0.02f) << "ends on a jump";
    // And it is heard at once: a tap's sound does not wait behind silence.
    const float audible = 0.02f * s.peak();
    std::size_t first = 0;
    while (first < s.x.size() && std::fabs(s.x[first]) < audible) ++first;
    EXPECT_LT(static_cast<double>(first) / engine::Sound::kRate, 0.06) << "starts late";
  }
}

// The asset class becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EachRecording, ::testing::ValuesIn(catalogue()),
                         [](const auto& p) { return p.param.assetClass; });

// ---- voices ----

// The fundamental of the voiced parts of a line, by autocorrelation over 40 ms windows (the
// median of the windows that are clearly voiced), in Hz; 0 when nothing is voiced.
double medianPitch(const Signal& s) {
  // At 22050 Hz the window is 882 samples and the hop 220; the lags run from 36 to 315 samples,
  // which covers pitches from about 612 down to 70 Hz.
  const int rate = engine::Sound::kRate, win = rate / 25, hop = rate / 100;
  const int minLag = rate / 600, maxLag = rate / 70;
  std::vector<double> found;
  double loud = s.peak();
  // The largest lag reads maxLag samples beyond the window, so both must fit. A recording too
  // short for that yields no windows and a pitch of 0.
  for (int at = 0; at + win + maxLag < static_cast<int>(s.x.size()); at += hop) {
    const float* f = s.x.data() + at;
    // Windows whose level is under a tenth of the line's peak are pauses or faint tails, where a
    // correlation would say little about the voice.
    if (s.rms(static_cast<std::size_t>(at), static_cast<std::size_t>(at + win)) < 0.1 * loud) continue;
    double best = 0;
    int bestLag = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
      double num = 0, e0 = 0, e1 = 0;
      for (int i = 0; i < win; ++i) {
        num += f[i] * f[i + lag];
        e0 += f[i] * f[i];
        e1 += f[i + lag] * f[i + lag];
      }
      // Dividing by the energy of both stretches makes the score independent of loudness, with 1
      // for a perfect repeat; the small constant avoids 0/0 on silence.
      double c = num / std::sqrt(e0 * e1 + 1e-12);
      if (c > best) best = c, bestLag = lag;
    }
    // The threshold also guards the division, since bestLag is still 0 when no lag scored above 0.
    // A lag of 100 at 22050 Hz gives 220.5 Hz.
    if (best > 0.75) found.push_back(static_cast<double>(rate) / bestLag);
  }
  if (found.empty()) return 0;
  std::nth_element(found.begin(), found.begin() + static_cast<long>(found.size() / 2), found.end());
  return found[found.size() / 2];
}

TEST(Recordings, ChildrenSpeakAboveTheTeacher) {
  std::map<std::string, std::vector<double>> bySpeaker;
  for (const auto& [name, r] : recipes()) {
    if (r.kind != "voice" || r.speaker.empty()) continue;
    if (r.speaker == "pomsy" || r.speaker == "wendo" || r.speaker == "ruffo" || r.speaker == "oriko" ||
        r.speaker == "dalla" || r.speaker == "teacher") {
      double f0 = medianPitch(load(name));
      // Lines with nothing voiced return 0 and are left out, as they would drag the speaker's
      // median down.
      if (f0 > 0) bySpeaker[r.speaker].push_back(f0);
    }
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  double teacher = median(bySpeaker["teacher"]);
  // With a teacher's pitch of 0 any voiced child would pass the comparison below, so the test
  // stops here.
  ASSERT_GT(teacher, 0) << "no voiced teacher lines found";
  for (const char* child : {"pomsy", "wendo", "ruffo", "oriko", "dalla"}) {
    double f0 = median(bySpeaker[child]);
    std::cout << "  median pitch " << child << ": " << f0 << " Hz (teacher " << teacher << " Hz)\n";
    // A teacher at 200 Hz demands more than 250 Hz. A child without voiced lines has a median of 0
    // and fails too.
    EXPECT_GT(f0, teacher * 1.25) << child << " does not sound like a child next to the teacher";
  }
}

// ---- memory ----

TEST(Recordings, WholeSetFitsInMemory) {
  engine::SoundLibrary library;
  std::vector<std::string> faults = library.loadFolder(QUILLABY_SOUNDS_DIR);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_EQ(library.size(), 193u);
  std::cout << "  all recordings in memory: " << library.byteSize() << " bytes\n";
  // At two bytes a sample and 22050 samples a second, 25 MiB holds a little under ten minutes of
  // sound.
  EXPECT_LT(library.byteSize(), 25u * 1024 * 1024);
}

}  // namespace
