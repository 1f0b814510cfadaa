// The link settings: every fault of a settings file named by file, JSON path and reason, and the
// shape of the shipped catalogue.

#include "links/settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "opener.hpp"

using namespace links_test;
using json = nlohmann::json;

namespace {

// Checks the link settings parser through the errors it throws, then the shipped settings by their
// contents. The table tests start from the good text in opener.hpp, change it as a JSON value and
// hand it back to the parser as text, so a row holds only its one change and the fault expected
// from it. Faults that a JSON value cannot carry are given as raw text, and faults of reading as
// file names. The shipped settings are loaded once and shared by the fixture's tests, which only
// read them.
struct BadFile {
  const char* what;
  std::function<void(json&)> spoil;  // applied to the good test settings
  const char* path;                  // JSON path of the fault
  const char* reason;                // a fragment of its reason
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) {
  *os << c.what << ": refused at " << c.path << " for \"" << c.reason << '"';
}

// Each row must cause exactly one fault. A missing key is reported at the object that lacks it, an
// unknown key at the key itself, and a fault of the whole document at the empty path. The own game
// is stricter: a row may lack ZNT, as PYStoreOnly does, but for PYQuillaby the missing column is a
// fault with its own path. List positions count from 0, so "pet" appended to the three PYG
// categories is reported at index 3.
const BadFile kBadFiles[] = {
    {"a link constant missing", [](json& s) { s["links"].erase("GPMore"); }, "/links",
     "the key \"GPMore\" is missing"},
    {"a link constant misspelt", [](json& s) { s["links"]["GPmore"] = "https://t.example/x"; },
     "/links/GPmore", "unknown key \"GPmore\""},
    {"a relative address", [](json& s) { s["links"]["ZNTLogo"] = "/znt"; }, "/links/ZNTLogo",
     "not an absolute address"},
    {"an address with a space", [](json& s) { s["siteURL"] = "https://t.example/our site"; }, "/siteURL",
     "a space or a control character"},
    {"an address without a host", [](json& s) { s["videoURL"] = "https:///video"; }, "/videoURL",
     "without a host"},
    {"an empty company site", [](json& s) { s["siteURL"] = ""; }, "/siteURL", "not an absolute address"},
    {"a number for an address", [](json& s) { s["links"]["AZSMore"] = 7; }, "/links/AZSMore",
     "expected an address, found a number"},
    {"an unknown top-level key", [](json& s) { s["link"] = json::object(); }, "/link",
     "unknown key \"link\""},
    {"the catalogue missing", [](json& s) { s.erase("games"); }, "", "the key \"games\" is missing"},
    {"a row without a store column", [](json& s) { s["games"]["PYStoreOnly"].erase("AZS"); },
     "/games/PYStoreOnly", "the key \"AZS\" is missing"},
    {"a row with an unknown portal", [](json& s) { s["games"]["PYStoreOnly"]["gp"] = ""; },
     "/games/PYStoreOnly/gp", "unknown key \"gp\""},
    {"a row empty everywhere", [](json& s) { s["games"]["PYWebOnly"]["PYG"] = ""; }, "/games/PYWebOnly",
     "has no page anywhere"},
    {"a row's text not an address", [](json& s) { s["games"]["PYStoreOnly"]["GP"] = "gp/store-only"; },
     "/games/PYStoreOnly/GP", "not an absolute address"},
    {"the own game not in the catalogue", [](json& s) { s["ownGame"] = "PYQuilaby"; }, "/ownGame",
     "\"PYQuilaby\" is not in \"games\""},
    {"the own game without a page on one portal", [](json& s) { s["games"]["PYQuillaby"]["PYG"] = ""; },
     "/games/PYQuillaby/PYG", "\"PYG\" is empty"},
    {"the own game without a column", [](json& s) { s["games"]["PYQuillaby"].erase("ZNT"); },
     "/games/PYQuillaby/ZNT", "\"ZNT\" is missing"},
    {"a category key that cannot stand in an address",
     [](json& s) { s["categoryPages"]["PYG"][1] = "Pet Games"; }, "/categoryPages/PYG/1",
     "expected a category key"},
    {"a category key listed twice", [](json& s) { s["categoryPages"]["PYG"].push_back("pet"); },
     "/categoryPages/PYG/3", "listed twice"},
    {"a category key on both portals", [](json& s) { s["categoryPages"]["ZNT"].push_back("pet"); },
     "/categoryPages", "under both"},
    {"no default category word", [](json& s) { s["defaultCategory"] = ""; }, "/defaultCategory",
     "expected a category word"},
    {"the settings not an object", [](json& s) { s = json::array(); }, "", "expected an object"},
};

class BadSettings : public ::testing::TestWithParam<BadFile> {};

// Each run parses its own copy, so one row's change cannot leak into the next. An exception of
// another type is not caught here and fails the test.
TEST_P(BadSettings, NamesFilePathAndReason) {
  json settings = json::parse(kSettingsText);
  GetParam().spoil(settings);
  try {
    links::parseLinkSettings(settings.dump(2), "links.json");
    FAIL() << "the settings were accepted";
  } catch (const links::LinkSettingsError& e) {
    EXPECT_EQ(e.file(), "links.json");
    // Has to be an ASSERT, since the lines below index the first fault. The exact count also shows
    // that one mistake does not bring further faults with it.
    ASSERT_EQ(e.faults().size(), 1u) << e.what();
    EXPECT_EQ(e.faults()[0].path, GetParam().path) << e.what();
    EXPECT_NE(e.faults()[0].reason.find(GetParam().reason), std::string::npos) << e.what();
    // For a fault at the root the path is empty, and this looks only for "links.json: ".
    EXPECT_NE(std::string(e.what()).find("links.json: " + std::string(GetParam().path)), std::string::npos)
        << e.what();
  }
}

// GoogleTest needs a unique name for each row, so no two descriptions may turn into the same name.
INSTANTIATE_TEST_SUITE_P(Settings, BadSettings, ::testing::ValuesIn(kBadFiles),
                         [](const auto& row) { return caseName(row.param.what); });

// Three unrelated mistakes in one file: a missing key, a relative address and a boolean where an
// address belongs.
TEST(LinkSettings, EveryFaultOfAFileIsReportedAtOnce) {
  json settings = json::parse(kSettingsText);
  settings["links"].erase("PYGLogo");
  settings["videoURL"] = "video";
  settings["games"]["PYStoreOnly"]["APPS"] = false;
  try {
    links::parseLinkSettings(settings.dump(), "links.json");
    FAIL() << "the settings were accepted";
  } catch (const links::LinkSettingsError& e) {
    std::vector<std::string> paths;
    for (const auto& f : e.faults()) paths.push_back(f.path);
    // The order is compared too. The JSON library writes object keys sorted, which puts "games"
    // first in the text, yet its fault is expected last, so the reporting order does not follow
    // the text.
    EXPECT_EQ(paths, (std::vector<std::string>{"/links", "/videoURL", "/games/PYStoreOnly/APPS"}))
        << e.what();
  }
}

// These texts cannot be made by changing a JSON value: it holds a key only once, and 1e400 is
// beyond the largest double, about 1.8e308.
TEST(LinkSettings, TextThatIsNotJsonOrWritesAKeyTwice) {
  const struct {
    const char* text;
    const char* path;
    const char* reason;
  } cases[] = {
      {"{\"siteURL\": ", "/siteURL", "not valid JSON"},
      {R"({"games": {"PYQuillaby": {"GP": 1e400}}})", "/games/PYQuillaby/GP",
       "the number 1e400 is too large"},
      {R"({"ownGame": "PYQuillaby", "ownGame": "PYOther"})", "/ownGame", "written twice"},
  };
  for (const auto& c : cases) {
    try {
      links::parseLinkSettings(c.text, "links.json");
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const links::LinkSettingsError& e) {
      // Only the first fault is checked, and the number of faults is left open.
      ASSERT_FALSE(e.faults().empty());
      EXPECT_EQ(e.faults()[0].path, c.path) << e.what();
      EXPECT_NE(e.faults()[0].reason.find(c.reason), std::string::npos) << e.what();
    }
  }
}

// The device file never ends, so the size limit has to stop the reading itself; without it this
// test would not finish. Both paths exist only on Unix-like systems.
TEST(LinkSettings, AFolderOrAnEndlessFileIsNotRead) {
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"/tmp", "cannot read the file: it is a folder"},
      {"/dev/zero", "the file is larger than 1 MB, the most this kind of file may hold"},
  };
  for (const auto& c : cases) {
    try {
      links::loadLinkSettings(c.file);
      ADD_FAILURE() << c.file << " was read";
    } catch (const links::LinkSettingsError& e) {
      ASSERT_EQ(e.faults().size(), 1u) << e.what();
      EXPECT_EQ(e.faults()[0].reason, c.reason);
    }
  }
}

