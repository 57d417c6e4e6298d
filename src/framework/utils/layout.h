#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/mivo.h"

namespace mivo {

namespace Utils {

/// Over the whole texture, with its pivot in the middle.
inline Shared<Sprite> CreateSprite(Shared<Texture> texture) { return Sprite::Create(std::move(texture)); }

/// Widens the rectangle until it is `minDelta` wider than the text, up to a limit. Gives the change of width.
float FitRectTransfromWidthToText(RectTransform& rect, Text& text, float minDelta, float maxWidth,
                                  bool shrinkTextIfNeeded);

/// Scales the object so that the rectangle, or its own when that is empty, takes the screen's height and then at least
/// its width. Gives the scale.
float FitUIContentToScreen(SceneObject& transformToScale, const RectTransform& screen, Rect rectToConsider = {},
                           bool considerWidth = true, bool considerHeight = true);

/// The normalised position that has the item in the middle of the view.
Vector2 GetScrollRectCenteredNormalizedPosition(const ScrollView& scrollRect, const SceneObject& centerOn);

template <class T>
Ref<T> GetComponentInParentIncludeInactive(const SceneObject& object) {
  return object.GetComponentInParent<T>(Include::Inactive);
}

}  // namespace Utils

}  // namespace mivo
