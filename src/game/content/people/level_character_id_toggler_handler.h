#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LevelCharacter;

struct LevelCharacterIDTogglerHandlerPD {
  /// Local time of the save, in ticks.
  int64_t dateTimeTicks = 0;
  /// Of the avatar on show.
  int idIndex = 0;

  ENGINE_RECORD(LevelCharacterIDTogglerHandlerPD, dateTimeTicks, idIndex);
};

/// Makes a character that the level places someone else, in turn, when the player comes back more than `_interval`
/// seconds after leaving.
class LevelCharacterIDTogglerHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelCharacterIDTogglerHandler);

 public:
  /// The avatar's id, and whether the interval had passed.
  Event<int, bool> OnCharacterInitAction;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPrePostInit();
  void ForgetShownAvatar(int idIndex);

  // Settings
  Ref<LevelCharacter> _character;
  /// At least one.
  std::vector<int> _ids;
  int _interval = 0;

  int _idIndex = -1;
  bool _isTimePassed = false;
};

}  // namespace game
