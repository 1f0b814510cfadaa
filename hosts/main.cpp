// The `quillaby` executable: reads the command line and hands over to the window host or, with
// --headless, to the scripted host. What goes on the stage first is the start function's choice.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "headless/command_line.hpp"
#include "host.hpp"

namespace {

// Shows one symbol of the asset library alone on the stage.
host::StartFn showSymbol(std::string symbol) {
  return [symbol = std::move(symbol)](engine::Runtime& runtime) {
    runtime.stage().addChild(runtime.library().create(symbol));
  };
}

}  // namespace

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
  const host::HostOptions& options = commandLine.options;
  const host::StartFn start = showSymbol(options.rootSymbol.empty() ? "DemoScene" : options.rootSymbol);
  return commandLine.headless ? host::runHeadless(options, start) : host::runWindow(options, start);
}
