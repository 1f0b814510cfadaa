#pragma once
// The sound mixer.
//
//   Sound         one recording, decoded once into memory as 22,050 Hz mono 16-bit (the
//                 recordings' own format: about 43 KB a second). Sound::load reads a WAV file and
//                 converts other rates and stereo once, at load.
//   SoundLibrary  the recordings by asset class name ("TeacherLetsplay_Quillaby"), loaded from a
//                 folder of <AssetClass>.wav. An unknown name is an AudioError naming it.
//   Mixer         plays sounds on channels and mixes them, on the fly, up to the output's rate
//                 and channel count (linear interpolation, centre pan). It knows nothing of the
//                 system: a driver (audio_drivers.hpp) connects an output and pulls samples.
//   Channel       one play of a sound: play position, volume, stop.
//
// Rules of a play:
//   - Mixer::play starts a sound from its beginning with a repeat count (1: once; 9999 for the
//     game's loops) and a volume. Without an output (no driver, or the silent fallback when the
//     system has no audio device) and when every channel is busy, it returns nullptr and
//     reports nothing: the game runs on without that sound.
//   - Channel::position() is the time played since the start, in milliseconds, counted across
//     repeats: 0 until the first samples are mixed, growing while the channel plays, frozen
//     when it is stopped or has played out. positionInRepeat() is the place in the recording.
//   - Channel::setVolume applies at once (a ramp of a few milliseconds keeps it free of clicks).
//     Volumes above 1 are honoured up to kMaxVolume; the sum of all channels is limited softly
//     at full scale (linear up to a knee, then a tanh curve towards full scale), so loud plays
//     grow denser but never wrap round. Sums below the knee pass untouched.
//   - Channel::stop ends the play at once (the sound fades out over the same short ramp);
//     Mixer::stopAll ends every play.
//   - Two plays of one sound are two channels: cutting an old play when its sound is restarted
//     is its caller's business (stop the old channel, play a new one).
//   - Every play, stop, volume change and stop-all is told to the mixer's observer (the
//     headless driver records them with their tick).
//
// Threads: the game calls the mixer and its channels from its own thread; a driver may mix on
// another (the system's audio callback). All state is behind one lock, held for a few
// microseconds at a time. The observer is called on the caller's thread, outside the lock.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio_wav.hpp"

namespace engine {

class Sound {
 public:
  static constexpr int kRate = 22050;  // samples per second of every sound in memory

  // `samples` are mono at kRate.
  Sound(std::string name, std::vector<std::int16_t> samples);

  // Loads a WAV file (any rate, mono or stereo); `name` defaults to the file's name without
  // its folder and ".wav". Throws AudioError naming the file.
  static std::shared_ptr<const Sound> load(const std::string& path, std::string name = {});
  static std::shared_ptr<const Sound> fromPcm(std::string name, const PcmData& pcm);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::span<const std::int16_t> samples() const { return samples_; }
  [[nodiscard]] std::size_t frames() const { return samples_.size(); }
  [[nodiscard]] double durationMs() const { return 1000.0 * static_cast<double>(frames()) / kRate; }
  // Memory held by the samples.
  [[nodiscard]] std::size_t byteSize() const { return samples_.size() * sizeof(std::int16_t); }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
};

class SoundLibrary {
 public:
  // Loads every <name>.wav of `folder` under its name. A file that does not load is left out
  // and its fault (naming the file) is in the returned list; the others load. A folder that
  // cannot be read is an AudioError.
  std::vector<std::string> loadFolder(const std::string& folder);
  // Adds or replaces a sound under its name.
  void add(std::shared_ptr<const Sound> sound);

  // The sound of that name; an AudioError naming it (and the folder searched) when unknown.
  [[nodiscard]] std::shared_ptr<const Sound> get(const std::string& name) const;
  // The sound of that name, or nullptr.
  [[nodiscard]] std::shared_ptr<const Sound> find(const std::string& name) const;
  [[nodiscard]] bool contains(const std::string& name) const { return sounds_.count(name) != 0; }
  [[nodiscard]] std::size_t size() const { return sounds_.size(); }
  [[nodiscard]] std::vector<std::string> names() const;
  // Memory held by all the samples.
  [[nodiscard]] std::size_t byteSize() const;

