#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drag_actions/level_drag_action_by_tag_item_handler.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A card reader. It bleeps and lights up for a moment when a tool with its tag is dragged onto it.
class LevelBleepOnEnterElement : public LevelConsumerAreaBase, public ILevelDragActionTagTarget {
  ENGINE_TYPE(LevelBleepOnEnterElement);

 public:
  Event<LevelDragActionByTagItemHandler&> OnBleepAction;

  void OnEnter(LevelDragActionByTagItemHandler& handler) override;
  void OnExit(LevelDragActionByTagItemHandler&) override {}

 private:
  // Settings
  float _beepDuration = 0.3f;
  std::string _soundName;
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;

  /// The pending switch-off.
  Tween _tweenID;
};

}  // namespace game
