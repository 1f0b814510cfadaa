#pragma once
// The clip classes every level's scenes use: the clips that stand still (on their first frame,
// or on whatever frame they are sent to), the need bubble of the main scenes, and the pose clip
// that finds its scene and calls it back from its frames.
//
// A clip finds its scene among its ancestors each time a frame runs: a clip built anywhere else
// (the asset checker, a test, a character shown alone) plays its frames and calls no scene.

#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/characters.hpp"
#include "levels/play_scene.hpp"

// Frame 1 stops: the clip shows its first frame whenever it arrives there, until its holder moves
// it on.
class StillFirstFrame : public engine::MovieClip {
 public:
  StillFirstFrame();
};

// A clip that stands on the frame it is sent to: it stops as it is built, and the scene or a clip
// moves it with gotoAndStop (figures with their pose labels, pictures, the hint hand, the bar).
class StillClip : public engine::MovieClip {
 protected:
  void constructed() override { stop(); }
};

// A need bubble of a main scene, one per character letter: frame 1 stops (closed); the scene plays
// it from frame 2, and on its "canAct" frame (3, or 4 where a scene's art says so) it stops and
// opens the character's need through the scene's actHint. Its child `hint` shows the need, one
// labelled frame each.
class NeedBubble : public engine::MovieClip {
 public:
  explicit NeedBubble(Who who, int canActFrame = 3);
  // What the checker confirms: the label "canAct", and the hint's needs from the closed frame on
  // (the scene sets the hint before the bubble opens).
  static engine::ClassUses usesWith(const std::vector<std::string>& needs);
};

// A pose that shows a character's wrist: on each of its frames `frames` it moves its child `hand`
// to the frame held in the character's hand field of the shared state (1 bare, 2 wearing the
// friendship band), so a friend who has been given a band wears it in every such pose. Given a
// band field (Dalla's), its child `band` follows that field on the same frames. A field outside
// the child's frames is reported and the child shows its nearest frame.
class HandPose : public engine::MovieClip {
 public:
  HandPose(const int& handField, const std::vector<int>& frames, const int* bandField = nullptr);
  // What the checker confirms: the child `hand` (and `band`) on each of those frames.
  static engine::ClassUses handUses(const std::vector<int>& frames, bool withBand = false);
  // Moves the clip's `hand` (and `band`) to the fields' frames now.
  static void showWrist(engine::MovieClip& pose, const int& handField, const int* bandField = nullptr);
};

// An animation that plays under one label of a character placed in a scene of class `Scene` (the
// character clip is its holder). Its frames are made of the actions below.
template <class Scene>
class ScenePose : public engine::MovieClip {
 protected:
  // The scene this animation plays in, or nullptr.
  [[nodiscard]] Scene* scene() const { return PlayScene::sceneAbove<Scene>(*this); }
  // The character clip this animation plays in, or nullptr.
  [[nodiscard]] engine::MovieClip* holder() const { return dynamic_cast<engine::MovieClip*>(parent()); }
  // Moves the holder to a label and stops it there (nothing when there is no holder).
  void holderTo(const std::string& label) const {
    if (auto* h = holder()) h->gotoAndStop(label);
  }

  // The scene's playEffects(key).
  void keyOn(int frame, std::string key) {
    addFrameScript(frame, [this, key = std::move(key)] {
      if (auto* s = scene()) s->playEffects(key);
    });
  }
  // Stop, then the scene's method.
  void stopAndCall(int frame, void (Scene::*call)()) {
    addFrameScript(frame, [this, call] {
      stop();
      if (auto* s = scene()) (s->*call)();
    });
  }
  // Stop, and the holder to the label.
  void stopAndHolderTo(int frame, std::string label) {
    addFrameScript(frame, [this, label = std::move(label)] {
      stop();
      holderTo(label);
    });
  }
  void stopOn(int frame) {
    addFrameScript(frame, [this] { stop(); });
  }
  // A looping animation that must run `count` times: each pass through `frame` adds one to the
  // pass counter of `counter` in the scene (its loopCnt); at `count` it stops there, sets the
  // counter back to 0 and calls the scene.
  void countPasses(int frame, Who counter, int count, void (Scene::*call)()) {
    addFrameScript(frame, [this, counter, count, call] {
      auto* s = scene();
      if (!s) return;
      int& passes = s->state(counter).loopCnt;
      if (++passes < count) return;
      stop();
      passes = 0;
      (s->*call)();
    });
  }
};
