// The system's audio device through SDL. The device's callback runs on SDL's audio thread and
// pulls the mixer, which takes its own lock.

#include "engine/sdl/audio_device.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// Without a sound card, ALSA's library (which SDL loads) writes a screenful of complaints to
// stderr before the open fails. We say what happened in one line of our own, so while opening
// its messages are silenced (when the library is there at all); afterwards they are as before.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

class AlsaHush {
 public:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  AlsaHush() {
    lib_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (lib_ == nullptr) lib_ = dlopen("libasound.so.2", RTLD_LAZY);
    if (lib_ != nullptr) set_ = reinterpret_cast<int (*)(Handler)>(dlsym(lib_, "snd_lib_error_set_handler"));
    if (set_ != nullptr) set_(&quietAlsa);
  }
  ~AlsaHush() {
    if (set_ != nullptr) set_(nullptr);  // ALSA's own printing again
    if (lib_ != nullptr) dlclose(lib_);
  }
  AlsaHush(const AlsaHush&) = delete;
  AlsaHush& operator=(const AlsaHush&) = delete;

 private:
  void* lib_ = nullptr;
  int (*set_)(Handler) = nullptr;
};

}  // namespace

struct SdlAudioDriver::Device {
  SDL_AudioDeviceID id = 0;
  AudioFormat format;
  int bufferFrames = 0;
  Mixer* mixer = nullptr;
  bool subsystemStarted = false;
  std::function<void(std::span<const std::int16_t>)> monitor;  // changed under the device's lock

  static void callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<Device*>(user);
    const std::size_t channels = static_cast<std::size_t>(self->format.channels);
    const std::size_t frames = static_cast<std::size_t>(len) / (sizeof(std::int16_t) * channels);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    self->mixer->render(out, frames);
    if (self->monitor) self->monitor(std::span<const std::int16_t>(out, frames * channels));
  }
};

SdlAudioDriver::SdlAudioDriver(Mixer& mixer) : mixer_(mixer) {}

SdlAudioDriver::~SdlAudioDriver() {
  close();
}

bool SdlAudioDriver::open(int bufferFrames) {
  close();
  lastError_.clear();
  auto device = std::make_unique<Device>();
  device->mixer = &mixer_;
  device->monitor = monitor_;

  auto failWith = [&](const std::string& why) {
    lastError_ = why;
    std::fprintf(stderr, "quillaby: no audio device (%s); the game runs without sound\n", why.c_str());
    if (device->subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };

  AlsaHush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return failWith(SDL_GetError());
  device->subsystemStarted = true;

  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(std::clamp(bufferFrames, 128, 8192));
  want.callback = &Device::callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // The sample format and channel count are ours (SDL converts if it must); the rate may be the
  // device's own, the mixer follows it.
  device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->id == 0) return failWith(SDL_GetError());
  device->format = AudioFormat{have.freq, have.channels};
  device->bufferFrames = have.samples;
  try {
    mixer_.connectOutput(device->format);
  } catch (const AudioError& e) {
    SDL_CloseAudioDevice(device->id);
    return failWith(e.what());
  }
  device_ = std::move(device);
  SDL_PauseAudioDevice(device_->id, 0);
  return true;
}

void SdlAudioDriver::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_->id);  // waits for a callback that is running
  mixer_.disconnectOutput();
  if (device_->subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_.reset();
}

bool SdlAudioDriver::isOpen() const {
  return device_ != nullptr;
}

AudioFormat SdlAudioDriver::format() const {
  return device_ ? device_->format : AudioFormat{};
}

int SdlAudioDriver::bufferFrames() const {
  return device_ ? device_->bufferFrames : 0;
}

void SdlAudioDriver::setMonitor(std::function<void(std::span<const std::int16_t>)> monitor) {
  monitor_ = std::move(monitor);
  if (!device_) return;
  SDL_LockAudioDevice(device_->id);
  device_->monitor = monitor_;
  SDL_UnlockAudioDevice(device_->id);
}

}  // namespace engine
