// The comparison a playthrough is judged by: exact lines, and the first difference named.

#include "trace_compare.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "headless/case_name.hpp"
#include "support/scratch.hpp"

namespace {

using Lines = std::vector<std::string>;

// One row of the table. The report is compared whole, so the rows fix the message's wording,
// indents and line breaks as well as the line number it names.
struct CompareCase {
  const char* what;
  Lines expected;
  Lines actual;
  const char* report;  // "" when the two are the same
};

// Test names and failure messages name a case by its `what`.
void PrintTo(const CompareCase& c, std::ostream* os) {
  *os << c.what;
}

class TraceCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(TraceCompare, NamesTheFirstDifferingLine) {
  const CompareCase& c = GetParam();
  const auto difference = playthrough::firstDifference(c.expected, c.actual);
  // Made a std::string first, since comparing the const char* itself with "" would compare
  // addresses, not text.
  if (std::string(c.report).empty()) {
    // The streamed part is evaluated only when the expectation fails, and then the optional holds
    // a value to dereference.
    EXPECT_FALSE(difference) << *difference;
  } else {
    // ASSERT rather than EXPECT, so that an empty optional ends the test before the next line
    // dereferences it.
    ASSERT_TRUE(difference);
    EXPECT_EQ(*difference, c.report);
  }
}

// The three-line trace the rows start from: they alter a line, cut it short or add to it, so the
// line numbers in the reports count from these entries.
const Lines kRun = {"0 view Quillaby", "136 shell loading Quillaby.so", "137 music MUSIC_WELCOME play 0.42"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TraceCompare,
    ::testing::Values(CompareCase{"the same lines", kRun, kRun, ""},
                      CompareCase{"two empty traces", {}, {}, ""},
                      CompareCase{"a volume differs",
                                  kRun,
                                  {kRun[0], kRun[1], "137 music MUSIC_WELCOME play 0.6"},
                                  "line 3 differs\n  expected: 137 music MUSIC_WELCOME play 0.42\n"
                                  "  actual:   137 music MUSIC_WELCOME play 0.6"},
                      CompareCase{"only the tick differs",
                                  kRun,
                                  {kRun[0], "137 shell loading Quillaby.so", kRun[2]},
                                  "line 2 differs\n  expected: 136 shell loading Quillaby.so\n"
                                  "  actual:   137 shell loading Quillaby.so"},
                      CompareCase{"the first difference wins over later ones",
                                  kRun,
                                  {"1 view Quillaby", "x", "y"},
                                  "line 1 differs\n  expected: 0 view Quillaby\n  actual:   1 view Quillaby"},
                      CompareCase{"a trailing space counts",
                                  kRun,
                                  {kRun[0], kRun[1], kRun[2] + " "},
                                  "line 3 differs\n  expected: 137 music MUSIC_WELCOME play 0.42\n"
                                  "  actual:   137 music MUSIC_WELCOME play 0.42 "},
                      CompareCase{"the run ended early",
                                  kRun,
                                  {kRun[0]},
                                  "the run ended after line 1 of 3; line 2 is missing\n"
                                  "  expected: 136 shell loading Quillaby.so"},
                      CompareCase{
                          "nothing ran",
                          kRun,
                          {},
                          "the run ended after line 0 of 3; line 1 is missing\n  expected: 0 view Quillaby"},
                      CompareCase{"the run went on",
                                  kRun,
                                  {kRun[0], kRun[1], kRun[2], "140 error no recording"},
                                  "the run went on past the 3 expected lines; line 4 is extra\n"
                                  "  actual:   140 error no recording"}),
    headless_tests::caseName<CompareCase>);

// Trace files: what is written is read back as the same lines, and a file that is not there is
// an error naming it, not an empty trace that every run would differ from without saying why.
class TraceFiles : public ::testing::Test {
 protected:
  // Must stay declared before dir_: members are initialised in declaration order, and dir_ takes
  // its value from this one's path.
  test_support::ScratchDir scratch_{"trace-files"};
  const std::filesystem::path dir_ = scratch_.path();
};

TEST_F(TraceFiles, WrittenLinesReadBackTheSame) {
  // The empty entry must come back as a blank line of its own, and the quotes unchanged, since
  // writing escapes nothing.
  const Lines lines = {"0 view Quillaby", "", "12 echo \"quoted\" text"};
  playthrough::writeTraceFile(dir_ / "run.trace", lines);
  EXPECT_EQ(playthrough::readTraceFile(dir_ / "run.trace"), lines);
}

TEST_F(TraceFiles, ALastLineWithoutItsLineEndAndWindowsLineEndsReadAsLines) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read. The first line tests the removal of '\r'; the second ends at the end
  // of the file, where getline still delivers the text it has gathered.
  std::ofstream(dir_ / "crlf.trace") << "0 view Quillaby\r\n136 shell loading Quillaby.so";
  EXPECT_EQ(playthrough::readTraceFile(dir_ / "crlf.trace"),
            (Lines{"0 view Quillaby", "136 shell loading Quillaby.so"}));
}

TEST_F(TraceFiles, AMissingFileIsAnErrorNamingIt) {
  const auto missing = dir_ / "missing.trace";
  try {
    (void)playthrough::readTraceFile(missing);
    // Reached only when nothing was thrown; without it, a reader that returned an empty trace
    // would pass the test.
    FAIL() << "no error for a missing file";
  } catch (const std::runtime_error& e) {
    // Looks for the path alone, because the message also carries the system's own error text,
    // which can vary.
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
}

TEST_F(TraceFiles, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  // Opening an output stream creates a file but not its parent folder, so the write fails at the
  // open, before any line is put out.
  const auto inFolderMissing = dir_ / "no-such-folder" / "run.trace";
  try {
    playthrough::writeTraceFile(inFolderMissing, {"0 view Quillaby"});
    FAIL() << "no error for a file that cannot be written";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(inFolderMissing.string()), std::string::npos) << e.what();
  }
}

}  // namespace
