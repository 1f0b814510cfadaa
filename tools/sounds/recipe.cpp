// Reading a recipe entry's settings, with a check that every key was used.

#include "recipe.hpp"

namespace snd {

// Records the key before looking it up, so even these const readers change `used_`. Callers test
// has() first, because at() would throw the JSON library's own exception, without the `where_`
// prefix.
const nlohmann::json& Params::get(const std::string& key) const {
  used_.insert(key);
  return entry_.at(key);
}

const nlohmann::json& Params::raw(const std::string& key) const {
  if (!has(key)) fail("missing \"" + key + "\"");
  return get(key);
}

double Params::num(const std::string& key, double fallback) const {
  // A key set to null counts as present, so it fails the type check below instead of giving the
  // fallback.
  if (!has(key)) return fallback;
  return num(key);
}

double Params::num(const std::string& key) const {
  if (!has(key)) fail("missing \"" + key + "\"");
  const auto& v = get(key);
  if (!v.is_number()) fail("\"" + key + "\" must be a number");
  return v.get<double>();
}

int Params::integer(const std::string& key, int fallback) const {
  if (!has(key)) return fallback;
  const auto& v = get(key);
  // Goes by how the number is stored: 3 passes, but 3.0 is parsed as floating point and refused.
  if (!v.is_number_integer()) fail("\"" + key + "\" must be a whole number");
  return v.get<int>();
}

bool Params::flag(const std::string& key, bool fallback) const {
  if (!has(key)) return fallback;
  const auto& v = get(key);
  if (!v.is_boolean()) fail("\"" + key + "\" must be true or false");
  return v.get<bool>();
}

std::string Params::text(const std::string& key, const std::string& fallback) const {
  if (!has(key)) return fallback;
  return text(key);
}

std::string Params::text(const std::string& key) const {
  if (!has(key)) fail("missing \"" + key + "\"");
  const auto& v = get(key);
  if (!v.is_string()) fail("\"" + key + "\" must be a string");
  return v.get<std::string>();
}

std::vector<double> Params::nums(const std::string& key, std::vector<double> fallback) const {
  // Only a missing key gives the fallback; an empty list comes back empty.
  if (!has(key)) return fallback;
  const auto& v = get(key);
  if (!v.is_array()) fail("\"" + key + "\" must be a list of numbers");
  std::vector<double> out;
  for (const auto& x : v) {
    if (!x.is_number()) fail("\"" + key + "\" must be a list of numbers");
    out.push_back(x.get<double>());
  }
  return out;
}

std::vector<std::string> Params::texts(const std::string& key, std::vector<std::string> fallback) const {
  if (!has(key)) return fallback;
  const auto& v = get(key);
  if (!v.is_array()) fail("\"" + key + "\" must be a list of strings");
  std::vector<std::string> out;
  for (const auto& x : v) {
    if (!x.is_string()) fail("\"" + key + "\" must be a list of strings");
    out.push_back(x.get<std::string>());
  }
  return out;
}

// The result refers into this entry's JSON, which must outlive it. Its record of used keys starts
// empty and this object marks only `key`, so checkAllUsed() has to be called on the nested one
// too.
Params Params::object(const std::string& key) const {
  const auto& v = raw(key);
  if (!v.is_object()) fail("\"" + key + "\" must be an object");
  return Params(v, where_ + " \"" + key + "\"");
}

// Call it after the last read, since a key read later, or only tested with has(), counts as
// unknown. All are gathered into one message: unread "a" and "b" give: unknown key(s) "a", "b".
void Params::checkAllUsed() const {
  std::string unknown;
  for (auto it = entry_.begin(); it != entry_.end(); ++it)
    if (!used_.count(it.key())) unknown += (unknown.empty() ? "" : ", ") + ("\"" + it.key() + "\"");
  if (!unknown.empty()) fail("unknown key(s) " + unknown);
}

}  // namespace snd
