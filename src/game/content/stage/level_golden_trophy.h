#pragma once

#include "game/level/items/level_item.h"

namespace game {

/// The golden trophy: whoever is given it celebrates, one way and then the other, and on the podium the crowd cheers.
class LevelGoldenTrophy : public LevelItem {
  ENGINE_TYPE(LevelGoldenTrophy);

 public:
  static constexpr std::string_view ANIMATION_PREFIX = "CA/Trophy/Trophy_Celebration_";

  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;
  void PlayAnimation(LevelCharacter& character);
  /// 1, 2, 1, 2 ...
  void SetCharacterAnimationNumber();

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;

 private:
  int _currentCharacterAnimationNumber = 0;
};

}  // namespace game
