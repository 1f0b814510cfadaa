// The quillaby command line: every flag, and every way to get it wrong.

#include "headless/command_line.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/case_names.hpp"

using host::CommandLine;
using host::parseCommandLine;
using host::UsageError;

namespace {

// A case named by its arguments: {"--seed", "7"} -> __seed_7.
template <class Case>
std::string argsName(const ::testing::TestParamInfo<Case>& info) {
  // Joins the arguments with single spaces, then lets caseName turn the result into characters
  // gtest accepts in a test name. Two rows with equal arguments would get equal names, which gtest
  // refuses when it registers the suite.
  std::string words;
  for (const auto& a : info.param.args) words += (words.empty() ? "" : " ") + a;
  // The row for an empty command line has no words, and gtest does not accept an empty name.
  return words.empty() ? "no_arguments" : test_support::caseName(words);
}

// Pairs a command line with a function that inspects the parse result, so a row asserts just the
// fields it is about and leaves the others open.
struct Accepted {
  std::vector<std::string> args;
  std::function<void(const CommandLine&)> check;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Accepted.
// Without it a failure would show the row as raw bytes.
void PrintTo(const Accepted& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.args);
}

class AcceptsArguments : public ::testing::TestWithParam<Accepted> {};

// A UsageError from the parser is not caught here; gtest turns it into a failure of the row.
TEST_P(AcceptsArguments, Options) {
  const auto& a = GetParam();
  a.check(parseCommandLine(a.args));
}

// Help outranks the rule that host options need --headless: {"--script", "x", "--help"} parses
// with help set, while {"--script", "demo.script"} is refused in the table below.
INSTANTIATE_TEST_SUITE_P(
    Flags, AcceptsArguments,
    ::testing::Values(
        Accepted{{},
                 [](const CommandLine& c) {
                   EXPECT_FALSE(c.headless);
                   EXPECT_FALSE(c.help);
                   EXPECT_EQ(c.options.seed, 1u);
                   EXPECT_EQ(c.options.rootSymbol, "");
                 }},
        Accepted{{"--headless", "--seed", "42", "--script", "-", "--trace", "out.trace", "--audio-out",
                  "mix.wav", "--root", "DemoScene", "--ticks", "100", "--assets", "/a", "--sounds", "/s"},
                 [](const CommandLine& c) {
                   EXPECT_TRUE(c.headless);
                   EXPECT_EQ(c.options.seed, 42u);
                   // A lone dash counts as a value although it starts like an option; "--seed
                   // --headless" is refused for lacking one.
                   EXPECT_EQ(c.options.scriptFile, "-");
                   EXPECT_EQ(c.options.traceFile, "out.trace");
                   EXPECT_EQ(c.options.audioOut, "mix.wav");
                   EXPECT_EQ(c.options.rootSymbol, "DemoScene");
                   EXPECT_EQ(c.options.maxTicks, 100);
                   EXPECT_EQ(c.options.assetsDir, "/a");
                   EXPECT_EQ(c.options.soundsDir, "/s");
                 }},
        Accepted{{"--headless", "--seed=18446744073709551615", "--trace=-"},
                 [](const CommandLine& c) {
                   // 2^64 - 1, the largest 64-bit seed, has to come through without wrapping;
                   // 99999999999999999999 in the refused table is past it. This row also covers
                   // the --flag=value spelling.
                   EXPECT_EQ(c.options.seed, 18446744073709551615u);
                   EXPECT_EQ(c.options.traceFile, "-");
                 }},
        Accepted{{"--headless"},
                 [](const CommandLine& c) {
                   EXPECT_EQ(c.options.screenWidth, 800);
                   EXPECT_EQ(c.options.screenHeight, 480);
                 }},
        Accepted{{"--headless", "--screen", "1024x768"},
                 [](const CommandLine& c) {
                   EXPECT_EQ(c.options.screenWidth, 1024);
                   EXPECT_EQ(c.options.screenHeight, 768);
                 }},
        Accepted{{"--seed", "7", "--root", "Welcome_Quillaby"},
                 [](const CommandLine& c) {
                   // --seed and --root work without --headless, unlike --script, --ticks and
                   // --screen.
                   EXPECT_FALSE(c.headless);
                   EXPECT_EQ(c.options.seed, 7u);
                 }},
        Accepted{{"--script", "x", "--help"}, [](const CommandLine& c) { EXPECT_TRUE(c.help); }},
        Accepted{{"-h"}, [](const CommandLine& c) { EXPECT_TRUE(c.help); }}),
    argsName<Accepted>);

struct Refused {
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const Refused& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.args) << " refused: " << c.message;
}

