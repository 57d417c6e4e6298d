#pragma once

#include "game/animations/handlers/spot_handlers.h"

namespace game {

class LevelHintBubble;

/// Wet floor: a character on it slips, warns the others, or wonders where the mop is.
class LevelCAWaterPuddleItemHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAWaterPuddleItemHandler);

 public:
  LevelCAWaterPuddleItemHandler();

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;

 private:
  static constexpr int kThinkingAboutMop = 3;

  Routine HideLater(Ref<LevelHintBubble> bubble);

  // Settings
  Shared<Sprite> _puddleSprite;
  Shared<Sprite> _mopSprite;

  float _bubbleShowDuration = 3;
};

}  // namespace game
