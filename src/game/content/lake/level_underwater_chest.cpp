/*
 * Gates the chest's door behind a lock flag that is saved with the level. The key reaches the
 * lock, the lock calls Unlock, and the door then answers clicks, whether they come through the
 * chest or straight to the door.
 */
#include "game/content/lake/level_underwater_chest.h"

namespace game {

REGISTER_COMPONENT(LevelUnderwaterChest, LevelStationaryItem, _cover, _door);
REGISTER_COMPONENT(LevelUnderwaterChestDoor, LevelDoor, _underwaterChest);
REGISTER_COMPONENT(LevelUnderwaterChestLock, LevelConsumerAreaBase, _underwaterChest);
REGISTER_COMPONENT(LevelUnderwaterChestKey, LevelSimpleDragActionItemCore);

void LevelUnderwaterChest::Unlock() {
  // Must be set before the click below, since the door ignores clicks while the chest is locked.
  _isUnlocked = true;
  _door->OnPointerClick({});
}

void LevelUnderwaterChest::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  if (_isUnlocked) {
    _door->OnPointerClick(event);
  } else if (!_isAnimating) {
    Rattle();
  }
}

void LevelUnderwaterChest::Rattle() {
  // Blocks further rattles until the lid is back; a new one would measure its height from a lid
  // already raised.
  _isAnimating = true;
  Tween::MoveLocalY(*_cover, _cover->GetLocalPosition().y + kRattleHeight, kRattleSeconds)
      .PingPong(1)
      .OnComplete(this, [this] { _isAnimating = false; });
}

PersistentData LevelUnderwaterChest::GetPersistentData() {
  return PDUtils::AddData({}, LevelUnderwaterChestPD{_isUnlocked});
}

void LevelUnderwaterChest::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelUnderwaterChestPD>(allData)) _isUnlocked = saved->isUnlocked;
}

void LevelUnderwaterChestDoor::OnPointerClick(const PointerEvent& event) {
  if (_underwaterChest->IsUnlocked()) LevelDoor::OnPointerClick(event);
}

void LevelUnderwaterChestLock::UnlockChest() {
  if (!_underwaterChest->IsUnlocked()) _underwaterChest->Unlock();
}

}  // namespace game
