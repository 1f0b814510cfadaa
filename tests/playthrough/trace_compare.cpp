/*
 * Turns a trace into lines and back, and finds where two traces part. Reading strips the line
 * ends, so the comparison sees text alone, and writing ends each entry with a newline. The
 * comparison walks the lines both traces have and turns to their lengths only when all of those
 * match, so a changed line is reported before a missing or extra one.
 */
#include "trace_compare.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace playthrough {

std::vector<std::string> readTraceFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the trace " + file.string() + ": " + std::strerror(errno));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // The loop also ends at the normal end of the file, which sets eofbit and failbit; only badbit
  // tells a read that broke off.
  if (in.bad()) throw std::runtime_error("reading the trace " + file.string() + " failed");
  return lines;
}

void writeTraceFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::out | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write the trace " + file.string() + ": " + std::strerror(errno));
  for (const auto& line : lines) out << line << '\n';
  // Buffered text may reach the file only here; without the flush, a late write error would pass
  // the check below unseen.
  out.flush();
  if (!out) throw std::runtime_error("writing the trace " + file.string() + " failed");
}

std::optional<std::string> firstDifference(const std::vector<std::string>& expected,
                                           const std::vector<std::string>& actual) {
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (expected[i] != actual[i]) {
      return "line " + std::to_string(i + 1) + " differs\n  expected: " + expected[i] +
             "\n  actual:   " + actual[i];
    }
  }
  if (actual.size() < expected.size()) {
    return "the run ended after line " + std::to_string(actual.size()) + " of " +
           std::to_string(expected.size()) + "; line " + std::to_string(common + 1) +
           " is missing\n  expected: " + expected[common];
  }
  if (actual.size() > expected.size()) {
    return "the run went on past the " + std::to_string(expected.size()) + " expected lines; line " +
           std::to_string(common + 1) + " is extra\n  actual:   " + actual[common];
  }
  return std::nullopt;
}

}  // namespace playthrough
