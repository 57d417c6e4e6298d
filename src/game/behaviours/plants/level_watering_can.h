#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/behaviours/plants/level_plant_interfaces.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// Pours on the plants that it is held over. They grow a step at a time, until they are fully grown.
class LevelWateringCan : public LevelSimpleDragActionItemBase<ILevelPlantWateringTarget> {
  ENGINE_TYPE(LevelWateringCan);

 public:
  /// The water and its sound, without tilting the can: a character pours as it holds it.
  void SetEmitEffectsEnabled(bool enabled);

 protected:
  void OnTargetEnter(ILevelPlantWateringTarget& target) override;
  void OnTargetExit(Ref<ILevelPlantWateringTarget> target) override;

 private:
  void StartIrrigating();
  void StopIrrigating();
  Routine Water();
  /// Gives the seconds until the next step.
  float GrowPlants();

  // Settings
  /// The child that tilts.
  Ref<SceneObject> _can;
  Ref<ParticleSystem> _particleSystem;
  std::string _soundName = "Watering";
  Ref<GameSoundPlayer> _soundPlayer;

  /// In the order in which the can came to them.
  std::vector<Ref<ILevelPlant>> _plants;
  RoutineHandle _watering;
  Tween _tilt;
};

}  // namespace game
