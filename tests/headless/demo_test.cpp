// The runner as the executable uses it: the demonstration script against the shipped assets,
// and the ways a run fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "case_name.hpp"
#include "engine/audio_wav.hpp"
#include "engine/runtime.hpp"
#include "headless/demo_start.hpp"
#include "headless/headless_host.hpp"
#include "host.hpp"
#include "support/scratch.hpp"

namespace fs = std::filesystem;

namespace {

using host::showSymbol;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets its own scratch folder and options that already name the assets and the trace. A
// test sets only what it is about, then calls run().
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A small asset folder of the tests' own: one symbol, a box named "box" on both frames.
    fs::create_directories(dir_ / "assets");
    // The stream is a temporary, closed at the end of this statement, so the JSON is on disk
    // before a run loads the folder.
    std::ofstream(dir_ / "assets" / "tiny.json") << R"({
      "drawings": {"TinyBox": {"items": [{"rect": [0, 0, 50, 50], "fill": "#ff0000"}]}},
      "symbols": {"Tiny": {"frames": 2, "labels": {"start": 1},
                           "layers": [{"name": "art", "spans": [{"frames": [1, 2], "symbol": "TinyButton", "name": "box"}]}]},
                  "TinyButton": {"frames": 1, "layers": [{"name": "art", "spans": [{"frames": 1, "drawing": "TinyBox"}]}]}}
    })";
    options_.assetsDir = (dir_ / "assets").string();
    options_.traceFile = (dir_ / "run.trace").string();
  }
  // Each call overwrites the same run.script, so a test has one such script at a time. The caller
  // must still put the returned path into options_.scriptFile.
  fs::path script(const std::string& text) {
    const fs::path p = dir_ / "run.script";
    std::ofstream(p) << text;
    return p;
  }

  // Runs and returns the exit status, keeping what went to stderr.
  int run(const host::StartFn& start = showSymbol("Tiny")) {
    ::testing::internal::CaptureStderr();
    // The capture has to end before run() returns, or later messages would be swallowed. The text
    // is kept in stderr_, which the assertions stream after run() has been evaluated, so they show
    // this run's output.
    const int code = host::runHeadless(options_, start);
    stderr_ = ::testing::internal::GetCapturedStderr();
    return code;
  }

  // scratch_ has to stay declared before dir_, because members are initialized in that order and
  // dir_ reads its path.
  test_support::ScratchDir scratch_{"runner"};
  const fs::path dir_ = scratch_.path();
  host::HostOptions options_;
  std::string stderr_;
};

TEST_F(RunnerTest, TheDemonstrationRunsAgainstTheShippedAssets) {
  // Replaces the tiny asset folder from SetUp; the trace still goes to the scratch folder.
  options_.assetsDir = QUILLABY_ASSETS_DIR;
  options_.scriptFile = std::string(QUILLABY_ASSETS_DIR) + "/demo/demo.script";
  EXPECT_EQ(run(showSymbol("DemoScene")), 0) << stderr_;
  const std::string trace = readFile(options_.traceFile);
  // The spaces around the word match it as the event between the tick and the details, not as a
  // part of some longer word.
  EXPECT_NE(trace.find(" tap "), std::string::npos) << trace;
  EXPECT_NE(trace.find(" print "), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" fail "), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" error "), std::string::npos) << trace;
}

TEST_F(RunnerTest, AScriptRunsToItsEndAndTheTraceIsWritten) {
  // wait adds no line of its own but moves the tick, so the tap is stamped 0 and the two steps
  // after it are stamped 2. The frame count is 1 of 1 because box is a TinyButton, not the
  // two-frame Tiny around it.
  options_.scriptFile = script("tap box\nwait 2\nexpect box visible\nprint box\n").string();
  EXPECT_EQ(run(), 0) << stderr_;
  EXPECT_EQ(readFile(options_.traceFile),
            "0 tap box -> box\n2 expect box visible\n2 print box frame 1 of 1, label none, playing\n");
}

