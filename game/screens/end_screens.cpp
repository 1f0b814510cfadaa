#include "game/screens/end_screens.hpp"

#include <cmath>

#include "engine/runtime.hpp"
#include "game/clips/shared_clips.hpp"
#include "game/screens/menu_support.hpp"

using Sounds = SoundController_Quillaby;

namespace {

// The run's final score: the four level scores added up.
int finalScoreOfRun() {
  return Quillaby::totalScore1 + Quillaby::totalScore2 + Quillaby::totalScore3 + Quillaby::totalScore4;
}

void showScore(const engine::Element<engine::TextField>& field, int score,
               const engine::DisplayObjectContainer& screen) {
  if (auto text = field.find()) {
    text->setText(std::to_string(score));
  } else {
    engine::runtime().reportError(engine::missingElementMessage(screen, field.path()) +
                                  "; the final score is not shown");
  }
}

// Moves a holder clip to a frame or label and keeps it there; a holder missing from the art is
// reported (the screen goes on without that part of its animation).
template <class Where>
void standAt(const engine::Element<engine::MovieClip>& holder, const Where& where,
             const engine::DisplayObjectContainer& screen) {
  if (auto clip = holder.find()) {
    clip->gotoAndStop(where);
  } else {
    engine::runtime().reportError(engine::missingElementMessage(screen, holder.path()) +
                                  "; that part of the animation is left out");
  }
}

// The end screen that holds a clip placed in one of the screen's holders (the holder's parent).
template <class Screen>
Screen* screenOf(const engine::MovieClip& clip) {
  auto* holder = clip.parent();
  auto* screen = holder ? dynamic_cast<Screen*>(holder->parent()) : nullptr;
  if (!screen) {
    engine::runtime().reportErrorOnce(
        clip.symbolName() + ".noScreen",
        clip.symbolName() + " " + clip.path() + " (frame " + std::to_string(clip.currentFrame()) +
            "): it stands on no end screen, which it calls; that call is left out");
  }
  return screen;
}

// The clip's holder, moved to a label and kept there.
void holderTo(engine::MovieClip& clip, const std::string& label) {
  auto* holder = dynamic_cast<engine::MovieClip*>(clip.parent());
  if (!holder || !holder->hasLabel(label)) {
    engine::runtime().reportError(clip.symbolName() + " " + clip.path() + ": its holder " +
                                  (holder ? holder->symbolName() + " has no label \"" + label + "\""
                                          : std::string("is not a timeline clip")) +
                                  "; the animation stops here");
    return;
  }
  holder->gotoAndStop(label);
}

}  // namespace

// ---------------------------------------------------------------- the lose screen

engine::ClassUses YouLose_Quillaby::uses() {
  return {{.path = "BtnPlayAgain"},
          {.path = "finalScore"},
          {.path = "pomsy", .labels = {"penAnim", "shockAnim", "sobbing"}},
          {.path = "orangePaper"},
          {.path = "applePlayBtn"},
          {.path = "googlePlayBtn"},
          {.path = "button_FB"},
          {.path = "zentoria"}};
}

void YouLose_Quillaby::constructed() {
  stop();
  // Pomsy and the paper rest at frame 1 until playAnim.
  standAt(pomsy, 1, *this);
  standAt(orangePaper, 1, *this);
}

void YouLose_Quillaby::init() {
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  engine::runtime().platform().setSystemCursorVisible(true);
  scores = finalScoreOfRun();
  showScore(finalScore, scores, *this);
  Quillaby::currentLevel = 1;
  menus::markButtons(*this, {"BtnPlayAgain"});
}

void YouLose_Quillaby::playAnim() {
  standAt(pomsy, "penAnim", *this);
}

void YouLose_Quillaby::remove() {
  standAt(orangePaper, 1, *this);
  standAt(pomsy, 1, *this);
  clips::stopSound(Sounds::SOUND_PAPER);
  clips::stopSound(Sounds::SOUND_SHOCK);
  removeEventListener(engine::EventType::Click, {this});
}

void YouLose_Quillaby::onTap(engine::Event& event) {
  // The link buttons open their pages by themselves; only Play Again is the screen's, and it
  // acts at once, in the middle of the animation too.
  if (event.targetName() != "BtnPlayAgain") return;
  Quillaby* q = menus::controllerOf(*this, "BtnPlayAgain");
  if (!q) return;
  remove();
  q->createWelcome();
  menus::playSound(Sounds::SOUND_SELECTION);
}

// ---------------------------------------------------------------- the win screen

engine::ClassUses YouWin_Quillaby::uses() {
  return {{.path = "BtnPlayAgain"},
          {.path = "finalScore"},
          {.path = "pomsy", .labels = {"wendoAnim", "wendoWishAnim", "laugh"}},
          {.path = "wendo", .labels = {"blank", "laugh"}},
          {.path = "mySmiley"}};
}

