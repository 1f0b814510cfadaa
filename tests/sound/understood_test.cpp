// What a listener understands of the spoken lines: every line of four words or more (the
// laughs, sobs and babble aside: they are sounds, not words) is made by the sound generator in
// its speaker's voice before the children's pitch and resonances are raised, and an offline
// recogniser (pocketsphinx with its US English model) writes down what it hears. Over all the
// lines, at least 70% of the words must come back. Words the recogniser's dictionary does not
// hold (the children's names, the festival's) cannot come back and are not counted.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "dsp.hpp"
#include "engine/audio_wav.hpp"
#include "support/scratch.hpp"

// Recipe lines pass through a chain of programs that hand files on in one scratch directory: the
// generator writes a WAV for each line, the test turns it into raw samples, and the recognisers
// write text that is matched back to its line by assetClass. Each stage must have finished, with
// its files closed, before the next one starts. The same wordsOf() splits both the script and the
// recognised text, so case and punctuation cannot cause a mismatch.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Line {
  std::string assetClass, speaker, words;
};

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> out;
  // Apostrophes stay inside a word, so "It's" becomes "it's", while digits and hyphens separate
  // words.
  static const std::regex word("[A-Za-z']+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    std::string w = it->str();
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.push_back(w);
  }
  return out;
}

