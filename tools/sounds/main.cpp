// quillaby_soundgen: makes every recording of the game from the recipe tables.
//
//   quillaby_soundgen --recipes assets/sounds --out build/bin/sounds --festival /usr/bin/festival
//                     --flite /usr/bin/flite --espeak /usr/bin/espeak-ng
//                     [--stamp FILE] [--jobs N] [--only AssetClass[,AssetClass...]] [--unshifted]
//
// Reads every *.json table in the recipes folder (speakers and sounds), checks them, and writes
// one <AssetClass>.wav (22,050 Hz mono 16-bit) per sound into the output folder, making several
// at once. Files in the output folder that no recipe names any more are removed. On success it
// writes the stamp file (the build's sign that the set is complete); on any fault it names the
// asset class and table, writes no stamp and exits with status 1. --unshifted speaks every voice
// at the synthesiser's own pitch and resonances (the children not yet made children), for
// checking what a listener understands of the words.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/audio_wav.hpp"
#include "recipe.hpp"

namespace fs = std::filesystem;
using snd::RecipeError;

namespace {

// What parseArgs gathers for run. An empty `only` means every recipe, an empty `stamp` means no
// stamp is written, and `jobs` at 0 or below lets run choose the number of threads.
struct Options {
  std::string recipes, out, espeak, festival, flite, stamp;
  std::set<std::string> only;
  bool unshifted = false;
  int jobs = 0;
};

Options parseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and moves the loop's own `i` past it, so a value
    // is not looked at again as an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw RecipeError("option " + a + " needs a value");
      return argv[++i];
    };
    if (a == "--recipes")
      o.recipes = value();
    else if (a == "--out")
      o.out = value();
    else if (a == "--espeak")
      o.espeak = value();
    else if (a == "--festival")
      o.festival = value();
    else if (a == "--flite")
      o.flite = value();
    else if (a == "--unshifted")
      o.unshifted = true;
    else if (a == "--stamp")
      o.stamp = value();
    else if (a == "--only") {
      // Splits on commas and skips empty names, so "A,,B" selects A and B. The set merges repeats,
      // and a second --only adds to the first.
      std::stringstream list(value());
      for (std::string name; std::getline(list, name, ',');)
        if (!name.empty()) o.only.insert(name);
    } else if (a == "--jobs")
      o.jobs = std::stoi(value());
    else
      throw RecipeError("unknown option " + a);
  }
  // The two folders and all three speech programs are required, even if the recipes picked would
  // not use every program.
  if (o.recipes.empty() || o.out.empty() || o.espeak.empty() || o.festival.empty() || o.flite.empty())
    throw RecipeError(
        "usage: quillaby_soundgen --recipes DIR --out DIR --festival PATH --flite PATH --espeak PATH "
        "[--stamp FILE] "
        "[--jobs N] [--only CLASS,...] [--unshifted]");
  return o;
}

struct Tables {
  // Recipe::entry holds the address of a JSON value inside these documents, so they must outlive
  // every recipe and stay unchanged while recipes are in use. Moving the whole struct out of
  // readTables keeps the addresses valid.
  std::vector<nlohmann::json> documents;  // kept alive: recipes point into them
  std::vector<snd::Recipe> recipes;
};

// A kind added here also needs a branch in makeOne, where whatever is neither voice nor music goes
// to makeEffect.
const std::set<std::string> kKinds = {"voice", "effect", "ambience", "music"};

// Adds one table's speakers to ctx.speakers, which all tables share. ctx.fliteVoices must be
// filled before this runs, or every single flite speaker would be refused.
void readSpeakers(const nlohmann::json& table, const std::string& file, snd::Context& ctx) {
  if (!table.is_object()) throw RecipeError(file + ": \"speakers\" must be an object");
  for (auto it = table.begin(); it != table.end(); ++it) {
    snd::Params p(it.value(), file + ": speaker \"" + it.key() + "\"");
    if (!it.value().is_object()) p.fail("must be an object");
    snd::Speaker s = snd::readSpeaker(it.key(), p);
    // A group is let through here because its members do the speaking, and each of them is checked
    // as a speaker of its own.
    if (s.engine == snd::Engine::Flite && s.chorus.empty() && !ctx.fliteVoices.count(s.voice))
      p.fail("flite has no voice \"" + s.voice + "\"");
    p.text("about", "");  // a note for the reader
    // Has to follow every read of the entry, since a key counts as known only once it has been
    // read.
    p.checkAllUsed();
    if (ctx.speakers.count(s.name)) p.fail("speaker defined twice");
    ctx.speakers[s.name] = s;
  }
}

