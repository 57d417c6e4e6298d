/*
 * Bridges app-wide events to the hunt handlers. OnCreate() claims the single instance and
 * subscribes, and OnStart() loads the game assets, groups them by type and number and builds a
 * handler for each type found. From then on scene changes pause or resume the clocks, and item
 * destruction, saving and world resets are passed on to every handler. Other code reaches a
 * handler through FindHandler().
 */
#include "game/world/hunts/scavenger_hunt_manager.h"

#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/world/map/world_reset.h"

namespace game {

REGISTER_COMPONENT(ScavengerHuntManager, Component);

void ScavengerHuntManager::OnCreate() {
  // An object that does not become the instance subscribes to nothing, so no event is handled
  // twice.
  if (!BecomeTheInstance(*this, Instance)) return;
  Scenes::OnActiveChanged.Add(this, &ScavengerHuntManager::OnActiveSceneChanged);
  LevelUtils::OnBeforeDestroyLevelItemAction.Add(this, &ScavengerHuntManager::OnBeforeDestroyLevelItem);
  PersistentDataManager::OnPostSaveProgressAction.Add(this, &ScavengerHuntManager::OnPostSaveProgress);
  WorldResetManager::OnResetWorldDataAction.Add(this, &ScavengerHuntManager::OnResetWorldData);
}

void ScavengerHuntManager::OnStart() {
  if (Instance != this) return;
  OrderedMap<ScavengerHuntType, OrderedMap<int, Shared<ScavengerHuntTypeData>>> games;
  for (const Shared<ScavengerHuntTypeData>& data :
       Resources::LoadAll<ScavengerHuntTypeData>(ScavengerHuntTypeData::FOLDER)) {
    OrderedMap<int, Shared<ScavengerHuntTypeData>>& ofType = games[data->huntType];
    // The first asset loaded keeps the number. With numbers 1, 2 and 2, the second 2 is logged and
    // skipped, and the type has two games.
    if (ofType.Contains(data->gameNumber)) {
      Log::Error("{} repeats game number {} of {}", data->GetName(), data->gameNumber, ToString(data->huntType));
      continue;
    }
    ofType[data->gameNumber] = data;
  }
  for (const ScavengerHuntType type : EnumValues<ScavengerHuntType>()) {
    OrderedMap<int, Shared<ScavengerHuntTypeData>>* ofType = games.Find(type);
    if (type == ScavengerHuntType::None || !ofType) continue;
    // The handler takes over the data map and loads its saved state in its constructor. It is
    // stored before OnAppStart(), which may start a countdown on this object.
    auto& handler = _handlers[type] = MakeShared<ScavengerHuntTypeHandler>(type, *this, std::move(*ofType));
    handler->OnAppStart();
  }
}

void ScavengerHuntManager::OnTeardown() {
  if (Instance == this) Instance = nullptr;
}

// Always writes the out parameter: a type without a handler sets it to null, whatever it held
// before.
bool ScavengerHuntManager::TryGetHandler(ScavengerHuntType type, Shared<ScavengerHuntTypeHandler>& handler) const {
  const Shared<ScavengerHuntTypeHandler>* found = _handlers.Find(type);
  handler = found ? *found : nullptr;
  return handler != nullptr;
}

Shared<ScavengerHuntTypeHandler> ScavengerHuntManager::FindHandler(ScavengerHuntType type) {
  Shared<ScavengerHuntTypeHandler> handler;
  if (Instance) Instance->TryGetHandler(type, handler);
  return handler;
}

void ScavengerHuntManager::OnActiveSceneChanged(Scene& scene) {
  const std::optional<SceneName> mapped = SettingsManager::ExtraSettings().sceneMap.GetSceneName(scene.GetName());
  // A scene that the map does not know leaves the clocks as they are, running or stopped.
  if (!mapped) return;
  for (const auto& [type, handler] : _handlers) {
    // Only a game in progress has a clock to rest or resume. Entering another scene twice is
    // harmless, since a handler keeps at most one countdown.
    if (!handler->IsGameRunning()) continue;
    *mapped == SceneName::Home ? handler->StopTimerIfNeeded() : handler->StartTimerIfNeeded();
  }
}

void ScavengerHuntManager::OnBeforeDestroyLevelItem(LevelItem& levelItem) {
  const Ref<PDPrefab> prefab = levelItem.GetComponent<PDPrefab>();
  // A thing that is saved under no identity at all, as a rocket on its way up, can be nothing that a hunt looks for.
  if (!prefab && !levelItem.GetComponent<PDSceneObject>()) return;
  if (!prefab) return Log::Warning("No PDPrefab found on levelItem[{}]", levelItem.GetName());
  if (prefab->GetPrefabGuid().empty()) {
    return Log::Warning("pdPrefab.PrefabGuid is null or empty! levelItem[{}]", levelItem.GetName());
  }
  const std::string guid = prefab->GetPrefabGuid();
  // The item's hunt is not known here, so every handler gets the guid and ignores it unless it
  // belongs to its current game's items.
  for (const auto& [type, handler] : _handlers) handler->OnBeforeDestroyLevelItem(guid);
}

void ScavengerHuntManager::OnPostSaveProgress() {
  for (const auto& [type, handler] : _handlers) handler->SaveState();
}

// Handlers stay registered through a reset; only their state and state files go.
void ScavengerHuntManager::OnResetWorldData() {
  for (const auto& [type, handler] : _handlers) handler->ResetWorldData();
}

}  // namespace game
