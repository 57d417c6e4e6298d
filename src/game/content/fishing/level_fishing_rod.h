#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class SkeletonRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelFishingRodBait;
class LevelFishingRodBaitArea;
class LevelItem;
class LevelWaterArea;

/// A rod at the water's edge. A tap throws the line; a catch swims up to the bait on it, and the rod jerks until a
/// second tap reels it in. Without a bait the line waits in the water for one.
class LevelFishingRod : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelFishingRod);

 public:
  /// Stored as its number.
  ENGINE_NESTED_ENUM(StateType, Idle, StartingFishing, IdleFishing, EndingFishing, IdleFishingWithoutBait);

  StateType GetCurrentState() const { return _currentState; }
  Ref<LevelWaterArea> GetMyWaterArea() const { return _waterArea; }
  float GetWaterYPosition() const { return _waterYPosition; }
  /// Draws the item in the rod's water at the rod's surface. A bait on the line then stays there when it lands.
  void PutInWater(LevelItem& item, bool ignoreEndLand = true) const;

  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void InitWater();

  void StartFishing();
  void EndFishing();
  void TryFishTarget();
  bool TryCreateTarget();
  void PrepareBaitForFishingIfExists();
  void Fishing();
  void PlayFishingIdle();
  void PlayCaughtSignals(Callback<> then);

  void OnBaitEndDrop(LevelItem& item);
  void OnBaitPickUp(LevelItem& item);
  Ref<LevelFishingRodBait> GetBait() const;

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<LevelFishingRodBaitArea> _baitArea;
  Ref<SceneObject> _targetSpawnPoint;
  Ref<LevelWaterArea> _waterArea;
  float _waterYPosition = 0;
  Ref<GameSoundPlayer> _gameSoundPlayer;

  StateType _currentState = StateType::Idle;
};

struct LevelFishingRodPD {
  LevelFishingRod::StateType stateType = LevelFishingRod::StateType::Idle;

  ENGINE_RECORD(LevelFishingRodPD, stateType);
};

}  // namespace game
