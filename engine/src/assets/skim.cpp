// Skimming an asset file: a walk over the characters that knows strings, nesting and the two
// tables of the schema, and nothing else (the full parse is in json_text.cpp and loader.cpp).

#include "skim.hpp"

#include <cstring>
#include <set>

#include "engine/json_text.hpp"

namespace engine {

std::string notTextReason(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      return "not a text file: byte " + std::to_string(c) + " at offset " + std::to_string(i);
    }
  }
  return "";
}

namespace {

class Skimmer {
 public:
  explicit Skimmer(const std::string& text) : s_(text.data()), end_(text.data() + text.size()) {}

  bool names(SkimmedNames& out) {
    space();
    if (!take('{')) return false;
    space();
    if (take('}')) return atEnd();
    std::set<std::string> tables;
    while (true) {
      std::string key;
      if (!string(key) || !colon()) return false;
      if ((key != "drawings" && key != "symbols") || !tables.insert(key).second) return false;
      if (!table(key == "drawings" ? out.drawings : out.symbols)) return false;
      space();
      if (take(',')) {
        space();
        continue;
      }
      if (take('}')) return atEnd();
      return false;
    }
  }

 private:
  bool atEnd() {
    space();
    return s_ == end_;
  }

  void space() {
    while (s_ != end_ && (*s_ == ' ' || *s_ == '\n' || *s_ == '\r' || *s_ == '\t')) ++s_;
  }

  bool take(char c) {
    if (s_ == end_ || *s_ != c) return false;
    ++s_;
    return true;
  }

  bool colon() {
    space();
    if (!take(':')) return false;
    space();
    return true;
  }

  // A string without escapes (a name with one is left to the full parse).
  bool string(std::string& out) {
    if (!take('"')) return false;
    const char* start = s_;
    while (s_ != end_ && *s_ != '"') {
      if (*s_ == '\\') return false;
      ++s_;
    }
    if (s_ == end_) return false;
    out.assign(start, s_);
    ++s_;
    return true;
  }

  // An object of name -> value; each value is walked over.
  bool table(std::vector<std::string>& names) {
    if (!take('{')) return false;
    space();
    if (take('}')) return true;
    std::set<std::string> seen;
    while (true) {
      std::string name;
      if (!string(name) || name.empty() || !seen.insert(name).second || !colon() || !value()) return false;
      names.push_back(std::move(name));
      space();
      if (take(',')) {
        space();
        continue;
      }
      return take('}');
    }
  }

  // Any value, walked over by its brackets and strings.
  bool value() {
    if (s_ == end_) return false;
    if (*s_ != '{' && *s_ != '[') {
      if (*s_ == '"') return skipString();
      while (s_ != end_ && *s_ != ',' && *s_ != '}' && *s_ != ']' && *s_ != ' ' && *s_ != '\n' &&
             *s_ != '\r' && *s_ != '\t')
        ++s_;
      return true;
    }
    std::size_t depth = 0;
    while (s_ != end_) {
      const char c = *s_;
      if (c == '"') {
        if (!skipString()) return false;
        continue;
      }
      ++s_;
      if (c == '{' || c == '[') {
        if (++depth > kMaxJsonDepth) return false;
      } else if (c == '}' || c == ']') {
        if (--depth == 0) return true;
      }
    }
    return false;
  }

  bool skipString() {
    ++s_;  // the opening quote
    while (s_ != end_) {
      const void* stop = std::memchr(s_, '"', static_cast<std::size_t>(end_ - s_));
      if (!stop) return false;
      const char* quote = static_cast<const char*>(stop);
      // The quote ends the string unless an odd number of backslashes stands before it.
      std::size_t slashes = 0;
      for (const char* b = quote; b != s_ && b[-1] == '\\'; --b) ++slashes;
      s_ = quote + 1;
      if (slashes % 2 == 0) return true;
    }
    return false;
  }

  const char* s_;
  const char* end_;
};

}  // namespace

bool skimNames(const std::string& text, SkimmedNames& names) {
  SkimmedNames found;
  if (!Skimmer(text).names(found)) return false;
  names = std::move(found);
  return true;
}

}  // namespace engine
