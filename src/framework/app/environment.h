#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The cloud's environments. Stored data that belongs to one carries its name.
ENGINE_ENUM(EnvType, LocalHost, Dev, Prod, Staging);

/// Chosen once for the run: `LocalHost` when the build names no cloud API, else by a stored setting in the editor and
/// by the kind of build on a device.
EnvType GetEnvironment();

namespace Utils {
inline bool CanShowUrlLog() { return GetEnvironment() == EnvType::Dev; }
}  // namespace Utils

}  // namespace mivo
