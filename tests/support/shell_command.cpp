/*
 * Runs a command through the shell and collects its output until the pipe closes.
 */
#include "support/shell_command.h"

#include <sys/wait.h>

#include <cstdio>

namespace testing_support {

ShellResult RunShell(const std::string& command) {
  ShellResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  for (int c; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
  const int status = pclose(pipe);
  // A command that a signal ended keeps the status -1.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace testing_support
