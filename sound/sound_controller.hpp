#pragma once
// All music and sound effects of the game go through one SoundController_Quillaby. Every sound
// of the catalogue (catalogue.def) is one CustomSound object, made when the controller is built;
// afterwards the controller plays, stops and sets the volume of sounds by their ids, the
// MUSIC_* (0-9) and SOUND_* (0-182) constants.
//
// Sounds fall into two categories, music and effects, each with one volume (a fraction of full
// volume, 0.6 at first). At most one music plays at a time. A category is switched off by its
// volume going to 0: sounds keep playing silently and are heard again, where they have got to,
// when the volume comes back.

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Channel;
class Mixer;
class Sound;
}  // namespace engine

// The volume (and pan, always centre) a sound is played with.
struct SoundTransform {
  double volume = 1;
  double pan = 0;
};

// One sound of the catalogue: its recording, volume factor and loop flag, and the channel of
// its latest play.
class CustomSound {
 public:
  CustomSound(std::string constant, std::string assetClass, std::shared_ptr<const engine::Sound> recording,
              engine::Mixer* mixer);

  void setCustomVolume(double v = 1) { customVolumeMax = v; }
  void setLoop(bool loop) { isLooping = loop; }
  // Plays at st's volume times the factor: a one-shot starts again from its beginning, a loop
  // that is already under way plays on untouched. Returns whether a new play started.
  bool playSound(const SoundTransform& st);
  // Stops and drops the channel; returns whether there was one.
  bool stopSound();
  // v is a percentage: the channel, if any, sounds at v x factor / 100 at once.
  void setVolume(double v);

  [[nodiscard]] bool holdsChannel() const { return _channel != nullptr; }
  [[nodiscard]] const std::shared_ptr<engine::Channel>& channel() const { return _channel; }
  [[nodiscard]] const std::string& constant() const { return constant_; }
  [[nodiscard]] const std::string& assetClass() const { return assetClass_; }

  bool isLooping = false;
  double customVolumeMax = 1;

 private:
  // A loop's channel that is still sounding (not stopped by anything else in the meantime).
  [[nodiscard]] bool loopUnderWay() const;

  std::string constant_;
  std::string assetClass_;
  std::shared_ptr<const engine::Sound> recording_;
  engine::Mixer* mixer_;
  std::shared_ptr<engine::Channel> _channel;
  std::optional<SoundTransform> _transform;
};

class SoundController_Quillaby {
 public:
#define QUILLABY_MUSIC(id, constant, assetClass, factor) static constexpr int constant = id;
#define QUILLABY_SOUND(id, constant, assetClass, factor, loops) static constexpr int constant = id;
#include "sound/catalogue.def"
#undef QUILLABY_MUSIC
#undef QUILLABY_SOUND

  static constexpr int kMusicCount = 10;
  static constexpr int kSoundCount = 183;

  struct Entry {
    int id;
    const char* constant;
    const char* assetClass;
    double factor;
    bool loops;
  };
  static const std::array<Entry, kMusicCount> kMusics;
  static const std::array<Entry, kSoundCount> kSounds;

  // Makes all 193 sound objects, bound to the runtime mixer's recordings. A recording that is
  // missing is reported once, by asset class, and that sound stays silent.
  SoundController_Quillaby();
  ~SoundController_Quillaby();

  void playSound(int id);
  void stopSound(int id);
  void playMusic(int id);
  void stopCurrentMusic();
  void stopCurrentSound();
  void stopAllSoundEffects();
  void stopAllMusics();
  void setMusicVolume(int v);
  void setSoundVolume(int v);

  [[nodiscard]] double musicVolume() const {
    return _musicTransform.volume;
  }
  [[nodiscard]] double soundVolume() const {
    return _soundTransform.volume;
  }
  [[nodiscard]] int currentMusicIndex() const {
    return currentMusicIndex_;
  }
  [[nodiscard]] int currentSoundIndex() const {
    return currentSoundIndex_;
  }
  [[nodiscard]] CustomSound& sound(int id) {
    return *sounds.at(static_cast<std::size_t>(id));
  }
  [[nodiscard]] CustomSound& music(int id) {
    return *musics.at(static_cast<std::size_t>(id));
  }

 private:
  std::unique_ptr<CustomSound> createObject(const Entry& e, bool isMusic);
  [[nodiscard]] bool validSound(int id) const;
  [[nodiscard]] bool validMusic(int id) const;

  std::array<std::unique_ptr<CustomSound>, kSoundCount> sounds;
  std::array<std::unique_ptr<CustomSound>, kMusicCount> musics;
  SoundTransform _soundTransform{0.6, 0};
  SoundTransform _musicTransform{0.6, 0};
  int currentSoundIndex_ = -1;
  int currentMusicIndex_ = -1;
};
