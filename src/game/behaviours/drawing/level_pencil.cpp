/*
 * Steps through the loaded pictures as papers are entered, and passes its colour to the papers and
 * to a paint handler on the same object.
 */
#include "game/behaviours/drawing/level_pencil.h"

#include "engine/render/sprite.h"
#include "game/behaviours/drag_actions/tools/level_drag_action_paint_item_handler.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelPencil, LevelSimpleDragActionPointItemCore, _color);

void LevelPencil::OnStart() {
  LevelSimpleDragActionPointItemBase::OnStart();
  // Cuts off the final slash, which SetDrawingShapeSprite needs but the folder name here goes
  // without.
  _drawingShapes = Resources::LoadAll<Sprite>(SPRITES_PATH.substr(0, SPRITES_PATH.size() - 1));
  _lastDrawingShapeIndex = Random::Range(0, Count(_drawingShapes));
  if (const auto brush = GetComponent<LevelDragActionPaintItemHandler>()) brush->SetColor(_color);
}

void LevelPencil::OnTargetEnter(LevelPaper& paper) {
  if (_drawingShapes.empty()) return WenzoUtils::LogErrorWithInfo("_drawingShapes.Length == 0", this);
  // With 5 pictures, 4 is followed by 0. A sheet that already has its drawing uses up a turn too.
  _lastDrawingShapeIndex = (_lastDrawingShapeIndex + 1) % Count(_drawingShapes);
  if (!paper.HasSprite()) paper.SetDrawingShapeSprite(_drawingShapes[_lastDrawingShapeIndex], SPRITES_PATH);
  paper.SetDrawingShapeColor(_color);
}

}  // namespace game
