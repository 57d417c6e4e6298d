#pragma once

#include "game/game.h"

namespace engine {
class RectTransform;
}

namespace game::WenzoUtils {

/// Takes the object out of play at once (tagged, inactive and without a parent), and destroys it with the frame's end.
void DestroyGeneric(Ref<SceneObject> object);

/// Of the first direct child that has one, active or not.
template <class T>
Ref<T> TryGetComponentInImmediateChildren(const SceneObject& parent) {
  const std::vector<Ref<T>> found = parent.GetComponentsInImmediateChildren<T>(Include::Inactive);
  return found.empty() ? nullptr : found.front();
}

/// Descendants, depth first. One that fails the condition is left out with all that is below it.
std::vector<Ref<SceneObject>> GetChildrenWithPredicate(const SceneObject& root,
                                                       const std::function<bool(SceneObject&)>& parentCondition);

/// Shrinks the rectangle, in proportion, until its larger side fits.
void ClampRectTransformToSize(RectTransform& rect, float maxSize);

}  // namespace game::WenzoUtils
