#pragma once

#include "game/level/areas/drop/level_1d_drop_area.h"

namespace game {

/// A trampoline: things bounce on it until they are picked up, and characters jump, each in the next of five ways.
class LevelBounceArea : public LevelAllowOverlap1DDropArea {
  ENGINE_TYPE(LevelBounceArea);

 public:
  static constexpr int kJumpCount = 5;
  static constexpr float kBounceHeight = 2;
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kFallSeconds = 0.25f;
  static constexpr float kFallSecondsPerUnit = 0.08f;
  static constexpr std::string_view kJumpAnimationPrefix = "CA/Trampoline/Trampoline_Jump_";

  bool CanConsumeCharacters() const override { return true; }
  std::optional<Tween> OverrideItemFallTween(LevelItem& item) override;
  bool OverrideCharacterEndDropAnimation(LevelItem& /*character*/) override { return true; }
  void OnItemEndDrop(LevelItem& item) override;
  int GetCharacterJumpAnimationNumber() const { return _currentCharacterAnimationNumber; }

 protected:
  void OnLevelPostInit() override;

 private:
  void SetCharacterJumpAnimationNumber();
  void Bounce(LevelItem& item);
  void Fall(LevelItem& item);

  int _currentCharacterAnimationNumber = 0;
};

}  // namespace game
