#pragma once

#include "engine/scene/resources.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// Dresses a row of places, such as a shop's hooks, from one of several lists of clothes, and moves on to the next list
/// on a visit after `_interval` seconds, so that the stock changes from day to day.
class LevelClothesForDuration : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelClothesForDuration);

 public:
  struct Config {
    /// Skin names, "Category/variant": place j gets number j, round and round.
    std::vector<std::string> items;
    ENGINE_RECORD(Config, items);
  };

  void ReplaceClothesWithNextClothes();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPrePostInit();
  void Dress(SceneObject& place, const std::string& skinName);

  // Settings
  int _interval = 0;
  std::vector<Shared<TextAsset>> _configFiles;
  std::vector<Ref<SceneObject>> _parents;

  /// The list on show; none before the first visit.
  int _index = -1;
  /// Local time, in ticks, at which the list last changed. 0 until the second visit.
  int64_t _dateTimeTicks = 0;
  bool _didTimePass = false;
};

}  // namespace game