// Works in two passes: the first parses every table and collects the speakers, the second turns
// the sounds into recipes. Taking entry addresses only in the second pass means the documents have
// already reached their final place.
Tables readTables(const std::string& folder, snd::Context& ctx) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw RecipeError("recipe folder " + folder + " does not exist");
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the order of recipes, and which bad table is
  // reported first, the same from run to run.
  std::sort(files.begin(), files.end());
  if (files.empty()) throw RecipeError("recipe folder " + folder + " holds no .json tables");

  Tables t;
  t.documents.reserve(files.size());
  for (const fs::path& path : files) {
    std::ifstream in(path);
    nlohmann::json doc;
    try {
      doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
      throw RecipeError(path.string() + ": not valid JSON: " + e.what());
    }
    if (!doc.is_object()) throw RecipeError(path.string() + ": must be an object with \"sounds\"");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "sounds" && it.key() != "speakers" && it.key() != "about")
        throw RecipeError(path.string() + ": unknown key \"" + it.key() + "\"");
    if (doc.contains("speakers")) readSpeakers(doc["speakers"], path.filename().string(), ctx);
    t.documents.push_back(std::move(doc));
  }

  // Spans all tables, because two recipes for one class would write the same .wav file.
  std::set<std::string> seen;
  for (std::size_t d = 0; d < files.size(); ++d) {
    const nlohmann::json& doc = t.documents[d];
    std::string file = files[d].filename().string();
    if (!doc.contains("sounds")) continue;
    if (!doc["sounds"].is_array()) throw RecipeError(file + ": \"sounds\" must be a list");
    // Counted from 1 for messages, to point at an entry whose class name is not known yet.
    std::size_t index = 0;
    for (const nlohmann::json& entry : doc["sounds"]) {
      ++index;
      std::string where = file + ": sound " + std::to_string(index);
      if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string())
        throw RecipeError(where + ": needs a \"class\"");
      snd::Recipe r;
      r.assetClass = entry["class"].get<std::string>();
      r.file = file;
      r.entry = &entry;
      where = file + ": " + r.assetClass;
      // The suffix is 9 characters long, so a name needs at least 10. The length test comes first
      // because it also keeps the substr start from wrapping below zero: "A_Quillaby" has 10 and
      // compares from position 1.
      if (r.assetClass.size() <= 9 || r.assetClass.substr(r.assetClass.size() - 9) != "_Quillaby")
        throw RecipeError(where + ": an asset class name ends in _Quillaby");
      if (!entry.contains("kind") || !entry["kind"].is_string() ||
          !kKinds.count(entry["kind"].get<std::string>()))
        throw RecipeError(where + ": \"kind\" must be voice, effect, ambience or music");
      r.kind = entry["kind"].get<std::string>();
      if (!seen.insert(r.assetClass).second) throw RecipeError(where + ": the class has two recipes");
      t.recipes.push_back(r);
    }
  }
  // Every group's members must be speakers themselves.
  for (const auto& [name, s] : ctx.speakers)
    for (const std::string& m : s.chorus) {
      // Checked after all tables are read, so a group may name a speaker from a later file. A
      // member with a chorus of its own is refused, which rules out nested groups and a group that
      // names itself.
      auto it = ctx.speakers.find(m);
      if (it == ctx.speakers.end() || !it->second.chorus.empty())
        throw RecipeError("speaker \"" + name + "\": member \"" + m + "\" is not a single speaker");
    }
  return t;
}

