/*
 * Hooks the mini game's animations to the scene Step2_Quillaby through scripts attached to fixed
 * frames. When the timeline reaches such a frame, the script looks the scene up, then plays an
 * effect key, moves a caption or reports that the animation has ended, and the scene decides what
 * comes next. The looping clips keep their pass counts in the scene's talkCnt and mixCnt, which
 * nothing here resets, so the scene must have them at zero before a loop starts.
 * registerProfessions ties the classes to the symbol names in the art.
 */
#include "levels/level1/clips_professions.hpp"

#include "game/quillaby.hpp"
#include "levels/level1/register.hpp"
#include "levels/level1/step2.hpp"
#include "sound/sound_controller.hpp"

using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace level1 {

Step2_Quillaby* professionsScene(const engine::DisplayObject& clip) {
  return PlayScene::sceneAbove<Step2_Quillaby>(clip);
}

namespace {

// Runs `fn` with the scene when the clip stands in one.
template <class F>
void withScene(const engine::DisplayObject& clip, F&& fn) {
  if (auto* scene = professionsScene(clip)) fn(*scene);
}

// The caption clip of the scene (txtMc for Pomsy, txtMc1 for Wendo) plays on from where it
// stands: from its open frame that takes the line away.
void playCaption(const engine::DisplayObject& clip, const char* caption) {
  withScene(clip, [&](Step2_Quillaby& s) {
    // play() toggles: a caption resting on frame 1 would open instead of closing, so the line must
    // already be open when this runs.
    if (auto c = engine::Element<MovieClip>(s, caption).find()) c->play();
  });
}

// The clip's holder (the figure it stands in) goes to a label and stands there.
void holderTo(const engine::DisplayObject& clip, const char* label) {
  if (auto* holder = dynamic_cast<MovieClip*>(clip.parent())) holder->gotoAndStop(label);
}

void stopSound(int id) {
  // The controller can be null when a clip runs without the game's sound; the stop is then
  // skipped. No scene is needed for it.
  if (Quillaby::soundController) Quillaby::soundController->stopSound(id);
}

}  // namespace

// ---------------------------------------------------------------- holders and captions

PopIn_Quillaby::PopIn_Quillaby() {
  addFrameScript(1, [this] { stop(); });
}

void PopIn_Quillaby::constructed() {
  // Two symbols share this class, so the end is read from the clip instead of being a fixed
  // number. In a one-frame clip the script on frame 1 already stops it.
  const int last = totalFrames();
  if (last > 1) addFrameScript(last, [this] { stop(); });
}

Caption_Quillaby::Caption_Quillaby() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { stop(); });
}

engine::ClassUses Caption_Quillaby::uses() {
  return {{.path = "hint", .frame = 1}, {.path = "hint", .frame = 2}};
}

toolsicon_457::toolsicon_457() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(4, [this] {
    // Stopping comes first, so that anything optCame does to the panel's playback is not undone
    // afterwards.
    stop();
    withScene(*this, [](Step2_Quillaby& s) { s.optCame(); });
  });
}

engine::ClassUses toolsicon_457::uses() {
  // The scene sets the tools and their marks while the panel rests on frame 1.
  return {{.path = "opt", .frame = 1}, {.path = "opt", .frame = 4}};
}

// ---------------------------------------------------------------- Pomsy

PomsyMatchLine::PomsyMatchLine(int keyFrame, int captionFrame, int endFrame) {
  addFrameScript(keyFrame, [this] { withScene(*this, [](Step2_Quillaby& s) { s.playEffects("match"); }); });
  // The caption leaves three frames before the end in both lengths: frame 42 of 45, and 27 of 30.
  addFrameScript(captionFrame, [this] { playCaption(*this, "txtMc"); });
  addFrameScript(endFrame, [this] {
    stop();
    withScene(*this, [](Step2_Quillaby& s) { s.matchDiagDone(); });
  });
}

PomsyNamingLine::PomsyNamingLine(int keyFrame, int captionFrame, int endFrame) {
  // professionName is read when the frame runs, not when the clip is built, so the scene must have
  // set it by then.
  addFrameScript(keyFrame,
                 [this] { withScene(*this, [](Step2_Quillaby& s) { s.playEffects(s.professionName); }); });
  addFrameScript(captionFrame, [this] { playCaption(*this, "txtMc"); });
  addFrameScript(endFrame, [this] {
    stop();
    // Moving the holder comes last, because its new label may no longer show this clip.
    holderTo(*this, "normal");
  });
}

Babysobbingcopy_455::Babysobbingcopy_455() {
  for (int frame : {1, 6, 10}) {
    addFrameScript(frame, [this] {
      // The hand is looked up afresh on each of these frames, so one newly placed there also takes
      // the current pomsyHand.
      if (auto hand = engine::Element<MovieClip>(*this, "hand").find())
        hand->gotoAndStop(Quillaby::pomsyHand);
    });
  }
}

engine::ClassUses Babysobbingcopy_455::uses() {
  return {{.path = "hand", .frame = 1}, {.path = "hand", .frame = 6}, {.path = "hand", .frame = 10}};
}

// ---------------------------------------------------------------- Wendo

wendonormalminigamecopy_404::wendonormalminigamecopy_404() {
  addFrameScript(5, [this] { withScene(*this, [](Step2_Quillaby& s) { s.playEffects(s.professionName); }); });
  addFrameScript(16, [this] { playCaption(*this, "txtMc1"); });
  addFrameScript(19, [this] {
    stop();
    holderTo(*this, "normal");
  });
}

