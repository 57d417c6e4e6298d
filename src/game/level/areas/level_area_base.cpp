/*
 * Ties an area to its outline and to the level entity above it. On creation the area enters itself
 * in that entity's list, through which others find the entity's areas, and teardown takes it out
 * again.
 */
#include "game/level/areas/level_area_base.h"

#include "game/core/interaction/interactable_item.h"

namespace game {

REGISTER_COMPONENT(LevelAreaBase, Component);

void LevelAreaBase::OnAuthored(const Origin&) {
  const auto shape = GetComponent<CShape>();
  if (!shape) throw DataError("an area needs a \"shape\"");
  const auto touchable = GetComponentInParent<InteractableItem>(Include::Inactive);
  // The touchable's own touch shape has to stay enabled, as does one whose object handles clicks
  // or drags itself.
  const bool isTouchShape = touchable && touchable->GetComponentInChildren<CShape>(Include::Inactive) == shape;
  if (!isTouchShape && !HasComponent<IPointerClickHandler>() && !HasComponent<IBeginDragHandler>())
    shape->SetEnabled(false);
}

void LevelAreaBase::OnCreate() {
  _cShape = GetComponent<CShape>();
  _ownerEntity = GetComponentInParent<ILevelEntity>(Include::Inactive);
  // Builds on the shape fetched above, so it can't come earlier.
  RefreshGameShape();
  if (_ownerEntity) _ownerEntity->MyAreas.push_back(this);
}

void LevelAreaBase::OnTeardown() {
  if (_ownerEntity) RemoveFirst(_ownerEntity->MyAreas, this);
}

const CShapeModel& LevelAreaBase::GetWorldShape() const {
  // The model holds world data that goes stale when the object moves, so it is refreshed at each
  // request.
  _cShape->UpdateTransformDataIfNeeded();
  return _cShape->cShapeModel;
}

}  // namespace game
