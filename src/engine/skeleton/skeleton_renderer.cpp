#include "engine/skeleton/skeleton_renderer.h"

#include "engine/skeleton/skeleton_part.h"

namespace engine {

REGISTER_COMPONENT(SkeletonRenderer, Renderer, _rig, _initialSkin, _initialAnimation, _loop);

void SkeletonRenderer::OnDraw(DrawList& list) {
  GetFigure().ForEachPosedSprite([&](const PosedSprite& posed) {
    const auto drawsIt = [&](const Ref<SkeletonPart>& part) { return part->Draws(*posed.attachment); };
    if (std::ranges::none_of(_parts, drawsIt)) DrawPicture(list, posed, GetObject().GetWorldMatrix(), GetColor());
  });
}

}  // namespace engine
