#pragma once
// WAV files: reading and writing 16-bit PCM.
//
// The reader accepts RIFF/WAVE files with PCM 16-bit samples (format tag 1, or the extensible
// tag with a PCM sub-format), one or two channels, any rate from 1,000 to 192,000 Hz. Chunks it
// does not know (LIST, fact, cue ...) are skipped. A file that breaks any of this is refused
// with an AudioError whose message starts with the file's name and says what is wrong.
//
// This header stands alone (no other engine header), so build tools can share it.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Every fault of loading or playing a sound: the message names the file or the sound.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Interleaved 16-bit samples at a rate, as a WAV file holds them.
struct PcmData {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // frames() * channels values, interleaved

  [[nodiscard]] std::size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
};

// Parses a WAV image; `where` names it in error messages (usually the file's path).
PcmData parseWav(std::span<const std::uint8_t> bytes, const std::string& where);
// Reads and parses a file.
PcmData readWavFile(const std::string& path);

// The bytes of a WAV file holding `samples` (interleaved, `channels` per frame).
std::vector<std::uint8_t> encodeWav(std::span<const std::int16_t> samples, int rate, int channels);
// Writes a WAV file; the file appears complete or not at all (written beside, then renamed).
void writeWavFile(const std::string& path, std::span<const std::int16_t> samples, int rate, int channels);

// Mixes down to one channel and converts to `rate` by linear interpolation (with a box filter
// when the rate goes down, so the top octave does not fold back).
std::vector<std::int16_t> toMono(const PcmData& pcm, int rate);

}  // namespace engine
