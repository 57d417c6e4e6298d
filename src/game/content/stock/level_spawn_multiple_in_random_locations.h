#pragma once

#include "engine/scene/resources.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

/// On request, puts a random number of things at places chosen at random: clothes from a list, or copies of
/// templates, never two of one kind. They are gone again before the scene is left.
class LevelSpawnMultipleInRandomLocations : public Component {
  ENGINE_TYPE(LevelSpawnMultipleInRandomLocations);

 public:
  struct Config {
    /// Skin names, "Category/variant".
    std::vector<std::string> items;
    ENGINE_RECORD(Config, items);
  };

  void DestroyAndSpawnNewItems();
  void DestroyCurrentItems();
  void SpawnItem();

 private:
  void OnCreate() override;
  /// False when the name has no category: the call then spawns nothing more.
  bool TrySpawnClothingItem(const std::string& skinName, SceneObject& location);

  // Settings
  // The largest count is no more than the locations, the templates, and the names of a clothing list.
  int _minNumberOfItemsToSpawn = 0;
  int _maxNumberOfItemsToSpawn = 0;
  std::vector<PDPrefabReference> _prefabs;
  /// May be absent.
  Shared<TextAsset> _textAsset;
  std::vector<Ref<SceneObject>> _locations;

  std::vector<int> _indexs;
  std::vector<PDPrefabReference> _refrences;
  std::vector<std::string> _clothes;
};

}  // namespace game