 private:
  std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds_;
  std::vector<std::string> folders_;
};

// What the mixer puts out: samples per second and interleaved channels.
struct AudioFormat {
  int rate = 44100;
  int channels = 2;
  friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

enum class AudioEventKind { Play, Stop, Volume, StopAll };

// A play, stop or volume change, as the observer sees it. `tick` is filled in by whoever
// records it (the headless driver), 0 from the mixer.
struct AudioEvent {
  std::uint64_t tick = 0;
  AudioEventKind kind = AudioEventKind::Play;
  std::string sound;  // empty for StopAll
  double volume = 0;  // Play and Volume: the new volume
  int repeats = 0;    // Play: the repeat count
  friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

std::string toString(AudioEventKind kind);

namespace detail {
struct MixerCore;
struct Voice;
}  // namespace detail

class Channel {
 public:
  // Time played since the start in milliseconds, across repeats (see the rules above).
  [[nodiscard]] double position() const;
  // The place within the recording, in milliseconds.
  [[nodiscard]] double positionInRepeat() const;
  [[nodiscard]] double volume() const;
  void setVolume(double volume);
  // Ends the play; nothing when it has ended already.
  void stop();
  // Still sounding: neither stopped nor played out.
  [[nodiscard]] bool playing() const;
  [[nodiscard]] const std::string& soundName() const;
  [[nodiscard]] int repeats() const;

 private:
  friend class Mixer;
  Channel(std::shared_ptr<detail::MixerCore> core, std::shared_ptr<detail::Voice> voice);
  std::shared_ptr<detail::MixerCore> core_;
  std::shared_ptr<detail::Voice> voice_;
};

class Mixer {
 public:
  static constexpr double kMaxVolume = 10.0;  // louder requests are taken as this
  static constexpr int kDefaultMaxChannels = 32;
  static constexpr double kRampMs = 4.0;  // volume changes and stops glide over this time

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The recordings that play(name) finds.
  [[nodiscard]] SoundLibrary& library() { return library_; }
  [[nodiscard]] const SoundLibrary& library() const { return library_; }

  // Plays from the beginning; nullptr when there is no output or no free channel. The named
  // form throws AudioError for a name the library does not hold.
  std::shared_ptr<Channel> play(const std::string& soundName, int repeats = 1, double volume = 1.0);
  std::shared_ptr<Channel> play(std::shared_ptr<const Sound> sound, int repeats = 1, double volume = 1.0);
  void stopAll();
  // Channels still sounding.
  [[nodiscard]] std::size_t playingCount() const;
  void setMaxChannels(int count);

  // Told of every play, stop, volume change and stop-all (one observer; empty to remove).
  void setObserver(std::function<void(const AudioEvent&)> observer);

  // For drivers: connect an output of this format (plays are refused until one is connected),
  // and fill `frames` interleaved frames of it. render() without an output writes silence.
  void connectOutput(AudioFormat format);
  void disconnectOutput();
  [[nodiscard]] bool hasOutput() const;
  [[nodiscard]] AudioFormat format() const;
  void render(std::int16_t* out, std::size_t frames);
  // Moves every channel on by `frames` output frames exactly as render() would (positions,
  // repeats, ends, glides, stops that fade out), without making a sample: for a run nobody
  // listens to.
  void advance(std::size_t frames);

  // Mixes frame by frame, every sample through the limiter and the library's rounding: the
  // plain loop that the fast one gives the same samples as (within one step; the tests compare
  // whole runs of the game).
  void setPlainLoop(bool plain);

  // The limiter's curve on one sample (1.0 is full scale): exposed for tests.
  static float softClip(float x);

 private:
  std::shared_ptr<detail::MixerCore> core_;
  SoundLibrary library_;
};

}  // namespace engine
