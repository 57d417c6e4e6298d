#pragma once

#include "game/content/stock/level_spawn_on_level_post_init.h"

namespace game {

class LevelDropArea;

/// A locker of a row, which fills only when its `LevelLockersManager` deals it something.
class LevelLockerSpawnOnPostInit : public LevelSpawnOnLevelPostInit {
  ENGINE_TYPE(LevelLockerSpawnOnPostInit);

 public:
  const std::vector<PDPrefabReference>& GetPDPrefabReference() const { return GetPrefabReferences(); }
  const Shared<TextAsset>& GetClothingList() const { return GetTextAsset(); }
  /// Puts in this thing or this piece of clothing, now and then, unless something lies inside already.
  void SpawnOnInit(std::optional<PDPrefabReference> item, std::optional<std::string> cloth);

 protected:
  void OnCreate() override;
  void SpawnOnInit() override;
  std::optional<PDPrefabReference> GetItemPrefab() override { return _item; }
  std::optional<std::string> GetClothingItem() override { return _cloth; }

 private:
  // Settings
  /// The inside.
  Ref<LevelDropArea> _dropArea;

  std::optional<PDPrefabReference> _item;
  std::optional<std::string> _cloth;
};

/// Deals a row of lockers their contents when the level starts, so that no two get the same while there are enough.
/// The first locker's templates and clothing list serve for the whole row.
class LevelLockersManager : public Component {
  ENGINE_TYPE(LevelLockersManager);

 public:
  /// The chance that an empty locker gets something.
  static constexpr float FILL_CHANCE = 0.4f;

 private:
  void OnCreate() override;
  void InitLockers();
  void InitLists();

  // Settings
  std::vector<Ref<LevelLockerSpawnOnPostInit>> _lockers;

  std::vector<PDPrefabReference> _items;
  std::vector<std::string> _clothes;
};

}  // namespace game
