#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// A slide: what lands on it is carried down the slope and over its end, and let go there to fall on what lies below.
class LevelSlideArea : public LevelDropArea {
  ENGINE_TYPE(LevelSlideArea);

 public:
  static constexpr float kFallSecondsPerUnit = 0.08f;
  static constexpr float kSlideSpeed = 10;
  static constexpr float kSinkShare = 0.25f;
  static constexpr std::string_view kSlideAnimation = "CA/Sliding/Slide_Into_Water_Idle";

  bool CanConsumeCharacters() const override { return true; }
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
  std::optional<Tween> OverrideItemFallTween(LevelItem& item) override;
  bool OverrideCharacterEndDropAnimation(LevelItem& character) override;
  void OnItemBeginDrop(LevelItem& item) override;
  void OnItemEndDrop(LevelItem& item) override;

 private:
  void SlideTo(LevelItem& item, Ref<SceneObject> point, Callback<> onArrival);

  // Settings
  /// The way that characters face on it.
  bool _isFlipped = false;
  Ref<SceneObject> _slopeEndPoint;
  Ref<SceneObject> _dropPoint;
};

}  // namespace game
