/*
 * Once the hunt manager exists, this looks up the running game of its hunt type and the spawn
 * points listed for the building's default level. It collects the items there that have not been
 * dragged yet, and opens the bubble with one or two pictures. The hint is worked out once per
 * start, so a later drag does not change it.
 */
#include "game/world/hunts/scavenger_hunt_building_hint.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utils/layout.h"
#include "game/core/flow/scene_types.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_utils.h"
#include "game/world/hunts/scavenger_hunt_manager.h"
#include "game/world/map/world_building.h"

namespace game {

REGISTER_COMPONENT(ScavengerHuntBuildingHint, Component, _scavengerHuntType, _hint, _oneItem, _twoItems);

namespace {

// Takes the picture from the first sprite renderer under the template, inactive ones included,
// without spawning anything. If the template or its sprite is missing, the target picture is left
// as it was.
void ShowItem(SpriteRenderer& picture, const std::string& prefabGuid) {
  const Ref<PDPrefab> prefab = PDUtils::GetPrefab(prefabGuid);
  if (!prefab) return;
  const Ref<SpriteRenderer> source = prefab->GetComponentInChildren<SpriteRenderer>(Include::Inactive);
  if (!source || !source->GetSprite()) return;
  picture.SetSprite(Utils::CreateSprite(source->GetSprite()->GetTexture()));
  picture.GetObject().SetActive(true);
}

}  // namespace

void ScavengerHuntBuildingHint::OnCreate() {
  if (const auto building = GetComponentInParent<WorldBuilding>(Include::Inactive)) {
    _sceneName = GetSceneName(building->GetDefaultLevelType());
  }
}

void ScavengerHuntBuildingHint::OnStart() { StartRoutine(ShowWhenHuntsStand()); }

Routine ScavengerHuntBuildingHint::ShowWhenHuntsStand() {
  while (!ScavengerHuntManager::Instance) co_await NextFrame();
  ShowHintIfNeeded();
}

void ScavengerHuntBuildingHint::ShowHintIfNeeded() {
  const Shared<ScavengerHuntTypeHandler> handler = ScavengerHuntManager::FindHandler(_scavengerHuntType);
  if (!handler || !handler->IsGameRunning()) return;
  if (!handler->CurrentData()) return Log::Error("handler.CurrentData is null!");
  ScavengerHuntTypeData::SceneData sceneData;
  if (!handler->CurrentData()->TryGetSceneData(_sceneName, sceneData)) return;
  std::vector<std::string> waiting;
  for (const int spawnerId : sceneData.spawnerIds) {
    // Null for a spawn point where the current game hid nothing, which is common, since a scene
    // lists all its points.
    const ScavengerHuntTypeState::SpawnState* entry = handler->State().TryGetSpawnState(spawnerId);
    if (entry && !entry->didUserInteractWithItem) waiting.push_back(entry->prefabGuid);
    if (waiting.size() == MAX_ITEMS) break;
  }
  if (waiting.empty()) return;
  _hint->SetActive(true);
  // A single item has a picture of its own; _twoItems is used only for a pair.
  if (waiting.size() == 1) return ShowItem(*_oneItem, waiting.front());
  for (size_t i = 0; i < waiting.size() && i < _twoItems.size(); ++i) ShowItem(*_twoItems[i], waiting[i]);
}

}  // namespace game
