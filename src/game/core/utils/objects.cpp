/*
 * Retires scene objects, gathers descendants by a condition and scales down oversized rectangles,
 * in free functions without state.
 */
#include "game/core/utils/objects.h"

#include "engine/ui/rect_transform.h"
#include "game/core/utils/wenzo_constants.h"

namespace game::WenzoUtils {

void DestroyGeneric(Ref<SceneObject> object) {
  if (!object) return Log::Error("gameObject is null!");
  // The tag goes on before the object is switched off and detached, so whatever those steps set
  // off already finds it marked.
  object->SetTag(WenzoConstants::Tags::DESTROYED);
  object->SetActive(false);
  object->SetParent(nullptr);
  object->Destroy();
}

std::vector<Ref<SceneObject>> GetChildrenWithPredicate(const SceneObject& root,
                                                       const std::function<bool(SceneObject&)>& parentCondition) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject>& child : root.GetChildren()) {
    if (!parentCondition(*child)) continue;
    found.push_back(child);
    std::ranges::copy(GetChildrenWithPredicate(*child, parentCondition), std::back_inserter(found));
  }
  return found;
}

void ClampRectTransformToSize(RectTransform& rect, float maxSize) {
  const Vector2 size = rect.GetSize();
  const float largerSide = std::max(size.x, size.y);
  // A 200 by 100 rectangle with a limit of 50 is scaled by 0.25 to 50 by 25.
  if (largerSide > maxSize) rect.SetSize(size * (maxSize / largerSide));
}

}  // namespace game::WenzoUtils
