#include "engine/stage.hpp"

#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "engine/movieclip.hpp"
#include "engine/runtime.hpp"

namespace engine {

namespace {

using ChildLists = SpareLists;  // one spare child list per depth of the tree

// The active clips a walk at one node has yet to reach, reckoned as the walk goes; the reckoning
// may run low (a script stops a clip the walk has passed, or starts one ahead of it), so when it
// runs out the walk counts again before it stops early.
class Ahead {
 public:
  explicit Ahead(const DisplayObjectContainer& node) : left_(node.activeBelow()) {}
  // Whether the walk may stop before the child it has just taken.
  bool done(const ChildWalk& walk) {
    if (left_ > 0) return false;
    left_ = walk.activeAhead();
    return left_ <= 0;
  }
  // Whether there is anything to do under `child` (a container); it is then reckoned as reached.
  bool visits(const DisplayObject& child) {
    const int active = static_cast<const DisplayObjectContainer&>(child).activeClips();
    if (active == 0) return false;
    if (left_ != std::numeric_limits<int>::max()) left_ -= active;
    return true;
  }

 private:
  int left_;
};

// Walks the containers under `node` that hold active clips, in child order, each before what it
// holds: visit(node, child) does the child's part, and says whether the walk goes on into it.
template <class Visit>
void walkActive(DisplayObjectContainer& node, ChildLists& lists, std::size_t depth, Visit& visit) {
  ChildWalk walk(node, lists, depth);
  Ahead ahead(node);
  while (DisplayObject* child = walk.next()) {
    if (ahead.done(walk)) break;
    if (child->parent() != &node || !child->isContainer()) continue;
    if (!ahead.visits(*child)) continue;  // nothing to do there
    if (visit(node, *child))
      walkActive(static_cast<DisplayObjectContainer&>(*child), lists, depth + 1, visit);
  }
}

MovieClip* asClip(DisplayObject& o) {
  return o.kind() == DisplayObject::Kind::Clip ? &static_cast<MovieClip&>(o) : nullptr;
}

// Step 1: parents advance before their children, so a child whose span ended is gone before
// the walk would reach it.
void advanceTree(Stage& stage, Runtime& rt, ChildLists& lists) {
  auto advance = [&](DisplayObjectContainer&, DisplayObject& child) {
    if (MovieClip* clip = asClip(child)) rt.guard("advancing a clip", [&] { clip->advancePhase(); });
    return true;
  };
  walkActive(stage, lists, 0, advance);
}

// Step 3.
void buildTree(Stage& stage, Runtime& rt, ChildLists& lists) {
  auto build = [&](DisplayObjectContainer&, DisplayObject& child) {
    if (MovieClip* clip = asClip(child)) rt.guard("building a frame", [&] { clip->buildPhase(); });
    return true;
  };
  walkActive(stage, lists, 0, build);
}

// Step 4: a clip's script runs before its children are visited, so children that the script
// builds (by a go-to) are visited and run their own frame-1 scripts in the same walk; a child
// the script took away is not.
void scriptTree(Stage& stage, ChildLists& lists) {
  auto script = [](DisplayObjectContainer& node, DisplayObject& child) {
    if (MovieClip* clip = asClip(child); clip && clip->takePendingScript()) clip->runFrameScript();
    return child.parent() == &node;
  };
  walkActive(stage, lists, 0, script);
}

}  // namespace

Stage::Stage(Runtime& runtime) : DisplayObjectContainer(Kind::Stage), runtime_(runtime) {}

void Stage::tick() {
  ++ticks_;
  auto keep = shared_from_this();
  // A tick run from inside a tick (a script that ticks the stage) walks with lists of its own.
  std::optional<ChildLists> nested;  // an empty deque allocates: made only when needed
  ChildLists& lists = ticking_ ? nested.emplace() : walkLists_;
  struct Ticking {
    bool& flag;
    bool before;
    ~Ticking() { flag = before; }
  } ticking{ticking_, ticking_};
  ticking_ = true;
  advanceTree(*this, runtime_, lists);
  runtime_.ticker().dispatch();
  buildTree(*this, runtime_, lists);
  scriptTree(*this, lists);
}

void Stage::updateOver() {
  DisplayObjectPtr now = findPointerTarget(*this, pointer_);
  if (!now) now = shared_from_this();
  DisplayObjectPtr before = over_.lock();
  if (before == now) return;
  over_ = now;
  if (before && before->stage() == this) dispatchPointer(EventType::MouseOut, before);
  dispatchPointer(EventType::MouseOver, now);
}

void Stage::pointerMove(Point p) {
  pointer_ = p;
  updateOver();
  if (auto target = over_.lock()) dispatchPointer(EventType::MouseMove, target);
}

void Stage::pointerDown(Point p) {
  pointer_ = p;
  updateOver();
  auto target = over_.lock();
  if (!target) return;
  pressed_ = target;
  dispatchPointer(EventType::MouseDown, target);
}

void Stage::pointerUp(Point p) {
  pointer_ = p;
  updateOver();
  auto target = over_.lock();
  if (!target) return;
  auto pressed = pressed_.lock();
  pressed_.reset();
  dispatchPointer(EventType::MouseUp, target);
  // A press and release on the same object is a click, if it is still on the stage.
  if (pressed == target && target->stage() == this) dispatchPointer(EventType::Click, target);
}

bool Stage::wantsHandCursor() const {
  for (auto o = over_.lock(); o; o = o->parent() ? o->parent()->ptr() : nullptr) {
    if (o->buttonMode()) return true;
  }
  return false;
}

void Stage::dispatchPointer(EventType type, const DisplayObjectPtr& target) {
  // The path is fixed before the first listener runs: a listener that tears down the tree does
  // not change who hears the event, and everyone on the path is held alive until it ends.
  std::vector<DisplayObjectPtr> path;
  for (DisplayObject* o = target.get(); o; o = o->parent()) path.push_back(o->ptr());
  Event e;
  e.type = type;
  e.target = target;
  e.stagePoint = pointer_;
  e.bubbles = true;
  for (const auto& obj : path) {
    obj->dispatchHere(e);
    if (e.isPropagationStopped()) break;
  }
}

bool Stage::dispatchStageEvent(Event& e) {
  auto keep = shared_from_this();
  e.target = keep;
  dispatchHere(e);
  return e.isDefaultPrevented();
}

bool Stage::keyBack() {
  Event e;
  e.type = EventType::KeyDown;
  e.key = "back";
  return dispatchStageEvent(e);
}

void Stage::activate() {
  Event e;
  e.type = EventType::Activate;
  dispatchStageEvent(e);
}

void Stage::deactivate() {
  Event e;
  e.type = EventType::Deactivate;
  dispatchStageEvent(e);
}

bool Stage::orientationChanging(const std::string& orientation) {
  Event e;
  e.type = EventType::OrientationChanging;
  e.orientation = orientation;
  return !dispatchStageEvent(e);
}

}  // namespace engine
