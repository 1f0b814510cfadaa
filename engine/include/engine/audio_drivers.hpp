#pragma once
// The headless output of the mixer (the system's audio device, for the window host, is the SDL
// backend's SdlAudioDriver in engine/sdl/audio_device.hpp).
//
// HeadlessAudioDriver: for the headless host and the tests, no device at all. The host calls
//   pull() once per tick (after the tick has run); each pull mixes 1/frameRate s of samples.
//   Every play, stop, volume change and stop-all is recorded with its tick (the number of
//   pulls before it), kept in events() and passed to the event sink. With keepMix the whole
//   run's mix is kept so writeWav(path) can save it (the runner's --audio-out FILE.wav). When
//   nobody listens, skip() stands for a pull: every channel moves on exactly as mixing would
//   move it (positions, repeats, ends), but no sample is made.
//
// Either output connects the mixer's output while it lives and disconnects it when destroyed,
// so it must go before the mixer does. A host, in short:
//
//   engine::Mixer mixer;
//   for (const std::string& fault : mixer.library().loadFolder(options.soundsDir))
//     runtime.reportError(fault);  // a bad file is named, the rest load (no folder: AudioError)
//   engine::HeadlessAudioDriver audio(mixer, {{44100, 2}, 25, !options.audioOut.empty()});
//   runtime.setMixer(&mixer);
//   ... after each tick: audio.pull() (or audio.skip() when nothing reads the samples);
//   ... at the end: if (!options.audioOut.empty()) audio.writeWav(options.audioOut);
//
// and the window host opens the SDL backend's SdlAudioDriver instead (a false open() needs
// nothing more).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace engine {

struct HeadlessAudioOptions {
  AudioFormat format{44100, 2};
  int frameRate = 25;    // pulls per second of audio
  bool keepMix = false;  // keep every pulled sample for writeWav
};

class HeadlessAudioDriver {
 public:
  explicit HeadlessAudioDriver(Mixer& mixer, HeadlessAudioOptions options = {});
  ~HeadlessAudioDriver();
  HeadlessAudioDriver(const HeadlessAudioDriver&) = delete;
  HeadlessAudioDriver& operator=(const HeadlessAudioDriver&) = delete;

  // Mixes one tick of audio and returns it (interleaved frames of format()).
  std::span<const std::int16_t> pull();
  // One tick in which nobody listens: the channels move on as a pull moves them, and no samples
  // are made (lastTick() is empty after it). With keepMix it is a pull, so the mix stays whole.
  void skip();
  // Pulls done so far: the tick that an event recorded now carries.
  [[nodiscard]] std::uint64_t tick() const { return tick_; }
  [[nodiscard]] std::span<const std::int16_t> lastTick() const { return last_; }
  [[nodiscard]] AudioFormat format() const { return options_.format; }

  [[nodiscard]] const std::vector<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // Also called with each event as it is recorded (for the trace).
  void setEventSink(std::function<void(const AudioEvent&)> sink) { sink_ = std::move(sink); }

  // The kept mix (empty without keepMix).
  [[nodiscard]] std::span<const std::int16_t> mix() const { return mix_; }
  // Writes the whole run's mix as a 16-bit WAV file of format(). Throws AudioError when the mix
  // was not kept or the file cannot be written.
  void writeWav(const std::string& path) const;

 private:
  void record(const AudioEvent& event);
  // Frames of the tick that starts now; counts the tick.
  std::size_t nextTickFrames();

  Mixer& mixer_;
  HeadlessAudioOptions options_;
  std::uint64_t tick_ = 0;
  std::uint64_t framesDone_ = 0;
  std::vector<std::int16_t> last_;
  std::vector<std::int16_t> mix_;
  std::vector<AudioEvent> events_;
  std::function<void(const AudioEvent&)> sink_;
};

// One line for the trace: "play WatchSound_Quillaby volume 0.6 repeats 1".
std::string describe(const AudioEvent& event);

}  // namespace engine
