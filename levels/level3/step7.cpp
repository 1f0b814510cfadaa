/*
 * Runs the band-making game, one round for each of four friends. A round goes from carousel to
 * panel to gift: a plain band is dropped on the table, its recipe's pieces are dropped onto it, a
 * friend drawn at random comes, and the finished band is dropped on Pomsy. selectedBand carries
 * the design through the round, and its being empty means no band is chosen. nextActionH and the
 * canAct labels decide which pick or drop counts, while tick runs the clock, Pomsy's impatience
 * and the closing hand-back. Callbacks such as bandCame, popGone and checkDone move the round on,
 * so their order matters.
 */
#include "levels/level3/step7.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

constexpr const char* kBands[] = {"fr_1", "fr_2", "fr_3", "fr_4"};
constexpr const char* kImages[] = {"Dband", "Dletter", "Dshape", "DfriendBand", "Djuice", "Dcandy"};

// The panel piece that puts a band piece: "letterfr_5" comes from "inLetterfr_5".
std::string panelPieceOf(const std::string& piece) {
  // Anything that does not start with "letter" is taken to start with the five characters of
  // "shape", so "shapefr_9" gives "inShapefr_9". A third kind of piece would need its own case
  // here.
  return piece.rfind("letter", 0) == 0 ? "inLetter" + piece.substr(6) : "inShape" + piece.substr(5);
}

}  // namespace

// Gives the pieces a design needs and, at the same indexes, the panel pieces that supply them. The
// table is built on the first call and shared afterwards, so the reference stays valid. A label
// outside fr_1 to fr_4, the empty one included, makes at() throw std::out_of_range, so
// selectedBand must be set first.
const Step7_Quillaby::Recipe& Step7_Quillaby::recipe(const std::string& band) {
  static const std::map<std::string, Recipe> recipes = [] {
    const std::map<std::string, std::vector<std::string>> pieces = {
        {"fr_1", {"letterfr_1", "letterfr_2", "letterfr_3", "letterfr_4", "letterfr_5", "letterfr_6"}},
        {"fr_2", {"shapefr_1", "shapefr_3", "shapefr_6", "shapefr_7", "shapefr_9", "shapefr_2"}},
        {"fr_3",
         {"letterfr_7", "letterfr_8", "letterfr_5", "shapefr_3", "shapefr_4", "shapefr_8", "shapefr_9"}},
        {"fr_4", {"shapefr_3", "shapefr_4", "shapefr_6", "shapefr_8", "shapefr_9", "shapefr_2"}},
    };
    std::map<std::string, Recipe> out;
    for (const auto& [name, list] : pieces) {
      Recipe r{list, {}};
      // Deriving the panel names from the list keeps the two lists in step; a piece added above
      // needs no second entry, but its panel name must also be in isPanelPiece or it cannot be
      // picked.
      for (const auto& p : list) r.panel.push_back(panelPieceOf(p));
      out.emplace(name, std::move(r));
    }
    return out;
  }();
  return recipes.at(band);
}

const std::vector<std::string>& Step7_Quillaby::friends() {
  static const std::vector<std::string> names = {"oriko", "wendo", "dalla", "ruffo"};
  return names;
}

