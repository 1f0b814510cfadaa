#include <cstdio>

#include "host.hpp"

namespace host {

// Placeholder until the window host lands.
int runWindow(const HostOptions&, const StartFn&) {
  std::fprintf(stderr, "quillaby: the window host is not built yet; run with --headless\n");
  return 2;
}

}  // namespace host
