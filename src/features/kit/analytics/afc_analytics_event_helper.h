#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Fills the placeholders of the analytics parameters that templates set: "[atd]" and a marker's key becomes the
/// active time since that marker, "[mivoSceneName]" the analytics scene and "[gameSceneName]" the game's scene.
namespace AFCAnalyticsEventHelper {

/// The input is never changed; one without placeholders comes back as it is.
std::vector<std::string> ProcessParameters(const std::vector<std::string>& parameters);

}  // namespace AFCAnalyticsEventHelper

}  // namespace mivo
