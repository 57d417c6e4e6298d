#pragma once

#include "engine/core/geometry.h"
#include "game/content/sport/target_type.h"

namespace engine {
class RectTransform;
class Skeleton;
}  // namespace engine

namespace game {

/// A basketball hoop that balls are shot at: its ring, its backboard and the floor around it.
class LevelBSHoop : public Component {
  ENGINE_TYPE(LevelBSHoop);

 public:
  /// The enabled ones, in the order in which they were enabled.
  static inline PerRun<std::vector<Ref<LevelBSHoop>>> List;

  /// The nearest on the side that `direction` (+1 or -1) points to, or the nearest of all when none is there.
  static Ref<LevelBSHoop> GetProperHoop(Vector2 ballPosition, float direction);

  /// A point of that kind in the world, at random where there are several.
  Vector2 GetPointPosition(TargetType pointType) const;
  void PlayScoreAnimation();

 private:
  /// A rectangle on the floor, by its middle and half its size.
  struct GroundBounds {
    Vector2 center;
    Vector2 extents;
  };

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  static Vector2 RandomPointIn(const std::vector<GroundBounds>& bounds);

  // Settings
  std::string _scoreAnimation;
  Ref<Skeleton> _skeletonAnimation;
  Ref<SceneObject> _scorePoint;
  Ref<SceneObject> _fallPoint;
  std::vector<Ref<SceneObject>> _squarePoints;
  std::vector<Ref<SceneObject>> _ringPoints;
  std::vector<Ref<RectTransform>> _groundAreas;

  std::vector<GroundBounds> _allGroundBounds;
  std::vector<GroundBounds> _bottomGroundBounds;
};

}  // namespace game
