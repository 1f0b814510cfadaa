#include "game/clips/shared_clips.hpp"

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "links/url_handler.hpp"

using Sounds = SoundController_Quillaby;

namespace clips {

void playSound(int id) {
  if (!Quillaby::soundController) {
    engine::runtime().reportErrorOnce("clips.noSoundController",
                                      "shared clips: there is no sound controller (Quillaby::Main makes it); "
                                      "the clips play no sound");
    return;
  }
  Quillaby::soundController->playSound(id);
}

void stopSound(int id) {
  if (Quillaby::soundController) Quillaby::soundController->stopSound(id);
}

}  // namespace clips

namespace {

// The clip that holds `clip` (its parent), when that is a timeline clip.
engine::MovieClip* holderOf(const engine::DisplayObject& clip) {
  return dynamic_cast<engine::MovieClip*>(clip.parent());
}

}  // namespace

// ---------------------------------------------------------------- the level-up panel

Levelup_341::Levelup_341() {
  addFrameScript(1, [this] {
    stop();
    engine::runtime().platform().setSystemCursorVisible(true);
    // Resting and sliding in, the panel's own drawing lets presses through to the scene; only
    // its buttons take them.
    setMouseEnabled(false);
  });
  addFrameScript(kEndFrame, [this] {
    stop();
    engine::runtime().platform().setSystemCursorVisible(true);
    // Standing at "end", the panel catches every press on it: nothing beneath is touched.
    setMouseEnabled(true);
    if (auto stars = mySmiley.find()) {
      // The stars start now and come up from the next tick; a flag left set by an earlier panel
      // (see the star clip) must not open this panel's buttons in the tick between.
      Quillaby::starFlag = false;
      stars->play();
    } else {
      engine::runtime().reportError(engine::missingElementMessage(*this, mySmiley.path()) +
                                    "; the panel shows no stars and its buttons stay locked");
    }
  });
}

engine::ClassUses Levelup_341::uses() {
  return {{.labels = {"end"}},
          {.path = "scoreBox", .frame = 1},
          {.path = "scoreBox", .label = "end"},
          {.path = "scoreBox.levelScore"},
          {.path = "scoreBox.happyScore"},
          {.path = "scoreBox.mySmiley"},
          {.path = "scoreBox.btnNext"},
          {.path = "btnReplay", .label = "end"},
          {.path = "btnHome", .label = "end"}};
}

// ---------------------------------------------------------------- the star clip

star_appe4_01_343::star_appe4_01_343() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kFirstStar, [] {
    // A panel left by the Back key or the pause screen's Home, after its stars had shown, leaves
    // starFlag set: nothing on those ways clears it. The next panel's stars would then find it
    // set already, and its buttons would act while the stars are still coming up. Clearing it
    // as the first star comes up keeps every panel's buttons locked until its own stars rest.
    Quillaby::starFlag = false;
    clips::playSound(Sounds::SOUND_STAR1);
  });
  addFrameScript(kRestOne, [this] {
    if (starsFor(Quillaby::star) != 1) return;
    stop();
    Quillaby::starFlag = true;
  });
  addFrameScript(kSecondStar, [] { clips::playSound(Sounds::SOUND_STAR2); });
  addFrameScript(kRestTwo, [this] {
    if (starsFor(Quillaby::star) != 2) return;
    stop();
    Quillaby::starFlag = true;
  });
  addFrameScript(kThirdStar, [] { clips::playSound(Sounds::SOUND_STAR1); });
  addFrameScript(kRestThree, [this] {
    stop();
    Quillaby::starFlag = true;
  });
}

int star_appe4_01_343::starsFor(double rank) {
  if (rank == 3) return 1;
  if (rank == 2) return 2;
  return 3;
}

// ---------------------------------------------------------------- the Next and pause buttons

nextBTcopy_351::nextBTcopy_351() {
  setMouseChildren(false);
  setButtonMode(true);
  // Every frame of the button stops; the frames are known once the art is attached.
  for (int f = 1; f <= 2; ++f) {
    addFrameScript(f, [this] {
      stop();
      setMouseChildren(false);
    });
  }
}

Mc_pausebuttoncopy_329::Mc_pausebuttoncopy_329() {
  setMouseChildren(false);
  setButtonMode(true);
  addFrameScript(kReadyFace, [this] {
    stop();
    setMouseChildren(false);
    setButtonMode(true);
  });
}

// ---------------------------------------------------------------- the photo flash

