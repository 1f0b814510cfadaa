#include "levels/level4/step8.hpp"

#include <algorithm>
#include <utility>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

constexpr const char* kGiftPictures[] = {"car", "piano", "teddy", "ball", "robot"};

MainScene::Params busTripParams() {
  MainScene::Params p;
  p.scene = 8;
  p.levelTime = 600;
  p.openingDelayFresh = 10;
  p.openingDelayReturn = 10;       // back from the food stall
  p.openingDelaySecondReturn = 5;  // back from the carnival ride
  p.barStep = 2;
  p.firstBarStep = 7;  // the balloon, the level's first act
  p.holdFrames = 20;
  auto& c = p.characters;
  // Everyone sits in the bus. Pomsy runs through her four moods; the teacher tenses once,
  // silently; the other children's needs are never raised here.
  c[indexOf(Who::H)] = {Step8_Quillaby::figureOf(Who::H), 50, moods::fourMoods(Who::H),
                        moods::penalty(Who::H)};
  for (Who w : {Who::K, Who::J, Who::M, Who::A})
    c[indexOf(w)] = {Step8_Quillaby::figureOf(w), 60, moods::fourMoods(w), moods::penalty(w)};
  c[indexOf(Who::T)] = {Step8_Quillaby::figureOf(Who::T), 60, moods::silent(), moods::silent()};
  p.reactionOrder = "HKJMAT";
  p.bubbleOrder = "HKJMAT";
  p.penaltyOrder = "HJAMKT";  // Pomsy, Ruffo, Oriko, Dalla, Wendo, the teacher
  p.hitAreas = Step8_Quillaby::hitAreaNames();
  p.ambience = SC::SOUND_BUSAMMB;
  // The mood sounds go on only while the pose calls for them; the friends' tense sounds also
  // while they are sad.
  p.loopStoppers = {
      {Who::H,
       {},
       {{SC::SOUND_SOB, {"sobbing", "ExpSobbing"}, "stopSob"},
        {SC::SOUND_WATCH, {"watch"}},
        {SC::SOUND_TENSED, {"tense"}}}},
      {Who::M,
       {},
       {{SC::SOUND_SOBM, {"sobbing"}}, {SC::SOUND_WATCHM, {"watch"}}, {SC::SOUND_TENSEDM, {"tense", "sad"}}}},
      {Who::J,
       {},
       {{SC::SOUND_SOBJ, {"sobbing"}}, {SC::SOUND_WATCHJ, {"watch"}}, {SC::SOUND_TENSEDJ, {"tense", "sad"}}}},
      {Who::A,
       {},
       {{SC::SOUND_SOBA, {"sobbing"}}, {SC::SOUND_WATCHA, {"watch"}}, {SC::SOUND_TENSEDA, {"tense", "sad"}}}},
  };
  p.closingStops = {{"stopLaugh"}};
  return p;
}

}  // namespace

Step8_Quillaby::Step8_Quillaby() : MainScene(busTripParams()) {
  // No one in the bus wears a friendship band.
  Quillaby::orikoHand = Quillaby::wendoHand = Quillaby::pomsyHand = Quillaby::dallaHand =
      Quillaby::ruffoHand = 1;
  Quillaby::dallaBand = 1;
}

Step8_Quillaby::~Step8_Quillaby() = default;

// ---------------------------------------------------------------- the cast

const std::vector<Step8_Quillaby::Child>& Step8_Quillaby::children() {
  static const std::vector<Child> kids = {
      {"ruffo", Who::J, "busMc.inBus.ruffo", "hitruffo", 4, "piano"},
      {"oriko", Who::A, "busMc.inBus.oriko", "hitoriko", 5, "car"},
      {"dalla", Who::M, "busMc.inBus.dalla", "hitdalla", 6, "ball"},
      {"pomsy", Who::H, "busMc.inBus.pomsy", "hitpomsy", 7, "teddy"},
      {"wendo", Who::K, "busMc.inBus.wendo", "hitwendo", 8, "robot"},
  };
  return kids;
}

