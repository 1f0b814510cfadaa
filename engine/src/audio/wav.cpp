// WAV reading and writing. Everything is read through bounds-checked little-endian helpers, so a
// damaged file is refused with a message and never read past its end.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio_wav.hpp"
#include "engine/files.hpp"

namespace engine {
namespace {

std::uint16_t le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened to unsigned before its shift; left as int, a top byte of 0x80 or more
// shifted by 24 would reach the sign bit.
std::uint32_t le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

[[noreturn]] void fail(const std::string& where, const std::string& why) {
  throw AudioError(where + ": " + why);
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// A writer that streams (to a pipe, say) cannot go back to fill in the data size and leaves a
// huge placeholder there instead, meaning "to the end of the file".
constexpr std::uint32_t kSizeToEnd = 0x7FFF0000u;

}  // namespace

// Walks the chunks first, noting the format fields and where the sample bytes lie, and judges them
// after the walk, so the two chunks may come in either order and unknown ones are skipped. If a
// chunk is repeated, the last one wins.
PcmData parseWav(std::span<const std::uint8_t> bytes, const std::string& where) {
  // The size test comes first because the tags are compared at offsets 0 and 8, 12 bytes in all.
  // The RIFF size at offset 4 is not looked at; the walk goes by the real length of bytes.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    fail(where, "not a WAV file (no RIFF/WAVE header)");

  bool haveFormat = false;
  std::uint16_t formatTag = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;

  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* head = bytes.data() + at;
    std::uint32_t size = le32(head + 4);
    std::size_t bodyAt = at + 8;
    std::size_t left = bytes.size() - bodyAt;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (size < 16 || size > left)
        fail(where, "format chunk is damaged (" + std::to_string(size) + " bytes)");
      const std::uint8_t* f = head + 8;
      formatTag = le16(f);
      channels = le16(f + 2);
      rate = le32(f + 4);
      blockAlign = le16(f + 12);
      bits = le16(f + 14);
      // The tag is replaced by the one in the sub-format, so an extensible file holding PCM passes
      // the same test as a plain one.
      if (formatTag == kFormatExtensible) {
        if (size < 40) fail(where, "extensible format chunk is too short");
        formatTag = le16(f + 24);  // the first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      // Must run before the test below, which would refuse the placeholder. With 1000 bytes left,
      // a size of 0xFFFFFFFF becomes 1000, while a size of 5000 stays as it is and is refused.
      if (size >= kSizeToEnd && size > left) size = static_cast<std::uint32_t>(left);
      if (size > left)
        fail(where, "data chunk says " + std::to_string(size) + " bytes but only " + std::to_string(left) +
                        " follow (file cut short?)");
      data = head + 8;
      dataSize = size;
    }
    // Chunks are padded to an even size.
    std::size_t next = bodyAt + static_cast<std::size_t>(size) + (size & 1u);
    // next lies past at unless the sum wrapped round, which a 32-bit size_t allows; stopping then
    // keeps the walk from going backwards. Normally a 5-byte body at 20 gives 20 + 5 + 1 = 26.
    if (next <= at) break;
    at = next;
  }

  if (!haveFormat) fail(where, "no format chunk");
  if (formatTag != kFormatPcm)
    fail(where, "samples are not PCM (format tag " + std::to_string(formatTag) + ")");
  if (bits != 16) fail(where, std::to_string(bits) + "-bit samples (16-bit PCM expected)");
  if (channels != 1 && channels != 2) fail(where, std::to_string(channels) + " channels (1 or 2 expected)");
  if (rate < 1000 || rate > 192000)
    fail(where, "sample rate " + std::to_string(rate) + " Hz is out of range");
  // With channels already known to be 1 or 2, this pins blockAlign to 2 or 4, so the division
  // below cannot be by zero.
  if (blockAlign != channels * 2)
    fail(where, "block size " + std::to_string(blockAlign) + " does not match the channels");
  if (data == nullptr) fail(where, "no data chunk");

  // Whole frames only: 10 bytes of stereo at 4 bytes a frame give 2 frames, and the last 2 bytes
  // are dropped. The copy loop below therefore stays within dataSize.
  std::size_t frames = dataSize / blockAlign;
  if (frames == 0) fail(where, "no samples");