Mc_photo_frame_1_360::Mc_photo_frame_1_360() {
  // Frame 1 has no stop: the flash plays from the moment its holder shows it.
  addFrameScript(kShutterFrame, [this] {
    callScene("playEffects(\"cam\")", [](Step_Quillaby& s) { s.playEffects("cam"); });
  });
  addFrameScript(kPictureFrame, [this] { showPicture(); });
  addFrameScript(kPhotoFrame, [this] {
    callScene("playEffects(\"photo\")", [](Step_Quillaby& s) { s.playEffects("photo"); });
  });
  addFrameScript(kSwishFrame, [this] {
    callScene("playEffects(\"swish\")", [](Step_Quillaby& s) { s.playEffects("swish"); });
  });
  addFrameScript(kDoneFrame, [this] {
    stop();
    callScene("photoDone()", [](Step_Quillaby& s) { s.photoDone(); });
  });
}

engine::ClassUses Mc_photo_frame_1_360::uses() {
  return {{.path = "mc1", .frame = kPictureFrame}, {.path = "mc1", .frame = kDoneFrame}};
}

Step_Quillaby* Mc_photo_frame_1_360::scene() const {
  auto* holder = parent();
  return holder ? dynamic_cast<Step_Quillaby*>(holder->parent()) : nullptr;
}

template <class F>
void Mc_photo_frame_1_360::callScene(const char* what, F&& fn) {
  if (Step_Quillaby* s = scene()) {
    fn(*s);
    return;
  }
  engine::runtime().reportErrorOnce(
      "Mc_photo_frame_1_360.noScene",
      "photo flash " + path() + " (frame " + std::to_string(currentFrame()) + "): " +
          "it stands in no scene (it belongs on frame 2 of a scene's photoAnim); " + what + " is not called");
}

void Mc_photo_frame_1_360::showPicture() {
  auto picture = mc1.find();
  if (!picture) {
    engine::runtime().reportError(engine::missingElementMessage(*this, mc1.path()) +
                                  "; the photo shows nothing");
    return;
  }
  const int n = Quillaby::photoFrameNo;
  if (n < 1 || n > picture->totalFrames()) {
    picture->gotoAndStop(1);
    engine::runtime().reportError("photo flash " + path() + ": there is no picture " + std::to_string(n) +
                                  " (photoFrameNo) in mc1, which has pictures 1 to " +
                                  std::to_string(picture->totalFrames()) + "; it shows picture 1");
    return;
  }
  picture->gotoAndStop(n);
}

// ---------------------------------------------------------------- the circle logo

PYLogo_Quillaby::PYLogo_Quillaby() {
  addFrameScript(1, [this] {
    stop();
    listen();
  });
}

engine::ClassUses PYLogo_Quillaby::uses() {
  return {{.path = "btnLogo", .frame = 1}};
}

void PYLogo_Quillaby::constructed() {
  // Listening from the moment the logo is made, so a tap before its first tick counts too.
  listen();
}

void PYLogo_Quillaby::listen() {
  if (auto logo = getChildByName("btnLogo")) logo->setButtonMode(true);
  addEventListener(engine::EventType::Click, {this}, [](engine::Event& e) {
    // A tap on another part of the logo opens nothing.
    if (e.targetName() == "btnLogo") URLHandler::openMainSiteURL();
  });
}

// ---------------------------------------------------------------- the holderless clips

CorvellEntertainment_16::CorvellEntertainment_16() {
  setButtonMode(true);
  setMouseChildren(false);
  addFrameScript(1, [this] {
    setButtonMode(true);
    setMouseChildren(false);
  });
}

MusicBTcopy_34::MusicBTcopy_34() {
  for (int f = 1; f <= 2; ++f) {
    addFrameScript(f, [this] {
      stop();
      setButtonMode(true);
    });
  }
}

_1stpausecopy_330::_1stpausecopy_330() {
  setMouseChildren(false);
  addFrameScript(1, [this] { setMouseChildren(false); });
}

// ---------------------------------------------------------------- the band clip

Babystndstpbandfixwendo_1226::Babystndstpbandfixwendo_1226() {
  addFrameScript(kSmokeFrame, [] { clips::playSound(Sounds::SOUND_SMOKE); });
  addFrameScript(kEndFrame, [this] {
    stop();
    auto* holder = holderOf(*this);
    if (!holder || !holder->hasLabel("wendoWishAnim")) {
      engine::runtime().reportError("band clip " + path() + ": its holder " +
                                    (holder ? holder->symbolName() + " has no label \"wendoWishAnim\""
                                            : std::string("is not a timeline clip")) +
                                    "; the wish does not follow");
      return;
    }
    holder->gotoAndStop("wendoWishAnim");
  });
}
