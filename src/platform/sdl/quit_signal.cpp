/*
 * Swaps in handlers that set one flag shared by the whole process, and puts the previous handlers
 * back at the end.
 */
#include "platform/sdl/quit_signal.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> wasReceived = false;

}  // namespace

QuitSignal::QuitSignal() {
  // Cleared before the handlers go in, so that a signal arriving straight afterwards is kept.
  wasReceived = false;
  struct sigaction action = {};
  action.sa_handler = [](int) { wasReceived = true; };
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &_previousActions[i]);
}

QuitSignal::~QuitSignal() {
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &_previousActions[i], nullptr);
}

bool QuitSignal::WasReceived() const { return wasReceived; }

}  // namespace platform
