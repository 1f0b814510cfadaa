#pragma once
// The system's audio device through SDL, for the window host. open() starts the device with a
// small buffer (kDefaultBufferFrames, about 5.8 ms at 44.1 kHz, so a tap is heard at once); the
// device's callback mixes under the mixer's lock. When there is no device (no sound card and no
// SDL_AUDIODRIVER) open() prints one message, returns false and the mixer stays without output:
// every play gives no channel and the game runs silent. The driver connects the mixer's output
// while it is open, so it must go before the mixer does.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/audio.hpp"

namespace engine {

class SdlAudioDriver {
 public:
  // Frames of the device's buffer: the smallest that plays here without gaps (a 256-frame mix
  // of 16 channels takes about 10 microseconds; the system's audio thread wakes every 5.8 ms).
  static constexpr int kDefaultBufferFrames = 256;

  explicit SdlAudioDriver(Mixer& mixer);
  ~SdlAudioDriver();
  SdlAudioDriver(const SdlAudioDriver&) = delete;
  SdlAudioDriver& operator=(const SdlAudioDriver&) = delete;

  // Opens the default device at 44.1 kHz stereo (or the rate the device insists on). False,
  // after one line on stderr, when there is no device.
  bool open(int bufferFrames = kDefaultBufferFrames);
  void close();
  [[nodiscard]] bool isOpen() const;
  [[nodiscard]] AudioFormat format() const;
  // Frames of the device's buffer as opened (0 when closed).
  [[nodiscard]] int bufferFrames() const;
  // Why the last open failed ("" after a success).
  [[nodiscard]] const std::string& lastError() const { return lastError_; }

  // Called on the device's thread with every buffer just mixed, before the device plays it
  // (measurements of what reaches the device, and when). Empty to remove.
  void setMonitor(std::function<void(std::span<const std::int16_t>)> monitor);

 private:
  struct Device;
  Mixer& mixer_;
  std::unique_ptr<Device> device_;
  std::function<void(std::span<const std::int16_t>)> monitor_;
  std::string lastError_;
};

}  // namespace engine
