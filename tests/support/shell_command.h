#pragma once

#include <string>

namespace testing_support {

struct ShellResult {
  int status = -1;
  /// The standard output and the standard error stream together.
  std::string output;
};

/// Runs a command line to its end.
ShellResult RunShell(const std::string& command);

}  // namespace testing_support
