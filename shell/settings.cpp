#include "shell/settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace shell {

std::string ShellSettings::trackingIdFor(const std::string& system) const {
  auto it = analyticsTrackingIds.find(system);
  return it == analyticsTrackingIds.end() ? std::string() : it->second;
}

ShellSettings parseShellSettings(const std::string& text, const std::string& file) {
  using json = nlohmann::json;
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw SettingsError(file + ": not valid JSON");
  if (!root.is_object()) throw SettingsError(file + ": expected an object");
  for (const auto& [key, value] : root.items()) {
    if (key != "analyticsTrackingIds") {
      throw SettingsError(file + ": /" + key + ": unknown setting (the settings are: analyticsTrackingIds)");
    }
  }
  ShellSettings settings;
  auto ids = root.find("analyticsTrackingIds");
  if (ids == root.end()) throw SettingsError(file + ": missing analyticsTrackingIds");
  if (!ids->is_object()) {
    throw SettingsError(file + ": /analyticsTrackingIds: expected an object of system names and identifiers");
  }
  for (const auto& [system, id] : ids->items()) {
    const std::string where = file + ": /analyticsTrackingIds/" + system;
    if (!id.is_string()) throw SettingsError(where + ": expected a text");
    if (id.get<std::string>().empty()) throw SettingsError(where + ": an empty tracking identifier");
    settings.analyticsTrackingIds[system] = id.get<std::string>();
  }
  return settings;
}

ShellSettings readShellSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsError(file.string() + ": cannot read the file");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw SettingsError(file.string() + ": reading failed");
  return parseShellSettings(text.str(), file.string());
}

}  // namespace shell
