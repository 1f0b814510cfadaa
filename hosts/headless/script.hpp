#pragma once
// The headless host's script language: one command per line, `#` starts a comment, blank lines
// are ignored. A script drives a run the way a player would (taps, waiting, the back key, the
// application going to the background) and asks what is on the stage (print, expect).
//
//   tap PATH                 press and release at the centre of the element's stage bounds
//   tapat X Y                press and release at a stage point
//   down X Y | up X Y | move X Y
//   wait N                   N ticks
//   waitfor PATH [LABEL] [N] tick until the element is there and visible (at LABEL), at most N ticks
//   key back                 the back key
//   deactivate | activate    the application goes to the background / comes back
//   print PATH               a text's text, a clip's frame and label, an object's place
//   tree [PATH]              every named element inside PATH (or on the stage), with its path
//   screenshot FILE.png      composites the stage and writes it
//   expect PATH WHAT         fails unless WHAT holds: LABEL, label L, frame N, text "T",
//                            visible, hidden, absent, playing, stopped
//   echo TEXT                writes TEXT to the trace (a marker for a program driving the run)
//
// PATH is a dotted path of instance names (`levelUp.scoreBox.btnNext`) whose first name is
// looked up in the visible tree, depth first, topmost first; `stage.` at the front starts from
// the stage itself. Unnamed containers are no steps of a path.

#include <stdexcept>
#include <string>
#include <vector>

namespace host {

// A script step that cannot be parsed or that failed when run; the message names the step.
class StepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kDefaultWaitForTicks = 250;

struct Expectation {
  enum class What { Label, Frame, Text, Visible, Hidden, Absent, Playing, Stopped };
  What what = What::Label;
  std::string value;  // Label, Text
  int frame = 0;      // Frame
};

struct ScriptCommand {
  enum class Op {
    None,  // a blank or comment line
    Tap,
    TapAt,
    Down,
    Up,
    Move,
    Wait,
    WaitFor,
    KeyBack,
    Deactivate,
    Activate,
    Print,
    Tree,
    Screenshot,
    Expect,
    Echo,
  };
  Op op = Op::None;
  std::string path;     // Tap, WaitFor, Print, Expect; Tree ("" for the whole stage)
  std::string label;    // WaitFor: the label to wait for, "" for any
  double x = 0, y = 0;  // TapAt, Down, Up, Move
  int ticks = 0;        // Wait; WaitFor's limit
  std::string file;     // Screenshot
  std::string text;     // Echo
  Expectation expect;   // Expect
};

// Parses one line. Returns Op::None for blank and comment lines; throws StepError naming the
// command and what is wrong with it.
ScriptCommand parseScriptLine(const std::string& line);

// The words of a line: whitespace separates them, double quotes group them (with \" and \\),
// and `#` outside quotes at the start of a word ends the line. Throws StepError on an open quote.
std::vector<std::string> splitScriptWords(const std::string& line);

// One line per command with its arguments, for messages and --help.
const std::string& scriptCommandSummary();

// Quotes a text for the trace: "a \"b\"\n" stays on one line.
std::string quoteForTrace(const std::string& text);

}  // namespace host
