#pragma once

#include "game/level/items/level_item.h"
#include "game/level/water/has_drag_behavior_inside_water_area.h"

namespace game {

class LevelCharacter;
class LevelPaddle;
class LevelPaddleArea;
class LevelSitArea;

/// A boat with a seat and a slot for its paddle. Pulled along while it floats, the one in the seat takes the paddle and
/// paddles, and puts it back when it is let go or leaves the water.
class LevelKayak : public LevelItem, public IHasDragBehaviorInsideWaterArea {
  ENGINE_TYPE(LevelKayak);

 public:
  static constexpr std::string_view ANIMATION_NAME = "Paddling";
  static constexpr std::string_view kPaddleBone = "Paddle1";
  static constexpr Vector2 kPaddleInHands = {3.18f, -1.44f};
  static constexpr float kMixSeconds = 0.1f;

  void OnBeginDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) override;
  void OnEndDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) override;
  void OnGettingOutOfWater(Ref<LevelWaterArea> waterArea) override;
  Ref<LevelPaddle> GetPaddleInHands() const { return _levelPaddle; }

 private:
  /// On whoever sits in the seat.
  void ApplyOnCharacter(const std::function<void(LevelCharacter&)>& action);
  void OnBeginDragWithCharacter(LevelCharacter& character);
  void OnEndDragWithCharacter(LevelCharacter& character);
  void OnGetOutOfWater(LevelCharacter& character);
  void ReturnPaddleToItsArea();

  // Settings
  Ref<LevelSitArea> _sitArea;
  Ref<LevelPaddleArea> _paddleArea;

  Ref<LevelPaddle> _levelPaddle;
};

}  // namespace game
