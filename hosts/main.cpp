// The `quillaby` executable: reads the command line and hands over to the window host or, with
// --headless, to the scripted host. The game's shell goes on the stage first, or with --root one
// symbol alone.

#include <cstdio>
#include <string>
#include <vector>

#include "headless/command_line.hpp"
#include "headless/demo_start.hpp"
#include "headless/headless_host.hpp"
#include "host.hpp"
#include "shell/shell.hpp"

int main(int argc, char** argv) {
  host::CommandLine commandLine;
  try {
    commandLine = host::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const host::UsageError& e) {
    std::fprintf(stderr, "quillaby: %s\n", e.what());
    return 2;
  }
  if (commandLine.help) {
    std::fputs(host::usageText().c_str(), stdout);
    return 0;
  }
  host::HostOptions options = commandLine.options;
#ifdef NDEBUG
  // A player's build reports a bad go-to once and plays on; a developer's build stops at it.
  options.strictTimeline = false;
#endif
  // Both hosts find the recordings the build made beside the executable unless told otherwise.
  if (options.soundsDir.empty()) {
    try {
      options.soundsDir = host::resolveSoundsDir("").string();
    } catch (const std::exception&) {
    }
  }
  // The game starts in its shell; --root shows one symbol alone instead (demonstrations, art).
  const host::StartFn start =
      options.rootSymbol.empty() ? host::StartFn(shell::start) : host::showSymbol(options.rootSymbol);
  return commandLine.headless ? host::runHeadless(options, start) : host::runWindow(options, start);
}
