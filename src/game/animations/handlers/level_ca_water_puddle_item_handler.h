#pragma once

#include "game/animations/level_ca_parent_handler_base.h"

namespace game {

class LevelHintBubble;

/// Wet floor: a character on it slips, warns the others, or wonders where the mop is.
class LevelCAWaterPuddleItemHandler : public LevelCADropAreaHandlerBase {
  ENGINE_TYPE(LevelCAWaterPuddleItemHandler);

 public:
  LevelCAWaterPuddleItemHandler();

  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return "Water_Puddle"; }

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;

 private:
  static constexpr int kThinkingAboutMop = 3;

  Routine HideLater(Ref<LevelHintBubble> bubble);

  // Settings
  Shared<Sprite> _puddleSprite;
  Shared<Sprite> _mopSprite;

  float _bubbleShowDuration = 3;
  LevelCAConfigs _animations;
};

}  // namespace game