int YouWin_Quillaby::starRateFor(double star1, double star2, double star3, double star4) {
  // The fraction of the mean is dropped, not rounded: ranks 2, 3, 3, 3 give 2.
  return static_cast<int>(std::floor((star1 + star2 + star3 + star4) / 4));
}

void YouWin_Quillaby::constructed() {
  stop();
  standAt(pomsy, 1, *this);
  standAt(wendo, 1, *this);
  standAt(mySmiley, 1, *this);
}

void YouWin_Quillaby::init() {
  addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) { onTap(e); });
  engine::runtime().platform().setSystemCursorVisible(true);
  scores = finalScoreOfRun();
  showScore(finalScore, scores, *this);
  starRate = starRateFor(Quillaby::star1, Quillaby::star2, Quillaby::star3, Quillaby::star4);
  Quillaby::star = starRate;
  Quillaby::currentLevel = 1;
  menus::markButtons(*this, {"BtnPlayAgain"});
}

void YouWin_Quillaby::playAnim() {
  standAt(pomsy, "wendoAnim", *this);
  standAt(wendo, "blank", *this);
  // The stars play on from frame 1: the clip stands there (its stop done) and plays from the
  // next tick on.
  if (auto stars = mySmiley.find()) {
    Quillaby::starFlag = false;  // as on a panel: Play Again waits for these stars, not earlier ones
    stars->gotoAndStop(1);
    stars->play();
  } else {
    engine::runtime().reportError(engine::missingElementMessage(*this, mySmiley.path()) +
                                  "; no stars come up, and Play Again stays locked");
  }
}

void YouWin_Quillaby::remove() {
  standAt(pomsy, 1, *this);
  standAt(wendo, 1, *this);
  for (const int id : {Sounds::SOUND_LAUGH, Sounds::SOUND_LAUGHK, Sounds::SOUND_KQB, Sounds::SOUND_HQB,
                       Sounds::SOUND_SMOKE, Sounds::SOUND_STAR1, Sounds::SOUND_STAR2}) {
    clips::stopSound(id);
  }
  standAt(mySmiley, 1, *this);
  removeEventListener(engine::EventType::Click, {this});
}

void YouWin_Quillaby::wendoWishDone() {
  standAt(pomsy, "laugh", *this);
  standAt(wendo, "laugh", *this);
  clips::playSound(Sounds::SOUND_LAUGH);  // a loop: it goes on until the screen is left
  clips::playSound(Sounds::SOUND_LAUGHK);
}

void YouWin_Quillaby::onTap(engine::Event& event) {
  if (event.targetName() != "BtnPlayAgain") return;
  if (!Quillaby::starFlag) return;  // the stars have not come to rest yet
  Quillaby* q = menus::controllerOf(*this, "BtnPlayAgain");
  if (!q) return;
  remove();
  Quillaby::starFlag = false;
  q->createWelcome();
  menus::playSound(Sounds::SOUND_SELECTION);
}

// ---------------------------------------------------------------- the lose screen's clips

Babymakingsmileycopy_1710::Babymakingsmileycopy_1710() {
  addFrameScript(kPaperFrame, [this] {
    if (auto* screen = screenOf<YouLose_Quillaby>(*this)) standAt(screen->orangePaper, 2, *screen);
  });
  addFrameScript(kEndFrame, [this] {
    stop();
    clips::playSound(Sounds::SOUND_SHOCK);
    holderTo(*this, "shockAnim");
  });
}

Mc_paper_3copy3_1712::Mc_paper_3copy3_1712() {
  addFrameScript(kSoundFrame, [] { clips::playSound(Sounds::SOUND_PAPER); });
  addFrameScript(kEndFrame, [this] {
    stop();
    if (auto* holder = dynamic_cast<engine::MovieClip*>(parent())) holder->nextFrame();
  });
}

Babyshokingulose_1709::Babyshokingulose_1709() {
  addFrameScript(kCountFrame, [this] {
    auto* screen = screenOf<YouLose_Quillaby>(*this);
    if (!screen) return;
    ++screen->cnt;
    if (screen->cnt < kPasses) return;
    stop();
    screen->cnt = 0;
    holderTo(*this, "sobbing");
  });
}

// ---------------------------------------------------------------- the win screen's clip

BabystndstphappyQlbywendocopy_1738::BabystndstphappyQlbywendocopy_1738() {
  addFrameScript(kPomsyWishFrame, [] { clips::playSound(Sounds::SOUND_HQB); });
  addFrameScript(kWendoWishFrame, [] { clips::playSound(Sounds::SOUND_KQB); });
  addFrameScript(kEndFrame, [this] {
    stop();
    if (auto* screen = screenOf<YouWin_Quillaby>(*this)) screen->wendoWishDone();
  });
}