// The test data folder must never gain a file of this name.
TEST(LinkSettings, AFileThatCannotBeReadIsNamed) {
  const std::string file = std::string(QUILLABY_TEST_DATA) + "/no-such-links.json";
  try {
    links::loadLinkSettings(file);
    FAIL() << "a missing file was accepted";
  } catch (const links::LinkSettingsError& e) {
    EXPECT_NE(std::string(e.what()).find(file + ": cannot read the file"), std::string::npos) << e.what();
  }
}

// ---------------------------------------------------------------- the shipped settings

class ShippedSettings : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, not before each test.
  static void SetUpTestSuite() { settings_ = links::loadLinkSettings(links::defaultLinkSettingsFile()); }
  static inline links::LinkSettings settings_;
};

// The two shapes account for the whole catalogue: 171 rows with five columns and 8 without the two
// web portals make 179. A game added to the settings changes these numbers.
TEST_F(ShippedSettings, TheCatalogueHasItsShape) {
  const auto& games = settings_.games;
  EXPECT_EQ(games.size(), 179u);
  std::map<std::string, int> empty;
  int full = 0, storesOnly = 0;
  for (const auto& [key, row] : games) {
    if (row.size() == 5) ++full;
    if (row.size() == 3 && !row.count("ZNT") && !row.count("PYG")) ++storesOnly;
    // Adding 0 still creates the entry, so a column without empty texts would appear in the map
    // and an unexpected column name would fail the comparison. A column absent from a row is not
    // counted as empty.
    for (const auto& [column, text] : row) empty[column] += text.empty() ? 1 : 0;
  }
  EXPECT_EQ(full, 171);
  EXPECT_EQ(storesOnly, 8);
  EXPECT_EQ(empty,
            (std::map<std::string, int>{{"ZNT", 2}, {"PYG", 48}, {"GP", 35}, {"APPS", 70}, {"AZS", 80}}));
}

