#pragma once

#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/level/areas/special/level_paintable_area.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LTexture;

/// Makes the item a brush, which paints on every paintable area that it touches.
class LevelDragActionPaintItemHandler : public LevelDragActionItemHandlerBase<LevelPaintableArea> {
  ENGINE_TYPE(LevelDragActionPaintItemHandler);

 public:
  /// Counts from the next area that is entered.
  void SetColor(Color color) { _color = color; }

 protected:
  void OnCreate() override;
  bool IsStrictInteractionTest() const override { return false; }
  void OnTargetEnter(LevelPaintableArea& area) override;
  void OnTargetExit(Ref<LevelPaintableArea> area, ExitReasonType reason) override;

 private:
  Routine Paint();
  Vector2 GetPaintingPoint() const;

  // Settings
  Color _color = Color::White();
  /// Its picture is the shape of a dab, and its middle is where that goes. Without one, a dab is a small square.
  Ref<SpriteRenderer> _brushSpriteRenderer;

  Shared<LTexture> _brush;
  std::vector<Ref<LevelPaintableArea>> _currentTargets;
  RoutineHandle _painting;
};

}  // namespace game
