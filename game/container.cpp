#include "game/container.hpp"

#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "game/level_flow.hpp"
#include "game/quillaby.hpp"

using engine::EventType;

Container_Quillaby::Container_Quillaby() {
  setName("container");
}
Container_Quillaby::~Container_Quillaby() = default;

bool Container_Quillaby::canBuild(int sceneNumber, std::string* why) {
  const flow::SceneRow* row = flow::scene(sceneNumber);
  if (!row) {
    if (why) *why = "scene number " + std::to_string(sceneNumber) + " is not a scene (scenes are 1 to 10)";
    return false;
  }
  const std::string name = row->className;
  const engine::AssetLibrary& library = engine::runtime().library();
  if (!library.hasClass(name)) {
    if (why) *why = "scene " + std::to_string(sceneNumber) + ": no class " + name + " is registered";
    return false;
  }
  // Built without its symbol, the scene would be an empty clip whose code finds none of its
  // elements.
  if (!library.drawnByCode(name) && !library.hasSymbol(name)) {
    if (why) *why = "scene " + std::to_string(sceneNumber) + ": the art has no symbol " + name;
    return false;
  }
  return true;
}

bool Container_Quillaby::init() {
  const int number = Quillaby::currentLevel;
  std::string why;
  if (!canBuild(number, &why)) {
    engine::runtime().reportError("scene container: " + why);
    return false;
  }
  const std::string name = flow::scene(number)->className;
  std::shared_ptr<Step_Quillaby> scene;
  try {
    auto clip = engine::runtime().library().create(name);
    scene = std::dynamic_pointer_cast<Step_Quillaby>(clip);
    if (!scene) {
      engine::runtime().reportError("scene container: scene " + std::to_string(number) + ": the class " +
                                    name +
                                    " is registered but is not a scene (not derived from Step_Quillaby)");
      return false;
    }
  } catch (const std::exception& e) {
    engine::runtime().reportError("scene container: building scene " + std::to_string(number) + " (" + name +
                                  ") failed: " + e.what());
    return false;
  }

  // 1-4: the scene is made, added, stopped at frame 1 and set up, all before the container is on
  // the stage.
  addChild(scene);
  step = scene;
  scene->stop();
  engine::runtime().trace("scene " + name);
  engine::runtime().guard(("init of " + name).c_str(), [&] { scene->init(); });

  // 5: the relays, each only if absent. Ticks come straight from the runtime; pointer events
  // from anywhere inside the scene bubble up to here.
  addEventListener(EventType::MouseDown, {this, kDown}, [this](engine::Event& e) { onDown(e); });
  addEventListener(EventType::EnterFrame, {this, kEnter}, [this](engine::Event& e) { onEnter(e); });
  addEventListener(EventType::MouseMove, {this, kMove}, [this](engine::Event& e) { onMove(e); });
  addEventListener(EventType::MouseOut, {this, kOut}, [this](engine::Event& e) { onOut(e); });
  addEventListener(EventType::MouseOver, {this, kOver}, [this](engine::Event& e) { onOver(e); });
  addEventListener(EventType::MouseUp, {this, kUp}, [this](engine::Event& e) { onUp(e); });
  return true;
}

// Each relay holds the scene for the length of its hook: a hook that leaves the scene (asks the
// controller for another one) empties `step`, and the scene must outlive the rest of that hook.
void Container_Quillaby::onDown(engine::Event& event) {
  if (auto scene = step) scene->onDown(event);
}
void Container_Quillaby::onUp(engine::Event& event) {
  if (auto scene = step) scene->onUp(event);
}
void Container_Quillaby::onMove(engine::Event& event) {
  if (auto scene = step) scene->onMove(event);
}
void Container_Quillaby::onOut(engine::Event& event) {
  if (auto scene = step) scene->onOut(event);
}
void Container_Quillaby::onOver(engine::Event& event) {
  if (auto scene = step) scene->onOver(event);
}
void Container_Quillaby::onEnter(engine::Event& event) {
  if (auto scene = step) scene->onEnter(event);
}

void Container_Quillaby::stopAllClips(engine::DisplayObjectContainer& node) {
  if (node.kind() == engine::DisplayObject::Kind::Clip) static_cast<engine::MovieClip&>(node).stop();
  for (const auto& child : node.children()) {
    if (!child->isContainer()) continue;  // shapes, texts and pictures have no timeline
    auto& holder = static_cast<engine::DisplayObjectContainer&>(*child);
    if (holder.numChildren() > 0) {
      stopAllClips(holder);
    } else if (holder.kind() == engine::DisplayObject::Kind::Clip) {
      static_cast<engine::MovieClip&>(holder).stop();
    }
  }
}

void Container_Quillaby::removeListeners() {
  auto scene = step;  // held to the end, whoever else lets go of it
  if (scene) {
    engine::runtime().guard("removeLoopSounds", [&] { scene->removeLoopSounds(); });
  }

  removeEventListener(EventType::MouseDown, {this, kDown});
  removeEventListener(EventType::EnterFrame, {this, kEnter});
  removeEventListener(EventType::MouseMove, {this, kMove});
  removeEventListener(EventType::MouseOut, {this, kOut});
  removeEventListener(EventType::MouseOver, {this, kOver});
  removeEventListener(EventType::MouseUp, {this, kUp});

  if (!scene) return;
  scene->lifetime().end();  // the scene's tweens and tied listeners end with it
  stopAllClips(*scene);
  while (scene->numChildren() > 0) scene->removeChildAt(0);
  removeChild(scene.get());
  step.reset();
}
