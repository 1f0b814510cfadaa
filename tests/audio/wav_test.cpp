// Reading WAV files, good and damaged, and the library that loads a folder of them.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio.hpp"
#include "support/scratch.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Builds WAV images in memory byte by byte, lowest byte first as the format demands, and hands
// them to the engine's parser. Each row of the case table changes one fresh WavSpec, and the test
// then expects either the stated rate, channels and frames or an AudioError with the stated
// reason. The later tests write a file and read it back, convert sound to the engine's rate and to
// mono, and load a scratch folder that mixes good files with a bad one.
void put16(Bytes& b, std::uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
// Copies exactly four characters, so a shorter tag must be padded with spaces, as "fmt " is.
void tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

// A WAV image built field by field, so each case can damage one field.
struct WavSpec {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: channels * 2
  std::vector<std::int16_t> samples = {100, -200, 300, -400};
  bool withFormat = true;
  bool withData = true;
  bool listChunkFirst = false;  // an odd-sized chunk to skip before the format
  int dataSizeDelta = 0;        // added to the data chunk's size field
  std::size_t cutAtEnd = 0;     // bytes cut from the end of the file

  // Lays the chunks out in file order. Sizes are written from the fields as they stand, consistent
  // or not, so that a case can make the header contradict the data.
  Bytes build() const {
    Bytes b;
    b.reserve(64 + samples.size() * 2);
    tag(b, "RIFF");
    put32(b, 0);  // patched below
    tag(b, "WAVE");
    if (listChunkFirst) {
      tag(b, "LIST");
      // The stated size leaves out the pad byte, as RIFF does for odd chunks. A reader that steps
      // on by 3 instead of 4 would miss the format tag that follows.
      put32(b, 3);
      b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
    }
    if (withFormat) {
      tag(b, "fmt ");
      // The format body that follows is 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
      put32(b, 16);
      put16(b, formatTag);
      put16(b, channels);
      put32(b, rate);
      put32(b, rate * channels * bits / 8);
      put16(b, static_cast<std::uint16_t>(blockAlign < 0 ? channels * 2 : blockAlign));
      put16(b, bits);
    }
    if (withData) {
      tag(b, "data");
      // The sum is done in int so that the delta can be negative: four samples with -1 state 7
      // bytes, though all 8 are written.
      put32(b, static_cast<std::uint32_t>(static_cast<int>(samples.size() * 2) + dataSizeDelta));
      for (std::int16_t s : samples) put16(b, static_cast<std::uint16_t>(s));
    }
    // The RIFF size leaves out the first 8 bytes, its own tag and size field. It is set before the
    // cut, so a shortened file still states its full length.
    std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    // The min keeps the erase within the buffer when the cut is longer than the image.
    b.erase(b.end() - static_cast<long>(std::min(cutAtEnd, b.size())), b.end());
    return b;
  }
};

// The defaults describe the unchanged WavSpec, so a good row needs to state its rate, channels and
// frames only where its change alters them.
struct WavCase {
  const char* name;
  std::function<void(WavSpec&)> change;
  const char* error;  // nullptr: the file is good
  int rate = 22050;
  int channels = 1;
  std::size_t frames = 4;
};

void PrintTo(const WavCase& c, std::ostream* os) {
  *os << c.name << ": ";
  if (c.error) {
    *os << "refused with \"" << c.error << '"';
  } else {
    *os << c.rate << " Hz, " << c.channels << " channels, " << c.frames << " frames";
  }
}

// Four samples make two stereo frames. A data size of 7 holds three whole frames and one spare
// byte, which is ignored. An enormous stated size is accepted as data up to the end of the file,
// while 8 stated bytes with 5 present are refused as cut short. ThreeChannels gets a matching
// block size of 6, so the channel count is what must be refused.
const std::vector<WavCase> kWavCases = {
    {"PlainMono", [](WavSpec&) {}, nullptr},
    {"Stereo44k", [](WavSpec& w) { w.channels = 2, w.rate = 44100; }, nullptr, 44100, 2, 2},
    {"SkipsUnknownOddChunk", [](WavSpec& w) { w.listChunkFirst = true; }, nullptr},
    {"ExtraByteAfterLastFrame", [](WavSpec& w) { w.dataSizeDelta = -1; }, nullptr, 22050, 1, 3},
    {"StreamedSizePlaceholder", [](WavSpec& w) { w.dataSizeDelta = 0x7FFFFF00; }, nullptr},
    {"NotRiff", [](WavSpec& w) { w.withFormat = w.withData = false, w.cutAtEnd = 10; }, "not a WAV file"},
    {"NoFormatChunk", [](WavSpec& w) { w.withFormat = false; }, "no format chunk"},
    {"NoDataChunk", [](WavSpec& w) { w.withData = false; }, "no data chunk"},
    {"FloatSamples", [](WavSpec& w) { w.formatTag = 3; }, "not PCM"},
    {"EightBit", [](WavSpec& w) { w.bits = 8; }, "8-bit"},
    {"ThreeChannels", [](WavSpec& w) { w.channels = 3; }, "3 channels"},
    {"RateOutOfRange", [](WavSpec& w) { w.rate = 5; }, "sample rate"},
    {"BadBlockSize", [](WavSpec& w) { w.blockAlign = 3; }, "block size"},
    {"CutShort", [](WavSpec& w) { w.cutAtEnd = 3; }, "cut short"},
    {"NoSamples", [](WavSpec& w) { w.samples.clear(); }, "no samples"},
};

class WavFiles : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavFiles, ReadOrRefusedWithReason) {
  const WavCase& c = GetParam();
  WavSpec spec;
  c.change(spec);
  Bytes bytes = spec.build();
  if (c.error == nullptr) {
    engine::PcmData pcm = engine::parseWav(bytes, "good.wav");
    EXPECT_EQ(pcm.rate, c.rate);
    EXPECT_EQ(pcm.channels, c.channels);
    EXPECT_EQ(pcm.frames(), c.frames);
    // The frame count alone would not show data read from the wrong place; the first sample proves
    // that reading began right after the data header.
    EXPECT_EQ(pcm.samples[0], 100);
    return;
  }
  try {
    engine::parseWav(bytes, "broken.wav");
    // FAIL returns from the test rather than throwing here, so the handler below does not swallow
    // it. Exceptions of another type are not caught and fail the case as well.
    FAIL() << "accepted";
  } catch (const engine::AudioError& e) {
    std::string what = e.what();
    // rfind from position 0 can match only at the start, so the message must begin with the name
    // given to parseWav.
    EXPECT_EQ(what.rfind("broken.wav: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.error), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WavFiles, ::testing::ValuesIn(kWavCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Wav, WrittenFileReadsBack) {
  // Holds both ends of the 16-bit range and the values around zero, where a slip in sign or
  // scaling would show. Six samples make three stereo frames.
  std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 12345};
  const test_support::ScratchDir dir("wav");
  const std::string path = (dir / "roundtrip.wav").string();
  engine::writeWavFile(path, samples, 48000, 2);
  engine::PcmData pcm = engine::readWavFile(path);
  EXPECT_EQ(pcm.rate, 48000);
  EXPECT_EQ(pcm.channels, 2);
  EXPECT_EQ(pcm.samples, samples);
}

// Loading converts to the recordings' own format once: stereo is mixed down, other rates are
// resampled, keeping the length in time and the level of a steady signal.
TEST(Wav, LoadConvertsToMono22k) {
  engine::PcmData pcm{44100, 2, {}};
  // Each step adds one stereo frame, left 1000 and right 3000, giving one second whose mono mix is
  // 2000.
  for (int i = 0; i < 44100; ++i) pcm.samples.insert(pcm.samples.end(), {1000, 3000});
  auto sound = engine::Sound::fromPcm("x", pcm);
  EXPECT_NEAR(static_cast<double>(sound->frames()), 22050, 1);
  // Taken from the middle, away from the edges where a resampler may lack neighbours.
  EXPECT_EQ(sound->samples()[sound->frames() / 2], 2000);

  // The opposite direction: one second at half the rate must double its frames and still hold -500
  // exactly.
  engine::PcmData low{11025, 1, std::vector<std::int16_t>(11025, -500)};
  auto up = engine::Sound::fromPcm("y", low);
  EXPECT_NEAR(static_cast<double>(up->frames()), 22050, 2);
  EXPECT_EQ(up->samples()[100], -500);
}

TEST(Wav, MissingFileIsAnErrorNamingIt) {
  try {
    engine::readWavFile("/nonexistent/folder/Nothing_Quillaby.wav");
    FAIL();
  } catch (const engine::AudioError& e) {
    EXPECT_NE(std::string(e.what()).find("Nothing_Quillaby.wav"), std::string::npos);
  }
}

class SoundFolder : public ::testing::Test {
 protected:
  void write(const std::string& name, const Bytes& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test loads the folder.
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  test_support::ScratchDir scratch{"sounds"};
  // Initialised from `scratch`, so it must stay declared after it.
  const fs::path dir = scratch.path();
};

TEST_F(SoundFolder, LoadsGoodFilesAndNamesTheBadOnes) {
  WavSpec good;
  write("ClickSound_Quillaby.wav", good.build());
  write("DropSound_Quillaby.wav", good.build());
  WavSpec bad;
  // Only the sample width is wrong, which makes this file a fault without stopping the others from
  // loading.
  bad.bits = 24;
  write("Broken_Quillaby.wav", bad.build());
  // A file that is not a WAV is passed over: it appears neither among the names nor among the
  // faults.
  write("notes.txt", {'h', 'i'});

  engine::SoundLibrary library;
  auto faults = library.loadFolder(dir.string());
  EXPECT_EQ(library.names(), (std::vector<std::string>{"ClickSound_Quillaby", "DropSound_Quillaby"}));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Broken_Quillaby.wav"), std::string::npos) << faults[0];
  // Two sounds of four samples at two bytes each are 16 bytes; the files already have the engine's
  // format, so conversion does not change their length.
  EXPECT_EQ(library.byteSize(), 2 * 4 * sizeof(std::int16_t));

  try {
    (void)library.get("TeacherLetsplay_Quillaby");
    FAIL();
  } catch (const engine::AudioError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("TeacherLetsplay_Quillaby"), std::string::npos) << what;
    EXPECT_NE(what.find(dir.string()), std::string::npos) << what;
  }
  // find answers an unknown name with null, where get throws an error naming both the sound and
  // the folder.
  EXPECT_EQ(library.find("TeacherLetsplay_Quillaby"), nullptr);
}

TEST_F(SoundFolder, MissingFolderIsAnError) {
  engine::SoundLibrary library;
  // A bad file only adds to the list of faults, but a folder that is not there throws.
  EXPECT_THROW(library.loadFolder((dir / "absent").string()), engine::AudioError);
}

}  // namespace
