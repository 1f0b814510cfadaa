#pragma once
// Recipes for the game's recordings, as read from the JSON tables in assets/sounds/, and what
// the makers of the three kinds of recording (voices, synthesised effects and ambience, music)
// share.

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "dsp.hpp"

namespace snd {

// A fault in a recipe or in making a recording; the message names the asset class and file.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entry's settings. Every key read is remembered, so that a key nothing reads (a typing
// slip, "frq" for "freq") is reported instead of silently ignored.
class Params {
 public:
  Params(const nlohmann::json& entry, std::string where) : entry_(entry), where_(std::move(where)) {}

  [[nodiscard]] bool has(const std::string& key) const { return entry_.contains(key); }
  double num(const std::string& key, double fallback) const;
  double num(const std::string& key) const;  // required
  int integer(const std::string& key, int fallback) const;
  bool flag(const std::string& key, bool fallback) const;
  std::string text(const std::string& key, const std::string& fallback) const;
  std::string text(const std::string& key) const;  // required
  std::vector<double> nums(const std::string& key, std::vector<double> fallback) const;
  std::vector<std::string> texts(const std::string& key, std::vector<std::string> fallback) const;
  // A nested object, with its own key check under the same name.
  Params object(const std::string& key) const;
  [[nodiscard]] const nlohmann::json& raw(const std::string& key) const;

  // Throws for every key that no one asked for.
  void checkAllUsed() const;
  [[noreturn]] void fail(const std::string& why) const { throw RecipeError(where_ + ": " + why); }
  [[nodiscard]] const std::string& where() const { return where_; }

 private:
  const nlohmann::json& get(const std::string& key) const;
  const nlohmann::json& entry_;
  std::string where_;
  mutable std::set<std::string> used_;
};

// Who speaks a line, and with which synthesiser. The natural voices (festival's HTS voice and
// flite's) speak the game's words; espeak-ng, whose many voices are cheap, makes crowds.
enum class Engine { Festival, Flite, Espeak };

struct Speaker {
  std::string name;
  Engine engine = Engine::Flite;
  std::string voice;   // the engine's voice: "cmu_us_slt_arctic_hts", "slt", "en-us+f4"
  double tempo = 1.0;  // festival and flite: pace against the voice's own, above 1 quicker
  // flite: the pitch heard, in Hz (0 keeps the voice's own), and how far it moves around it.
  double f0 = 0, f0Range = 0;
  // flite: the vocal tract made shorter by this factor (1.2: every resonance 20% higher), as a
  // child's is; the synthesiser's pitch and pace are set so that the result has `f0` and `tempo`.
  double formant = 1.0;
  int pitch = 50;                   // espeak-ng -p, 0 to 99
  int speed = 175;                  // espeak-ng: words per minute
  int gap = 0;                      // espeak-ng: extra pause between words, in 10 ms units
  std::vector<std::string> chorus;  // a group: the speakers who say it together
};

struct Recipe {
  std::string assetClass;
  std::string kind;  // voice, effect, ambience, music
  std::string file;  // the table it came from
  const nlohmann::json* entry = nullptr;
};

struct Context {
  std::string espeak, festival, flite;  // the synthesisers' programs
  std::set<std::string> fliteVoices;    // the voices this flite has built in
  std::string tempDir;                  // scratch files for the synthesisers' output
  // Every voice at its own pitch and resonances, as the synthesiser speaks it, for checking what
  // a listener understands of the words before they are made a child's.
  bool unshifted = false;
  std::map<std::string, Speaker> speakers;
  std::atomic<int> tempCounter{0};
};

// The three makers. Each returns the finished recording (not yet normalised) and reads its
// settings through `p`; `loop` asks for a seamless loop.
Buffer makeVoice(const Params& p, Context& ctx, bool loop, Rng& rng);
Buffer makeEffect(const Params& p, Context& ctx, bool loop, Rng& rng);
Buffer makeMusic(const Params& p, Rng& rng);

// Applause of `clappers` pairs of hands fading out over `seconds`, to lay under a cheer.
Buffer clappingBed(double seconds, int clappers, Context& ctx, Rng& rng);

// Speaks `words` with one speaker through its synthesiser (no shell: an argument vector), at
// the recordings' rate. Throws RecipeError when the synthesiser fails.
Buffer speak(Context& ctx, const Speaker& speaker, const std::string& words, double speedFactor,
             const std::string& where);

// The same speaker a little different, as no two people in a group say a thing alike: pitch
// and pace moved by up to the given fractions.
Speaker varied(const Speaker& s, double pitchSpread, double tempoSpread, Rng& rng);

// Runs `program` with the argument vector `args` (args[0] its name; no shell), its standard
// output into `stdoutPath` (empty: thrown away). Throws RecipeError(where + ": " + what) when it
// fails.
void runProgram(const std::string& program, const std::vector<std::string>& args,
                const std::string& stdoutPath, const std::string& what, const std::string& where);

// Reads one entry of a "speakers" table.
Speaker readSpeaker(const std::string& name, const Params& p);

}  // namespace snd
