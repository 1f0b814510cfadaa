// level4_gallery FOLDER: a picture of each stage of the bus trip's three visits, of the food stall
// and of the carnival ride, made on the headless host with the real controller and the shipped
// art. Each visit, the stall and the ride are entered with the figures the stretch before hands
// over.
//
// Exit status: 0 when every picture was written, 1 when a stage was not reached or a picture
// could not be written (the message says which), 2 for a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "bus_player.hpp"
#include "ride_player.hpp"
#include "stall_player.hpp"

namespace fs = std::filesystem;
using level4_tests::BusPlayer;
using level4_tests::RidePlayer;
using level4_tests::StallPlayer;

namespace {

// Thrown by ensure once it has printed its message, so main can turn it into exit status 1 without
// printing again.
struct Failed : std::exception {};

// Stops the whole run at the first stage that fails: the exception unwinds through the scene
// functions to main, and the pictures already written stay in the folder.
void ensure(bool ok, const char* stage) {
  if (ok) return;
  std::fprintf(stderr, "level4_gallery: the stage \"%s\" was not reached\n", stage);
  throw Failed();
}

// Waits for a stage and takes its picture, the pointer where the player's finger is.
struct Camera {
  // A reference into the player's world, so a Camera must not outlive the player it was made from.
  level4_tests::Level4World& world;
  fs::path out;
  // A negative result from tickUntil counts as the stage not being reached within the limit, and
  // ends the run through ensure.
  void until(const std::function<bool()>& done, const char* stage, int limit) {
    ensure(world.tickUntil(done, limit) >= 0, stage);
  }
  // The pointer moves before the frames run, so a carried item has those frames to follow it. With
  // 0 frames the picture shows the very frame at which the wait before it stopped.
  void shoot(double x, double y, int frames, const char* file) {
    world.host.move(x, y);
    world.host.tick(frames);
    world.host.screenshot(out / file);
  }
};

void bus(BusPlayer& p, const fs::path& out) {
  Camera camera{p.world, out};
  // Wraps Camera::until to give this trip its own default limit of 1500; the ride and the stall
  // use 600.
  auto until = [&](const std::function<bool()>& done, const char* stage, int limit = 1500) {
    camera.until(done, stage, limit);
  };
  auto shoot = [&](double x, double y, int frames, const char* file) { camera.shoot(x, y, frames, file); };
  // The figure's name serves both as a tap target and as the start of the path to its pose clip.
  const std::string pomsy = Step8_Quillaby::figureOf(Who::H);

  // Visit 1: the balloon, then the food stall comes into view.
  p.enter(false, false);
  // Checked before anything below reads through p.scene.
  ensure(p.scene != nullptr, "the bus trip is built");
  shoot(700, 440, 4, "bus-01-the-class-sings.png");
  until([&] { return p.asks(Who::H, "wantBalloon"); }, "Pomsy asks for the balloon");
  shoot(700, 440, 2, "bus-02-pomsy-wants-the-balloon.png");
  p.tap("hitBalloon");
  shoot(240, 250, 2, "bus-03-balloon-carried.png");
  p.tap(pomsy);
  // The label alone would already hold at the start of the animation; asking for frame 8 or later
  // as well catches her in mid-play. The picture then adds no frames.
  until([&] { return p.label(pomsy) == "balloonAnim" && p.clip(pomsy + ".pose").currentFrame() >= 8; },
        "Pomsy plays with her balloon");
  shoot(700, 440, 0, "bus-04-pomsy-plays-with-the-balloon.png");
  until([&] { return p.scene->fingerFlag && p.label(Step8_Quillaby::figureOf(Who::T)) == "foodDiag"; },
        "the food stall comes into view");
  shoot(700, 440, 8, "bus-05-the-food-stall.png");

  // Visit 2: the gifts, then the carnival ride comes into view.
  p.enter(true, false, 500, 32, 700);
  until([&] { return p.asks(Who::T, "clickMe"); }, "the teacher asks to be tapped");
  shoot(700, 440, 2, "bus-06-the-teacher-has-gifts.png");
  p.tap("hitTeacher");
  shoot(700, 440, 20, "bus-07-gifts-for-everyone.png");
  until([&] { return p.asks(Who::T, "saeDiag"); }, "the tray has come");
  shoot(700, 440, 2, "bus-08-whose-gift.png");
  p.tap("hitTeacher");
  shoot(700, 440, 14, "bus-09-the-clue.png");
  // The tap below goes to hitGift, so the wait asks that the area takes it as well as that opening
  // the box is the next action.
  until([&] { return p.scene->H.nextAction == "openBox" && p.takes("hitGift"); }, "the box is to be opened");
  shoot(700, 440, 2, "bus-10-open-the-box.png");
  p.tap("hitGift");
  until([&] { return p.asks(Who::T, "giveGift"); }, "the gift is out of the box");
  shoot(700, 440, 2, "bus-11-the-gift-is-out.png");
  p.tap("hitGift1");
  shoot(300, 200, 2, "bus-12-the-gift-carried.png");
  // The area is asked for at this moment rather than named, because the order in which the
  // children are served comes from the draws.
  p.tap(p.turnArea());
  shoot(700, 440, 6, "bus-13-the-toy-plays.png");
  // One gift has been pictured step by step. The others still need taps, so playUntil plays them
  // where a plain wait would run into its limit.
  p.playUntil([&] { return p.scene->fingerFlag && p.scene->ridePanFlag; });
  shoot(700, 440, 10, "bus-14-the-carnival-ride.png");

  // Visit 3: the ear bands, the photo and the celebration.
  p.enter(true, true, 420, 80, 3100);
  until([&] { return p.asks(Who::T, "giveEars"); }, "the teacher has the ear bands");
  shoot(700, 440, 2, "bus-15-the-ear-bands.png");
  p.tap("hitGift");
  shoot(300, 200, 2, "bus-16-an-ear-band-carried.png");
  p.tap(p.turnArea());
  // Gives out the remaining ear bands without pictures, until the pose begins.
  p.playUntil([&] { return p.scene->isHappy1; });
  shoot(700, 440, 2, "bus-17-everyone-poses.png");
  until([&] { return p.clip("photoAnim").currentFrame() == 2; }, "the photo");
  shoot(700, 440, 8, "bus-18-the-group-photo.png");
  until([&] { return p.clip("qlbyMc").currentFrame() == 4; }, "the greeting");
  shoot(700, 440, 2, "bus-19-happy-quillaby.png");
  until([&] { return p.scene->levelPop; }, "the panel");
  shoot(400, 300, 40, "bus-20-the-panel.png");
}

void ride(RidePlayer& p, const fs::path& out) {
  auto& host = p.world.host;
  Camera camera{p.world, out};
  auto until = [&](const std::function<bool()>& done, const char* stage, int limit = 600) {
    camera.until(done, stage, limit);
  };
  auto shoot = [&](double x, double y, int frames, const char* file) { camera.shoot(x, y, frames, file); };

  p.enter(400, 74, 2800);
  ensure(p.scene != nullptr, "the ride is built");
  // The bubble must be open too, or the picture could miss the request it is meant to show.
  until([&] { return p.scene->nextActionT == "pickAll" && p.bubbleOpen(); },
        "the teacher asks for the group");
  shoot(600, 300, 2, "01-ride-teacher-asks.png");
  host.tap("hitAll");
  shoot(300, 230, 4, "02-ride-group-carried-in.png");
  host.tap("hitPlace");
  until([&] { return p.scene->nextActionT == "startRide"; }, "the controller is up");
  shoot(560, 200, 4, "03-ride-controller-up.png");
  host.tap("hitController");
  until([&] { return p.clip("ride").currentFrame() >= 30; }, "the ride swings");
  shoot(560, 200, 0, "04-ride-running.png");
  until([&] { return p.scene->isHappy1; }, "the riders clap");
  shoot(560, 200, 4, "05-ride-riders-clap.png");
  until([&] { return p.scene->nextActionT == "pickUs" && p.bubbleOpen(); }, "the teacher asks to get out");
  shoot(560, 200, 2, "06-ride-teacher-asks-out.png");
  // Getting out reverses the taps of getting in: hitPlace picks the group up and hitAll sets it
  // down.
  host.tap("hitPlace");
  shoot(620, 380, 4, "07-ride-group-carried-out.png");
  host.tap("hitAll");
  shoot(620, 200, 6, "08-ride-everyone-laughs.png");
  until([&] { return p.handedBack(); }, "the hand-back");
  // The ride was entered with 2800 points and bar frame 74, so it must add 300 points and 6
  // frames. A mismatch is reported like a missed stage, after the ride's pictures have been
  // written.
  ensure(Quillaby::totalScore4 == 3100 && Quillaby::barFrame == 80, "3,100 points and bar frame 80");
}

// The stall with every draw the first: Dalla's burger, Pomsy's drink, Ruffo's muffin; Oriko
// runs out of patience.
void stall(StallPlayer& p, const fs::path& out) {
  Camera camera{p.world, out};
  auto until = [&](const std::function<bool()>& done, const char* stage, int limit = 600) {
    camera.until(done, stage, limit);
  };
  auto shoot = [&](double x, double y, int frames, const char* file) { camera.shoot(x, y, frames, file); };
  // The zeros make each listed draw take the first choice. The customers' names in the picture
  // files and the items served below depend on that order.
  p.enter(500, 8, 100, level4_tests::seedDrawing({0, 0, 0, 0, 0, 0, 0}));
  ensure(p.scene != nullptr, "the stall is built");
  // currentCust is tested first, so customer() is not asked before somebody has come.
  until([&] { return p.scene->currentCust && p.label(p.customer()) == "comeAnim"; }, "Dalla comes");
  shoot(300, 420, 3, "stall-01-dalla-comes.png");
  p.waitForOrder();
  shoot(300, 420, 52, "stall-02-dalla-orders-a-burger.png");
  p.put("bun1", "hitPlate");
  p.put("lettuce", "hitPlate");
  // Lifted and dropped with two taps instead of put, so that the picture falls between them. The
  // finished burger is handed over in the same way.
  p.tap("patti");
  shoot(440, 260, 3, "stall-03-the-patty-carried.png");
  p.tap("hitPlate");
  p.put("sauce", "hitPlate");
  shoot(600, 420, 20, "stall-04-the-sauce-goes-on.png");
  p.waitForPicks();
  p.put("bun2", "hitPlate");
  p.waitForPicks();
  p.tap("hitPlate");
  shoot(150, 330, 3, "stall-05-the-burger-to-dalla.png");
  p.tap(p.customer() + ".hit");
  shoot(300, 420, 10, "stall-06-dalla-says-thank-you.png");
  // The departure is waited out before the next order, so that the order found is Pomsy's and not
  // Dalla's.
  p.waitForDeparture();
  p.waitForOrder();
  p.put("glass", "hitMachine");
  shoot(600, 420, 30, "stall-07-the-drink-pours.png");
  p.waitForPicks();
  p.serve("drink");
  p.waitForDeparture();
  p.waitForOrder();
  // Nothing is picked up for Ruffo until the hint hand has appeared; serving him sooner could lose
  // this stage.
  until([&] { return p.clip("hand1").currentLabel() == "muffin"; }, "the hint hand at the muffins");
  shoot(300, 420, 2, "stall-08-the-hand-at-the-muffins.png");
  p.put("muffin", "hitPlate");
  p.put("cream", "hitPlate");
  shoot(600, 420, 12, "stall-09-the-muffin-is-frosted.png");
  p.waitForPicks();
  p.serve("muffin");
  shoot(300, 420, 8, "stall-10-ruffo-yummy.png");
  p.waitForDeparture();
  p.waitForOrder();
  // The waits below name Oriko directly, so another customer here would make them fail with a
  // misleading stage.
  ensure(p.customer() == "oriko", "Oriko orders");
  // Oriko waits: the hearts go, she looks at her watch, tenses and sobs, then leaves cross.
  until([&] { return p.label("oriko") == "tense"; }, "Oriko tenses", 900);
  shoot(300, 420, 2, "stall-11-oriko-tenses.png");
  // The limits for her moods count afresh from the stage before: 900 to tense, then 400 to sob,
  // then 300 to leave.
  until([&] { return p.label("oriko") == "sobbing"; }, "Oriko sobs", 400);
  shoot(300, 420, 6, "stall-12-oriko-sobs.png");
  until([&] { return p.label("oriko") == "angryAnim"; }, "Oriko leaves cross", 300);
  shoot(300, 420, 2, "stall-13-oriko-leaves-cross.png");
  // The first pass waits for Oriko to go and the second for the customer served in the first. The
  // last customer's departure is covered by the wait for the hand-back.
  for (int i = 0; i < 2; ++i) {
    p.waitForDeparture();
    p.serveNext();
  }
  until([&] { return p.handedBack(); }, "the hand-back");
  // From 100 points and bar frame 8, this run adds 450 points and 18 frames, with Oriko left
  // unserved.
  ensure(Quillaby::totalScore4 == 550 && Quillaby::barFrame == 26, "550 points and bar frame 26");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level4_gallery FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  try {
    // A folder that already exists is accepted; a failure to make one throws and ends in the
    // general handler below.
    fs::create_directories(out);
    {
      // The inner blocks destroy one player and its world before the next is built.
      BusPlayer player;
      bus(player, out);
    }
    {
      StallPlayer player;
      stall(player, out);
    }
    RidePlayer player;
    ride(player, out);
  } catch (const Failed&) {
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level4_gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
