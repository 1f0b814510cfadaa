#include "levels/level1/step2.hpp"

#include <algorithm>
#include <array>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

// The five turns in the order of the scene's frames: the chef on frame 1, the farmer, painter
// and firefighter on the frames labelled "fr_2" to "fr_4", the doctor on frame 5.
const std::array<Step2_Quillaby::Turn, 5> kTurns = {{
    {"chef", "hit2", "Dspatula", "mixAnim", false},
    {"farmer", "hit1", "Dspead", "speadAnim", true},
    {"painter", "hit3", "Dbrush", "paintAnim", false},
    {"fire", "hit1", "Dpipe", "waterAnim", true},
    {"doctor", "hit3", "Dstetho", "checkAnim", false},
}};

constexpr const char* kPomsy = "pomsy.innerPomsy.innerPomsy";
constexpr const char* kWendo = "wendo.inWendo.innerWendo";
constexpr std::array<const char*, 3> kSlots = {"hit1", "hit2", "hit3"};
constexpr std::array<const char*, 5> kTools = {"Dspatula", "Dspead", "Dbrush", "Dpipe", "Dstetho"};

// Pomsy's impatience: a glance at her watch every 120 running frames of waiting.
constexpr int kPomsyPeriod = 120;
// The opening: Pomsy and Wendo pop in on the 30th frame, the first tools on the 45th.
constexpr int kPopInFrame = 30;
constexpr int kPanelFrame = 45;
constexpr int kScorePerTurn = 100;
constexpr int kBarStep = 2;

}  // namespace

Step2_Quillaby::Step2_Quillaby() : PlayScene(2, kFramesPerSecond) {
  effects_ = {
      {"click", {SC::SOUND_CLICK}},    {"wrong", {SC::SOUND_WRONG}},      {"kTry", {SC::SOUND_KTRY}},
      {"kThink", {SC::SOUND_KTHINK}},  {"pop", {SC::SOUND_POPAPPEAR}},    {"opt", {SC::SOUND_OPTAPPEAR}},
      {"watch", {SC::SOUND_WATCH}},    {"match", {SC::SOUND_HMATCH}},     {"chef", {SC::SOUND_HSHEF}},
      {"farmer", {SC::SOUND_HFARMER}}, {"painter", {SC::SOUND_HPAINTER}}, {"fire", {SC::SOUND_HFIRE}},
      {"doctor", {SC::SOUND_HDOCTOR}}, {"mix", {SC::SOUND_MIX}},          {"dig", {SC::SOUND_DIG}},
      {"water", {SC::SOUND_WATER}},    {"fireL", {SC::SOUND_FIREL}},      {"heart", {SC::SOUND_HEART}},
      {"meow", {SC::SOUND_MEOW}},
  };
  // The scene's timeline holds one frame per turn and stands still on the turn being played.
  addFrameScript(1, [this] { stop(); });
}

Step2_Quillaby::~Step2_Quillaby() = default;

const Step2_Quillaby::Turn& Step2_Quillaby::turn(int frame) {
  return kTurns.at(static_cast<std::size_t>(std::clamp(frame, 1, 5) - 1));
}

engine::ClassUses Step2_Quillaby::uses() {
  engine::ClassUses u = {
      {.labels = {"fr_2", "fr_3", "fr_4"}},
      {.path = kPomsy, .frame = 1, .labels = {"normal", "watch", "matchAnim", "diagAnim"}},
      {.path = kWendo, .frame = 1, .labels = {"normal", "tryAnim", "thinkAnim", "diagAnim"}},
      {.path = "charMc.innerChar",
       .frame = 1,
       .labels = {"mixAnim", "fr_2", "speadAnim", "fr_3", "paintAnim", "fr_4", "waterAnim", "fr_5",
                  "checkAnim"}},
      {.path = "charMc.fire1", .frame = 1},
      {.path = "charMc.fire2", .frame = 1},
      {.path = "charMc.fire3", .frame = 1},
      {.path = "optMc.opt", .frame = 1},
      {.path = "optMc.opt.wrong1", .frame = 1},
      {.path = "optMc.opt.wrong2", .frame = 1},
      {.path = "optMc.opt.wrong3", .frame = 1},
      {.path = "optMc.opt.mcRight", .frame = 1},
      {.path = "hitChar", .frame = 1},
      {.path = "txtMc.hint", .frame = 1, .labels = {"fr_match", "fr_chef", "fr_painter", "fr_doctor"}},
      {.path = "txtMc1.hint", .frame = 1, .labels = {"fr_try", "fr_think", "fr_farmer", "fr_fire"}},
  };
  for (const char* slot : kSlots) u.push_back({.path = slot, .frame = 1});
  for (const char* tool : kTools) u.push_back({.path = tool, .frame = 1});
  // Every turn's elements stay the same objects from frame to frame.
  for (int frame = 2; frame <= 5; ++frame) {
    for (const char* kept : {"optMc", "charMc", "hitChar", "pomsy", "wendo", "txtMc", "txtMc1"})
      u.push_back({.path = kept, .frame = frame});
  }
  return withTopBarUses(std::move(u));
}

