#pragma once

#include <optional>

#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"

namespace mivo::Utils {

/// The one of three values that is made for the device's shape of screen; none, with a log, for another shape.
template <class T>
std::optional<T> ForUScreenType(const T& tablet, const T& longScreen, const T& veryLongScreen, Owner context = {}) {
  const UScreenType type = GetUScreenType();
  switch (type) {
    case UScreenType::Tablet: return tablet;
    case UScreenType::Long: return longScreen;
    case UScreenType::VeryLong: return veryLongScreen;
  }
  LogNoCaseFound("uScreenType", type, context);
  return std::nullopt;
}

}  // namespace mivo::Utils
