#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

ENGINE_ENUM(ScavengerHuntType, None = 0, Treetop = 1);

/// One game of a hunt: what is to be found, in how long, where it may hide and what it earns. These assets live under
/// Game/ScavengerHunt/Data.
class ScavengerHuntTypeData : public DataAsset {
  ENGINE_TYPE(ScavengerHuntTypeData);

 public:
  static constexpr std::string_view FOLDER = "Game/ScavengerHunt/Data";

  /// A place that takes part, and the ids of its spawn points.
  struct SceneData {
    std::string scene;
    std::vector<int> spawnerIds;

    ENGINE_RECORD(SceneData, scene, spawnerIds);
  };

  /// Named so, because an asset's "type" is its class.
  ScavengerHuntType huntType = ScavengerHuntType::None;
  /// From 1, unique within a type.
  int gameNumber = 0;
  /// In seconds; 0 or less means that the game has no limit.
  int timeLimit = 0;
  PDPrefabReference outcomeItemPrefab;
  /// In display order.
  std::vector<PDPrefabReference> itemsPrefabs;
  /// Never fewer than the items.
  int spawnersCount = 0;
  std::vector<SceneData> sceneDataList;

  /// Where two entries name one scene, the later one counts.
  bool TryGetSceneData(std::string_view sceneName, SceneData& sceneData) const;
  bool IsPartOfItemsCollection(const std::string& prefabGuid) const;
  bool IsPartOfItemsToFind(const PDPrefab& prefab) const { return IsPartOfItemsCollection(prefab.GetPrefabGuid()); }
  /// Counts the game's items among the templates, each kind once. True when every one of them is there.
  bool IsPassingRequirement(const std::vector<Ref<PDPrefab>>& prefabs, OrderedSet<std::string>& countedGuids) const;

 private:
  void EnsureCaches() const;

  mutable std::optional<OrderedSet<std::string>> _itemGuids;
  mutable std::optional<OrderedMap<std::string, SceneData>> _scenes;
};

}  // namespace game