// ---------------------------------------------------------------- set-up

void Step2_Quillaby::constructed() {
  stop();
  setScreen();
}

void Step2_Quillaby::setScreen() {
  txtMc->setVisible(false);
  txtMc1->setVisible(false);
  levelTime = Quillaby::lTime;
  gameBar->gotoAndStop(std::clamp(Quillaby::barFrame, 1, gameBar->totalFrames()));
  gameScore = scoreSlot();
  getGameTime(levelTime);
  scoreText->setText(std::to_string(gameScore));
}

void Step2_Quillaby::init() {
  Step_Quillaby::init();
  setInput("hitChar", false);
  for (const char* slot : kSlots) setInput(slot, false);
  currentPomsy = engine::Element<MovieClip>(*this, kPomsy).get();
  currentWendo = engine::Element<MovieClip>(*this, kWendo).get();
  canShow = true;
}

// ---------------------------------------------------------------- the tick

void Step2_Quillaby::tick() {
  if (canShow) {
    ++orderWait;
    if (orderWait == kPopInFrame) {
      clip("pomsy")->play();
      clip("wendo")->play();
      playEffects("pop");
    } else if (orderWait >= kPanelFrame) {
      optMc->play();  // it comes in with the chef's tools and calls optCame
      playEffects("opt");
      orderWait = 0;
      canShow = false;
    }
  }
  carry();
  if (clockStep()) return;  // timed out: the scene has been left
  if (!isWaitingH) PomsyReaction();
}

void Step2_Quillaby::PomsyReaction() {
  if (waitingTimeH >= kPomsyPeriod) {
    if (currentPomsy) {
      const std::string label = currentPomsy->currentLabel();
      if (label == "normal") {
        currentPomsy->gotoAndStop("watch");
        playEffects("watch");
      } else if (label == "watch") {
        currentPomsy->gotoAndStop("normal");
      }
    }
    waitingTimeH = 0;
  }
  ++waitingTimeH;
}

// ---------------------------------------------------------------- input

void Step2_Quillaby::press() {
  // (The pause button is PlayScene's; it never waits for a panel here.)
  if (dragObject) {
    // A tool is on the pointer: only the character takes it; anywhere else it stays held.
    dropTool();
    return;
  }
  if (canPick && std::find(kSlots.begin(), kSlots.end(), str) != kSlots.end()) slotTapped(str);
}

void Step2_Quillaby::slotTapped(const std::string& slot) {
  // Each slot can be tapped once a turn, whatever the outcome.
  setInput(slot, false);
  const Turn& t = turn(currentFrame());
  if (slot == t.rightSlot) {
    setUp();
    attachToPointer(engine::Element<DisplayObject>(*this, t.tool).get());
    playEffects("click");
    return;
  }
  wrongSlot(slot.back() - '0');
}

void Step2_Quillaby::wrongSlot(int slot) {
  ++wrongCnt;
  auto mark = engine::Element<MovieClip>(*this, "optMc.opt.wrong" + std::to_string(slot)).get();
  if (mark->currentFrame() != 2) {
    mark->gotoAndStop(2);
    playEffects("wrong");
  }
  // The answers alternate over the whole game: "try again", then "think it over".
  if (wrongCnt == 1) {
    currentWendo->gotoAndStop("tryAnim");
    showCaption("txtMc1", "fr_try");
    playEffects("kTry");
  } else {
    wrongCnt = 0;
    sound().stopSound(SC::SOUND_KTRY);
    currentWendo->gotoAndStop("thinkAnim");
    showCaption("txtMc1", "fr_think");
    playEffects("kThink");
  }
  txtMc1->gotoAndStop(2);
}

