#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Calls back at once, unless the editor opened the scene directly: then the framework's managers are made first.
void WhenFrameworkStands(Component& caller, Callback<> action);

}  // namespace mivo
