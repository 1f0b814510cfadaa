/*
 * Ties the six characters to their letters, their mood sound keys and the step tables their moods
 * follow. The key strings start in keysOf: fourMoods, watchOnly and penalty copy them into their
 * steps, and effects maps the same strings to sounds, so a key changed in one place must change in
 * the other. Tables and maps are built anew on each call, so a scene can alter its own copy
 * freely.
 */
#include "levels/characters.hpp"

#include "sound/sound_controller.hpp"

using SC = SoundController_Quillaby;

char letterOf(Who w) {
  // The string follows the order of Who, so the two must change together: Who::J has index 2 and
  // gives 'J'.
  return "HKJMAT"[indexOf(w)];
}

Who whoOf(char letter) {
  switch (letter) {
    case 'H':
      return Who::H;
    case 'K':
      return Who::K;
    case 'J':
      return Who::J;
    case 'M':
      return Who::M;
    case 'A':
      return Who::A;
    // Not only 'T' but every letter other than H, K, J, M and A ends up as the teacher.
    default:
      return Who::T;
  }
}

namespace moods {

Keys keysOf(Who w) {
  switch (w) {
    case Who::H:
      return {"watch", "tense", "sob", "laugh"};
    case Who::K:
      return {"kWatch", "kTense", "kSob", "kLaugh"};
    case Who::J:
      return {"jWatch", "jTense", "jSob", "jLaugh"};
    case Who::M:
      return {"mWatch", "mTense", "mSob", "mLaugh"};
    case Who::A:
      return {"aWatch", "aTense", "aSob", "aLaugh"};
    case Who::T:
      break;
  }
  return {};
}

std::map<std::string, EffectKey> effects() {
  return {
      {"watch", {SC::SOUND_WATCH}},
      {"tense", {SC::SOUND_TENSED}},
      {"sob", {SC::SOUND_SOB}},
      {"laugh", {SC::SOUND_LAUGH}},
      {"kWatch", {SC::SOUND_WATCHK}},
      {"kTense", {SC::SOUND_TENSEDK}},
      {"kSob", {SC::SOUND_SOBK}},
      {"kLaugh", {SC::SOUND_LAUGHK}},
      {"jWatch", {SC::SOUND_WATCHJ}},
      {"jTense", {SC::SOUND_TENSEDJ}},
      {"jSob", {SC::SOUND_SOBJ}},
      {"jLaugh", {SC::SOUND_LAUGHJ}},
      {"mWatch", {SC::SOUND_WATCHM}},
      {"mTense", {SC::SOUND_TENSEDM}},
      {"mSob", {SC::SOUND_SOBM}},
      {"mLaugh", {SC::SOUND_LAUGHM}},
      {"aWatch", {SC::SOUND_WATCHA}},
      {"aTense", {SC::SOUND_TENSEDA}},
      {"aSob", {SC::SOUND_SOBA}},
      {"aLaugh", {SC::SOUND_LAUGHA}},
      {"stopSob", {SC::SOUND_SOB, true}},
      {"stopLaugh", {SC::SOUND_LAUGH, true}},
      {"stopTalk", {SC::SOUND_TALK, true}},
  };
}

MoodTable fourMoods(Who w) {
  const Keys k = keysOf(w);
  return {{"normal", "watch", k.watch},
          {"watch", "tense", k.tense},
          {"tense", "sobbing", k.sob},
          {"sobbing", "tense", k.tense}};
}

MoodTable watchOnly(Who w) {
  return {{"normal", "watch", keysOf(w).watch}, {"watch", "normal", ""}};
}

MoodTable silent() {
  return {{"normal", "tense", ""}, {"normal2", "tense2", ""}};
}

// Repeated wrong drops climb one step at a time: for Who::K, "normal" goes to "tense" with
// "kTense", then to "sobbing" with "kSob". No step starts at "sobbing", so the figure stays there.
MoodTable penalty(Who w) {
  const Keys k = keysOf(w);
  return {{"normal", "tense", k.tense}, {"watch", "tense", k.tense}, {"tense", "sobbing", k.sob}};
}

// The first matching step acts, so a step in `extra` for "normal" overrides the one in `table`.
MoodTable before(MoodTable extra, const MoodTable& table) {
  extra.insert(extra.end(), table.begin(), table.end());
  return extra;
}

}  // namespace moods
