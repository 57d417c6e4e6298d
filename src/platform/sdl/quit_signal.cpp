#include "platform/sdl/quit_signal.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> wasReceived = false;

}  // namespace

void QuitSignal::Install() {
  struct sigaction action = {};
  action.sa_handler = [](int) { wasReceived = true; };
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignal::WasReceived() { return wasReceived; }

}  // namespace engine