TEST_F(ShippedSettings, TheOwnGameHasAPageInEveryColumn) {
  ASSERT_EQ(settings_.ownGame, "PYQuillaby");
  const auto& row = settings_.games.at(settings_.ownGame);
  for (const auto& code : links::portalCodes()) {
    // Stops before at(), which throws for a missing column.
    ASSERT_TRUE(row.count(code)) << code;
    EXPECT_FALSE(row.at(code).empty()) << code;
  }
}

TEST_F(ShippedSettings, EveryAddressIsAStandInOfOurOwn) {
  std::vector<std::string> addresses{settings_.siteURL, settings_.videoURL};
  for (const auto& [name, a] : settings_.links) addresses.push_back(a);
  for (const auto& [key, row] : settings_.games) {
    for (const auto& [column, a] : row) {
      // An empty text means the game has no page there, so it has no address to check.
      if (!a.empty()) addresses.push_back(a);
    }
  }
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  for (const auto& a : addresses) EXPECT_EQ(a.rfind("https://example.org/quillaby/", 0), 0u) << a;
}

// Nine portal keys and one maker key make the ten. Vectors compare in order, so moving a key fails
// as well.
TEST_F(ShippedSettings, TheCategoryTableHasItsTenKeys) {
  EXPECT_EQ(settings_.portalCategories,
            (std::vector<std::string>{"doctor", "pet", "baby-care", "grooming", "learning", "preschool",
                                      "kids", "party", "adventure"}));
  EXPECT_EQ(settings_.makerCategories, (std::vector<std::string>{"baby-pomsy"}));
}

}  // namespace
