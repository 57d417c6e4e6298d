#include "framework/utils/layout.h"

#include "framework/utils/logging.h"

namespace mivo {

float Utils::FitRectTransfromWidthToText(RectTransform& rect, Text& text, float minDelta, float maxWidth,
                                         bool shrinkTextIfNeeded) {
  const float oldWidth = rect.GetWidth();
  const float wanted = text.GetPreferredWidth() + minDelta;
  if (wanted < oldWidth) return 0;
  if (wanted > maxWidth && shrinkTextIfNeeded) {
    text.SetFontSize(TruncateToInt(static_cast<float>(text.GetFontSize()) * maxWidth / wanted));
  }
  rect.SetWidth(Clamp(wanted, 0.0f, maxWidth));
  return rect.GetWidth() - oldWidth;
}

float Utils::FitUIContentToScreen(SceneObject& transformToScale, const RectTransform& screen, Rect rectToConsider,
                                  bool considerWidth, bool considerHeight) {
  if (rectToConsider.width == 0) {
    const auto own = transformToScale.GetComponent<RectTransform>();
    if (!own) {
      SystemLogError("No rect info to use!", transformToScale);
      return transformToScale.GetLocalScale().x;
    }
    rectToConsider = own->GetRect();
  }
  float scale = considerHeight ? screen.GetHeight() / rectToConsider.height : 1;
  if (considerWidth) scale = std::max(scale, screen.GetWidth() / rectToConsider.width);
  transformToScale.SetLocalScale(scale);
  return scale;
}

Vector2 Utils::GetScrollRectCenteredNormalizedPosition(const ScrollView& scrollRect, const SceneObject& centerOn) {
  const Bounds view = scrollRect.GetViewport().GetWorldBounds();
  const Vector2 travel = scrollRect.GetContent().GetWorldBounds().GetSize() - view.GetSize();
  Vector2 position = scrollRect.GetNormalizedPosition() - (view.center - centerOn.GetPosition()) / travel;
  for (const UiAxis axis : {kHorizontal, kVertical}) {
    if (!std::isfinite(position[axis])) position[axis] = 0;
    if (scrollRect.GetMovement() != ScrollView::Movement::Unrestricted) position[axis] = Clamp01(position[axis]);
  }
  return position;
}

}  // namespace mivo
