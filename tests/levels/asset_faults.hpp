#pragma once
// The asset checker's faults that name one of a scene's classes or symbols: what a level's tests
// expect to be empty for their own art. Only those classes and symbols (and those of files so
// named) are checked; the whole art is checked once, by assets.check_shipped.

#include <sstream>
#include <string>
#include <vector>

#include "asset_check.hpp"
#include "engine/library.hpp"

namespace levels_tests {

inline std::vector<std::string> assetFaults(engine::AssetLibrary& library,
                                            const std::vector<std::string>& names) {
  std::ostringstream out;
  assetcheck::checkAssetsOf(library, out, names);
  std::vector<std::string> ours;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    for (const auto& name : names) {
      if (line.find(name) != std::string::npos) {
        ours.push_back(line);
        break;
      }
    }
  }
  return ours;
}

}  // namespace levels_tests
