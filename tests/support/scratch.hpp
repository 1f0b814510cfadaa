#pragma once
// A scratch folder of one test's own. ctest runs many test processes side by side, and several
// checkouts of the game may run their suites on one machine at once, so no test may write to a
// fixed name in the temporary folder: each makes a ScratchDir, a fresh folder that mkdtemp names
// (no other process can be given the same one), and the folder goes with all it holds when the
// ScratchDir does.

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace test_support {

class ScratchDir {
 public:
  // `tag` says whose folder it is (it shows in the name, for a person looking at what is left
  // after a crash); any character but a letter, a digit, '-' or '_' becomes '_'.
  explicit ScratchDir(const std::string& tag = "test") {
    std::string name = "quillaby-";
    for (const char c : tag) {
      const bool plain =
          (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
      name += plain ? c : '_';
    }
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a scratch folder " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
  }
  ~ScratchDir() {
    if (path_.empty()) return;
    std::error_code ec;  // a destructor does not throw; a folder left behind is only untidy
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(ScratchDir&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  ScratchDir& operator=(ScratchDir&&) = delete;
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
    return path_ / name;
  }
  [[nodiscard]] std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
