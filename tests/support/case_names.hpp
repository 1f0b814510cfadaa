#pragma once
// Names and printed values for the cases of parameterised tests, so that every test is listed,
// filtered and reported by what it checks: "a hidden twin" -> a_hidden_twin.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test_support {

// A test name from a case's description: letters and digits stay, everything else becomes '_'.
inline std::string caseName(std::string_view what) {
  std::string name;
  for (const char ch : what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

// Name generators for INSTANTIATE_TEST_SUITE_P: by the case's `what`, by its `name`, or, for a
// plain value, by a word and the value ("tick_10").
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return caseName(std::string_view(info.param.what));
}
template <class Case>
std::string nameField(const ::testing::TestParamInfo<Case>& info) {
  return caseName(std::string_view(info.param.name));
}
inline auto valueNamed(std::string word) {
  return [word = std::move(word)](const auto& info) {
    return caseName(word + "_" + ::testing::PrintToString(info.param));
  };
}

}  // namespace test_support
