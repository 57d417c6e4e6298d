#pragma once

#include "engine/scene/call_list.h"
#include "game/game.h"

namespace game {

/// Welcomes the avatar that the player has just finished. Its object goes once that is done, or when nobody is due.
class LevelNewCharacterManager : public Component {
  ENGINE_TYPE(LevelNewCharacterManager);

 public:
  /// The avatar maker's current avatar waits to arrive, in the next level that has one of these.
  static inline PerRun<bool> IsNewCharacter{false};

  static constexpr std::string_view GetRateAppStoredSettingKey() { return "Wenzo_RateApp_Flag"; }

 protected:
  void OnCreate() override;
  /// The avatar has just been placed.
  virtual void OnCharacterSpawnPrePostInit() {}
  /// Points the camera at it.
  virtual void OnCharacterSpawnPostInit();

 private:
  void OnLevelPrePostInit();
  void OnLevelPostInit();
  Routine Arrive();
  void SpawnCharacter();
  Routine ShowRateAppWindowIfNeeded();

  // Settings
  /// The avatar stands at its origin. It needs a `PDSceneObject`, and must not lie below this object.
  Ref<SceneObject> _parent;
  CallList _postInitEvent;

  bool _isNewCharacterForPostInit = false;
};

}  // namespace game
