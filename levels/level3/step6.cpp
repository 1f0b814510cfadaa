/*
 * Runs the celebration as a chain of small steps, each ending by setting up the next. A tap
 * arrives in pickTable, which acts if the tapped name fits the pending need, and a carried image
 * ends in onBabyClick. Both send figures to labels, and the methods named for a finished or
 * reached moment then move the figures on and raise the next need. Pauses between steps are
 * counted in countdowns, and holdEnded picks the way on after a laugh or a clap. The steps share
 * H.nextAction, H.loopCnt, roseCnt, arr2 and randAct, so a step that leaves one of them in the
 * wrong state stalls or misdirects the ones after it.
 */
#include "levels/level3/step6.hpp"

#include <algorithm>
#include <array>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

// The placements blanked by both set-ups: Pomsy at the table, the circle, the teacher and the
// birds.
constexpr std::array<const char*, 12> kBlankAtStart = {"pomsy2", "pomsy3", "wendo2",   "oriko2",
                                                       "ruffo2", "dalla2", "teacher1", "teacher2",
                                                       "pibbo",  "budgie", "budgie1",  "pibbo1"};

// The six rose deliveries, by the budgie's need: the hint hand's frame of that need, where the
// budgie flies first, and whether Pibbo leaves the scene (the drop follows at once).
struct Delivery {
  const char* need;
  const char* budgieTo;
  bool pibboBlank;
};
// The first and last rows send the budgie straight to a rose label, so Pibbo is blanked at the
// tap; in the middle four he waits until the budgie has flown. The teacher's row reuses Wendo's
// label, and RoseTaken tells the two drops apart by its count, 5 for Wendo and 6 for her.
constexpr std::array<Delivery, 6> kDeliveries = {{
    {"clickBudgie", "orikoRoseAnim", true},
    {"goDallaBudgie", "goDallaAnim", false},
    {"goPomsyBudgie", "goPomsyAnim", false},
    {"goRuffoBudgie", "goRuffoAnim", false},
    {"goWendoBudgie", "goWendoAnim", false},
    {"giveRoseTeacher", "wendoRoseAnim", true},
}};

// Five children share four dice and glasses: Pomsy and Wendo both use dice4 and glass4. Rows are
// found by name, so their order is free.
const Step6_Quillaby::DiceRow kDice[] = {
    {"pomsy", "dice4", "glass4", 1},  {"wendo", "dice4", "glass4", 1},  {"dalla", "dice3", "glass3", 6},
    {"oriko", "dice2", "glass2", 13}, {"ruffo", "dice1", "glass1", 20},
};

// Pomsy and Oriko wait through a second cycle once they hold their rose.
MoodTable withRoseCycle(Who w) {
  // The added rows lead from "normal1" through "watch1" and "tense1" to "sobbing1", and from there
  // back to "tense1". A long wait therefore swings between the last two and does not return to
  // "normal1" by itself.
  const moods::Keys k = moods::keysOf(w);
  return moods::before(moods::fourMoods(w), {{"normal1", "watch1", k.watch},
                                             {"watch1", "tense1", k.tense},
                                             {"tense1", "sobbing1", k.sob},
                                             {"sobbing1", "tense1", k.tense}});
}
MoodTable withRosePenalty(Who w) {
  // A penalty skips the watching stage: from "normal1" as from "watch1" it goes directly to
  // "tense1", and from "tense1" to "sobbing1". These rows have none that starts at "sobbing1".
  const moods::Keys k = moods::keysOf(w);
  return moods::before(
      moods::penalty(w),
      {{"normal1", "tense1", k.tense}, {"watch1", "tense1", k.tense}, {"tense1", "sobbing1", k.sob}});
}

// A free function, because its result is needed as the argument of the base constructor, before
// any member of the scene exists.
MainScene::Params celebrationParams() {
  MainScene::Params p;
  p.scene = 6;
  p.levelTime = 600;
  p.openingDelayFresh = 5;
  p.openingDelayReturn = 5;
  p.barStep = 2;
  p.firstBarStep = 2;
  auto& c = p.characters;
  // Slots are chosen by indexOf, so the order of these lines does not matter. Pomsy and Oriko get
  // the longer tables; the other children use the plain ones.
  c[indexOf(Who::H)] = {"pomsy1", 50, withRoseCycle(Who::H), withRosePenalty(Who::H)};
  c[indexOf(Who::A)] = {"oriko1", 60, withRoseCycle(Who::A), withRosePenalty(Who::A)};
  c[indexOf(Who::K)] = {"wendo1", 60, moods::fourMoods(Who::K), moods::penalty(Who::K)};
  c[indexOf(Who::J)] = {"ruffo1", 60, moods::fourMoods(Who::J), moods::penalty(Who::J)};
  c[indexOf(Who::M)] = {"dalla1", 60, moods::fourMoods(Who::M), moods::penalty(Who::M)};
  // The teacher has no figure until she has come in; she grows tense silently, and no further.
  c[indexOf(Who::T)] = {"", 60, moods::silent(), moods::silent()};
  // Each of the three order strings names all six characters once, by their letter in Who. The
  // penalty order differs from the other two, so the strings can't be merged into one.
  p.reactionOrder = "HKJMAT";
  p.bubbleOrder = "HKJMAT";
  p.penaltyOrder = "HJAMKT";
  // backToTheCircle walks this list to switch the areas off. A new hit area has to be entered
  // here, or it keeps its input when the close-up is left.
  p.hitAreas = {"hitTable", "hitBand", "hitAll", "hitBox", "hitBox1"};
  // The mood sounds go on only while the figure's pose calls for them; Ruffo's and Oriko's tense
  // sounds also while they are sad; Pomsy's all stop while she, or the class with her, is carried.
  const auto moodSounds = [](int sob, int watch, int tensed, const char* viaKey, bool sadKeepsTense) {
    // Builds the three entries, sob, watch and tense, for one child. With sadKeepsTense the tense
    // sound is tied to {"tense", "sad"}, as for Ruffo; without it to {"tense"}, as for Dalla.
    // Pomsy's sob entry is the one that names an effect key for the stop.
    std::vector<std::string> tense = {"tense"};
    if (sadKeepsTense) tense.emplace_back("sad");
    return std::vector<LoopSound>{{sob, {"sobbing"}, viaKey}, {watch, {"watch"}, ""}, {tensed, tense, ""}};
  };
  // The teacher has no entry, in keeping with her silent mood tables.
  p.loopStoppers = {
      {Who::H,
       {"Dpomsy", "Djodi"},
       moodSounds(SC::SOUND_SOB, SC::SOUND_WATCH, SC::SOUND_TENSED, "stopSob", false)},
      {Who::M, {}, moodSounds(SC::SOUND_SOBM, SC::SOUND_WATCHM, SC::SOUND_TENSEDM, "", false)},
      {Who::J, {}, moodSounds(SC::SOUND_SOBJ, SC::SOUND_WATCHJ, SC::SOUND_TENSEDJ, "", true)},
      {Who::A, {}, moodSounds(SC::SOUND_SOBA, SC::SOUND_WATCHA, SC::SOUND_TENSEDA, "", true)},
      {Who::K, {}, moodSounds(SC::SOUND_SOBK, SC::SOUND_WATCHK, SC::SOUND_TENSEDK, "", false)},
  };
  p.closingStops = {{"stopLaugh"}};
  p.resetPeraClearsLoopCount = false;  // the shared counter belongs to the timed steps and the clips
  return p;
}

