#pragma once

#include "game/animations/handlers/spot_handlers.h"

namespace engine {
class ParticleSystem;
class Skeleton;
}  // namespace engine

namespace game {

class LevelCharacter;
class LevelWaterArea;

/// The end of a diving board: each entry is a jump that flies the character in an arc into the water.
class LevelCASpringboardDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCASpringboardDropAreaHandler);

 public:
  static constexpr float kFlightSeconds = 1.5f;
  /// Four times the top of the arc above the straight line between take-off and landing.
  static constexpr float kArcHeight = 15;

  LevelCASpringboardDropAreaHandler();

  /// The jump carries it away, so there is no idle to return to.
  bool ShouldReturnToIdleAnimationAtEndOfAnimation() const override { return false; }

  void OnAnimationPostBegin(ICATarget& target, const LevelCAConfig& config, TrackEntry& entry) override;

 private:
  void Fly(LevelCharacter& character, int jump) const;

  // Settings
  Ref<LevelWaterArea> _waterArea;
  /// Where in the water the flight ends. Empty for the water area's own position.
  Ref<SceneObject> _landingPoint;
  Ref<Skeleton> _springBoard;
  Ref<ParticleSystem> _particleSystemPrefab;
};

}  // namespace game
