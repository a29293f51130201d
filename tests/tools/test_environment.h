// Where the tests' helpers and data are: CTest gives each test program their
// paths in its environment (not compiled in, so a test's compiled form is the
// same in every clone).
#pragma once

#include <cstdlib>
#include <string>

namespace test_tools {

// The variable's value; empty when the program was started without CTest.
inline std::string TestEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A file of the source tree, by its path from the root.
inline std::string SourcePath(const std::string& relative) {
  return TestEnvironment("VARLO_SOURCE_DIR") + "/" + relative;
}

}  // namespace test_tools
