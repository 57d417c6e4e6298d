#include "game/core/sorting/sorting_element.h"

#include "game/core/sorting/sorting_helper.h"
#include "game/core/sorting/transform_changed_handler.h"

namespace game {

REGISTER_COMPONENT(SortingElement, Component);

int64_t SortingElement::GetSortingOrderForY() {
  // Unmoved since the last look and not told otherwise, the key stands, and the check would find nothing: a drop asks
  // every consumer for its key, and this spares it reading their handlers.
  const uint32_t poseVersion = GetObject().GetPoseVersion();
  const bool hasMoved = std::exchange(_seenPoseVersion, poseVersion) != poseVersion;
  if (!hasMoved && !_isDirty) return _sortingOrder;
  if (!_transformChangedHandler) {
    _transformChangedHandler = TransformChangedHandler::Ensure(GetObject());
    _transformChangedHandler->OnTransformChangedAction.Add(this, &SortingElement::SetDirty);
  }
  _transformChangedHandler->Check();
  if (std::exchange(_isDirty, false)) _sortingOrder = SortingHelper::CalculateSortingOrder(GetObject());
  return _sortingOrder;
}

}  // namespace game
