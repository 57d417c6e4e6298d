#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

/// While this lives, the system refuses to write past this size of any file.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : _oldHandler(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_oldLimit);
    const rlimit limit{bytes, _oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_oldLimit);
    signal(SIGXFSZ, _oldHandler);
  }

 private:
  sighandler_t _oldHandler;
  rlimit _oldLimit{};
};

}  // namespace testing_support
