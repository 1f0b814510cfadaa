// level3_gallery FOLDER: a picture of each stage of the band-making mini game and of the
// celebration's two visits, made on the headless host with the real controller and the shipped
// art. The mini game is entered with the figures the celebration hands over (200 points, bar
// frame 13); the celebration is played from the Level 3 card through the whole level to the
// Level 4 card.
//
// Exit status: 0 when every picture was written, 1 when a stage was not reached or a picture
// could not be written (the message says which), 2 for a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "celebration_player.hpp"

namespace fs = std::filesystem;
using level3_tests::BandsPlayer;
using level3_tests::Level3Player;

namespace {

// Two independent plays fill one folder. The mini game is driven tap by tap, with pictures taken
// at fixed points of the script. The celebration is played by its player while a table of stages
// is watched and each picture is taken when its stage comes up. Both go through ensure, which
// reports the first stage that fails and throws, so main stops there with status 1 and the
// pictures already written stay in the folder.
struct Failed : std::exception {};

// The message goes out here because the exception carries no text; main turns it into the exit
// status without printing more.
void ensure(bool ok, const char* stage) {
  if (ok) return;
  std::fprintf(stderr, "level3_gallery: the stage \"%s\" was not reached\n", stage);
  throw Failed();
}

// Each wait must come before the taps that depend on it, because the panels take their taps only
// once they stand ready. Names such as the friend's are read from the scene and not assumed.
void bands(BandsPlayer& p, const fs::path& out) {
  auto& host = p.world.host;
  auto until = [&](const std::function<bool()>& done, const char* stage, int limit = 600) {
    // A negative result from tickUntil counts as the stage not reached within the limit.
    ensure(p.world.tickUntil(done, limit) >= 0, stage);
  };
  auto shoot = [&](double x, double y, int frames, const char* file) {
    // The pointer is moved before the ticks so that the frames that follow already have it at its
    // new place when the picture is made.
    host.move(x, y);
    host.tick(frames);
    host.screenshot(out / file);
  };
  p.enter(500, 13, 200);
  ensure(p.scene != nullptr, "the mini game is built");
  auto& s = *p.scene;
  shoot(400, 300, 12, "01-bands-lets-make.png");
  int shots = 0;
  // The band number is also the number of taps on Next: band 0 is taken straight away, band 3
  // after three turns.
  for (int band = 0; band < 4; ++band) {
    until([&] { return p.ready() && p.stands("bandMc", "canAct"); }, "the band panel");
    for (int i = 0; i < band; ++i) {
      host.tap("Next");
      if (band == 1 && i == 0) shoot(560, 300, 3, "02-bands-carousel-turns.png");
      // The carousel counts as settled when its clip stands on a frame whose label has four
      // characters; tapping Next earlier would hit it between two bands.
      until([&] { return p.ready() && p.clip("bandMc.bandMc1").currentFrameLabel().size() == 4; },
            "the carousel");
    }
    host.tap("hitBand");
    if (band == 0) shoot(460, 380, 4, "03-bands-plain-band-held.png");
    host.tap("hitPlace");
    until([&] { return p.ready() && p.stands("popMc", "end"); }, "the letters panel");
    // A copy, so that the names and their number stay fixed while the taps change the scene.
    const auto pieces = s.arr5;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      host.tap("popMc.letterMc." + pieces[k]);
      // The fourth piece is photographed while still held, before the tap on hitPlace. Bands 0 to
      // 2 give the pictures 04 to 06, so band 2 writes "06-bands-decorating-3.png"; the last band
      // has none.
      if (k == 3 && band < 3) {
        const std::string file =
            "0" + std::to_string(4 + band) + "-bands-decorating-" + std::to_string(band + 1) + ".png";
        shoot(470, 392, 3, file.c_str());
      }
      host.tap("hitPlace");
    }
    until([&] { return p.ready() && s.nextActionH == "wantBand" && p.stands("bubbleH", "canAct"); },
          "a friend asks");
    // Kept now because the wish label and the leaving figure are both looked up by this name
    // further on.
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
    until(
        [&] {
          // Three things can follow a friend's leaving: the final laugh, the next band's panel or
          // a food break. Waiting for the band panel alone would run into the limit at a food
          // break.
          return s.isHappy || (p.ready() && (p.stands("bandMc", "canAct") || p.stands("foodMc", "end")));
        },
        "what comes next");
    if (p.stands("foodMc", "end")) {
      // Read before the food is tapped, while the need still tells which of the two breaks this
      // is; it picks the file names and the length of the eating.
      const bool juice = s.nextActionH == "wantJuice";
      host.tap("hitFood");
      shoot(200, 300, 3, juice ? "11-bands-juice-held.png" : "12-bands-candy-held.png");
      host.tap("pomsy.hit");
      shoot(200, 300, juice ? 10 : 12, juice ? "13-bands-drinking.png" : "14-bands-eating.png");
      ++shots;
    }
  }
  // A juice break and a candy break write two pictures each, which fills the numbers 11 to 14.
  ensure(shots == 2, "two food breaks");
  until([&] { return s.isHappy; }, "Pomsy laughs");
  shoot(400, 300, 6, "15-bands-laugh.png");
  until([&] { return p.left(); }, "the hand-back");
  // Checked after the hand-back, when the results stand in the statics: 600 points and 12 bar
  // frames more than at the entry.
  ensure(Quillaby::totalScore3 == 800 && Quillaby::barFrame == 25, "800 points and bar frame 25");
}

