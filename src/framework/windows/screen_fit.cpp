/*
 * Finds the row for the present screen and applies its scale and place. The first match counts,
 * and the object needs a RectTransform once a row is found.
 */
#include "framework/windows/screen_fit.h"

#include "engine/ui/rect_transform.h"

namespace mivo {

void ApplyScreenFit(SceneObject& object, std::span<const ScreenFit> fits) {
  const auto fit = std::ranges::find(fits, Utils::GetScreenType(), &ScreenFit::screenType);
  if (fit == fits.end()) return;
  object.SetLocalScale(fit->scale);
  object.GetComponent<RectTransform>()->SetAnchoredPosition(fit->anchoredPosition);
}

}  // namespace mivo
