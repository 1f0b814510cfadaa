// A WAV file, whole or damaged: read, or refused with a reason.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio_wav.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::PcmData pcm = engine::parseWav({data, size}, "fuzz.wav");
    (void)engine::toMono(pcm, 22050);
  } catch (const engine::AudioError&) {
  }
  return 0;
}
