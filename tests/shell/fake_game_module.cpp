// A stand-in game module for the shell's tests. Its top class "Quillaby" writes to the trace
// whatever the shell does to it, and checks the shell's state at each step. Built in variants:
// without the top class (FAKE_WITHOUT_TOP_CLASS) and with an entry that fails (FAKE_ENTRY_THROWS).

#include <stdexcept>
#include <string>

#include "engine/library.hpp"
#include "engine/module.hpp"
#include "engine/runtime.hpp"
#include "shell/game_entry.hpp"

namespace {

void trace(const std::string& line) {
  engine::runtime().trace("fake " + line);
}

class FakeGame : public engine::MovieClip, public shell::GameEntry {
 public:
  FakeGame() { trace("constructed"); }
  ~FakeGame() override {
    if (engine::Runtime::exists())
      engine::runtime().stage().removeEventListener(engine::EventType::Deactivate, {this});
  }

  void setPortal(const std::string& code) override { trace("setPortal " + code + " " + where()); }
  void Main() override {
    trace("Main " + where());
    engine::runtime().stage().addEventListener(engine::EventType::Deactivate, {this},
                                               [](engine::Event&) { trace("own deactivate"); });
  }
  void pauseGame() override { trace("pauseGame"); }

 private:
  // The shell's state and whether its preloader is still up, as the game sees them.
  std::string where() const {
    const shell::ShellView* view = shell::shellOf(*this);
    if (!view) return "(no shell)";
    const bool preloader = parent()->getChildByName("bar") != nullptr;
    return "(shell " + view->shellGameState() + ", preloader " + (preloader ? "up" : "gone") + ")";
  }
};

class FakeClip : public engine::MovieClip {};

}  // namespace

extern "C" void quillaby_module_register(engine::ModuleClasses& classes, engine::AssetLibrary& library) {
#ifdef FAKE_ENTRY_THROWS
  (void)classes;
  (void)library;
  throw std::runtime_error("the fake module refuses to register");
#else
  library.registerClass<FakeClip>("FakeClip", engine::ClassArt::DrawnByCode);
#ifndef FAKE_WITHOUT_TOP_CLASS
  classes.add<FakeGame>("Quillaby");
#else
  (void)classes;
#endif
#endif
}
