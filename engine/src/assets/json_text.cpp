#include "engine/json_text.hpp"

#include <functional>
#include <set>

namespace engine {

using json = nlohmann::json;

std::string jsonPointerStep(const std::string& key) {
  std::string out = "/";
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string jsonPointerStep(std::size_t index) {
  return "/" + std::to_string(index);
}

namespace {

// Follows the parser's events to know where it is, and notes every key seen twice in one object.
struct DuplicateKeyWatch {
  struct Level {
    bool array = false;
    long index = -1;
    std::string key;
    std::set<std::string> keys;
  };
  std::vector<Level> stack;
  std::vector<std::string> duplicates;  // JSON paths

  [[nodiscard]] std::string path() const {
    std::string out;
    for (const auto& l : stack) {
      out += l.array ? jsonPointerStep(static_cast<std::size_t>(l.index)) : jsonPointerStep(l.key);
    }
    return out;
  }

  bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        if (!stack.empty() && stack.back().array) ++stack.back().index;
        stack.push_back({event == json::parse_event_t::array_start, -1, {}, {}});
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!stack.empty()) stack.pop_back();
        break;
      case json::parse_event_t::key:
        if (!stack.empty()) {
          auto& top = stack.back();
          top.key = parsed.get<std::string>();
          if (!top.keys.insert(top.key).second) duplicates.push_back(path());
        }
        break;
      case json::parse_event_t::value:
        if (!stack.empty() && stack.back().array) ++stack.back().index;
        break;
    }
    return true;
  }
};

}  // namespace

json parseJsonText(const std::string& text, std::vector<JsonFault>& faults) {
  DuplicateKeyWatch watch;
  json root;
  try {
    root = json::parse(text, std::ref(watch));
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos) {
      what = what.substr(end + 2);
    }
    faults.push_back({"", "not valid JSON: " + what});
    return nullptr;
  }
  for (const auto& path : watch.duplicates)
    faults.push_back({path, "this key is written twice in the same object"});
  return root;
}

}  // namespace engine
