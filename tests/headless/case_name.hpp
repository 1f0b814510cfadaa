#pragma once
// Test names from a table's `what` column: "a hidden twin" -> a_hidden_twin.

#include "support/case_names.hpp"

namespace headless_tests {

using test_support::caseName;

}  // namespace headless_tests
