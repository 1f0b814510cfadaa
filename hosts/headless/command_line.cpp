/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help text. Each argument is split into a flag and perhaps an inline value, the matching branch
 * stores the converted value in the options, and the first fault found ends the parse with a
 * UsageError. Whether a flag fits the chosen host is settled after the last argument, so flags may
 * come in any order.
 */
#include "headless/command_line.hpp"

#include <charconv>
#include <cstdint>
#include <tuple>
#include <utility>

#include "headless/script.hpp"

namespace host {

namespace {

// std::from_chars stops at the first character that is no digit, so a value counts only when it
// was read to its end: "12a" leaves p at the 'a' and is refused. A number too large for T comes
// back with an error code and is refused too. The sign test turns away "-5", and also "-0", which
// a signed T would otherwise take as 0.
template <class T>
T wholeNumber(const std::string& flag, const std::string& value) {
  T out{};
  const char* end = value.data() + value.size();
  auto [p, ec] = std::from_chars(value.data(), end, out);
  if (value.empty() || ec != std::errc() || p != end || value[0] == '-' || value[0] == '+') {
    throw UsageError(flag + ": '" + value + "' is not a whole number of 0 or more");
  }
  return out;
}

// "800x600": a screen's width and height in pixels, each at least 1.
std::pair<int, int> screenSize(const std::string& flag, const std::string& value) {
  // The split is at the first 'x': "800x600" gives "800" and "600", while "800x600x2" leaves
  // "600x2", which fails as a number.
  const auto x = value.find('x');
  const auto bad = [&] { return UsageError(flag + ": '" + value + "' is not a size such as 800x600"); };
  if (x == std::string::npos) throw bad();
  int w = 0, h = 0;
  try {
    w = wholeNumber<int>(flag, value.substr(0, x));
    h = wholeNumber<int>(flag, value.substr(x + 1));
  } catch (const UsageError&) {
    // The number's own message would quote just one half of the value, so it is replaced by one
    // that quotes the whole size.
    throw bad();
  }
  if (w < 1 || h < 1) throw bad();
  return {w, h};
}

bool endsWith(const std::string& s, const std::string& tail) {
  // The comparison is strict, so something must stand before the tail: "a.wav" passes and ".wav"
  // alone does not.
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  std::vector<std::string> headlessOnly;  // flags given that only the headless host reads
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::string value;
    bool inlineValue = false;
    // An argument is split only if it starts with two dashes, and at its first '=', so
    // "--trace=a=b" has the value "a=b".
    if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag.resize(eq);
      inlineValue = true;
    }
    // Call this once per flag: in the separate form it moves i on to the value, so that the loop
    // does not read the value as a flag. A next argument that starts with two dashes means the
    // value was left out; a lone "-" is taken as a value, since it names a standard stream.
    auto takeValue = [&]() -> std::string {
      if (inlineValue) {
        if (value.empty()) throw UsageError(flag + " needs a value");
        return value;
      }
      if (i + 1 >= args.size() || (args[i + 1].rfind("--", 0) == 0 && args[i + 1] != "-")) {
        throw UsageError(flag + " needs a value");
      }
      return args[++i];
    };
    auto noValue = [&] {
      if (inlineValue) throw UsageError(flag + " takes no value");
    };
    HostOptions& o = cl.options;
    if (flag == "--help" || flag == "-h") {
      noValue();
      cl.help = true;
    } else if (flag == "--headless") {
      noValue();
      cl.headless = true;
    } else if (flag == "--seed") {
      o.seed = wholeNumber<std::uint64_t>(flag, takeValue());
    } else if (flag == "--root") {
      o.rootSymbol = takeValue();
    } else if (flag == "--assets") {
      o.assetsDir = takeValue();
    } else if (flag == "--sounds") {
      o.soundsDir = takeValue();
    } else if (flag == "--script") {
      o.scriptFile = takeValue();
      headlessOnly.push_back(flag);
    } else if (flag == "--trace") {
      o.traceFile = takeValue();
      headlessOnly.push_back(flag);
    } else if (flag == "--audio-out") {
      o.audioOut = takeValue();
      if (!endsWith(o.audioOut, ".wav"))
        throw UsageError(flag + ": '" + o.audioOut + "' is not a .wav file name");
      headlessOnly.push_back(flag);
    } else if (flag == "--screen") {
      std::tie(o.screenWidth, o.screenHeight) = screenSize(flag, takeValue());
      headlessOnly.push_back(flag);
    } else if (flag == "--ticks") {
      o.maxTicks = wholeNumber<int>(flag, takeValue());
      headlessOnly.push_back(flag);
    } else {
      throw UsageError("unknown option '" + args[i] + "' (see --help)");
    }
  }
  // This has to wait until the whole line is read, because --headless may follow the flags that
  // need it. The message names the first such flag given, and --help lifts the check.
  if (!cl.headless && !cl.help && !headlessOnly.empty()) {
    throw UsageError(headlessOnly.front() + " is an option of the headless host; add --headless");
  }
  return cl;
}

const std::string& usageText() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::string text =
      "usage: quillaby [--seed N] [--root SYMBOL] [--assets DIR] [--sounds DIR]\n"
      "       quillaby --headless [--seed N] [--script FILE|-] [--trace FILE|-] [--audio-out FILE.wav]\n"
      "                [--root SYMBOL] [--ticks N] [--screen WxH] [--assets DIR] [--sounds DIR]\n"
      "\n"
      "Without --headless the game opens its window. With --headless it runs without a window or\n"
      "sound device, driven by a script, and writes what a player would see and hear to the trace.\n"
      "The demonstration: quillaby --headless --root DemoScene --script assets/demo/demo.script\n"
      "\n"
      "  --headless          run without a window, driven by a script\n"
      "  --seed N            seed of every random draw (default 1)\n"
      "  --root SYMBOL       show this symbol of the asset library alone on the stage (named root),\n"
      "                      instead of the game\n"
      "  --assets DIR        the asset folder (default: assets beside the program's folder, else the\n"
      "                      source tree's)\n"
      "  --sounds DIR        the folder of generated recordings (default: sounds beside the program)\n"
      "  --script FILE|-     the script to run, read line by line; - or none: standard input\n"
      "  --trace FILE|-      where the trace goes (default -, standard output)\n"
      "  --audio-out F.wav   write the whole run's mix to this file\n"
      "  --ticks N           ticks to run after the script; without --script, run N ticks and end\n"
      "  --screen WxH        the screen's size in pixels that the game is told (default 800x480);\n"
      "                      a screen taller than 0.65 of its width, such as 1024x768, makes the\n"
      "                      stage 800 x 600\n"
      "  --help              this text\n"
      "\n"
      "Script commands, one a line (# starts a comment):\n" +
      scriptCommandSummary() +
      "\n"
      "Exit status: 0 done, 1 a step failed or the game reported errors, 2 a bad command line.\n";
  return text;
}

}  // namespace host
