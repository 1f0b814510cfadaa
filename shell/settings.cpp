/*
 * Turns a JSON settings file into a map from system name to analytics identifier.
 * readShellSettings() fetches the text and parseShellSettings() checks it strictly, throwing
 * SettingsError with the file's name at the first problem, so a caller gets complete settings or
 * none.
 */
#include "shell/settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/files.hpp"
#include "engine/json_text.hpp"

namespace shell {

// An empty result means the system has no entry, since parsing refuses empty identifiers;
// startUp() then leaves analytics off.
std::string ShellSettings::trackingIdFor(const std::string& system) const {
  auto it = analyticsTrackingIds.find(system);
  return it == analyticsTrackingIds.end() ? std::string() : it->second;
}

ShellSettings parseShellSettings(const std::string& text, const std::string& file) {
  using json = nlohmann::json;
  std::vector<engine::JsonFault> faults;
  const json root = engine::parseJsonText(text, faults);
  if (!faults.empty()) {
    const auto& f = faults.front();
    throw SettingsError(file + (f.path.empty() ? "" : ": " + engine::printable(f.path)) + ": " + f.reason);
  }
  if (!root.is_object()) throw SettingsError(file + ": expected an object");
  // Unknown keys are looked for before the missing one, so a misspelt "analyticsTrackingId" is
  // reported as unknown, by its own name.
  for (const auto& [key, value] : root.items()) {
    if (key != "analyticsTrackingIds") {
      throw SettingsError(file + ": " + engine::printable(engine::jsonPointerStep(key)) +
                          ": unknown setting (the settings are: analyticsTrackingIds)");
    }
  }
  ShellSettings settings;
  auto ids = root.find("analyticsTrackingIds");
  if (ids == root.end()) throw SettingsError(file + ": missing analyticsTrackingIds");
  if (!ids->is_object()) {
    throw SettingsError(file + ": /analyticsTrackingIds: expected an object of system names and identifiers");
  }
  // An empty object passes: the loop adds nothing and no system has a tracker.
  for (const auto& [system, id] : ids->items()) {
    const std::string where =
        file + ": /analyticsTrackingIds" + engine::printable(engine::jsonPointerStep(system));
    if (!id.is_string()) throw SettingsError(where + ": expected a text");
    if (id.get<std::string>().empty()) throw SettingsError(where + ": an empty tracking identifier");
    settings.analyticsTrackingIds[system] = id.get<std::string>();
  }
  return settings;
}

ShellSettings readShellSettings(const std::filesystem::path& file) {
  std::string text;
  if (std::string why = engine::readWholeFile(file, engine::kSettingsFileLimit, text); !why.empty())
    throw SettingsError(file.string() + ": " + why);
  return parseShellSettings(text, file.string());
}

}  // namespace shell
