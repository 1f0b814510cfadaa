#include "game/screens/pause_screen.hpp"

#include "engine/runtime.hpp"
#include "game/screens/menu_support.hpp"

using Sounds = SoundController_Quillaby;

engine::ClassUses PauseScreen_Quillaby::uses() {
  return {{.path = "btnPlay"},           {.path = "BtnHome"},           {.path = "soundBn.s1"},
          {.path = "soundBn.s2"},        {.path = "soundBnEffects.s3"}, {.path = "soundBnEffects.s4"},
          {.path = "circleLogo.btnLogo"}};
}

void PauseScreen_Quillaby::constructed() {
  stop();
  // The switches stand still at the face of the run's switches from the start.
  showFace(soundBn, Quillaby::musicOff ? kOffFace : kOnFace);
  showFace(soundBnEffects, Quillaby::soundOff ? kOffFace : kOnFace);
}

void PauseScreen_Quillaby::init() {
  engine::runtime().platform().setSystemCursorVisible(false);
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  showFace(soundBn, Quillaby::musicOff ? kOffFace : kOnFace);
  showFace(soundBnEffects, Quillaby::soundOff ? kOffFace : kOnFace);
  menus::markButtons(*this, {"btnPlay", "BtnHome"});
}

void PauseScreen_Quillaby::remove() {
  removeEventListener(engine::EventType::Click, {this});
}

void PauseScreen_Quillaby::showFace(const engine::Element<engine::MovieClip>& toggle, int face) {
  if (auto clip = toggle.find()) {
    clip->gotoAndStop(face);
  } else {
    engine::runtime().reportError(engine::missingElementMessage(*this, toggle.path()) +
                                  "; that sound switch cannot be shown");
  }
}

void PauseScreen_Quillaby::onTap(engine::Event& event) {
  const std::string& name = event.targetName();
  // The switches play nothing: music and effects are silent while paused anyway.
  if (name == "s1") {
    showFace(soundBn, kOffFace);
    Quillaby::musicOff = true;
  } else if (name == "s2") {
    showFace(soundBn, kOnFace);
    Quillaby::musicOff = false;
  } else if (name == "s3") {
    showFace(soundBnEffects, kOffFace);
    Quillaby::soundOff = true;
  } else if (name == "s4") {
    showFace(soundBnEffects, kOnFace);
    Quillaby::soundOff = false;
  } else if (name == "btnPlay") {
    if (!Quillaby::Paused) return;
    if (Quillaby* q = menus::controllerOf(*this, name)) q->unpauseGame();  // sounds the selection itself
  } else if (name == "BtnHome") {
    if (!Quillaby::Paused) return;
    Quillaby* q = menus::controllerOf(*this, name);
    if (!q) return;
    remove();
    Quillaby::pauseHome = true;
    q->unpauseGame();                           // and on to the title screen, which stops every effect...
    menus::playSound(Sounds::SOUND_SELECTION);  // ...so the selection sounds again after it
  }
}
