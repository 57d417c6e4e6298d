#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The direction along which a component of the kit reads or moves a scroll view.
ENGINE_ENUM(AFCScrollState, Vertical = 0, Horizontal = 1);

}  // namespace mivo
