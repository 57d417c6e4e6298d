#pragma once

namespace engine {

/// Turns SIGTERM, SIGINT and SIGHUP into a request that the main loop answers, so that the game saves before it ends.
class QuitSignal {
 public:
  static void Install();
  static bool WasReceived();
};

}  // namespace engine
