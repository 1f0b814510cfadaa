/*
 * Keeps a tree of display objects in which containers share ownership of their children and each
 * child has a plain pointer back to its parent, kept in step by adding and removing. Global
 * positions, bounds and hit tests come from multiplying matrices along the parent chain. Changes
 * to a child list first let walks in progress switch to a copy. Enter-frame listeners go to the
 * runtime's ticker, while other listeners stay on the object and are run by dispatchHere. Pointer
 * input is resolved by a search from the topmost child down.
 */
#include "engine/display.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime.hpp"
#include "engine/stage.hpp"

namespace engine {

const char* kindWord(DisplayObject::Kind kind) {
  switch (kind) {
    case DisplayObject::Kind::Shape:
      return "shape";
    case DisplayObject::Kind::Text:
      return "text field";
    case DisplayObject::Kind::Bitmap:
      return "bitmap";
    case DisplayObject::Kind::Container:
      return "container";
    case DisplayObject::Kind::Clip:
      return "clip";
    case DisplayObject::Kind::Stage:
      return "stage";
  }
  return "object";
}

// ---------------------------------------------------------------- DisplayObject

DisplayObject::DisplayObject(Kind kind) : kind_(kind) {}
DisplayObject::~DisplayObject() = default;

// The top of the parent chain is a stage only when this object is attached to one; a detached tree
// gives null.
Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->kind_ == Kind::Stage ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

// Built from this object upward, so each ancestor goes in front: a nameless object in menu under
// main gives main.menu.(unnamed).
std::string DisplayObject::path() const {
  std::string out;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    std::string part = o->name_.empty() ? "(unnamed)" : o->name_;
    out = out.empty() ? part : part + "." + out;
  }
  return out;
}

// The flag is raised even if the value is unchanged; the other transform setters do the same.
void DisplayObject::setX(double v) {
  t_.x = v;
  transformTakenByCode_ = true;
}
void DisplayObject::setY(double v) {
  t_.y = v;
  transformTakenByCode_ = true;
}
void DisplayObject::setScaleX(double v) {
  t_.scaleX = v;
  transformTakenByCode_ = true;
}
void DisplayObject::setScaleY(double v) {
  t_.scaleY = v;
  transformTakenByCode_ = true;
}
void DisplayObject::setRotation(double v) {
  t_.rotation = v;
  transformTakenByCode_ = true;
}
void DisplayObject::setAlpha(double v) {
  t_.alpha = std::clamp(v, 0.0, 1.0);
  transformTakenByCode_ = true;
}

Matrix DisplayObject::matrix() const {
  return Matrix::fromTransform(t_.x, t_.y, t_.scaleX, t_.scaleY, t_.rotation);
}

// Each ancestor's matrix goes on the left, so the object's own transform is applied first. A child
// at x 10 in a parent at x 5 with scaleX 2 has its origin at 5 + 2 * 10 = 25. The topmost object's
// own matrix is included.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point local) const {
  return concatenatedMatrix().apply(local);
}
Point DisplayObject::globalToLocal(Point global) const {
  return concatenatedMatrix().inverted().apply(global);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toSpace = concatenatedMatrix();
  if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  return toSpace.mapRect(localBounds());
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (shapeFlag) return hitsShape(globalToLocal({stageX, stageY}));
  return getBounds(nullptr).contains({stageX, stageY});
}

bool DisplayObject::addEventListener(EventType type, ListenerKey key, Listener fn) {
  if (type == EventType::EnterFrame) {
    // Enter-frame listeners live in the runtime's ticker, in the order added across the game,
    // and end with this object.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    // The callback holds the object weakly, so its own capture does not keep the object alive, and
    // locks it for the length of each call. The object must already be owned by a shared_ptr:
    // inside a constructor weak_from_this is empty, and the callback would return without calling
    // fn.
    auto shared = std::make_shared<Listener>(std::move(fn));
    return Runtime::current().ticker().add(this, self, key, [self, shared] {
      auto obj = self.lock();
      if (!obj) return;
      Event e;
      e.type = EventType::EnterFrame;
      e.target = obj;
      e.currentTarget = obj.get();
      Runtime::current().guard("enterFrame", [&] { (*shared)(e); });
    });
  }
  // The listener registered earlier stays and the new fn is dropped.
  if (hasEventListener(type, key)) return false;
  listeners_.push_back({type, key, std::make_shared<Listener>(std::move(fn))});
  return true;
}

