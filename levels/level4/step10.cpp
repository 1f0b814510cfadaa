/*
 * Runs the food stall: customers come one at a time, order, and are served or lose patience. tick
 * counts the gap before a customer, then the clips' callbacks lead from custCame through actHint
 * and hudCame to heartCame, where the player may begin. Taps go through pickTable, drops through
 * onBabyClick, and the progress of a dish is kept in the frames and visibility of burger, muffin1
 * and machine. The round ends in serve or runOut; both lead to checkPeople, which resets the table
 * and starts the gap again. The flags canPick, canServe, isServed and isWaiting join these steps,
 * so the order in which they change matters.
 */
#include "levels/level4/step10.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "game/quillaby.hpp"
#include "sound/sound_controller.hpp"

using engine::DisplayObject;
using engine::MovieClip;
using SC = SoundController_Quillaby;

namespace {

// The first hint of each order.
std::string firstHint(const std::string& order) {
  // The results are labels of hand1. With no order the result is empty, and tick then shows no
  // hint.
  if (order == "burger") return "bun1";
  if (order == "muffin") return "muffin";
  if (order == "drink") return "glass";
  return "";
}

}  // namespace

Step10_Quillaby::Step10_Quillaby() : PlayScene(10, kFramesPerSecond) {
  // The voice keys are a customer's letter from letterOf plus the reaction. CustReaction builds
  // "hWatch" for Pomsy this way and the thanks clips build "hThank", so a renamed key has to
  // change there too.
  effects_ = {
      {"hWatch", {SC::SOUND_WATCH}},      {"hTense", {SC::SOUND_TENSED}},
      {"hSob", {SC::SOUND_SOB}},          {"hThank", {SC::SOUND_THANKS}},
      {"hYummy", {SC::SOUND_HYUMMY}},     {"jWatch", {SC::SOUND_WATCHJ}},
      {"jTense", {SC::SOUND_TENSEDJ}},    {"jSob", {SC::SOUND_SOBJ}},
      {"jThank", {SC::SOUND_JTHANK}},     {"jYummy", {SC::SOUND_JYUMMY}},
      {"aWatch", {SC::SOUND_WATCHA}},     {"aTense", {SC::SOUND_TENSEDA}},
      {"aSob", {SC::SOUND_SOBA}},         {"aThank", {SC::SOUND_ATHANX}},
      {"aYummy", {SC::SOUND_AYUMMY}},     {"kWatch", {SC::SOUND_WATCHK}},
      {"kTense", {SC::SOUND_TENSEDK}},    {"kSob", {SC::SOUND_SOBK}},
      {"kThank", {SC::SOUND_KTHANKS}},    {"kYummy", {SC::SOUND_KYUMMY}},
      {"mWatch", {SC::SOUND_WATCHM}},     {"mTense", {SC::SOUND_TENSEDM}},
      {"mSob", {SC::SOUND_SOBM}},         {"mThank", {SC::SOUND_MTHANK}},
      {"mYummy", {SC::SOUND_MYUMMY}},     {"tThank", {SC::SOUND_TTHANK}},
      {"tYummy", {SC::SOUND_TYUMMY}},     {"click", {SC::SOUND_CLICK}},
      {"drop", {SC::SOUND_DROP}},         {"appear", {SC::SOUND_APPEAR}},
      {"appear1", {SC::SOUND_OPTAPPEAR}}, {"appear2", {SC::SOUND_POPAPPEAR1}},
      {"cold", {SC::SOUND_COLDDRINK}},
  };
}

Step10_Quillaby::~Step10_Quillaby() = default;

const std::vector<std::string>& Step10_Quillaby::customers() {
  // These are also the names of the scene's child clips. init copies the list into arr2, which is
  // used up as customers are drawn.
  static const std::vector<std::string> names = {"dalla", "pomsy", "ruffo", "oriko", "teacher", "wendo"};
  return names;
}

