/*
 * Turns sound ids into plays on the engine's mixer. Calls that take an id check it before they
 * touch the object filed under it. A play hands the category's transform to that object, which
 * scales it by its own factor and asks the mixer for a channel. The object answers whether a play
 * started or a channel was dropped, and the controller traces a play or stop only then. The two
 * current indexes start at -1 and survive a stop, and later calls go by them.
 */
#include "sound/sound_controller.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/audio.hpp"
#include "engine/runtime.hpp"

namespace {

// %g drops trailing zeros, so 0.6 gives "0.6" and full volume gives "1".
std::string volumeText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// ---------------------------------------------------------------- the catalogue as data

const std::array<SoundController_Quillaby::Entry, SoundController_Quillaby::kMusicCount>
    SoundController_Quillaby::kMusics = {{
#define QUILLABY_MUSIC(id, constant, assetClass, factor) {id, #constant, #assetClass, factor, true},
#include "sound/catalogue.def"
#undef QUILLABY_MUSIC
    }};

// The catalogue must hold exactly kSoundCount effect rows: more do not compile, and fewer leave
// entries whose name pointers are null.
const std::array<SoundController_Quillaby::Entry, SoundController_Quillaby::kSoundCount>
    SoundController_Quillaby::kSounds = {{
#define QUILLABY_SOUND(id, constant, assetClass, factor, loops) {id, #constant, #assetClass, factor, loops},
#include "sound/catalogue.def"
#undef QUILLABY_SOUND
    }};

// ---------------------------------------------------------------- CustomSound

CustomSound::CustomSound(std::string constant, std::string assetClass,
                         std::shared_ptr<const engine::Sound> recording, engine::Mixer* mixer)
    : constant_(std::move(constant)),
      assetClass_(std::move(assetClass)),
      recording_(std::move(recording)),
      mixer_(mixer) {}

bool CustomSound::loopUnderWay() const {
  // The play position is 0 until the mixer has sounded the first samples: a loop played twice
  // within one tick is started again by the second call, and only one play remains.
  return isLooping && _channel && _channel->playing() && _channel->position() != 0;
}

bool CustomSound::playSound(const SoundTransform& st) {
  // Returns before the transform is touched, so a new volume in st does not reach a running loop;
  // setVolume does that.
  if (loopUnderWay()) return false;
  if (!_transform) _transform = SoundTransform{1, 0};
  _transform->volume = st.volume * customVolumeMax;  // not limited to 1: the mixer honours it
  if (_channel) _channel->stop();
  _channel.reset();
  // Without a mixer or a recording the channel stays null and the result is false.
  if (mixer_ && recording_) _channel = mixer_->play(recording_, isLooping ? 9999 : 1, _transform->volume);
  return _channel != nullptr;
}

// A one-shot that has run out keeps its channel until the next stop or play, so true does not mean
// it was still audible.
bool CustomSound::stopSound() {
  if (!_channel) return false;
  _channel->stop();
  _channel.reset();
  return true;
}

// With a factor of 0.5, 60 gives 0.3, the same as playSound gets from a transform volume of 0.6.
// _transform is left alone, since a new play sets its volume afresh.
void CustomSound::setVolume(double v) {
  if (_channel) _channel->setVolume(v * customVolumeMax / 100.0);
}

// ---------------------------------------------------------------- the controller

SoundController_Quillaby::SoundController_Quillaby() {
  // Objects are filed by e.id, not by row order, so the ids must run from 0 without gaps or
  // repeats; a gap would leave a null pointer for music() or sound() to dereference.
  for (const auto& e : kMusics) musics[static_cast<std::size_t>(e.id)] = createObject(e, true);
  for (const auto& e : kSounds) sounds[static_cast<std::size_t>(e.id)] = createObject(e, false);
}

SoundController_Quillaby::~SoundController_Quillaby() = default;

// The object is made even without a runtime, mixer or recording, so lookups by id still work and
// its plays just return false.
std::unique_ptr<CustomSound> SoundController_Quillaby::createObject(const Entry& e, bool isMusic) {
  engine::Mixer* mixer = engine::Runtime::exists() ? engine::runtime().mixer() : nullptr;
  std::shared_ptr<const engine::Sound> recording;
  if (mixer) {
    recording = mixer->library().find(e.assetClass);
    if (!recording) {
      engine::runtime().reportError(std::string("sound ") + e.constant + ": no recording " + e.assetClass +
                                    ".wav among the loaded sounds; it stays silent");
    }
  }
  auto object = std::make_unique<CustomSound>(e.constant, e.assetClass, recording, mixer);
  object->setCustomVolume(e.factor);
  if (isMusic || e.loops) object->setLoop(true);
  return object;
}

bool SoundController_Quillaby::validSound(int id) const {
  if (id >= 0 && id < kSoundCount) return true;
  engine::runtime().reportError("sound controller: no sound with id " + std::to_string(id));
  return false;
}

bool SoundController_Quillaby::validMusic(int id) const {
  if (id >= 0 && id < kMusicCount) return true;
  engine::runtime().reportError("sound controller: no music with id " + std::to_string(id));
  return false;
}

void SoundController_Quillaby::playSound(int id) {
  if (!validSound(id)) return;
  // Recorded even if nothing new starts, as with a loop already under way.
  currentSoundIndex_ = id;
  CustomSound& s = sound(id);
  if (s.playSound(_soundTransform)) {
    engine::runtime().trace("sound " + s.constant() + " play " +
                            volumeText(_soundTransform.volume * s.customVolumeMax));
  }
}

void SoundController_Quillaby::stopSound(int id) {
  if (!validSound(id)) return;
  CustomSound& s = sound(id);
  if (s.stopSound()) engine::runtime().trace("sound " + s.constant() + " stop");
}

// Asking for the music that is already playing changes nothing, as both start conditions fail. A
// different id stops the old music first, so the two do not overlap.
void SoundController_Quillaby::playMusic(int id) {
  if (!validMusic(id)) return;
  if (currentMusicIndex_ != -1 && currentMusicIndex_ != id) {
    CustomSound& old = music(currentMusicIndex_);
    if (old.stopSound()) engine::runtime().trace("music " + old.constant() + " stop");
  }
  CustomSound& m = music(id);
  bool started = false;
  if (id != currentMusicIndex_) started = m.playSound(_musicTransform);
  // The same id after its music was stopped (or got no channel) starts it again.
  if (!m.holdsChannel() || !m.channel()->playing()) started = m.playSound(_musicTransform);
  // Stored only now, because the checks above compare with the previous id.
  currentMusicIndex_ = id;
  if (started) {
    engine::runtime().trace("music " + m.constant() + " play " +
                            volumeText(_musicTransform.volume * m.customVolumeMax));
  }
}

// The index is kept, so playMusic with the same id finds no channel and starts the music again.
void SoundController_Quillaby::stopCurrentMusic() {
  if (currentMusicIndex_ == -1) return;
  CustomSound& m = music(currentMusicIndex_);
  if (m.stopSound()) engine::runtime().trace("music " + m.constant() + " stop");
}

// Reaches only the effect asked for last; others that are sounding go on.
void SoundController_Quillaby::stopCurrentSound() {
  if (currentSoundIndex_ == -1) return;
  stopSound(currentSoundIndex_);
}

void SoundController_Quillaby::stopAllSoundEffects() {
  for (auto& s : sounds) {
    if (s->stopSound()) engine::runtime().trace("sound " + s->constant() + " stop");
  }
}

void SoundController_Quillaby::stopAllMusics() {
  for (auto& m : musics) {
    if (m->stopSound()) engine::runtime().trace("music " + m->constant() + " stop");
  }
}

void SoundController_Quillaby::setMusicVolume(int v) {
  // 150 becomes 100 and is stored as 1.0, while -5 becomes 0.
  v = std::clamp(v, 0, 100);
  _musicTransform.volume = v / 100.0;
  if (currentMusicIndex_ != -1) music(currentMusicIndex_).setVolume(v);
  engine::runtime().trace("volume music " + volumeText(_musicTransform.volume));
}

void SoundController_Quillaby::setSoundVolume(int v) {
  v = std::max(v, 0);  // no upper limit: 150 gives effects at 1.5
  _soundTransform.volume = v / 100.0;
  // Several effects can sound together, so each object is told, and those without a channel ignore
  // it. At -1 no effect has been asked for yet, and the stored volume serves the first play.
  if (currentSoundIndex_ != -1) {
    for (auto& s : sounds) s->setVolume(v);
  }
  engine::runtime().trace("volume effects " + volumeText(_soundTransform.volume));
}
