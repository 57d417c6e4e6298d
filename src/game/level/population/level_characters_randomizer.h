#pragma once

#include "engine/scene/resources.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelCharacter;

/// Fills a level with visitors from a pool, and swaps them for others when the player returns after a while.
class LevelCharactersRandomizer : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelCharactersRandomizer);

 public:
  using Characters = std::vector<Ref<LevelCharacter>>;

  /// The pool of avatars.
  struct CharactersConfig {
    std::vector<int> ids;
    ENGINE_RECORD(CharactersConfig, ids);
  };
  /// Outfits, each a list of skin names.
  struct ClothesConfig {
    struct Set {
      std::vector<std::string> items;
      ENGINE_RECORD(Set, items);
    };
    std::vector<Set> sets;
    ENGINE_RECORD(ClothesConfig, sets);
  };

  /// The new visitors, in the order in which they were placed.
  Event<const Characters&> OnCharactersChangedAction;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPrePostInit();
  void ShuffleCharacters();
  std::vector<int> ChooseIds(const std::vector<int>& pool, size_t count) const;
  Characters PlaceCharacters(const std::vector<int>& ids, size_t count);
  /// Null when the point has no room.
  Ref<LevelCharacter> PlaceCharacterInScene(SceneObject& point, int id);
  Ref<LevelCharacter> SpawnCharacter(int id, Vector2 position);
  void RememberProps(PDPrefab& instance);
  void HandleClothes(const Characters& characters) const;

  // Settings
  /// The seconds for which visitors stay.
  int _interval = 0;
  int _minCount = 1;
  int _maxCount = 1;
  /// They take turns in the pool's order.
  bool _useOrderedSpawn = false;
  Shared<TextAsset> _charactersFile;
  /// May be absent.
  Shared<TextAsset> _clothesFile;
  /// Seats, beds, drop areas or plain spots.
  std::vector<Ref<SceneObject>> _points;
  /// By avatar: a pack of the character with props around it.
  OrderedMap<int, PDPrefabReference> _prefabOverrides;

  int64_t _lastShuffleDateTime = 0;
  /// True also while nothing is saved.
  bool _didTimePass = true;
  std::vector<int> _characterIds;
  std::vector<std::string> _itemSceneGuids;
};

}  // namespace game
