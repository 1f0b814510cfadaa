#pragma once
// The display tree: objects with a transform, containers with ordered children, shapes that show
// a vector drawing, text fields and bitmaps. Objects are shared-owned; a container owns its
// children and a child knows its parent without owning it.

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing.hpp"
#include "engine/events.hpp"
#include "engine/geometry.hpp"
#include "engine/timeline.hpp"

namespace engine {

class ChildWalk;
class DisplayObjectContainer;
class MovieClip;
class Stage;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

struct GlowFilter {
  Color color{1, 1, 0.4, 1};
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  bool operator==(const GlowFilter&) const = default;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  enum class Kind { Shape, Text, Bitmap, Container, Clip, Stage };

  explicit DisplayObject(Kind kind);
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] bool isContainer() const {
    return kind_ == Kind::Container || kind_ == Kind::Clip || kind_ == Kind::Stage;
  }

  // --- identity and place in the tree
  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
  [[nodiscard]] Stage* stage() const;  // the stage this object is on, or nullptr
  // "stage.scene.levelUp": names from the topmost ancestor, for messages.
  [[nodiscard]] std::string path() const;

  // --- transform (setting one from code takes it over from the timeline)
  [[nodiscard]] double x() const { return t_.x; }
  [[nodiscard]] double y() const { return t_.y; }
  [[nodiscard]] double scaleX() const { return t_.scaleX; }
  [[nodiscard]] double scaleY() const { return t_.scaleY; }
  [[nodiscard]] double rotation() const { return t_.rotation; }
  [[nodiscard]] double alpha() const { return t_.alpha; }
  void setX(double v);
  void setY(double v);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double v);
  void setAlpha(double v);
  [[nodiscard]] const Transform& transform() const { return t_; }
  // The timeline's own way in: does not take the transform over.
  void applyTimelineTransform(const Transform& t) { t_ = t; }
  [[nodiscard]] bool transformTakenByCode() const { return transformTakenByCode_; }

  [[nodiscard]] bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }

  [[nodiscard]] const std::optional<GlowFilter>& glow() const { return glow_; }
  void setGlow(std::optional<GlowFilter> g) { glow_ = std::move(g); }

  // --- pointer input
  // mouseEnabled: the object itself takes pointer input. An object with mouseEnabled off whose
  // children take no input either is transparent to taps; with children taking input, a tap on
  // its own drawings goes to its nearest ancestor that takes input.
  [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // buttonMode: a hand cursor shows while the pointer is over the object.
  [[nodiscard]] bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }

  // --- geometry
  [[nodiscard]] Matrix matrix() const;              // local to parent
  [[nodiscard]] Matrix concatenatedMatrix() const;  // local to the topmost ancestor
  [[nodiscard]] Point localToGlobal(Point local) const;
  [[nodiscard]] Point globalToLocal(Point global) const;
  // Bounds of what this object draws, in the coordinate space of `space` (nullptr: the topmost
  // ancestor, which is the stage when on stage). Hidden children are left out.
  [[nodiscard]] Rect getBounds(const DisplayObject* space) const;
  // Point in stage (topmost-ancestor) coordinates against the bounding box, or with shapeFlag
  // against the drawn shapes.
  [[nodiscard]] bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

  // Bounds of this object's own content in local coordinates (children included for containers).
  [[nodiscard]] virtual Rect localBounds() const = 0;
  // Whether the drawn content covers the local point (children included for containers).
  [[nodiscard]] virtual bool hitsShape(Point local) const = 0;

  // --- events
  // Adds the listener unless one with the same key is there; returns whether it was added.
  bool addEventListener(EventType type, ListenerKey key, Listener fn);
  // Removes the listener if present; returns whether it was there.
  bool removeEventListener(EventType type, ListenerKey key);
  [[nodiscard]] bool hasEventListener(EventType type, ListenerKey key) const;
  // Calls this object's own listeners for the event (no bubbling).
  void dispatchHere(Event& event);

  // --- bookkeeping for the timeline and the renderer
  struct TimelinePlace {
    const void* span = nullptr;  // the span that placed this child, or nullptr for code-added
    int depth = -1;              // layer index of that span
  };
  [[nodiscard]] const TimelinePlace& timelinePlace() const { return place_; }
  void setTimelinePlace(TimelinePlace p) { place_ = p; }
  // Bumped whenever what the object draws changes (not its transform).
  [[nodiscard]] std::uint64_t contentVersion() const { return contentVersion_; }

  std::shared_ptr<DisplayObject> ptr() { return shared_from_this(); }

 protected:
  void bumpContent() { ++contentVersion_; }

 private:
  friend class DisplayObjectContainer;
  struct Entry {
    EventType type;
    ListenerKey key;
    std::shared_ptr<Listener> fn;
  };

  Kind kind_;
  std::string name_;
  DisplayObjectContainer* parent_ = nullptr;
  Transform t_;
  bool transformTakenByCode_ = false;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
  std::optional<GlowFilter> glow_;
  std::vector<Entry> listeners_;
  TimelinePlace place_;
  std::uint64_t contentVersion_ = 1;
};

