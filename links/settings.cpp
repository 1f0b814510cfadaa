/*
 * Turns the JSON text of the link settings into a LinkSettings value and keeps one such value for
 * the whole process. On first use activeSettings finds the file and loads it, and a Reader walks
 * the parsed document. The Reader collects its faults in a list instead of stopping at the first,
 * and parseLinkSettings throws that list as one LinkSettingsError, so a caller gets either
 * settings without a fault or an exception. If useSettings runs before the first activeSettings
 * call, the file is not read at all.
 */
#include "links/settings.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/files.hpp"
#include "engine/json_text.hpp"
#include "engine/module.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"

#ifndef QUILLABY_SOURCE_LINK_SETTINGS
#define QUILLABY_SOURCE_LINK_SETTINGS ""
#endif

namespace links {

namespace {

using json = nlohmann::json;

// A value quoted in a message: control bytes escaped and a long one cut.
std::string inQuotes(const std::string& s) {
  return "\"" + engine::printable(s) + "\"";
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  // The separator goes in only once there is text before it: {"PYG", "ZNT"} gives "PYG, ZNT".
  for (const auto& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

// Callers append the result straight to the parent's path, as in "/games" + step(key), and add no
// slash of their own.
std::string step(const std::string& key) {
  return engine::jsonPointerStep(key);
}

std::string typeName(const json& v) {
  if (v.is_object()) return "an object";
  if (v.is_array()) return "an array";
  if (v.is_string()) return "a string";
  if (v.is_boolean()) return "true or false";
  if (v.is_number()) return "a number";
  if (v.is_null()) return "null";
  return "something else";
}

// An address the system browser can be handed (the window host checks it the same way).
std::optional<std::string> addressFault(const std::string& a) {
  // The engine answers with an empty text when the address is good; as an optional, the reason can
  // be tested and bound in a single if.
  std::string why = engine::webAddressFault(a);
  if (why.empty()) return std::nullopt;
  return why;
}

// A category word: lower-case letters, digits and hyphens, as it appears in a page's address.
bool categoryWord(const std::string& w) {
  // The empty word needs its own test, because all_of is true for an empty range. "party-2"
  // passes, "Party" fails on its capital.
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// Checks the document key by key and copies what passes into a LinkSettings. A fault is recorded
// and the reading goes on where it can, so the result may be half filled: the caller must look at
// the fault list before using it. The list is held by reference and has to outlive the Reader.
class Reader {
 public:
  explicit Reader(std::vector<LinkSettingsFault>& faults) : faults_(faults) {}

  void read(const json& root, LinkSettings& out) {
    // For a root of another type this one fault stands in place of a list of missing keys.
    if (!root.is_object()) {
      fault("", "expected an object with the link settings, found " + typeName(root));
      return;
    }
    const std::vector<std::string> known{"about",         "siteURL", "links",    "defaultCategory",
                                         "categoryPages", "ownGame", "videoURL", "games"};
    unknownKeys(root, "", known);
    // This optional key is checked for its type only; its text is not copied into the settings.
    if (const json* about = member(root, "about", "", false); about && !about->is_string()) {
      fault("/about", "expected a string, found " + typeName(*about));
    }
    address(root, "siteURL", "", out.siteURL);
    readLinks(root, out);
    if (const json* d = member(root, "defaultCategory", "", true)) {
      if (!d->is_string() || !categoryWord(d->get<std::string>())) {
        fault("/defaultCategory", "expected a category word (lower-case letters, digits, hyphens), found " +
                                      (d->is_string() ? inQuotes(d->get<std::string>()) : typeName(*d)));
      } else {
        out.defaultCategory = d->get<std::string>();
      }
    }
    readCategories(root, out);
    address(root, "videoURL", "", out.videoURL);
    readGames(root, out);
    readOwnGame(root, out);
  }

 private:
  void fault(const std::string& path, std::string reason) { faults_.push_back({path, std::move(reason)}); }

  // The pointer leads into `obj` and lasts only as long as the document does. A missing required
  // key is reported at the path of the object that lacks it, since the key itself has no place in
  // the document.
  const json* member(const json& obj, const std::string& key, const std::string& path, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (required) fault(path, "the key " + inQuotes(key) + " is missing");
      return nullptr;
    }
    return &*it;
  }

  // An unknown key is a fault, so a misspelt optional key is reported instead of passing for an
  // absent one.
  void unknownKeys(const json& obj, const std::string& path, const std::vector<std::string>& known) {
    for (const auto& [key, value] : obj.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        fault(path + step(key), "unknown key " + inQuotes(key) + " (known here: " + joined(known) + ")");
      }
    }
  }

  // A required address under `key`.
  void address(const json& obj, const std::string& key, const std::string& path, std::string& out) {
    const json* v = member(obj, key, path, true);
    if (!v) return;
    const std::string at = path + step(key);
    if (!v->is_string()) {
      fault(at, "expected an address, found " + typeName(*v));
      return;
    }
    const std::string a = v->get<std::string>();
    if (auto why = addressFault(a)) {
      fault(at, *why + ": " + inQuotes(a));
      return;
    }
    // Written only when every check has passed; after a fault the target keeps what it held.
    out = a;
  }

  void readLinks(const json& root, LinkSettings& out) {
    const json* links = member(root, "links", "", true);
    if (!links) return;
    if (!links->is_object()) {
      fault("/links", "expected an object of link constants, found " + typeName(*links));
      return;
    }
    unknownKeys(*links, "/links", linkConstantNames());
    for (const auto& name : linkConstantNames()) {
      // Starts empty for each name, so text in it afterwards means that the address passed; a
      // refused one gets no entry in the map.
      std::string a;
      address(*links, name, "/links", a);
      if (!a.empty()) out.links[name] = a;
    }
  }

  // Bad and repeated entries are reported at their own index (the third entry's path ends in "/2")
  // and left out; the others keep the order of the file.
  std::vector<std::string> words(const json& obj, const std::string& key, const std::string& path) {
    std::vector<std::string> out;
    const json* v = member(obj, key, path, true);
    if (!v) return out;
    const std::string at = path + step(key);
    if (!v->is_array()) {
      fault(at, "expected an array of category keys, found " + typeName(*v));
      return out;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < v->size(); ++i) {
      const json& w = (*v)[i];
      const std::string wp = at + "/" + std::to_string(i);
      if (!w.is_string() || !categoryWord(w.get<std::string>())) {
        fault(wp, "expected a category key (lower-case letters, digits, hyphens), found " +
                      (w.is_string() ? inQuotes(w.get<std::string>()) : typeName(w)));
      } else if (!seen.insert(w.get<std::string>()).second) {
        fault(wp, "the category key " + inQuotes(w.get<std::string>()) + " is listed twice");
      } else {
        out.push_back(w.get<std::string>());
      }
    }
    return out;
  }

  void readCategories(const json& root, LinkSettings& out) {
    const json* pages = member(root, "categoryPages", "", true);
    if (!pages) return;
    if (!pages->is_object()) {
      fault("/categoryPages", "expected an object with \"PYG\" and \"ZNT\", found " + typeName(*pages));
      return;
    }
    unknownKeys(*pages, "/categoryPages", {"PYG", "ZNT"});
    out.portalCategories = words(*pages, "PYG", "/categoryPages");
    out.makerCategories = words(*pages, "ZNT", "/categoryPages");
    // A category key may stand in one of the two lists only. Both have already lost their repeats,
    // so a shared key is reported once.
    const std::set<std::string> portal(out.portalCategories.begin(), out.portalCategories.end());
    for (const auto& w : out.makerCategories) {
      if (portal.count(w)) {
        fault("/categoryPages", "the category key " + inQuotes(w) + " is under both \"PYG\" and \"ZNT\"");
      }
    }
  }

  void readGames(const json& root, LinkSettings& out) {
    const json* games = member(root, "games", "", true);
    if (!games) return;
    if (!games->is_object()) {
      fault("/games", "expected an object from game key to its pages, found " + typeName(*games));
      return;
    }
    if (games->empty()) fault("/games", "the catalogue has no games");
    for (const auto& [key, row] : games->items()) {
      const std::string rp = "/games" + step(key);
      if (key.empty()) {
        fault(rp, "an empty game key");
        continue;
      }
      if (!row.is_object()) {
        fault(rp, "expected an object from portal code to address, found " + typeName(row));
        continue;
      }
      unknownKeys(row, rp, portalCodes());
      GameRow parsed;
      bool anyPage = false;
      for (const auto& code : portalCodes()) {
        // The stores' keys must be present in each row, though their text may be empty; the other
        // portals' keys may be left out.
        const bool store = std::find(storeCodes().begin(), storeCodes().end(), code) != storeCodes().end();
        const json* v = member(row, code, rp, store);
        if (!v) continue;
        if (!v->is_string()) {
          fault(rp + step(code), "expected an address or \"\", found " + typeName(*v));
          continue;
        }
        const std::string a = v->get<std::string>();
        // An empty text is stored unchecked and does not count as a page. A row whose only address
        // is malformed therefore gets two faults: one for the address and one for having no page
        // anywhere.
        if (!a.empty()) {
          if (auto why = addressFault(a)) {
            fault(rp + step(code), *why + ": " + inQuotes(a));
            continue;
          }
          anyPage = true;
        }
        parsed[code] = a;
      }
      if (!anyPage) fault(rp, "the game " + inQuotes(key) + " has no page anywhere");
      out.games[key] = std::move(parsed);
    }
  }

  void readOwnGame(const json& root, LinkSettings& out) {
    const json* own = member(root, "ownGame", "", true);
    if (!own) return;
    if (!own->is_string() || own->get<std::string>().empty()) {
      fault("/ownGame", "expected the game's own catalogue key, found " + typeName(*own));
      return;
    }
    out.ownGame = own->get<std::string>();
    // Looks in the document and not in `out.games`, so an address that readGames refused as
    // malformed still counts as present and is not reported a second time here.
    const json* games = member(root, "games", "", false);
    if (!games || !games->is_object()) return;  // already reported
    auto row = games->find(out.ownGame);
    if (row == games->end()) {
      fault("/ownGame", "the game's own key " + inQuotes(out.ownGame) + " is not in \"games\"");
      return;
    }
    if (!row->is_object()) return;  // already reported
    // Stricter than readGames: an empty text or an absent portal, allowed in other rows, is a
    // fault in the game's own row.
    for (const auto& code : portalCodes()) {
      auto text = row->find(code);
      if (text == row->end() || !text->is_string() || text->get<std::string>().empty()) {
        fault("/games" + step(out.ownGame) + step(code),
              "the game's own row needs its page on every portal and store; " + inQuotes(code) + " is " +
                  (text == row->end() ? "missing" : "empty"));
      }
    }
  }

  std::vector<LinkSettingsFault>& faults_;
};

// One fault gives the heading "a fault in the link settings:", three give "3 faults in the link
// settings:". An indented line follows for each, without the path part when the path is empty.
std::string faultList(const std::string& file, const std::vector<LinkSettingsFault>& faults) {
  std::string out = faults.size() == 1 ? "a fault in the link settings:"
                                       : std::to_string(faults.size()) + " faults in the link settings:";
  for (const auto& f : faults) out += "\n  " + file + (f.path.empty() ? "" : ": " + f.path) + ": " + f.reason;
  return out;
}

// `chosen` tells settings that were decided on, even if they are the empty ones left by a failed
// load, from settings nobody has asked for yet.
struct Active {
  bool chosen = false;
  LinkSettings settings;
};

Active& active() {
  // Built on the first call, so its use does not depend on the order in which source files
  // initialise their globals.
  static Active a;
  return a;
}

}  // namespace

const std::string& LinkSettings::link(const std::string& name) const {
  // The result is a reference, so an unknown name needs an empty string that outlives the call.
  static const std::string none;
  auto it = links.find(name);
  return it == links.end() ? none : it->second;
}

// The base class is initialised before the members, so faultList reads both arguments before they
// are moved from.
LinkSettingsError::LinkSettingsError(std::string file, std::vector<LinkSettingsFault> faults)
    : std::runtime_error(faultList(file, faults)), file_(std::move(file)), faults_(std::move(faults)) {}

LinkSettings parseLinkSettings(const std::string& text, const std::string& file) {
  std::vector<LinkSettingsFault> faults;
  std::vector<engine::JsonFault> jsonFaults;
  const json root = engine::parseJsonText(text, jsonFaults);
  // Reading on from a null root would only add that an object was expected and null found, so the
  // first parse fault is thrown alone.
  if (root.is_null() && !jsonFaults.empty()) {
    throw LinkSettingsError(file, {{jsonFaults.front().path, jsonFaults.front().reason}});
  }
  // Parse faults that still left a document go ahead of the Reader's, and they too make the call
  // throw.
  for (const auto& f : jsonFaults) faults.push_back({f.path, f.reason});
  LinkSettings out;
  out.file = file;
  Reader(faults).read(root, out);
  if (!faults.empty()) throw LinkSettingsError(file, std::move(faults));
  return out;
}

LinkSettings loadLinkSettings(const std::filesystem::path& file) {
  std::string text;
  // The reason comes back as text, empty on success. The fault has no path because it concerns the
  // whole file.
  if (std::string why = engine::readWholeFile(file, engine::kSettingsFileLimit, text); !why.empty())
    throw LinkSettingsError(file.string(), {{"", why}});
  return parseLinkSettings(text, file.string());
}

std::filesystem::path defaultLinkSettingsFile() {
  namespace fs = std::filesystem;
  std::error_code ec;
  try {
    const fs::path beside = engine::executableDirectory() / "links.json";
    // With an error code, exists returns false instead of throwing, so a file that cannot be
    // examined counts as absent.
    if (fs::exists(beside, ec)) return beside;
  } catch (const std::exception&) {
    // The system does not say where the executable is: the source tree's copy serves.
  }
  return fs::path(QUILLABY_SOURCE_LINK_SETTINGS);
}

const LinkSettings& activeSettings() {
  Active& a = active();
  if (!a.chosen) {
    // Set before the load, so the file is tried only once: after a failure, later calls return the
    // empty settings without reading or reporting again.
    a.chosen = true;
    const auto file = defaultLinkSettingsFile();
    try {
      a.settings = loadLinkSettings(file);
    } catch (const LinkSettingsError& e) {
      a.settings = LinkSettings{};
      const std::string message = std::string("links: ") + e.what() + "\n  (every outbound link is off)";
      // The settings may be asked for before a runtime exists; the message then goes to standard
      // error.
      if (engine::Runtime::exists()) {
        engine::runtime().reportError(message);
      } else {
        std::fprintf(stderr, "quillaby: %s\n", message.c_str());
      }
    }
  }
  return a.settings;
}

// Replaces the contents in place: a reference obtained earlier from activeSettings shows the new
// values, but references to strings or map entries inside the old ones must not be kept across
// this call.
void useSettings(LinkSettings settings) {
  active().chosen = true;
  active().settings = std::move(settings);
}

}  // namespace links
