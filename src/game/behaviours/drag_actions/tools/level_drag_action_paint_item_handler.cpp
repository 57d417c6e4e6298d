/*
 * Paints through one routine that runs while at least one area is touched. Entering an area hands
 * it the colour and the brush and puts it in _currentTargets, and leaving takes it out again. The
 * routine goes through that list once a frame and is stopped when the list is empty.
 */
#include "game/behaviours/drag_actions/tools/level_drag_action_paint_item_handler.h"

#include "engine/render/sprite_renderer.h"
#include "game/maker/paint/l_texture.h"

namespace game {

namespace {
constexpr int kPlainBrushSize = 4;
}

REGISTER_COMPONENT(LevelDragActionPaintItemHandler, LevelDragActionItemHandlerCore, _color, _brushSpriteRenderer);

void LevelDragActionPaintItemHandler::OnCreate() {
  LevelDragActionItemHandlerBase::OnCreate();
  _brush = LTexture::CreateArrayOnly(_brushSpriteRenderer
                                         ? _brushSpriteRenderer->GetSprite()->GetTexture()
                                         : MakeShared<Texture>(Vector2Int(kPlainBrushSize), Color::White()));
}

void LevelDragActionPaintItemHandler::OnTargetEnter(LevelPaintableArea& area) {
  area.EnablePainting(_color, _brush);
  AddUnique(_currentTargets, &area);
  if (!_painting) _painting = StartRoutine(Paint());
}

void LevelDragActionPaintItemHandler::OnTargetExit(Ref<LevelPaintableArea> area, ExitReasonType) {
  if (area) area->DisablePainting();
  // An area that is gone has to leave the list too, since only an empty list stops the routine.
  RemoveFirst(_currentTargets, area);
  if (_currentTargets.empty()) _painting.Stop();
}

Routine LevelDragActionPaintItemHandler::Paint() {
  while (true) {
    for (const Ref<LevelPaintableArea>& area : _currentTargets) {
      if (area) area->Paint(GetPaintingPoint());
    }
    co_await NextFrame();
  }
}

Vector2 LevelDragActionPaintItemHandler::GetPaintingPoint() const {
  if (_brushSpriteRenderer) return _brushSpriteRenderer->GetBounds().center;
  // Without a brush sprite, the object of the action shape marks the spot.
  return GetDragActionHandler().GetCShape().GetObject().GetPosition();
}

}  // namespace game
