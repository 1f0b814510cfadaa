// The shell's settings file: the analytics tracking identifiers by system.

#include "shell/settings.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/module.hpp"

using ::testing::HasSubstr;

namespace {

TEST(ShellSettingsTest, ReadsTheIdentifierOfEachSystem) {
  const auto settings = shell::parseShellSettings(
      R"({"analyticsTrackingIds": {"android": "QB-A-1", "ios": "QB-I-2"}})", "settings.json");
  EXPECT_EQ(settings.trackingIdFor("android"), "QB-A-1");
  EXPECT_EQ(settings.trackingIdFor("ios"), "QB-I-2");
  EXPECT_EQ(settings.trackingIdFor("amazon"), "") << "a system without an identifier has no tracker";
}

TEST(ShellSettingsTest, TheShippedFileAndItsCopyBesideTheExecutableNameEverySystem) {
  for (const std::filesystem::path& file : {std::filesystem::path(SHELL_SETTINGS_SOURCE),
                                            engine::executableDirectory() / shell::kSettingsFileName}) {
    const auto settings = shell::readShellSettings(file);
    for (const char* system : {"android", "ios", "amazon"}) {
      EXPECT_NE(settings.trackingIdFor(system), "") << file << " " << system;
    }
  }
}

struct BadSettings {
  const char* name;
  const char* text;
  const char* message;
};

class BadSettingsTest : public ::testing::TestWithParam<BadSettings> {};

TEST_P(BadSettingsTest, NamesTheFileAndWhatIsWrong) {
  try {
    shell::parseShellSettings(GetParam().text, "shell-settings.json");
    ADD_FAILURE() << "parsed";
  } catch (const shell::SettingsError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("shell-settings.json: ") + GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsTest,
    ::testing::Values(
        BadSettings{"not_json", R"({"analyticsTrackingIds": )", "not valid JSON"},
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

TEST(ShellSettingsTest, AMissingFileIsNamed) {
  try {
    shell::readShellSettings("/nonexistent/shell-settings.json");
    ADD_FAILURE() << "read";
  } catch (const shell::SettingsError& e) {
    EXPECT_THAT(e.what(), HasSubstr("/nonexistent/shell-settings.json: cannot read the file"));
  }
}

}  // namespace