// The voices flite has built in ("Voices available: kal awb_time kal16 awb rms slt").
std::set<std::string> fliteVoices(snd::Context& ctx) {
  // The program's output goes to this file and is read back word by word; dropping the two heading
  // words leaves just the voice names.
  std::string listing = ctx.tempDir + "/flite-voices.txt";
  snd::runProgram(ctx.flite, {"flite", "-lv"}, listing, "flite cannot list its voices", ctx.flite);
  std::ifstream in(listing);
  std::string word;
  std::set<std::string> voices;
  while (in >> word)
    if (word != "Voices" && word != "available:") voices.insert(word);
  return voices;
}

// festival loads a voice only when it speaks; one that is not installed is named here once,
// not once a line.
void checkFestivalVoices(snd::Context& ctx) {
  // A set, so a voice shared by several speakers is probed once.
  std::set<std::string> voices;
  for (const auto& [name, s] : ctx.speakers)
    if (s.chorus.empty() && s.engine == snd::Engine::Festival) voices.insert(s.voice);
  for (const std::string& voice : voices) {
    std::string script = ctx.tempDir + "/probe.scm";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before festival opens it.
    std::ofstream(script) << "(voice_" << voice << ")\n";
    snd::runProgram(ctx.festival, {"festival", "--batch", script}, "",
                    "festival has no voice \"" + voice +
                        "\": install its Debian package (festvox-us-slt-hts for cmu_us_slt_arctic_hts) with "
                        "tools/install-deps",
                    "the speakers");
  }
}

