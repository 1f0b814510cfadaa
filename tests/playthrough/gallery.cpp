// quillaby_gallery FOLDER: the pictures of the README's gallery. It starts the real game as the
// executable does (the shell and its preloader, the game module beside this program, the
// shipped art and recordings), walks it with script steps as a newcomer would, takes a
// screenshot at each stop and lays all of them out on one contact sheet, `contact-sheet.png`.
//
// The level cards of Levels 2 to 4 are reached in play only by finishing the levels before them;
// for their pictures the card of Level 1 is moved to the frame the controller shows for that
// level (3, 6 or 8), which is all that differs between the cards.
//
// The end screens come at the end of the fourth level, or when a level's clock runs out; their
// pictures, in `end/`, are taken from the controller alone on a shell (the game's art, classes
// and recordings), with the scores and stars of a run set as the levels leave them.
//
// Exit status: 0 when every picture and the sheet were written, 1 when a step failed, the game
// reported an error or a file could not be written (the message says which), 2 for a bad
// command line.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/movieclip.hpp"
#include "engine/render.hpp"
#include "engine/runtime.hpp"
#include "engine/stage.hpp"
#include "game/register.hpp"
#include "game/screens/end_screens.hpp"
#include "headless/headless_host.hpp"
#include "shell/shell.hpp"
#include "support/game_world.hpp"

namespace fs = std::filesystem;

