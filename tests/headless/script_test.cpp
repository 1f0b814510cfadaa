// The script language on its own: what each line parses to, and how a bad line is refused.

#include "headless/script.hpp"

#include <gtest/gtest.h>

#include "support/case_names.hpp"

using host::Expectation;
using host::parseScriptLine;
using host::ScriptCommand;
using host::StepError;
using Op = ScriptCommand::Op;

namespace {

// A case named by its script line: "tap btnPlay" -> line_tap_btnPlay.
template <class Case>
std::string lineName(const ::testing::TestParamInfo<Case>& info) {
  // The template takes any case struct with a `line` member, so all three tables share it. gtest
  // accepts only unique names of letters, digits and underscores within a suite, and script lines
  // hold spaces, dots and quotes, so the raw line goes through caseName.
  return test_support::caseName(std::string("line_") + info.param.line);
}

// Rows fill this by position and leave out trailing fields. A left-out field is still checked
// against its default, so a new field belongs at the end, where it cannot shift the values of
// existing rows.
struct Parsed {
  const char* line;
  Op op;
  std::string path = "";
  std::string label = "";
  double x = 0, y = 0;
  int ticks = 0;
  std::string file = "";
  std::string text = "";
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Parsed.
// PrintToString quotes and escapes the line, which keeps tabs and a trailing carriage return
// readable in a failure report.
void PrintTo(const Parsed& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.line);
}

class ParsesTo : public ::testing::TestWithParam<Parsed> {};

// Every field is compared for every command, so a parser that fills a field the command does not
// use fails here too.
TEST_P(ParsesTo, Command) {
  const Parsed& p = GetParam();
  const ScriptCommand c = parseScriptLine(p.line);
  EXPECT_EQ(c.op, p.op);
  EXPECT_EQ(c.path, p.path);
  EXPECT_EQ(c.label, p.label);
  EXPECT_DOUBLE_EQ(c.x, p.x);
  EXPECT_DOUBLE_EQ(c.y, p.y);
  EXPECT_EQ(c.ticks, p.ticks);
  EXPECT_EQ(c.file, p.file);
  EXPECT_EQ(c.text, p.text);
}

// In waitfor a lone number is the tick count, not a label: "waitfor levelUp 40" gives an empty
// label and 40 ticks, while "waitfor levelUp end" keeps the default ticks. Echo joins its words
// with single spaces, so "ready   to go" becomes "ready to go". The row ending in \r expects a
// path without it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsesTo,
    ::testing::Values(Parsed{"", Op::None}, Parsed{"   \t ", Op::None}, Parsed{"# tap btnPlay", Op::None},
                      Parsed{"   # indented comment", Op::None},
                      Parsed{"tap levelUp.scoreBox.btnNext", Op::Tap, "levelUp.scoreBox.btnNext"},
                      Parsed{"  tap   btnPlay   # the big button\r", Op::Tap, "btnPlay"},
                      Parsed{"tapat 400 240.5", Op::TapAt, "", "", 400, 240.5},
                      Parsed{"down -3 1e2", Op::Down, "", "", -3, 100}, Parsed{"up 0 0", Op::Up},
                      Parsed{"move 12 34", Op::Move, "", "", 12, 34},
                      Parsed{"wait 25", Op::Wait, "", "", 0, 0, 25}, Parsed{"wait 0", Op::Wait},
                      Parsed{"waitfor levelUp", Op::WaitFor, "levelUp", "", 0, 0, host::kDefaultWaitForTicks},
                      Parsed{"waitfor levelUp end", Op::WaitFor, "levelUp", "end", 0, 0,
                             host::kDefaultWaitForTicks},
                      Parsed{"waitfor levelUp 40", Op::WaitFor, "levelUp", "", 0, 0, 40},
                      Parsed{"waitfor levelUp end 40", Op::WaitFor, "levelUp", "end", 0, 0, 40},
                      Parsed{"key back", Op::KeyBack}, Parsed{"deactivate", Op::Deactivate},
                      Parsed{"activate", Op::Activate}, Parsed{"print scoreText", Op::Print, "scoreText"},
                      Parsed{"tree", Op::Tree}, Parsed{"tree levelUp.scoreBox", Op::Tree, "levelUp.scoreBox"},
                      Parsed{"screenshot out/shot.png", Op::Screenshot, "", "", 0, 0, 0, "out/shot.png"},
                      Parsed{"echo  ready   to go", Op::Echo, "", "", 0, 0, 0, "", "ready to go"},
                      Parsed{"echo", Op::Echo}),
    lineName<Parsed>);

struct Refused {
  const char* line;
  const char* message;  // a part of the message
};

void PrintTo(const Refused& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.line) << " refused: " << c.message;
}

class Refuses : public ::testing::TestWithParam<Refused> {};