  PcmData pcm;
  pcm.rate = static_cast<int>(rate);
  pcm.channels = channels;
  pcm.samples.resize(frames * channels);
  const std::uint8_t* p = data;
  for (std::int16_t& s : pcm.samples) {
    s = static_cast<std::int16_t>(le16(p));
    p += 2;
  }
  return pcm;
}

PcmData readWavFile(const std::string& path) {
  std::string text;
  if (std::string why = readWholeFile(path, kRecordingFileLimit, text); !why.empty()) fail(path, why);
  return parseWav({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, path);
}

// Builds a 44-byte header followed by the samples, which are expected interleaved, frame by frame.
// Up to 8 channels can be written, but parseWav reads back only 1 or 2.
std::vector<std::uint8_t> encodeWav(std::span<const std::int16_t> samples, int rate, int channels) {
  if (channels < 1 || channels > 8 || rate <= 0) throw AudioError("encodeWav: bad format");
  std::size_t dataBytes = samples.size() * 2;
  // Keeps both 32-bit size fields from wrapping; the larger one holds 36 + dataBytes.
  if (dataBytes > 0xFFFFFFFFu - 44) throw AudioError("encodeWav: too many samples for one WAV file");
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, static_cast<std::uint32_t>(36 + dataBytes));
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, kFormatPcm);
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  put32(out, static_cast<std::uint32_t>(rate * channels * 2));
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  putTag(out, "data");
  put32(out, static_cast<std::uint32_t>(dataBytes));
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

// Encodes before touching the disk, so a refused format or length leaves the path as it was. A
// regular or new file is written in full under a temporary name and then renamed over the path, so
// a failed write leaves the old file in place.
void writeWavFile(const std::string& path, std::span<const std::int16_t> samples, int rate, int channels) {
  std::vector<std::uint8_t> bytes = encodeWav(samples, rate, channels);
  // A device or a pipe (standard output, /dev/null) is written as it is: there is no file to
  // replace, and a temporary beside it would land in the device folder.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    std::ofstream out(path, std::ios::binary);
    if (!out) fail(path, std::string("cannot write (") + std::strerror(errno) + ")");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    const int err = errno;
    if (!out) fail(path, std::string("write error (") + std::strerror(err) + ")");
    return;
  }
  std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) fail(path, std::string("cannot write (") + std::strerror(errno) + ")");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    const int err = errno;
    // Closed before the test so that an error met while closing also counts, and before the rename
    // so that the stream has handed over all its bytes.
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      fail(path, std::string("write error (") + std::strerror(err) + ")");
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    std::remove(temp.c_str());
    fail(path, std::string("cannot replace (") + std::strerror(err) + ")");
  }
}

// Mixes the channels into one by averaging, then resamples by linear interpolation. rate must be
// above zero, since it is used as a divisor.
std::vector<std::int16_t> toMono(const PcmData& pcm, int rate) {
  if (pcm.channels == 1 && pcm.rate == rate) return pcm.samples;  // already the recordings' own format
  std::size_t frames = pcm.frames();
  std::vector<float> mono(frames);
  if (pcm.channels == 1) {
    for (std::size_t i = 0; i < frames; ++i) mono[i] = pcm.samples[i];
  } else {
    for (std::size_t i = 0; i < frames; ++i) {
      float sum = 0;
      for (int c = 0; c < pcm.channels; ++c) sum += pcm.samples[i * pcm.channels + c];
      mono[i] = sum / static_cast<float>(pcm.channels);
    }
  }
  auto toInt = [](float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
  };
  std::vector<std::int16_t> out;
  // Empty input must leave here, as the code below uses frames - 1, which would wrap at zero.
  if (pcm.rate == rate || frames == 0) {
    out.reserve(frames);
    for (float v : mono) out.push_back(toInt(v));
    return out;
  }
  double step = static_cast<double>(pcm.rate) / rate;  // source frames per output frame
  if (step > 1.0) {
    // Going down: average each output frame's span of source frames first.
    int width = static_cast<int>(std::ceil(step));
    std::vector<float> smooth(frames);
    double acc = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      acc += mono[i];
      // acc is the running sum of the last width frames. Until that many have been seen, n divides
      // by the number seen, so the start is not faded.
      if (i >= static_cast<std::size_t>(width)) acc -= mono[i - width];
      std::size_t n = std::min<std::size_t>(i + 1, static_cast<std::size_t>(width));
      smooth[i] = static_cast<float>(acc / static_cast<double>(n));
    }
    // The moving average lags by half its width; read it that much later.
    mono.swap(smooth);
    std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    out.reserve(outFrames);
    // Going from 48000 to 16000 gives step 3, width 3 and shift 1: output 1 reads position 4, the
    // mean of frames 2, 3 and 4, which is centred on frame 3, where output 1 belongs.
    double shift = (width - 1) / 2.0;
    for (std::size_t j = 0; j < outFrames; ++j) {
      double src = std::min(j * step + shift, static_cast<double>(frames - 1));
      std::size_t i = static_cast<std::size_t>(src);
      double frac = src - static_cast<double>(i);
      float a = mono[i], b = mono[std::min(i + 1, frames - 1)];
      out.push_back(toInt(static_cast<float>(a + (b - a) * frac)));
    }
    return out;
  }
  // From 22050 to 44100 step is 0.5, so 4 frames become 8. Output 3 reads position 1.5, halfway
  // between frames 1 and 2; output 7 reads 3.5, where there is no frame 4 and frame 3 is repeated.
  std::size_t outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / step));
  out.reserve(outFrames);
  for (std::size_t j = 0; j < outFrames; ++j) {
    double src = j * step;
    std::size_t i = static_cast<std::size_t>(src);
    double frac = src - static_cast<double>(i);
    float a = mono[i], b = mono[std::min(i + 1, frames - 1)];
    out.push_back(toInt(static_cast<float>(a + (b - a) * frac)));
  }
  return out;
}

}  // namespace engine