const Step8_Quillaby::Child* Step8_Quillaby::child(const std::string& name) {
  for (const Child& c : children()) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

const std::vector<std::string>& Step8_Quillaby::childList() {
  static const std::vector<std::string> names = {"wendo", "ruffo", "oriko", "dalla", "pomsy"};
  return names;
}

const std::vector<std::string>& Step8_Quillaby::hitAreaNames() {
  static const std::vector<std::string> names = {"hitBalloon", "hitTeacher", "hitGift",
                                                 "hitGift1",   "hitoriko",   "hitruffo",
                                                 "hitpomsy",   "hitwendo",   "hitdalla"};
  return names;
}

std::string Step8_Quillaby::figureOf(Who w) {
  switch (w) {
    case Who::H:
      return "busMc.inBus.pomsy";
    case Who::K:
      return "busMc.inBus.wendo";
    case Who::J:
      return "busMc.inBus.ruffo";
    case Who::M:
      return "busMc.inBus.dalla";
    case Who::A:
      return "busMc.inBus.oriko";
    case Who::T:
      break;
  }
  return "busMc.inBus.teacher";
}

engine::ClassUses Step8_Quillaby::uses() {
  const std::vector<std::string> childLabels = {"normal",   "watch",     "tense",    "sobbing",
                                                "singAnim", "lookFront", "viewGift", "posAnim",
                                                "normal1",  "cheerAnim", "laugh",    "giftAnim"};
  engine::ClassUses u = {
      {.path = "busMc", .frame = 1},
      {.path = "busMc.inBus"},
      {.path = "busMc.balloon"},
      {.path = "busMc.balloon1.mc"},
      {.path = "busMc.balloon2.mc"},
      {.path = "busMc.balloon3.mc"},
      {.path = "busMc.inBus.trayMc.tray.box.gift", .labels = childList()},
      {.path = "busMc.inBus.trayMc.tray.box", .labels = {"fr_loop", "end"}},
      {.path = "busMc.inBus.trayMc.tray.ears"},
      {.path = "busMc.inBus.teacher",
       .labels = {"normal", "tense", "normal2", "tense2", "singAnim", "giftDiag", "foodDiag", "viewDalla",
                  "posAnim", "laugh", "ruffo", "oriko", "dalla", "pomsy", "wendo"}},
      {.path = "bgMc"},
      {.path = "tree1"},
      {.path = "tree2"},
      {.path = "tree3"},
      {.path = "ribbon"},
      {.path = "qlbyMc"},
      {.path = "bubbleH", .labels = {"canAct"}},
      {.path = "bubbleT", .labels = {"canAct"}},
      {.path = "bubbleK", .labels = {"canAct"}},
      {.path = "bubbleJ", .labels = {"canAct"}},
      {.path = "bubbleM", .labels = {"canAct"}},
      {.path = "bubbleA", .labels = {"canAct"}},
      {.path = "Dballoon"},
      {.path = "Dear"},
  };
  for (const char* picture : kGiftPictures) u.push_back({.path = std::string(kInBus) + "." + picture});
  for (const auto& area : hitAreaNames()) u.push_back({.path = area});
  for (const Child& c : children()) {
    u.push_back({.path = std::string("D") + c.name});
    std::vector<std::string> labels = childLabels;
    if (c.who != Who::M) labels.push_back("viewDalla");
    if (c.who == Who::H)
      labels.insert(labels.end(), {"balloonAnim", "viewOut", "okAnim", "ruffoAnim", "orikoDiag", "wendoDiag",
                                   "itsDiag", "laugh1", "clap", "endLaugh"});
    else if (c.who == Who::M)
      labels.insert(labels.end(), {"viewOut", "fingerAnim", "okAnim", "orikoDiag", "wendoDiag", "itsDiag",
                                   "clap", "finalLaugh"});
    else if (c.who == Who::J)
      labels.insert(labels.end(), {"okAnim", "orikoDiag", "wendoDiag", "clap", "finalLaugh"});
    else if (c.who == Who::A)
      labels.insert(labels.end(), {"okAnim", "wendoDiag", "clap", "finalLaugh"});
    else
      labels.insert(labels.end(), {"okAnim", "orikoDiag", "clap", "finalLaugh"});
    u.push_back({.path = c.figure, .labels = labels});
  }
  return withSchemeUses(std::move(u));
}

void Step8_Quillaby::addEffectKeys(std::map<std::string, EffectKey>& keys) {
  // The children's moods, laughs and the stop keys, then the bus trip's own.
  keys.merge(moods::effects());
  keys.insert({
      {"tLaugh", {SC::SOUND_TLAUGH}},  {"click", {SC::SOUND_CLICK}},       {"drop", {SC::SOUND_DROP}},
      {"gClap", {SC::SOUND_GCLAP}},    {"clap", {SC::SOUND_CLAP}},         {"talk", {SC::SOUND_TALK}},
      {"cam", {SC::SOUND_CAM}},        {"photo", {SC::SOUND_PHOTO}},       {"swish", {SC::SOUND_SWISH}},
      {"cheer", {SC::SOUND_CHEER}},    {"allWish", {SC::SOUND_WISH}},      {"pomsy2", {SC::SOUND_TPOMSY2}},
      {"ruffo2", {SC::SOUND_TRUFFO2}}, {"dalla2", {SC::SOUND_TDALLA2}},    {"oriko2", {SC::SOUND_TORIKO2}},
      {"wendo2", {SC::SOUND_TWENDO2}}, {"allOriko", {SC::SOUND_ALLORIKO}}, {"allWendo", {SC::SOUND_ALLWENDO}},
      {"hRuffo", {SC::SOUND_HRUFFO}},  {"hIts", {SC::SOUND_HITS}},         {"mIts", {SC::SOUND_MITS}},
      {"allOk", {SC::SOUND_ALLOK}},    {"gift", {SC::SOUND_GIFT}},         {"shake", {SC::SOUND_SHAKE}},
      {"pop", {SC::SOUND_POPAPPEAR1}}, {"teddy", {SC::SOUND_TEDDY}},       {"piano", {SC::SOUND_PIANO}},
      {"guitar", {SC::SOUND_GUITAR}},  {"car", {SC::SOUND_CFLYLOOP}},
  });
  // "ball" (Dalla's ball) is a key without a sound: it has no entry.
}

// ---------------------------------------------------------------- small helpers

void Step8_Quillaby::pose(Who who, const std::string& label) {
  clampedGoTo(*clip(figureOf(who)), label, "the bus trip");
}

void Step8_Quillaby::pose(std::initializer_list<Who> who, const std::string& label) {
  for (Who w : who) pose(w, label);
}

void Step8_Quillaby::seatAll(const char* label) {
  pose({Who::H, Who::J, Who::A, Who::M, Who::K, Who::T}, label);
}

// ---------------------------------------------------------------- the three set-ups

void Step8_Quillaby::setScreen() {
  // A fresh level: ten minutes, the bar at its first frame, no score; no gift yet in the bus.
  for (const char* picture : kGiftPictures) show(inBus(picture), false);
  seatAll("singAnim");
}

void Step8_Quillaby::setScreen1() {
  // Back from the food stall: Pomsy has had her balloon; the gifts are still to come.
  show("busMc.balloon", false);
  for (const char* picture : kGiftPictures) show(inBus(picture), false);
  seatAll("singAnim");
}

void Step8_Quillaby::setScreen2() {
  // Back from the ride: the five gifts stand in the bus, and the class looks to the front.
  show("busMc.balloon", false);
  pose({Who::H, Who::J, Who::K, Who::A}, "lookFront");
  pose(Who::M, "viewGift");
  pose(Who::T, "normal");
}

void Step8_Quillaby::openingStep() {
  if (visit() == 0) {
    // Pomsy wants a balloon.
    pose(Who::H, "normal");
    raiseNeed(Who::H, "wantBalloon");
  } else if (bothVisitsPlayed()) {
    // The tray comes in with the ear bands.
    clip(inBus("trayMc.tray"))->gotoAndStop(2);
    clip(inBus("trayMc"))->play();
  } else {
    seatAll("normal");
    raiseNeed(Who::T, "clickMe");
  }
}

void Step8_Quillaby::needOpened(Who w) {
  if (w == Who::H) {
    if (H.nextAction == "wantBalloon") {
      setInput("hitBalloon", true);
      hand1->gotoAndStop(2);
    }
    return;
  }
  if (w != Who::T) return;
  if (T.nextAction == "clickMe" || T.nextAction == "saeDiag") {
    setInput("hitTeacher", true);
  } else if (T.nextAction == "giveGift") {
    setInput("hitGift1", true);
  } else if (T.nextAction == "giveEars") {
    arr2 = childList();
    setInput("hitGift", true);
  }
}

// ---------------------------------------------------------------- the timed steps

void Step8_Quillaby::countdowns() {
  // The photo hold, the closing celebration, the two hand-off countdowns and the laugh after a
  // gift's clue; the four holds share one counter and never run at once.
  if (isHappy1 && ++happyCnt >= kPhotoHold) {
    happyCnt = 0;
    isHappy1 = false;
    clickPhoto(6);
  }
  if (isHappy2) celebrate(++happyCnt);
  if (left()) return;
  if (isRide && ++H.loopCnt >= kHandOffFrames) {
    H.loopCnt = 0;
    isRide = false;
    handOff();
    return;
  }
  if (isFood && ++H.loopCnt >= kHandOffFrames) {
    H.loopCnt = 0;
    isFood = false;
    handOff();
    return;
  }
  if (isHappy3 && ++happyCnt >= params().holdFrames) {
    isHappy3 = false;
    happyCnt = 0;
    timeToOpen1();
  }
}

bool Step8_Quillaby::holdEnded() {
  // The laugh after the balloon, or after Dalla's or Pomsy's gift clue: while Pomsy laughs on
  // some other pose the hold goes on.
  const std::string label = clip(figureOf(Who::H))->currentLabel();
  if (label == "laugh") {
    playEffects("stopLaugh");
    pose(Who::H, "normal");
    decideRandom();
    return true;
  }
  if (label == "laugh1") {
    playEffects("stopLaugh");
    timeToOpen1();
    return true;
  }
  return false;
}

void Step8_Quillaby::handOff() {
  // The scenes' table names the stop: the food stall first, then the ride (its visit flag is set
  // on the way). Nothing after this.
  handOver({.stop = {SC::SOUND_BUSAMMB}});
}

// ---------------------------------------------------------------- picks and drops

void Step8_Quillaby::pickTable(const std::string& name) {
  if (name == "hitBalloon") {
    auto bunch = engine::findByPath(*this, "busMc.balloon");
    if (!needIs(Who::H, "wantBalloon") || !bunch || !bunch->visible()) return;
    hand1->gotoAndStop(1);
    bunch->setVisible(false);
    pick(engine::findByPath(*this, "Dballoon"), bunch);
    playEffects("click");
  } else if (name == "hitTeacher") {
    const bool announce = needIs(Who::T, "clickMe");
    if (!announce && !needIs(Who::T, "saeDiag")) return;
    resetPera(Who::T);
    updateScoreBar();
    setInput("hitTeacher", false);
    // The announcement of the gifts, or the clue for the child whose turn it is.
    pose(Who::T, announce ? std::string("giftDiag") : randAct);
    pose({Who::J, Who::A, Who::H, Who::K}, "viewDalla");
    pose(Who::M, "viewOut");
  } else if (name == "hitGift") {
    if (H.nextAction == "openBox") {
      // Pomsy opens the box: it shakes, opens and shows whose gift it is.
      setInput("hitGift", false);
      updateScoreBar();
      hand1->gotoAndStop(1);
      pose({Who::H, Who::J, Who::A, Who::M, Who::K}, "viewGift");
      clip(inBus("trayMc.tray.box"))->play();
    } else if (needIs(Who::T, "giveEars")) {
      // An ear band off the tray (one fewer shows), for the child drawn next.
      targetObject.reset();
      clip(inBus("trayMc.tray.ears"))->nextFrame();
      pick(engine::findByPath(*this, "Dear"), nullptr);
      playEffects("click");
      checkEarsDone();
    }
  } else if (name == "hitGift1") {
    const Child* kid = child(randAct);
    if (T.nextAction != "giveGift" || !kid) return;
    // The gift goes on the pointer, the box stands open and empty, and the hand shows its owner.
    setInput("hitGift1", false);
    updateScoreBar();
    hand1->gotoAndStop(1);
    targetObject.reset();
    pick(engine::findByPath(*this, std::string("D") + kid->name), nullptr);
    playEffects("click");
    clampedGoTo(*clip(inBus("trayMc.tray.box")), "end", "the bus trip");
    setInput(kid->area, true);
    hand1->gotoAndStop(kid->handFrame);
  }
}

bool Step8_Quillaby::onBabyClick() {
  if (!dragObject) return false;
  const std::string image = dragObject->name();
  if (image == "Dballoon") {
    if (!needIs(Who::H, "wantBalloon") || !pointerWithin(figureOf(Who::H))) return false;
    // The level's first act: Pomsy has her balloon (seven bar frames). Nothing more is picked in
    // this visit.
    setInput("hitBalloon", false);
    dropped();
    resetPera(Who::H);
    updateScoreBar();
    pose(Who::H, "balloonAnim");
    canPick = false;
    return true;
  }
  const Child* kid = child(randAct);
  if (!kid || !pointerWithin(kid->area)) return false;
  if (image == "Dear") {
    if (!needIs(Who::T, "giveEars")) return false;
    removeDragObject();
    setInput(kid->area, false);
    pose(Who::T, "normal");
    T.waitingTime = 0;
    hand1->gotoAndStop(1);
    pose(kid->who, "normal1");
    updateScoreBar();
    checkDone();
    return true;
  }
  if (image != std::string("D") + kid->name || !needIs(Who::T, "giveGift")) return false;
  // The gift reaches its owner, who plays with the toy.
  setInput(kid->area, false);
  hand1->gotoAndStop(1);
  resetPera(Who::T);
  removeDragObject();
  pose(Who::T, "normal");
  // After Oriko's and Wendo's gifts the others keep looking at it.
  if (kid->who == Who::J || kid->who == Who::M || kid->who == Who::H) {
    for (const Child& other : children()) {
      if (other.who != kid->who) pose(other.who, "normal");
    }
  }
  updateScoreBar();
  pose(kid->who, "giftAnim");
  if (kid->who == Who::J) playEffects("piano");
  if (kid->who == Who::A) playEffects("car");
  if (kid->who == Who::K) playEffects("guitar");
  clip(inBus("trayMc"))->play();
  return true;
}

std::optional<engine::Point> Step8_Quillaby::flyBackPoint(const DisplayObject& image) const {
  if (image.name() == "Dballoon") return engine::Point{kBalloonHomeX, kBalloonHomeY};
  return std::nullopt;
}

void Step8_Quillaby::flyBackLanded(DisplayObject& image, DisplayObject& /*home*/) {
  // The bunch is back; the hint hand points at it again.
  if (image.name() == "Dballoon") hand1->gotoAndStop(2);
}

// ---------------------------------------------------------------- the balloon and the stops

void Step8_Quillaby::balloonDone() {
  pose(Who::H, "laugh");
  playEffects("laugh");
  startHold();
}

void Step8_Quillaby::decideRandom() {
  // The food stall is always the first stop.
  stallPanFlag = true;
}

void Step8_Quillaby::handShown() {
  fingerFlag = true;
  pose({Who::M, Who::H}, "viewOut");
  pose({Who::J, Who::A}, "viewDalla");
  pose(Who::K, "normal");
  pose(Who::T, "foodDiag");
}

void Step8_Quillaby::fingerShown() {
  fingerFlag = true;
  pose(Who::M, "fingerAnim");
  pose({Who::H, Who::A, Who::T}, "viewDalla");
  pose({Who::J, Who::K}, "normal");
}

void Step8_Quillaby::fingerShown1() {
  // The bus halts, and the roadside stands still.
  for (const char* name : {"busMc", "tree1", "tree2", "tree3", "bgMc"}) clip(name)->stop();
}

void Step8_Quillaby::goFood() {
  seatAll("normal");
  H.loopCnt = 0;
  isFood = true;
}

void Step8_Quillaby::gotoRide() {
  seatAll("normal");
  H.loopCnt = 0;
  isRide = true;
}

// ---------------------------------------------------------------- the tray and the ear bands

void Step8_Quillaby::trayCame() {
  raiseNeed(Who::T, bothVisitsPlayed() ? "giveEars" : "saeDiag");
}

void Step8_Quillaby::trayGone() {
  clip(inBus("trayMc"))->gotoAndStop(1);
  if (!bothVisitsPlayed()) return;
  // Every child wears a band: they pose for the photo.
  seatAll("posAnim");
  isHappy1 = true;
}

void Step8_Quillaby::checkEarsDone() {
  if (arr2.empty()) return;
  randAct = drawFrom(arr2);
  const Child* kid = child(randAct);
  setInput(kid->area, true);
  hand1->gotoAndStop(kid->handFrame);
}

void Step8_Quillaby::checkDone() {
  if (!arr2.empty()) return;
  // The fifth band: the teacher's need closes, the tray leaves, and from here on the clock can no
  // longer end the level.
  clip("bubbleT")->gotoAndStop(1);
  T.isWaiting = true;
  Quillaby::earFlag = true;
  endFlag = true;
  clip(inBus("trayMc"))->play();
  canPick = false;
}

void Step8_Quillaby::clickPhoto(int n) {
  Quillaby::photoFrameNo = n;
  photoAnim->gotoAndStop(2);
}

void Step8_Quillaby::photoDone() {
  photoAnim->gotoAndStop(1);
  pose({Who::M, Who::H, Who::J, Who::K, Who::A}, "normal1");
  pose(Who::T, "normal");
  isHappy2 = true;
}

void Step8_Quillaby::celebrate(int count) {
  switch (count) {
    case 5:
      fingerShown1();  // the bus has arrived
      break;
    case 7:
      clip("busMc.balloon1.mc")->gotoAndStop(2);
      break;
    case 9:
      clip("busMc.balloon2.mc")->gotoAndStop(2);
      break;
    case 11:
      clip("busMc.balloon3.mc")->gotoAndStop(2);
      break;
    case 15:
      clip("ribbon")->play();
      pose({Who::J, Who::H, Who::A, Who::K, Who::M}, "cheerAnim");
      pose(Who::T, "laugh");
      playEffects("tLaugh");
      playEffects("cheer");
      break;
    case 20:
      clip("qlbyMc")->play();  // the greeting comes up
      break;
    case 25:
      playEffects("allWish");
      break;
    case 45:
      clip("qlbyMc")->play();  // and goes away
      break;
    case 50:
      sound().stopSound(SC::SOUND_CHEER);
      clampedGoTo(*gameBar, kFullBar, "the bus trip", "full bar");
      btnPause->setMouseEnabled(false);
      pose({Who::M, Who::J, Who::K, Who::A}, "finalLaugh");
      pose(Who::H, "endLaugh");
      for (const char* key : {"laugh", "jLaugh", "kLaugh", "aLaugh", "mLaugh", "tLaugh"}) playEffects(key);
      break;
    case kCelebrationEnd:
      happyCnt = 0;
      isHappy2 = false;
      for (const auto& hit : arr1) setInput(hit, false);
      closingHoldDone();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the gift giving

void Step8_Quillaby::allSaeOk() {
  pose(Who::T, "normal");
  pose({Who::H, Who::J, Who::A, Who::M, Who::K}, "okAnim");
}

void Step8_Quillaby::allOkDone() {
  seatAll("normal");
  arr2 = childList();
  checkGiftDone();
}

void Step8_Quillaby::checkGiftDone() {
  if (arr2.empty()) {
    // Every child has a gift: the ride is the next stop.
    if (Quillaby::isPlayed1) ridePanFlag = true;
    return;
  }
  randAct = drawFrom(arr2);
  clip(inBus("trayMc.tray.box"))->gotoAndStop(1);
  clip(inBus("trayMc"))->play();
}

void Step8_Quillaby::tellWho() {
  const Child* kid = child(randAct);
  if (!kid) return;
  switch (kid->who) {
    case Who::J:
      pose(Who::H, "ruffoAnim");
      break;
    case Who::A:
      pose({Who::H, Who::M, Who::J, Who::K}, "orikoDiag");
      break;
    case Who::M:
      pose(Who::M, "itsDiag");
      break;
    case Who::H:
      pose(Who::H, "itsDiag");
      break;
    default:
      pose({Who::H, Who::M, Who::J, Who::A}, "wendoDiag");
      break;
  }
}

void Step8_Quillaby::timeToOpen() {
  const Child* kid = child(randAct);
  if (!kid) return;
  switch (kid->who) {
    case Who::J:
    case Who::A:
      // The child laughs; everyone else looks on.
      for (Who w : {Who::M, Who::H, Who::J, Who::A, Who::K, Who::T})
        pose(w, w == kid->who ? "laugh" : "normal");
      playEffects(kid->who == Who::J ? "jLaugh" : "aLaugh");
      isHappy3 = true;
      break;
    case Who::K:
      // The teacher stays on the last frame of her clue.
      pose(Who::K, "laugh");
      pose({Who::H, Who::M, Who::J, Who::A}, "normal");
      playEffects("kLaugh");
      isHappy3 = true;
      break;
    case Who::M:
      pose(Who::M, "laugh");
      pose(Who::H, "laugh1");
      pose({Who::J, Who::A, Who::K, Who::T}, "laugh");
      for (const char* key : {"laugh", "aLaugh", "jLaugh", "kLaugh", "tLaugh", "mLaugh"}) playEffects(key);
      isHappy = true;
      break;
    default:
      pose(Who::H, "laugh1");
      pose({Who::M, Who::J, Who::A, Who::K}, "clap");
      pose(Who::T, "laugh");
      for (const char* key : {"gClap", "tLaugh", "laugh"}) playEffects(key);
      isHappy = true;
      break;
  }
}

void Step8_Quillaby::timeToOpen1() {
  // The laughs and the clapping end; Pomsy is to open the box (the hint hand alone shows it).
  playEffects("stopLaugh");
  sound().stopSound(SC::SOUND_GCLAP);
  seatAll("normal");
  H.nextAction = "openBox";
  setInput("hitGift", true);
  hand1->gotoAndStop(3);
}

void Step8_Quillaby::takeGift() {
  T.nextAction = "giveGift";
  clampedGoTo(*clip("bubbleT.hint"), "fr_" + randAct, "the bus trip");
  clip("bubbleT")->play();
}

void Step8_Quillaby::toyDone(const char* name, int stopSound) {
  if (stopSound >= 0) sound().stopSound(stopSound);
  const Child* kid = child(name);
  show(inBus(kid->giftPicture), true);
  pose(kid->who, "normal");
  checkGiftDone();
}

void Step8_Quillaby::pianoDone() {
  toyDone("ruffo", SC::SOUND_PIANO);
}

void Step8_Quillaby::carDone() {
  toyDone("oriko", SC::SOUND_CFLYLOOP);
}

void Step8_Quillaby::robotDone() {
  toyDone("wendo", SC::SOUND_GUITAR);
}

void Step8_Quillaby::ballDone() {
  toyDone("dalla", -1);
}

void Step8_Quillaby::teddyDone() {
  toyDone("pomsy", -1);
}