// The word for a kind of object in messages: "shape", "text field", "bitmap", "container",
// "clip", "stage".
const char* kindWord(DisplayObject::Kind kind);

class Shape : public DisplayObject {
 public:
  explicit Shape(DrawingPtr drawing = nullptr);
  [[nodiscard]] const DrawingPtr& drawing() const { return drawing_; }
  void setDrawing(DrawingPtr d);
  [[nodiscard]] Rect localBounds() const override;
  [[nodiscard]] bool hitsShape(Point local) const override;

 private:
  DrawingPtr drawing_;
};

class TextField : public DisplayObject {
 public:
  TextField();
  explicit TextField(const TextFieldSpec& spec);
  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  [[nodiscard]] const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& s);
  [[nodiscard]] double width() const { return width_; }
  [[nodiscard]] double height() const { return height_; }
  void setSize(double w, double h);
  [[nodiscard]] Rect localBounds() const override { return {0, 0, width_, height_}; }
  [[nodiscard]] bool hitsShape(Point local) const override { return localBounds().contains(local); }

 private:
  std::string text_;
  TextStyle style_;
  double width_ = 100, height_ = 30;
};

// Pixels in straight (not premultiplied) RGBA, row by row.
struct BitmapData {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
};

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr);
  [[nodiscard]] const std::shared_ptr<const BitmapData>& data() const { return data_; }
  void setData(std::shared_ptr<const BitmapData> d);
  [[nodiscard]] Rect localBounds() const override;
  [[nodiscard]] bool hitsShape(Point local) const override { return localBounds().contains(local); }

 private:
  std::shared_ptr<const BitmapData> data_;
};