const std::array<std::vector<std::string>, 5>& Step10_Quillaby::orderLists() {
  // Each list holds six orders, one per customer, with burger, drink and muffin twice each. A list
  // shorter than customers() would send the last customers away without an order.
  static const std::array<std::vector<std::string>, 5> lists = {{
      {"burger", "drink", "muffin", "muffin", "burger", "drink"},
      {"burger", "drink", "muffin", "drink", "burger", "muffin"},
      {"burger", "muffin", "drink", "muffin", "burger", "drink"},
      {"drink", "burger", "burger", "muffin", "drink", "muffin"},
      {"muffin", "drink", "burger", "drink", "muffin", "burger"},
  }};
  return lists;
}

const std::vector<std::string>& Step10_Quillaby::ingredients() {
  // A name stands for two children: the tray itself and, with a "D" in front, the image that is
  // carried. "bun1" is taken from the tray `bun1` and dragged as `Dbun1`.
  static const std::vector<std::string> names = {"bun1",    "bun2",  "patti", "muffin",
                                                 "lettuce", "glass", "sauce", "cream"};
  return names;
}

char Step10_Quillaby::letterOf(const std::string& customer) {
  if (customer == "pomsy") return 'h';
  if (customer == "ruffo") return 'j';
  if (customer == "oriko") return 'a';
  if (customer == "wendo") return 'k';
  if (customer == "dalla") return 'm';
  // Any name not listed above gets the teacher's letter.
  return 't';
}

engine::ClassUses Step10_Quillaby::uses() {
  const std::vector<std::string> orders = {"burger", "drink", "muffin"};
  engine::ClassUses u = {
      {.path = "bubble", .frame = 1},
      {.path = "bubble.hint", .frame = 1, .labels = orders},
      {.path = "hudMc", .frame = 1},
      {.path = "hudMc.mc", .frame = 1, .labels = orders},
      {.path = "heartMc", .frame = 1},
      {.path = "heartMc.heart", .frame = 1, .labels = {"fr_watch", "fr_tense", "fr_sob", "end"}},
      {.path = "burger", .frame = 1, .labels = {"Dlettuce", "Dpatti", "Dsauce", "Dbun2", "ready"}},
      {.path = "muffin1", .frame = 1},
      {.path = "muffin1.mc", .frame = 1, .labels = {"end"}},
      {.path = "machine", .frame = 1, .labels = {"ready"}},
      {.path = "hitPlate", .frame = 1},
      {.path = "hitMachine", .frame = 1},
      {.path = "hand1",
       .frame = 1,
       .labels = {"bun1", "lettuce", "patti", "sauce", "bun2", "muffin", "cream", "glass", "plate", "drink"}},
  };
  for (const auto& who : customers()) {
    // The labels are the ones the scene passes to customerTo, plus "blank" from setScreen; a new
    // state of a customer belongs in this list as well.
    u.push_back({.path = who,
                 .frame = 1,
                 .labels = {"blank", "comeAnim", "normal", "watch", "tense", "sobbing", "thanksAnim",
                            "yummyAnim", "goAnim", "angryAnim"}});
    u.push_back({.path = who + ".hit", .frame = 1});
  }
  for (const auto& name : ingredients()) {
    u.push_back({.path = name, .frame = 1});
    u.push_back({.path = "D" + name, .frame = 1});
  }
  // The finished burger has a drag image but no tray, so the loop over the ingredients does not
  // cover it.
  u.push_back({.path = "Dburger", .frame = 1});
  return withTopBarUses(std::move(u));
}

// ---------------------------------------------------------------- set-up

void Step10_Quillaby::constructed() {
  setScreen();
}

