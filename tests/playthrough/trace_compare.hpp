#pragma once
// Comparing a run's trace with the trace committed for it, line by line and exactly: the tick,
// the event and every figure on the line. The first line that differs is the one reported, with
// both versions, so a failing playthrough says where the game first went another way.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace playthrough {

// The lines of a trace file, without their line ends (a last line without one counts too).
// Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::string> readTraceFile(const std::filesystem::path& file);

// Writes one line per entry; throws std::runtime_error naming the file when it cannot.
void writeTraceFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Nothing when both are the same; otherwise what differs first, naming its line (from 1):
//   line 12 differs
//     expected: 137 music MUSIC_WELCOME play 0.42
//     actual:   137 music MUSIC_WELCOME play 0.6
// or that the run ended early (the first expected line it lacks) or went on past the end (its
// first extra line).
std::optional<std::string> firstDifference(const std::vector<std::string>& expected,
                                           const std::vector<std::string>& actual);

}  // namespace playthrough
