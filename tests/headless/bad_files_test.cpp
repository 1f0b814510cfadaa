// Bad files as a careless or hostile hand leaves them, given to the runner and to the asset
// checker as programs: each gives a fault with the file, the JSON path and the reason, and a
// failing exit status, never a crash. And the runner's writes that fail end the run non-zero.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/json_text.hpp"
#include "headless/case_name.hpp"
#include "support/scratch.hpp"

namespace {

namespace fs = std::filesystem;

// How a finished command is judged. status keeps -1 when the command could not be started or did
// not exit by itself, so a test that wants 1 fails in both cases.
struct Outcome {
  bool signalled = false;
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs the command through the shell, so the caller must quote whatever the shell would split or
// expand. The redirection joins both streams into one text, since a fault may be printed on
// either.
Outcome runCommand(const std::string& command) {
  Outcome out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  // Reads to the end before pclose waits: a program with more output than the pipe holds would
  // otherwise block. Appending by length keeps zero bytes in the output.
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.output.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  // If the shell stays as the parent, a crash of the program comes back as exit status 128 plus
  // the signal number rather than as a signal. The tests therefore check for status 1 as well as
  // for signalled.
  out.signalled = WIFSIGNALED(raw);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// One row of the table: what goes into the file and the fault expected for it. An empty jsonPath
// means the fault names the file and the reason alone.
struct BadFile {
  const char* what;
  std::string text;  // written to the file; empty: the file is a link to `linkTo`
  std::string jsonPath;
  std::string reason;
  const char* linkTo = "";
};

std::string chainOf(int depth) {
  std::string symbols;
  for (int i = 0; i < depth; ++i) {
    symbols +=
        (i ? ", " : "") + ("\"S" + std::to_string(i)) + R"(": {"layers": [{"spans": [)" +
        (i + 1 < depth ? R"({"frames": 1, "symbol": "S)" + std::to_string(i + 1) + "\"}" : std::string()) +
        "]}]}";
  }
  return R"({"symbols": {)" + symbols + "}}";
}

std::vector<BadFile> badFiles() {
  return {
      {"a number too large for a double",
       R"({"drawings": {"d": {"items": [{"rect": [0, 0, 4, 1e400], "fill": "#fff"}]}}})",
       "/drawings/d/items/0/rect/3", "the number 1e400 is too large"},
      {"a key written twice", R"({"symbols": {"S": {}, "S": {"frames": 2}}})", "/symbols/S",
       "this key is written twice in the same object"},
      {"arrays nested past any file of ours",
       R"({"symbols": {"S": {"layers": )" + std::string(300, '[') + std::string(300, ']') + "}}}",
       "/symbols/S/layers" +
           [] {
             std::string p;
             for (int i = 0; i < 125; ++i) p += "/0";
             return p;
           }(),
       "nested deeper than 128 levels"},
      {"symbols nested 5,000 deep", chainOf(5000), "/symbols/S4935",
       "symbols nest more than 64 deep from here"},
      {"an arc to a point past any screen",
       R"({"drawings": {"d": {"items": [{"path": "M 0 0 A 44 44 0 0 1 0 1e200", "fill": "#fff"}]}}})",
       "/drawings/d/items/0/path", "bad path data: number 1e200 is outside -100000..100000"},
      {"a coordinate past any screen",
       R"({"drawings": {"d": {"items": [{"rect": [2.6e87, 0, 4, 4], "fill": "#fff"}]}}})",
       "/drawings/d/items/0/rect/0", "must be between -100000 and 100000, found 2.6e+87"},
      {"a radius past any screen",
       R"({"drawings": {"d": {"items": [{"rect": [0, 0, 4, 4], "radius": 1e308, "fill": "#fff"}]}}})",
       "/drawings/d/items/0/radius", "must be between 0 and 100000, found 1e+308"},
      {"a file that never ends", "", "", "the file is larger than 32 MB, the most this kind of file may hold",
       "/dev/zero"},
      {"text that is not JSON", R"({"symbols": {"S": )", "/symbols/S", "not valid JSON"},
      {"a frame count past any timeline", R"({"symbols": {"S": {"frames": 2147483647}}})",
       "/symbols/S/frames", "a symbol has at most 100000 frames, found 2147483647"},
      {"a picture saved under the art's name", std::string("\0PNG\r\n", 6) + std::string(16 << 10, '\x7f'),
       "", "not a text file: byte 0 at offset 0"},
  };
}

class BadFiles : public ::testing::Test {
 protected:
  fs::path write(const std::string& name, const BadFile& c) {
    const fs::path file = dir_ / name;
    if (c.text.empty())
      fs::create_symlink(c.linkTo, file);
    else
      std::ofstream(file, std::ios::binary) << c.text;
    return file;
  }

  // Must stay above dir_, which is initialised from it: members are built in the order they are
  // declared.
  test_support::ScratchDir scratch_{"bad-files"};
  const fs::path dir_ = scratch_.path();
};

TEST_F(BadFiles, TheRunnerAndTheCheckerNameTheFileThePathAndTheReason) {
  int row = 0;
  for (const auto& c : badFiles()) {
    SCOPED_TRACE(c.what);
    const fs::path file = write("bad" + std::to_string(row++) + ".json", c);
    // For the first row this ends in "bad0.json: /drawings/d/items/0/rect/3: the number 1e400 is
    // too large". It is searched for as a part of the output, so text before or after it does not
    // matter.
    const std::string fault = file.string() + (c.jsonPath.empty() ? "" : ": " + c.jsonPath) + ": " + c.reason;
    for (const std::string& command :
         {std::string(QUILLABY_RUNNER) + " --headless --root DemoScene --ticks 1 --assets " + file.string(),
          std::string(QUILLABY_CHECKER) + " " + file.string()}) {
      SCOPED_TRACE(command);
      const Outcome o = runCommand(command);
      EXPECT_FALSE(o.signalled) << o.output;
      EXPECT_EQ(o.status, 1) << o.output;
      EXPECT_NE(o.output.find(fault), std::string::npos) << "wanted " << fault << "\ngot\n" << o.output;
    }
  }
}

TEST_F(BadFiles, TheCheckerFindsAScreenWhoseArtIsGone) {
  // The whole art but the menus: the title screen's class is there, its buttons are not.
  fs::copy(QUILLABY_ASSETS_DIR, dir_ / "assets", fs::copy_options::recursive);
  fs::remove(dir_ / "assets" / "game" / "menus.json");
  const Outcome o = runCommand(std::string(QUILLABY_CHECKER) + " " + (dir_ / "assets").string());
  EXPECT_FALSE(o.signalled) << o.output;
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find(
                "Welcome_Quillaby (a class without a symbol): the class is registered, but the art has no "
                "symbol of that name"),
            std::string::npos)
      << o.output;
}

// The whole game on a copy of the art with one piece gone or spoilt: a scene's symbol taken out
// of its file, a file deleted, a file replaced by binary bytes. Each is said once, when the game
// starts, naming the file or the symbol, and the run ends with exit 1; where the child can reach
// the scene from its level's card, Start leaves the card standing, never an empty stage.
struct SpoiltArt {
  const char* what;
  std::string file;     // below assets/
  std::string symbol;   // taken out of the file; "" to delete the file, "binary" to overwrite it
  std::string message;  // said once; "{dir}" stands for the copy's folder
  int card = 0;         // a level whose card's Start builds the scene (0: none)
};

void PrintTo(const SpoiltArt& c, std::ostream* os) {
  *os << c.what;
}

std::string missingSymbol(const std::string& name) {
  return name + ": the class is registered, but no file of the art in {dir} has a symbol of that name";
}

std::vector<SpoiltArt> spoiltArt() {
  const std::string l1 = "levels/level1/", l2 = "levels/level2/", l3 = "levels/level3/",
                    l4 = "levels/level4/";
  return {
      {"the classroom", l1 + "classroom.json", "Step1_Quillaby", missingSymbol("Step1_Quillaby"), 1},
      {"the professions", l1 + "professions.json", "Step2_Quillaby", missingSymbol("Step2_Quillaby")},
      {"the sunrise", l2 + "sunrise.json", "Step3_Quillaby", missingSymbol("Step3_Quillaby"), 2},
      {"the party room", l2 + "partyroom.json", "Step4_Quillaby", missingSymbol("Step4_Quillaby")},
      {"the flower card", l2 + "flowercard.json", "Step5_Quillaby", missingSymbol("Step5_Quillaby")},
      {"the celebration", l3 + "celebration.json", "Step6_Quillaby", missingSymbol("Step6_Quillaby"), 3},
      {"the band game", l3 + "bands.json", "Step7_Quillaby", missingSymbol("Step7_Quillaby")},
      {"the bus trip", l4 + "bus.json", "Step8_Quillaby", missingSymbol("Step8_Quillaby"), 4},
      {"the carnival ride", l4 + "ride.json", "Step9_Quillaby", missingSymbol("Step9_Quillaby")},
      {"the food stall", l4 + "stall.json", "Step10_Quillaby", missingSymbol("Step10_Quillaby")},
      {"the flower card file deleted", l2 + "flowercard.json", "", missingSymbol("Step5_Quillaby")},
      {"the celebration file made binary", l3 + "celebration.json", "binary",
       "{dir}/" + l3 + "celebration.json: not a text file: byte 0 at offset 0"},
  };
}

class SpoiltArtRun : public ::testing::TestWithParam<SpoiltArt> {
 protected:
  test_support::ScratchDir scratch_{"spoilt-art"};
};

TEST_P(SpoiltArtRun, SaysWhatIsMissingAtStartAndNeverLeavesAnEmptyStage) {
  const SpoiltArt& c = GetParam();
  const fs::path dir = scratch_.path() / "assets";
  fs::copy(QUILLABY_ASSETS_DIR, dir, fs::copy_options::recursive);
  const fs::path file = dir / c.file;
  if (c.symbol.empty()) {
    fs::remove(file);
  } else if (c.symbol == "binary") {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << std::string("\0\x89PNG\r\n", 7) << std::string(16 << 10, '\x01');
  } else {
    std::vector<engine::JsonFault> faults;
    std::string text;
    ASSERT_EQ(engine::readWholeFile(file, engine::kAssetFileLimit, text), "");
    nlohmann::json art = engine::parseJsonText(text, faults);
    ASSERT_TRUE(faults.empty());
    ASSERT_EQ(art["symbols"].erase(c.symbol), 1u) << c.symbol << " is in " << c.file;
    std::ofstream(file, std::ios::trunc) << art.dump(1);
  }
  // The preloader's start button, armed after 136 ticks, loads the game module; then the level's
  // card, when the row has one, and its Start.
  std::string script = "wait 136\ntap start2\nwait 2\n";
  if (c.card)
    script +=
        "expect btnStart visible\ntap btnStart\nwait 2\nexpect btnStart visible\nexpect btnPause absent\n";
  std::ofstream(scratch_.path() / "run.script") << script;
  const std::string command = (c.card ? "QUILLABY_CARD=" + std::to_string(c.card) + " " : std::string()) +
                              QUILLABY_RUNNER + " --headless --assets " + dir.string() + " --script " +
                              (scratch_.path() / "run.script").string() + " --trace /dev/null";
  const Outcome o = runCommand(command);
  EXPECT_FALSE(o.signalled) << o.output;
  EXPECT_EQ(o.status, 1) << o.output;
  std::string message = c.message;
  message.replace(message.find("{dir}"), 5, dir.string());
  const auto first = o.output.find(message);
  ASSERT_NE(first, std::string::npos) << "wanted " << message << "\ngot\n" << o.output;
  EXPECT_EQ(o.output.find(message, first + 1), std::string::npos) << "said once\n" << o.output;
  EXPECT_EQ(o.output.find("run.script, line"), std::string::npos) << "every step of the script holds\n"
                                                                  << o.output;
  EXPECT_EQ(o.output.find("no element"), std::string::npos) << "nothing is built without its art\n"
                                                            << o.output;
}

INSTANTIATE_TEST_SUITE_P(Pieces, SpoiltArtRun, ::testing::ValuesIn(spoiltArt()),
                         headless_tests::caseName<SpoiltArt>);

TEST_F(BadFiles, AWriteThatFailsEndsTheRunWithTheReason) {
  // /dev/full opens normally and refuses each write with "No space left on device". The link gives
  // it a .wav name inside the scratch directory.
  fs::create_symlink("/dev/full", dir_ / "full.wav");
  std::ofstream(dir_ / "run.script") << "echo hello\nwait 5\necho again\n";
  const std::string run = std::string(QUILLABY_RUNNER) + " --headless --root DemoScene --assets " +
                          QUILLABY_ASSETS_DIR + " --script " + (dir_ / "run.script").string();
  struct Case {
    std::string args;
    std::string message;
  };
  // Small output may sit in a buffer until it is flushed or closed, so these cases also need
  // errors at that late point to reach the exit status.
  for (const Case& c : {Case{"--trace /dev/full", "the trace cannot be written: No space left on device"},
                        Case{"--audio-out " + (dir_ / "full.wav").string(),
                             "quillaby: audio out: " + (dir_ / "full.wav").string() +
                                 ": write error (No space left on device)"}}) {
    SCOPED_TRACE(c.args);
    const Outcome o = runCommand(run + " " + c.args);
    EXPECT_FALSE(o.signalled) << o.output;
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << o.output;
  }
  // A writer that made a new file and renamed it over the target would leave a regular file here
  // instead of the link.
  EXPECT_TRUE(fs::is_symlink(dir_ / "full.wav")) << "the device is written, not replaced";
}

}  // namespace
