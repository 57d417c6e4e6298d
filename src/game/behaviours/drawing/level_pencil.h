#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_point_item_base.h"
#include "game/behaviours/drawing/level_paper.h"

namespace game {

/// Draws the next picture on each blank sheet that its tip is dragged over, and gives any drawing its colour.
class LevelPencil : public LevelSimpleDragActionPointItemBase<LevelPaper> {
  ENGINE_TYPE(LevelPencil);

 public:
  static constexpr std::string_view SPRITES_PATH = "Level/PencilDrawings/";

 private:
  void OnStart() override;
  void OnTargetEnter(LevelPaper& paper) override;

  // Settings
  Color _color = Color::White();

  std::vector<Shared<Sprite>> _drawingShapes;
  int _lastDrawingShapeIndex = 0;
};

}  // namespace game
