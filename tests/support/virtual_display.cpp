/*
 * Starts Xvfb as a child process and points this process's environment at it, then undoes both on
 * destruction. The child reports its display number through a pipe, and the constructor waits for
 * that.
 */
#include "support/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string writeEnd = std::to_string(ends[1]);
  _server = fork();
  if (_server == 0) {
    // Ends the server even if the test program dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1024x768x24", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
  }
  // Without this the read below would never see the end of the pipe if Xvfb failed to start.
  close(ends[1]);

  // The server writes the number of a free display once it is ready.
  std::string number;
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  close(ends[0]);
  if (number.empty()) throw std::runtime_error("cannot start Xvfb");

  SetVariable("DISPLAY", (":" + number).c_str());
  SetVariable("WAYLAND_DISPLAY", nullptr);
  SetVariable("SDL_VIDEODRIVER", nullptr);
}

VirtualDisplay::~VirtualDisplay() {
  for (const auto& [name, value] : _formerVariables) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  kill(_server, SIGTERM);
  // Reaps the child, which would otherwise remain as a zombie.
  waitpid(_server, nullptr, 0);
}

// Copies the former value before changing it, since setenv may invalidate what getenv returned. An
// empty optional means that the variable was not set.
void VirtualDisplay::SetVariable(const char* name, const char* value) {
  const char* former = std::getenv(name);
  _formerVariables.emplace_back(name, former ? std::optional<std::string>(former) : std::nullopt);
  value ? setenv(name, value, 1) : unsetenv(name);
}

}  // namespace testing_support
