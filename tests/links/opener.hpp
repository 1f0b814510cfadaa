#pragma once
// What the link tests share: a system opener that records every address handed to it and can
// refuse chosen ones, and a small set of link settings with easy addresses.

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "links/settings.hpp"
#include "support/case_names.hpp"

namespace links_test {

// Records each opening as "address", with " (new window)" when asked for one and " (refused)"
// when the system refused it. Refuses the addresses in `refuse`, or every one with refuseUrls.
class Opener : public engine::RecordingPlatform {
 public:
  bool openUrl(const std::string& url, bool newWindow) override {
    const bool refused = refuseUrls || refuse.count(url) != 0;
    attempts.push_back(url + (newWindow ? " (new window)" : "") + (refused ? " (refused)" : ""));
    if (refused) return false;
    return RecordingPlatform::openUrl(url, newWindow);
  }
  std::set<std::string> refuse;
  std::vector<std::string> attempts;
};

// The addresses of the test settings.
inline const std::string kSite = "https://t.example/company";
inline const std::string kZNTMore = "https://t.example/znt/family-games";
inline const std::string kGPMore = "https://t.example/gp/developer";
inline const std::string kAPPSMore = "https://t.example/apps/developer";
inline const std::string kAZSMore = "https://t.example/azs/brand";
inline const std::string kZNTAddGames = "https://t.example/znt/downloads";
inline const std::string kPYGAddGames = "https://t.example/pyg/downloads";
inline const std::string kZNTLogo = "https://t.example/znt";
inline const std::string kPYGLogo = "https://t.example/pyg";
inline const std::string kZNTFBLogo = "https://t.example/social/znt";
inline const std::string kPYGFBLogo = "https://t.example/social/pyg";
inline const std::string kVideo = "https://t.example/video";
// The family portal's more-games page while no category is set.
inline const std::string kPYGMore = kPYGLogo + "/party-games";

inline const char* kSettingsText = R"({
  "siteURL": "https://t.example/company",
  "links": {
    "ZNTMore": "https://t.example/znt/family-games",
    "GPMore": "https://t.example/gp/developer",
    "APPSMore": "https://t.example/apps/developer",
    "AZSMore": "https://t.example/azs/brand",
    "ZNTAddGames": "https://t.example/znt/downloads",
    "PYGAddGames": "https://t.example/pyg/downloads",
    "ZNTLogo": "https://t.example/znt",
    "PYGLogo": "https://t.example/pyg",
    "ZNTFBLogo": "https://t.example/social/znt",
    "PYGFBLogo": "https://t.example/social/pyg"
  },
  "defaultCategory": "party",
  "categoryPages": {"PYG": ["doctor", "pet", "party"], "ZNT": ["baby-pomsy"]},
  "ownGame": "PYQuillaby",
  "videoURL": "https://t.example/video",
  "games": {
    "PYQuillaby": {"ZNT": "https://t.example/znt/quillaby", "PYG": "https://t.example/pyg/quillaby",
                   "GP": "https://t.example/gp/quillaby", "APPS": "https://t.example/apps/quillaby",
                   "AZS": "https://t.example/azs/quillaby"},
    "PYStoreOnly": {"GP": "https://t.example/gp/store-only", "APPS": "https://t.example/apps/store-only",
                    "AZS": "https://t.example/azs/store-only"},
    "PYWebOnly": {"ZNT": "", "PYG": "https://t.example/pyg/web-only", "GP": "", "APPS": "", "AZS": ""}
  }
})";

// A test name from a table row's description: "a refused link" -> a_refused_link.
using test_support::caseName;

inline links::LinkSettings testSettings() {
  return links::parseLinkSettings(kSettingsText, "test-links.json");
}

}  // namespace links_test
