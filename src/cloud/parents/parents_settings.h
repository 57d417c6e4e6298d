#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Where the parents' web area is, for each environment. Settings of the build, with no value in the source: a build
/// without them has no parents' area to reach.
struct ParentsSettings {
  std::string localHostUrl;
  /// Also Staging's.
  std::string devUrl;
  std::string prodUrl;

  /// Those of the build, unless a test has put others in their place.
  static const ParentsSettings& Get();
  /// For tests, which serve the area from the loopback address. None gives back the build's.
  static void Override(std::optional<ParentsSettings> settings);
};

}  // namespace mivo
