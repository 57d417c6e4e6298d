#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LevelCharacter;

struct LevelCharactersFilterPD {
  /// Local time, in ticks, at which those present were chosen.
  int64_t dateTimeTicks = 0;
  /// One for each candidate: true for one who stays.
  std::vector<bool> remainCharacters = {};

  ENGINE_RECORD(LevelCharactersFilterPD, dateTimeTicks, remainCharacters);
};

/// Told, on a character that stays in the level, that the others have gone.
class ILevelCharactersFilterRemain {
 public:
  virtual ~ILevelCharactersFilterRemain() = default;
  virtual void OnRemainByFilter() = 0;
};

/// Keeps a random number of the characters that a level places, and sends the others away. The choice holds for
/// `_interval` seconds from when it was made, however often the level is visited meanwhile.
class LevelCharactersFilter : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelCharactersFilter);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPrePostInit();
  void CreateNewState();

  // Settings
  int _interval = 0;
  // Both inclusive.
  int _minCount = 0;
  int _maxCount = 0;
  std::vector<Ref<LevelCharacter>> _characters;

  int64_t _dateTimeTicks = 0;
  /// None until a choice is made or restored.
  std::optional<std::vector<bool>> _remainCharactersMap;
};

}  // namespace game
