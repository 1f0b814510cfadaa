#pragma once
// Reading the JSON files people write by hand (art, settings): what is wrong is named by its
// JSON pointer path ("/symbols/Levelup_341/frames"), and a key written twice in one object, which
// the parser would merge silently (the later one winning), is a fault like any other.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Objects and arrays nest at most this deep; deeper text is a fault (no file of ours comes near).
inline constexpr std::size_t kMaxJsonDepth = 128;

struct JsonFault {
  std::string path;  // JSON pointer; "" for the whole text
  std::string reason;
};

// Parses `text`. Text that is not JSON, a number too large for a double or nesting deeper than
// kMaxJsonDepth gives one fault at its path and a null value; every key written twice gives a
// fault at its path, and the value is still returned.
nlohmann::json parseJsonText(const std::string& text, std::vector<JsonFault>& faults);

// One step of a JSON pointer: "/" and the key (with "~" and "/" escaped), or "/" and the index.
std::string jsonPointerStep(const std::string& key);
std::string jsonPointerStep(std::size_t index);

}  // namespace engine
