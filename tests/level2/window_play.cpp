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

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/window_compositor.hpp"
#include "flowercard_player.hpp"
#include "levels/level2/step3.hpp"
#include "partyroom_player.hpp"

extern char** environ;

// The X window under the SDL window ("" when it is not on X).
std::string x11WindowOf(SDL_Window* window);

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1000, kHeight = 600;

// Runs a program with its argument vector (no shell) and waits for it; true when it exited 0.
bool run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class WindowRun {
 public:
  explicit WindowRun(fs::path out) : out_(std::move(out)), world(levels_tests::allArt(), {}, 2), room(world), card(world) {}
  ~WindowRun() {
    compositor_.reset();  // its pictures go before the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
    window_ = SDL_CreateWindow("Quillaby: Level 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                               SDL_WINDOW_SHOWN);
    if (!window_) return fail(std::string("no window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return fail(std::string("no renderer: ") + SDL_GetError());
    compositor_ = std::make_unique<engine::sdl::WindowCompositor>(renderer_, engine::sdl::Compositing::Automatic);
    windowId_ = x11WindowOf(window_);
    if (windowId_.empty()) return fail("the window is not an X window");
    SDL_RendererInfo r;
    SDL_GetRendererInfo(renderer_, &r);
    std::printf("window %s, renderer %s, compositing %s\n", windowId_.c_str(), r.name,
                compositor_->inMemory() ? "in memory" : "by the renderer");
    // Every tick is shown in the window, at the game's 25 ticks a second.
    world.host.stage().addEventListener(engine::EventType::EnterFrame, {this, 0}, [this](engine::Event&) { present(); });
    return true;
  }

  void present() {
    compositor_->compose(world.host.stage());
    SDL_RenderPresent(renderer_);
    SDL_PumpEvents();
    next_ += std::chrono::milliseconds(40);
    const auto now = std::chrono::steady_clock::now();
    if (next_ > now)
      std::this_thread::sleep_until(next_);
    else
      next_ = now;
  }

  // What the X server shows of the window, into the folder.
  bool shoot(const std::string& file) {
    present();
    SDL_Delay(60);
    if (!run({"import", "-window", windowId_, (out_ / file).string()})) return fail("import failed for " + file);
    std::printf("  %s\n", file.c_str());
    return true;
  }

  // A real click on the element: xdotool moves the X pointer there and clicks; the window's
  // events then carry it to the stage, as the window host passes them on.
  bool click(const std::string& name) {
    auto e = world.host.find(name);
    if (!e) return fail("no " + name + " to click");
    const engine::Rect b = e->getBounds(nullptr);
    const int x = static_cast<int>((b.x + b.width / 2) * kWidth / world.host.stage().stageWidth());
    const int y = static_cast<int>((b.y + b.height / 2) * kHeight / world.host.stage().stageHeight());
    if (!run({"xdotool", "mousemove", "--window", windowId_, std::to_string(x), std::to_string(y), "click", "1"}))
      return fail("xdotool failed");
    bool down = false, up = false;
    for (int waited = 0; waited < 100 && !up; ++waited) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        const auto at = [&] {
          return engine::Point{ev.button.x * world.host.stage().stageWidth() / kWidth,
                               ev.button.y * world.host.stage().stageHeight() / kHeight};
        };
        if (ev.type == SDL_MOUSEMOTION) {
          world.host.stage().pointerMove({ev.motion.x * world.host.stage().stageWidth() / kWidth,
                                          ev.motion.y * world.host.stage().stageHeight() / kHeight});
        } else if (ev.type == SDL_MOUSEBUTTONDOWN) {
          world.host.stage().pointerDown(at());
          down = true;
        } else if (ev.type == SDL_MOUSEBUTTONUP && down) {
          world.host.stage().pointerUp(at());
          up = true;
        }
      }
      world.host.tick();
    }
    if (!up) return fail("the click on " + name + " did not reach the window");
    std::printf("clicked %s at %d, %d in the window\n", name.c_str(), x, y);
    return true;
  }

  bool fail(const std::string& why) {
    std::fprintf(stderr, "level2_window: %s\n", why.c_str());
    ok_ = false;
    return false;
  }
  bool ensure(bool reached, const std::string& stage) { return reached || fail("not reached: " + stage); }

  bool play() {
    next_ = std::chrono::steady_clock::now();
    world.host.tick();
    Quillaby::currentLevel = 3;  // as Level 1's Next leaves it
    world.game->createTutorial();
    world.host.tick(20);
    if (!shoot("w01-card.png") || !click("btnStart")) return false;
    if (!ensure(world.scene<Step3_Quillaby>() != nullptr || world.scene<Step4_Quillaby>() != nullptr, "the sunrise"))
      return false;
    world.host.tick(3);
    shoot("w02-sunrise-dawn.png");
    world.until([&] { return world.scene<Step3_Quillaby>() && world.scene<Step3_Quillaby>()->canShow1; }, 60, "the sun");
    world.host.tick(4);
    shoot("w03-sunrise-risen.png");
    world.until([&] { return world.scene<Step4_Quillaby>() != nullptr; }, 60, "the party room");
    room.join();
    if (!ensure(room.scene != nullptr, "the party room")) return false;

    // The first visit: a picture as some of its needs are first asked.
    int n = 4;
    std::string last;
    auto shootNeed = [&](const std::vector<std::string>& wanted) {
      return [&, wanted] {
        std::string asked = room.scene->H.nextAction;
        for (Who w : {Who::H, Who::M, Who::J, Who::A})
          if (!room.scene->state(w).isWaiting && room.scene->canAct(w)) asked = room.scene->state(w).nextAction;
        if (asked == last) return;
        last = asked;
        for (const auto& w : wanted) {
          if (w != asked) continue;
          world.host.tick(3);
          char file[64];
          std::snprintf(file, sizeof file, "w%02d-room-%s.png", n++, asked.c_str());
          shoot(file);
        }
      };
    };
    room.playUntil([&] { return room.left(); }, 12000,
                   shootNeed({"wantBall", "pickUs", "wantBowl", "placeDisco", "fanOn", "colloectPapers", "clickMe"}));
    if (!ensure(Quillaby::totalScore2 == 2300 && Quillaby::barFrame == 62, "2,300 points and bar frame 62")) return false;

    // The flower card.
    card.join();
    world.host.tick(40);
    shoot("w20-card-leaf.png");
    card.waitToTake("dropLeaf");
    card.tap("leaf");
    world.host.move(470, 300);
    world.host.tick(4);
    shoot("w21-card-leaf-held.png");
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
        shoot("w22-card-photo-held.png");
      }
      card.tap("flowerMc." + card.scene->arr.front());
    }
    world.until([&] { return card.pomsy() == "awesomeAnim"; }, 100, "the finished card");
    world.host.tick(8);
    shoot("w23-card-awesome.png");
    world.until([&] { return card.handedBack(); }, 400, "the card hands back");
    if (!ensure(Quillaby::totalScore2 == 2800 && Quillaby::barFrame == 72, "2,800 points and bar frame 72")) return false;

    // The second visit to the panel.
    room.join();
    n = 30;
    last.clear();
    room.playUntil([&] { return room.clip("levelUp").currentLabel() == "end" && Quillaby::starFlag; }, 12000,
                   shootNeed({"wantFlower", "dropFlower", "clickMe", "lightOff", "openDoor", "welcomeWendo"}));
    if (!ensure(room.scene->gameScore == 3700, "3,700 points at the panel")) return false;
    std::printf("panel: %s, %s, clock %s, stars rank %g\n", world.host.print("levelScore").c_str(),
                world.host.print("happyScore").c_str(), world.host.print("txtTime").c_str(), Quillaby::star2);
    shoot("w40-panel.png");
    if (!click("btnNext")) return false;
    world.host.tick(20);
    shoot("w41-level3-card.png");
    return ensure(Quillaby::currentLevel == 6 && world.game->tutorial && world.game->tutorial->currentFrame() == 6,
                  "Level 3's card");
  }

  [[nodiscard]] bool ok() const { return ok_; }

 private:
  fs::path out_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::sdl::WindowCompositor> compositor_;
  std::string windowId_;
  std::chrono::steady_clock::time_point next_;
  bool ok_ = true;

 public:
  levels_tests::LevelWorld world;
  level2_tests::PartyRoomPlayer room;
  level2_tests::FlowerCardPlayer card;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level2_window FOLDER (under a display: xvfb-run)\n");
    return 2;
  }
  fs::create_directories(argv[1]);
  WindowRun w(argv[1]);
  if (!w.open()) return 1;
  const bool played = w.play();
  return played && w.ok() && !::testing::Test::HasFailure() ? 0 : 1;
}