TEST_F(RunnerTest, TheMixIsWrittenWhenAsked) {
  options_.scriptFile = script("wait 5\n").string();
  options_.audioOut = (dir_ / "mix.wav").string();
  EXPECT_EQ(run(), 0) << stderr_;
  // A tick is 1/25 second, which is 44100 / 25 = 1764 frames of sound, so five ticks give 8820.
  EXPECT_EQ(engine::readWavFile(options_.audioOut).frames(), 5u * 44100 / 25);
}

TEST_F(RunnerTest, TicksWithoutAScript) {
  // With no script the run ends after its ticks with status 0, and nothing in it adds a trace
  // line.
  options_.maxTicks = 5;
  EXPECT_EQ(run(), 0) << stderr_;
  EXPECT_EQ(readFile(options_.traceFile), "");
}

struct Failure {
  const char* what;
  // Spoils one thing in options that would otherwise give a passing run. dir is the scratch
  // folder, so a case can also write files there.
  std::function<void(host::HostOptions&, const fs::path& dir)> set;
  const char* message;  // a part of what goes to stderr
  // Left null, the run starts on the Tiny symbol.
  host::StartFn start = nullptr;
};

void PrintTo(const Failure& c, std::ostream* os) {
  *os << c.what;
}

// RunnerTest is a plain fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RunFails : public RunnerTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(RunFails, WithStatusOneAndAMessage) {
  const Failure& f = GetParam();
  // This script passes on its own, since printing a missing element only reports it as absent.
  // Status 1 therefore comes from what the case changes.
  options_.scriptFile = script("wait 1\nprint ghost\n").string();
  // Runs after the default script is set, so a case can put its own scriptFile in place.
  f.set(options_, dir_);
  EXPECT_EQ(run(f.start ? f.start : showSymbol("Tiny")), 1);
  EXPECT_NE(stderr_.find(f.message), std::string::npos) << stderr_;
}

// In the last case the script itself passes; one error reported at the start is enough to turn the
// status into 1.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunFails,
    ::testing::Values(
        Failure{"a failed step",
                [](host::HostOptions& o, const fs::path& d) {
                  o.scriptFile = (d / "bad.script").string();
                  std::ofstream(o.scriptFile) << "# a tap on nothing\nwait 1\ntap ghost\n";
                },
                "bad.script, line 3: tap ghost: nothing named ghost is on the stage"},
        Failure{"a missing script",
                [](host::HostOptions& o, const fs::path& d) { o.scriptFile = (d / "none").string(); },
                "cannot read the script"},
        Failure{"a folder for a script",
                [](host::HostOptions& o, const fs::path& d) { o.scriptFile = d.string(); },
                "is a folder, not a file"},
        Failure{"assets that do not load",
                [](host::HostOptions& o, const fs::path& d) {
                  // Joins the good tiny.json in the same folder, so one bad file is enough to fail
                  // the load. The message gives the file and the path inside it.
                  std::ofstream(d / "assets" / "broken.json") << R"({"symbols": {"Broken": {"frames": 0}}})";
                  o.assetsDir = (d / "assets").string();
                },
                "broken.json: /symbols/Broken/frames: a symbol has at least 1 frame"},
        Failure{"a missing sounds folder",
                [](host::HostOptions& o, const fs::path& d) { o.soundsDir = (d / "no-sounds").string(); },
                "the sounds folder"},
        Failure{"a missing assets folder",
                [](host::HostOptions& o, const fs::path& d) { o.assetsDir = (d / "nowhere").string(); },
                "nowhere does not exist"},
        Failure{"a trace that cannot be written",
                [](host::HostOptions& o, const fs::path& d) {
                  // Neither "no" nor "such" exists in the scratch folder, so the trace file cannot
                  // be opened there.
                  o.traceFile = (d / "no" / "such" / "x.trace").string();
                },
                "cannot write the trace to"},
        Failure{"an unknown root symbol", [](host::HostOptions&, const fs::path&) {},
                "start: ", showSymbol("NoSuchSymbol_Quillaby")},
        Failure{"errors the game reported", [](host::HostOptions&, const fs::path&) {},
                "the game reported 1 error during the run",
                [](engine::Runtime& rt) { rt.reportError("a scene lost its kHit"); }}),
    headless_tests::caseName<Failure>);

}  // namespace
