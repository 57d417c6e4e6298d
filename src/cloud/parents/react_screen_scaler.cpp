/*
 * Works out one scale factor from the screen's size and density and sets it on the canvas scaler a
 * single time, in OnCreate.
 */
#include "cloud/parents/react_screen_scaler.h"

#include "engine/device/device.h"
#include "engine/ui/canvas_scaler.h"

namespace mivo {

REGISTER_COMPONENT(ReactScreenScaler, Component, _minZoom, _maxZoom, _baseScreen);

namespace {

constexpr float kBaseDpi = 160;

}  // namespace

float ReactScreenScaler::GetScaleFactor(Vector2Int screen, float dpi, Vector2 baseScreen, float minZoom,
                                        float maxZoom) {
  // Screens under 80 dots per inch, and those that do not tell, count as 160, so the density is never 0.
  const int density = std::max(1, static_cast<int>(std::nearbyint(dpi / kBaseDpi)));
  // 1440 x 2560 at 320 dpi has density 2, so 720 x 1280 units; both sides give 2 against 360 x
  // 640, and the factor is 2 * 2 = 4.
  const float zoom = std::min({maxZoom, static_cast<float>(screen.x / density) / baseScreen.x,
                               static_cast<float>(screen.y / density) / baseScreen.y});
  // The lower limit comes last and so wins, even when the page is then larger than the screen.
  return std::max(zoom, minZoom) * static_cast<float>(density);
}

void ReactScreenScaler::OnCreate() {
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  if (!scaler) return;
  const Vector2 size = Screen::GetSize();
  scaler->SetScaleFactor(GetScaleFactor({static_cast<int>(size.x), static_cast<int>(size.y)},
                                        Device::Current().GetFacts().dpi, _baseScreen, _minZoom, _maxZoom));
}

}  // namespace mivo
