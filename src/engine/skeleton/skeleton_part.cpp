/*
 * Turns a list of slot names into a mask by slot index, which then decides both what is drawn here
 * and what counts towards the bounds. The skeleton reads the same mask to leave those slots out of
 * its own drawing. Posed sprites come from the skeleton, but they are placed by this object's own
 * world matrix.
 */
#include "engine/skeleton/skeleton_part.h"

#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

REGISTER_COMPONENT(SkeletonPart, Renderer, _skeleton, _slots);

Bounds SkeletonPart::GetLocalBounds() const {
  if (!_skeleton) return {};
  const uint64_t version = _skeleton->GetPoseVersion();
  // The exchange stores the new version and yields the old one, so a second call within the same
  // pose skips the measuring.
  if (std::exchange(_boundsPoseVersion, version) != version) {
    _bounds = _skeleton->GetPoseBounds([this](const Attachment& attachment) { return Draws(attachment); });
  }
  return _bounds;
}

bool SkeletonPart::Draws(const Attachment& attachment) const { return DrawsSlot(attachment.slot); }

void SkeletonPart::OnAuthored(const Origin&) {
  if (!_skeleton || !_skeleton->GetRig()) throw DataError("a SkeletonPart needs a skeleton with a rig");
  for (const std::string& slot : _slots) {
    if (!_skeleton->GetRig()->FindSlot(slot)) throw DataError(_skeleton->DescribeMissing("slot", slot));
  }
}

void SkeletonPart::OnCreate() {
  const Rig& rig = *_skeleton->GetRig();
  // The mask has to be complete before AddPart, which reads it at once.
  _drawsSlot.assign(rig.GetSlots().size(), false);
  for (const std::string& name : _slots) {
    if (const std::optional<int> slot = rig.FindSlot(name)) _drawsSlot[*slot] = true;
  }
  _skeleton->AddPart(*this);
}

void SkeletonPart::OnTeardown() {
  if (_skeleton) _skeleton->RemovePart(*this);
}

void SkeletonPart::OnDraw(DrawList& list) {
  if (!_skeleton) return;
  const SkeletonRenderer& skeleton = *_skeleton;
  const Matrix& toWorld = GetObject().GetWorldMatrix();
  // The two colours multiply, so a tint on the skeleton reaches its parts too.
  const Color tint = skeleton.GetColor() * GetColor();
  skeleton.GetFigure().ForEachPosedSprite(
      [&](const PosedSprite& posed) { skeleton.DrawPicture(list, posed, toWorld, tint); },
      [this](int slot) { return DrawsSlot(slot); });
}

}  // namespace engine
