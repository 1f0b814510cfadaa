#include "levels/level1/step1.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

MainScene::Params classroomParams() {
  MainScene::Params p;
  p.scene = 1;
  p.levelTime = 360;
  p.openingDelayFresh = 5;
  p.openingDelayReturn = 3;
  p.barStep = 3;
  p.firstBarStep = 10;  // Wendo placed at the front of the class
  // Pomsy and Wendo have two placements each, at their desks and at the front; the others one.
  // Pomsy's watch turns tense only while her bubble asks; during her hand-hinted introduction
  // she only glances at her watch. Ruffo, Dalla and Oriko only glance; the teacher is silent.
  // Pomsy's expression poses step one frame on at a wrong drop.
  auto& c = p.characters;
  const auto unasked = [](const MainScene& s) { return !s.canAct(Who::H); };
  auto pomsyPenalty = moods::penalty(Who::H);
  pomsyPenalty.push_back({"ExpNormal", "", "tense", true});
  pomsyPenalty.push_back({"ExpTense", "", "sob", true});
  c[indexOf(Who::H)] = {"pomsy1", 50,
                        moods::before({{"watch", "normal", "", false, unasked}}, moods::fourMoods(Who::H)),
                        pomsyPenalty};
  c[indexOf(Who::K)] = {"wendo1", 60, moods::fourMoods(Who::K), moods::penalty(Who::K)};
  for (Who w : {Who::J, Who::M, Who::A}) c[indexOf(w)] = {"", 60, moods::watchOnly(w), moods::penalty(w)};
  c[indexOf(Who::J)].placement = "ruffo";
  c[indexOf(Who::M)].placement = "dalla";
  c[indexOf(Who::A)].placement = "oriko";
  c[indexOf(Who::T)] = {"teacher", 60, moods::silent(), moods::silent()};
  p.reactionOrder = "HKJMTA";
  p.bubbleOrder = "HKJMAT";
  p.penaltyOrder = "HJAMTK";
  p.hitAreas = {"hitPlace", "hitPlace1", "hitTable1", "hitTable2", "hitTable3", "hitTable4"};
  p.ambience = SC::SOUND_AMB;
  // Pomsy's mood sounds go on only while her pose calls for them, and stop while she is carried.
  p.loopStoppers = {{Who::H,
                     {"Dpomsy"},
                     {{SC::SOUND_SOB, {"sobbing", "ExpSobbing"}, "stopSob"},
                      {SC::SOUND_WATCH, {"watch"}},
                      {SC::SOUND_TENSED, {"tense", "ExpTense"}}}}};
  p.closingStops = {{"stopLaugh"}, {"", SC::SOUND_GCLAP}};
  return p;
}

// The four children who introduce themselves: who they are, the hint hand's frame that points at
// them, the tap area inside their pose, the watch sound their turn stops, and where the others
// look while they speak.
struct Introduction {
  const char* name;
  Who who;
  int handFrame;
  const char* hit;
  int watchSound;
  std::vector<std::pair<const char*, const char*>> others;  // instance, label
};

const std::vector<Introduction>& introductions() {
  static const std::vector<Introduction> table = {
      {"pomsy",
       Who::H,
       4,
       "hHit",
       SC::SOUND_WATCH,
       {{"wendo1", "lookPomsy"}, {"oriko", "lookPomsy"}, {"dalla", "lookPomsy"}, {"ruffo", "normal"}}},
      {"ruffo",
       Who::J,
       5,
       "jHit",
       SC::SOUND_WATCHJ,
       {{"pomsy1", "lookLirra"}, {"wendo1", "lookLirra"}, {"oriko", "lookLirra"}, {"dalla", "lookLirra"}}},
      {"oriko",
       Who::A,
       7,
       "aHit",
       SC::SOUND_WATCHA,
       {{"pomsy1", "lookOriko"}, {"wendo1", "lookOriko"}, {"ruffo", "lookOriko"}, {"dalla", "lookPomsy"}}},
      {"dalla",
       Who::M,
       8,
       "mHit",
       SC::SOUND_WATCHM,
       {{"pomsy1", "lookOriko"}, {"wendo1", "lookOriko"}, {"ruffo", "lookOriko"}, {"oriko", "lookDalla"}}},
  };
  return table;
}

