#pragma once

#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

class LevelMakerItemSharedBehavior;

/// The bin at the left of the view, which shows while something is dragged in maker mode. Near it the dragged thing is
/// drawn in, shrinks and tilts the bin; let go there, it is thrown away.
class LevelMakerTrashBin : public Component {
  ENGINE_TYPE(LevelMakerTrashBin);

 public:
  /// From the left edge of the view.
  static constexpr float kDistanceFromLeftEdge = 2.3f;
  /// A pointer nearer than this has the dragged thing in the bin.
  static constexpr float kRange = 1;

  void Init();
  void StartTracking(LevelMakerItemSharedBehavior& target);
  /// Throws the tracked thing away when it is in range, and gives it back to the pointer otherwise.
  void StopTracking();
  bool IsInBinRange() const { return _isInBinRange; }

 private:
  void OnStart() override { Init(); }

  Routine Track();
  void SetInRange(bool isInRange);
  void ThrowAway(LevelMakerItemSharedBehavior& target);
  void Keep(LevelMakerItemSharedBehavior& target);
  void Hide();

  // Settings
  Ref<SceneObject> _view;

  Ref<LevelMakerItemSharedBehavior> _target;
  bool _isInBinRange = false;
  Ref<Camera> _camera;
};

}  // namespace game
