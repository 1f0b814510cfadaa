/*
 * Wraps a symbol's name in a closure that owns it, so the stage can be filled later, once a
 * runtime exists.
 */
#include "headless/demo_start.hpp"

#include "demo/demo_classes.hpp"
#include "engine/runtime.hpp"

namespace host {

StartFn showSymbol(std::string symbol) {
  return [symbol = std::move(symbol)](engine::Runtime& runtime) {
    demo::registerDemoClasses(runtime.library());
    auto root = runtime.library().create(symbol);
    root->setName("root");
    runtime.stage().addChild(root);
  };
}

}  // namespace host
