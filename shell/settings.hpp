#pragma once
// The shell's settings, read from a small JSON file beside the executable
// (shell-settings.json, made from shell/settings.json at build time):
//
//   {"analyticsTrackingIds": {"android": "QB-AND-...", "ios": "...", "amazon": "..."}}
//
// Each build's system picks its own tracking identifier from the table.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace shell {

// The settings file cannot be read or holds something else than the table above; the message
// names the file and what is wrong.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ShellSettings {
  // System ("android", "ios", "amazon") -> analytics tracking identifier.
  std::map<std::string, std::string> analyticsTrackingIds;

  // The identifier for a system, "" when the table has none.
  [[nodiscard]] std::string trackingIdFor(const std::string& system) const;
};

// Parses the settings text; `file` names it in messages. Throws SettingsError.
ShellSettings parseShellSettings(const std::string& text, const std::string& file);
// Reads and parses the settings file. Throws SettingsError.
ShellSettings readShellSettings(const std::filesystem::path& file);

// The settings file's name, beside the executable.
inline constexpr const char* kSettingsFileName = "shell-settings.json";

}  // namespace shell