// An exception of another type is not caught below; it reaches gtest, which fails the case.
TEST_P(Refuses, WithMessage) {
  const Refused& r = GetParam();
  try {
    parseScriptLine(r.line);
    // Reached only when the parser returns normally. FAIL records the failure and returns from the
    // test body; the catch block does not run.
    FAIL() << "accepted: " << r.line;
  } catch (const StepError& e) {
    // A substring match lets rows quote just the telling part, such as "is not a path", and leave
    // the rest of the wording free.
    EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
  }
}

// Columns count from 1: in `print "open` the quote follows five letters and a space, hence column
// 7. Command names are case-sensitive, "nan" is no coordinate, and frame numbers start above 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, Refuses,
    ::testing::Values(
        Refused{"tpa btnPlay", "unknown command 'tpa' (the commands: tap, tapat,"},
        Refused{"TAP btnPlay", "unknown command 'TAP'"},
        Refused{"tap", "tap: needs an argument (usage: tap PATH)"}, Refused{"tap a b", "tap: unexpected 'b'"},
        Refused{"tap levelUp..btnNext", "'levelUp..btnNext' is not a path of element names"},
        Refused{"tap .btnNext", "is not a path"}, Refused{"tap btnNext.", "is not a path"},
        Refused{"tapat 400", "tapat: needs two numbers, X and Y"},
        Refused{"down 1 2 3", "down: needs two numbers"}, Refused{"move x 3", "move: X 'x' is not a number"},
        Refused{"up 3 4px", "up: Y '4px' is not a number"}, Refused{"tapat nan 1", "X 'nan' is not a number"},
        Refused{"wait", "wait: needs an argument"}, Refused{"wait -1", "'-1' is not a number of ticks"},
        Refused{"wait 2.5", "'2.5' is not a number of ticks"},
        Refused{"waitfor", "waitfor: needs an argument"},
        Refused{"waitfor a end x", "waitfor: 'x' is not a number of ticks"},
        Refused{"waitfor a end 3 4", "waitfor: unexpected '4'"}, Refused{"key", "key: needs an argument"},
        Refused{"tree a b", "tree: unexpected 'b'"},
        Refused{"key home", "unknown key 'home' (the keys: back)"},
        Refused{"deactivate now", "deactivate: takes no arguments"},
        Refused{"screenshot shot.jpg", "'shot.jpg' is not a .png file name"},
        Refused{"screenshot", "screenshot: needs an argument"},
        Refused{"expect levelUp", "expect: needs more arguments"},
        Refused{"expect levelUp frame", "'frame' needs a value"},
        Refused{"expect levelUp frame 0", "frame '0' is not a frame number"},
        Refused{"expect levelUp colour red", "'colour' is not something to expect"},
        Refused{"print \"open", "the quote opened at column 7 is not closed"},
        Refused{"print \"a\"b", "a quoted text must end its word"}),
    lineName<Refused>);

// There is no path field because each row addresses levelUp, which the test checks as a constant.
struct Expected {
  const char* line;
  Expectation::What what;
  std::string value = "";
  int frame = 0;
};

void PrintTo(const Expected& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.line);
}

class ExpectsWhat : public ::testing::TestWithParam<Expected> {};

TEST_P(ExpectsWhat, Parsed) {
  const Expected& e = GetParam();
  const ScriptCommand c = parseScriptLine(e.line);
  // The expect part is only worth reading for this op, so a mismatch stops the test here.
  ASSERT_EQ(c.op, Op::Expect);
  EXPECT_EQ(c.path, "levelUp");
  EXPECT_EQ(c.expect.what, e.what);
  EXPECT_EQ(c.expect.value, e.value);
  EXPECT_EQ(c.expect.frame, e.frame);
}

using W = Expectation::What;
// A bare word such as "end" is a label, but "hidden" alone is a state, so a label of that name
// needs the keyword `label`. In quoted text, \" stands for a quote, and "" is a valid empty value.
INSTANTIATE_TEST_SUITE_P(Lines, ExpectsWhat,
                         ::testing::Values(Expected{"expect levelUp end", W::Label, "end"},
                                           Expected{"expect levelUp label hidden", W::Label, "hidden"},
                                           Expected{"expect levelUp frame 12", W::Frame, "", 12},
                                           Expected{"expect levelUp text \"1 400 \\\"pts\\\"\"", W::Text,
                                                    "1 400 \"pts\""},
                                           Expected{"expect levelUp text \"\"", W::Text, ""},
                                           Expected{"expect levelUp visible", W::Visible},
                                           Expected{"expect levelUp hidden", W::Hidden},
                                           Expected{"expect levelUp absent", W::Absent},
                                           Expected{"expect levelUp playing", W::Playing},
                                           Expected{"expect levelUp stopped", W::Stopped}),
                         lineName<Expected>);

TEST(QuoteForTrace, KeepsATextOnOneLine) {
  // Quotes and backslashes gain a backslash, while the newline and tab become the two-character
  // forms \n and \t, so the result holds no real line break.
  EXPECT_EQ(host::quoteForTrace("say \"hi\"\\\n\tend"), "\"say \\\"hi\\\"\\\\\\n\\tend\"");
  EXPECT_EQ(host::quoteForTrace(""), "\"\"");
}

}  // namespace
