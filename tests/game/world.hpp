#pragma once
// A small game world for the controller's tests, on the headless host: a fake shell that reports
// its state, the controller under it, stand-in screens that record what the controller calls on
// them and whose buttons do what the menus do, and stand-in scenes (registered as Step1_Quillaby
// ... Step10_Quillaby) that record their hooks. Every recording of the catalogue is a short
// tone, so music and sounds show in the trace.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/builders.hpp"
#include "game/quillaby.hpp"
#include "game/step.hpp"
#include "headless/case_name.hpp"
#include "support/game_world.hpp"

namespace game_tests {

using headless_tests::caseName;
using test_support::FakeShell;

// What the stand-ins did, in order: "Welcome_Quillaby.init", "Step1_Quillaby.onDown kHit".
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}
inline void note(const std::string& line) {
  journal().push_back(line);
}
inline int journalIndex(const std::string& line) {
  const auto& j = journal();
  const auto it = std::find(j.begin(), j.end(), line);
  return it == j.end() ? -1 : static_cast<int>(it - j.begin());
}
inline int journalCount(const std::string& line) {
  const auto& j = journal();
  return static_cast<int>(std::count(j.begin(), j.end(), line));
}

inline Quillaby& controllerOf(const engine::DisplayObject& screen) {
  auto* q = dynamic_cast<Quillaby*>(screen.parent());
  if (!q) throw std::runtime_error(screen.path() + " is not on the controller");
  return *q;
}

// A screen that records init, remove and playAnim, and acts on taps of its buttons as the menus
// do (the table `buttonActions`, by "Screen/button").
class RecordingScreen : public Screen_Quillaby {
 public:
  using Action = std::function<void(RecordingScreen&, Quillaby&)>;
  static std::map<std::string, Action>& buttonActions() {
    static std::map<std::string, Action> actions;
    return actions;
  }

  void init() override {
    note(symbolName() + ".init");
    addEventListener(engine::EventType::Click, {this}, [this](engine::Event& e) {
      const auto it = buttonActions().find(symbolName() + "/" + e.targetName());
      if (it == buttonActions().end()) return;
      note(symbolName() + ".tap " + e.targetName());
      it->second(*this, controllerOf(*this));
    });
  }
  void remove() override {
    note(symbolName() + ".remove");
    removeEventListener(engine::EventType::Click, {this});
  }
  void playAnim() override { note(symbolName() + ".playAnim" + (stage() ? " on stage" : " off stage")); }
};

// A scene that records its hooks; a test may give a hook something to do (`actions`, by hook).
class TestStep_Quillaby : public Step_Quillaby {
 public:
  using Action = std::function<void(TestStep_Quillaby&, engine::Event*)>;
  static std::map<std::string, Action>& actions() {
    static std::map<std::string, Action> a;
    return a;
  }
  static int& alive() {
    static int n = 0;
    return n;
  }

  TestStep_Quillaby() { ++alive(); }
  ~TestStep_Quillaby() override { --alive(); }

  void init() override {
    Step_Quillaby::init();
    std::string how = symbolName() + ".init";
    how += parent() ? " in container" : " loose";
    how += stage() ? " on stage" : " off stage";
    how += isPlaying() ? " playing" : " stopped";
    how += " frame " + std::to_string(currentFrame());
    note(how);
    run("init", nullptr);
  }
  void onDown(engine::Event& e) override { hook("onDown", e, true); }
  void onUp(engine::Event& e) override { hook("onUp", e, true); }
  void onMove(engine::Event& e) override { hook("onMove", e, false); }
  void onRoll(engine::Event& e) override { hook("onRoll", e, true); }
  void onEnter(engine::Event& e) override {
    ++ticks;
    if (ticks == 1) note(symbolName() + ".onEnter first");
    run("onEnter", &e);
  }
  void onOut(engine::Event& e) override { hook("onOut", e, false); }
  void onOver(engine::Event& e) override { hook("onOver", e, false); }
  void resetPause() override { note(symbolName() + ".resetPause"); }
  void removeLoopSounds() override {
    std::string how = symbolName() + ".removeLoopSounds";
    how += parent() ? " in container" : " loose";
    how += " children " + std::to_string(numChildren());
    note(how);
    run("removeLoopSounds", nullptr);
  }

  int ticks = 0;
  int pointerEvents = 0;
  std::string afterHandover;  // written after the scene has asked for another scene

 private:
  void hook(const char* name, engine::Event& e, bool withTarget) {
    ++pointerEvents;
    note(symbolName() + "." + name + (withTarget ? " " + e.targetName() : ""));
    run(name, &e);
  }
  void run(const std::string& name, engine::Event* e) {
    const auto it = actions().find(symbolName() + "." + name);
    if (it != actions().end()) it->second(*this, e);
  }
};

// The screens of the game frame and their buttons (placed left to right on row y = 200).
struct ScreenArt {
  const char* className;
  std::vector<const char*> buttons;
};
inline const std::vector<ScreenArt>& screenArt() {
  static const std::vector<ScreenArt> art = {
      {"Welcome_Quillaby", {"BtnPlay", "BtnInstruction", "BtnSetting"}},
      {"Tutorial_Quillaby", {"btnStart"}},
      {"Instruction_Quillaby", {"BtnBack"}},
      {"SettingScreen_Quillaby", {"BtnBack", "BtnCredit"}},
      {"CreditScreen_Quillaby", {"BtnBack"}},
      {"ExitScreen_Quillaby", {"btnYes", "btnNo"}},
      {"PauseScreen_Quillaby", {"btnPlay", "BtnHome"}},
      {"YouWin_Quillaby", {"BtnPlayAgain"}},
      {"YouLose_Quillaby", {"BtnPlayAgain"}},
  };
  return art;
}