// Lists exactly the panel pieces the four recipes use, which is why there is no inShapefr_5. A
// name missing here falls through pickTable without effect.
bool Step7_Quillaby::isPanelPiece(const std::string& name) {
  static const std::vector<std::string> names = {
      "inLetterfr_1", "inLetterfr_2", "inLetterfr_3", "inLetterfr_4", "inLetterfr_5", "inLetterfr_6",
      "inLetterfr_7", "inLetterfr_8", "inShapefr_1",  "inShapefr_2",  "inShapefr_3",  "inShapefr_4",
      "inShapefr_6",  "inShapefr_7",  "inShapefr_8",  "inShapefr_9"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Maps the keys passed to playEffects to sounds. An entry with true stops its sound instead of
// starting it, as "stopSob" does for "sob". "watch" and "tense" have no such entry, so
// stopPomsyLoopSounds stops them directly.
Step7_Quillaby::Step7_Quillaby() : PlayScene(7, kFramesPerSecond) {
  effects_ = {
      {"watch", {SC::SOUND_WATCH}},
      {"tense", {SC::SOUND_TENSED}},
      {"sob", {SC::SOUND_SOB}},
      {"stopSob", {SC::SOUND_SOB, true}},
      {"click", {SC::SOUND_CLICK}},
      {"drop", {SC::SOUND_DROP}},
      {"laugh", {SC::SOUND_LAUGH}},
      {"stopLaugh", {SC::SOUND_LAUGH, true}},
      {"talk", {SC::SOUND_TALK}},
      {"stopTalk", {SC::SOUND_TALK, true}},
      {"appear", {SC::SOUND_APPEAR}},
      {"pop", {SC::SOUND_POPAPPEAR1}},
      {"amazing", {SC::SOUND_AMAZING}},
      {"good", {SC::SOUND_GOOD}},
      {"gWrk", {SC::SOUND_GOODWORK}},
      {"superb", {SC::SOUND_SUPERB}},
      {"smoke", {SC::SOUND_SMOKE}},
      {"hqb", {SC::SOUND_HQB}},
      {"aqb", {SC::SOUND_AQB}},
      {"kqb", {SC::SOUND_KQB}},
      {"mqb", {SC::SOUND_MQB}},
      {"jqb", {SC::SOUND_JQB}},
      {"juice", {SC::SOUND_JUICE}},
      {"eat", {SC::SOUND_EAT}},
      // Keys nothing here sends, kept with the rest of the table.
      {"clap", {SC::SOUND_CLAP}},
      {"oriko", {SC::SOUND_ORIKO}},
      {"pomsy", {SC::SOUND_POMSY}},
      {"dalla", {SC::SOUND_DALLA}},
      {"lirra", {SC::SOUND_LIRRA}},
      {"ruffo", {SC::SOUND_RUFFO}},
      {"cheer", {SC::SOUND_CHEER}},
      {"bell", {SC::SOUND_BELL}},
      {"hiFive", {SC::SOUND_HIFIVE}},
      {"cam", {SC::SOUND_CAM}},
      {"swish", {SC::SOUND_SWISH}},
      {"photo", {SC::SOUND_PHOTO}},
      {"allOk", {SC::SOUND_ALLOK}},
      {"shake", {SC::SOUND_SHAKE}},
  };
}

Step7_Quillaby::~Step7_Quillaby() = default;

// Must be kept in step with the paths and labels the methods build as strings, since a wrong name
// there is not caught by the compiler. The carousel's labels, for instance, are a band label plus
// a button name: "fr_2" and "Next" make "fr_2Next".
engine::ClassUses Step7_Quillaby::uses() {
  engine::ClassUses u = {
      {.path = "pomsy",
       .frame = 1,
       .labels = {"blank", "normal", "watch", "tense", "sobbing", "laugh", "bandMakeDiag", "praise1",
                  "praise2", "praise3", "praise4", "thirstyDiag", "candyDiag", "juiceAnim", "candyAnim"}},
      {.path = "pomsy.hit", .frame = 1},
      {.path = "bandMc", .frame = 1, .labels = {"canAct"}},
      {.path = "bandMc.bandMc1",
       .frame = 1,
       .labels = {"fr_1", "fr_2", "fr_3", "fr_4", "fr_1Next", "fr_2Next", "fr_3Next", "fr_4Prev", "fr_3Prev",
                  "fr_2Prev"}},
      {.path = "Prev", .frame = 1},
      {.path = "Next", .frame = 1},
      {.path = "hitBand", .frame = 1},
      {.path = "hitPlace", .frame = 1},
      {.path = "hitFood", .frame = 1},
      {.path = "friendBand", .frame = 1, .labels = {"fr_1", "fr_2", "fr_3", "fr_4"}},
      {.path = "popMc", .frame = 1, .labels = {"end"}},
      {.path = "popMc.letterMc", .frame = 1, .labels = {"fr_1", "fr_2", "fr_3", "fr_4"}},
      {.path = "foodMc", .frame = 1, .labels = {"end"}},
      {.path = "foodMc.food", .frame = 1},
      {.path = "foodMc.food.juice", .frame = 1},
      {.path = "foodMc.food.candy", .frame = 1},
      {.path = "Dband", .frame = 1, .labels = {"fr_1", "fr_2", "fr_3", "fr_4"}},
      {.path = "DfriendBand", .frame = 1, .labels = {"fr_1", "fr_2", "fr_3", "fr_4"}},
      {.path = "Dletter",
       .frame = 1,
       .labels = {"fr_1", "fr_2", "fr_3", "fr_4", "fr_5", "fr_6", "fr_7", "fr_8"}},
      {.path = "Dshape",
       .frame = 1,
       .labels = {"fr_1", "fr_2", "fr_3", "fr_4", "fr_6", "fr_7", "fr_8", "fr_9"}},
      {.path = "Djuice", .frame = 1},
      {.path = "Dcandy", .frame = 1},
      {.path = "bubbleH", .frame = 1, .labels = {"canAct"}},
      {.path = "bubbleH.hint", .frame = 1, .labels = {"fr_1", "fr_2", "fr_3", "fr_4"}},
  };
  for (int i = 1; i <= 4; ++i)
    u.push_back({.path = "bandMc.bandMc1.band.inbandfr_" + std::to_string(i), .frame = 1});
  // Both pomsy1 labels are built from the friend's name, as in "orikoAnim" and "orikoWishAnim", so
  // a new friend needs clips and labels that follow the same pattern.
  for (const auto& name : friends()) {
    u.push_back({.path = name, .frame = 1, .labels = {"blank", "comeAnim", "normal", "goAnim"}});
    u.push_back({.path = "pomsy1", .frame = 1, .labels = {"blank", name + "Anim", name + "WishAnim"}});
  }
  return withTopBarUses(std::move(u));
}

// ---------------------------------------------------------------- set-up

void Step7_Quillaby::constructed() {
  resumeLevel();  // the clock, bar and score as the celebration left them
  // arr holds the figures to blank, arr2 the friends still to get a band, and arr3 the praises not
  // yet spoken. arr2 is a copy, so drawing from it leaves the list in friends() whole.
  arr = {"oriko", "wendo", "dalla", "ruffo", "pomsy1"};
  arr2 = friends();
  arr3 = {"praise1", "praise2", "praise3", "praise4"};
  for (const auto& name : arr) {
    auto c = clip(name).get();
    c->gotoAndStop("blank");
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
  }
  friendBand->setVisible(false);
}

// Leaves the touch areas off until the step that needs them turns them on, and points currentPomsy
// at the figure the mood code drives. Setting canShow starts the opening count in tick.
void Step7_Quillaby::init() {
  getGameTime(levelTime);
  makeFlyBack();
  arr1 = {"hitPlace", "Prev", "Next", "hitBand", "hitFood"};
  for (const auto& name : arr1) setInput(name, false);
  currentPomsy = clip("pomsy").get();
  canShow = true;
}

// ---------------------------------------------------------------- the tick

void Step7_Quillaby::tick() {
  // Done first, so a loop left over from a mood that has since changed is silenced before this
  // tick can start a new one.
  stopPomsyLoopSounds();
  if (canShow && ++orderWait >= kOpeningFrames) {
    pomsyTo("bandMakeDiag");
    orderWait = 0;
    canShow = false;
  }
  carry();
  if (clockStep()) return;  // timed out: the lose screen is up and the tick ends here
  // Counts ticks after the last friend has left, while Pomsy laughs. The return after handBack
  // matters because the scene is already left by then and nothing below may touch it.
  if (isHappy && ++happyCnt >= kHandBack) {
    handBack();
    return;
  }
  if (!isWaitingH) PomsyReaction();
}

// Compares Pomsy's label with the three looping moods and stops the loops that do not belong to
// it. Code that moves her to another pose therefore need not stop those sounds itself; the next
// tick does.
void Step7_Quillaby::stopPomsyLoopSounds() {
  if (!currentPomsy) return;
  const std::string label = currentPomsy->currentLabel();
  if (label.find("sobbing") == std::string::npos) playEffects("stopSob");
  if (label.find("watch") == std::string::npos) sound().stopSound(SC::SOUND_WATCH);
  if (label.find("tense") == std::string::npos) sound().stopSound(SC::SOUND_TENSED);
}

// Steps Pomsy's mood every kPomsyPeriod ticks: normal, watch, tense, sobbing, then back and forth
// between tense and sobbing. In a pose outside the table, such as "bandMakeDiag" or "juiceAnim",
// the count restarts and the pose stays, so speech and animations are not cut short.
void Step7_Quillaby::PomsyReaction() {
  if (!currentPomsy) return;
  if (waitingTimeH >= kPomsyPeriod) {
    static const std::map<std::string, std::pair<std::string, std::string>> steps = {
        {"normal", {"watch", "watch"}},
        {"watch", {"tense", "tense"}},
        {"tense", {"sobbing", "sob"}},
        {"sobbing", {"tense", "tense"}}};
    if (auto it = steps.find(currentPomsy->currentLabel()); it != steps.end()) {
      pomsyTo(it->second.first);
      playEffects(it->second.second);
    }
    waitingTimeH = 0;
  }
  ++waitingTimeH;
}

// ---------------------------------------------------------------- input

bool Step7_Quillaby::standsAt(const std::string& path, const std::string& label) {
  // Looks at the label of the current frame, and a clip that is not there gives false instead of
  // an error. The pick and drop code uses it to refuse input until a clip has reached its resting
  // frame.
  auto c = clip(path).find();
  return c && c->currentFrameLabel() == label;
}

void Step7_Quillaby::pickTable(const std::string& name) {
  if (name == "Prev" || name == "Next") {
    const std::string at = carousel->currentLabel();
    // The carousel stops at both ends and does not wrap: there is no fr_1Prev or fr_4Next label to
    // play.
    if (at == (name == "Prev" ? "fr_1" : "fr_4")) return;
    carousel->gotoAndPlay(at + name);
    canPick = false;
  } else if (name == "hitBand") {
    if (!standsAt("bandMc", "canAct")) return;
    const std::string label = carousel->currentLabel();
    auto band = clip("bandMc.bandMc1.band.inband" + label).find();
    // Frame 1 means the band is on the carousel and frame 2 that it is taken, so a band cannot be
    // picked up twice. targetObject remembers it as the place to return to after a missed drop.
    if (!band || band->currentFrame() != 1) return;
    targetObject = band;
    band->gotoAndStop(2);
    auto image = clip("Dband").get();
    image->gotoAndStop(label);
    attachToPointer(image);
    playEffects("click");
    selectedBand = label;
    setInput("hitPlace", true);
    hand1->gotoAndStop(2);
  } else if (isPanelPiece(name)) {
    pickPiece(name);
  } else if (name == "hitPlace") {
    // The finished band can be taken only once the friend has asked for it and the bubble is fully
    // open. The one on the table is hidden and replaced by a drag image showing the same design.
    if (nextActionH != "wantBand" || !friendBand->visible() || !standsAt("bubbleH", "canAct")) return;
    targetObject.reset();
    friendBand->setVisible(false);
    setInput("hitPlace", false);
    auto image = clip("DfriendBand").get();
    image->gotoAndStop(friendBand->currentLabel());
    attachToPointer(image);
    playEffects("click");
  } else if (name == "hitFood") {
    if (!standsAt("foodMc", "end")) return;
    auto food = clip("foodMc.food").get();
    // The tray's frame says what it carries: 1 is juice, 2 is candy, as set by juiceDiagDone and
    // candyDiagDone. The matching part on the tray is hidden while its image is in the hand.
    const bool juice = food->currentFrame() == 1;
    targetObject.reset();
    attachToPointer(engine::Element<DisplayObject>(*this, juice ? "Djuice" : "Dcandy").get());
    if (auto part =
            engine::Element<DisplayObject>(*this, juice ? "foodMc.food.juice" : "foodMc.food.candy").find())
      part->setVisible(false);
    setInput("hitFood", false);
    playEffects("click");
  }
}

// Panel pieces use three frames: 1 available, 2 in the hand, 3 used up. Anything not on frame 1 is
// refused, so a piece is placed once.
void Step7_Quillaby::pickPiece(const std::string& name) {
  if (!standsAt("popMc", "end")) return;
  auto piece = clip("popMc.letterMc." + name).find();  // only the open band's pieces are there
  if (!piece || piece->currentFrame() != 1) return;
  targetObject = piece;
  piece->gotoAndStop(2);
  const bool letter = name.rfind("inLetter", 0) == 0;
  auto image = clip(letter ? "Dletter" : "Dshape").get();
  // Takes just the last character as the number, so "inLetterfr_5" shows "fr_5". This works while
  // piece numbers have a single digit.
  image->gotoAndStop("fr_" + name.substr(name.size() - 1));
  attachToPointer(image);
  playEffects("click");
}

// ---------------------------------------------------------------- dropping

bool Step7_Quillaby::onBabyClick() {
  // Each branch makes its checks before changing anything, so false means the drop had no effect
  // and true that the held image was used up. With nothing held the name is empty and no branch
  // matches.
  const std::string held = dragObject ? dragObject->name() : "";
  if (held == "Dband") {
    if (!pointerWithin("hitPlace")) return false;
    removeDragObject();
    targetObject.reset();  // the plain band stays taken until the panel has gone
    setInput("hitBand", false);
    canPick = false;
    hand1->gotoAndStop(1);
    friendBand->setVisible(true);
    friendBand->gotoAndStop(selectedBand);
    setVisiblility();
    clip("bandMc")->play();
    return true;
  }
  if (held == "Dletter" || held == "Dshape") {
    if (!pointerWithin("hitPlace") || selectedBand.empty()) return false;
    auto* image = dynamic_cast<MovieClip*>(dragObject.get());
    // Rebuilds the recipe's name from the drag image: "Dletter" without its D, plus "fr_5", gives
    // "letterfr_5". The piece may land anywhere within hitPlace; it then shows at its own spot on
    // the band.
    const std::string piece = held.substr(1) + (image ? image->currentLabel() : "");
    if (auto* home = dynamic_cast<MovieClip*>(targetObject.get())) home->gotoAndStop(3);
    targetObject.reset();
    checkBandDone(piece);
    if (auto p = clip("friendBand." + piece).find()) p->gotoAndStop(1);
    removeDragObject();
    return true;
  }
  if (held == "DfriendBand") {
    if (nextActionH != "wantBand" || !standsAt("bubbleH", "canAct") || !pointerWithin("pomsy.hit"))
      return false;
    removeDragObject();
    canPick = false;
    bubbleH->gotoAndStop(1);
    waitingTimeH = 0;
    // Suspends both the impatience and the penalty for missed drops until actHintH clears the
    // flag.
    isWaitingH = true;
    updateScoreBar();
    pomsyTo("blank");
    clip(friendName)->gotoAndStop("blank");
    // The separate figures of Pomsy and the friend are blanked above because pomsy1 takes over for
    // the giving, playing "orikoAnim" when the friend is oriko.
    clip("pomsy1")->gotoAndStop(friendName + "Anim");
    return true;
  }
  if (held == "Djuice" || held == "Dcandy") {
    const bool juice = held == "Djuice";
    if (nextActionH != (juice ? "wantJuice" : "wantCandy") || !pointerWithin("pomsy.hit")) return false;
    removeDragObject();
    canPick = false;
    updateScoreBar();
    if (!juice) clip("foodMc")->play();  // the candy tray leaves at once
    pomsyTo(juice ? "juiceAnim" : "candyAnim");
    return true;
  }
  return false;
}

// Loads the chosen recipe: arr4 is the list of pieces still to place and shrinks with each drop,
// while arr5 stays whole for bandGone to reset the panel. The band's own pieces go to frame 2
// until they are placed, when onBabyClick sets them to 1.
void Step7_Quillaby::setVisiblility() {
  const Recipe& r = recipe(selectedBand);
  arr4 = r.pieces;
  arr5 = r.panel;
  for (const auto& p : arr4) {
    if (auto c = clip("friendBand." + p).find()) c->gotoAndStop(2);
  }
}

// Crosses a placed piece off, in whatever order the player works. When the last one goes, six for
// most designs and seven for fr_3, picking is blocked and the panel plays on towards popGone.
void Step7_Quillaby::checkBandDone(const std::string& piece) {
  arr4.erase(std::remove(arr4.begin(), arr4.end(), piece), arr4.end());
  if (!arr4.empty()) return;
  canPick = false;
  clip("popMc")->play();
}

// ---------------------------------------------------------------- the missed drop and the fly-back

void Step7_Quillaby::setTweenValue() {
  engine::Point to{kBandHomeX, kBandHomeY};
  // The plain band flies to a fixed spot. Otherwise the target's position is read in the panel's
  // coordinates and converted through global ones to the scene's, where the drag image moves.
  if (dragObject->name() != "Dband") {
    auto panel = clip("popMc").get();
    to = globalToLocal(panel->localToGlobal({targetObject->x(), targetObject->y()}));
  }
  flyBack(to);
  playEffects("drop");
  if (!isWaitingH) {
    // A miss costs bar progress but no points, and worsens the mood by one step: normal or watch
    // becomes tense, tense becomes sobbing. The wait then restarts, so the timed change does not
    // follow at once.
    scoreAndBar(0, -kPenaltyFrames);
    const std::string label = currentPomsy ? currentPomsy->currentLabel() : "";
    if (label == "normal" || label == "watch") {
      pomsyTo("tense");
      playEffects("tense");
    } else if (label == "tense") {
      pomsyTo("sobbing");
      playEffects("sob");
    }
    waitingTimeH = 0;
  }
}

// Undoes a pick once the image has landed: the home goes from frame 2 back to 1, which pickTable
// and pickPiece require. For a plain band the chosen design is forgotten too, as nothing was
// placed.
void Step7_Quillaby::flyBackHome(DisplayObject& image, DisplayObject& home) {
  if (auto* mc = dynamic_cast<MovieClip*>(&home)) {
    mc->prevFrame();  // available again
    mc->setMouseEnabled(true);
    mc->setMouseChildren(false);
  }
  if (image.name() == "Dband") {
    hand1->gotoAndStop(kHandCarousel);  // the band is back: take it again
    selectedBand.clear();
  }
}

// ---------------------------------------------------------------- a band

void Step7_Quillaby::startBand() {
  pomsyTo("normal");
  clip("bandMc")->play();
}

void Step7_Quillaby::bandCame() {
  canPick = true;
  for (const char* name : {"Prev", "Next", "hitBand"}) setInput(name, true);
  hand1->gotoAndStop(kHandCarousel);  // where to start: the band at the carousel's front
}

// Puts the carousel back to its first band with all four available, so a design can be made again
// in a later round. With no design chosen the panel stays closed.
void Step7_Quillaby::bandGone() {
  clip("bandMc")->gotoAndStop(1);
  carousel->gotoAndStop(1);
  for (int i = 1; i <= 4; ++i) clip("bandMc.bandMc1.band.inbandfr_" + std::to_string(i))->gotoAndStop(1);
  if (selectedBand.empty()) return;
  // The panel goes to the design's label first, because the pieces looked up in the loop exist
  // only while that design is open. They return to frame 1 in case an earlier round used them.
  clip("popMc.letterMc")->gotoAndStop(selectedBand);
  for (const auto& p : arr5) {
    if (auto c = clip("popMc.letterMc." + p).find()) c->gotoAndStop(1);
  }
  clip("popMc")->play();
}

void Step7_Quillaby::popCame() {
  canPick = true;
}

void Step7_Quillaby::popGone() {
  clip("popMc")->gotoAndStop(1);
  // Each finished band uses up one praise. Should none be left, the friend is called straight away
  // so that the round still goes on.
  if (arr3.empty()) {
    callRandomPerson();
    return;
  }
  pomsyTo(drawFrom(arr3));
}

// Draws the next friend from arr2, so nobody comes twice; friendName then names the clips and
// labels for the rest of the round.
void Step7_Quillaby::callRandomPerson() {
  pomsyTo("normal");
  if (arr2.empty()) return;
  friendName = drawFrom(arr2);
  clip(friendName)->gotoAndStop("comeAnim");
  playEffects("appear");
}

// Opens the request: the hint shows the design just made, so the wish always matches the band on
// the table. Taking and giving the band both wait for the bubble to reach canAct.
void Step7_Quillaby::askBand(const std::string& name) {
  clip(name)->gotoAndStop("normal");
  canPick = true;
  nextActionH = "wantBand";
  clip("bubbleH.hint")->gotoAndStop(selectedBand);
  bubbleH->play();
}

void Step7_Quillaby::actHintH() {
  isWaitingH = false;
  waitingTimeH = 0;
}

// Shared ending of the four wish callbacks. The hand is passed by reference to a Quillaby variable
// outside this scene, so the change outlives it.
void Step7_Quillaby::wishDone(int& hand) {
  hand = 2;  // from now on the friend's poses show the band
  clip(friendName)->gotoAndStop("goAnim");
  playEffects("appear");
  clip("pomsy1")->gotoAndStop("blank");
  pomsyTo("normal");
}

void Step7_Quillaby::orikoWishDone() {
  wishDone(Quillaby::orikoHand);
}
void Step7_Quillaby::wendoWishDone() {
  wishDone(Quillaby::wendoHand);
}
void Step7_Quillaby::dallaWishDone() {
  wishDone(Quillaby::dallaHand);
}
void Step7_Quillaby::ruffoWishDone() {
  wishDone(Quillaby::ruffoHand);
}

// Ends a round once the friend has gone. With four friends, the first departure brings a food
// break, the second goes straight to the next band, the third brings the other food, and the
// fourth finds arr2 empty and starts the laugh that leads to handBack.
void Step7_Quillaby::checkDone(const std::string& name) {
  clip(name)->gotoAndStop("blank");
  if (arr2.empty()) {
    pomsyTo("laugh");
    playEffects("laugh");
    isHappy = true;
    return;
  }
  selectedBand.clear();
  ++bandCnt;
  const bool firstBreak = bandCnt == 1;
  // Whichever flag the first break set decides this one, so juice and candy are each offered once.
  const bool secondBreak = bandCnt == 3 && (isCandy || isJuice);
  if (firstBreak) {
    if (drawIndex(2) == 1) {
      pomsyTo("thirstyDiag");
      isJuice = true;
    } else {
      pomsyTo("candyDiag");
      isCandy = true;
    }
  } else if (secondBreak) {
    if (isCandy) {
      pomsyTo("thirstyDiag");
      isJuice = true;
    } else {
      pomsyTo("candyDiag");
      isCandy = true;
    }
  } else {
    clip("bandMc")->play();
  }
}

// ---------------------------------------------------------------- a food break

void Step7_Quillaby::juiceDiagDone() {
  // The tray's frame is chosen before it comes in, because pickTable reads it to tell juice from
  // candy. nextActionH then makes Pomsy accept that food.
  pomsyTo("normal");
  nextActionH = "wantJuice";
  clip("foodMc.food")->gotoAndStop(1);
  clip("foodMc")->gotoAndPlay(2);
}

void Step7_Quillaby::candyDiagDone() {
  pomsyTo("normal");
  nextActionH = "wantCandy";
  clip("foodMc.food")->gotoAndStop(2);
  clip("foodMc")->gotoAndPlay(2);
}

void Step7_Quillaby::foodCame() {
  canPick = true;
  setInput("hitFood", true);
}

void Step7_Quillaby::juiceDone() {
  pomsyTo("normal");
  auto glass = clip("foodMc.food.juice").get();
  glass->setVisible(true);
  glass->gotoAndStop(2);  // the empty glass back on the tray
  clip("foodMc")->play();
}

// For juice, the next band comes once the tray has left. For candy the tray leaves while Pomsy is
// still eating, so candyDone brings the band instead; starting it here as well would play bandMc
// twice.
void Step7_Quillaby::foodGone() {
  if (nextActionH == "wantJuice") clip("bandMc")->play();
}

void Step7_Quillaby::candyDone() {
  pomsyTo("normal");
  clip("bandMc")->play();
}

void Step7_Quillaby::stopJuiceSound() {
  sound().stopSound(SC::SOUND_JUICE);
}

// ---------------------------------------------------------------- score and the hand-back

void Step7_Quillaby::updateScoreBar() {
  // Called for a band given, juice drunk and candy eaten, which makes six scored acts in a full
  // game: four bands and two foods. Placing pieces scores nothing.
  scoreAndBar(kScorePerAct, kBarStep);
}

void Step7_Quillaby::handBack() {
  playEffects("stopLaugh");
  isHappy = false;
  waitingTimeH = 0;
  isWaitingH = true;
  // Sets every friend's hand, not just the last one's, so the scene that follows finds all four
  // wearing bands.
  for (int* hand : {&Quillaby::wendoHand, &Quillaby::dallaHand, &Quillaby::ruffoHand, &Quillaby::orikoHand})
    *hand = 2;
  // Back to the celebration (isPlayed stays set, so it resumes), with its music from the table.
  // The scene has been left when this returns.
  handOver({});
}

// Does nothing until init has set currentPomsy. It changes the pose alone, so callers start any
// sound that goes with it.
void Step7_Quillaby::pomsyTo(const std::string& label) {
  if (currentPomsy) currentPomsy->gotoAndStop(label);
}
