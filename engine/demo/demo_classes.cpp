// The engine's demonstration classes: what the demo art in assets/demo/ is checked against, and a
// small example of a class declaring the elements and labels it relies on.

#include "demo/demo_classes.hpp"

namespace demo {

namespace {

// The demonstration scene: two bouncing balls, a star that flies in, a title, and a button that
// appears once the star has landed. It stops on its last frame.
class DemoScene : public engine::MovieClip {
 public:
  static engine::ClassUses uses() {
    return {
        {.labels = {"start", "ready"}},
        {.path = "ball1", .labels = {"bounce", "squash"}},
        {.path = "ball2.ball"},
        {.path = "title", .frame = 1},
        {.path = "star", .label = "start"},
        {.path = "btnPlay", .label = "ready", .labels = {"up", "down"}},
        {.path = "btnPlay.label", .label = "ready"},
    };
  }

 protected:
  void constructed() override {
    addFrameScript(totalFrames(), [this] { stop(); });
  }
};

// A button of two looks, "up" and "down"; it waits on the look it is shown with.
class DemoButton : public engine::MovieClip {
 public:
  DemoButton() {
    addFrameScript(1, [this] { stop(); });
  }
  static engine::ClassUses uses() {
    return {{.path = "face", .label = "up"}, {.path = "face", .label = "down"}};
  }
};

}  // namespace

void registerDemoClasses(engine::AssetLibrary& library) {
  library.registerClass<DemoScene>("DemoScene");
  library.registerClass<DemoButton>("DemoButton");
}

}  // namespace demo