inline void defaultButtonActions() {
  auto& a = RecordingScreen::buttonActions();
  a.clear();
  a["Welcome_Quillaby/BtnPlay"] = [](RecordingScreen& s, Quillaby& q) {
    s.remove();
    q.createTutorial();
  };
  a["Welcome_Quillaby/BtnInstruction"] = [](RecordingScreen&, Quillaby& q) { q.createInstruction(); };
  a["Welcome_Quillaby/BtnSetting"] = [](RecordingScreen&, Quillaby& q) { q.createSetting(); };
  a["Tutorial_Quillaby/btnStart"] = [](RecordingScreen& s, Quillaby& q) {
    q.startGame();
    s.remove();
  };
  a["Instruction_Quillaby/BtnBack"] = [](RecordingScreen&, Quillaby& q) { q.removeInstructionScreen(); };
  a["SettingScreen_Quillaby/BtnBack"] = [](RecordingScreen&, Quillaby& q) { q.removeSettingScreen(); };
  a["SettingScreen_Quillaby/BtnCredit"] = [](RecordingScreen&, Quillaby& q) { q.createCreditScreen(); };
  a["CreditScreen_Quillaby/BtnBack"] = [](RecordingScreen&, Quillaby& q) { q.removeCreditScreen(); };
  a["ExitScreen_Quillaby/btnNo"] = [](RecordingScreen&, Quillaby& q) { q.removeExitScreen(); };
  a["ExitScreen_Quillaby/btnYes"] = [](RecordingScreen&, Quillaby& q) { q.closeGame(); };
  a["PauseScreen_Quillaby/btnPlay"] = [](RecordingScreen&, Quillaby& q) {
    if (Quillaby::Paused) q.unpauseGame();
  };
  a["PauseScreen_Quillaby/BtnHome"] = [](RecordingScreen& s, Quillaby& q) {
    if (!Quillaby::Paused) return;
    s.remove();
    Quillaby::pauseHome = true;
    q.unpauseGame();
  };
  a["YouWin_Quillaby/BtnPlayAgain"] = [](RecordingScreen& s, Quillaby& q) {
    s.remove();
    q.createWelcome();
  };
  a["YouLose_Quillaby/BtnPlayAgain"] = a["YouWin_Quillaby/BtnPlayAgain"];
}

class World : public test_support::GameWorld {
 public:
  // `leaveOut`: class names not to register (screens or scenes). Without a shell the controller
  // stands straight on the stage.
  explicit World(const std::set<std::string>& leaveOut = {}, bool withShell = true) {
    using testing_support::box;
    using testing_support::drawing;
    using testing_support::instance;
    using testing_support::SymbolBuilder;
    journal().clear();
    TestStep_Quillaby::actions().clear();
    defaultButtonActions();

    // The stand-ins only: the game's own table (game::registerClasses) brings the real screens,
    // which need their art.
    auto& lib = host.library();
    SymbolBuilder("TestButton", 1).layer({drawing("", box(0, 0, 60, 40), 1, 1)}).into(lib);
    for (const auto& screen : screenArt()) {
      std::vector<engine::Span> buttons;
      double x = 20;
      for (const char* b : screen.buttons) {
        buttons.push_back(instance(b, "TestButton", 1, 1, {x, 200}));
        x += 100;
      }
      SymbolBuilder(screen.className, 1)
          .layer({drawing("backdrop", box(0, 0, 800, 480, {0.2, 0.6, 1, 1}), 1, 1)})
          .layer(buttons)
          .into(lib);
      if (!leaveOut.count(screen.className)) lib.registerClass<RecordingScreen>(screen.className);
    }

    // The scenes' art: a full-stage ground, a pose clip "kHit" playing with a clip inside it, an
    // empty clip, and a text; all of it ten frames long so the clips run.
    SymbolBuilder("TestInner", 3).layer({drawing("", box(0, 0, 10, 10), 1, 3)}).into(lib);
    SymbolBuilder("TestPose", 4)
        .layer({drawing("", box(0, 0, 50, 50), 1, 4)})
        .layer({instance("inner", "TestInner", 1, 4, {5, 5})})
        .into(lib);
    SymbolBuilder("TestEmpty", 2).into(lib);
    for (int n = 1; n <= 10; ++n) {
      const std::string name = "Step" + std::to_string(n) + "_Quillaby";
      SymbolBuilder(name, 10)
          .layer({drawing("ground", box(0, 0, 800, 480, {0.9, 0.9, 0.5, 1}), 1, 10)})
          .layer({instance("kHit", "TestPose", 1, 10, {300, 300})})
          .layer({instance("emptyClip", "TestEmpty", 1, 10, {0, 0})})
          .layer({testing_support::text("scoreText", 1, 10, "0")})
          .into(lib);
      if (!leaveOut.count(name)) lib.registerClass<TestStep_Quillaby>(name);
    }

    addTones();
    if (withShell) {
      putOnShell(std::make_shared<Quillaby>());
    } else {
      game = std::make_shared<Quillaby>();
      host.stage().addChild(game);
    }
  }
  ~World() { TestStep_Quillaby::actions().clear(); }

  // Main(), as the shell calls it; the shell's state is "play" from then on.
  World& start() {
    game->Main();
    return *this;
  }

  // The running scene, or nullptr.
  [[nodiscard]] std::shared_ptr<TestStep_Quillaby> scene() const {
    return GameWorld::scene<TestStep_Quillaby>();
  }

  [[nodiscard]] double musicVolume() const { return Quillaby::soundController->musicVolume(); }
  [[nodiscard]] double effectsVolume() const { return Quillaby::soundController->soundVolume(); }
};

}  // namespace game_tests
