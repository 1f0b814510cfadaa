// `quillaby` without --headless: the game in a window.

#include <cstdio>
#include <exception>
#include <string>

#include "host.hpp"
#include "sdl/window_host.hpp"

namespace host {

// Takes the window host from opening to exit: a failed open, asset load or start returns 1 before
// the loop begins, otherwise the loop's own code is returned.
int runWindow(const HostOptions& options, const StartFn& start) {
  WindowHost host(options);
  if (!host.open()) {
    std::fprintf(stderr, "quillaby: %s\n", host.error().c_str());
    return 1;
  }
  if (!host.loadAssets()) return 1;
  try {
    host.start(start);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillaby: start: %s\n", e.what());
    return 1;
  }
  return host.run();
}

}  // namespace host
