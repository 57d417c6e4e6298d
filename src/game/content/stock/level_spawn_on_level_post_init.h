#pragma once

#include "engine/scene/resources.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelItem;

struct LevelSpawnOnLevelPostInitPD {
  /// Those not yet used, next first.
  std::vector<int> prefabsIndexes = {};
  std::vector<int> clothesIndexes = {};

  ENGINE_RECORD(LevelSpawnOnLevelPostInitPD, prefabsIndexes, clothesIndexes);
};

/// Puts one thing at one of its points each time the level starts: a piece of clothing from a list, or a copy of one of
/// several templates. It goes through both in a shuffled order without repeats, so that whoever comes back finds
/// something else. A subclass may make the thing otherwise, and keep the points and orders.
class LevelSpawnOnLevelPostInit : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelSpawnOnLevelPostInit);

 public:
  struct Config {
    /// Skin names, "Category/variant".
    std::vector<std::string> items;
    ENGINE_RECORD(Config, items);
  };

  /// Where it puts its things.
  const std::vector<Ref<SceneObject>>& GetPoints() const { return _points; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  virtual void SpawnOnInit();
  /// These log and give none when there is nothing to choose from.
  virtual std::optional<PDPrefabReference> GetItemPrefab();
  virtual std::optional<std::string> GetClothingItem();

  void DestroyCurrentItems();
  const std::vector<PDPrefabReference>& GetPrefabReferences() const { return _prefabReferences; }
  const Shared<TextAsset>& GetTextAsset() const { return _textAsset; }
  /// On the point's drop area, if it has one.
  static void SettleOnPoint(LevelItem& item, SceneObject& point);

 private:
  using Order = std::optional<std::vector<int>>;

  bool HasItemOnAnyPoint() const;
  void ClearPrefabsIndexListIfNeeded() { ClearIndexListIfNeeded(_prefabsIndexes, Count(_prefabReferences)); }
  void ClearClothesIndexListIfNeeded();
  void ResetPrefabsIndexes() { ResetIndexes(_prefabsIndexes, Count(_prefabReferences)); }
  void ResetClothesIndexes() { ResetIndexes(_clothesIndexes, _clothingItems ? Count(*_clothingItems) : 0); }
  /// An unset order starts with the first; a full one, or one of which nothing is left that is still there, is
  /// shuffled anew. One that is used up stays empty, and so it is saved.
  static void ClearIndexListIfNeeded(Order& order, int count);
  static int TakeFirstIndex(Order& order, int count);
  static void ResetIndexes(Order& order, int count);

  // Settings
  std::vector<PDPrefabReference> _prefabReferences;
  std::vector<Ref<SceneObject>> _points;
  /// The thing of the last visit goes, and a new one comes, every time.
  bool _isNewEveryLoad = false;
  /// May be absent.
  Shared<TextAsset> _textAsset;

  int _pointIndex = 0;
  std::optional<std::vector<std::string>> _clothingItems;
  Order _prefabsIndexes;
  Order _clothesIndexes;
};

}  // namespace game
