// The shell's settings file (shell-settings.json): read, or its fault named.

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)shell::parseShellSettings(std::string(reinterpret_cast<const char*>(data), size),
                                    "shell-settings.json");
  } catch (const shell::SettingsError&) {
  }
  return 0;
}
