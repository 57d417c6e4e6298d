/*
 * Wraps an item that is dropped on the packager's area. The drop event picks a prefab and spawns
 * the package there, then Pack() plays the effects, moves the item into the package and settles
 * the package on the area.
 */
#include "game/behaviours/spawners/level_item_packager.h"

#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/drop/level_container_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

REGISTER_COMPONENT(LevelItemPackager, LevelItemChangeBase, _packagesPrefabReferences, _packagerDropArea);

void LevelItemPackager::OnCreate() {
  LevelItemChangeBase::OnCreate();
  if (!_packagerDropArea) return WenzoUtils::LogErrorWithInfo("No packagerDropArea found!", this);
  _packagerDropArea->OnItemEndDropAction.Add(this, &LevelItemPackager::OnItemEndDropAction);
}

void LevelItemPackager::OnItemEndDropAction(LevelItem& item) {
  // The package lands here too, and would be wrapped for ever.
  if (_lastPackage == &item) return;
  if (_packagesPrefabReferences.empty()) return WenzoUtils::LogErrorWithInfo("_prefabReference is null!", this);
  const Ref<PDPrefab> prefab = Random::Pick(_packagesPrefabReferences).GetPDPrefab();
  if (!prefab) return WenzoUtils::LogErrorWithInfo("No PDPrefab found!", this);
  // Checked before the spawn, so that a container does not leave an empty package behind.
  if (item.GetFirstArea<LevelDropArea>().Is<LevelContainerArea>()) return;

  SceneObject& area = _packagerDropArea->GetObject();
  // Stored before Pack() snaps the package to the area, so that a drop event for it is recognised
  // above. Just the newest package is remembered.
  _lastPackage = PDUtils::Spawn(prefab, area.GetPosition(), area)->GetComponent<LevelItem>();
  if (!_lastPackage) return WenzoUtils::LogErrorWithInfo("No LevelItem found!", this);
  Pack(item, *_lastPackage);
}

void LevelItemPackager::Pack(LevelItem& item, LevelItem& package) {
  PlayBurst(package);
  PlaySound();
  item.DropOnDropArea(*WenzoUtils::TryGetComponentInImmediateChildren<LevelDropArea>(package.GetObject()));
  package.SnapToDropArea(*_packagerDropArea);
  // Comes last, when the package is filled and in its place.
  NotifySpawnDuringGameplay(package.GetObject());
}

}  // namespace game