namespace {

struct Shot {
  const char* file;
  const char* caption;
  const char* steps;  // script lines run before the picture
  int cardFrame = 0;  // when not 0: the level card is moved to this frame for the picture
};

// One walk through the game; each shot's steps start where the previous shot's ended.
const std::vector<Shot> kShots = {
    {"01-preloader.png", "The preloader: the start button", "wait 136\nexpect stage.bar.bar frame 126\n"},
    {"02-title.png", "The title screen", "tap start2\nwait 24\nexpect BtnPlay visible\n"},
    {"03-instructions.png", "How to play", "tap BtnInstruction\nwait 10\nexpect BtnBack visible\n"},
    {"04-settings.png", "The settings: music off",
     "tap BtnBack\nwait 5\ntap BtnSetting\nwait 5\n"
     "tap soundBn.s1\nwait 5\nexpect soundBn label off\n"},
    {"05-credits.png", "The credits",
     "tap soundBn.s2\nwait 2\ntap BtnCredit\nwait 10\n"
     "expect btnPYGUrl visible\n"},
    {"06-exit-question.png", "The exit question",
     "tap BtnBack\nwait 2\ntap BtnBack\nwait 5\nkey back\nwait 25\nexpect exitpopup visible\n"},
    {"07-level-card-1.png", "Level 1: a new friend at school",
     "tap btnNo\nwait 5\ntap BtnPlay\nwait 10\n"
     "expect btnStart visible\n"},
    {"08-classroom.png", "Level 1: the classroom", "tap btnStart\nwait 60\nexpect btnPause visible\n"},
    {"09-pause.png", "Paused in the background", "deactivate\nwait 5\nexpect BtnHome visible\n"},
    {"10-level-card-2.png", "Level 2: the party room",
     "activate\nwait 2\nkey back\nwait 2\nkey back\nwait 5\ntap BtnPlay\nwait 10\nexpect btnStart visible\n",
     3},
    {"11-level-card-3.png", "Level 3: bands and roses", "", 6},
    {"12-level-card-4.png", "Level 4: a trip to the fair", "", 8},
};

constexpr int kSheetColumns = 4;
constexpr int kThumbWidth = 400;
constexpr int kThumbHeight = 240;

int fail(const std::string& message) {
  std::fprintf(stderr, "quillaby_gallery: %s\n", message.c_str());
  return 1;
}

// Runs `part` (which returns an exit status), turning what it throws and the errors the game
// reported on the way into a message and the status 1.
template <class F>
int reported(engine::Runtime& runtime, F&& part) {
  int status = 0;
  try {
    status = part();
  } catch (const engine::AssetLoadError& e) {
    for (const auto& fault : e.faults())
      std::fprintf(stderr, "quillaby_gallery: %s\n", fault.message().c_str());
    return fail("the assets did not load");
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (const auto& errors = runtime.errors(); status == 0 && !errors.empty()) {
    return fail("the game reported " + std::to_string(errors.size()) +
                " errors, the first: " + errors.front());
  }
  return status;
}

// The walk through the first screens, its pictures and the contact sheet.
int walk(const fs::path& out) {
  host::HeadlessHost host;
  std::vector<engine::BitmapData> thumbs;
  std::vector<std::string> captions;
  const int status = reported(host.runtime(), [&] {
    if (const auto sounds = host::resolveSoundsDir(""); !sounds.empty()) host.loadSounds(sounds);
    host.loadAssets(host::resolveAssetsDir(""));
    host.start(shell::start);

    for (const Shot& shot : kShots) {
      std::istringstream steps(shot.steps);
      const host::ScriptResult result = host.runScript(steps);
      if (!result.ok) return fail(std::string(shot.file) + ": " + result.message);
      if (result.exited) return fail(std::string(shot.file) + ": the game left");

      if (shot.cardFrame != 0) {
        const auto start = host.find("btnStart");
        auto* card = start ? dynamic_cast<engine::MovieClip*>(start->parent()) : nullptr;
        if (!card)
          return fail(std::string(shot.file) + ": no level card (with its btnStart) is on the stage");
        card->gotoAndStop(shot.cardFrame);
      }

      host.screenshot(out / shot.file);
      engine::SoftwareCanvas thumb(kThumbWidth, kThumbHeight);
      thumb.draw(host.stage());
      thumbs.push_back(thumb.toBitmap());
      captions.emplace_back(shot.caption);
      std::printf("%s\n", (out / shot.file).c_str());
    }
    return 0;
  });
  if (status != 0) return status;

  const fs::path sheet = out / "contact-sheet.png";
  std::string error;
  if (!engine::writeContactSheet(thumbs, captions, kSheetColumns, sheet.string(), error)) {
    return fail("the contact sheet " + sheet.string() + ": " + error);
  }
  std::printf("%s\n", sheet.c_str());
  return 0;
}

// The win screen after four levels, and the lose screen after a clock ran out in Level 2, each
// at two moments of Pomsy's animation.
int endScreens(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot make the folder " + folder.string() + ": " + ec.message());

  test_support::GameWorld w;
  return reported(w.host.runtime(), [&] {
    if (const auto sounds = host::resolveSoundsDir(""); !sounds.empty()) w.host.loadSounds(sounds);
    w.host.loadAssets(host::resolveAssetsDir(""));
    game::registerClasses(w.host.library());
    w.startController();
    w.host.tick();

    // Ticks until the screen's Pomsy stands at `label` (when given), then `more` ticks, then the
    // picture.
    auto shot = [&](auto screen, const char* label, int most, int more, const char* file) {
      if (!screen) throw std::runtime_error(std::string(file) + ": the screen did not open");
      if (label && w.tickUntil([&] { return screen->pomsy->currentLabel() == label; }, most) < 0)
        throw std::runtime_error(std::string(file) + ": Pomsy never reached \"" + label + "\"");
      w.host.tick(more);
      w.host.screenshot(folder / file);
      std::printf("%s\n", (folder / file).c_str());
    };

    Quillaby::totalScore1 = 1500;
    Quillaby::totalScore2 = 1300;
    Quillaby::totalScore3 = 1250;
    Quillaby::totalScore4 = 1400;
    Quillaby::star1 = Quillaby::star2 = Quillaby::star4 = 1;
    Quillaby::star3 = 2;
    w.game->createYouWin();
    const auto win = std::dynamic_pointer_cast<YouWin_Quillaby>(w.game->youWin);
    shot(win, "wendoWishAnim", 60, 12, "win-wish.png");
    shot(win, "laugh", 80, 3, "win-laugh.png");

    // A new run (the title screen clears the last one), lost in Level 2.
    if (!w.host.keyBack()) throw std::runtime_error("the Back key on the win screen left the game");
    Quillaby::totalScore1 = 1500;
    Quillaby::totalScore2 = 640;
    w.game->endLevel(0);
    const auto lose = std::dynamic_pointer_cast<YouLose_Quillaby>(w.game->youLose);
    shot(lose, nullptr, 0, 14, "lose-paper.png");
    shot(lose, "sobbing", 120, 6, "lose-sobbing.png");
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: quillaby_gallery FOLDER\n  writes the gallery's screenshots and contact-sheet.png "
                 "into FOLDER, and the end screens into FOLDER/end\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return fail("cannot make the folder " + out.string() + ": " + ec.message());
  if (const int status = walk(out); status != 0) return status;
  return endScreens(out / "end");
}