// Makes one recording and writes it; returns its length in seconds.
double makeOne(const snd::Recipe& r, snd::Context& ctx, const std::string& outDir) {
  snd::Params p(*r.entry, r.file + ": " + r.assetClass);
  // Class and kind were validated in readTables; they are read again only so that checkAllUsed
  // accepts them.
  p.text("class");
  p.text("kind");
  p.text("about", "");  // a note for the reader
  bool loop = p.flag("loop", r.kind == "music");
  if (r.kind == "music" && !loop) p.fail("music always loops");
  double defaultPeak = r.kind == "ambience" ? 0.5 : 0.8;
  double peak = p.num("peak", defaultPeak);
  if (peak <= 0 || peak > 0.99) p.fail("\"peak\" must be above 0 and below 1");

  // Seeding from the class name makes the random choices independent of thread, job count and the
  // other recipes.
  snd::Rng rng(snd::Rng::seedFrom(r.assetClass));
  snd::Buffer b;
  if (r.kind == "voice")
    b = snd::makeVoice(p, ctx, loop, rng);
  else if (r.kind == "music")
    b = snd::makeMusic(p, rng);
  else
    b = snd::makeEffect(p, ctx, loop, rng);
  // Comes after the maker has run, because the maker reads the keys that belong to its kind.
  p.checkAllUsed();
  if (b.empty() || snd::peakOf(b) <= 0) p.fail("came out silent");
  snd::normalize(b, static_cast<float>(peak));

  std::vector<std::int16_t> pcm(b.size());
  // Scaling by 32767 keeps +1.0 inside 16 bits. A sample of 0.5 gives 16383.5, which lround takes
  // to 16384.
  for (std::size_t i = 0; i < b.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
  engine::writeWavFile(outDir + "/" + r.assetClass + ".wav", pcm, snd::kRate, 1);
  return snd::secondsOf(b.size());
}

int run(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  Options o = parseArgs(argc, argv);
  const std::pair<const std::string*, const char*> programs[] = {
      {&o.festival,
       "festival (the Debian packages festival and festvox-us-slt-hts): the teacher speaks with it"},
      {&o.flite, "flite (the Debian package flite): the children speak with it"},
      {&o.espeak, "espeak-ng (the Debian package espeak-ng): the crowds speak with it"}};
  for (const auto& [path, what] : programs)
    if (::access(path->c_str(), X_OK) != 0)
      throw RecipeError("missing " + std::string(what) + "; looked for " + *path +
                        ". Install it with tools/install-deps.");

  // Removed before any work, so a run that fails later leaves no stamp behind. A run with --only
  // makes part of the set and leaves the stamp alone.
  if (!o.stamp.empty() && o.only.empty()) fs::remove(o.stamp);  // the set is complete only when we say so

  snd::Context ctx;
  ctx.espeak = o.espeak;
  ctx.festival = o.festival;
  ctx.flite = o.flite;
  ctx.unshifted = o.unshifted;
  fs::create_directories(o.out);
  // The process id keeps two runs into the same output folder from sharing temporary files.
  ctx.tempDir = o.out + "/.tmp-" + std::to_string(::getpid());
  fs::create_directories(ctx.tempDir);
  // Clears the temporary folder on every way out of run, exceptions included. It uses the
  // error_code overload because a throw from a destructor during unwinding would end the program.
  struct RemoveTemp {
    std::string dir;
    ~RemoveTemp() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } removeTemp{ctx.tempDir};
  // The order matters: the voice list needs the temporary folder, readTables checks speakers
  // against that list, and checkFestivalVoices needs the speakers.
  ctx.fliteVoices = fliteVoices(ctx);
  Tables tables = readTables(o.recipes, ctx);
  checkFestivalVoices(ctx);

  // Points into tables.recipes, which must not grow or be reordered from here on.
  std::vector<const snd::Recipe*> work;
  for (const auto& r : tables.recipes)
    if (o.only.empty() || o.only.count(r.assetClass)) work.push_back(&r);
  for (const std::string& name : o.only)
    if (std::none_of(work.begin(), work.end(), [&](auto* r) { return r->assetClass == name; }))
      throw RecipeError("no recipe for " + name);

  // Longest first (music and ambience), so the pool finishes together.
  auto weight = [](const snd::Recipe* r) { return r->kind == "music" ? 0 : r->kind == "ambience" ? 1 : 2; };
  // The stable sort keeps table order within each weight.
  std::stable_sort(work.begin(), work.end(), [&](auto* a, auto* b) { return weight(a) < weight(b); });

  // hardware_concurrency may return 0 when the count is unknown; the floor of 2 covers that.
  int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  // Guards `next`, `faults` and `seconds` while the pool runs. It is not held during makeOne, or
  // the recordings would be made one at a time.
  std::mutex lock;
  std::size_t next = 0;
  std::vector<std::string> faults;
  double seconds = 0;
  auto worker = [&]() {
    for (;;) {
      const snd::Recipe* r;
      {
        std::lock_guard g(lock);
        if (next >= work.size()) return;
        r = work[next++];
      }
      try {
        double s = makeOne(*r, ctx, o.out);
        std::lock_guard g(lock);
        seconds += s;
      } catch (const std::exception& e) {
        std::lock_guard g(lock);
        faults.emplace_back(e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < jobs; ++i) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  if (!faults.empty()) {
    // Threads finish in varying order; sorting makes the report repeatable.
    std::sort(faults.begin(), faults.end());
    for (const auto& f : faults) std::cerr << "quillaby_soundgen: " << f << "\n";
    std::cerr << "quillaby_soundgen: " << faults.size() << " of " << work.size() << " recordings failed\n";
    return 1;
  }

  if (o.only.empty()) {
    // Recordings no recipe names any more would be loaded by the game: remove them.
    std::set<std::string> wanted;
    // Built from all recipes, not from `work`, so it names the complete set.
    for (const auto& r : tables.recipes) wanted.insert(r.assetClass + ".wav");
    for (const auto& e : fs::directory_iterator(o.out))
      if (e.path().extension() == ".wav" && !wanted.count(e.path().filename().string())) fs::remove(e.path());
  }

  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("quillaby_soundgen: %zu recordings (%.1f s of sound) in %.1f s with %d jobs\n", work.size(),
              seconds, took, jobs);
  if (!o.stamp.empty() && o.only.empty()) {
    std::ofstream stamp(o.stamp, std::ios::trunc);
    stamp << work.size() << " recordings, " << seconds << " s of sound, made in " << took << " s\n";
    if (!stamp) throw RecipeError(o.stamp + ": cannot write the stamp");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    // Faults in options, tables or missing programs end up here; failed recordings were already
    // printed by run, which returns 1 itself.
    std::cerr << "quillaby_soundgen: " << e.what() << "\n";
    return 1;
  }
}
