#include "headless/demo_start.hpp"

#include "asset_check.hpp"
#include "engine/runtime.hpp"

namespace host {

StartFn showSymbol(std::string symbol) {
  return [symbol = std::move(symbol)](engine::Runtime& runtime) {
    assetcheck::registerDemoClasses(runtime.library());
    auto root = runtime.library().create(symbol);
    root->setName("root");
    runtime.stage().addChild(root);
  };
}

}  // namespace host