void Step10_Quillaby::setScreen() {
  // The nature ambience loops from the start (only in the game: a scene built alone, by the
  // asset checker say, has no sound controller).
  if (Quillaby::soundController) sound().playSound(SC::SOUND_NATURE);
  resumeLevel();  // the clock, the bar (clamped) and the score from the bus trip
  for (const auto& who : {"pomsy", "ruffo", "oriko", "wendo", "dalla", "teacher"}) {
    auto figure = clip(who).get();
    // Customers stay blank and deaf to taps until custCame wakes the one who has arrived.
    figure->gotoAndStop("blank");
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
  // Hidden means not begun: actProp and onBabyClick test this before a bottom bun or a plain
  // muffin may go on the plate.
  burger->setVisible(false);
  muffin1->setVisible(false);
  bandsOff();  // no band is worn at the stall
}

void Step10_Quillaby::init() {
  makeFlyBack();
  arr2 = customers();
  // The machine and the plate take no taps until actProp opens them for a dish in progress.
  setInput("hitMachine", false);
  setInput("hitPlate", false);
  setOrderArray();
  // Starts the countdown to the first customer in tick.
  custFlag = true;
}

void Step10_Quillaby::setOrderArray() {
  orderArr = orderLists()[drawIndex(orderLists().size())];
}

// ---------------------------------------------------------------- the tick

void Step10_Quillaby::tick() {
  carry();
  // The hint of the step the player is at.
  if (waitFlag && ++waitCnt >= kHintDelay) {
    if (!handFrame.empty()) handTo(handFrame);
    waitCnt = 0;
    waitFlag = false;
  }
  // The next customer.
  if (custFlag && --timeGap <= 0) {
    // Cleared before the call so that the countdown does not run on while a customer is here;
    // checkPeople sets it again.
    custFlag = false;
    timeGap = kCustomerGap;
    callRandomPerson();
    if (left()) return;  // the stall is over: handed back to the bus trip
  }
  // The pause after the top bun, so that the tap that put it on cannot take the burger.
  if (bunFlag && ++loopCnt >= kTopBunPause) {
    loopCnt = 0;
    bunFlag = false;
    canPick = true;
  }
  if (clockStep()) return;  // timed out: the scene has been left
  // While isWaiting is true the meter stands still: heartCame clears the flag and serve sets it.
  if (!isWaiting) CustReaction();
}

void Step10_Quillaby::onMove(engine::Event& event) {
  // isOnBtn holds from the first move over a target until onOut, so the sound starts once and not
  // on every move.
  if (left() || isOnBtn) return;
  isOnBtn = true;
  const std::string name = event.targetName();
  if (name == "btnNext" || name == "btnStart" || name == "btnReplay" || name == "btnHome")
    sound().playSound(SC::SOUND_MOUSEOVER);
}

void Step10_Quillaby::onOut(engine::Event&) {
  if (left()) return;
  sound().stopSound(SC::SOUND_MOUSEOVER);
  isOnBtn = false;
}

// ---------------------------------------------------------------- the customers

void Step10_Quillaby::callRandomPerson() {
  if (arr2.empty()) {
    // Every customer has come: back to the bus trip for its second visit; the table starts its
    // music once it stands. The scene has been left when this returns.
    handOver({.stop = {SC::SOUND_NATURE}});
    return;
  }
  // Each draw takes a name out of arr2, so nobody comes twice; with six names, the seventh call
  // finds the list empty and leaves the scene.
  currentCust = clip(drawFrom(arr2)).get();
  customerTo("comeAnim");
  playEffects("appear");
}

void Step10_Quillaby::custCame() {
  if (!currentCust) return;
  customerTo("normal");
  currentCust->setMouseEnabled(true);
  if (orderArr.empty()) {
    // Six customers, six orders: a seventh would have nothing to ask for, and goes on.
    engine::Runtime::current().reportError("Step10_Quillaby: " + currentCust->name() +
                                           " came with no order left; it goes on");
    customerTo("goAnim");
    return;
  }
  // Orders are taken from the front, in the sequence of the drawn list, while the customers come
  // in a drawn sequence.
  currentOrder = orderArr.front();
  orderArr.erase(orderArr.begin());
  // The picture is set before the bubble plays, so that it opens on the right food. The bubble
  // then calls actHint on its frame 3.
  clip("bubble.hint")->gotoAndStop(currentOrder);
  bubble->play();
}

void Step10_Quillaby::actHint() {
  clip("hudMc.mc")->gotoAndStop(currentOrder);
  hudMc->play();
}

void Step10_Quillaby::hudCame() {
  // Gives the new customer full patience before the holder brings the meter into view.
  heart->gotoAndStop(1);
  heartMc->play();
}

// The round opens here and not at custCame: picking, serving, the meter and the first hint wait
// until bubble, card and meter have come in.
void Step10_Quillaby::heartCame() {
  canPick = true;
  isWaiting = false;
  canServe = true;
  setHand(firstHint(currentOrder));
}

void Step10_Quillaby::hudGone() {
  // Back to the hidden frame, from which the next play() brings the card in again.
  hudMc->gotoAndStop(1);
}

void Step10_Quillaby::heartGone() {
  heartMc->gotoAndStop(1);
  heart->gotoAndStop(1);
  // A served customer is already in a thanks clip and must not be sent to the angry one. isServed
  // is still set here: the holder goes from 6 to 10, while the thanks clip runs to 25 before the
  // departure that leads to checkPeople.
  if (isServed) return;
  stopLoopSounds();
  customerTo("angryAnim");
}

bool Step10_Quillaby::customerWaiting() const {
  // canServe covers the time after runOut, when the customer still shows a waiting label until
  // heartGone sends it off. Without this test the meter's "end" could be scored again.
  if (!currentCust || !canServe) return false;
  const std::string label = currentCust->currentLabel();
  return label == "normal" || label == "watch" || label == "tense" || label == "sobbing";
}

void Step10_Quillaby::CustReaction() {
  if (!currentCust) return;
  // Counts ticks, so the meter moves one frame per kMeterStep ticks.
  if (++waitingTime < kMeterStep) return;
  heart->nextFrame();
  // The meter steps on whenever it runs, but the customer shows it only while waiting at the
  // stall: never while arriving, being thanked or leaving (that would stop its clip before the
  // call that moves the stall on), and a customer runs out once.
  if (customerWaiting()) {
    const std::string label = heart->currentLabel();
    const bool teacher = currentCust->name() == "teacher";
    const std::string letter(1, letterOf(currentCust->name()));
    if (label == "fr_watch" && !teacher) {
      customerTo("watch");
      playEffects(letter + "Watch");
    } else if (label == "fr_tense") {
      customerTo("tense");
      playEffects(letter + "Tense");
    } else if (label == "fr_sob" && !teacher) {
      customerTo("sobbing");
      playEffects(letter + "Sob");
    } else if (label == "end") {
      runOut();
    }
  }
  waitingTime = 0;
}

void Step10_Quillaby::runOut() {
  // Closed first: from here on no drop can serve this customer, and customerWaiting is false.
  canServe = false;
  // Makes heartGone choose "angryAnim" when the holder reaches its frame 10.
  isServed = false;
  updateScoreBar(0);
  heartMc->play();  // on to its frame 10: heartGone
  bubble->gotoAndStop(1);
  hudMc->play();  // on to its frame 10: hudGone
}

// Called by the departure clips on their last frame, whether the customer was served or not, so it
// must cope with a dish left at any stage.
void Step10_Quillaby::checkPeople() {
  burger->gotoAndStop(1);
  burger->setVisible(false);
  muffin1->gotoAndStop(1);
  muffin1->setVisible(false);
  // Frame 1 is the free machine that actProp and onBabyClick ask for.
  machine->gotoAndStop(1);
  sound().stopSound(SC::SOUND_COLDDRINK);
  // Frame 1 is the plain muffin and the empty glass; left on frame 2 they would count as finished
  // food for the next customer.
  clip("Dmuffin")->gotoAndStop(1);
  clip("Dglass")->gotoAndStop(1);
  // What is still carried is dropped where it is (a flying one lands by itself).
  if (dragObject && !imageFlying()) {
    // Undoes the nextFrame() of attachDragObject. Finished food has no targetObject, so no tray
    // gains a piece.
    if (auto* source = dynamic_cast<MovieClip*>(targetObject.get())) source->prevFrame();
    targetObject.reset();
    removeDragObject();
  }
  hand1->gotoAndStop(1);
  // A hint still being counted down finds no label and shows nothing.
  handFrame.clear();
  // These two normally go back in creamDone and sauceDone, which do not run if the customer left
  // before the topping was finished.
  clip("cream")->gotoAndStop(1);
  clip("sauce")->gotoAndStop(1);
  // Must come before the reset below, since customerTo acts on currentCust.
  customerTo("blank");
  currentCust.reset();
  // With no order the recipe tests in actProp, pickFromPlate and pickFromMachine fail until the
  // next customer has ordered.
  currentOrder.clear();
  custFlag = true;
  isServed = false;
}

void Step10_Quillaby::customerTo(const std::string& label) {
  // Does nothing between two customers, when there is no currentCust.
  if (currentCust) currentCust->gotoAndStop(label);
}

// ---------------------------------------------------------------- the recipes

void Step10_Quillaby::sauceDone() {
  // The sauce stays off its place while the burger plays from 3 to 45, and picking stays closed
  // for that time; both are undone here.
  clip("sauce")->gotoAndStop(1);
  canPick = true;
  setHand("bun2");
}

void Step10_Quillaby::creamDone() {
  clip("cream")->gotoAndStop(1);
  canPick = true;
  // The next step is to take the frosted muffin from the plate.
  setHand("plate");
}

void Step10_Quillaby::drinkDone() {
  canPick = true;
  setHand("drink");
}

// ---------------------------------------------------------------- input

void Step10_Quillaby::pickTable(const std::string& name) {
  // Tray names lead to a drag image; the plate and the machine hand out finished food. Any other
  // name is ignored.
  if (std::find(ingredients().begin(), ingredients().end(), name) != ingredients().end()) {
    attachDragObject();
  } else if (name == "hitPlate") {
    pickFromPlate();
  } else if (name == "hitMachine") {
    pickFromMachine();
  }
}

void Step10_Quillaby::attachDragObject() {
  // One thing is carried at a time, and nothing while canPick is off, as during the sauce, the
  // frosting and the pour.
  if (dragObject || endGame || !canPick) return;
  auto source = clip(str).get();
  // Remembers the tray, which is both the place to fly back to and the clip that gets the piece
  // back.
  targetObject = source;
  source->nextFrame();  // one fewer in the tray
  dragObject = engine::Element<DisplayObject>(*this, "D" + str).get();
  playEffects("click");
  // Has to run before actProp: it puts hand1 on frame 1, and would wipe out the frame 2 or 3 that
  // actProp may set.
  resetHand();
  actProp();
  bigHand->setVisible(false);
  attachToPointer(dragObject);
  hideMouse();
}

void Step10_Quillaby::actProp() {
  const std::string image = dragObject ? dragObject->name() : "";
  // Opens the plate or the machine only when the image begins the current order and that dish is
  // not begun. A bottom bun picked up during a drink order changes nothing here.
  if ((image == "Dbun1" && currentOrder == "burger" && !burger->visible()) ||
      (image == "Dmuffin" && currentOrder == "muffin" && !muffin1->visible())) {
    setInput("hitPlate", true);
    hand1->gotoAndStop(2);
  } else if (image == "Dglass" && currentOrder == "drink" && machine->currentFrame() == 1) {
    setInput("hitMachine", true);
    hand1->gotoAndStop(3);
  }
}

void Step10_Quillaby::takeFinished(const std::string& image) {
  // Finished food did not come from a tray, so there is none to give a piece back to.
  targetObject.reset();
  attachToPointer(engine::Element<DisplayObject>(*this, image).get());
  resetHand();
  playEffects("click");
}

void Step10_Quillaby::pickFromPlate() {
  // The label "ready" stands for a burger with all its layers; before that a tap on the plate
  // takes nothing.
  if (currentOrder == "burger" && burger->visible() && burger->currentLabel() == "ready") {
    setInput("hitPlate", false);
    burger->setVisible(false);
    takeFinished("Dburger");
  } else if (currentOrder == "muffin" && muffin1->visible() && muffin1->currentFrame() == 2) {
    // The muffin's second frame only says that cream was dropped; the frosting's own label "end"
    // says that it is done.
    auto frosting = engine::Element<MovieClip>(*this, "muffin1.mc").find();
    if (!frosting || frosting->currentLabel() != "end") return;
    setInput("hitPlate", false);
    clip("Dmuffin")->gotoAndStop(2);  // frosted
    muffin1->setVisible(false);
    takeFinished("Dmuffin");
  }
}

void Step10_Quillaby::pickFromMachine() {
  if (currentOrder != "drink" || machine->currentLabel() != "ready") return;
  setInput("hitMachine", false);
  // Goes from 58 to 59, away from "ready" and not yet on 1, so the machine neither gives a second
  // glass nor takes a new one until it is reset.
  machine->nextFrame();            // the glass is out
  clip("Dglass")->gotoAndStop(2);  // filled
  takeFinished("Dglass");
}

bool Step10_Quillaby::carrying(const char* image) const {
  return dragObject && dragObject->name() == image;
}

bool Step10_Quillaby::pointerOverCustomer() const {
  // Measures the child `hit` of the present customer, "ruffo.hit" for Ruffo, and not the whole
  // figure.
  return currentCust && pointerWithin(currentCust->name() + ".hit");
}

// Decides what a drop does, by the name of the carried image. True means that the image was used
// and removed; false comes before any change, so a refused drop leaves the dish as it was.
bool Step10_Quillaby::onBabyClick() {
  const bool burgerOrder = currentOrder == "burger";
  const bool muffinOrder = currentOrder == "muffin";
  const bool drinkOrder = currentOrder == "drink";
  const bool overPlate = pointerWithin("hitPlate");
  // The next layer of the burger on the plate: the burger's label names the image it takes.
  auto layerOn = [&](const char* image) {
    return burgerOrder && overPlate && burger->visible() && burger->currentLabel() == image;
  };
  if (carrying("Dbun1")) {
    if (!burgerOrder || !overPlate || burger->visible()) return false;
    removeDragObject();
    // Takes away the frame that actProp set on hand1; setHand below then schedules the next hint.
    handTo("");
    burger->setVisible(true);
    burger->gotoAndStop(1);
    setHand("lettuce");
    return true;
  }
  if (carrying("Dlettuce") || carrying("Dpatti")) {
    const bool lettuceNow = carrying("Dlettuce");
    if (!layerOn(lettuceNow ? "Dlettuce" : "Dpatti")) return false;
    removeDragObject();
    // Moves to the label of the next layer: after "Dlettuce" the burger asks for "Dpatti", then
    // for "Dsauce".
    burger->nextFrame();
    setHand(lettuceNow ? "patti" : "sauce");
    return true;
  }
  if (carrying("Dsauce")) {
    if (!layerOn("Dsauce")) return false;
    removeDragObject();
    // Picking stays closed until sauceDone, which also sets the next hint.
    canPick = false;
    burger->play();  // the sauce, to its frame 45
    return true;
  }
  if (carrying("Dbun2")) {
    if (!layerOn("Dbun2")) return false;
    removeDragObject();
    burger->nextFrame();  // ready
    // tick counts kTopBunPause ticks from here before it opens picking again.
    bunFlag = true;
    canPick = false;
    setHand("plate");
    return true;
  }
  if (carrying("Dburger")) {
    // The order needs no test: pickFromPlate hands out this image for a burger order alone.
    if (!canServe || !pointerOverCustomer()) return false;
    serve("thanksAnim");
    return true;
  }
  if (carrying("Dmuffin")) {
    auto image = clip("Dmuffin").get();
    // A plain muffin, on frame 1, goes to the empty plate; a frosted one, on frame 2, goes to the
    // customer.
    if (image->currentFrame() == 1 && muffinOrder && overPlate && !muffin1->visible()) {
      removeDragObject();
      handTo("");
      muffin1->setVisible(true);
      muffin1->gotoAndStop(1);
      setHand("cream");
      return true;
    }
    if (image->currentFrame() == 2 && muffinOrder && pointerOverCustomer() && canServe) {
      // Made plain again for the next muffin order before serve takes the image away.
      image->gotoAndStop(1);
      serve("yummyAnim");
      return true;
    }
    return false;
  }
  if (carrying("Dcream")) {
    // Frame 1 of the muffin means no cream yet, so a second helping is refused.
    if (!muffinOrder || !overPlate || !muffin1->visible() || muffin1->currentFrame() != 1) return false;
    removeDragObject();
    handTo("");
    muffin1->gotoAndStop(2);  // the frosting plays
    canPick = false;
    return true;
  }
  if (carrying("Dglass")) {
    auto image = clip("Dglass").get();
    // A filled glass cannot go back in, because taking it left the machine on 59.
    if (drinkOrder && pointerWithin("hitMachine") && machine->currentFrame() == 1) {
      removeDragObject();
      handTo("");
      canPick = false;
      machine->play();
      return true;
    }
    if (image->currentFrame() == 2 && drinkOrder && pointerOverCustomer() && canServe) {
      image->gotoAndStop(1);
      // Frees the machine for the next drink order.
      machine->gotoAndStop(1);
      serve("thanksAnim");
      return true;
    }
  }
  return false;
}

void Step10_Quillaby::serve(const std::string& label) {
  canServe = false;
  canPick = false;
  // Must be set before the holder plays out, or heartGone would send this customer to "angryAnim".
  isServed = true;
  removeDragObject();
  bubble->gotoAndStop(1);
  // Stops the meter, and the count below restarts so that the next customer's first step has its
  // full length.
  isWaiting = true;
  waitingTime = 0;
  heartMc->play();  // on to heartGone, which only sets the meter back
  hudMc->play();    // on to hudGone
  updateScoreBar(1);
  stopLoopSounds();
  // From here the clips carry on: thanks to frame 25, then "goAnim", whose last frame calls
  // checkPeople.
  customerTo(label);
}

// ---------------------------------------------------------------- the fly-back

void Step10_Quillaby::setTweenValue() {
  double x = targetObject->x();
  double y = targetObject->y();
  // The plain muffin goes back to its own place while its tray is one short.
  if (carrying("Dmuffin") && clip("Dmuffin")->currentFrame() == 1 && clip("muffin")->currentFrame() == 2) {
    x = kMuffinHomeX;
    y = kMuffinHomeY;
  }
  flyBack({x, y});
  playEffects("drop");
}

void Step10_Quillaby::flyBackHome(DisplayObject& /*image*/, DisplayObject& home) {
  if (auto* source = dynamic_cast<MovieClip*>(&home)) {
    // Reverses the step made when the piece was picked up, so a refused drop costs nothing.
    source->prevFrame();  // back in its tray
    source->setMouseEnabled(true);
    source->setMouseChildren(false);
  }
  // Shows the hint of the same step at once, without the delay; the pick-up had hidden it but left
  // handFrame as it was.
  handTo(handFrame);
}

// ---------------------------------------------------------------- the hint hand

void Step10_Quillaby::setHand(const std::string& label) {
  // Only notes the label; tick moves the hand after kHintDelay ticks.
  handFrame = label;
  waitFlag = true;
}

// Hides the hand and cancels the wait, but keeps handFrame for flyBackHome.
void Step10_Quillaby::resetHand() {
  waitCnt = 0;
  hand1->gotoAndStop(1);
  waitFlag = false;
}

void Step10_Quillaby::handTo(const std::string& label) {
  if (label.empty())
    hand1->gotoAndStop(1);
  else
    hand1->gotoAndStop(label);
}

// ---------------------------------------------------------------- score and sounds

void Step10_Quillaby::updateScoreBar(int n) {
  // 1 stands for a customer served; any other value takes points and bar away, as runOut does with
  // 0.
  if (n == 1)
    scoreAndBar(kScorePerServe, kBarPerServe);
  else
    scoreAndBar(-kScorePerRunOut, -kBarPerRunOut);
}

void Step10_Quillaby::stopLoopSounds() {
  // The watch, tense and sob sounds of the five children. serve and heartGone stop them so that
  // they do not sound on under the thanks or the angry exit.
  stopLoops({SC::SOUND_SOB, SC::SOUND_SOBJ, SC::SOUND_SOBK, SC::SOUND_SOBA, SC::SOUND_SOBM, SC::SOUND_WATCH,
             SC::SOUND_WATCHK, SC::SOUND_WATCHJ, SC::SOUND_WATCHA, SC::SOUND_WATCHM, SC::SOUND_TENSED,
             SC::SOUND_TENSEDA, SC::SOUND_TENSEDM, SC::SOUND_TENSEDJ, SC::SOUND_TENSEDK});
}