void Step2_Quillaby::setUp() {
  for (const char* slot : kSlots) setInput(slot, false);
  isWaitingH = true;
  waitingTimeH = 0;
  currentPomsy->gotoAndStop("normal");
  currentWendo->gotoAndStop("normal");
  talkCnt = 0;
  txtMc1->gotoAndStop(1);
  stopLoops({SC::SOUND_KTHINK, SC::SOUND_KTRY});
  engine::Element<DisplayObject>(*this, "optMc.opt.mcRight")->setVisible(false);
  setInput("hitChar", true);
}

bool Step2_Quillaby::dropTool() {
  const Turn& t = turn(currentFrame());
  const auto tool = engine::Element<DisplayObject>(*this, t.tool).find();
  if (!tool || dragObject != tool || !pointerWithin("hitChar")) return false;
  removeDragObject();
  updateScoreBar();
  resetPeraH();
  optMc->play();  // the panel leaves
  setInput("hitChar", false);
  innerChar->gotoAndStop(t.animation);
  switch (currentFrame()) {
    case 1:
      playEffects("mix");
      break;
    case 4:
      playEffects("water");
      for (const char* fire : {"charMc.fire1", "charMc.fire2", "charMc.fire3"}) clip(fire)->play();
      break;
    case 5:
      btnPause->setMouseEnabled(false);  // the last animation runs to the hand-back
      break;
    default:
      break;
  }
  return true;
}

// ---------------------------------------------------------------- the clips' callbacks

void Step2_Quillaby::showCaption(const std::string& caption, const std::string& line) {
  engine::Element<MovieClip>(*this, caption + ".hint")->gotoAndStop(line);
}

void Step2_Quillaby::optCame() {
  txtMc->setVisible(true);
  txtMc1->setVisible(true);
  currentPomsy->gotoAndStop("matchAnim");
  showCaption("txtMc", "fr_match");
  txtMc->play();
}

void Step2_Quillaby::matchDiagDone() {
  canPick = true;
  isWaitingH = false;
  for (const char* slot : kSlots) setInput(slot, true);
  currentPomsy->gotoAndStop("normal");
}

void Step2_Quillaby::saePomsy(const std::string& name) {
  professionName = name;
  if (name == "chef" || name == "painter" || name == "doctor") {
    currentPomsy->gotoAndStop("diagAnim");
    showCaption("txtMc", "fr_" + name);
    txtMc->play();
  } else if (name == "farmer" || name == "fire") {
    currentWendo->gotoAndStop("diagAnim");
    showCaption("txtMc1", "fr_" + name);
    txtMc1->play();
  }
}

void Step2_Quillaby::tryAgainDone() {
  talkCnt = 0;
  currentWendo->gotoAndStop("normal");
  txtMc1->gotoAndStop(1);
}

void Step2_Quillaby::goAhead() {
  stopLoops({SC::SOUND_MIX, SC::SOUND_WATER});
  if (currentFrame() == 5) {
    handBack();
    return;
  }
  if (currentFrame() == 1) arr1 = {"fr_2", "fr_3", "fr_4"};
  if (!arr1.empty()) {
    gotoAndStop(drawFrom(arr1));
  } else {
    gotoAndStop(5);
  }
  if (currentFrame() == 4) playEffects("fireL");
  mixCnt = 0;
  const int frame = currentFrame();
  innerChar->gotoAndStop("fr_" + std::to_string(frame));
  opt->gotoAndStop(frame);
  for (const char* mark : {"optMc.opt.wrong1", "optMc.opt.wrong2", "optMc.opt.wrong3"})
    clip(mark)->gotoAndStop(1);
  optMc->play();  // in with the new tools
  playEffects("opt");
}

void Step2_Quillaby::handBack() {
  // Back to the classroom's second half, whose music the hand-back starts again (the controller
  // chooses none for a level's first scene). The scene has been left when this returns.
  handOver({});
}

// ---------------------------------------------------------------- score

void Step2_Quillaby::updateScoreBar() {
  scoreAndBar(kScorePerTurn, kBarStep);
}

void Step2_Quillaby::resetPeraH() {
  hand1->gotoAndStop(1);
  isWaitingH = true;
  waitingTimeH = 0;
}
