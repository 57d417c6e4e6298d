/*
 * Adjusts the canvas scaler on the same object, either to a fixed resolution and match per shape
 * of screen or by interpolating one property over a range of aspect ratios. Both classes replace
 * `Apply` as a whole, so the base's per-shape handlers play no part here.
 */
#include "features/kit/layout/afc_canvas_scaler_to_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_scaler.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type_choice.h"

namespace mivo {

REGISTER_COMPONENT(AFCCanvasScalerToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong, _tabletMatch, _longMatch,
                   _veryLongMatch);
REGISTER_COMPONENT(AFCCanvasScalerRangeToScreen, AFCScreenHandlerBase, _screenType, _propertyType, _screenRatioFrom,
                   _screenRatioTo, _propertyFrom, _propertyTo);

namespace {

// The scaler ends up enabled, whatever its state was before.
void Recompute(CanvasScaler& scaler) {
  scaler.SetEnabled(false);
  scaler.SetEnabled(true);
}

}  // namespace

void AFCCanvasScalerToScreen::Apply() {
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  if (!scaler) return Utils::SystemLogError("canvasScaler is null!", this);
  using Resolution = std::pair<Vector2, float>;
  const std::optional<Resolution> resolution = Utils::ForUScreenType<Resolution>(
      {_tablet, _tabletMatch}, {_long, _longMatch}, {_veryLong, _veryLongMatch}, this);
  // With no value for the present shape the scaler keeps its settings, but it is still recomputed.
  if (resolution) {
    scaler->SetReferenceSize(resolution->first);
    scaler->SetMatch(resolution->second);
  }
  Recompute(*scaler);
}

void AFCCanvasScalerRangeToScreen::Apply() {
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  if (!scaler) return Utils::SystemLogError("canvasScaler is null!", this);
  // Other shapes leave the scaler untouched.
  if (Utils::GetUScreenType() != _screenType) return;
  // Negative when the range runs downwards, which still works: from 2 to 1.5, a ratio of 1.75
  // gives -0.25 / -0.5 = 0.5, halfway between the two property values.
  const float span = _screenRatioTo - _screenRatioFrom;
  // A NaN from the template's numbers stays at the start of the range.
  const float t = span == 0 ? 0 : std::clamp((Utils::GetScreenAspectRatio() - _screenRatioFrom) / span, 0.f, 1.f);
  const float value = _propertyFrom + (std::isnan(t) ? 0 : t) * (_propertyTo - _propertyFrom);
  // Width and height are set as a pair, so the side that is not configured is passed back
  // unchanged.
  const Vector2 size = scaler->GetReferenceSize();
  switch (_propertyType) {
    case PropertyType::MatchWidthOrHeight: scaler->SetMatch(value); break;
    case PropertyType::Width: scaler->SetReferenceSize({value, size.y}); break;
    case PropertyType::Height: scaler->SetReferenceSize({size.x, value}); break;
    default: return Utils::LogNoCaseFound("propertyType", _propertyType, this);
  }
  Recompute(*scaler);
}

}  // namespace mivo
