// level4_gallery FOLDER: a picture of each stage of the carnival ride, made on the headless host
// with the real controller and the shipped art. The bus trip is not in these pictures: the ride
// is entered with the figures the bus trip hands over (2,800 points, bar frame 74).
//
// Exit status: 0 when every picture was written, 1 when a stage was not reached or a picture
// could not be written (the message says which), 2 for a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "ride_player.hpp"

namespace fs = std::filesystem;
using level4_tests::RidePlayer;

namespace {

struct Failed : std::exception {};

void ensure(bool ok, const char* stage) {
  if (ok) return;
  std::fprintf(stderr, "level4_gallery: the stage \"%s\" was not reached\n", stage);
  throw Failed();
}

void ride(RidePlayer& p, const fs::path& out) {
  auto& host = p.world.host;
  auto& world = p.world;
  auto until = [&](const std::function<bool()>& done, const char* stage, int limit = 600) {
    ensure(world.tickUntil(done, limit) >= 0, stage);
  };
  auto shoot = [&](double x, double y, int frames, const char* file) {
    host.move(x, y);
    host.tick(frames);
    host.screenshot(out / file);
  };

  p.enter(400, 74, 2800);
  ensure(p.scene != nullptr, "the ride is built");
  until([&] { return p.scene->nextActionT == "pickAll" && p.bubbleOpen(); }, "the teacher asks for the group");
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
  host.tap("hitPlace");
  shoot(620, 380, 4, "07-ride-group-carried-out.png");
  host.tap("hitAll");
  shoot(620, 200, 6, "08-ride-everyone-laughs.png");
  until([&] { return p.handedBack(); }, "the hand-back");
  ensure(Quillaby::totalScore4 == 3100 && Quillaby::barFrame == 80, "3,100 points and bar frame 80");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level4_gallery FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  try {
    fs::create_directories(out);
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
