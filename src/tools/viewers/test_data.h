#pragma once

#include "tools/tools.h"

namespace tools {

/// Marks a run that tests the game. Nothing in the app reads it.
struct TestData {
  static inline PerRun<bool> IsTesting{false};
};

}  // namespace tools
