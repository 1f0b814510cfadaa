#pragma once
// The stage: the root of the display tree, the tick that drives every clip, and the pointer,
// key and lifecycle input that the hosts feed in (already in stage coordinates).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace engine {

class Runtime;

class Stage : public DisplayObjectContainer {
 public:
  explicit Stage(Runtime& runtime);

  [[nodiscard]] double stageWidth() const { return width_; }
  [[nodiscard]] double stageHeight() const { return height_; }
  void setStageSize(double w, double h) {
    width_ = w;
    height_ = h;
  }
  [[nodiscard]] int frameRate() const { return frameRate_; }
  void setFrameRate(int fps) { frameRate_ = fps > 0 ? fps : 25; }

  // One tick, in this order:
  //  1. every playing clip advances one frame (parents before children) and children whose
  //     span ended are removed;
  //  2. enter-frame listeners run in the order they were added;
  //  3. children whose span began are built (and animated children moved);
  //  4. frame scripts of the frames entered run, parents before children, in display order.
  // Drawing the frame is the host's step 5.
  void tick();
  [[nodiscard]] std::uint64_t tickCount() const { return ticks_; }

  // Pointer input in stage coordinates. A press first moves the pointer there (over and out).
  void pointerMove(Point p);
  void pointerDown(Point p);
  void pointerUp(Point p);
  [[nodiscard]] Point pointer() const { return pointer_; }
  [[nodiscard]] DisplayObjectPtr hoverTarget() const { return over_.lock(); }
  // Whether a hand cursor should show now: the object under the pointer or an ancestor of it is
  // in button mode.
  [[nodiscard]] bool wantsHandCursor() const;

  // The back key; returns true when a listener cancelled the default action (leaving).
  bool keyBack();
  void activate();
  void deactivate();
  // Returns false when a listener refused the change.
  bool orientationChanging(const std::string& orientation);

 private:
  void dispatchPointer(EventType type, const DisplayObjectPtr& target);
  void updateOver();
  bool dispatchStageEvent(Event& e);

  Runtime& runtime_;
  double width_ = 800, height_ = 480;
  int frameRate_ = 25;
  std::uint64_t ticks_ = 0;
  Point pointer_;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> pressed_;
  // The spare lists of the tick's walks (ChildWalk), one per depth of the tree, kept from tick to tick.
  std::deque<std::vector<DisplayObjectPtr>> walkLists_;
  bool ticking_ = false;
};

}  // namespace engine
