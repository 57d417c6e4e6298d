#pragma once

#include "game/core/camera/game_camera.h"

namespace game {

class StreetHouse;

/// The street's camera. It comes to rest on a house, and stands still while a house is being built.
class StreetCamera : public GameCamera {
  ENGINE_TYPE(StreetCamera);

 public:
  static constexpr float TWEEN_DURATION = 0.25f;

  /// With the house that it moved to, which may be null.
  Event<Ref<StreetHouse>> OnTweenToXPositionCompleteAction;

  /// Null when the scene's camera is another kind.
  static Ref<StreetCamera> GetCurrent();

  void Init();
  /// To the house nearest to the camera when it is null.
  void TweenToHouse(Ref<StreetHouse> house);
  void TweenToPosition(float x, Callback<> onComplete);

 private:
  void OnFrame() override;
  void OnEndDrag() override;

  // Settings
  Ref<RectTransform> _area;
};

}  // namespace game
