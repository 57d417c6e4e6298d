/*
 * Switches an item between two looks and keeps the current one in the save data. A tap goes
 * through OnPointerClickInternal to ToggleState, which flips _isFolded, updates sprite and
 * objects, and releases what lay on the look that went away. Loading sets the same flag and look
 * but skips the release, the sound and the drop.
 */
#include "game/content/foldables/level_foldable_item.h"

#include "engine/render/sprite.h"
#include "framework/sound/sound_manager.h"
#include "game/content/foldables/fold_parts.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

namespace {

std::vector<Ref<IItemsHolderArea>> CollectHolderAreas(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Ref<IItemsHolderArea>> areas;
  for (const Ref<SceneObject>& object : objects) {
    if (!object) continue;
    // Inactive children count too, since ToggleState has already hidden one look when it asks for
    // the areas.
    for (const Ref<IItemsHolderArea>& area : object->GetComponentsInChildren<IItemsHolderArea>(Include::Inactive))
      areas.push_back(area);
  }
  return areas;
}

}  // namespace

REGISTER_COMPONENT(LevelFoldableItem, LevelItem, _unfoldedSprite, _foldedSprite, _unfoldedObjects, _foldedObjects,
                   _soundName, _volume, _shouldPerformBasicDropOnClick);

void LevelFoldableItem::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
}

void LevelFoldableItem::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  // A tap that finds the item moving after the base handling leaves its look alone.
  if (!IsMoving()) ToggleState();
}

void LevelFoldableItem::ToggleState() {
  _isFolded = !_isFolded;
  SetSprite(_isFolded ? _foldedSprite : _unfoldedSprite);
  SetFoldedState();
  EnsureAreas();
  // The flag is already flipped here: going from false to true releases the unfolded areas.
  for (const Ref<IItemsHolderArea>& area : _isFolded ? *_unfoldedItemsHolderAreas : *_foldedItemsHolderAreas) {
    if (area) area->ReleaseItems();
  }
  PlaySound();
  if (_shouldPerformBasicDropOnClick) PerformBasicDrop();
}

void LevelFoldableItem::SetFoldedState() {
  ShowOnlyWhen(_unfoldedObjects, !_isFolded);
  ShowOnlyWhen(_foldedObjects, _isFolded);
}

void LevelFoldableItem::PlaySound() {
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName, _volume);
}

void LevelFoldableItem::EnsureAreas() {
  // Searched for once, at the first toggle; the optional tells a list that was found empty from
  // one not yet gathered.
  if (!_unfoldedItemsHolderAreas) _unfoldedItemsHolderAreas = CollectHolderAreas(_unfoldedObjects);
  if (!_foldedItemsHolderAreas) _foldedItemsHolderAreas = CollectHolderAreas(_foldedObjects);
}

PersistentData LevelFoldableItem::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelFoldableItemPD{_isFolded});
}

void LevelFoldableItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelFoldableItemPD>(allData);
  if (!saved) return;
  _isFolded = saved->isFolded;
  SetSprite(_isFolded ? _foldedSprite : _unfoldedSprite);
  SetFoldedState();
}

}  // namespace game
