#pragma once
// The characters of a main scene and the vocabulary every main scene shares for them: the letter
// that ends their state names, their need and mood counters, the tables their moods follow (while
// they wait, and on a wrong drop), the stoppers of their looping mood sounds, and the mood keys
// with the sounds they play. A scene gives its own tables through MainScene::Params
// (main_scene.hpp), built from the helpers at the end of this file where it behaves as usual.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "levels/play_scene.hpp"  // EffectKey

class MainScene;

// The six characters, by the letter that ends their state names.
// H Pomsy, K Wendo, J Ruffo, M Dalla, A Oriko, T the teacher.
enum class Who { H, K, J, M, A, T };
constexpr std::array<Who, 6> kEveryone = {Who::H, Who::K, Who::J, Who::M, Who::A, Who::T};
char letterOf(Who w);
Who whoOf(char letter);
constexpr std::size_t indexOf(Who w) {
  return static_cast<std::size_t>(w);
}

// One character's need and mood counters (the nextActionX, isWaitingX ... fields).
struct CharacterState {
  std::string nextAction;   // the need last raised; kept after it is met
  bool isWaiting = true;    // true: no open need
  bool showBubble = false;  // a bubble has been requested
  int bubbleCnt = 0;        // frames of the bubble delay
  int waitingTime = 0;      // the impatience counter
  int loopCnt = 0;          // passes of an animation, or a scene countdown
};

// One step of a mood table: a figure at `from` goes to `to` and plays the effect `key`.
struct MoodStep {
  std::string from;     // the label it stands at; with `within`, a part of that label
  std::string to;       // the label it goes to; "" moves it one frame on
  std::string key;      // the effect key it plays; "" is silent
  bool within = false;  // `from` is a part of the label ("ExpNormal" in "pomsyExpNormal")
  // The step counts only while this holds; empty: always.
  std::function<bool(const MainScene&)> when;
};
// The first step whose `from` (and `when`) matches acts; a label that none matches stays.
using MoodTable = std::vector<MoodStep>;

// A character as a main scene casts it.
struct Character {
  std::string placement;  // the instance init makes the character's current figure ("": none)
  int period = 60;        // running frames between two impatience steps
  MoodTable impatience;   // its step while its need is open and the period has passed
  MoodTable penalty;      // its step on a wrong drop while its need is open
};

// A looping mood sound that goes on only while the figure's label calls for it.
struct LoopSound {
  int sound;
  std::vector<std::string> keepWhile;  // parts of the label that keep it going
  std::string viaKey;                  // stopped through this effect key ("stopSob"), else directly
};
// The mood sounds of one character, stopped on every running frame when its figure's label no
// longer calls for them, and all of them while one of the named images is carried.
struct LoopStopper {
  Who who;
  std::vector<std::string> whileCarried;
  std::vector<LoopSound> sounds;
};

// A sound stopped through an effect key (`key`), or directly (`sound`).
struct SoundStop {
  std::string key;
  int sound = -1;
};

// ---------------------------------------------------------------- what every main scene shares

namespace moods {

// A character's watch, tense, sob and laugh keys ("watch" for Pomsy, "kWatch" for Wendo ...);
// the teacher's are empty: her moods are silent.
struct Keys {
  std::string watch, tense, sob, laugh;
};
Keys keysOf(Who w);

// The mood keys of the five children (watch, tense, sob and laugh each) and the three stop keys
// ("stopSob", "stopLaugh", "stopTalk"), with their sounds.
std::map<std::string, EffectKey> effects();

// normal -> watch -> tense -> sobbing -> tense ..., with the character's keys.
MoodTable fourMoods(Who w);
// normal -> watch (its watch key), watch -> normal (silently).
MoodTable watchOnly(Who w);
// normal -> tense, normal2 -> tense2, silently, and nothing further (the teacher).
MoodTable silent();
// A wrong drop: normal or watch -> tense, tense -> sobbing, with the character's keys.
MoodTable penalty(Who w);

// Steps put before a table's own: `extra` first, then `table`.
MoodTable before(MoodTable extra, const MoodTable& table);

}  // namespace moods