// The four tables that take a paper: hit area, the hint hand's frame, the paper that shows there.
struct Table {
  const char* hit;
  int handFrame;
  const char* paper;
};
constexpr Table kTables[] = {
    {"hitTable1", 11, "paper1"},
    {"hitTable2", 12, "paper2"},
    {"hitTable3", 13, "paper3"},
    {"hitTable4", 14, "paper4"},
};

const Table* tableOf(const std::string& hit) {
  for (const auto& t : kTables)
    if (hit == t.hit) return &t;
  return nullptr;
}

bool isTablePaper(const std::string& name) {
  return std::any_of(std::begin(kTables), std::end(kTables), [&](const Table& t) { return name == t.paper; });
}

}  // namespace

Step1_Quillaby::Step1_Quillaby() : MainScene(classroomParams()) {}
Step1_Quillaby::~Step1_Quillaby() = default;

engine::ClassUses Step1_Quillaby::artUses() {
  return withSchemeUses({
      {.path = "teacher",
       .labels = {"blank", "comeAnim", "lookKids", "normal", "normal1", "newDiag", "intraDiag", "workDiag",
                  "helpDiag", "goodDiag", "normal2", "goAnim", "tense", "tense2"}},
      {.path = "teacher.innerTeacher.paper"},
      {.path = "pomsy1",
       .labels = {"normal", "clap", "introAnim", "lookLirra", "lookOriko", "okAnim", "okAnim1", "lookMam",
                  "booAnim", "finishDiag", "laugh", "thinkAnim", "partyDiag", "highfiveAnim", "blank",
                  "watch", "tense", "sobbing"}},
      {.path = "pomsy1.innerPomsy"},
      {.path = "pomsy2", .labels = {"blank", "surpriseDiag", "laugh", "endLaugh"}},
      {.path = "wendo1",
       .labels = {"blank", "normal", "lookPomsy", "lookLirra", "lookOriko", "okAnim", "booAnim", "laugh",
                  "highfiveAnim", "watch", "tense", "sobbing"}},
      {.path = "wendo1.innerWendo"},
      {.path = "wendo2", .labels = {"blank", "normal", "talkAnim", "goAnim", "watch", "tense", "sobbing"}},
      {.path = "ruffo",
       .labels = {"normal", "clap", "introAnim", "lookOriko", "okAnim", "yehAnim", "laugh", "watch"}},
      {.path = "oriko",
       .labels = {"normal", "clap", "introAnim", "lookPomsy", "lookLirra", "lookDalla", "okAnim", "yehAnim",
                  "laugh", "watch"}},
      {.path = "dalla",
       .labels = {"normal", "clap", "introAnim", "lookPomsy", "lookLirra", "okAnim", "yehAnim", "laugh",
                  "watch"}},
      {.path = "bubbleT", .labels = {"canAct"}},
      {.path = "bubbleT.hint",
       .labels = {"wantWendo", "placeWendo", "clickMe", "keepAside", "wantPaper", "collectPaper", "wannaGo"}},
      {.path = "bubbleK", .labels = {"canAct"}},
      {.path = "bubbleK.hint", .labels = {"clickMe", "pickMe"}},
      {.path = "bubbleH", .labels = {"canAct"}},
      {.path = "bubbleH.hint", .labels = {"clickPaper", "clickMe", "pickMe"}},
      {.path = "bubbleJ"},
      {.path = "bubbleM"},
      {.path = "bubbleA"},
      {.path = "hitPlace"},
      {.path = "hitPlace1"},
      {.path = "hitTable1"},
      {.path = "hitTable2"},
      {.path = "hitTable3"},
      {.path = "hitTable4"},
      {.path = "paper"},
      {.path = "paper1"},
      {.path = "paper2"},
      {.path = "paper3"},
      {.path = "paper4"},
      {.path = "pWeight"},
      {.path = "Dwendo"},
      {.path = "Dpomsy"},
      {.path = "Dpaper"},
      {.path = "bell"},
  });
}

