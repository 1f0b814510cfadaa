#pragma once
// The two sound switches of the settings: the music switch `SoundSymbol_Quillaby` (children
// `s1` on its "on" face, frame 1, and `s2` on its "off" face, frame 2) and the effects switch
// `SoundSymbol1_Quillaby` (`s3` and `s4`). Each shows the run's switch (Quillaby::musicOff or
// soundOff) when it is made, listens for taps on itself, and shows the hand cursor. Tapping the
// "on" face switches off: the volume goes to 0 and the flag is set; tapping the "off" face sets
// the volume to 80 and clears the flag. The sound itself plays on, silent while off.

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "sound/sound_controller.hpp"

class SoundSwitch_Quillaby : public engine::MovieClip {
 public:
  // The volume of a category switched on from the settings.
  static constexpr int kOnVolume = 80;

 protected:
  struct Wiring {
    const char* onFace;   // the child shown while on; tapping it switches off
    const char* offFace;  // the child shown while off; tapping it switches on
    bool* off;            // the run's switch
    void (SoundController_Quillaby::*setVolume)(int);
  };
  explicit SoundSwitch_Quillaby(Wiring wiring) : wiring_(wiring) {}
  void constructed() override;

 private:
  void onTap(engine::Event& event);
  Wiring wiring_;
};

class SoundSymbol_Quillaby : public SoundSwitch_Quillaby {
 public:
  SoundSymbol_Quillaby();
  static engine::ClassUses uses();
};

class SoundSymbol1_Quillaby : public SoundSwitch_Quillaby {
 public:
  SoundSymbol1_Quillaby();
  static engine::ClassUses uses();
};
