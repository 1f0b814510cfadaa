#include "engine/json_text.hpp"

#include <cmath>
#include <string_view>

#include "engine/files.hpp"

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
  std::string step = "/";  // appended, not "/" + ...: GCC 12 warns falsely (-Wrestrict) on that at -O2
  step += std::to_string(index);
  return step;
}

namespace {

// Builds the value from the parser's events without recursion, knowing at each event where it is
// in the text: a key written twice in one object (which a plain parse would merge silently, the
// later one winning), a number too large for a double and nesting past kMaxJsonDepth are faults
// at their path. Each key costs one lookup in its own object, so a large object reads in n log n.
class Builder : public nlohmann::json_sax<json> {
 public:
  explicit Builder(std::vector<JsonFault>& faults) : faults_(faults) {}

  json root;

  bool null() override { return value(nullptr); }
  bool boolean(bool v) override { return value(v); }
  bool number_integer(number_integer_t v) override { return value(v); }
  bool number_unsigned(number_unsigned_t v) override { return value(v); }
  bool number_float(number_float_t v, const string_t& /*text*/) override { return value(v); }
  bool string(string_t& v) override { return value(std::move(v)); }
  bool binary(binary_t& v) override { return value(json::binary(std::move(v))); }

  bool start_object(std::size_t /*elements*/) override { return open(json::object()); }
  bool start_array(std::size_t /*elements*/) override { return open(json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& k) override {
    Level& top = stack_.back();
    top.key = k;
    top.keyed = true;
    if (top.value->find(k) != top.value->end()) {
      faults_.push_back({path(), "this key is written twice in the same object"});
    }
    top.slot = &(*top.value)[k];
    *top.slot = nullptr;  // the later value wins, as the plain parser has it
    return true;
  }

  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& ex) override {
    if (ex.id == 406) {  // a number past the range of a double
      faults_.push_back({path(), "the number " + printable(lastToken, 40) + " is too large"});
    } else {
      std::string what = ex.what();
      if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos) {
        what = what.substr(end + 2);
      }
      // The parser's own message names the line and column; past them it quotes the text.
      faults_.push_back({path(), "not valid JSON: " + printable(what, 200)});
    }
    (void)position;
    failed_ = true;
    return false;
  }

  [[nodiscard]] bool failed() const { return failed_; }

 private:
  struct Level {
    json* value;           // the object or array being filled
    json* slot = nullptr;  // an object's: where the value of the last key goes
    std::string key;
    bool keyed = false;  // an object's: a key has been read
  };

  // Where the next value goes: the root, the slot of the last key, or the end of an array.
  json* place() {
    if (stack_.empty()) return &root;
    Level& top = stack_.back();
    if (top.value->is_array()) {
      top.value->push_back(nullptr);
      return &top.value->back();
    }
    return top.slot;
  }

  bool value(json v) {
    *place() = std::move(v);
    return true;
  }

  bool open(json empty) {
    if (stack_.size() >= kMaxJsonDepth) {
      faults_.push_back({path(), "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"});
      failed_ = true;
      return false;
    }
    json* at = place();
    *at = std::move(empty);
    stack_.push_back({at});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  // The JSON pointer of the value being read: the keys and indexes of the open levels.
  [[nodiscard]] std::string path() const {
    // An open array below the top holds the open child as its last item; the top one is about
    // to read its next.
    std::string out;
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      const Level& l = stack_[i];
      if (l.value->is_array()) {
        const std::size_t n = l.value->size();
        out += jsonPointerStep(i + 1 == stack_.size() ? n : n - 1);
      } else if (l.keyed) {
        out += jsonPointerStep(l.key);
      }
    }
    return out;
  }

  std::vector<JsonFault>& faults_;
  std::vector<Level> stack_;
  bool failed_ = false;
};

}  // namespace

json parseJsonText(const std::string& text, std::vector<JsonFault>& faults) {
  Builder builder(faults);
  const bool ok = json::sax_parse(text, &builder);
  if (!ok || builder.failed()) {
    if (!builder.failed()) faults.push_back({"", "not valid JSON"});
    return nullptr;
  }
  return std::move(builder.root);
}

}  // namespace engine
