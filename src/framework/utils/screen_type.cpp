#include "framework/utils/screen_type.h"

namespace mivo {

ScreenType Utils::GetScreenType() {
  using enum ScreenType;
  if (IsLandscape()) return IsVeryWideScreen() ? VeryWide : IsWideScreen() ? Wide : LandscapeTablet;
  return IsVeryTallScreen() ? VeryTall : IsTallScreen() ? Tall : PortraitTablet;
}

UScreenType Utils::GetUScreenType() {
  if (IsVeryWideScreen() || IsVeryTallScreen()) return UScreenType::VeryLong;
  return IsWideScreen() || IsTallScreen() ? UScreenType::Long : UScreenType::Tablet;
}

}  // namespace mivo
