// level2_window FOLDER: Level 2 played in a real window (run it under a display, for example
// xvfb-run -s "-screen 0 1280x800x24"). The game runs with the real controller, classes and art
// as in the Level 2 playthrough; every tick is composited into an SDL window by the window's own
// compositor, 25 a second, stretched over a window of 1000 x 600 points. Level 2's card waits
// for a real click on Start, made by xdotool and read from the window's events as the window
// host reads them; from then on the children's player of the tests plays the level. At each
// stage ImageMagick's `import` takes what the X server shows of the window into FOLDER.
//
// Exit status: 0 when the panel's Next opened Level 3's card and every picture was taken, 1
// when a stage was not reached or a tool failed, 2 for a bad command line.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "flowercard_player.hpp"
#include "levels/level2/step3.hpp"
#include "partyroom_player.hpp"
#include "support/window_run.hpp"

namespace fs = std::filesystem;

namespace {

class Level2Run {
 public:
  explicit Level2Run(const fs::path& out)
      : world(levels_tests::allArt(), {}, 2), room(world), card(world), window(world, "level2_window", out) {}

  bool play() {
    world.host.tick();
    Quillaby::currentLevel = 3;  // as Level 1's Next leaves it
    world.game->createTutorial();
    world.host.tick(20);
    if (!window.shoot("w01-card.png") || !window.click("btnStart")) return false;
    if (!window.ensure(world.scene<Step3_Quillaby>() != nullptr || world.scene<Step4_Quillaby>() != nullptr,
                       "the sunrise"))
      return false;
    world.host.tick(3);
    window.shoot("w02-sunrise-dawn.png");
    world.until([&] { return world.scene<Step3_Quillaby>() && world.scene<Step3_Quillaby>()->canShow1; }, 60,
                "the sun");
    world.host.tick(4);
    window.shoot("w03-sunrise-risen.png");
    world.until([&] { return world.scene<Step4_Quillaby>() != nullptr; }, 60, "the party room");
    room.join();
    if (!window.ensure(room.scene != nullptr, "the party room")) return false;

    // The first visit: a picture as some of its needs are first asked.
    int n = 4;
    std::string last;
    auto shootNeed = [&](const std::vector<std::string>& wanted) {
      return [&, wanted] {
        std::string asked = room.scene->H.nextAction;
        for (Who w : {Who::H, Who::M, Who::J, Who::A})
          if (!room.scene->state(w).isWaiting && room.scene->canAct(w))
            asked = room.scene->state(w).nextAction;
        if (asked == last) return;
        last = asked;
        for (const auto& w : wanted) {
          if (w != asked) continue;
          world.host.tick(3);
          char file[64];
          std::snprintf(file, sizeof file, "w%02d-room-%s.png", n++, asked.c_str());
          window.shoot(file);
        }
      };
    };
    room.playUntil(
        [&] { return room.left(); }, 12000,
        shootNeed({"wantBall", "pickUs", "wantBowl", "placeDisco", "fanOn", "colloectPapers", "clickMe"}));
    if (!window.ensure(Quillaby::totalScore2 == 2300 && Quillaby::barFrame == 62,
                       "2,300 points and bar frame 62"))
      return false;

    // The flower card.
    card.join();
    world.host.tick(40);
    window.shoot("w20-card-leaf.png");
    card.waitToTake("dropLeaf");
    card.tap("leaf");
    world.host.move(470, 300);
    world.host.tick(4);
    window.shoot("w21-card-leaf-held.png");
    card.tap("hitLeaf");
    card.gluePass();
    card.waitToTake("dropSmiley");
    card.tap("smiley");
    card.tap("hitSmiley");
    card.gluePass();
    for (int k = 1; k <= 7; ++k) {
      card.waitToTake("dropPhoto");
      card.tap("photo");
      if (k == 5) {
        world.host.move(520, 150);
        world.host.tick(3);
        window.shoot("w22-card-photo-held.png");
      }
      card.tap("flowerMc." + card.scene->arr.front());
    }
    world.until([&] { return card.pomsy() == "awesomeAnim"; }, 100, "the finished card");
    world.host.tick(8);
    window.shoot("w23-card-awesome.png");
    world.until([&] { return card.handedBack(); }, 400, "the card hands back");
    if (!window.ensure(Quillaby::totalScore2 == 2800 && Quillaby::barFrame == 72,
                       "2,800 points and bar frame 72"))
      return false;

    // The second visit to the panel.
    room.join();
    n = 30;
    last.clear();
    room.playUntil(
        [&] { return room.clip("levelUp").currentLabel() == "end" && Quillaby::starFlag; }, 12000,
        shootNeed({"wantFlower", "dropFlower", "clickMe", "lightOff", "openDoor", "welcomeWendo"}));
    if (!window.ensure(room.scene->gameScore == 3700, "3,700 points at the panel")) return false;
    std::printf("panel: %s, %s, clock %s, stars rank %g\n", world.host.print("levelScore").c_str(),
                world.host.print("happyScore").c_str(), world.host.print("txtTime").c_str(), Quillaby::star2);
    window.shoot("w40-panel.png");
    if (!window.click("btnNext")) return false;
    world.host.tick(20);
    window.shoot("w41-level3-card.png");
    return window.ensure(
        Quillaby::currentLevel == 6 && world.game->tutorial && world.game->tutorial->currentFrame() == 6,
        "Level 3's card");
  }

  levels_tests::LevelWorld world;
  level2_tests::PartyRoomPlayer room;
  level2_tests::FlowerCardPlayer card;
  test_support::WindowRun window;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level2_window FOLDER (under a display: xvfb-run)\n");
    return 2;
  }
  fs::create_directories(argv[1]);
  Level2Run w(argv[1]);
  if (!w.window.open()) return 1;
  const bool played = w.play();
  return played && w.window.ok() && !::testing::Test::HasFailure() ? 0 : 1;
}
