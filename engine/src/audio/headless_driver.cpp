// The headless output: one tick of audio per pull, every event recorded with its tick.

#include <cstdio>
#include <sstream>

#include "engine/audio_drivers.hpp"

namespace engine {

HeadlessAudioDriver::HeadlessAudioDriver(Mixer& mixer, HeadlessAudioOptions options)
    : mixer_(mixer), options_(options) {
  if (options_.frameRate < 1) throw AudioError("headless audio: frame rate must be at least 1");
  mixer_.connectOutput(options_.format);
  mixer_.setObserver([this](const AudioEvent& e) { record(e); });
}

HeadlessAudioDriver::~HeadlessAudioDriver() {
  mixer_.setObserver(nullptr);
  mixer_.disconnectOutput();
}

void HeadlessAudioDriver::record(const AudioEvent& event) {
  AudioEvent e = event;
  e.tick = tick_;
  events_.push_back(e);
  if (sink_) sink_(events_.back());
}

std::size_t HeadlessAudioDriver::nextTickFrames() {
  // Frames of tick n run from floor(n * rate / fps) to floor((n + 1) * rate / fps), so rates
  // that do not divide evenly still come out exact over a second.
  const auto rate = static_cast<std::uint64_t>(options_.format.rate);
  const auto fps = static_cast<std::uint64_t>(options_.frameRate);
  const std::uint64_t until = (tick_ + 1) * rate / fps;
  const auto frames = static_cast<std::size_t>(until - framesDone_);
  framesDone_ = until;
  ++tick_;
  return frames;
}

std::span<const std::int16_t> HeadlessAudioDriver::pull() {
  const std::size_t frames = nextTickFrames();
  last_.resize(frames * static_cast<std::size_t>(options_.format.channels));
  mixer_.render(last_.data(), frames);
  if (options_.keepMix) mix_.insert(mix_.end(), last_.begin(), last_.end());
  return last_;
}

void HeadlessAudioDriver::skip() {
  if (options_.keepMix) {
    pull();  // the kept mix has every tick in it
    return;
  }
  mixer_.advance(nextTickFrames());
  last_.clear();
}

void HeadlessAudioDriver::writeWav(const std::string& path) const {
  if (!options_.keepMix)
    throw AudioError(path + ": the run's mix was not kept (start the headless audio with keepMix)");
  writeWavFile(path, mix_, options_.format.rate, options_.format.channels);
}

std::string describe(const AudioEvent& event) {
  std::ostringstream out;
  out << toString(event.kind);
  if (!event.sound.empty()) out << ' ' << event.sound;
  if (event.kind == AudioEventKind::Play || event.kind == AudioEventKind::Volume)
    out << " volume " << event.volume;
  if (event.kind == AudioEventKind::Play) out << " repeats " << event.repeats;
  return out.str();
}

}  // namespace engine
