// level4_window FOLDER: Level 4 played in a real window (run it under a display, for example
// xvfb-run -a -s "-screen 0 1280x800x24"), from its card to the win screen. The game runs with
// the real controller, classes and art as in the Level 4 playthrough; every tick is composited
// into an SDL window of 1000 x 600 points by the window's own compositor, 25 a second. Start on
// the card and Next on the panel are real clicks (xdotool, read from the window's events); the
// rest (the bus trip, the food stall, the ride) is played by the tests' players. At each stage
// ImageMagick's `import` takes what the X server shows of the window into FOLDER.
//
// Exit status: 0 when Next opened the win screen and every picture was taken, 1 when a stage was
// not reached or a tool failed, 2 for a bad command line.

#include <cstdio>
#include <filesystem>
#include <string>

#include "bus_player.hpp"
#include "ride_player.hpp"
#include "stall_player.hpp"
#include "support/window_run.hpp"

namespace fs = std::filesystem;
using level4_tests::BusPlayer;
using level4_tests::Level4World;
using level4_tests::RidePlayer;
using level4_tests::StallPlayer;

namespace {

bool play(Level4World& world, test_support::WindowRun& window) {
  BusPlayer bus(world);
  StallPlayer stall(world);
  RidePlayer ride(world);
  auto until = [&](const std::function<bool()>& done, const std::string& stage, int limit = 3000) {
    return window.ensure(world.tickUntil(done, limit) >= 0, stage);
  };
  world.host.tick();
  Quillaby::currentLevel = 8;
  world.game->createTutorial();
  world.host.tick(20);
  if (!window.shoot("window-01-card.png") || !window.click("btnStart")) return false;
  if (!window.ensure(bus.take() != nullptr, "the bus trip")) return false;

  // The first visit: the balloon, then the food stall.
  if (!until([&] { return bus.asks(Who::H, "wantBalloon"); }, "Pomsy asks for a balloon")) return false;
  world.host.tick(4);
  if (!window.shoot("window-02-pomsy-wants-a-balloon.png")) return false;
  bus.playVisit();
  if (!window.ensure(Quillaby::totalScore4 == 100 && Quillaby::barFrame == 8, "100 points and bar frame 8"))
    return false;
  if (!window.ensure(stall.take() != nullptr, "the food stall")) return false;
  world.host.tick(30);
  if (!window.shoot("window-03-the-food-stall.png")) return false;
  stall.playThrough();
  if (!window.ensure(Quillaby::totalScore4 == 700 && Quillaby::barFrame == 32, "700 points and bar frame 32"))
    return false;

  // The second visit: the gifts, then the ride.
  bus.take();
  bus.playUntil([&] { return bus.asks(Who::T, "giveGift"); });
  if (!window.shoot("window-04-the-gift-is-out.png")) return false;
  bus.playVisit();
  if (!window.ensure(Quillaby::totalScore4 == 2800 && Quillaby::barFrame == 74,
                     "2,800 points and bar frame 74"))
    return false;
  ride.take();
  ride.playThrough();

  // The third visit: the bands, the photo, the celebration and the panel.
  bus.take();
  bus.playUntil([&] { return bus.scene->isHappy2 && bus.scene->happyCnt >= 24; });
  if (!window.shoot("window-05-happy-quillaby.png")) return false;
  if (!until([&] { return Quillaby::starFlag; }, "the panel's stars")) return false;
  world.host.tick(10);
  if (!window.shoot("window-06-panel.png")) return false;
  if (!window.ensure(Quillaby::totalScore4 == 3600 + bus.scene->bonusScore, "3,600 points and the bonus"))
    return false;
  if (!window.click("levelUp.scoreBox.btnNext")) return false;
  if (!window.ensure(world.game->GameState == "win", "the win screen")) return false;
  world.host.tick(40);
  return window.shoot("window-07-the-game-is-won.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level4_window FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  Level4World world(3);
  test_support::WindowRun window(world, "level4_window", out);
  if (!window.open()) return 1;
  const bool done = play(world, window);
  std::printf("Level 4 in the window: %d points with the bonus, rank %g\n", Quillaby::totalScore4,
              Quillaby::star4);
  return done && window.ok() ? 0 : 1;
}