void Step1_Quillaby::addEffectKeys(std::map<std::string, EffectKey>& keys) {
  keys.merge(moods::effects());
  keys.insert({
      {"click", {SC::SOUND_CLICK}},         {"drop", {SC::SOUND_DROP}},        {"appear", {SC::SOUND_APPEAR}},
      {"gClap", {SC::SOUND_GCLAP}},         {"talk", {SC::SOUND_TALK}},        {"cheer", {SC::SOUND_CHEER}},
      {"bell", {SC::SOUND_BELL}},           {"hiFive", {SC::SOUND_HIFIVE}},    {"cam", {SC::SOUND_CAM}},
      {"photo", {SC::SOUND_PHOTO}},         {"swish", {SC::SOUND_SWISH}},      {"allOk", {SC::SOUND_ALLOK}},
      {"pomsy", {SC::SOUND_POMSY}},         {"ruffo", {SC::SOUND_RUFFO}},      {"oriko", {SC::SOUND_ORIKO}},
      {"dalla", {SC::SOUND_DALLA}},         {"wendo", {SC::SOUND_WENDO}},      {"pomsyOk", {SC::SOUND_HOK}},
      {"tWendo", {SC::SOUND_TWENDO}},       {"tDiag", {SC::SOUND_TINTRODUCE}}, {"tGood", {SC::SOUND_TGOOD}},
      {"kThanks", {SC::SOUND_WENDOTHANKS}},
  });
}

// ---------------------------------------------------------------- helpers

void Step1_Quillaby::stopWendoMoods() {
  stopLoops({SC::SOUND_SOBK, SC::SOUND_TENSEDK, SC::SOUND_WATCHK});
}

// ---------------------------------------------------------------- the two set-ups

