#include "game/level/areas/level_area_base.h"

namespace game {

REGISTER_COMPONENT(LevelAreaBase, Component);

void LevelAreaBase::OnCreate() {
  _cShape = GetComponent<CShape>();
  _ownerEntity = GetComponentInParent<ILevelEntity>(Include::Inactive);
  RefreshGameShape();
  if (_ownerEntity) _ownerEntity->MyAreas.push_back(this);
}

void LevelAreaBase::OnTeardown() {
  if (_ownerEntity) RemoveFirst(_ownerEntity->MyAreas, this);
}

const CShapeModel& LevelAreaBase::GetWorldShape() const {
  _cShape->UpdateTransformDataIfNeeded();
  return _cShape->cShapeModel;
}

}  // namespace game
