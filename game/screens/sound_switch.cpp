/*
 * Keeps a two-faced switch, the volume of its sound category and the run's flag in step. The
 * wiring names the two faces, the flag and the volume setter, so one tap handler serves both music
 * and effects. The flag sets the face at construction, and each accepted tap then writes the flag.
 */
#include "game/screens/sound_switch.hpp"

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"

void SoundSwitch_Quillaby::constructed() {
  // Both faces are still.
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { stop(); });
  gotoAndStop(*wiring_.off ? 2 : 1);
  setButtonMode(true);
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
}

void SoundSwitch_Quillaby::onTap(engine::Event& event) {
  const std::string& name = event.targetName();
  // For the music switch, a tap on s1 gives true: frame 2, volume 0, musicOff set. A tap on s2
  // gives false: frame 1, volume 80, musicOff cleared. Any other name changes nothing.
  const bool switchOff = name == wiring_.onFace;
  if (!switchOff && name != wiring_.offFace) return;
  gotoAndStop(switchOff ? 2 : 1);
  if (Quillaby::soundController) {
    (Quillaby::soundController.get()->*wiring_.setVolume)(switchOff ? 0 : kOnVolume);
  } else {
    // The face has already changed and the flag is still written below, so the choice is kept
    // without a sound controller.
    engine::runtime().reportErrorOnce("menus.switch.noSoundController",
                                      symbolName() +
                                          ": there is no sound controller to set the volume of; "
                                          "only the switch changes");
  }
  *wiring_.off = switchOff;
}

SoundSymbol_Quillaby::SoundSymbol_Quillaby()
    : SoundSwitch_Quillaby({"s1", "s2", &Quillaby::musicOff, &SoundController_Quillaby::setMusicVolume}) {}

engine::ClassUses SoundSymbol_Quillaby::uses() {
  return {{.path = "s1", .frame = 1}, {.path = "s2", .frame = 2}};
}

SoundSymbol1_Quillaby::SoundSymbol1_Quillaby()
    : SoundSwitch_Quillaby({"s3", "s4", &Quillaby::soundOff, &SoundController_Quillaby::setSoundVolume}) {}

engine::ClassUses SoundSymbol1_Quillaby::uses() {
  return {{.path = "s3", .frame = 1}, {.path = "s4", .frame = 2}};
}
