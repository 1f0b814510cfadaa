// The link settings file (links.json): read, or every fault named.

#include <cstddef>
#include <cstdint>
#include <string>

#include "links/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)links::parseLinkSettings(std::string(reinterpret_cast<const char*>(data), size), "links.json");
  } catch (const links::LinkSettingsError&) {
  }
  return 0;
}
