/*
 * Draws a skeleton's posed sprites, except in slots that a part has taken over. Parts register at
 * their creation and leave at their teardown, and both rebuild the mask that drawing consults.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_part.h"

namespace engine {

REGISTER_COMPONENT(SkeletonRenderer, Renderer, _rig, _initialSkin, _initialAnimation, _loop);

void SkeletonRenderer::OnDraw(DrawList& list) {
  const Matrix& toWorld = GetObject().GetWorldMatrix();
  const Color tint = GetColor();
  const auto draw = [&](const PosedSprite& posed) { DrawPicture(list, posed, toWorld, tint); };
  if (list.IsSurveying()) return GetFigure().ForEachWearableSprite(draw);
  // The mask is only as long as the longest one among the parts, and empty without parts, so a
  // slot past its end is drawn here.
  GetFigure().ForEachPosedSprite(
      draw, [&](int slot) { return slot >= Count(_isDrawnApart) || !_isDrawnApart[static_cast<size_t>(slot)]; });
}

void SkeletonRenderer::AddPart(SkeletonPart& part) {
  _parts.emplace_back(&part);
  NoteSlotsDrawnApart();
}

void SkeletonRenderer::RemovePart(SkeletonPart& part) {
  std::erase(_parts, Ref(&part));
  NoteSlotsDrawnApart();
}

void SkeletonRenderer::NoteSlotsDrawnApart() {
  // Built anew each time, as two parts may name the same slot: when one goes, the other must still
  // keep it masked.
  _isDrawnApart.clear();
  for (const Ref<SkeletonPart>& part : _parts) {
    if (!part) continue;
    const std::vector<bool>& slots = part->_drawsSlot;
    if (slots.size() > _isDrawnApart.size()) _isDrawnApart.resize(slots.size());
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      if (slots[slot]) _isDrawnApart[slot] = true;
    }
  }
}

}  // namespace engine
