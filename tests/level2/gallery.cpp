// level2_gallery FOLDER: a picture of each stage of the sunrise, of the flower card and of the
// party room's two visits, made on the headless host with the real controller and the shipped
// art. The flower card is entered with the figures the party room hands over (2,300 points, bar
// frame 62); the party room's second visit with those the card hands back (2,800, frame 72).
//
// Exit status: 0 when every picture was written, 1 when a stage was not reached or a picture
// could not be written (the message says which), 2 for a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "flowercard_player.hpp"
#include "levels/level2/step3.hpp"
#include "partyroom_player.hpp"

namespace fs = std::filesystem;
using level2_tests::FlowerCardPlayer;
using level2_tests::Level2World;

namespace {

struct Failed : std::exception {};

void ensure(bool ok, const char* stage) {
  if (ok) return;
  std::fprintf(stderr, "level2_gallery: the stage \"%s\" was not reached\n", stage);
  throw Failed();
}

void tickUntil(levels_tests::LevelWorld& world, const std::function<bool()>& done, const char* stage,
               int limit = 600) {
  ensure(world.tickUntil(done, limit) >= 0, stage);
}

void sunrise(Level2World& world, const fs::path& out) {
  Quillaby::currentLevel = 3;
  world.game->createTutorial();
  world.game->startGame();
  auto scene = world.scene<Step3_Quillaby>();
  ensure(scene != nullptr, "the sunrise is built");
  auto zoom = engine::Element<engine::MovieClip>(*scene, "zoomMc");
  world.host.tick(2);
  world.host.screenshot(out / "01-sunrise-dawn.png");
  tickUntil(
      world, [&] { return zoom->currentFrame() == 3; }, "the zoom");
  world.host.screenshot(out / "02-sunrise-zoom.png");
  tickUntil(
      world, [&] { return scene->canShow1; }, "the sun has risen");
  world.host.tick(4);
  world.host.screenshot(out / "03-sunrise-risen.png");
}

void flowerCard(FlowerCardPlayer& p, const fs::path& out) {
  auto& host = p.world.host;
  // The pointer to (x, y), a few frames, and the picture.
  auto shoot = [&](double x, double y, int frames, const char* file) {
    host.move(x, y);
    host.tick(frames);
    host.screenshot(out / file);
  };
  // The item of `step` taken from its button and carried to (x, y) for a picture.
  auto carry = [&](const char* step, const char* button, double x, double y, const char* file) {
    p.waitToTake(step);
    host.tap(button);
    shoot(x, y, 6, file);
  };
  // Glues every petal of the pass; a picture after `at` petals.
  auto glue = [&](int petals, int at, double x, double y, const char* file) {
    p.waitToTake("dropGlue");
    host.tap("glue");
    for (int n = 0; n < petals; ++n) {
      tickUntil(
          p.world, [&] { return p.scene->dragObject != nullptr; }, "the glue comes back");
      if (n == at) shoot(x, y, 3, file);
      host.tap("flowerMc." + p.scene->arr.front());
    }
  };

  p.enter(300, 62, 2300);
  ensure(p.scene != nullptr, "the flower card is built");
  shoot(520, 420, 34, "04-card-leaf-shakes.png");
  carry("dropLeaf", "leaf", 470, 300, "05-card-leaf-held.png");
  host.tap("hitLeaf");
  shoot(470, 300, 8, "06-card-good.png");
  glue(8, 0, 520, 250, "07-card-glue-held.png");
  host.tick(4);
  host.screenshot(out / "08-card-glue-spreads.png");
  carry("dropSmiley", "smiley", 470, 300, "09-card-smiley-held.png");
  host.tap("hitSmiley");
  shoot(470, 300, 8, "10-card-superb.png");
  glue(7, 3, 540, 200, "11-card-second-glue.png");

  carry("dropPhoto", "photo", 520, 150, "12-card-photo-held.png");
  p.missAndFlyBack();
  ensure(p.pomsy() == "oopsAnim", "Pomsy's oops");
  host.screenshot(out / "13-card-oops.png");
  for (int k = 1; k <= 7; ++k) {
    p.waitToTake("dropPhoto");
    host.tap("photo");
    host.tap("flowerMc." + p.scene->arr.front());
    if (k == 4) shoot(520, 150, 2, "14-card-four-photos.png");
  }
  tickUntil(
      p.world, [&] { return p.pomsy() == "awesomeAnim"; }, "the finished card");
  shoot(520, 150, 8, "15-card-awesome.png");
  tickUntil(
      p.world, [&] { return p.pomsy() == "laugh"; }, "Pomsy laughs");
  shoot(520, 150, 4, "16-card-laugh.png");
  tickUntil(
      p.world, [&] { return p.handedBack(); }, "the hand-back");
  ensure(Quillaby::totalScore2 == 2800 && Quillaby::barFrame == 72, "2,800 points and bar frame 72");
}

// The party room: a picture as each need stands to be met (the bubble or the hint hand showing
// it), the first time that need is asked, then the panel.
void partyRoom(bool returning, int first, const fs::path& out) {
  level2_tests::PartyRoomPlayer p;
  if (returning)
    p.enter(true, 300, 72, 2800);
  else
    p.enter(false);
  int n = first;
  std::string last;
  auto shoot = [&] {
    const std::string need =
        p.scene->H.nextAction + p.scene->M.nextAction + p.scene->J.nextAction + p.scene->A.nextAction;
    if (need == last) return;
    last = need;
    // Named after the need asked: the bubble that stands, else Pomsy's hint-hand need.
    std::string asked = p.scene->H.nextAction;
    for (Who w : {Who::H, Who::M, Who::J, Who::A}) {
      if (!p.scene->state(w).isWaiting && p.scene->canAct(w)) {
        asked = p.scene->state(w).nextAction;
        break;
      }
    }
    char name[96];
    std::snprintf(name, sizeof name, "%02d-room-%s.png", n++, asked.c_str());
    p.world.host.tick(2);
    p.world.host.screenshot(out / name);
  };
  if (returning) {
    p.playUntil([&] { return p.clip("levelUp").currentLabel() == "end" && Quillaby::starFlag; }, 12000,
                shoot);
    ensure(p.scene->gameScore == 3700, "3,700 points at the panel");
    char name[64];
    std::snprintf(name, sizeof name, "%02d-room-panel.png", n);
    p.world.host.screenshot(out / name);
  } else {
    p.playUntil([&] { return p.left(); }, 12000, shoot);
    ensure(Quillaby::totalScore2 == 2300 && Quillaby::barFrame == 62, "2,300 points and bar frame 62");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level2_gallery FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  try {
    fs::create_directories(out);
    {
      Level2World world;
      sunrise(world, out);
    }
    {
      FlowerCardPlayer player;
      flowerCard(player, out);
    }
    partyRoom(false, 17, out);
    partyRoom(true, 40, out);
  } catch (const Failed&) {
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level2_gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
