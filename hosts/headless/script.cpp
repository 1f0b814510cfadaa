/*
 * Turns one line of script text at a time into a checked ScriptCommand. The line is cut into
 * words, the first word is looked up in a constant table, and the branch for that command checks
 * the remaining words before it fills the fields it uses. That table also supplies the usage text
 * for errors and the command summary, so parser and messages share one list. Nothing here runs a
 * command: a malformed line leaves as a StepError, and only the form of the arguments is checked.
 * The trace quoting at the end works the other way, from text to one printable line.
 */
#include "headless/script.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/files.hpp"

namespace host {

namespace {

struct CommandInfo {
  const char* name;
  ScriptCommand::Op op;
  const char* usage;
};

// Row order is the order in the summary and in the unknown-command message. A new row also needs
// its own case in parseScriptLine, or its arguments go unchecked.
const CommandInfo kCommands[] = {
    {"tap", ScriptCommand::Op::Tap, "tap PATH"},
    {"tapat", ScriptCommand::Op::TapAt, "tapat X Y"},
    {"down", ScriptCommand::Op::Down, "down X Y"},
    {"up", ScriptCommand::Op::Up, "up X Y"},
    {"move", ScriptCommand::Op::Move, "move X Y"},
    {"wait", ScriptCommand::Op::Wait, "wait N"},
    {"waitfor", ScriptCommand::Op::WaitFor, "waitfor PATH [LABEL] [N]"},
    {"key", ScriptCommand::Op::KeyBack, "key back"},
    {"deactivate", ScriptCommand::Op::Deactivate, "deactivate"},
    {"activate", ScriptCommand::Op::Activate, "activate"},
    {"print", ScriptCommand::Op::Print, "print PATH"},
    {"tree", ScriptCommand::Op::Tree, "tree [PATH]"},
    {"screenshot", ScriptCommand::Op::Screenshot, "screenshot FILE.png"},
    {"expect", ScriptCommand::Op::Expect,
     "expect PATH (LABEL | label L | frame N | text \"T\" | visible | hidden | absent | playing | stopped)"},
    {"echo", ScriptCommand::Op::Echo, "echo TEXT"},
};

// A word of the script quoted in a message: control bytes escaped, a long one cut.
std::string quoted(const std::string& word) {
  std::string out = "'";  // appended: GCC 12 warns falsely (-Wrestrict) on "'" + ... at -O2
  out += engine::printable(word, 60);
  out += "'";
  return out;
}

// Never returns, so callers need no return after it. A bare `wait` gives "wait: needs an argument
// (usage: wait N)".
[[noreturn]] void fail(const CommandInfo& c, const std::string& what) {
  throw StepError(std::string(c.name) + ": " + what + " (usage: " + c.usage + ")");
}

// The whole word must be used up: "12x", "+5" and a value too large for an int all fail. After a
// failure `out` may still have been written (12 for "12x"), so only the result tells whether to
// use it.
bool parseWhole(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// The empty word is refused first because strtod would stop at its start, which is also its end,
// and so pass as 0. The finite check turns away "inf" and "nan", which strtod accepts.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

void needCount(const CommandInfo& c, const std::vector<std::string>& args, std::size_t least,
               std::size_t most) {
  if (args.size() < least) fail(c, least == 1 ? "needs an argument" : "needs more arguments");
  if (args.size() > most) fail(c, most == 0 ? "takes no arguments" : "unexpected " + quoted(args[most]));
}

int tickCount(const CommandInfo& c, const std::string& s) {
  int n = 0;
  if (!parseWhole(s, n) || n < 0)
    fail(c, quoted(s) + " is not a number of ticks (a whole number, 0 or more)");
  return n;
}

void point(const CommandInfo& c, const std::vector<std::string>& args, ScriptCommand& cmd) {
  if (args.size() != 2) fail(c, "needs two numbers, X and Y");
  if (!parseNumber(args[0], cmd.x)) fail(c, "X " + quoted(args[0]) + " is not a number");
  if (!parseNumber(args[1], cmd.y)) fail(c, "Y " + quoted(args[1]) + " is not a number");
}

// Refuses any empty step: "", ".a", "a." and "a..b". The empty test must come first, since front()
// and back() need a character.
void checkPath(const CommandInfo& c, const std::string& path) {
  if (path.empty() || path.front() == '.' || path.back() == '.' || path.find("..") != std::string::npos) {
    fail(c, quoted(path) + " is not a path of element names (names joined by dots)");
  }
}

// Needs two or three words in `args`, with the path first; the caller has counted them. State
// words win over labels, so a label called hidden must be written `expect a label hidden`.
Expectation expectation(const CommandInfo& c, const std::vector<std::string>& args) {
  Expectation e;
  const std::string& w = args[1];
  if (args.size() == 2) {
    static const std::pair<const char*, Expectation::What> states[] = {
        {"visible", Expectation::What::Visible}, {"hidden", Expectation::What::Hidden},
        {"absent", Expectation::What::Absent},   {"playing", Expectation::What::Playing},
        {"stopped", Expectation::What::Stopped},
    };
    for (const auto& [word, what] : states) {
      if (w == word) {
        e.what = what;
        return e;
      }
    }
    // Without this, a forgotten value would quietly become a check for a label named "text".
    if (w == "label" || w == "frame" || w == "text") fail(c, quoted(w) + " needs a value");
    e.what = Expectation::What::Label;
    e.value = w;
    return e;
  }
  if (w == "label") {
    e.what = Expectation::What::Label;
    e.value = args[2];
  } else if (w == "text") {
    e.what = Expectation::What::Text;
    e.value = args[2];
  } else if (w == "frame") {
    e.what = Expectation::What::Frame;
    if (!parseWhole(args[2], e.frame) || e.frame < 1)
      fail(c, "frame " + quoted(args[2]) + " is not a frame number");
  } else {
    fail(c, quoted(w) + " is not something to expect");
  }
  return e;
}

}  // namespace

std::vector<std::string> splitScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const std::size_t n = line.size();
  auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
  while (i < n) {
    while (i < n && space(line[i])) ++i;
    if (i >= n || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      const std::size_t open = i++;
      bool closed = false;
      while (i < n) {
        const char ch = line[i++];
        if (ch == '"') {
          closed = true;
          break;
        }
        // Any other backslash is kept as it stands, so "a\n" stays a backslash and an n.
        if (ch == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else {
          word += ch;
        }
      }
      if (!closed)
        throw StepError("the quote opened at column " + std::to_string(open + 1) + " is not closed");
      // Otherwise `"a"b` would silently become two words; here it is refused at column 4.
      if (i < n && !space(line[i])) {
        throw StepError("a quoted text must end its word (column " + std::to_string(i + 1) + ")");
      }
    } else {
      while (i < n && !space(line[i])) word += line[i++];
    }
    // An empty pair of quotes still counts as a word, which lets `expect a text ""` ask for empty
    // text.
    words.push_back(std::move(word));
  }
  return words;
}

ScriptCommand parseScriptLine(const std::string& line) {
  const std::vector<std::string> words = splitScriptWords(line);
  ScriptCommand cmd;
  if (words.empty()) return cmd;
  const CommandInfo* info = nullptr;
  for (const auto& c : kCommands) {
    if (words[0] == c.name) info = &c;
  }
  if (!info) {
    std::string names;
    for (const auto& k : kCommands) names += (names.empty() ? "" : ", ") + std::string(k.name);
    throw StepError("unknown command " + quoted(words[0]) + " (the commands: " + names + ")");
  }
  const CommandInfo& c = *info;
  const std::vector<std::string> args(words.begin() + 1, words.end());
  cmd.op = c.op;
  using Op = ScriptCommand::Op;
  switch (c.op) {
    case Op::Tap:
    case Op::Print:
      needCount(c, args, 1, 1);
      checkPath(c, args[0]);
      cmd.path = args[0];
      break;
    case Op::TapAt:
    case Op::Down:
    case Op::Up:
    case Op::Move:
      point(c, args, cmd);
      break;
    case Op::Wait:
      needCount(c, args, 1, 1);
      cmd.ticks = tickCount(c, args[0]);
      break;
    case Op::Tree:
      needCount(c, args, 0, 1);
      if (!args.empty()) {
        checkPath(c, args[0]);
        cmd.path = args[0];
      }
      break;
    case Op::WaitFor: {
      needCount(c, args, 1, 3);
      checkPath(c, args[0]);
      cmd.path = args[0];
      cmd.ticks = kDefaultWaitForTicks;
      int n = 0;
      if (args.size() == 2) {
        // One more word: a tick limit when it is a number, else the label.
        if (parseWhole(args[1], n)) {
          // A negative number also lands here and is refused, not taken for a label.
          cmd.ticks = tickCount(c, args[1]);
        } else {
          cmd.label = args[1];
        }
      } else if (args.size() == 3) {
        // With three words nothing is guessed: `waitfor a 50 100` waits for the label 50.
        cmd.label = args[1];
        cmd.ticks = tickCount(c, args[2]);
      }
      break;
    }
    case Op::KeyBack:
      needCount(c, args, 1, 1);
      if (args[0] != "back") fail(c, "unknown key " + quoted(args[0]) + " (the keys: back)");
      break;
    case Op::Deactivate:
    case Op::Activate:
      needCount(c, args, 0, 0);
      break;
    case Op::Screenshot: {
      needCount(c, args, 1, 1);
      const std::string& f = args[0];
      // At least one character must precede the ending. The length test also keeps size() - 4 from
      // wrapping round on a short name.
      if (f.size() < 5 || f.compare(f.size() - 4, 4, ".png") != 0)
        fail(c, quoted(f) + " is not a .png file name");
      cmd.file = f;
      break;
    }
    case Op::Expect:
      needCount(c, args, 2, 3);
      checkPath(c, args[0]);
      cmd.path = args[0];
      cmd.expect = expectation(c, args);
      break;
    case Op::Echo:
      // Words are rejoined with one space, so wider gaps survive only inside quotes.
      for (const auto& a : args) cmd.text += (cmd.text.empty() ? "" : " ") + a;
      break;
    case Op::None:
      break;
  }
  return cmd;
}

const std::string& scriptCommandSummary() {
  static const std::string summary = [] {
    std::string s;
    for (const auto& c : kCommands) s += std::string("  ") + c.usage + "\n";
    return s;
  }();
  return summary;
}

// Backslashes are escaped too, so a real line break (\n) stays distinct from a typed backslash and
// n (\\n).
std::string quoteForTrace(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += ch;
    }
  }
  return out + "\"";
}

}  // namespace host
