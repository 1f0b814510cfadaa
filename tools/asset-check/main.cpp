// quillaby-asset-check: checks the shipped art against the engine's demonstration classes.

#include "asset_check.hpp"

int main(int argc, char** argv) {
  return assetcheck::assetCheckMain(argc, argv, assetcheck::registerDemoClasses, QUILLABY_ASSETS_DIR);
}