// A picture taken once, a few ticks after its stage is first seen.
struct Stage {
  // Also the stage's name in the message when it was never shot.
  const char* file;
  // Asked on each look until it first holds and not again, so a state that passes quickly is
  // enough.
  std::function<bool(Level3Player&)> seen;
  // Looks to let pass once the stage is armed: 0 shoots on the same look, 2 on the second look
  // after it. Watch counts it down in place.
  int after = 0;
  bool armed = false;
  bool shot = false;
};

void celebration(Level3Player& p, const fs::path& out) {
  auto& host = p.world.host;
  // Uses find, so a figure that is absent at the moment means "not yet" and does not end the run.
  auto at = [](const char* figure, const char* label) {
    return [figure, label](Level3Player& q) {
      auto clip = engine::Element<engine::MovieClip>(*q.room, figure).find();
      return clip && clip->currentLabel() == label;
    };
  };
  auto carrying = [](const char* image) {
    return [image](Level3Player& q) { return q.room->dragObject && q.room->dragObject->name() == image; };
  };
  // The rows follow the play, but each unshot row is tested on each look, so a row out of order is
  // still caught. The table serves both visits, and its flags outlast the band game between them.
  std::vector<Stage> stages = {
      {"celebration-01-pomsy-talks.png", at("pomsy1", "bandDiag"), 12},
      {"celebration-02-pomsy-carried.png", carrying("Dpomsy"), 2},
      {"celebration-03-oriko-thanks.png", at("oriko1", "thankDiag"), 10},
      {"celebration-04-dalla-asks.png", [](Level3Player& q) { return q.asks(Who::M, "wantBand"); }},
      {"celebration-05-band-and-wish.png", at("pomsy1", "wishAnim"), 20},
      {"celebration-06-knock-at-the-door.png", [](Level3Player& q) { return q.step("openDoor"); }},
      {"celebration-07-teacher-wishes.png", at("teacher1", "wishDiag"), 10},
      {"celebration-08-children-wish.png", at("pomsy1", "wishTeacherAnim"), 8},
      {"celebration-09-birds-fly-in.png", at("budgie", "comeAnim"), 16},
      {"celebration-10-tap-the-budgie.png", [](Level3Player& q) { return q.step("clickBudgie"); }},
      {"celebration-11-rose-for-dalla.png", at("budgie", "dallaRoseAnim"), 8},
      {"celebration-12-rose-for-the-teacher.png", at("teacher1", "roseAnim"), 6},
      {"celebration-13-pomsy-tells-wendo.png", [](Level3Player& q) { return q.asks(Who::H, "tellWendo"); }},
      {"celebration-14-pets-on-wendo.png", [](Level3Player& q) { return q.room->photoFlag; }, 12},
      {"celebration-15-photo.png",
       [](Level3Player& q) { return q.roomClip("photoAnim").currentFrame() == 2; }, 6},
      {"celebration-16-the-phone-rings.png", [](Level3Player& q) { return q.step("pickPhone"); }},
      {"celebration-17-the-friend-on-the-phone.png", at("phootZoom.lirra.mc", "diagAnim"), 14},
      {"celebration-18-the-children-answer.png", at("phootZoom.pomsy.mc", "diagAnim1"), 14},
      {"celebration-19-teacher-asks-to-sit.png", [](Level3Player& q) { return q.asks(Who::T, "pickUs"); }},
      {"celebration-20-class-carried.png", carrying("Djodi"), 2},
      {"celebration-21-box-for-the-teacher.png", carrying("Dbox"), 2},
      {"celebration-22-whose-turn.png",
       [](Level3Player& q) { return q.room->H.nextAction.empty() && q.asks(Who::M, "clickBox"); }},
      {"celebration-23-box-shakes.png",
       [](Level3Player& q) { return q.roomClip("box1").currentFrame() == 10; }},
      {"celebration-24-dice-close-up.png", [](Level3Player& q) { return q.step("clickDice"); }},
      {"celebration-25-the-throw.png",
       [](Level3Player& q) { return q.room->currentFrame() == 2 && q.roomClip("dice").currentFrame() == 2; },
       8},
      {"celebration-26-glass-shakes.png",
       [](Level3Player& q) {
         // True only when the need begins with "glass", whatever follows it.
         return q.room->currentFrame() == 2 && q.room->H.nextAction.rfind("glass", 0) == 0;
       }},
      {"celebration-27-the-chit.png", at("teacher2", "praiseAnim"), 10},
      {"celebration-28-applause.png", at("pomsy3", "clap"), 6},
      {"celebration-29-put-the-box-aside.png",
       [](Level3Player& q) { return q.asks(Who::H, "keepBoxAside"); }},
      {"celebration-30-lets-dance.png", [](Level3Player& q) { return q.asks(Who::H, "pickAll"); }},
      {"celebration-31-music-system.png", [](Level3Player& q) { return q.step("clickMusic"); }},
      {"celebration-32-dance.png", [](Level3Player& q) { return q.room->danceFlag; }, 6},
      {"celebration-33-teacher-calls.png", [](Level3Player& q) { return q.asks(Who::T, "clickMe1"); }},
      {"celebration-34-cheer.png", at("pomsy1", "yeahAnim"), 6},
      {"celebration-35-everyone-laughs.png", at("pomsy1", "endLaugh"), 8},
  };
  // Meant to run once per tick, since the delays are counted in calls. The room must exist, as the
  // conditions read it without a test.
  auto watch = [&] {
    for (auto& stage : stages) {
      if (stage.shot) continue;
      if (!stage.armed && stage.seen(p)) stage.armed = true;
      if (!stage.armed) continue;
      if (stage.after-- > 0) continue;
      host.screenshot(out / stage.file);
      stage.shot = true;
    }
  };
  // A carried image is shown on its way, half-way to its place.
  p.whileCarried = [&] {
    // Four ticks are enough for the carried pictures: a stage with a delay of 2, armed on the
    // first tick, is shot on the third.
    host.move(400, 300);
    for (int i = 0; i < 4; ++i) {
      host.tick();
      watch();
    }
  };
  // Pinned before the level is entered, so that the draws, and with them the order of play, are
  // the same on each run.
  p.world.host.runtime().random().pin(0.0);
  p.fromTheCard();
  ensure(p.room != nullptr, "the celebration is built");
  host.tick(2);
  host.screenshot(out / "celebration-00-the-room.png");
  p.playRoomUntil([&] { return p.roomLeft(); }, 3000, watch);
  // The play may also have stopped at its limit of ticks, so the reason for stopping is tested
  // separately.
  ensure(p.roomLeft(), "the hand-over to the band game");
  p.playTheBandGame();
  ensure(p.room != nullptr, "the return visit");
  p.playRoomUntil([&] { return p.atPanel(); }, 20000, watch);
  ensure(p.atPanel(), "the level-up panel");
  host.tick(5);
  host.screenshot(out / "celebration-36-level-up.png");
  // Checked only after the whole play, since a stage may come up as late as the last tick before
  // the panel.
  for (const auto& stage : stages) ensure(stage.shot, stage.file);
  p.tap("levelUp.scoreBox.btnNext");
  host.tick(10);
  host.screenshot(out / "celebration-37-level-4-card.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level3_gallery FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  try {
    // Makes missing parent folders too and accepts a folder that is already there; a failure
    // throws and ends in the general handler below.
    fs::create_directories(out);
    {
      // The block ends this player before the level's own is built, because the scores and flags
      // are statics of Quillaby that both would share.
      BandsPlayer player;
      bands(player, out);
    }
    Level3Player level;
    celebration(level, out);
  } catch (const Failed&) {
    // Failed derives from std::exception, so its handler has to stand first; otherwise the general
    // one would add a second message.
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level3_gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
