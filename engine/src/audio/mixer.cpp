// The mixer: voices read their 22,050 Hz mono recordings with a 32.32 fixed-point position that
// steps by 22050 / output rate per output frame, interpolate linearly between neighbours (across
// the wrap when the sound repeats), and add up into a float buffer that the soft limiter turns
// into 16-bit samples, the same on every output channel (centre pan).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/audio.hpp"

namespace engine {

namespace detail {

struct Voice {
  std::shared_ptr<const Sound> sound;
  int repeats = 1;
  int repeatIndex = 0;
  std::uint64_t pos = 0;    // place in the recording, 32.32 fixed point
  float target = 1;         // the volume asked for
  float gain = 1;           // the volume now, gliding to target (or to 0 once stopped)
  int rampLeft = 0;         // output frames left of the glide
  bool stopped = false;     // ended by stop() or stopAll(); fades out, then is dropped
  bool ended = false;       // played all its repeats
  double frozenFrames = 0;  // position at the stop

  [[nodiscard]] double playedFrames() const {
    if (stopped) return frozenFrames;
    double n = static_cast<double>(sound->frames());
    if (ended) return n * repeats;
    return n * repeatIndex + static_cast<double>(pos) / 4294967296.0;
  }
  void glideTo(int rampFrames) { rampLeft = rampFrames; }
  void stop() {
    if (stopped) return;
    frozenFrames = playedFrames();
    stopped = true;
  }
};

struct MixerCore {
  mutable std::mutex mutex;
  std::vector<std::shared_ptr<Voice>> voices;  // sounding or fading out
  AudioFormat format;
  bool output = false;
  std::uint64_t step = 0;
  int rampFrames = 1;
  int maxChannels = Mixer::kDefaultMaxChannels;
  bool plain = false;  // mix with the plain loop
  std::function<void(const AudioEvent&)> observer;