class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  // Adds on top (a child already here moves to the top; a child of another container moves here).
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  // Removes and returns the child; nullptr when it is not a child of this container.
  DisplayObjectPtr removeChild(const DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] DisplayObjectPtr getChildAt(int index) const;
  [[nodiscard]] DisplayObjectPtr getChildByName(const std::string& name) const;
  [[nodiscard]] int getChildIndex(const DisplayObject* child) const;  // -1 when absent
  void setChildIndex(const DisplayObject* child, int index);
  void bringToFront(const DisplayObject* child);
  [[nodiscard]] bool contains(const DisplayObject* descendant) const;
  // A copy of the child list, so a walk survives children being added or removed under it.
  [[nodiscard]] std::vector<DisplayObjectPtr> children() const { return children_; }
  [[nodiscard]] const std::vector<DisplayObjectPtr>& childList() const { return children_; }

  // mouseChildren: the children take pointer input; when false, a tap on any of them has this
  // container as its target.
  [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  // clipRect: a rectangle in the container's own coordinates (a view). What the container holds
  // is drawn only inside it, a tap outside it reaches nothing the container holds, and its
  // bounds end at it. None by default: everything shows.
  [[nodiscard]] const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> r) { clipRect_ = r; }

  // The clips of this subtree (this one too) that the tick has to visit: those playing through
  // more than one frame, and those that still owe a frame's build or script. The tick's walks
  // pass by a subtree without any.
  [[nodiscard]] int activeClips() const { return activeClips_; }
  // Those under its children (itself left out).
  [[nodiscard]] int activeBelow() const { return activeClips_ - (activeSelf_ ? 1 : 0); }

  [[nodiscard]] Rect localBounds() const override;
  [[nodiscard]] bool hitsShape(Point local) const override;

 protected:
  explicit DisplayObjectContainer(Kind kind);

 private:
  friend class ChildWalk;
  // Called before the child list changes: the walks under way over it copy it first.
  void childrenChanging();
  friend class MovieClip;
  // A clip of this subtree starts (+1) or stops (-1) being active, or a subtree holding some
  // comes or goes.
  void addActive(int delta) {
    for (DisplayObjectContainer* c = this; c; c = c->parent_) c->activeClips_ += delta;
  }

  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
  std::optional<Rect> clipRect_;
  ChildWalk* walks_ = nullptr;  // the innermost walk under way over children_
  int activeClips_ = 0;
  bool activeSelf_ = false;  // a clip counted in its own activeClips_
};

// Goes over a container's children as they stood when the walk began, without copying them: a
// walk that sees its container's list about to change (a script adds or removes children under
// it) copies it first and goes on over the copy, which holds the children it has yet to visit
// alive until the walk ends. The copy goes into the spare list for the walk's depth, which is
// empty between walks and keeps its room, so a walk allocates nothing when nothing changes under
// it. Walks nest (one for each container on the way down, a tick inside a tick: each nested run
// of walks has lists of its own); the container must outlive its walk.
using SpareLists = std::deque<std::vector<DisplayObjectPtr>>;

class ChildWalk {
 public:
  ChildWalk(DisplayObjectContainer& node, SpareLists& spares, std::size_t depth)
      : node_(node), spares_(spares), depth_(depth), list_(&node.children_), outer_(node.walks_) {
    node.walks_ = this;
  }
  ~ChildWalk() {
    node_.walks_ = outer_;
    if (copy_) copy_->clear();  // children removed during the walk may go now
  }
  ChildWalk(const ChildWalk&) = delete;
  ChildWalk& operator=(const ChildWalk&) = delete;

  // The next child of the list as it stood, or nullptr after the last.
  DisplayObject* next() { return i_ < list_->size() ? (*list_)[i_++].get() : nullptr; }
  // The active clips (see activeClips) under the child next() gave last and those after it; only
  // counted while the list stands as it did (after a change: as many as an int holds).
  [[nodiscard]] int activeAhead() const {
    if (list_ != &node_.children_) return std::numeric_limits<int>::max();
    int before = 0;
    for (std::size_t k = 0; k + 1 < i_; ++k) {
      const DisplayObject& c = *node_.children_[k];
      if (c.isContainer()) before += static_cast<const DisplayObjectContainer&>(c).activeClips_;
    }
    return node_.activeBelow() - before;
  }

 private:
  friend class DisplayObjectContainer;
  void keepCopy();

  DisplayObjectContainer& node_;
  SpareLists& spares_;
  std::size_t depth_;
  const std::vector<DisplayObjectPtr>* list_;
  std::vector<DisplayObjectPtr>* copy_ = nullptr;
  std::size_t i_ = 0;
  ChildWalk* outer_;
};

// Finds the innermost visible object under a point (in `root`'s coordinates) that takes pointer
// input, honouring mouseEnabled and mouseChildren; nullptr when there is none.
DisplayObjectPtr findPointerTarget(DisplayObjectContainer& root, Point rootPoint);

}  // namespace engine
