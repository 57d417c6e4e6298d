#pragma once

#include "game/level/items/level_item.h"
#include "game/level/water/has_drag_behavior_inside_water_area.h"

namespace game {

class LevelCharacter;

/// A board that characters stand on. Pulled along while it floats, they drop what they hold and paddle.
class LevelPaddleboard : public LevelItem, public IHasDragBehaviorInsideWaterArea {
  ENGINE_TYPE(LevelPaddleboard);

 public:
  static constexpr std::string_view ANIMATION_NAME = "Peddleboard";
  static constexpr float kMixSeconds = 0.1f;

  void OnBeginDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) override;
  void OnEndDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) override;
  void OnGettingOutOfWater(Ref<LevelWaterArea> /*waterArea*/) override {}

 private:
  /// On each who stands on the deck.
  void ApplyOnCharacters(const std::function<void(LevelCharacter&)>& action);
  static void OnBeginDragWithCharacter(LevelCharacter& character);
  static void OnEndDragWithCharacter(LevelCharacter& character);

  // Settings
  Ref<LevelDropArea> _dropArea;
};

}  // namespace game
