// Recordings in memory and the library that finds them by asset class name.

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "engine/audio.hpp"

namespace engine {

namespace fs = std::filesystem;

// Loads recordings from WAV files into memory and hands them out by name. A folder's files go one
// by one through Sound::load, which reads the PCM data and brings it to mono at kRate, and then
// through add, which files each under the name the sound carries. Lookups return shared pointers
// to const sounds, so a mixer voice keeps its recording alive even after the library has replaced
// the entry. A miss is a null pointer from find but an AudioError from get, which is what playing
// by name goes through.
Sound::Sound(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<const Sound> Sound::fromPcm(std::string name, const PcmData& pcm) {
  return std::make_shared<const Sound>(std::move(name), toMono(pcm, kRate));
}

// An empty name falls back to the file name without its extension, so "sfx/door.wav" is filed as
// "door".
std::shared_ptr<const Sound> Sound::load(const std::string& path, std::string name) {
  if (name.empty()) name = fs::path(path).stem().string();
  PcmData pcm = readWavFile(path);
  // Samples already in the target format are moved into the sound; toMono would return a copy of
  // them.
  if (pcm.channels == 1 && pcm.rate == kRate)
    return std::make_shared<const Sound>(std::move(name), std::move(pcm.samples));
  return fromPcm(std::move(name), pcm);
}

std::vector<std::string> SoundLibrary::loadFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw AudioError("sound folder " + folder + " does not exist");
  std::vector<fs::path> files;
  // Errors land in ec and end the loop instead of throwing, so ec has to be looked at once the
  // loop is over.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    // The extension is compared exactly: "a.WAV" is passed over.
    if (p.extension() == ".wav" && it->is_regular_file(ec)) files.push_back(p);
  }
  if (ec) throw AudioError("sound folder " + folder + ": " + ec.message());
  // Directory order is unspecified; sorting gives the faults a repeatable order.
  std::sort(files.begin(), files.end());

  std::vector<std::string> faults;
  for (const fs::path& p : files) {
    try {
      // A file that fails costs only itself: its message joins the faults and the loop goes on.
      add(Sound::load(p.string()));
    } catch (const AudioError& e) {
      faults.emplace_back(e.what());
    } catch (const std::bad_alloc&) {
      faults.push_back(p.string() + ": out of memory");
    }
  }
  folders_.push_back(folder);
  return faults;
}

void SoundLibrary::add(std::shared_ptr<const Sound> sound) {
  if (!sound) throw AudioError("SoundLibrary::add: no sound");
  std::string name = sound->name();
  // A name already present is overwritten, so the sound added last wins.
  sounds_[name] = std::move(sound);
}

std::shared_ptr<const Sound> SoundLibrary::find(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second;
}

std::shared_ptr<const Sound> SoundLibrary::get(const std::string& name) const {
  if (auto s = find(name)) return s;
  std::string msg = "unknown sound '" + name + "'";
  if (folders_.empty()) {
    msg += " (no sound folder loaded)";
  } else {
    msg += " (no " + name + ".wav in";
    for (const std::string& f : folders_) msg += " " + f;
    msg += ")";
  }
  throw AudioError(msg);
}

std::vector<std::string> SoundLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(sounds_.size());
  for (const auto& [name, sound] : sounds_) out.push_back(name);
  return out;
}

std::size_t SoundLibrary::byteSize() const {
  return std::accumulate(sounds_.begin(), sounds_.end(), std::size_t{0},
                         [](std::size_t sum, const auto& kv) { return sum + kv.second->byteSize(); });
}

}  // namespace engine
