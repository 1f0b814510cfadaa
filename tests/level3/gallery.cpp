// level3_gallery FOLDER: a picture of each stage of the band-making mini game, made on the
// headless host with the real controller and the shipped art. The celebration is not in these
// pictures: the mini game is entered with the figures it hands over (200 points, bar frame 13).
//
// Exit status: 0 when every picture was written, 1 when a stage was not reached or a picture
// could not be written (the message says which), 2 for a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "bands_player.hpp"

namespace fs = std::filesystem;
using level3_tests::BandsPlayer;

namespace {

struct Failed : std::exception {};

void ensure(bool ok, const char* stage) {
  if (ok) return;
  std::fprintf(stderr, "level3_gallery: the stage \"%s\" was not reached\n", stage);
  throw Failed();
}

void bands(BandsPlayer& p, const fs::path& out) {
  auto& host = p.world.host;
  auto until = [&](const std::function<bool()>& done, const char* stage, int limit = 600) {
    ensure(p.world.tickUntil(done, limit) >= 0, stage);
  };
  auto shoot = [&](double x, double y, int frames, const char* file) {
    host.move(x, y);
    host.tick(frames);
    host.screenshot(out / file);
  };
  p.enter(500, 13, 200);
  ensure(p.scene != nullptr, "the mini game is built");
  auto& s = *p.scene;
  shoot(400, 300, 12, "01-bands-lets-make.png");
  int shots = 0;
  for (int band = 0; band < 4; ++band) {
    until([&] { return p.ready() && p.stands("bandMc", "canAct"); }, "the band panel");
    for (int i = 0; i < band; ++i) {
      host.tap("Next");
      if (band == 1 && i == 0) shoot(560, 300, 3, "02-bands-carousel-turns.png");
      until([&] { return p.ready() && p.clip("bandMc.bandMc1").currentFrameLabel().size() == 4; }, "the carousel");
    }
    host.tap("hitBand");
    if (band == 0) shoot(460, 380, 4, "03-bands-plain-band-held.png");
    host.tap("hitPlace");
    until([&] { return p.ready() && p.stands("popMc", "end"); }, "the letters panel");
    const auto pieces = s.arr5;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      host.tap("popMc.letterMc." + pieces[k]);
      if (k == 3 && band < 3) {
        const std::string file = "0" + std::to_string(4 + band) + "-bands-decorating-" + std::to_string(band + 1) +
                                 ".png";
        shoot(470, 392, 3, file.c_str());
      }
      host.tap("hitPlace");
    }
    until([&] { return p.ready() && s.nextActionH == "wantBand" && p.stands("bubbleH", "canAct"); }, "a friend asks");
    const std::string who = s.friendName;
    if (band == 0) shoot(400, 300, 30, "07-bands-friend-asks.png");
    host.tap("hitPlace");
    host.tick();
    host.tap("pomsy.hit");
    if (band == 0) {
      shoot(400, 300, 8, "08-bands-tying.png");
      until([&] { return p.clip("pomsy1").currentLabel() == who + "WishAnim"; }, "the wish");
      shoot(400, 300, 36, "09-bands-happy-quillaby.png");
    }
    until([&] { return p.clip(who).currentLabel() == "goAnim"; }, "the friend leaves");
    if (band == 3) shoot(400, 300, 2, "10-bands-leaves-wearing-it.png");
    until([&] { return s.isHappy || (p.ready() && (p.stands("bandMc", "canAct") || p.stands("foodMc", "end"))); },
          "what comes next");
    if (p.stands("foodMc", "end")) {
      const bool juice = s.nextActionH == "wantJuice";
      host.tap("hitFood");
      shoot(200, 300, 3, juice ? "11-bands-juice-held.png" : "12-bands-candy-held.png");
      host.tap("pomsy.hit");
      shoot(200, 300, juice ? 10 : 12, juice ? "13-bands-drinking.png" : "14-bands-eating.png");
      ++shots;
    }
  }
  ensure(shots == 2, "two food breaks");
  until([&] { return s.isHappy; }, "Pomsy laughs");
  shoot(400, 300, 6, "15-bands-laugh.png");
  until([&] { return p.left(); }, "the hand-back");
  ensure(Quillaby::totalScore3 == 800 && Quillaby::barFrame == 25, "800 points and bar frame 25");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level3_gallery FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  try {
    fs::create_directories(out);
    BandsPlayer player;
    bands(player, out);
  } catch (const Failed&) {
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level3_gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
