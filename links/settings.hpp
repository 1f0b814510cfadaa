#pragma once
// Every outbound address of the game is a setting, read at start from one file (links.json
// beside the executable, copied there from links/links.json at build time): the link handler's
// link constants and company site, the category words of the portal's category pages, the
// catalogue of the maker's games by portal, the game's own catalogue key and the video button's
// address. None of them is written in the code.
//
// The file, as a newcomer would write it:
//
//   {
//     "about": "free text, ignored",
//     "siteURL": "https://...",                  the maker's company site
//     "links": {"ZNTMore": "https://...", ...},  the ten link constants, by their names
//     "defaultCategory": "party",                the category word of the family portal's
//                                                more-games page while CATEGORY is unset
//     "categoryPages": {"PYG": ["doctor", ...],  category keys whose page is on the family
//                       "ZNT": ["baby-pomsy"]},  portal / is the maker portal's games list
//     "ownGame": "PYQuillaby",                   this game's key in the catalogue
//     "videoURL": "https://...",                 the video button's page
//     "games": {"PYQuillaby": {"ZNT": "https://...", "PYG": "", "GP": "...", "APPS": "...",
//               "AZS": "..."}, ...}             "" where a game has no page
//   }
//
// Every fault of the file is found at once and reported with the file, the JSON path of the key
// and the reason.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace links {

// The five portal codes, which are also the catalogue's column names.
inline const std::vector<std::string>& portalCodes() {
  static const std::vector<std::string> codes{"ZNT", "PYG", "GP", "APPS", "AZS"};
  return codes;
}
// The columns every catalogue row has (the stores); the two web portals' may be left out.
inline const std::vector<std::string>& storeCodes() {
  static const std::vector<std::string> codes{"GP", "APPS", "AZS"};
  return codes;
}
// The ten link constants of the handler, by name (PYGMore is built, not read).
inline const std::vector<std::string>& linkConstantNames() {
  static const std::vector<std::string> names{"ZNTMore",     "GPMore",      "APPSMore", "AZSMore",
                                              "ZNTAddGames", "PYGAddGames", "ZNTLogo",  "PYGLogo",
                                              "ZNTFBLogo",   "PYGFBLogo"};
  return names;
}

// A catalogue row: column (portal code) -> address, "" where the game has no page there.
using GameRow = std::map<std::string, std::string>;
using GameTable = std::map<std::string, GameRow>;

struct LinkSettings {
  std::string file;  // where the settings came from, for messages ("" when none were read)
  std::string siteURL;
  std::map<std::string, std::string> links;  // link constant name -> address
  std::string defaultCategory;
  std::vector<std::string> portalCategories;  // "PYG" category pages
  std::vector<std::string> makerCategories;   // "ZNT" category pages
  std::string ownGame;
  std::string videoURL;
  GameTable games;

  // The address of a link constant, "" when the settings have none (no file was read).
  [[nodiscard]] const std::string& link(const std::string& name) const;
};

// One fault: the JSON path inside the file ("" for the whole file) and the reason.
struct LinkSettingsFault {
  std::string path;
  std::string reason;
};

// Thrown with every fault of the file; what() lists them, each as "file: path: reason".
class LinkSettingsError : public std::runtime_error {
 public:
  LinkSettingsError(std::string file, std::vector<LinkSettingsFault> faults);
  [[nodiscard]] const std::string& file() const { return file_; }
  [[nodiscard]] const std::vector<LinkSettingsFault>& faults() const { return faults_; }

 private:
  std::string file_;
  std::vector<LinkSettingsFault> faults_;
};

// Parses the text of a settings file; `file` names it in messages.
LinkSettings parseLinkSettings(const std::string& text, const std::string& file);
// Reads and parses a settings file; throws LinkSettingsError (also when it cannot be read).
LinkSettings loadLinkSettings(const std::filesystem::path& file);

// The settings file a run uses when it is given none: links.json beside the executable, else the
// source tree's links/links.json.
std::filesystem::path defaultLinkSettingsFile();

// The settings in use. The first call without settings having been given reads the default
// file; when that fails the fault goes to the runtime's error report and every address stays
// unset, so the game runs on and its links open nothing.
const LinkSettings& activeSettings();
// Puts these settings in use (the link handler's configure() calls it).
void useSettings(LinkSettings settings);

}  // namespace links
