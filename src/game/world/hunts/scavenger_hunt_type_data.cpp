/*
 * Answers lookups on one game's asset from two caches that the first query builds: the set of item
 * guids and the scenes by name.
 */
#include "game/world/hunts/scavenger_hunt_type_data.h"

namespace game {

REGISTER_TYPE(ScavengerHuntTypeData, DataAsset, huntType, gameNumber, timeLimit, outcomeItemPrefab, itemsPrefabs,
              spawnersCount, sceneDataList);

void ScavengerHuntTypeData::EnsureCaches() const {
  // Both caches are filled together, so one check covers both. Changes to the lists after the
  // first query are not seen.
  if (_itemGuids) return;
  auto& guids = _itemGuids.emplace();
  for (const PDPrefabReference& item : itemsPrefabs) guids.Add(item.prefabGuid);
  auto& scenes = _scenes.emplace();
  for (const SceneData& sceneData : sceneDataList) scenes[sceneData.scene] = sceneData;
}

bool ScavengerHuntTypeData::TryGetSceneData(std::string_view sceneName, SceneData& sceneData) const {
  EnsureCaches();
  const SceneData* found = _scenes->Find(std::string(sceneName));
  if (!found) return false;
  sceneData = *found;
  return true;
}

bool ScavengerHuntTypeData::IsPartOfItemsCollection(const std::string& prefabGuid) const {
  EnsureCaches();
  return _itemGuids->Contains(prefabGuid);
}

bool ScavengerHuntTypeData::IsPassingRequirement(const std::vector<Ref<PDPrefab>>& prefabs,
                                                 OrderedSet<std::string>& countedGuids) const {
  EnsureCaches();
  countedGuids = {};
  for (const Ref<PDPrefab>& prefab : prefabs) {
    if (prefab && IsPartOfItemsToFind(*prefab)) countedGuids.Add(prefab->GetPrefabGuid());
  }
  // Comparing sizes is enough, because only guids from the collection are counted. With items A, B
  // and C, the templates A, A and B count as 2 of 3, which is false.
  return countedGuids.size() == _itemGuids->size();
}

}  // namespace game
