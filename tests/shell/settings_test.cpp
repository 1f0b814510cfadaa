// The shell's settings file: the analytics tracking identifiers by system.

#include "shell/settings.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/module.hpp"

using ::testing::HasSubstr;

namespace {

// The lookup does not fail for a system the table lacks: "amazon" is absent here and gives an
// empty text, which callers read as no tracker.
TEST(ShellSettingsTest, ReadsTheIdentifierOfEachSystem) {
  const auto settings = shell::parseShellSettings(
      R"({"analyticsTrackingIds": {"android": "QB-A-1", "ios": "QB-I-2"}})", "settings.json");
  EXPECT_EQ(settings.trackingIdFor("android"), "QB-A-1");
  EXPECT_EQ(settings.trackingIdFor("ios"), "QB-I-2");
  EXPECT_EQ(settings.trackingIdFor("amazon"), "") << "a system without an identifier has no tracker";
}

TEST(ShellSettingsTest, TheShippedFileAndItsCopyBesideTheExecutableNameEverySystem) {
  // Both the source file and the copy in the build folder are read, so a stale or missing copy
  // fails by itself. The file name in the message tells which one it was.
  for (const std::filesystem::path& file : {std::filesystem::path(SHELL_SETTINGS_SOURCE),
                                            engine::executableDirectory() / shell::kSettingsFileName}) {
    const auto settings = shell::readShellSettings(file);
    for (const char* system : {"android", "ios", "amazon"}) {
      EXPECT_NE(settings.trackingIdFor(system), "") << file << " " << system;
    }
  }
}

// One faulty text. `message` is what follows the file name and a colon, and may be just the
// beginning of it.
struct BadSettings {
  const char* name;
  const char* text;
  const char* message;
};

void PrintTo(const BadSettings& c, std::ostream* os) {
  *os << c.name << ": " << c.text << " refused with \"" << c.message << '"';
}

class BadSettingsTest : public ::testing::TestWithParam<BadSettings> {};

TEST_P(BadSettingsTest, NamesTheFileAndWhatIsWrong) {
  try {
    // The second argument only labels the message. The text is parsed from memory and no file of
    // that name is needed.
    shell::parseShellSettings(GetParam().text, "shell-settings.json");
    ADD_FAILURE() << "parsed";
  } catch (const shell::SettingsError& e) {
    // Comparing the beginning leaves room for details after it, such as what the JSON parser adds
    // to "not valid JSON".
    EXPECT_THAT(e.what(), ::testing::StartsWith(std::string("shell-settings.json: ") + GetParam().message));
  }
}

// Messages give the place as a path of keys, so the android entry is
// /analyticsTrackingIds/android. The number 1e400 is valid JSON but beyond a double, whose largest
// value is about 1.8e308. The escaped control character in the key must come out as the visible
// text \x07, not as a raw byte. An empty identifier is refused, so an empty result from
// trackingIdFor can only mean that the system is not listed.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsTest,
    ::testing::Values(
        BadSettings{"not_json", R"({"analyticsTrackingIds": )", "/analyticsTrackingIds: not valid JSON"},
        BadSettings{"number_too_large", R"({"analyticsTrackingIds": {"android": 1e400}})",
                    "/analyticsTrackingIds/android: the number 1e400 is too large"},
        BadSettings{"control_bytes_in_a_key", "{\"bad\\u0007key\": 1}", "/bad\\x07key: unknown setting"},
        BadSettings{"not_an_object", R"(["QB-A-1"])", "expected an object"},
        BadSettings{"missing_table", R"({})", "missing analyticsTrackingIds"},
        BadSettings{"misspelt_key", R"({"analyticsTrackingId": {"android": "QB-A-1"}})",
                    "/analyticsTrackingId: unknown setting (the settings are: analyticsTrackingIds)"},
        BadSettings{"table_not_an_object", R"({"analyticsTrackingIds": "QB-A-1"})",
                    "/analyticsTrackingIds: expected an object of system names and identifiers"},
        BadSettings{"identifier_not_text", R"({"analyticsTrackingIds": {"android": 17}})",
                    "/analyticsTrackingIds/android: expected a text"},
        BadSettings{"empty_identifier", R"({"analyticsTrackingIds": {"ios": ""}})",
                    "/analyticsTrackingIds/ios: an empty tracking identifier"}),
    [](const auto& p) { return std::string(p.param.name); });

// /dev/zero reports a size of 0 but never ends, so a check of the size beforehand would let it
// through. The limit has to hold while reading, or this test would not finish.
TEST(ShellSettingsTest, AFolderOrAnEndlessFileIsNotRead) {
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"/tmp", "/tmp: cannot read the file: it is a folder"},
      {"/dev/zero", "/dev/zero: the file is larger than 1 MB, the most this kind of file may hold"},
  };
  for (const auto& c : cases) {
    try {
      shell::readShellSettings(c.file);
      ADD_FAILURE() << c.file << " was read";
    } catch (const shell::SettingsError& e) {
      // The whole message is compared here, since neither reason carries a text from the system.
      EXPECT_EQ(std::string(e.what()), c.reason);
    }
  }
}

TEST(ShellSettingsTest, AMissingFileIsNamed) {
  try {
    shell::readShellSettings("/nonexistent/shell-settings.json");
    ADD_FAILURE() << "read";
  } catch (const shell::SettingsError& e) {
    // Only the part up to "cannot read the file" is fixed; whatever reason follows it is left
    // open.
    EXPECT_THAT(e.what(), HasSubstr("/nonexistent/shell-settings.json: cannot read the file"));
  }
}

}  // namespace
