#include "game/core/sorting/sorting_element.h"

#include "game/core/sorting/sorting_helper.h"
#include "game/core/sorting/transform_changed_handler.h"

namespace game {

REGISTER_COMPONENT(SortingElement, Component);

int64_t SortingElement::GetSortingOrderForY() {
  if (!_transformChangedHandler) {
    _transformChangedHandler = TransformChangedHandler::Ensure(GetObject());
    _transformChangedHandler->OnTransformChangedAction.Add(this, &SortingElement::SetDirty);
  }
  _transformChangedHandler->Check();
  if (std::exchange(_isDirty, false)) _sortingOrder = SortingHelper::CalculateSortingOrder(GetObject());
  return _sortingOrder;
}

}  // namespace game
