/*
 * Searches the app's scene table both ways, from scene name to kind and from kind to first scene
 * name. The Utils functions read the table through SettingsManager, whose instance must be set by
 * then.
 */
#include "framework/app/scene_map.h"

#include "framework/app/settings_manager.h"

namespace mivo {

std::optional<SceneName> SceneMap::GetSceneName(std::string_view gameSceneName) const {
  // A name listed under two kinds gets the earlier one.
  for (const Item& item : _items) {
    if (Contains(item.gameSceneNames, gameSceneName)) return item.sceneName;
  }
  return std::nullopt;
}

std::optional<std::string> SceneMap::GetFirstGameSceneName(SceneName sceneName) const {
  const auto item = std::ranges::find(_items, sceneName, &Item::sceneName);
  // Only the first entry of a kind is looked at; if its list is empty, later entries of that kind
  // are not tried.
  if (item == _items.end() || item->gameSceneNames.empty()) return std::nullopt;
  return item->gameSceneNames.front();
}

void Utils::LoadFirstGameScene(SceneName sceneName, std::string_view fallbackGameSceneName) {
  const std::optional<std::string> mapped = SettingsManager::ExtraSettings().sceneMap.GetFirstGameSceneName(sceneName);
  Scenes::Load(mapped ? *mapped : fallbackGameSceneName);
}

SceneName Utils::GetAnalytcisSceneName(std::string_view sceneName) {
  return SettingsManager::ExtraSettings().sceneMap.GetSceneName(sceneName).value_or(SceneName::None);
}

}  // namespace mivo
