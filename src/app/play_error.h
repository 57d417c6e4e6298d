#pragma once

#include <stdexcept>

namespace app {

/// A command or a gesture that cannot be carried out. The message says why.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