void Step1_Quillaby::setScreen() {
  // Those who come on later: Pomsy and Wendo at the front, and the teacher before her entrance.
  arr = {"pomsy2", "wendo2", "teacher"};
  for (const auto& name : arr) {
    auto figure = clip(name).get();
    figure->gotoAndStop("blank");
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
  for (const char* name : {"paper1", "paper2", "paper3", "paper4", "pWeight"})
    engine::Element<DisplayObject>(*this, name)->setVisible(false);
}

void Step1_Quillaby::setScreen1() {
  // The clock, bar and score come back from the mini game (the scheme restores them, holding the
  // bar within its frames 1 to 100 whatever frame was handed over).
  arr = {"pomsy2", "wendo2"};
  for (const auto& name : arr) {
    auto figure = clip(name).get();
    figure->gotoAndStop("blank");
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
  // The stack is empty: the four papers lie on the tables.
  clip("paper")->gotoAndStop(6);
}

void Step1_Quillaby::openingStep() {
  if (!Quillaby::isPlayed) {
    goTo("teacher", "comeAnim");
    playEffects("appear");
    return;
  }
  setAll({"pomsy1", "wendo1"}, "booAnim");
  setAll({"oriko", "dalla"}, "lookPomsy");
}

void Step1_Quillaby::needOpened(Who w) {
  if (w != Who::T) return;
  // The teacher's bubble stands: show where her need is met.
  if (T.nextAction == "placeWendo") {
    setInput("hitPlace", true);
  } else if (T.nextAction == "clickMe") {
    hand1->gotoAndStop(9);
  } else if (T.nextAction == "keepAside") {
    hand1->gotoAndStop(10);
  } else if (T.nextAction == "wannaGo") {
    hand1->gotoAndStop(16);
  }
}

// ---------------------------------------------------------------- the pick table

void Step1_Quillaby::pickTable(const std::string& name) {
  if (name == "kHit" && needIs(Who::T, "wantWendo")) {
    // Wendo is carried to the front of the class.
    currentWendo.reset();
    goTo("wendo1", "blank");
    pick(engine::findByPath(*this, "Dwendo"), nullptr);
    setInput("hitPlace", true);
    hand1->gotoAndStop(2);
  } else if (name == "wendo2" && needIs(Who::K, "clickMe")) {
    // Wendo introduces himself.
    hand1->gotoAndStop(1);
    stopWendoMoods();
    scored();
    closeNeed(Who::K);
    goTo("wendo2", "talkAnim");
  } else if (name == "hitPlace" && needIs(Who::T, "placeWendo")) {
    // Wendo is carried from the front to his place.
    currentWendo.reset();
    setInput("hitPlace", false);
    goTo("wendo2", "blank");
    pick(engine::findByPath(*this, "Dwendo"), nullptr);
    setInput("hitPlace1", true);
    hand1->gotoAndStop(3);
  } else if (T.nextAction == "intro") {
    introduce(name);
  } else if (name == "teacher" && needIs(Who::T, "clickMe")) {
    goTo("teacher", "workDiag");
    closeNeed(Who::T);
    hand1->gotoAndStop(1);
    scored();
  } else if (name == "paper" && needIs(Who::T, "keepAside")) {
    // The stack is put aside, weighted down; the handing-out begins.
    hand1->gotoAndStop(1);
    scored();
    closeNeed(Who::T);
    goTo("teacher", "normal");
    engine::Element<DisplayObject>(*this, "pWeight")->setVisible(true);
    clip("paper")->nextFrame();
    arr2.clear();
    for (const auto& t : kTables) arr2.emplace_back(t.hit);
    decideRandomPaper();
    raiseNeed(Who::T, "wantPaper");
  } else if (name == "paper" && needIs(Who::T, "wantPaper")) {
    // One paper off the stack, for the table drawn. A paper dropped elsewhere flies back on the
    // scheme's tweens, which live no longer than this scene: a flight under way when the scene
    // is left (the clock running out) never lands on a torn-down stack. The wrong drop costs two
    // bar frames, but never takes the bar below its first frame.
    const Table* table = tableOf(randAct);
    if (!table) return;
    auto stack = engine::findByPath(*this, "paper");
    clip("paper")->nextFrame();
    pick(engine::findByPath(*this, "Dpaper"), stack);
    playEffects("click");
    setInput(table->hit, true);
    hand1->gotoAndStop(table->handFrame);
  } else if (name == "paper1" && needIs(Who::H, "clickPaper")) {
    // Pomsy looks at her paper: off to the professions.
    goTo("pomsy1", "normal");
    closeNeed(Who::H);
    scored();
    // Off to the professions with Pomsy's mood sounds and the ambience stopped. The scene has
    // been left when this returns.
    handOver({.stop = {SC::SOUND_SOB, SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_AMB}});
  } else if (isTablePaper(name) && needIs(Who::T, "collectPaper")) {
    // A paper is taken from its table, for the teacher.
    auto paper = engine::findByPath(*this, name);
    if (!paper) return;
    paper->setVisible(false);
    pick(engine::findByPath(*this, "Dpaper"), paper);
    playEffects("click");
  } else if (name == "teacher" && needIs(Who::T, "wannaGo")) {
    goTo("teacher", "goAnim");
    playEffects("appear");
    closeNeed(Who::T);
    hand1->gotoAndStop(1);
    scored();
  } else if (name == "hHit" && needIs(Who::H, "clickMe")) {
    // Pomsy has an idea: a party.
    hand1->gotoAndStop(1);
    scored();
    closeNeed(Who::H);
    goTo("pomsy1", "partyDiag");
    goTo("wendo1", "lookPomsy");
  } else if (name == "kHit" && needIs(Who::K, "pickMe")) {
    // Wendo is carried out to the front; his need is met as he is picked up.
    closeNeed(Who::K);
    stopWendoMoods();
    currentWendo.reset();
    goTo("wendo1", "blank");
    pick(engine::findByPath(*this, "Dwendo"), nullptr);
    setInput("hitPlace", true);
    hand1->gotoAndStop(2);
  } else if (name == "hHit" && needIs(Who::H, "pickMe")) {
    // Pomsy is carried to the front for her surprise; her need is met as she is picked up.
    closeNeed(Who::H);
    goTo("pomsy1", "blank");
    currentPomsy.reset();
    pick(engine::findByPath(*this, "Dpomsy"), nullptr);
    hand1->gotoAndStop(2);
    setInput("hitPlace", true);
  }
}

void Step1_Quillaby::introduce(const std::string& hit) {
  for (const auto& intro : introductions()) {
    if (hit != intro.hit || hand1->currentFrame() != intro.handFrame) continue;
    hand1->gotoAndStop(1);
    scored();
    state(intro.who).isWaiting = true;
    state(intro.who).waitingTime = 0;
    sound().stopSound(intro.watchSound);
    goTo(intro.who == Who::H ? "pomsy1" : intro.name, "introAnim");
    for (const auto& [instance, label] : intro.others) goTo(instance, label);
    return;
  }
}

// ---------------------------------------------------------------- the drop table

bool Step1_Quillaby::onBabyClick() {
  if (!dragObject) return false;
  const std::string image = dragObject->name();
  if (image == "Dwendo") {
    if (needIs(Who::T, "wantWendo") && pointerWithin("hitPlace")) {
      // Wendo stands at the front; the teacher presents him. The level's first act.
      removeDragObject();
      goTo("teacher", "newDiag");
      scored();
      closeNeed(Who::T);
      currentWendo = clip("wendo2").find();
      setInput("hitPlace", false);
      hand1->gotoAndStop(1);
      goTo("wendo2", "normal");
      takeTapsWhole("wendo2");
      return true;
    }
    if (needIs(Who::T, "placeWendo") && pointerWithin("hitPlace1")) {
      // Wendo sits down in his place; the teacher asks the others to introduce themselves.
      removeDragObject();
      goTo("teacher", "intraDiag");
      closeNeed(Who::T);
      currentWendo = clip("wendo1").find();
      scored();
      setInput("hitPlace1", false);
      hand1->gotoAndStop(1);
      goTo("wendo1", "normal");
      return true;
    }
    if (K.nextAction == "pickMe" && pointerWithin("hitPlace")) {
      // Wendo slips out of the room to get ready for the surprise.
      removeDragObject();
      scored();
      setInput("hitPlace", false);
      hand1->gotoAndStop(1);
      goTo("wendo2", "goAnim");
      playEffects("appear");
      return true;
    }
    return false;
  }
  if (image == "Dpaper") {
    const Table* table = tableOf(randAct);
    if (table && needIs(Who::T, "wantPaper") && pointerWithin(table->hit)) {
      // The paper lies on its table.
      removeDragObject();
      targetObject.reset();
      T.waitingTime = 0;
      goTo("teacher", "normal");
      scored();
      hand1->gotoAndStop(1);
      engine::Element<DisplayObject>(*this, table->paper)->setVisible(true);
      setInput(table->hit, false);
      decideRandomPaper();
      return true;
    }
    if (needIs(Who::T, "collectPaper") && pointerWithin("teacher")) {
      // The teacher takes the paper onto the stack in her hands.
      removeDragObject();
      targetObject.reset();
      T.waitingTime = 0;
      ++paperCnt;
      goTo("teacher", "normal2");
      if (auto stack = clip("teacher.innerTeacher.paper").find()) stack->gotoAndStop(paperCnt);
      scored();
      if (paperCnt >= 5) {
        closeNeed(Who::T);
        raiseNeed(Who::T, "wannaGo");
      }
      return true;
    }
    return false;
  }
  if (image == "Dpomsy") {
    if (H.nextAction == "pickMe" && pointerWithin("hitPlace")) {
      // Pomsy stands at the front with her surprise.
      removeDragObject();
      H.waitingTime = 0;
      setInput("hitPlace", false);
      hand1->gotoAndStop(1);
      scored();
      currentPomsy = clip("pomsy2").find();
      goTo("pomsy2", "surpriseDiag");
      return true;
    }
    return false;
  }
  return false;
}

void Step1_Quillaby::flyBackLanded(DisplayObject& image, DisplayObject& home) {
  // Only a paper that flies home to the teacher's stack puts a paper back on it; one that flies
  // back to its table (while she collects them) leaves her empty stack as it is.
  if (home.name() == "paper") {
    if (auto stack = clip("paper").find()) stack->prevFrame();
  }
  if (image.name() == "Dpaper") {
    for (const auto& t : kTables) setInput(t.hit, false);
    hand1->gotoAndStop(1);
  }
}

// ---------------------------------------------------------------- random rounds

void Step1_Quillaby::decideRandomOrder() {
  if (!arr2.empty()) {
    const std::string name = drawFrom(arr2);
    randAct = name;
    for (const auto& intro : introductions()) {
      if (name == intro.name) openHandNeed(intro.who, intro.handFrame);
    }
    return;
  }
  // Everyone has spoken: the teacher asks to be tapped.
  auto teacher = clip("teacher").get();
  teacher->gotoAndStop("normal");
  takeTapsWhole("teacher");
  raiseNeed(Who::T, "clickMe");
}

void Step1_Quillaby::decideRandomPaper() {
  if (!arr2.empty()) {
    randAct = drawFrom(arr2);
    return;
  }
  // Every table has its paper: now Pomsy wants to look at hers.
  closeNeed(Who::T);
  goTo("teacher", "normal");
  raiseNeed(Who::H, "clickPaper");
}

// ---------------------------------------------------------------- the first half's callbacks

void Step1_Quillaby::teacherCame() {
  goTo("teacher", "normal");
  raiseNeed(Who::T, "wantWendo");
}

void Step1_Quillaby::newDiagDone() {
  goTo("teacher", "normal1");
  // Wendo's bubble comes along to the front, beside him.
  auto bubble = clip("bubbleK").get();
  bubble->setX(353);
  bubble->setY(307);
  takeTapsWhole("wendo2");
  raiseNeed(Who::K, "clickMe");
}

void Step1_Quillaby::newDiagDone1() {
  goTo("wendo2", "normal");
  setAll({"pomsy1", "ruffo", "oriko", "dalla"}, "clap");
  playEffects("gClap");
  startHold();
}

void Step1_Quillaby::intraDone() {
  goTo("teacher", "normal1");
  T.nextAction = "intro";  // no bubble: the hint hand points at one child at a time
  arr2.clear();
  for (const auto& intro : introductions()) arr2.emplace_back(intro.name);
  decideRandomOrder();
}

void Step1_Quillaby::introDone() {
  setAll({"pomsy1", "wendo1", "ruffo", "oriko", "dalla"}, "normal");
  decideRandomOrder();
}

void Step1_Quillaby::workDiagDone() {
  goTo("teacher", "normal1");
  setAll({"pomsy1", "wendo1", "ruffo", "oriko", "dalla"}, "okAnim");
}

void Step1_Quillaby::okDone() {
  goTo("teacher", "helpDiag");
  goTo("pomsy1", "lookMam");
  setAll({"wendo1", "ruffo", "oriko", "dalla"}, "normal");
}

void Step1_Quillaby::pomsyOkDone() {
  setAll({"teacher", "pomsy1"}, "normal");
  raiseNeed(Who::T, "keepAside");
}

// ---------------------------------------------------------------- the second half's callbacks

void Step1_Quillaby::playPhoto() {
  // The flash shows picture photoFrameNo, which the classroom leaves at 1.
  photoAnim->gotoAndStop(2);
}

void Step1_Quillaby::photoDone() {
  photoAnim->gotoAndStop(1);
  if (auto inner = clip("pomsy1.innerPomsy").find()) inner->play();
  if (auto inner = clip("wendo1.innerWendo").find()) inner->play();
}

void Step1_Quillaby::booDone() {
  goTo("pomsy1", "finishDiag");
  goTo("wendo1", "normal");
  goTo("teacher", "normal1");
  setAll({"dalla", "oriko"}, "normal");
}

void Step1_Quillaby::finishedDone() {
  goTo("pomsy1", "lookMam");
  goTo("teacher", "goodDiag");
}

void Step1_Quillaby::goodDone() {
  goTo("teacher", "normal1");
  setAll({"pomsy1", "wendo1"}, "laugh");
  setAll({"ruffo", "oriko", "dalla"}, "clap");
  playEffects("laugh");
  playEffects("kLaugh");
  playEffects("gClap");
  startHold();
}

void Step1_Quillaby::countdowns() {
  if (!bellFlag) return;
  // The bell rings for 20 running frames; then the teacher collects the papers.
  if (++H.loopCnt < 20) return;
  H.loopCnt = 0;
  bellFlag = false;
  clip("bell")->gotoAndStop(1);
  sound().stopSound(SC::SOUND_BELL);
  goTo("teacher", "normal");
  T.waitingTime = 0;
  T.isWaiting = true;
  raiseNeed(Who::T, "collectPaper");
}

void Step1_Quillaby::teacherGone() {
  goTo("teacher", "blank");
  goTo("pomsy1", "thinkAnim");
}

void Step1_Quillaby::thinkDone() {
  goTo("pomsy1", "normal");
  raiseNeed(Who::H, "clickMe");
}

void Step1_Quillaby::partyDiagDone() {
  setAll({"pomsy1", "wendo1"}, "highfiveAnim");
}

void Step1_Quillaby::highfiveDone() {
  setAll({"pomsy1", "wendo1"}, "normal");
  raiseNeed(Who::K, "pickMe");
}

void Step1_Quillaby::wendoGone() {
  goTo("wendo2", "blank");
  goTo("pomsy1", "normal");
  raiseNeed(Who::H, "pickMe");
}

void Step1_Quillaby::surpriseDiagDone() {
  goTo("pomsy2", "laugh");
  setAll({"ruffo", "oriko", "dalla"}, "yehAnim");
  playEffects("cheer");
  playEffects("laugh");
}

void Step1_Quillaby::yehDone() {
  // The closing step: from here on the clock can no longer end the level.
  startClosing();
  sound().stopSound(SC::SOUND_CHEER);
  goTo("pomsy2", "endLaugh");
  setAll({"ruffo", "oriko", "dalla"}, "laugh");
  playEffects("jLaugh");
  playEffects("mLaugh");
  playEffects("aLaugh");
}

// ---------------------------------------------------------------- the celebration holds

bool Step1_Quillaby::holdEnded() {
  auto at = [this](const char* instance, const char* label) {
    auto figure = clip(instance).find();
    return figure && figure->currentLabel() == label;
  };
  if (at("pomsy1", "clap")) {
    // The class has welcomed Wendo: now he goes to his place.
    sound().stopSound(SC::SOUND_GCLAP);
    setAll({"teacher", "pomsy1", "ruffo", "dalla", "oriko"}, "normal");
    raiseNeed(Who::T, "placeWendo");
    return true;
  }
  if (at("pomsy1", "laugh")) {
    // The praise is over: the bell rings.
    playEffects("stopLaugh");
    sound().stopSound(SC::SOUND_GCLAP);
    setAll({"teacher", "pomsy1", "ruffo", "dalla", "oriko", "wendo1"}, "normal");
    clip("bell")->gotoAndStop(2);
    playEffects("bell");
    bellFlag = true;
    return true;
  }
  if (at("pomsy2", "endLaugh")) {
    closingHoldDone();
    return true;
  }
  return false;
}