bool DisplayObject::removeEventListener(EventType type, ListenerKey key) {
  if (type == EventType::EnterFrame) {
    return Runtime::exists() && Runtime::current().ticker().remove(this, key);
  }
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const Entry& e) { return e.type == type && e.key == key; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

bool DisplayObject::hasEventListener(EventType type, ListenerKey key) const {
  if (type == EventType::EnterFrame) {
    return Runtime::exists() && Runtime::current().ticker().has(this, key);
  }
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Entry& e) { return e.type == type && e.key == key; });
}

// The caller must keep this object alive until the call returns, because listeners_ is read again
// after listeners have run.
void DisplayObject::dispatchHere(Event& event) {
  // A copy, so listeners may add or remove listeners; each listener that is removed before its
  // turn is not called.
  const auto snapshot = listeners_;
  for (const auto& entry : snapshot) {
    if (entry.type != event.type) continue;
    // Compared by fn, not by key: if a listener is removed and added again under the same key
    // during this dispatch, the old one is skipped and the new one waits for the next event.
    const bool stillThere =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.fn == entry.fn; });
    if (!stillThere) continue;
    event.currentTarget = this;
    Runtime::current().guard(eventTypeName(event.type), [&] { (*entry.fn)(event); });
  }
}

// ---------------------------------------------------------------- Shape, TextField, Bitmap

Shape::Shape(DrawingPtr drawing) : DisplayObject(Kind::Shape), drawing_(std::move(drawing)) {}

void Shape::setDrawing(DrawingPtr d) {
  drawing_ = std::move(d);
  bumpContent();
}

Rect Shape::localBounds() const {
  return drawing_ ? drawing_->bounds() : Rect{};
}
bool Shape::hitsShape(Point local) const {
  return drawing_ && drawing_->hitTest(local);
}

TextField::TextField() : DisplayObject(Kind::Text) {}

TextField::TextField(const TextFieldSpec& spec)
    : DisplayObject(Kind::Text),
      text_(spec.text),
      style_(spec.style),
      width_(spec.width),
      height_(spec.height) {}

// Equal text returns before bumpContent; setStyle and setSize call it even for equal values.
void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  bumpContent();
}

void TextField::setStyle(const TextStyle& s) {
  style_ = s;
  bumpContent();
}

void TextField::setSize(double w, double h) {
  width_ = w;
  height_ = h;
  bumpContent();
}

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data)
    : DisplayObject(Kind::Bitmap), data_(std::move(data)) {}

void Bitmap::setData(std::shared_ptr<const BitmapData> d) {
  data_ = std::move(d);
  bumpContent();
}

Rect Bitmap::localBounds() const {
  return data_ ? Rect{0, 0, static_cast<double>(data_->width), static_cast<double>(data_->height)} : Rect{};
}

// ---------------------------------------------------------------- DisplayObjectContainer

DisplayObjectContainer::DisplayObjectContainer() : DisplayObject(Kind::Container) {}
DisplayObjectContainer::DisplayObjectContainer(Kind kind) : DisplayObject(kind) {}

// Children are shared and may outlive this container, so their plain back pointers are cleared
// before they dangle.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : children_) c->parent_ = nullptr;
}

// Must run before children_ is altered, since walks still reading the live list copy it here.
void DisplayObjectContainer::childrenChanging() {
  for (ChildWalk* w = walks_; w; w = w->outer_) w->keepCopy();
}

// Copies once: after the first change the walk reads its own list, and later changes no longer
// concern it. copy_ points into spares_, so growing spares_ must leave its existing elements where
// they are.
void ChildWalk::keepCopy() {
  if (copy_) return;
  while (spares_.size() <= depth_) spares_.emplace_back();
  copy_ = &spares_[depth_];
  copy_->assign(list_->begin(), list_->end());
  list_ = copy_;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  return addChildAt(std::move(child), -1);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) throw std::invalid_argument(path() + ": addChild of nothing");
  // Checked before anything moves, so a refused call leaves both trees as they were. The walk
  // starts at this, so adding a container to itself is refused too.
  for (const DisplayObject* p = this; p; p = p->parent_) {
    if (p == child.get())
      throw std::invalid_argument(path() + ": cannot add " + child->path() + " inside itself");
  }
  // Must come before n is taken, because removing a child that is already here shortens the list.
  // With A, B, C, adding A at 3 leaves two children, cuts the index to 2 and gives B, C, A.
  if (child->parent_) child->parent_->removeChild(child.get());
  const int n = numChildren();
  if (index < 0 || index > n) index = n;
  childrenChanging();
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  if (child->isContainer()) {
    if (const int active = static_cast<DisplayObjectContainer&>(*child).activeClips_) addActive(active);
  }
  return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
  const int i = getChildIndex(child);
  return i < 0 ? nullptr : removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  childrenChanging();
  // This copy keeps the child alive through the erase, which may drop the last other reference.
  DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
  children_.erase(children_.begin() + index);
  if (child->isContainer()) {
    if (const int active = static_cast<DisplayObjectContainer&>(*child).activeClips_) addActive(-active);
  }
  child->parent_ = nullptr;
  child->place_ = {};
  return child;
}

