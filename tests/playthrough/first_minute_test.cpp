// A newcomer's first minute with the real game: the shell as the executable starts it (its
// preloader, then the game module Quillaby.so loaded from beside this test's executable, with
// the shipped art and the generated recordings), driven by scripts/first_minute.script. Every
// line of the trace, from the first tick to the last, must be the one committed in
// first_minute.trace: the screens, the states, the sounds and music by their constants, the
// volumes, the links opened and the script's own checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime.hpp"
#include "headless/headless_host.hpp"
#include "shell/shell.hpp"
#include "trace_compare.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kScript = PLAYTHROUGH_SCRIPT;
const fs::path kExpectedTrace = PLAYTHROUGH_EXPECTED_TRACE;
const fs::path kActualTrace = PLAYTHROUGH_ACTUAL_TRACE;

TEST(FirstMinute, TheRealGameGivesTheCommittedTraceLineByLine) {
  const std::vector<std::string> expected = playthrough::readTraceFile(kExpectedTrace);
  ASSERT_FALSE(expected.empty()) << kExpectedTrace << " is empty";

  host::HeadlessHost host;
  // As `quillaby --headless` runs: the recordings and the art beside the executable (or the
  // source tree's art), then the shell's own start.
  const fs::path sounds = host::resolveSoundsDir("");
  ASSERT_FALSE(sounds.empty()) << "no generated recordings beside the test's executable: the music and "
                                  "sounds of the trace cannot play (build the target quillaby_sounds)";
  host.loadSounds(sounds);
  host.loadAssets(host::resolveAssetsDir(""));
  host.start(shell::start);

  std::ifstream script(kScript);
  ASSERT_TRUE(script) << "cannot read " << kScript;
  const host::ScriptResult result = host.runScript(script);

  const std::vector<std::string>& actual = host.trace();
  if (const auto difference = playthrough::firstDifference(expected, actual)) {
    playthrough::writeTraceFile(kActualTrace, actual);
    ADD_FAILURE() << "the trace differs from " << kExpectedTrace << ": " << *difference
                  << "\nThe whole trace of this run is in " << kActualTrace
                  << "; when the change is meant, check it line by line and copy it over the committed one.";
  } else {
    fs::remove(kActualTrace);  // no stale trace of an earlier failure left lying about
  }
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(result.exited) << "the game left at line " << result.linesRead << " of " << kScript;
  EXPECT_TRUE(host.runtime().errors().empty()) << "the game reported " << host.runtime().errors().size()
                                               << " errors, the first: " << host.runtime().errors().front();
}

}  // namespace