// The standing and the seated figures, teacher first, and who each one shows.
struct Figure {
  const char* name;
  Who who;
};
constexpr std::array<Figure, 6> kStanding = {{{"teacher1", Who::T},
                                              {"wendo1", Who::K},
                                              {"ruffo1", Who::J},
                                              {"pomsy1", Who::H},
                                              {"dalla1", Who::M},
                                              {"oriko1", Who::A}}};
// Pomsy's seated figure is pomsy3; pomsy2 is the one at the band table and belongs to neither
// list. The teacher's row lets the helpers for children leave her out by testing who.
constexpr std::array<Figure, 6> kSeated = {{{"teacher2", Who::T},
                                            {"wendo2", Who::K},
                                            {"ruffo2", Who::J},
                                            {"pomsy3", Who::H},
                                            {"dalla2", Who::M},
                                            {"oriko2", Who::A}}};

}  // namespace

Step6_Quillaby::Step6_Quillaby() : MainScene(celebrationParams()) {
  // The scene's timeline stands on the room until a dice turn shows the close-up.
  addFrameScript(kRoomFrame, [this] { MovieClip::stop(); });
}

Step6_Quillaby::~Step6_Quillaby() = default;

// The list is built on the first call and then shared. startTrivia copies it into arr2 and draws
// from the copy, so the names here stay complete for the next game. They must match the labels of
// popMc1 and the names in kDice.
const std::vector<std::string>& Step6_Quillaby::diceTurns() {
  static const std::vector<std::string> turns = {"dalla", "pomsy", "wendo", "ruffo", "oriko"};
  return turns;
}

// Compares by text and returns a pointer into the constant table, so the caller owns nothing.
// "oriko" gives the row with dice2 and glass2; a name outside the table gives nullptr, which
// shakeGlass tests for.
const Step6_Quillaby::DiceRow* Step6_Quillaby::diceRow(const std::string& child) {
  for (const auto& row : kDice) {
    if (child == row.child) return &row;
  }
  return nullptr;
}

// Keeps a rose number within the frames that exist: with 6 frames, 7 becomes 6 and 0 becomes 1.
// The inner max matters when lastFrame is 0, since std::clamp has undefined behaviour if its upper
// bound lies below its lower one; then the answer is 1.
int Step6_Quillaby::beakFrame(int roseFrame, int lastFrame) {
  return std::clamp(roseFrame, 1, std::max(1, lastFrame));
}

// Lists the children and labels that the code addresses by name. Those names are plain strings
// that no compiler checks, so a label newly used in a step belongs here too. Children of the
// close-up carry its frame, since they don't stand in the room.
engine::ClassUses Step6_Quillaby::uses() {
  const std::vector<std::string> moods = {"normal", "watch", "tense", "sobbing", "blank"};
  // Takes the extra labels by value and appends the five mood labels to that copy, so with({})
  // yields just the moods. The teacher's figures are written out in full instead, because they
  // have no "watch" or "sobbing".
  const auto with = [&](std::vector<std::string> extra) {
    extra.insert(extra.end(), moods.begin(), moods.end());
    return extra;
  };
  return withSchemeUses({
      {.labels = {"room", "closeUp"}},
      {.path = "pomsy1",
       .labels = with({"normal1", "watch1", "tense1", "sobbing1", "laugh", "laugh1", "endLaugh", "bandDiag",
                       "lookOriko", "bandAnim", "wishAnim", "lookMam", "wishTeacherAnim", "roseAnim",
                       "thanksAnim", "meetDiag", "danceAnim", "yeahAnim"})},
      {.path = "pomsy2", .labels = with({})},
      {.path = "pomsy3", .labels = with({"lookMam", "clap", "laugh", "lookDalla", "lookWendo", "danceDiag"})},
      {.path = "oriko1",
       .labels = with({"normal1", "watch1", "tense1", "sobbing1", "laugh", "laugh1", "thankDiag", "lookOriko",
                       "lookMam", "wishTeacherAnim", "roseAnim", "danceAnim", "yeahAnim"})},
      {.path = "dalla1",
       .labels = with({"normal1", "laugh", "laugh1", "lookOriko", "thinkAnim", "bandAnim", "lookMam",
                       "wishTeacherAnim", "roseAnim", "danceAnim", "yeahAnim"})},
      {.path = "ruffo1",
       .labels = with({"normal1", "laugh", "laugh1", "lookOriko", "lookMam", "wishTeacherAnim", "roseAnim",
                       "danceAnim", "yeahAnim"})},
      {.path = "wendo1",
       .labels = with({"normal1", "normal2", "laugh", "laugh1", "lookOriko", "lookMam", "wishTeacherAnim",
                       "roseAnim", "hiDiag", "danceAnim", "yeahAnim"})},
      {.path = "teacher1",
       .labels = {"normal", "tense", "normal1", "normal2", "tense2", "comeAnim", "wishDiag", "roseAnim",
                  "laugh1", "danceAnim", "arrangeDiag", "laugh", "blank"}},
      {.path = "wendo2", .labels = with({"lookMam", "clap", "thankAnim"})},
      {.path = "ruffo2", .labels = with({"lookMam", "clap"})},
      {.path = "oriko2", .labels = with({"lookMam", "clap"})},
      {.path = "dalla2", .labels = with({"lookMam", "clap", "wowAnim"})},
      {.path = "teacher2",
       .labels = {"normal", "tense", "letsDiag", "pickChitAnim", "praiseAnim", "lookKids", "blank"}},
      {.path = "budgie",
       .labels = {"normal", "comeAnim", "orikoRoseAnim", "goDallaAnim", "dallaRoseAnim", "fr_dalla",
                  "goPomsyAnim", "pomsyRoseAnim", "fr_pomsy", "goRuffoAnim", "ruffoRoseAnim", "fr_ruffo",
                  "goWendoAnim", "wendoRoseAnim", "fr_wendo", "goBack", "wendoAnim", "blank"}},
      {.path = "pibbo",
       .labels = {"normal", "comeAnim", "orikoFlyAnim", "fr_oriko", "goDallaAnim", "fr_dalla", "goPomsyAnim",
                  "fr_pomsy", "goRuffoAnim", "fr_ruffo", "goWendoAnim", "fr_wendo", "goTeacherAnim",
                  "fr_teacher", "goBack", "wendoAnim", "blank"}},
      {.path = "budgie1", .labels = {"pamper", "outAnim", "blank"}},
      {.path = "pibbo1", .labels = {"normal", "outAnim", "blank"}},
      {.path = "bubbleH", .labels = {"canAct"}},
      {.path = "bubbleK", .labels = {"canAct"}},
      {.path = "bubbleJ", .labels = {"canAct"}},
      {.path = "bubbleM", .labels = {"canAct"}},
      {.path = "bubbleA", .labels = {"canAct"}},
      {.path = "bubbleT", .labels = {"canAct"}},
      {.path = "phootZoom"},
      {.path = "mobile"},
      {.path = "doorMc"},
      {.path = "knockMc"},
      {.path = "box"},
      {.path = "box1"},
      {.path = "roses"},
      {.path = "objMc"},
      {.path = "musicSystem"},
      {.path = "musicSystem.mc"},
      {.path = "light1"},
      {.path = "light2"},
      {.path = "light3"},
      {.path = "light4"},
      {.path = "Dpomsy"},
      {.path = "Djodi"},
      {.path = "Dbox"},
      {.path = "hitTable"},
      {.path = "hitBand"},
      {.path = "hitAll"},
      {.path = "hitBox"},
      {.path = "hitBox1"},
      // The close-up, on the scene's frame 2.
      {.path = "closeUp", .frame = kCloseUpFrame},
      {.path = "dice", .frame = kCloseUpFrame},
      {.path = "dice.mc", .frame = kCloseUpFrame},
      {.path = "dice1", .frame = kCloseUpFrame},
      {.path = "dice2", .frame = kCloseUpFrame},
      {.path = "dice3", .frame = kCloseUpFrame},
      {.path = "dice4", .frame = kCloseUpFrame},
      {.path = "popMc.glass1", .frame = kCloseUpFrame},
      {.path = "popMc.glass2", .frame = kCloseUpFrame},
      {.path = "popMc.glass3", .frame = kCloseUpFrame},
      {.path = "popMc.glass4", .frame = kCloseUpFrame},
      {.path = "popMc1", .frame = kCloseUpFrame, .labels = {"dalla", "pomsy", "wendo", "ruffo", "oriko"}},
  });
}

