#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

/// The ripple that is drawn where the surface crosses something, as a child of that thing.
class LevelItemWaterLine : public Component {
  ENGINE_TYPE(LevelItemWaterLine);

 public:
  void SetVisible(bool isVisible) { GetObject().SetActive(isVisible); }
  /// Takes the size that suits a thing this wide, stretched if need be.
  void FitWidth(float width);
  void SetAltScale(Vector2 scale);
  void ReturnToCalculatedScale() { SetAltScale(_calculatedScale); }
  void SetYPositionAndClearRotation(float y);

 private:
  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;

  Vector2 _calculatedScale{1, 1};
};

}  // namespace game
