// The SDL driver without any sound card: SDL's "dummy" output (a thread that pulls the mixer
// like a device would) and an audio driver that does not exist (the open fails: the game runs
// silent). No test opens a real device.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/sdl/audio_device.hpp"

namespace {

std::shared_ptr<const engine::Sound> hum() {
  return std::make_shared<const engine::Sound>("hum", std::vector<std::int16_t>(engine::Sound::kRate, 4000));
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilent) {
  ::setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
  engine::Mixer mixer;
  engine::SdlAudioDriver driver(mixer);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(driver.open());
  std::string said = ::testing::internal::GetCapturedStderr();
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(driver.isOpen());
  EXPECT_FALSE(driver.lastError().empty());
  EXPECT_NE(said.find("without sound"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, not more: " << said;
  EXPECT_FALSE(mixer.hasOutput());
  EXPECT_EQ(mixer.play(hum()), nullptr);
}

TEST(SdlAudio, DeviceCallbackPullsTheMixer) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Mixer mixer;
  engine::SdlAudioDriver driver(mixer);
  bool opened = driver.open(512);
  ::unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(opened) << driver.lastError();
  EXPECT_TRUE(mixer.hasOutput());
  EXPECT_EQ(mixer.format().channels, 2);
  auto channel = mixer.play(hum());
  ASSERT_NE(channel, nullptr);
  // The device's thread mixes on its own: the play position moves without any pull of ours. How
  // soon is the system's affair (a busy machine may leave that thread waiting a long while), so
  // the test waits as long as it takes; a thread that never pulls is ended by ctest's timeout.
  while (channel->position() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_GT(channel->position(), 0);
  driver.close();
  EXPECT_FALSE(mixer.hasOutput());
  EXPECT_EQ(mixer.play(hum()), nullptr);
}

}  // namespace
