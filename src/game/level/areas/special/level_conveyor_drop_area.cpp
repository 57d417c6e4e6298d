#include "game/level/areas/special/level_conveyor_drop_area.h"

#include "engine/render/renderer.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {
/// What fell on the belt stands exactly on its edge.
constexpr Vector2 kEdgeTolerance{0, 0.01f};
}  // namespace

REGISTER_COMPONENT(LevelConveyorDropArea, LevelDropArea, _rendererToAnimate, _startingOffset, _movementDirection,
                   _movementSpeed, _tileMovementType);

void LevelConveyorDropArea::OnCreate() {
  LevelDropArea::OnCreate();
  Material& material = *_rendererToAnimate->GetMaterial();
  material.SetTextureOffset(_startingOffset);
  _movementDirection = Normalized(_movementDirection);
  const Vector2 repeatSize = _rendererToAnimate->GetBounds().GetSize() / material.GetTextureScale();
  _baseMovementVector = repeatSize * _movementDirection * _movementSpeed;
}

void LevelConveyorDropArea::OnActivate() {
  LevelDropArea::OnActivate();
  if (LevelManager::IsManagerPostInit()) SyncState();
}

void LevelConveyorDropArea::OnDeactivate() {
  LevelDropArea::OnDeactivate();
  StopMovement();
}

void LevelConveyorDropArea::OnLevelPostInit() {
  LevelDropArea::OnLevelPostInit();
  SyncState();
}

void LevelConveyorDropArea::SyncState() {
  _movingItems = GetImmediateChildrenItems();
  // One still falling onto the belt, as one restored in mid-air, joins them when it lands.
  std::erase_if(_movingItems, [](const Ref<LevelItem>& item) { return item->IsMoving(); });
  if (!_movingItems.empty() || _tileMovementType == TilingMovementType::Always) EnsureMovement();
}

void LevelConveyorDropArea::EnsureMovement() {
  if (_isMoving || !IsActiveAndEnabled()) return;
  _isMoving = true;
  OnMovementBeginAction(*this);
}

void LevelConveyorDropArea::StopMovement() {
  if (std::exchange(_isMoving, false)) OnMovementEndAction(*this);
}

void LevelConveyorDropArea::OnItemEndDrop(LevelItem& item) {
  LevelDropArea::OnItemEndDrop(item);
  AddUnique(_movingItems, &item);
  EnsureMovement();
}

void LevelConveyorDropArea::OnItemPickUp(LevelItem& item) {
  LevelDropArea::OnItemPickUp(item);
  RemoveFirst(_movingItems, &item);
  if (_tileMovementType != TilingMovementType::Always && !HasItemsOnSelf()) StopMovement();
}

void LevelConveyorDropArea::UpdateMovement(float deltaTime) {
  Material& material = *_rendererToAnimate->GetMaterial();
  // Wrapped, or a belt that runs for hours would lose precision and judder.
  const Vector2 offset = material.GetTextureOffset() - _movementDirection * _movementSpeed * deltaTime;
  material.SetTextureOffset({Repeat(offset.x, 1), Repeat(offset.y, 1)});
}

void LevelConveyorDropArea::OnFrame() {
  if (!_isMoving) return;
  UpdateMovement(Time::GetDelta());
  if (_movingItems.empty() && _tileMovementType == TilingMovementType::WhenObjectsMoving) return StopMovement();

  // A copy, as whoever hears of an arrival may take things off the belt.
  for (const Ref<LevelItem>& item : std::vector(_movingItems.rbegin(), _movingItems.rend())) {
    if (Contains(_movingItems, item)) Carry(item);
  }
}

void LevelConveyorDropArea::Carry(Ref<LevelItem> item) {
  if (item && HasRoomAhead(*item)) {
    item->GetObject().SetLocalPosition(item->GetObject().GetLocalPosition() + _baseMovementVector * Time::GetDelta());
    return;
  }
  RemoveFirst(_movingItems, item);
  if (item) OnItemStopMovingAction(*this, *item);
}

bool LevelConveyorDropArea::HasRoomAhead(const LevelItem& item) const {
  const Bounds bounds = item.GetMyRenderer()->GetBounds();
  // By its foot, as the picture's shadow and outline reach below what it stands on.
  const Vector2 corner(_baseMovementVector.x > 0 ? bounds.GetMax().x : bounds.GetMin().x,
                       std::max(bounds.GetMin().y, item.GetObject().GetPosition().y));
  return GetWorldBounds().Intersects({corner, kEdgeTolerance});
}

}  // namespace game