void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) removeChildAt(0);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  childrenChanging();
  DisplayObjectPtr keep = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  // Clamped after the erase, so index is a position in the list without the child: moving A to 2
  // in A, B, C, D gives B, C, A, D. bringToFront relies on the clamp to land at the end. A
  // negative index means the bottom here, but the top in addChildAt.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::bringToFront(const DisplayObject* child) {
  setChildIndex(child, numChildren());
}

bool DisplayObjectContainer::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

Rect DisplayObjectContainer::localBounds() const {
  Rect r;
  for (const auto& c : children_) {
    // The child's own matrix brings its bounds into this container's coordinates; hidden children
    // add nothing.
    if (c->visible()) r = r.united(c->matrix().mapRect(c->localBounds()));
  }
  return clipRect_ ? r.intersected(*clipRect_) : r;
}

bool DisplayObjectContainer::hitsShape(Point local) const {
  if (clipRect_ && !clipRect_->covers(local)) return false;
  for (const auto& c : children_) {
    if (c->visible() && c->hitsShape(c->matrix().inverted().apply(local))) return true;
  }
  return false;
}

// ---------------------------------------------------------------- pointer targets

namespace {

// A hit with a null target means something is there but an ancestor must take the input; no hit
// lets the search go on to what lies below.
struct Probe {
  bool hit = false;
  DisplayObject* target = nullptr;  // the object that takes the input, if any yet
};

// Finds the topmost thing under parentPoint within o and passes the answer up the recursion. The
// point is in the coordinates of o's parent, and each level converts it to its own.
Probe probe(DisplayObject& o, Point parentPoint) {
  if (!o.visible()) return {};
  auto* container = o.isContainer() ? static_cast<DisplayObjectContainer*>(&o) : nullptr;
  // Nothing here takes input: the object is transparent and the tap goes to what lies below.
  if (!o.mouseEnabled() && (!container || !container->mouseChildren())) return {};
  const Point local = o.matrix().inverted().apply(parentPoint);
  if (!container) {
    if (!o.hitsShape(local)) return {};
    // Drawings and pictures take no input of their own; their holder does.
    const bool interactive = o.kind() == DisplayObject::Kind::Text;
    return {true, interactive ? &o : nullptr};
  }
  // Outside its view nothing it holds is there to be tapped.
  if (container->clipRect() && !container->clipRect()->covers(local)) return {};
  const auto& kids = container->childList();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const Probe r = probe(**it, local);
    if (!r.hit) continue;
    // o is known to be mouseEnabled here, as the return near the top dropped containers with both
    // flags off.
    if (!container->mouseChildren()) return {true, &o};  // the whole subtree reports this container
    if (r.target) return r;
    // The search ends even when o cannot take the input, so siblings beneath the hit get nothing.
    return {true, o.mouseEnabled() ? &o : nullptr};  // passes to the nearest ancestor taking input
  }
  return {};
}

}  // namespace

// root itself is not returned, and its visibility, mouse flags and clip are not consulted. Null
// means either that nothing was hit or that nothing below root takes the input.
DisplayObjectPtr findPointerTarget(DisplayObjectContainer& root, Point rootPoint) {
  // The root's own transform is not applied: the point is in its coordinates already.
  const auto& kids = root.childList();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const Probe r = probe(**it, rootPoint);
    if (!r.hit) continue;
    if (r.target) return r.target->shared_from_this();
    // A hit that nobody takes still covers what lies below it, so lower children are not tried.
    break;
  }
  return nullptr;
}

}  // namespace engine
