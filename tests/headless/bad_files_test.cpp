// Bad files as a careless or hostile hand leaves them, given to the runner and to the asset
// checker as programs: each gives a fault with the file, the JSON path and the reason, and a
// failing exit status, never a crash. And the runner's writes that fail end the run non-zero.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch.hpp"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  bool signalled = false;
  int status = -1;
  std::string output;  // standard output and error together
};

Outcome runCommand(const std::string& command) {
  Outcome out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.output.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  out.signalled = WIFSIGNALED(raw);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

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
    symbols += (i ? ", " : "") + ("\"S" + std::to_string(i)) + R"(": {"layers": [{"spans": [)" +
               (i + 1 < depth ? R"({"frames": 1, "symbol": "S)" + std::to_string(i + 1) + "\"}" : std::string()) +
               "]}]}";
  }
  return R"({"symbols": {)" + symbols + "}}";
}

std::vector<BadFile> badFiles() {
  return {
      {"a number too large for a double", R"({"drawings": {"d": {"items": [{"rect": [0, 0, 4, 1e400], "fill": "#fff"}]}}})",
       "/drawings/d/items/0/rect/3", "the number 1e400 is too large"},
      {"a key written twice", R"({"symbols": {"S": {}, "S": {"frames": 2}}})", "/symbols/S",
       "this key is written twice in the same object"},
      {"arrays nested past any file of ours",
       R"({"symbols": {"S": {"layers": )" + std::string(300, '[') + std::string(300, ']') + "}}}",
       "/symbols/S/layers" + [] {
         std::string p;
         for (int i = 0; i < 125; ++i) p += "/0";
         return p;
       }(),
       "nested deeper than 128 levels"},
      {"symbols nested 5,000 deep", chainOf(5000), "/symbols/S4935", "symbols nest more than 64 deep from here"},
      {"an arc to a point past any screen",
       R"({"drawings": {"d": {"items": [{"path": "M 0 0 A 44 44 0 0 1 0 1e200", "fill": "#fff"}]}}})",
       "/drawings/d/items/0/path", "bad path data: number 1e200 is outside -100000..100000"},
      {"a coordinate past any screen", R"({"drawings": {"d": {"items": [{"rect": [2.6e87, 0, 4, 4], "fill": "#fff"}]}}})",
       "/drawings/d/items/0/rect/0", "must be between -100000 and 100000, found 2.6e+87"},
      {"a radius past any screen",
       R"({"drawings": {"d": {"items": [{"rect": [0, 0, 4, 4], "radius": 1e308, "fill": "#fff"}]}}})",
       "/drawings/d/items/0/radius", "must be between 0 and 100000, found 1e+308"},
      {"a file that never ends", "", "", "the file is larger than 32 MB, the most this kind of file may hold",
       "/dev/zero"},
      {"text that is not JSON", R"({"symbols": {"S": )", "/symbols/S", "not valid JSON"},
      {"a frame count past any timeline", R"({"symbols": {"S": {"frames": 2147483647}}})", "/symbols/S/frames",
       "a symbol has at most 100000 frames, found 2147483647"},
      {"a picture saved under the art's name", std::string("\0PNG\r\n", 6) + std::string(16 << 10, '\x7f'), "",
       "not a text file: byte 0 at offset 0"},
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

  test_support::ScratchDir scratch_{"bad-files"};
  const fs::path dir_ = scratch_.path();
};

TEST_F(BadFiles, TheRunnerAndTheCheckerNameTheFileThePathAndTheReason) {
  int row = 0;
  for (const auto& c : badFiles()) {
    SCOPED_TRACE(c.what);
    const fs::path file = write("bad" + std::to_string(row++) + ".json", c);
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
  EXPECT_NE(o.output.find("Welcome_Quillaby (a class without a symbol): the class is registered, but the art has no "
                          "symbol of that name"),
            std::string::npos)
      << o.output;
}

TEST_F(BadFiles, AWriteThatFailsEndsTheRunWithTheReason) {
  fs::create_symlink("/dev/full", dir_ / "full.wav");
  std::ofstream(dir_ / "run.script") << "echo hello\nwait 5\necho again\n";
  const std::string run = std::string(QUILLABY_RUNNER) + " --headless --root DemoScene --assets " +
                          QUILLABY_ASSETS_DIR + " --script " + (dir_ / "run.script").string();
  struct Case {
    std::string args;
    std::string message;
  };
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
  EXPECT_TRUE(fs::is_symlink(dir_ / "full.wav")) << "the device is written, not replaced";
}

}  // namespace
