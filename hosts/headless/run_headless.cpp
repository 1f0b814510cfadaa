// `quillaby --headless`: loads the assets, starts the game (or a demonstration root) and runs
// the script, writing the trace as it goes. Every failure ends the run with a message on
// standard error and a non-zero exit status.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/files.hpp"
#include "headless/headless_host.hpp"
#include "host.hpp"

namespace host {

namespace {

// One message on standard error; control bytes from the script, the files or the command line
// are escaped so they cannot act on the terminal.
void complain(const std::string& message) {
  std::string out;
  std::size_t from = 0;
  while (from <= message.size()) {
    const std::size_t end = std::min(message.find('\n', from), message.size());
    if (from > 0) out += '\n';
    out += engine::printable(message.substr(from, end - from), std::string::npos);
    from = end + 1;
  }
  std::fprintf(stderr, "quillaby: %s\n", out.c_str());
}

}  // namespace

int runHeadless(const HostOptions& options, const StartFn& start) {
  std::ofstream traceFile;
  std::ostream* traceOut = &std::cout;
  if (!options.traceFile.empty() && options.traceFile != "-") {
    traceFile.open(options.traceFile, std::ios::out | std::ios::trunc);
    if (!traceFile) {
      complain("cannot write the trace to " + options.traceFile + ": " + std::strerror(errno));
      return 1;
    }
    traceOut = &traceFile;
  }

  // The trace goes out as it is made and is not kept: a long run holds none of it.
  HeadlessHost host(options.seed, traceOut, !options.audioOut.empty(), /*keepTrace=*/false);
  const std::string traceName = traceOut == &std::cout ? std::string("standard output") : options.traceFile;
  host.runtime().setStrictTimeline(options.strictTimeline);
  host.platform().screenW = options.screenWidth;
  host.platform().screenH = options.screenHeight;
  try {
    if (const auto sounds = resolveSoundsDir(options.soundsDir); !sounds.empty()) host.loadSounds(sounds);
  } catch (const std::exception& e) {
    complain(e.what());
    return 1;
  }

  std::filesystem::path assets;
  try {
    assets = resolveAssetsDir(options.assetsDir);
    host.loadAssets(assets);
    host.setPrefetchArt(true);  // the rest of the art is read while the preloader plays
  } catch (const engine::AssetLoadError& e) {
    for (const auto& fault : e.faults()) complain(fault.message());
    complain("the assets in " + assets.string() + " did not load (" + std::to_string(e.faults().size()) +
             (e.faults().size() == 1 ? " fault)" : " faults)"));
    return 1;
  } catch (const std::exception& e) {
    complain(e.what());
    return 1;
  }

  bool left = false;  // the game asked to leave before the script ended
  try {
    host.start(start);

    const bool fromStdin = options.scriptFile.empty() || options.scriptFile == "-";
    if (!(options.scriptFile.empty() && options.maxTicks > 0)) {
      std::ifstream file;
      std::istream* in = &std::cin;
      if (!fromStdin) {
        std::error_code ec;
        if (std::filesystem::is_directory(options.scriptFile, ec)) {
          complain("the script " + options.scriptFile + " is a folder, not a file");
          return 1;
        }
        file.open(options.scriptFile);
        if (!file) {
          complain("cannot read the script " + options.scriptFile + ": " + std::strerror(errno));
          return 1;
        }
        in = &file;
      }
      const std::string name = fromStdin ? std::string("from standard input") : options.scriptFile;
      const ScriptResult result = host.runScript(*in);
      if (!result.ok) {
        complain("script " + name + ", " + result.message);
        return 1;
      }
      if (in->bad()) {
        complain("reading the script " + name + " failed after line " + std::to_string(result.linesRead));
        return 1;
      }
      if (result.exited) {
        complain("the game left at line " + std::to_string(result.linesRead) + " of the script " + name +
                 "; the run ends there");
        left = true;
      }
    }
    if (options.maxTicks > 0 && !left) host.tick(options.maxTicks);
    if (!options.audioOut.empty()) host.writeAudio(options.audioOut);
  } catch (const std::exception& e) {
    complain(e.what());
    return 1;
  }
  host.flush();
  if (!host.traceError().empty()) {
    complain("cannot write the trace to " + traceName + ": " + host.traceError());
    return 1;
  }

  const auto errors = host.runtime().errors().size();
  if (errors > 0) {
    complain("the game reported " + std::to_string(errors) + (errors == 1 ? " error" : " errors") +
             " during the run (the trace has them as 'error' lines)");
    return 1;
  }
  return 0;
}

}  // namespace host
