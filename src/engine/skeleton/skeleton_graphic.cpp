/*
 * Shows a skeleton as a graphic on a canvas: the settings are checked when it is authored,
 * creation joins it to the frame loop, and each draw places its pictures with one matrix and the
 * graphic's colour.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/render/draw_list.h"

namespace engine {

REGISTER_COMPONENT(SkeletonGraphic, Graphic, _rig, _initialSkin, _initialAnimation, _loop);

void SkeletonGraphic::OnAuthored(const Origin& origin) {
  Graphic::OnAuthored(origin);
  CheckSettings();
}

void SkeletonGraphic::OnCreate() {
  Graphic::OnCreate();
  JoinFrameLoop(GetObject());
}

void SkeletonGraphic::OnDraw(DrawList& list) {
  const Matrix toWorld = GetObject().GetWorldMatrix() * GetFigureToLocal();
  const Color tint = GetPaint().color;
  const auto draw = [&](const PosedSprite& posed) { DrawPicture(list, posed, toWorld, tint); };
  list.IsSurveying() ? GetFigure().ForEachWearableSprite(draw) : GetFigure().ForEachPosedSprite(draw);
}

Matrix SkeletonGraphic::GetFigureToLocal() const {
  float scale = Sprite::kPixelsPerUnit;
  Vector2 origin;
  // A fitted pose without width or height would mean a division by zero, so it keeps the plain
  // scale.
  if (_fittedBounds && _fittedBounds->extents.x > 0 && _fittedBounds->extents.y > 0) {
    const Rect rect = GetRectTransform().GetRect();
    const Vector2 room = rect.GetSize() / _fittedBounds->GetSize();
    // The tighter direction decides: bounds of 2 by 4 in a rectangle of 200 by 100 allow 100 and
    // 25, so the scale is 25.
    scale = std::min(room.x, room.y);
    origin = rect.GetCenter() - _fittedBounds->center * scale;
  }
  return {{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}, {origin, 0}};
}

}  // namespace engine
