/*
 * Replaces a tapped item with whatever the subclass spawns, be it one item or a pack. The new
 * items first take over the drop area and sorting order, then the old item lets go of its contents
 * and is destroyed, and last the new ones drop and learn that they were spawned during play.
 * `ShutChildDropAreas` also serves other code that replaces an item.
 */
#include "game/behaviours/transformables/level_transformable_item_handler.h"

#include "game/core/persistence/pd_prefab_pack.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelTransformableItemHandlerBase, LevelItemChangeBase, _dontRestoreOnSceneLoad);
REGISTER_COMPONENT(LevelTransformableItemHandler, LevelTransformableItemHandlerBase, _prefabReference);

namespace {

// An item on the spawned object itself takes precedence, and its children are then not searched.
// In a pack, children without a `LevelItem` are skipped.
std::vector<Ref<LevelItem>> FindItems(const PDPrefab& spawned) {
  if (const auto item = spawned.GetComponent<LevelItem>()) return {item};
  std::vector<Ref<LevelItem>> items;
  if (const auto pack = spawned.GetComponent<PDPrefabPack>()) {
    for (const Ref<SceneObject>& child : pack->ImmediateChildren) {
      if (const auto item = child->GetComponent<LevelItem>()) items.push_back(item);
    }
  } else {
    WenzoUtils::LogErrorWithInfo("No LevelItems found!", spawned.GetObject());
  }
  return items;
}

}  // namespace

void ShutChildDropAreas(const SceneObject& object) {
  // Inactive areas count too, so that items on a hidden part are not left behind.
  for (const auto& area : object.GetComponentsInImmediateChildren<LevelDropArea>(Include::Inactive)) {
    // The area is disabled before it lets its items go, so it is already closed when they start to
    // fall.
    area->SetEnabled(false);
    area->ReleaseItems();
  }
}

void LevelTransformableItemHandlerBase::OnCreate() {
  LevelItemChangeBase::OnCreate();
  _levelItem = GetComponent<LevelItem>();
}

void LevelTransformableItemHandlerBase::OnPointerClick(const PointerEvent& event) {
  // A press that belongs to a drag is not a tap, and must not transform the item.
  if (event.dragging || _levelItem->IsDragging()) return;
  const Ref<PDPrefab> spawned = TrySpawnImplement();
  if (!spawned) return;

  // This has to be read before the old item is destroyed. An item held by a character, or hovering
  // over a candidate area, has no resting place to pass on, so its replacements must fall.
  const bool isInTheAir = _levelItem->GetInCharacter() || _levelItem->GetCurrentCandidateDropArea();
  const std::vector<Ref<LevelItem>> items = FindItems(*spawned);
  for (const Ref<LevelItem>& item : items) {
    item->AssignCurrentDropAreaifExists();
    PlayBurst(*item);
    item->SetSortingOrder(_levelItem->GetSortingOrder());
  }
  PlaySound();
  ShutChildDropAreas(GetObject());
  // The flag is inverted on the way: by default it is false, and true is passed.
  LevelUtils::DestroyLevelItem(_levelItem, !_dontRestoreOnSceneLoad);

  // A second loop, because the replacements should drop only after the old item and its areas are
  // out of the way.
  for (const Ref<LevelItem>& item : items) {
    if (isInTheAir) item->PerformBasicDrop();
    for (const auto& part : item->GetComponentsInChildren<ILevelSpawnDuringGameplay>(Include::Inactive)) {
      part->OnSpawnDuringGameplay();
    }
  }
}

Ref<PDPrefab> LevelTransformableItemHandler::TrySpawnImplement() {
  // The validity check comes first, and the log below uses it again to tell an unset reference
  // from one without a `PDPrefab`.
  const Ref<PDPrefab> prefab = _prefabReference.IsValid() ? _prefabReference.GetPDPrefab() : nullptr;
  if (!prefab) {
    WenzoUtils::LogErrorWithInfo(_prefabReference.IsValid() ? "No PDPrefab found!" : "_prefabReference is null!", this);
    return nullptr;
  }
  // A pack hands its items to its parent as it is made.
  const Ref<LevelDropArea> area = _levelItem->GetCurrentDropArea();
  return PDUtils::Spawn(prefab, GetObject().GetPosition(), area ? &area->GetObject() : nullptr);
}

}  // namespace game
