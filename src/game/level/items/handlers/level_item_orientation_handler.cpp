/*
 * Keeps an item's look, its current orientation and its two drop areas in step. `Init` measures
 * the sprite and works out the starting orientation; `SetOrientation` then swaps the areas and
 * turns the child, at once or by tween. Hands and hanging areas set custom angles instead, which
 * leave the orientation at `None` until the next change. Saving stores the orientation alone, and
 * loading rebuilds the rest from it.
 */
#include "game/level/items/handlers/level_item_orientation_handler.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utils/logging.h"
#include "game/behaviours/wearables/level_item_in_character_bone_position_override.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelItemOrientationHandler, Component, _gameObject, _spriteRenderer, _layAngle, _standAngle,
                   _orientationWhileDragging, _useCharacterHandAngle, _characterHandAngle, _useHangAreaAngle,
                   _hangAreaAngle, _standDropArea, _layDropArea, _standBottomWidth, _layBottomWidth,
                   _shouldForceDropAreaOrientationOnLand);

namespace {

using enum ItemOrientationType;

constexpr float kTurnSeconds = 0.1f;
/// In degrees.
constexpr float kStandTolerance = 1;

void SetAreaActive(const Ref<LevelDropArea>& area, bool isActive) {
  if (area) area->GetObject().SetActive(isActive);
}

}  // namespace

void LevelItemOrientationHandler::Init() {
  if (!_spriteRenderer) {
    _spriteRenderer =
        _gameObject ? _gameObject->GetComponent<SpriteRenderer>() : GetComponentInChildren<SpriteRenderer>();
  }
  if (!_gameObject) _gameObject = _spriteRenderer->GetObject();
  if (_orientationWhileDragging == None) _orientationWhileDragging = Stand;
  // Anything more than a degree off the standing angle counts as lying, 45 degrees included.
  const bool isStanding = std::abs(DeltaAngle(_gameObject->GetRotation(), _standAngle)) <= kStandTolerance;
  _currentOrientationType = isStanding ? Stand : Lay;

  // Standing is the taller way round, whichever way the sprite is drawn.
  const Rect& area = _spriteRenderer->GetSprite()->GetArea();
  // With the pivot in the middle, the negated minimum is half the size. A sprite of 2 by 4 gives
  // (1, 2) standing and (2, 1) lying; one of 4 by 2 gives the reverse and is swapped. The y part
  // also serves as the child's height, which puts the sprite's lower edge on the item's origin.
  _standExtent = -area.GetMin();
  _layExtent = {_standExtent.y, _standExtent.x};
  if (area.width > area.height) std::swap(_standExtent, _layExtent);

  _levelItem = GetComponent<LevelItem>();
  _levelItem->IgnoreXDragOffset = true;
  _levelItem->IgnoreYDragOffset = true;
}

Vector2 LevelItemOrientationHandler::GetSizeForOrientation(ItemOrientationType type) const {
  if (type == Stand) return _standExtent * 2.0f;
  if (type == Lay) return _layExtent * 2.0f;
  Utils::LogNoCaseFound("itemOrientationType", type, GetObject());
  return {};
}

float LevelItemOrientationHandler::GetBottomWidthForOrientation(ItemOrientationType type) const {
  if (type == Stand && _standBottomWidth != 0) return _standBottomWidth;
  if (type == Lay && _layBottomWidth != 0) return _layBottomWidth;
  // For a sprite of 2 by 4 this is 2 standing and 4 lying.
  return GetSizeForOrientation(type).x;
}

void LevelItemOrientationHandler::SetOrientation(ItemOrientationType type, bool snap, bool force) {
  // `force` goes through everything again in the same orientation, which puts the child back at
  // its proper height and angle.
  if (!force && type == _currentOrientationType) return;
  _currentOrientationType = type;
  if (type != Stand && type != Lay) return Utils::LogNoCaseFound("itemOrientationType", type, this);

  const bool stands = type == Stand;
  // Taken from the new orientation, not the old one, so it also works after a custom rotation. Its
  // items are released before the area is switched off.
  const Ref<LevelDropArea> formerArea = stands ? _layDropArea : _standDropArea;
  if (formerArea) formerArea->ReleaseItems();
  SetAreaActive(formerArea, false);
  SetAreaActive(stands ? _standDropArea : _layDropArea, true);

  if (snap) {
    stands ? SnapToStand() : SnapToLay();
  } else {
    stands ? PlayStandTween() : PlayLayTween();
  }
}

void LevelItemOrientationHandler::TweenTo(float y, float angle) {
  // Tweens still running from an earlier turn would otherwise pull the same child elsewhere.
  StopTurning();
  _rise = Tween::MoveLocalY(_gameObject, y, kTurnSeconds);
  _turn = Tween::RotateLocal(_gameObject, angle, kTurnSeconds);
}

void LevelItemOrientationHandler::StopTurning() {
  _rise.Cancel();
  _turn.Cancel();
}

void LevelItemOrientationHandler::SnapTo(float y, float angle) {
  StopTurning();
  _gameObject->SetLocalY(y);
  _gameObject->SetLocalRotation(angle);
}

// Stops the turn alone; a rise under way goes on to its end. With `None` recorded, a later
// `SetOrientation` to standing or lying is not skipped as already done.
void LevelItemOrientationHandler::SetCustomRotation(float angle) {
  _turn.Cancel();
  _gameObject->SetLocalRotation(angle);
  _currentOrientationType = None;
}

void LevelItemOrientationHandler::SetCustomPosition(Vector2 position) {
  _rise.Cancel();
  _gameObject->SetLocalPosition(position);
  _currentOrientationType = None;
}

void LevelItemOrientationHandler::OnBeginDrag() {
  if (!_levelItem->HasLevelItemsOnSelf()) SetOrientation(_orientationWhileDragging);
}

void LevelItemOrientationHandler::OnPutInCharacterHand() {
  if (!_useCharacterHandAngle || _levelItem->HasLevelItemsOnSelf()) return;
  SetCustomRotation(_characterHandAngle);
  if (HasComponent<LevelItemInCharacterBonePositionOverride>()) return;
  // Moves the child's offset over to the item, so that the sprite's middle becomes the point held:
  // an item at (1, 1) with its child at (0, 2) ends at (1, 3) with the child at (0, 0). An item
  // with its own bone position has returned above, as this would shift it.
  GetObject().SetLocalPosition(GetObject().GetLocalPosition() + _gameObject->GetLocalPosition());
  SetCustomPosition({});
}

void LevelItemOrientationHandler::OnHangOnArea() {
  if (_useHangAreaAngle && !_levelItem->HasLevelItemsOnSelf()) SetCustomRotation(_hangAreaAngle);
}

PersistentData LevelItemOrientationHandler::GetPersistentData() {
  return PDUtils::AddData({}, LevelItemOrientationHandlerPD{_currentOrientationType});
}

void LevelItemOrientationHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelItemOrientationHandlerPD>(allData);
  if (!saved) return;
  // Set directly instead of through `SetOrientation`, which would release what lies on the item. A
  // saved `None` leaves the child alone and switches both areas off.
  const ItemOrientationType type = _currentOrientationType = saved->orientationType;
  if (type == Stand || type == Lay) {
    // Snapping sets only y and the angle, so x has to be reset here.
    _gameObject->SetLocalX(0);
    type == Stand ? SnapToStand() : SnapToLay();
  }
  SetAreaActive(_standDropArea, type == Stand);
  SetAreaActive(_layDropArea, type == Lay);
}

}  // namespace game
