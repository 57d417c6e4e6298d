#pragma once

#include "game/game.h"

namespace engine {
class RectTransform;
}

namespace game::WenzoUtils {

/// Takes the object out of play at once (tagged, inactive and without a parent), and destroys it with the frame's end.
void DestroyGeneric(Ref<SceneObject> object);

/// The first such component of each direct child.
template <class T>
std::vector<Ref<T>> GetComponentsInImmediateChildren(const SceneObject& parent, Include include = Include::ActiveOnly) {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject>& child : parent.GetChildren()) {
    if (include == Include::ActiveOnly && !child->IsActiveInHierarchy()) continue;
    if (const Ref<T> component = child->GetComponent<T>()) found.push_back(component);
  }
  return found;
}

/// Of the first direct child that has one, active or not.
template <class T>
Ref<T> TryGetComponentInImmediateChildren(const SceneObject& parent) {
  const std::vector<Ref<T>> found = GetComponentsInImmediateChildren<T>(parent, Include::Inactive);
  return found.empty() ? nullptr : found.front();
}

/// Descendants, depth first. One that fails the condition is left out with all that is below it.
std::vector<Ref<SceneObject>> GetChildrenWithPredicate(const SceneObject& root,
                                                       const std::function<bool(SceneObject&)>& parentCondition);

/// Shrinks the rectangle, in proportion, until its larger side fits.
void ClampRectTransformToSize(RectTransform& rect, float maxSize);

}  // namespace game::WenzoUtils