  std::size_t soundingLocked() const {
    return static_cast<std::size_t>(
        std::count_if(voices.begin(), voices.end(), [](const auto& v) { return !v->stopped && !v->ended; }));
  }
  // Drops the voices that have played out or faded out after a stop.
  void dropSilent() {
    std::erase_if(voices, [](const auto& v) { return v->ended || (v->stopped && v->rampLeft == 0); });
  }
  // Calls the observer outside the lock, so that it may call the mixer.
  void notify(std::unique_lock<std::mutex>& lock, const AudioEvent& event) {
    auto fn = observer;
    lock.unlock();
    if (fn) fn(event);
  }
};

}  // namespace detail

namespace {

float clampVolume(double v) {
  if (!(v > 0)) return 0;  // also NaN
  return static_cast<float>(std::min(v, Mixer::kMaxVolume));
}

constexpr std::size_t kChunk = 512;
constexpr double kFixedOne = 4294967296.0;
constexpr float kKnee = 0.75f;  // the limiter leaves sums below this share of full scale alone

// One output frame of a voice's bookkeeping, as mixing does it: the volume glide (true when a
// stopped voice has faded out and ends here, before the frame) ...
inline bool glide(detail::Voice& v, float goal) {
  if (v.rampLeft > 0) {
    v.gain += (goal - v.gain) / static_cast<float>(v.rampLeft);
    --v.rampLeft;
    return false;
  }
  v.gain = goal;
  return v.stopped;
}

// ... and the step on through the recording `frames` output frames at once, across repeats. A
// sound shorter than one step wraps more than once in a frame; it still lands inside the
// recording.
inline void stepOn(detail::Voice& v, std::uint64_t end, std::uint64_t distance) {
  const std::uint64_t pos = v.pos + distance;
  if (pos < end) {
    v.pos = pos;
    return;
  }
  const std::uint64_t wraps = pos / end;
  if (wraps >= static_cast<std::uint64_t>(v.repeats - v.repeatIndex)) {
    v.repeatIndex = v.repeats;
    v.ended = true;
    v.pos = 0;
    return;
  }
  v.repeatIndex += static_cast<int>(wraps);
  v.pos = pos - wraps * end;
}

// Output frames from the voice's position until it reaches `limit` (0 when it is there already).
inline std::size_t framesUntil(const detail::Voice& v, std::uint64_t limit, std::uint64_t step) {
  if (v.pos >= limit) return 0;
  return static_cast<std::size_t>((limit - v.pos + step - 1) / step);
}

// Adds `n` frames of one voice into acc. Frames of a glide and the frame that reads the
// recording's last sample (its neighbour is the first one again, or silence) go one at a time;
// the stretches between them run in a loop with nothing but the arithmetic. The plain loop
// takes every frame one at a time.
void mixVoice(detail::Voice& v, float* acc, std::size_t n, std::uint64_t step, bool plain) {
  const std::int16_t* s = v.sound->samples().data();
  const std::size_t len = v.sound->frames();
  const std::uint64_t end = static_cast<std::uint64_t>(len) << 32;
  // A steady frame reads two neighbours inside the recording and does not reach its end.
  const std::uint64_t steadyLimit =
      std::min(static_cast<std::uint64_t>(len - 1) << 32, end > step ? end - step : 0);
  const float goal = v.stopped ? 0.0f : v.target;
  std::size_t i = 0;
  while (i < n && !v.ended) {
    if (v.rampLeft == 0 && !v.stopped && !plain) {
      // Steady: the gain stays at its goal up to the last sample.
      v.gain = goal;
      const std::size_t run = std::min(n - i, framesUntil(v, steadyLimit, step));
      const float gain = v.gain;
      std::uint64_t pos = v.pos;
      for (std::size_t k = 0; k < run; ++k) {
        const auto idx = static_cast<std::size_t>(pos >> 32);
        const float frac = static_cast<float>(pos & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        const float s0 = s[idx];
        const float s1 = s[idx + 1];
        acc[i + k] += (s0 + (s1 - s0) * frac) * gain;
        pos += step;
      }
      v.pos = pos;
      i += run;
      if (i >= n) return;
    }
    if (glide(v, goal)) return;  // faded out
    const auto idx = static_cast<std::size_t>(v.pos >> 32);
    const float frac = static_cast<float>(v.pos & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
    const float s0 = s[idx];
    const float s1 = idx + 1 < len ? s[idx + 1] : (v.repeatIndex + 1 < v.repeats ? s[0] : 0.0f);
    acc[i] += (s0 + (s1 - s0) * frac) * v.gain;
    stepOn(v, end, step);
    ++i;
  }
}

// Moves a voice on by `n` frames exactly as mixVoice does, without making a sample.
void advanceVoice(detail::Voice& v, std::size_t n, std::uint64_t step) {
  const std::uint64_t end = static_cast<std::uint64_t>(v.sound->frames()) << 32;
  const float goal = v.stopped ? 0.0f : v.target;
  std::size_t i = 0;
  for (; i < n && !v.ended && v.rampLeft > 0; ++i) {
    glide(v, goal);
    stepOn(v, end, step);
  }
  if (i >= n || v.ended || glide(v, goal)) return;
  stepOn(v, end, step * (n - i));
}

// The sum of the voices (1.0 is full scale) as 16-bit samples, on every output channel. Only a
// stretch whose peak reaches the knee goes through the limiter's curve, sample by sample. The
// plain loop limits and rounds every sample through the library's functions.
void writeOut(const float* acc, std::size_t n, std::int16_t* out, int channels, bool plain) {
  if (plain) {
    for (std::size_t i = 0; i < n; ++i) {
      const auto sample =
          static_cast<std::int16_t>(std::lround(Mixer::softClip(acc[i] * (1.0f / 32768.0f)) * 32767.0f));
      for (int c = 0; c < channels; ++c) *out++ = sample;
    }
    return;
  }
  float peak = 0;
  bool nan = false;
  for (std::size_t i = 0; i < n; ++i) {
    const float a = std::fabs(acc[i]);
    peak = a > peak ? a : peak;
    nan = nan || a != a;
  }
  const bool limit = nan || peak * (1.0f / 32768.0f) > kKnee;
  for (std::size_t i = 0; i < n; ++i) {
    float y = acc[i] * (1.0f / 32768.0f);
    if (limit) y = Mixer::softClip(y);
    // Rounded half away from zero, as lround does; t - r is exact at these magnitudes.
    const float t = y * 32767.0f;
    int r = static_cast<int>(t);
    const float rest = t - static_cast<float>(r);
    r += (rest >= 0.5f ? 1 : 0) - (rest <= -0.5f ? 1 : 0);
    const auto sample = static_cast<std::int16_t>(r);
    for (int c = 0; c < channels; ++c) out[i * static_cast<std::size_t>(channels) + c] = sample;
  }
}

}  // namespace

std::string toString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "play";
    case AudioEventKind::Stop:
      return "stop";
    case AudioEventKind::Volume:
      return "volume";
    case AudioEventKind::StopAll:
      return "stopAll";
  }
  return "?";
}

// ---- Channel ----

Channel::Channel(std::shared_ptr<detail::MixerCore> core, std::shared_ptr<detail::Voice> voice)
    : core_(std::move(core)), voice_(std::move(voice)) {}

double Channel::position() const {
  std::lock_guard lock(core_->mutex);
  return voice_->playedFrames() * 1000.0 / Sound::kRate;
}

double Channel::positionInRepeat() const {
  std::lock_guard lock(core_->mutex);
  double n = static_cast<double>(voice_->sound->frames());
  double played = voice_->playedFrames();
  double inRepeat = played - n * std::floor(played / n);
  if (played > 0 && inRepeat == 0 && (voice_->ended || voice_->stopped)) inRepeat = n;  // at the very end
  return inRepeat * 1000.0 / Sound::kRate;
}

double Channel::volume() const {
  std::lock_guard lock(core_->mutex);
  return voice_->target;
}

void Channel::setVolume(double volume) {
  std::unique_lock lock(core_->mutex);
  voice_->target = clampVolume(volume);
  voice_->glideTo(core_->rampFrames);
  core_->notify(lock, AudioEvent{0, AudioEventKind::Volume, voice_->sound->name(), voice_->target, 0});
}

void Channel::stop() {
  std::unique_lock lock(core_->mutex);
  if (voice_->stopped) return;
  voice_->stop();
  voice_->glideTo(core_->rampFrames);
  core_->notify(lock, AudioEvent{0, AudioEventKind::Stop, voice_->sound->name(), 0, 0});
}

bool Channel::playing() const {
  std::lock_guard lock(core_->mutex);
  return !voice_->stopped && !voice_->ended;
}

const std::string& Channel::soundName() const {
  return voice_->sound->name();
}

int Channel::repeats() const {
  return voice_->repeats;
}

// ---- Mixer ----

Mixer::Mixer() : core_(std::make_shared<detail::MixerCore>()) {}

Mixer::~Mixer() {
  // Channels the game still holds keep the core alive; they just stop sounding.
  std::lock_guard lock(core_->mutex);
  for (auto& v : core_->voices) v->stop();
  core_->voices.clear();
  core_->output = false;
  core_->observer = nullptr;
}

std::shared_ptr<Channel> Mixer::play(const std::string& soundName, int repeats, double volume) {
  return play(library_.get(soundName), repeats, volume);
}

std::shared_ptr<Channel> Mixer::play(std::shared_ptr<const Sound> sound, int repeats, double volume) {
  if (!sound) throw AudioError("Mixer::play: no sound");
  if (sound->frames() == 0) throw AudioError("sound '" + sound->name() + "' has no samples");
  std::unique_lock lock(core_->mutex);
  if (!core_->output) return nullptr;
  if (core_->soundingLocked() >= static_cast<std::size_t>(core_->maxChannels)) return nullptr;
  auto voice = std::make_shared<detail::Voice>();
  voice->sound = std::move(sound);
  voice->repeats = std::max(1, repeats);
  voice->target = voice->gain = clampVolume(volume);
  core_->voices.push_back(voice);
  std::shared_ptr<Channel> channel(new Channel(core_, voice));
  core_->notify(lock,
                AudioEvent{0, AudioEventKind::Play, voice->sound->name(), voice->target, voice->repeats});
  return channel;
}

void Mixer::stopAll() {
  std::unique_lock lock(core_->mutex);
  for (auto& v : core_->voices) {
    if (!v->stopped) {
      v->stop();
      v->glideTo(core_->rampFrames);
    }
  }
  core_->notify(lock, AudioEvent{0, AudioEventKind::StopAll, {}, 0, 0});
}

std::size_t Mixer::playingCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->soundingLocked();
}

