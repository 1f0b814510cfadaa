#pragma once
// Test names from a table's `what` column: "a hidden twin" -> a_hidden_twin.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace headless_tests {

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
  std::string name;
  for (const char ch : std::string(param.param.what)) {
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  }
  return name;
}

}  // namespace headless_tests
