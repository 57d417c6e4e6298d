#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The shapes of screen that layouts are made for: three landscape ones, then three portrait ones.
ENGINE_ENUM(ScreenType, LandscapeTablet, Wide, VeryWide, PortraitTablet, Tall, VeryTall);

/// The same shapes, whichever way the screen is held.
ENGINE_ENUM(UScreenType, Tablet, Long, VeryLong);

namespace ScreenTypeExtensionMethods {

constexpr bool IsLandscape(ScreenType type) { return type <= ScreenType::VeryWide; }
constexpr bool IsPortrait(ScreenType type) { return !IsLandscape(type); }
constexpr bool IsTablet(ScreenType type) {
  return type == ScreenType::LandscapeTablet || type == ScreenType::PortraitTablet;
}

}  // namespace ScreenTypeExtensionMethods

namespace Utils {

/// A square screen is neither of these.
inline bool IsPortrait() { return Screen::GetWidth() < Screen::GetHeight(); }
inline bool IsLandscape() { return Screen::GetHeight() < Screen::GetWidth(); }

inline float GetScreenAspectRatio() { return Screen::GetAspect(); }
inline bool IsWideScreen() { return GetScreenAspectRatio() >= 1.6f; }
inline bool IsVeryWideScreen() { return GetScreenAspectRatio() >= 2.0f; }
inline bool IsTallScreen() { return GetScreenAspectRatio() <= 0.625f; }
inline bool IsVeryTallScreen() { return GetScreenAspectRatio() <= 0.5f; }

ScreenType GetScreenType();
UScreenType GetUScreenType();

}  // namespace Utils

}  // namespace mivo
