#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// An X server of the test's own, which is this process's only display while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  void SetVariable(const char* name, const char* value);

  pid_t _server = 0;
  std::vector<std::pair<const char*, std::optional<std::string>>> _formerVariables;
};

}  // namespace testing_support