wendonormalminigamecopy4_403::wendonormalminigamecopy4_403() {
  addFrameScript(13, [this] {
    withScene(*this, [](Step2_Quillaby& s) {
      // From zero, the first pass makes this 1 and the second makes it 2, which ends the answer. A
      // leftover 1 would end it a pass early. The clip does not stop itself, so tryAgainDone has
      // to move Wendo off it or the next pass calls again.
      ++s.talkCnt;
      if (s.talkCnt >= 2) s.tryAgainDone();
    });
  });
}

// ---------------------------------------------------------------- the costume character

ProfessionLoop::ProfessionLoop(int countFrame, const char* profession, int lastPass) {
  // The profession pointer is kept, not the text, so it must outlive the clip; the subclasses pass
  // string literals.
  addFrameScript(countFrame, [this, profession, lastPass] {
    auto* s = professionsScene(*this);
    if (!s) return;
    ++s->mixCnt;
    if (s->mixCnt == 1) s->saePomsy(profession);
    // With the farmer's lastPass of 3, pass 1 names the profession, pass 2 only counts, and pass 3
    // stops and hands on. The test is for equality, so a count that starts at 3 or more never
    // hands on and the loop runs forever.
    if (s->mixCnt == lastPass) {
      stop();
      s->goAhead();
    }
  });
}

engine::ClassUses gorvincookcopy_390::uses() {
  return {{.path = "stove"}};
}

gorvinfarmercopy_479::gorvinfarmercopy_479() : ProfessionLoop(8, "farmer", 3) {
  // Frame 2 comes before the counting frame 8, so the digging is played on all three passes, the
  // last included.
  addFrameScript(2, [this] { withScene(*this, [](Step2_Quillaby& s) { s.playEffects("dig"); }); });
}

gorvinpaintercopy_487::gorvinpaintercopy_487() {
  // This one plays through once and leaves mixCnt alone: naming on frame 21, hand-on on frame 56.
  addFrameScript(21, [this] { withScene(*this, [](Step2_Quillaby& s) { s.saePomsy("painter"); }); });
  addFrameScript(56, [this] {
    stop();
    withScene(*this, [](Step2_Quillaby& s) { s.goAhead(); });
  });
}

gorvinpainterdoctercopy_513::gorvinpainterdoctercopy_513() {
  addFrameScript(4, [this] { withScene(*this, [](Step2_Quillaby& s) { s.saePomsy("doctor"); }); });
  addFrameScript(5, [this] { withScene(*this, [](Step2_Quillaby& s) { s.playEffects("heart"); }); });
  // The stop falls one frame before the meow is played.
  addFrameScript(15, [] { stopSound(SC::SOUND_HEART); });
  addFrameScript(16, [this] { withScene(*this, [](Step2_Quillaby& s) { s.playEffects("meow"); }); });
  addFrameScript(25, [this] {
    stop();
    withScene(*this, [](Step2_Quillaby& s) { s.goAhead(); });
  });
}

_207_09_036_flamecomp_492::_207_09_036_flamecomp_492() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(10, [this] {
    stop();
    stopSound(SC::SOUND_FIREL);
  });
}

// ---------------------------------------------------------------- the stethoscope

Dstethocfxc_472::Dstethocfxc_472() {
  addFrameScript(1, [this] {
    // Both switches are needed: the first covers the clip itself, the second its children.
    // Otherwise the image under the pointer could take input meant for what lies below it.
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

engine::ClassUses Dstethocfxc_472::uses() {
  return {{.path = "Dstetho", .frame = 1}};
}

}  // namespace level1

// ---------------------------------------------------------------- the table of this file's classes

namespace level1 {

// The professions mini game and its clips: one row per class, by the symbol name the art and the code use.
void registerProfessions(engine::AssetLibrary& library) {
  // ENGINE_CLASS uses the class's own name as the symbol name; classRow gives another, so one
  // class can serve several drawings.
  library.registerClasses({
      ENGINE_CLASS(Step2_Quillaby),
      ENGINE_CLASS(toolsicon_457),
      ENGINE_CLASS(Babystep2d4copy13_427),
      ENGINE_CLASS(Babystep2d4copy8_446),
      ENGINE_CLASS(Babystep2d4copy14_428),
      ENGINE_CLASS(Babystep2d4copy9_448),
      ENGINE_CLASS(Babysobbingcopy_455),
      ENGINE_CLASS(wendonormalminigamecopy_404),
      ENGINE_CLASS(wendonormalminigamecopy4_403),
      // Thinking it over ends as trying again does, on the loop's second counted pass.
      engine::classRow<wendonormalminigamecopy4_403>("ProfWendoThink"),
      ENGINE_CLASS(gorvincookcopy_390),
      ENGINE_CLASS(gorvinfarmercopy_479),
      ENGINE_CLASS(gorvinpaintercopy_487),
      ENGINE_CLASS(gorvinpainterfiremencopy_499),
      ENGINE_CLASS(gorvinpainterdoctercopy_513),
      ENGINE_CLASS(_207_09_036_flamecomp_492),
      ENGINE_CLASS(Dstethocfxc_472),
      engine::classRow<PopIn_Quillaby>("ProfPomsyPop_Quillaby"),
      engine::classRow<PopIn_Quillaby>("ProfWendoPop_Quillaby"),
      engine::classRow<Caption_Quillaby>("ProfCaptionPomsy_Quillaby"),
      engine::classRow<Caption_Quillaby>("ProfCaptionWendo_Quillaby"),
  });
  for (const char* still : {"ProfPomsyFigure", "ProfWendoFigure", "CostumeCharacter_Quillaby",
                            "ProfToolSets_Quillaby", "ProfWrongMark", "ProfCaptionLinesPomsy",
                            "ProfCaptionLinesWendo", "ProfPomsyHand", "ProfBar_Quillaby"})
    library.registerClass<StillClip>(still);  // each stops as it is built
}

}  // namespace level1