class RefusesArguments : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusesArguments, WithMessage) {
  const auto& r = GetParam();
  // FAIL records the failure and returns, so reaching it means the parser threw nothing. An
  // exception of another type passes the handler and fails the test too.
  try {
    parseCommandLine(r.args);
    FAIL() << "accepted";
  } catch (const UsageError& e) {
    EXPECT_EQ(std::string(e.what()), r.message);
  }
}

// A flag at the end, a flag followed by another flag and nothing after the = are one fault, "needs
// a value". "-1" does count as a value and fails as a number instead. A size needs two positive
// numbers, so 0x600 is refused like the bare 1024.
INSTANTIATE_TEST_SUITE_P(
    Flags, RefusesArguments,
    ::testing::Values(
        Refused{{"--headles"}, "unknown option '--headles' (see --help)"},
        Refused{{"headless"}, "unknown option 'headless' (see --help)"},
        Refused{{"--seed"}, "--seed needs a value"},
        Refused{{"--seed", "--headless"}, "--seed needs a value"},
        Refused{{"--seed="}, "--seed needs a value"},
        Refused{{"--seed", "-1"}, "--seed: '-1' is not a whole number of 0 or more"},
        Refused{{"--seed", "12x"}, "--seed: '12x' is not a whole number of 0 or more"},
        Refused{{"--seed", "99999999999999999999"},
                "--seed: '99999999999999999999' is not a whole number of 0 or more"},
        Refused{{"--headless", "--ticks", "1.5"}, "--ticks: '1.5' is not a whole number of 0 or more"},
        Refused{{"--headless", "--audio-out", "mix.mp3"}, "--audio-out: 'mix.mp3' is not a .wav file name"},
        Refused{{"--headless=yes"}, "--headless takes no value"},
        Refused{{"--script", "demo.script"}, "--script is an option of the headless host; add --headless"},
        Refused{{"--ticks", "5"}, "--ticks is an option of the headless host; add --headless"},
        Refused{{"--screen", "1024x768"}, "--screen is an option of the headless host; add --headless"},
        Refused{{"--headless", "--screen", "1024"}, "--screen: '1024' is not a size such as 800x600"},
        Refused{{"--headless", "--screen", "0x600"}, "--screen: '0x600' is not a size such as 800x600"},
        Refused{{"--headless", "--screen", "800x-600"}, "--screen: '800x-600' is not a size such as 800x600"},
        Refused{{"--headless", "--screen=x"}, "--screen: 'x' is not a size such as 800x600"}),
    argsName<Refused>);

TEST(Usage, NamesEveryFlagAndCommand) {
  const std::string& text = host::usageText();
  for (const char* word :
       {"--headless", "--seed", "--script", "--trace", "--audio-out", "--root", "--ticks", "--assets",
        "--sounds", "--screen", "--help", "waitfor PATH [LABEL] [N]", "screenshot FILE.png"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

// The README's usage block is the first lines of --help, word for word.
TEST(Usage, TheReadmesUsageBlockIsTheOneOfHelp) {
  std::ifstream in(QUILLABY_README);
  ASSERT_TRUE(in) << QUILLABY_README;
  // The extra parentheses around the first iterator keep this a variable; without them the line
  // would declare a function.
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string& text = host::usageText();
  // Cuts at the first blank line, and the + 1 keeps the newline that ends the last usage line.
  // With no blank line, npos + 1 wraps to 0, usage is empty and the next assertion stops the test.
  const std::string usage = text.substr(0, text.find("\n\n") + 1);
  ASSERT_EQ(usage.rfind("usage: quillaby", 0), 0u) << usage;
  // The fences are part of the search, so the README's block may hold nothing before or after the
  // usage lines.
  EXPECT_NE(readme.find("```\n" + usage + "```\n"), std::string::npos) << "the README lacks\n" << usage;
}

}  // namespace
