/*
 * Combines the click and save handling of `LevelItem` with the pose stepping of
 * `SpineToggleStates`. A click goes through the item's own handling first and then asks for the
 * next pose. The pose index is saved in a record of its own, added to those of the item.
 */
#include "game/behaviours/toggles/level_simple_toggleable_spine_item.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleToggleableSpineItem, LevelItem, _soundPlayer, _soundName, _volume, _isRandom,
                   _skeletonAnimation, _idleAnimationsNames, _transitionAnimationsNames, _gameObjects);

void LevelSimpleToggleableSpineItem::OnCreate() {
  LevelItem::OnCreate();
  StartAtInitialAnimation();
}

void LevelSimpleToggleableSpineItem::OnPointerClickInternal(const PointerEvent& event) {
  // A click on a moving item is dropped whole: neither the item's own handling nor the pose change
  // runs.
  if (IsMoving()) return;
  LevelItem::OnPointerClickInternal(event);
  ShowNextPose();
}

void LevelSimpleToggleableSpineItem::SetAnimation(int index, bool snap) {
  SpineToggleStates::SetAnimation(index, snap);
  // An index with no entry in `_gameObjects` still plays its animation, and the touch shape stays
  // as it was.
  if (IsValidIndex(_gameObjects, index)) SetCShape(_gameObjects[index]->GetComponent<CShape>(), true);
}

PersistentData LevelSimpleToggleableSpineItem::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelSimpleToggleableSpineItemPD{_currentIndex});
}

void LevelSimpleToggleableSpineItem::SetPersistentData(const PersistentData& allData,
                                                       const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  if (const auto saved = PDUtils::TryGetData<LevelSimpleToggleableSpineItemPD>(allData))
    RestorePose(saved->currentIndex);
}

}  // namespace game
