#include "engine/skeleton/skeleton_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_part.h"

namespace engine {

REGISTER_COMPONENT(SkeletonRenderer, Renderer, _rig, _initialSkin, _initialAnimation, _loop);

void SkeletonRenderer::OnDraw(DrawList& list) {
  const auto draw = [&](const PosedSprite& posed) {
    DrawPicture(list, posed, GetObject().GetWorldMatrix(), GetColor());
  };
  if (list.IsSurveying()) return GetFigure().ForEachWearableSprite(draw);
  GetFigure().ForEachPosedSprite(draw, [&](int slot) {
    return std::ranges::none_of(_parts, [slot](const Ref<SkeletonPart>& part) { return part->DrawsSlot(slot); });
  });
}

}  // namespace engine
