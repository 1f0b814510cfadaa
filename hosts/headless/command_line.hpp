#pragma once
// The `quillaby` command line: which host runs (the window unless --headless is given) and its
// options. Parsing is kept apart from main so that tests can check every flag and every fault.

#include <stdexcept>
#include <string>
#include <vector>

#include "host.hpp"

namespace host {

// A flag that is unknown, lacks its value, has a bad value or does not fit the chosen host.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  bool headless = false;
  bool help = false;
  HostOptions options;
};

// Parses the arguments after the program's name ("--seed 7" or "--seed=7"); throws UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text of --help.
const std::string& usageText();

}  // namespace host