void Mixer::setMaxChannels(int count) {
  std::lock_guard lock(core_->mutex);
  core_->maxChannels = std::max(1, count);
}

void Mixer::setObserver(std::function<void(const AudioEvent&)> observer) {
  std::lock_guard lock(core_->mutex);
  core_->observer = std::move(observer);
}

void Mixer::connectOutput(AudioFormat format) {
  if (format.rate < 1000 || format.rate > 384000 || format.channels < 1 || format.channels > 8)
    throw AudioError("audio output format " + std::to_string(format.rate) + " Hz x " +
                     std::to_string(format.channels) + " channels is not supported");
  std::lock_guard lock(core_->mutex);
  core_->format = format;
  core_->step = static_cast<std::uint64_t>(std::llround(kFixedOne * Sound::kRate / format.rate));
  core_->rampFrames = std::max(1, static_cast<int>(std::lround(format.rate * kRampMs / 1000.0)));
  core_->output = true;
}

void Mixer::disconnectOutput() {
  std::lock_guard lock(core_->mutex);
  core_->output = false;
}

bool Mixer::hasOutput() const {
  std::lock_guard lock(core_->mutex);
  return core_->output;
}

AudioFormat Mixer::format() const {
  std::lock_guard lock(core_->mutex);
  return core_->format;
}

