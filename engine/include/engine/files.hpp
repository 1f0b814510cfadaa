#pragma once
// Reading a whole file that people or tools write (art, settings, recordings), with a limit that
// fits its kind: a folder, an unreadable file or one past the limit (a device that never ends,
// a file grown by mistake) gives a reason instead of text.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The most each kind of file may hold.
inline constexpr std::size_t kAssetFileLimit = 32u << 20;      // one JSON file of art
inline constexpr std::size_t kSettingsFileLimit = 1u << 20;    // a settings file
inline constexpr std::size_t kRecordingFileLimit = 64u << 20;  // one WAV recording

// Reads the file into `text`. Returns "" when it was read, else why not: "cannot read the file:
// it is a folder", "cannot read the file: Permission denied", "the file is larger than 1 MB, the
// most this kind of file may hold".
std::string readWholeFile(const std::filesystem::path& file, std::size_t limit, std::string& text);

// `text` fit for a one-line message: control bytes written as \n, \t or \xNN, and cut to
// `limit` characters with "..." when longer.
std::string printable(const std::string& text, std::size_t limit = 120);

}  // namespace engine
