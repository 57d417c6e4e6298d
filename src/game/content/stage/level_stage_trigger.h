#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace game {

/// The scenery that the stage shows. Stored as its number.
ENGINE_ENUM(StageThemeType, None, Fantasy, Music, Pirtes);

/// A pull rope beside the stage: a tap chooses its theme. The chosen rope hangs down, the others go back up.
class LevelStageTrigger : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelStageTrigger);

 public:
  /// With the theme that a rope has chosen.
  static inline StaticEvent<StageThemeType> OnStageTriggerClickAction;

  static constexpr float kPullDistance = 1;
  static constexpr float kPullSeconds = 0.5f;

  bool IsOn() const { return _isOn; }
  StageThemeType GetStageTriggerType() const { return _stageTriggerType; }
  void OnPointerClick(const PointerEvent& event) override;
  /// Moves the rope down when it is on, and up otherwise. It takes no tap while it moves.
  void TriggerSetActive();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;

 private:
  void OnLevelPostInit();
  void OnStageTriggerClick(StageThemeType type);
  void PlaceDown();

  // Settings
  StageThemeType _stageTriggerType = StageThemeType::None;

  bool _isOn = false;
  float _offYPosition = 0;
  bool _hasPersistentData = false;
  bool _isInteractable = true;
};

struct LevelStageTriggerPD {
  bool isOn = false;

  ENGINE_RECORD(LevelStageTriggerPD, isOn);
};

}  // namespace game