std::vector<Line> linesToUnderstand() {
  std::ifstream in(std::string(QUILLABY_ASSETS_DIR) + "/sounds/voices.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  std::vector<Line> out;
  for (const auto& s : doc.at("sounds")) {
    // Checked first, so only voice entries without a mood need a speaker and words; at() throws if
    // one of those lacks them.
    if (s.at("kind") != "voice" || s.contains("mood")) continue;
    Line l{s.at("class"), s.at("speaker"), s.at("words")};
    // Counted before the dictionary filter, so a line can later be scored on fewer than four
    // words.
    if (wordsOf(l.words).size() >= 4) out.push_back(l);
  }
  return out;
}

// Returns without waiting, so that several programs can run at once. The pid must be passed to
// finish() to be reaped.
pid_t start(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int finish(pid_t pid) {
  // A failed start must stop here: waitpid(-1) would wait for any child and could take another
  // recogniser's status.
  if (pid < 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run(std::vector<std::string> args) {
  return finish(start(std::move(args)));
}

// How many words of `said` come back in `heard`, in order (their longest common subsequence).
std::size_t wordsInOrder(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
  // Cell [i][j] holds the score of the first i words said against the first j heard. The extra row
  // and column of zeros stand for an empty side, so empty input scores 0 without a special case.
  std::vector<std::vector<std::size_t>> m(said.size() + 1, std::vector<std::size_t>(heard.size() + 1, 0));
  // A match extends the score of both shorter prefixes; otherwise the better score with one word
  // dropped carries over. "thank you" against "you thank" thus gives 1, as only one of the two can
  // be kept in order.
  for (std::size_t i = 0; i < said.size(); ++i)
    for (std::size_t j = 0; j < heard.size(); ++j)
      m[i + 1][j + 1] = said[i] == heard[j] ? m[i][j] + 1 : std::max(m[i][j + 1], m[i + 1][j]);
  return m[said.size()][heard.size()];
}

TEST(WordsScore, CountsTheWordsHeardInOrder) {
  // The four are children, this, our and new. Words must match whole, so "friend" does not match
  // "friends".
  EXPECT_EQ(wordsInOrder({"children", "this", "is", "our", "new", "friend"},
                         {"children", "this", "as", "when", "joe", "our", "new", "friends"}),
            4u);
  EXPECT_EQ(wordsInOrder({"thank", "you"}, {"you", "thank"}), 1u);
  EXPECT_EQ(wordsInOrder({"happy", "my", "friends"}, {}), 0u);
  EXPECT_EQ(wordsOf("It's so yummy, Wendo!"), (std::vector<std::string>{"it's", "so", "yummy", "wendo"}));
}

TEST(SpokenLines, TheRecogniserUnderstandsMostOfTheWords) {
  const std::vector<Line> lines = linesToUnderstand();
  // Keeps the share from resting on a handful of lines if the recipes shrink or the filter drops
  // too much.
  ASSERT_GE(lines.size(), 15u) << "too few lines of words to judge by";

  const test_support::ScratchDir scratch("understood");
  const fs::path dir = scratch.path();
  std::string only;
  // The generator takes its selection as one comma-separated argument.
  for (const Line& l : lines) only += (only.empty() ? "" : ",") + l.assetClass;
  ASSERT_EQ(run({QUILLABY_SOUNDGEN, "--recipes", std::string(QUILLABY_ASSETS_DIR) + "/sounds", "--out",
                 dir.string(), "--festival", QUILLABY_FESTIVAL, "--flite", QUILLABY_FLITE, "--espeak",
                 QUILLABY_ESPEAK, "--unshifted", "--only", only}),
            0)
      << "the sound generator failed";

  // The recogniser's model hears 16 kHz: raw 16-bit samples, one file a line. The lines are
  // shared out among a few recognisers working at once.
  constexpr std::size_t kRecognisers = 4;
  std::vector<std::ofstream> lists;
  for (std::size_t k = 0; k < kRecognisers; ++k)
    lists.emplace_back(dir / ("lines" + std::to_string(k) + ".ctl"));
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Line& l = lines[n];
    engine::PcmData pcm = engine::readWavFile((dir / (l.assetClass + ".wav")).string());
    // The resampling below takes kRate as the source rate; a file at another rate would reach the
    // recogniser at the wrong speed and pitch.
    ASSERT_EQ(pcm.rate, snd::kRate);
    snd::Buffer x(pcm.samples.size());
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = pcm.samples[i] / 32768.0f;
    snd::Buffer y = snd::resample(x, snd::kRate, 16000);
    std::vector<std::int16_t> out(y.size());
    // Resampling can overshoot full scale. Without the clamp, 1.01 would become 33095, which does
    // not fit in 16 bits.
    for (std::size_t i = 0; i < y.size(); ++i)
      out[i] = static_cast<std::int16_t>(std::lround(std::clamp(y[i], -1.0f, 1.0f) * 32767.0f));
    std::ofstream raw(dir / (l.assetClass + ".raw"), std::ios::binary);
    raw.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size() * 2));
    // Only the bare name is listed; -cepdir and -cepext supply the directory and ".raw". Dealing
    // the lines out in turn keeps the shares within one line of each other.
    lists[n % kRecognisers] << l.assetClass << "\n";
  }
  // Destroying the streams flushes and closes the lists. Recognisers started earlier could read
  // them incomplete.
  lists.clear();

  const std::string model = QUILLABY_SPHINX_MODEL;
  std::vector<pid_t> recognisers;
  for (std::size_t k = 0; k < kRecognisers; ++k) {
    const std::string part = std::to_string(k);
    recognisers.push_back(start({QUILLABY_SPHINX,
                                 "-adcin",
                                 "yes",
                                 "-cepdir",
                                 dir.string(),
                                 "-cepext",
                                 ".raw",
                                 "-ctl",
                                 (dir / ("lines" + part + ".ctl")).string(),
                                 "-hyp",
                                 (dir / ("heard" + part + ".txt")).string(),
                                 "-hmm",
                                 model + "/en-us",
                                 "-lm",
                                 model + "/en-us.lm.bin",
                                 "-dict",
                                 model + "/cmudict-en-us.dict",
                                 "-samprate",
                                 "16000",
                                 "-logfn",
                                 "/dev/null"}));
  }
  // An EXPECT rather than an ASSERT, so the remaining recognisers are still waited for after one
  // fails.
  for (pid_t pid : recognisers) EXPECT_EQ(finish(pid), 0) << "pocketsphinx_batch failed";

  // "what it heard (AssetClass score)" a line.
  std::map<std::string, std::vector<std::string>> heard;
  // "hello there (Line_A -1234)" gives "hello there" and Line_A. The lazy first group and optional
  // space also accept an entry with no words before the bracket.
  static const std::regex entry(R"(^(.*?) ?\((\S+) -?\d+\)\s*$)");
  for (std::size_t k = 0; k < kRecognisers; ++k) {
    std::ifstream hyp(dir / ("heard" + std::to_string(k) + ".txt"));
    for (std::string text; std::getline(hyp, text);) {
      std::smatch m;
      if (std::regex_match(text, m, entry)) heard[m[2]] = wordsOf(m[1]);
    }
  }
  std::set<std::string> dictionary;
  std::ifstream dict(model + "/cmudict-en-us.dict");
  // Cuts each entry at the first space or bracket, so an alternative pronunciation such as
  // "read(2)" is stored as "read".
  for (std::string text; std::getline(dict, text);)
    dictionary.insert(text.substr(0, text.find_first_of(" (")));

  std::map<std::string, std::pair<std::size_t, std::size_t>> bySpeaker;  // understood, said
  std::size_t understood = 0, said = 0;
  for (const Line& l : lines) {
    // The filter applies to the script alone. Extra words in the recognised text cost nothing, as
    // the score counts only matches.
    std::vector<std::string> words;
    for (const std::string& w : wordsOf(l.words))
      if (dictionary.count(w)) words.push_back(w);
    // A line with no result gets an empty list here, so it scores 0 while its words still count as
    // said.
    std::vector<std::string> got = heard[l.assetClass];
    std::size_t n = wordsInOrder(words, got);
    understood += n;
    said += words.size();
    bySpeaker[l.speaker].first += n;
    bySpeaker[l.speaker].second += words.size();
    std::string back;
    for (const std::string& w : got) back += (back.empty() ? "" : " ") + w;
    std::cout << "  " << std::left << std::setw(9) << l.speaker << std::setw(44) << ("\"" + l.words + "\"")
              << " heard \"" << back << "\"\n";
  }
  for (const auto& [speaker, counts] : bySpeaker)
    std::cout << "  " << speaker << ": " << counts.first << " of " << counts.second << " words\n";
  // Stops before a division by zero, as would happen if the dictionary failed to load and every
  // word was filtered out.
  ASSERT_GT(said, 0u);
  double share = static_cast<double>(understood) / static_cast<double>(said);
  std::cout << "  understood " << understood << " of " << said << " words (" << std::lround(100 * share)
            << "%)\n";
  // The share pools the words of the whole set, so long lines weigh more and a single speaker may
  // fall below the limit; the printed counts show which.
  EXPECT_GE(share, 0.70);
}

}  // namespace
