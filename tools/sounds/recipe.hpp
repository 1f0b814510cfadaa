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

struct Speaker {
  std::string name;
  std::string voice;                // espeak-ng voice, e.g. "en-us+f4"
  int pitch = 50;                   // espeak-ng -p, 0 to 99
  int speed = 175;                  // words per minute
  int gap = 0;                      // extra pause between words, in 10 ms units
  std::vector<std::string> chorus;  // a group: the speakers who say it together
};

struct Recipe {
  std::string assetClass;
  std::string kind;  // voice, effect, ambience, music
  std::string file;  // the table it came from
  const nlohmann::json* entry = nullptr;
};

struct Context {
  std::string espeak;   // the espeak-ng program
  std::string tempDir;  // scratch files for espeak-ng's output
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

// Speaks `words` with one speaker through espeak-ng (no shell: an argument vector). Throws
// RecipeError when espeak-ng fails.
Buffer speak(Context& ctx, const Speaker& speaker, const std::string& words, double speedFactor,
             const std::string& where);

}  // namespace snd