void Step6_Quillaby::addEffectKeys(std::map<std::string, EffectKey>& keys) {
  // Neither merge nor insert replaces a key that is already in the map. A key the caller has put
  // in wins over the mood effects, and those win over the list below, so a changed sound in a
  // later list would have no effect.
  keys.merge(moods::effects());
  // "shake" and "cdShake" name the same sound, so stopping SOUND_SHAKE silences whichever of them
  // started it.
  keys.insert({
      {"tLaugh", {SC::SOUND_TLAUGH}}, {"click", {SC::SOUND_CLICK}},    {"drop", {SC::SOUND_DROP}},
      {"talk", {SC::SOUND_TALK}},     {"appear", {SC::SOUND_APPEAR}},  {"gClap", {SC::SOUND_GCLAP}},
      {"cam", {SC::SOUND_CAM}},       {"photo", {SC::SOUND_PHOTO}},    {"swish", {SC::SOUND_SWISH}},
      {"knock", {SC::SOUND_KNOCK}},   {"thanks", {SC::SOUND_THANKS}},  {"allWish", {SC::SOUND_WISH}},
      {"aThanx", {SC::SOUND_ATHANX}}, {"mqb", {SC::SOUND_MQB}},        {"tqb", {SC::SOUND_TQB}},
      {"kHi", {SC::SOUND_KHI}},       {"ring", {SC::SOUND_RING}},      {"rqb", {SC::SOUND_RQB}},
      {"rDiag", {SC::SOUND_RMISS}},   {"aqb1", {SC::SOUND_AQB1}},      {"ppl", {SC::SOUND_ALLMISS}},
      {"tDiag", {SC::SOUND_TDIAG}},   {"yeah", {SC::SOUND_CHEER}},     {"hDiag", {SC::SOUND_HDIAG}},
      {"cdShake", {SC::SOUND_SHAKE}}, {"shake", {SC::SOUND_SHAKE}},    {"cdPop", {SC::SOUND_POPAPPEAR}},
      {"pop1", {SC::SOUND_POP1}},     {"pomsy", {SC::SOUND_TPOMSY}},   {"wendo", {SC::SOUND_TWENDO1}},
      {"ruffo", {SC::SOUND_TRUFFO}},  {"dalla", {SC::SOUND_TDALLA}},   {"oriko", {SC::SOUND_TORIKO}},
      {"mWow", {SC::SOUND_MWOW}},     {"kThanx", {SC::SOUND_KTHANKS}}, {"dice", {SC::SOUND_DICE}},
      {"dice1", {SC::SOUND_DICE1}},   {"budgie", {SC::SOUND_BUDGIE}},  {"pibbo", {SC::SOUND_PIBBO}},
  });
}

// ---------------------------------------------------------------- the two set-ups