float Mixer::softClip(float x) {
  const float a = std::fabs(x);
  if (!(a > kKnee)) return std::isnan(x) ? 0.0f : x;
  const float y = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return std::copysign(y, x);
}

void Mixer::render(std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(core_->mutex);
  const int channels = core_->format.channels;
  if (!core_->output) {
    std::memset(out, 0, frames * static_cast<std::size_t>(std::max(channels, 1)) * sizeof(std::int16_t));
    return;
  }
  std::array<float, kChunk> acc;
  std::size_t done = 0;
  while (done < frames) {
    std::size_t n = std::min(kChunk, frames - done);
    std::fill_n(acc.begin(), n, 0.0f);
    for (auto& v : core_->voices) mixVoice(*v, acc.data(), n, core_->step, core_->plain);
    core_->dropSilent();
    writeOut(acc.data(), n, out + done * static_cast<std::size_t>(channels), channels, core_->plain);
    done += n;
  }
}

void Mixer::setPlainLoop(bool plain) {
  std::lock_guard lock(core_->mutex);
  core_->plain = plain;
}

void Mixer::advance(std::size_t frames) {
  std::lock_guard lock(core_->mutex);
  if (!core_->output) return;
  // In pieces, so that a voice's fixed-point distance stays far from overflowing.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  for (std::size_t done = 0; done < frames; done += kPiece) {
    for (auto& v : core_->voices) advanceVoice(*v, std::min(kPiece, frames - done), core_->step);
  }
  core_->dropSilent();
}

}  // namespace engine
