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

// Runs the first minute on `host` as `quillaby --headless` runs it: the recordings and the art
// beside the executable (or the source tree's art), then the shell's own start.
host::ScriptResult playFirstMinute(host::HeadlessHost& host) {
  const fs::path sounds = host::resolveSoundsDir("");
  EXPECT_FALSE(sounds.empty()) << "no generated recordings beside the test's executable: the music and "
                                  "sounds of the trace cannot play (build the target quillaby_sounds)";
  if (!sounds.empty()) host.loadSounds(sounds);
  host.loadAssets(host::resolveAssetsDir(""));
  host.start(shell::start);
  std::ifstream script(kScript);
  EXPECT_TRUE(script) << "cannot read " << kScript;
  return host.runScript(script);
}

TEST(FirstMinute, TheRealGameGivesTheCommittedTraceLineByLine) {
  const std::vector<std::string> expected = playthrough::readTraceFile(kExpectedTrace);
  ASSERT_FALSE(expected.empty()) << kExpectedTrace << " is empty";

  host::HeadlessHost host;
  const host::ScriptResult result = playFirstMinute(host);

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

// What --audio-out writes of the first minute: the mixer's loop gives the plain loop's samples
// (every sample limited and rounded on its own) within one step at every sample, and the same
// trace; without --audio-out the run is the same but for the samples.
TEST(FirstMinute, TheMixIsThePlainLoopsAtEverySample) {
  struct Run {
    std::vector<std::int16_t> mix;
    std::vector<std::string> trace;
    std::uint64_t ticks = 0;
  };
  // One run at a time: the game keeps its state in one runtime per process.
  auto play = [](bool keepMix, bool plainLoop) {
    host::HeadlessHost host(1, nullptr, keepMix);
    host.mixer().setPlainLoop(plainLoop);
    const host::ScriptResult result = playFirstMinute(host);
    EXPECT_TRUE(result.ok) << result.message;
    const auto mix = host.audio().mix();
    return Run{{mix.begin(), mix.end()}, host.trace(), host.tickCount()};
  };
  const Run fast = play(true, false), plain = play(true, true), silent = play(false, false);
  const auto& a = fast.mix;
  const auto& b = plain.mix;
  ASSERT_EQ(a.size(), b.size());
  ASSERT_EQ(a.size(), static_cast<std::size_t>(fast.ticks) * 44100 / 25 * 2);
  std::size_t sounding = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_NEAR(a[i], b[i], 1) << "at sample " << i << " (tick " << i / (2 * 1764) << ")";
    sounding += a[i] != 0;
  }
  EXPECT_GT(sounding, a.size() / 3) << "the first minute has music and sounds through much of it";
  EXPECT_EQ(fast.trace, plain.trace);
  EXPECT_EQ(fast.trace, silent.trace);
  EXPECT_TRUE(silent.mix.empty());
}

}  // namespace
