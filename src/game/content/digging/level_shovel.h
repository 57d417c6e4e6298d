#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/content/digging/level_dig_area.h"

namespace game {

/// Brought over ground that can be dug, it digs once; to dig again it is lifted off and brought back.
class LevelShovel : public LevelSimpleDragActionItemBase<LevelDigArea> {
  ENGINE_TYPE(LevelShovel);

 public:
  static constexpr float kStrokeSeconds = 0.25f;
  static constexpr float kLiftHeight = 0.5f;
  static constexpr float kDigAngle = 325;

  virtual void Animate(bool isOn);

 protected:
  void OnTargetEnter(LevelDigArea& area) override;
  void OnTargetExit(Ref<LevelDigArea> area) override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  void Dig();

  // Settings
  Ref<SceneObject> _sprite;

  Ref<LevelDigArea> _currentDigArea;
  Tween _tween;
  bool _isEndDrag = false;
};

}  // namespace game
