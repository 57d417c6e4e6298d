#pragma once

#include <array>
#include <csignal>

namespace platform {

/// While one lives, SIGTERM, SIGINT and SIGHUP only set a flag, so that the main loop can save the game before it ends.
class QuitSignal {
 public:
  QuitSignal();
  QuitSignal(const QuitSignal&) = delete;
  ~QuitSignal();

  bool WasReceived() const;

 private:
  static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

  std::array<struct sigaction, kSignals.size()> _previousActions{};
};

}  // namespace platform