void Step6_Quillaby::blankTheOthers() {
  for (const char* name : kBlankAtStart) {
    auto figure = clip(name).get();
    // "blank" changes the pose but leaves the figure on the stage. Its mouse input is switched off
    // as well, for itself and its children, so that an unseen figure can't take a tap meant for
    // something behind it.
    figure->gotoAndStop("blank");
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
}

void Step6_Quillaby::setScreen() {
  // (The clock starts full and the bar and score at nothing, through the scheme.)
  blankTheOthers();
  show("box1", false);
  show("roses", false);
}

void Step6_Quillaby::setScreen1() {
  // (The clock, bar and score come back from the band game through the scheme.)
  blankTheOthers();
  show("box1", false);
  // The one difference from the first set-up, which doesn't touch objMc.
  show("objMc", false);
  show("roses", false);
}

void Step6_Quillaby::init() {
  MainScene::init();
  // The standing children are the current figures and take taps whole; the teacher comes later.
  for (const char* name : {"pomsy1", "wendo1", "dalla1", "ruffo1", "oriko1"}) takeTapsWhole(name);
}

void Step6_Quillaby::openingStep() {
  // On visit 0 Pomsy's need leads through her talk on the bands to the table and the band game. A
  // later visit starts behind that, with Oriko's thanks.
  if (visit() > 0)
    raiseNeed(Who::A, "clickMe");
  else
    raiseNeed(Who::H, "clickMe");
}

void Step6_Quillaby::needOpened(Who w) {
  // These effects wait until the need has opened. Until then hitAll takes no input, so the class
  // can't be picked up before "pickUs" or "pickAll" is on show.
  if (w == Who::H) {
    if (H.nextAction == "tellWendo") hand1->gotoAndStop(9);
    if (H.nextAction == "pickAll") setInput("hitAll", true);
  } else if (w == Who::M) {
    if (M.nextAction == "wantBand") takeTapsWhole("dalla1");
  } else if (w == Who::T) {
    if (T.nextAction == "pickUs") setInput("hitAll", true);
  }
}

void Step6_Quillaby::pomsyStep(const std::string& step, int handFrame) {
  // Sets the step without raising a need, so the hint hand is the cue for it. That is why
  // pickTable compares H.nextAction itself for the door, the mobile and the music system instead
  // of asking needIs.
  H.nextAction = step;
  hand1->gotoAndStop(handFrame);
}

void Step6_Quillaby::closeTeacherNeed() {
  closeNeed(Who::T);
}

// ---------------------------------------------------------------- the timed steps

void Step6_Quillaby::countdowns() {
  // They follow one another through the story and never run at once; each counts on Pomsy's
  // loop counter, which the clips of the dice and the cheer also use between them.
  int& count = H.loopCnt;
  // The counter is tested for equality, which works because it grows by one per call. The laugh
  // starts at kPhotoLaugh and the count runs on to kPhotoTaken, so the first number has to be the
  // smaller.
  if (photoFlag) {
    ++count;
    if (count == kPhotoLaugh) {
      // Everyone but Wendo, who has the birds on him, laughs for the photo.
      setAll({"pomsy1", "dalla1", "oriko1", "ruffo1", "teacher1"}, "laugh1");
      for (const char* key : {"laugh", "aLaugh", "mLaugh", "jLaugh", "tLaugh"}) playEffects(key);
    } else if (count == kPhotoTaken) {
      // The shared counter is cleared together with the flag. A leftover count would shorten the
      // next wait, or carry it past its mark so that it never fires.
      count = 0;
      photoFlag = false;
      clickPhoto(4);
    }
  }
  // The && keeps the increment from running while the flag is down. Without that order each idle
  // wait would push the shared counter on. The waits below are built the same way.
  if (ringFlag && ++count == kRingWait) {
    count = 0;
    ringFlag = false;
    pomsyStep("pickPhone", 10);
  }
  // The dance passes here twice. The first stretch runs from 0 to kDancePhoto and stops for the
  // photo; photoDone then sets the counter to kDanceAfterPhoto and raises the flag again. That
  // value must not lie below kDancePhoto, or the photo would be taken again, and must lie below
  // kDanceEnd, or the dance would not end.
  if (danceFlag) {
    ++count;
    if (count == kDancePhoto) {
      count = 0;
      danceFlag = false;
      clickPhoto(5);
    } else if (count == kDanceEnd) {
      count = 0;
      danceFlag = false;
      for (const char* light : {"light1", "light2", "light3", "light4"}) clip(light)->gotoAndStop(1);
      sound().playMusic(SC::MUSIC_INGAME4);
      standingTo("normal");
      clip("musicSystem")->gotoAndStop(1);
      // The teacher's bubble was last placed for her seated figure, at 248, 169. It is moved to
      // the standing one before the need is raised.
      moveBubble(Who::T, 256, 93);
      raiseNeed(Who::T, "clickMe1");
    }
  }
  if (zoomFlag && ++count == kZoomWait) {
    count = 0;
    zoomFlag = false;
    // Lirra opens the call. Her first caption needs no frame set; the later turns choose theirs
    // through caption.
    phoneSpeaks("lirra", "diagAnim");
    clip("phootZoom.txtMc")->play();
  }
  if (musicFlag && ++count == kMusicWait) {
    count = 0;
    musicFlag = false;
    pomsyStep("clickMusic", 15);
  }
  if (knockFlag && ++count == kKnockWait) {
    count = 0;
    knockFlag = false;
    pomsyStep("openDoor", 3);
  }
}

// ---------------------------------------------------------------- the celebration holds

bool Step6_Quillaby::holdEnded() {
  // The label at which Pomsy stands tells what the hold was for, so a step must put her there
  // before it starts a hold. A figure that isn't found matches no label. In the circle pomsy1 is
  // blank, which keeps the tests on her from catching a hold that belongs to pomsy3.
  auto at = [this](const char* instance, const char* label) {
    auto figure = clip(instance).find();
    return figure && figure->currentLabel() == label;
  };
  if (at("pomsy1", "laugh")) {
    // After Oriko's thanks: Dalla thinks of the band.
    playEffects("stopLaugh");
    goTo("pomsy1", "normal");
    goTo("dalla1", "thinkAnim");
    return true;
  }
  if (at("pomsy1", "laugh1")) {
    // The pets have gone: the mobile rings.
    playEffects("stopLaugh");
    setAll({"pomsy1", "ruffo1", "dalla1", "oriko1", "wendo1"}, "normal1");
    goTo("teacher1", "normal2");
    clip("mobile")->gotoAndStop(2);
    playEffects("ring");
    ringFlag = true;
    return true;
  }
  // Pomsy claps after the turns of Oriko, Ruffo and Wendo. After her own turn she laughs, which
  // the next test handles because the laugh has to be stopped too. Dalla's turn uses no hold.
  if (at("pomsy3", "clap")) {
    sound().stopSound(SC::SOUND_GCLAP);
    seatedTo("normal");
    checkDiceDone();
    return true;
  }
  if (at("pomsy3", "laugh")) {
    sound().stopSound(SC::SOUND_GCLAP);
    playEffects("stopLaugh");
    seatedTo("normal");
    checkDiceDone();
    return true;
  }
  if (at("pomsy1", "endLaugh")) {
    closingHoldDone();  // with "stopLaugh" first
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- the pick table

void Step6_Quillaby::pickTable(const std::string& name) {
  // A name alone does nothing: each figure or prop is tied to a pending step, and a tap that fits
  // none falls through without a score.
  if (name == "pomsy1") {
    if (needIs(Who::H, "clickMe")) {
      // Pomsy talks about the bands.
      resetPera(Who::H);
      scored();
      goTo("pomsy1", "bandDiag");
    } else if (needIs(Who::H, "pickMe")) {
      // Pomsy herself is carried to the table; she has no place to fly back to.
      resetPera(Who::H);
      goTo("pomsy1", "blank");
      // While she is carried there is no current Pomsy to act on. The drop at the table fills the
      // slot again with pomsy2.
      currentPomsy.reset();
      pick(engine::findByPath(*this, "Dpomsy"), nullptr);
      bigHand->setVisible(false);
      hideMouse();
      setInput("hitTable", true);
      hand1->gotoAndStop(2);
    } else if (needIs(Who::H, "tellWendo")) {
      resetPera(Who::H);
      scored();
      goTo("pomsy1", "meetDiag");
    }
  } else if (name == "oriko1" && needIs(Who::A, "clickMe")) {
    resetPera(Who::A);
    scored();
    goTo("oriko1", "thankDiag");
    setAll({"pomsy1", "ruffo1", "wendo1", "dalla1"}, "lookOriko");
  } else if (name == "dalla1" && needIs(Who::M, "wantBand")) {
    resetPera(Who::M);
    scored();
    goTo("dalla1", "bandAnim");
    // Shared state that Dalla's poses read for their `band` child, so a pose that shows it from
    // now on displays the tied band.
    Quillaby::dallaBand = 2;
  } else if (name == "doorMc" && H.nextAction == "openDoor") {
    // Emptied at once, so a second tap on the door finds no step and can't score or call the
    // teacher again.
    H.nextAction = "";
    clip("knockMc")->gotoAndStop(1);
    hand1->gotoAndStop(1);
    scored();
    sound().stopSound(SC::SOUND_KNOCK);
    clip("doorMc")->gotoAndStop(2);  // open for the rest of the scene
    goTo("teacher1", "comeAnim");
    playEffects("appear");
  } else if (name == "budgie") {
    tapBudgie();
  } else if (name == "mobile" && H.nextAction == "pickPhone") {
    H.nextAction = "";
    sound().stopSound(SC::SOUND_RING);
    clip("mobile")->gotoAndStop(1);
    scored();
    hand1->gotoAndStop(1);
    clip("phootZoom")->play();
    playEffects("pop1");
  } else if (name == "hitAll") {
    // One area serves two moves, to the circle and to the dance, told apart by whose need is open.
    // In both the figures are blanked first, because the single image of the class stands for them
    // while it is carried.
    if (needIs(Who::T, "pickUs")) {
      // The class goes to sit in a circle.
      closeTeacherNeed();
      standingTo("blank");
      show("roses", true);
      pickGroup(11);
    } else if (needIs(Who::H, "pickAll")) {
      // The class stands up to dance.
      resetPera(Who::H);
      seatedTo("blank");
      pickGroup(14);
    }
  } else if (name == "box" && needIs(Who::T, "wantBox")) {
    // The need is left open here, since the drop table asks for "wantBox" again.
    attachDragObject();
  } else if (name == "box1") {
    tapBox1();
  } else if (name == "dice" && H.nextAction == "clickDice" && currentFrame() == kCloseUpFrame) {
    // The frame is part of the test because the die and the glasses belong to the close-up. In the
    // room the same names must not act.
    scored();
    clip("dice")->gotoAndStop(2);  // the throw
    H.nextAction = "";
  } else if (name.rfind("glass", 0) == 0 && name == H.nextAction && currentFrame() == kCloseUpFrame) {
    // The prefix test admits the four glasses, and the comparison with the step leaves one of
    // them. On Oriko's turn that is "glass2"; the others ignore the tap.
    glassTapped();
  } else if (name == "musicSystem" && H.nextAction == "clickMusic") {
    clip("musicSystem")->gotoAndStop(2);
    resetPera(Who::H);
    H.nextAction = "";
    scored();
    sound().stopSound(SC::SOUND_POPAPPEAR);
    sound().stopSound(SC::SOUND_SHAKE);
    sound().playMusic(SC::MUSIC_DANCE);
    for (const char* light : {"light1", "light2", "light3", "light4"}) clip(light)->play();
    standingTo("danceAnim");
    // The count starts from 0 here because the wait for the music cleared it.
    danceFlag = true;
  } else if (name == "teacher1" && needIs(Who::T, "clickMe1")) {
    closeTeacherNeed();
    scored();
    goTo("teacher1", "arrangeDiag");
    standingChildrenTo("lookMam");
  }
}

void Step6_Quillaby::tapBudgie() {
  const auto it = std::find_if(kDeliveries.begin(), kDeliveries.end(),
                               [&](const Delivery& d) { return H.nextAction == d.need; });
  if (it == kDeliveries.end()) return;  // a delivery runs: the need is empty
  H.nextAction = "";
  scored();
  hand1->gotoAndStop(1);
  goTo("budgie", it->budgieTo);
  if (it->pibboBlank) goTo("pibbo", "blank");
}

void Step6_Quillaby::tapBox1() {
  if (needIs(Who::H, "keepBoxAside")) {
    // The box is put aside; Pomsy's bubble stays open while it is carried.
    show("box1", false);
    pick(engine::findByPath(*this, "Dbox"), engine::findByPath(*this, "box1"));
    playEffects("click");
    bigHand->setVisible(false);
    hideMouse();
    setInput("hitBox1", true);
    hand1->gotoAndStop(13);
    return;
  }
  // Whose turn it is: the first child whose bubble asks for the box.
  for (Who w : {Who::A, Who::J, Who::K, Who::H, Who::M}) {
    // callRandom raises one such need at a time, and the next follows when the turn is over. The
    // order of the loop therefore decides nothing.
    if (!needIs(w, "clickBox")) continue;
    resetPera(w);
    if (auto figure = current(w)) figure->gotoAndStop("normal");
    scored();
    clip("box1")->gotoAndPlay(2);  // the whole shake, from rest, every turn
    playEffects("cdShake");
    return;
  }
}

void Step6_Quillaby::pickGroup(int handFrame) {
  // The same image carries the class both ways and has no place to fly back to. onBabyClick finds
  // out by the pending need which way it is going.
  pick(engine::findByPath(*this, "Djodi"), nullptr);
  bigHand->setVisible(false);
  hideMouse();
  hand1->gotoAndStop(handFrame);
}

void Step6_Quillaby::actProp(const std::string& image) {
  if (image == "Dbox") {
    // The target opens when the box is in hand, along with the hint for where to put it.
    setInput("hitBox", true);
    hand1->gotoAndStop(12);
  }
}

void Step6_Quillaby::flyBackLanded(DisplayObject& image, DisplayObject& /*home*/) {
  // The box is no longer carried, so the hint for its target goes. Pomsy's and the class's images
  // are picked without a home and need no such case.
  if (image.name() == "Dbox") hand1->gotoAndStop(1);
}

// ---------------------------------------------------------------- the drop table

bool Step6_Quillaby::onBabyClick() {
  // Returns true when a drop has been accepted and dealt with. False covers an empty hand, a wrong
  // place and an image with no matching need, and leaves the caller to decide what follows.
  if (!dragObject) return false;
  const std::string image = dragObject->name();
  if (image == "Dpomsy" && H.nextAction == "pickMe" && pointerWithin("hitTable")) {
    // Pomsy at the table: off to the band game, with the swish as it comes into view.
    setInput("hitTable", false);
    dropped();
    resetPera(Who::H);
    // This drop passes its own bar step, where the other accepted drops use the common scored().
    scoreAndBar(params().scorePerAct, kTableBarStep);
    currentPomsy = clip("pomsy2").find();
    goTo("pomsy2", "normal");
    handOver({.thenSound = SC::SOUND_SWISH});
    return true;
  }
  if (image == "Djodi" && pointerWithin("hitAll")) {
    if (T.nextAction == "pickUs") {
      setInput("hitAll", false);
      dropped();
      scored();
      hand1->gotoAndStop(1);
      // The slots are switched to the seated figures before the teacher's next need is raised, so
      // that it concerns the figure now on show.
      seatedAreCurrent();
      seatedTo("normal");
      moveBubble(Who::T, 248, 169);
      raiseNeed(Who::T, "wantBox");
      return true;
    }
    if (H.nextAction == "pickAll") {
      setInput("hitAll", false);
      dropped();
      scored();
      hand1->gotoAndStop(1);
      standingAreCurrent();
      standingTo("normal");
      // The music system starts moving at once, but the step that lets it be tapped comes after
      // kMusicWait counts.
      clip("musicSystem.mc")->play();
      musicFlag = true;
      return true;
    }
    return false;
  }
  if (image == "Dbox") {
    if (needIs(Who::T, "wantBox") && pointerWithin("hitBox")) {
      setInput("hitBox", false);
      // The teacher's need is closed by hand here: her bubble goes back to frame 1 and her waiting
      // time starts again from 0.
      clip("bubbleT")->gotoAndStop(1);
      scored();
      T.isWaiting = true;
      T.waitingTime = 0;
      dropped();
      hand1->gotoAndStop(1);
      goTo("teacher2", "letsDiag");
      seatedChildrenTo("lookMam");
      // From here box1, standing in the circle, takes the place of the carried box until Pomsy
      // puts it aside.
      show("box1", true);
      return true;
    }
    if (needIs(Who::H, "keepBoxAside") && pointerWithin("hitBox1")) {
      setInput("hitBox1", false);
      scored();
      resetPera(Who::H);
      dropped();
      goTo("pomsy3", "danceDiag");
      show("box", true);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- figures

void Step6_Quillaby::standingAreCurrent() {
  for (const auto& f : kStanding) {
    takeTapsWhole(f.name);
    // current gives access to the slot itself, so the assignment redirects later uses of that
    // character to the standing figure. Without it they would go on moving the seated one, which
    // is blank by now.
    current(f.who) = clip(f.name).find();
  }
}

void Step6_Quillaby::seatedAreCurrent() {
  for (const auto& f : kSeated) {
    takeTapsWhole(f.name);
    current(f.who) = clip(f.name).find();
  }
}

void Step6_Quillaby::seatedTo(const char* label) {
  for (const auto& f : kSeated) goTo(f.name, label);
}

void Step6_Quillaby::standingTo(const char* label) {
  for (const auto& f : kStanding) goTo(f.name, label);
}

void Step6_Quillaby::standingChildrenTo(const char* label) {
  for (const auto& f : kStanding) {
    // The teacher is left out because the callers have just given her a pose of her own, which
    // this would overwrite.
    if (f.who != Who::T) goTo(f.name, label);
  }
}

void Step6_Quillaby::seatedChildrenTo(const char* label) {
  for (const auto& f : kSeated) {
    if (f.who != Who::T) goTo(f.name, label);
  }
}

// ---------------------------------------------------------------- the opening, the bands, the wish

void Step6_Quillaby::diagDone() {
  goTo("pomsy1", "normal");
  raiseNeed(Who::H, "pickMe");
}

void Step6_Quillaby::orikoThanksDone() {
  setAll({"oriko1", "ruffo1", "dalla1", "wendo1"}, "normal");
  // holdEnded recognises this hold by "laugh" on pomsy1 and goes on to Dalla's thought. Another
  // label here would break the chain.
  goTo("pomsy1", "laugh");
  playEffects("laugh");
  startHold();
}

void Step6_Quillaby::dallaThinkDone() {
  goTo("dalla1", "normal");
  raiseNeed(Who::M, "wantBand");
}

void Step6_Quillaby::tieBand() {
  // Dalla's own figure makes way while Pomsy's animation shows the tying. knockTime brings both
  // back to "normal".
  goTo("dalla1", "blank");
  goTo("pomsy1", "bandAnim");
}

void Step6_Quillaby::knockTime() {
  Quillaby::pomsyHand = 2;  // Pomsy wears Dalla's band from now on
  // Comes after the shared hand state is set, so that the poses entered here already find the new
  // band.
  setAll({"pomsy1", "dalla1"}, "normal");
  clip("knockMc")->gotoAndStop(2);
  knockFlag = true;
}

void Step6_Quillaby::teacherCame() {
  // The parameters give the teacher no figure, so her slot is filled here, on her arrival.
  currentTeacher = clip("teacher1").find();
  goTo("teacher1", "wishDiag");
  standingChildrenTo("lookMam");
}

void Step6_Quillaby::teacherWishDone() {
  goTo("teacher1", "normal1");
  standingChildrenTo("wishTeacherAnim");
}

void Step6_Quillaby::allWishDone() {
  standingTo("normal");
  setAll({"pibbo", "budgie"}, "comeAnim");
}

void Step6_Quillaby::birdCame() {
  goTo("budgie", "normal");
  // The set-up had switched the budgie's input off. It has to be restored before the first
  // delivery asks for a tap on the bird.
  takeTapsWhole("budgie");
  pomsyStep("clickBudgie", 4);
}

// ---------------------------------------------------------------- the roses

void Step6_Quillaby::RoseTaken() {
  // The number of drops stands for the receiver: 1 Oriko, 2 Dalla, 3 Pomsy, 4 Ruffo, 5 Wendo, 6
  // the teacher. It must keep step with the chain of needs, which has the same order. For 2 to 5
  // the child takes the rose at once; for 1 and 6 Pibbo flies first. Beyond 6 nothing moves.
  ++roseCnt;
  switch (roseCnt) {
    case 1:
      goTo("pibbo", "orikoFlyAnim");
      goTo("budgie", "normal");
      break;
    case 2:
      goTo("budgie", "fr_dalla");
      goTo("pibbo", "blank");
      goTo("dalla1", "roseAnim");
      break;
    case 3:
      goTo("budgie", "fr_pomsy");
      goTo("pibbo", "blank");
      goTo("pomsy1", "roseAnim");
      break;
    case 4:
      goTo("budgie", "fr_ruffo");
      goTo("pibbo", "blank");
      goTo("ruffo1", "roseAnim");
      break;
    case 5:
      goTo("budgie", "fr_wendo");
      goTo("pibbo", "blank");
      goTo("wendo1", "roseAnim");
      break;
    case 6:
      // The budgie stays at Wendo's place for the teacher's rose, and Pibbo covers the rest of the
      // way alone.
      goTo("budgie", "fr_wendo");
      goTo("pibbo", "goTeacherAnim");
      break;
    default:
      break;
  }
}

void Step6_Quillaby::orikoTake() {
  goTo("pibbo", "blank");
  goTo("oriko1", "roseAnim");
}

void Step6_Quillaby::orikoTaken() {
  // "normal1" is the standing pose after the rose. For Oriko and Pomsy it is also where the second
  // mood cycle begins, so plain "normal" would put them back into the first.
  goTo("oriko1", "normal1");
  goTo("pibbo", "fr_oriko");
  pomsyStep("goDallaBudgie", 4);
}

void Step6_Quillaby::budgieDallaReached() {
  // The round for Dalla, repeated for Pomsy, Ruffo and Wendo: the tap flies the budgie over, this
  // sends Pibbo after it, his arrival blanks him and starts the drop, RoseTaken starts the child's
  // animation, and its end sets the step for the next child.
  goTo("pibbo", "goDallaAnim");
}

void Step6_Quillaby::giveDallaRose() {
  goTo("pibbo", "blank");
  goTo("budgie", "dallaRoseAnim");
}

void Step6_Quillaby::dallaRoseTaken() {
  goTo("dalla1", "normal1");
  goTo("pibbo", "fr_dalla");
  pomsyStep("goPomsyBudgie", 5);
}

void Step6_Quillaby::takePomsyRose() {
  goTo("pibbo", "goPomsyAnim");
}

void Step6_Quillaby::comeBudgiePomsy() {
  goTo("pibbo", "blank");
  goTo("budgie", "pomsyRoseAnim");
}

void Step6_Quillaby::pomsyRoseTaken() {
  goTo("pomsy1", "normal1");
  goTo("pibbo", "fr_pomsy");
  pomsyStep("goRuffoBudgie", 6);
}

void Step6_Quillaby::takeRuffoRose() {
  goTo("pibbo", "goRuffoAnim");
}

void Step6_Quillaby::giveRuffoRose() {
  goTo("pibbo", "blank");
  goTo("budgie", "ruffoRoseAnim");
}

void Step6_Quillaby::ruffoRoseTaken() {
  goTo("ruffo1", "normal1");
  goTo("pibbo", "fr_ruffo");
  pomsyStep("goWendoBudgie", 7);
}

void Step6_Quillaby::takeWendoRose() {
  goTo("pibbo", "goWendoAnim");
}

void Step6_Quillaby::giveWendoRose() {
  goTo("pibbo", "blank");
  goTo("budgie", "wendoRoseAnim");
}

void Step6_Quillaby::wendoRoseTaken() {
  goTo("wendo1", "normal1");
  goTo("pibbo", "fr_wendo");
  pomsyStep("giveRoseTeacher", 8);
}

void Step6_Quillaby::giveTeacherRose() {
  goTo("pibbo", "blank");
  goTo("teacher1", "roseAnim");
}

void Step6_Quillaby::teacherRoseTaken() {
  goTo("teacher1", "normal2");
  goTo("pibbo", "fr_teacher");
  // The last rose sets no further step for the budgie. Pomsy's thanks follow, and after them both
  // birds fly back.
  goTo("pomsy1", "thanksAnim");
}

void Step6_Quillaby::pomsyThanksDone() {
  goTo("pomsy1", "normal1");
  setAll({"pibbo", "budgie"}, "goBack");
}

void Step6_Quillaby::roseDone() {
  goTo("budgie", "normal");
  goTo("pomsy1", "normal1");
  // A need with a bubble again, unlike the delivery steps. The hint hand moves when it opens, in
  // needOpened.
  raiseNeed(Who::H, "tellWendo");
}

// ---------------------------------------------------------------- the pets

void Step6_Quillaby::meetDiagDone() {
  goTo("pomsy1", "normal1");
  goTo("wendo1", "hiDiag");
}

void Step6_Quillaby::wendoHiDone() {
  goTo("wendo1", "normal2");
  setAll({"budgie", "pibbo"}, "wendoAnim");
}

void Step6_Quillaby::pibboReached() {
  goTo("pibbo", "blank");
  // Pibbo is now shown by a second placement, pibbo1, as the budgie is by budgie1. The flying
  // placements are blanked so that neither bird appears twice.
  goTo("pibbo1", "normal");
}

void Step6_Quillaby::budgieReached() {
  goTo("budgie", "blank");
  goTo("budgie1", "pamper");
  // Raised when the budgie lands; Pibbo's landing starts no wait.
  photoFlag = true;
}

void Step6_Quillaby::clickPhoto(int n) {
  // photoDone reads this number to know which photo is over: 4 sends the pets away, 5 resumes the
  // dance. A new photo needs its own number and a branch there.
  Quillaby::photoFrameNo = n;
  photoAnim->gotoAndStop(2);
}

void Step6_Quillaby::photoDone() {
  photoAnim->gotoAndStop(1);
  if (Quillaby::photoFrameNo == 4) {
    setAll({"budgie1", "pibbo1"}, "outAnim");
  } else if (Quillaby::photoFrameNo == 5) {
    // The dance goes on for its last stretch.
    H.loopCnt = kDanceAfterPhoto;
    danceFlag = true;
  }
}

void Step6_Quillaby::pibboGone() {
  setAll({"pibbo1", "budgie1"}, "blank");
  // The hold ends on the next running frame.
  happyCnt = 70;
  // Enters the hold with its count already set instead of going through startHold. Pomsy must
  // still stand at "laugh1" from the photo, since that label leads holdEnded to the ringing
  // mobile.
  isHappy = true;
}

// ---------------------------------------------------------------- the phone call

void Step6_Quillaby::phoneSpeaks(const std::string& who, const char* label) {
  // The face and the `mc` inside it are moved separately, and phoneSilent takes both back. Callers
  // silence one side of the call themselves when the other begins; nothing here does it for them.
  clip("phootZoom." + who)->gotoAndStop(2);
  clip("phootZoom." + who + ".mc")->gotoAndStop(label);
}

void Step6_Quillaby::phoneSilent(const std::string& who) {
  clip("phootZoom." + who)->gotoAndStop(1);
  clip("phootZoom." + who + ".mc")->gotoAndStop("normal");
}

void Step6_Quillaby::caption(int frame) {
  // The text is chosen before the box is played, so it pops up with the new words.
  clip("phootZoom.txtMc.mc")->gotoAndStop(frame);
  clip("phootZoom.txtMc")->play();
}

namespace {
constexpr std::array<const char*, 5> kOnThePhone = {"pomsy", "ruffo", "oriko", "dalla", "wendo"};
}

void Step6_Quillaby::allWishNow() {
  // The call alternates: Lirra, the children with caption 2, Lirra with caption 3, the children
  // with caption 4, then the zoom out.
  phoneSilent("lirra");
  for (const char* who : kOnThePhone) phoneSpeaks(who, "diagAnim");
  caption(2);
}

void Step6_Quillaby::lirraTurn() {
  phoneSpeaks("lirra", "diagAnim1");
  for (const char* who : kOnThePhone) phoneSilent(who);
  caption(3);
}

void Step6_Quillaby::allSaeNow() {
  phoneSilent("lirra");
  // Pomsy has a second animation for this turn, while the other four repeat their first. The name
  // is wrapped in std::string because == on two C strings would compare addresses.
  for (const char* who : kOnThePhone)
    phoneSpeaks(who, std::string(who) == "pomsy" ? "diagAnim1" : "diagAnim");
  caption(4);
}

void Step6_Quillaby::endNow() {
  clip("phootZoom")->play();  // the zoom out
  playEffects("swish");
}

void Step6_Quillaby::zoomOutDone() {
  clip("phootZoom")->gotoAndStop(1);
  // Back on frame 1 the close-up is ready to be played from its start, and the teacher's need then
  // opens hitAll for the move to the circle.
  raiseNeed(Who::T, "pickUs");
}

// ---------------------------------------------------------------- the game of turns

void Step6_Quillaby::startTrivia() {
  seatedTo("normal");
  // Refilled with the five names at each start, which gives every child one turn.
  arr2 = diceTurns();
  moveBubble(Who::H, 494, 171);
  moveBubble(Who::M, 576, 170);
  moveBubble(Who::A, 674, 174);
  callRandom();
}

void Step6_Quillaby::callRandom() {
  if (arr2.empty()) return;
  // randAct keeps the child's name for the whole turn: gotoNext, shakeGlass and praiseDone read
  // it, so it must not change before checkDiceDone.
  randAct = drawFrom(arr2);
  // The last case stands for "wendo" but would take in any other name too. A child added to
  // diceTurns needs a case of its own here.
  const Who who = randAct == "oriko"   ? Who::A
                  : randAct == "pomsy" ? Who::H
                  : randAct == "dalla" ? Who::M
                  : randAct == "ruffo" ? Who::J
                                       : Who::K;
  if (auto figure = current(who)) figure->gotoAndStop("normal");
  raiseNeed(who, "clickBox");
}

void Step6_Quillaby::gotoNext() {
  // The close-up: its die, dice and glasses are made afresh as the frame is entered.
  gotoAndStop(kCloseUpFrame);
  goTo("popMc1", randAct);
  // The four result dice stay hidden until shakeGlass shows the one from the child's row.
  for (const char* die : {"dice1", "dice2", "dice3", "dice4"}) show(die, false);
  H.nextAction = "clickDice";
  clip("dice.mc")->play();
}

void Step6_Quillaby::shakeGlass() {
  // Leaves the shared counter at nothing once the die has been thrown, so that a later wait starts
  // clean.
  H.loopCnt = 0;
  sound().stopSound(SC::SOUND_DICE1);
  auto dice = clip("dice").get();
  dice->gotoAndStop(1);
  dice->setVisible(false);
  const DiceRow* row = diceRow(randAct);
  if (!row) return;
  show(row->die, true);
  // On Oriko's turn the step becomes "glass2": that glass starts to shake, pickTable accepts a tap
  // on it, and glassTapped uses the same text to find the clip and put it at rest.
  H.nextAction = row->glass;
  clip(std::string("popMc.") + row->glass)->gotoAndPlay(2);
}

void Step6_Quillaby::glassTapped() {
  clip("popMc." + H.nextAction)->gotoAndStop(1);
  shakeCnt = 0;
  scored();
  sound().stopSound(SC::SOUND_SHAKE);
  backToTheCircle();
}

void Step6_Quillaby::backToTheCircle() {
  gotoAndStop(kRoomFrame);
  // The room keeps what it was; it is laid out for the circle all the same.
  for (const char* name : {"pomsy2", "pomsy1", "wendo1", "oriko1", "ruffo1", "dalla1", "teacher1", "pibbo",
                           "budgie", "pibbo1", "budgie1"}) {
    auto figure = clip(name).get();
    figure->gotoAndStop("blank");
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
  show("box", false);
  show("objMc", false);
  // No target of an earlier drop may stay open in the circle; keepBoxAside opens hitBox1 again
  // when it is needed.
  for (const auto& hit : params().hitAreas) setInput(hit, false);
  for (const auto& f : kSeated) {
    // The teacher is skipped, as her slot has pointed to teacher2 since the class sat down.
    if (f.who != Who::T) current(f.who) = clip(f.name).find();
  }
  goTo("teacher2", "pickChitAnim");
  seatedChildrenTo("lookMam");
}

void Step6_Quillaby::praiseDone() {
  goTo("teacher2", "lookKids");
  // Each branch has to lead to checkDiceDone or the game stops. Oriko, Ruffo and Pomsy get there
  // through a hold, Wendo through his thanks and then a hold, and Dalla through dallaWowDone.
  if (randAct == "oriko" || randAct == "ruffo") {
    seatedChildrenTo("clap");
    playEffects("gClap");
    startHold();
  } else if (randAct == "pomsy") {
    goTo("pomsy3", "laugh");
    setAll({"ruffo2", "oriko2", "dalla2", "wendo2"}, "clap");
    playEffects("gClap");
    playEffects("laugh");
    startHold();
  } else if (randAct == "wendo") {
    goTo("wendo2", "thankAnim");
    setAll({"oriko2", "dalla2"}, "normal");
    goTo("ruffo2", "lookMam");
    goTo("pomsy3", "lookWendo");
  } else if (randAct == "dalla") {
    goTo("dalla2", "wowAnim");
    setAll({"wendo2", "ruffo2", "oriko2"}, "normal");
    goTo("pomsy3", "lookDalla");
  }
}

void Step6_Quillaby::wendothanksDone() {
  // This puts Pomsy at "clap" with the rest, the label by which holdEnded ends the turn.
  seatedChildrenTo("clap");
  playEffects("gClap");
  startHold();
}

void Step6_Quillaby::dallaWowDone() {
  // The other three children were put to "normal" when Dalla's animation began, so these three
  // complete the circle.
  setAll({"dalla2", "pomsy3", "teacher2"}, "normal");
  checkDiceDone();
}

void Step6_Quillaby::checkDiceDone() {
  // With names left, the next turn starts at once. After the fifth turn arr2 is empty and the box
  // is to be put away, which leads on to the dance.
  if (!arr2.empty()) {
    callRandom();
    return;
  }
  raiseNeed(Who::H, "keepBoxAside");
}

// ---------------------------------------------------------------- the dance and the end

void Step6_Quillaby::danceDiagDone() {
  goTo("pomsy3", "normal");
  raiseNeed(Who::H, "pickAll");
}

void Step6_Quillaby::arrangeDone() {
  goTo("teacher1", "normal1");
  standingChildrenTo("yeahAnim");
  // The cheer counts in the same counter as the timed steps, so it starts from 0.
  H.loopCnt = 0;
  playEffects("yeah");
}

void Step6_Quillaby::yeahDone() {
  sound().stopSound(SC::SOUND_CHEER);
  setAll({"teacher1", "oriko1", "dalla1", "ruffo1", "wendo1"}, "laugh");
  // Pomsy gets a label of her own here. With "laugh", as the others have, holdEnded would take
  // this for the hold after Oriko's thanks and send Dalla back to thinking of her band.
  goTo("pomsy1", "endLaugh");
  for (const char* key : {"aLaugh", "mLaugh", "jLaugh", "kLaugh", "tLaugh", "laugh"}) playEffects(key);
  // The closing step: the bar full, the pause button off, and from here on the clock can no longer
  // end the level.
  startClosing();
}
