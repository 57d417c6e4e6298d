/*
 * Turns a pose into the matrix, colour and attachment of each slot's picture. The constructor
 * copies the rig's bones and poses them at rest; from then on SetPose works through the bones,
 * each frame built on its parent's, and then fills the slots from those frames. The finished
 * pictures stay in the slots, where ForEachPosedSprite reads them without computing them again.
 * After SetSkin the slots go on showing the old attachments until the next SetPose.
 */
#include "engine/skeleton/figure.h"

namespace engine {
namespace {

Matrix LocalFrame(Vector2 offset, const BonePose& pose) {
  const float radians = pose.rotate * kDegreesToRadians;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  // Scale acts before the turn, so a bone turned by 90 degrees with a scaleX of 2 gets the x axis
  // (0, 2).
  return {{cos * pose.scaleX, sin * pose.scaleX, 0},
          {-sin * pose.scaleY, cos * pose.scaleY, 0},
          {0, 0, 1},
          {offset.x + pose.x, offset.y + pose.y, 0}};
}

template <class T>
Shared<T> Require(Shared<T> found, const Rig& rig, std::string_view kind, std::string_view name) {
  if (!found) throw std::invalid_argument(fmt::format("the rig {} has no {} \"{}\"", rig.GetName(), kind, name));
  return found;
}

}  // namespace

Figure::Figure(Shared<const Rig> rig) : _rig(std::move(rig)), _slots(_rig->GetSlots().size()) {
  const std::vector<RigBone>& restBones = _rig->GetBones();
  for (const RigBone& rest : restBones) {
    Bone& bone = _bones.emplace_back();
    bone._name = rest.name;
    bone._index = Count(_bones) - 1;
    bone._parent = rest.parent;
    // Rest positions share one space: a child at (1, 5) under a parent at (0, 2) is offset by (1,
    // 3). No turn has to be undone, as frames are upright at rest.
    bone._offsetFromParent = rest.parent < 0 ? rest.position : rest.position - restBones[rest.parent].position;
    bone._restAngle = rest.angle;
  }
  SetPose(MakeRestPose());
}

std::vector<PosedSprite> Figure::ListPosedSprites(const Shared<const Rig>& rig, std::span<const std::string> skins,
                                                  std::string_view animation, float time) {
  Figure figure(rig);
  // The skins are merged into one, since a figure wears a single skin.
  const auto outfit = MakeShared<Skin>("outfit");
  for (const std::string& skin : skins) outfit->Add(*Require(rig->FindSkin(skin), *rig, "skin", skin));
  figure.SetSkin(outfit);

  Pose pose = figure.MakeRestPose();
  if (!animation.empty()) Require(rig->FindAnimation(animation), *rig, "animation", animation)->Apply(time, pose);
  figure.SetPose(pose);
  return figure.ListPosedSprites();
}

void Figure::SetSkin(Shared<const Skin> skin) {
  _skin = std::move(skin);
  // Two skins may have equal version numbers, so the stored one is dropped to force a new lookup
  // for every slot.
  _skinVersion.reset();
}

Shared<const Attachment> Figure::FindAttachment(int slot, std::string_view name) const {
  Shared<const Attachment> worn = _skin ? _skin->Find(slot, name) : nullptr;
  return worn ? worn : _rig->GetDefaultSkin().Find(slot, name);
}

Pose Figure::MakeRestPose() const {
  return {std::vector<BonePose>(_bones.size()), std::vector<SlotPose>(_slots.size())};
}

void Figure::ResetPose(Pose& pose) const {
  pose.bones.resize(_bones.size());
  pose.slots.resize(_slots.size());
  pose.Reset();
}

void Figure::SetPose(const Pose& pose) {
  PoseBones(pose);
  PoseSlots(pose);
}

std::vector<PosedSprite> Figure::ListPosedSprites() const {
  std::vector<PosedSprite> sprites;
  ForEachPosedSprite([&](const PosedSprite& sprite) { sprites.push_back(sprite); });
  return sprites;
}

void Figure::SetSlotTint(int slot, Color tint) {
  Slot& state = _slots.at(slot);
  state.tint = tint;
  // The picture is recoloured in place, so the tint shows without waiting for the next pose; the
  // matrix does not depend on it.
  if (const Shared<const Attachment>& attachment = state.posed.attachment) {
    state.posed.color = state.color * state.tint * attachment->color;
  }
}

void Figure::PoseSprite(Slot& slot, int index) {
  const Shared<const Attachment>& attachment = slot.posed.attachment;
  if (!attachment) return;
  const Matrix& frame = _bones[_rig->GetSlots()[index].bone]._frame;
  slot.posed.matrix = frame * attachment->placement;
  slot.posed.color = slot.color * slot.tint * attachment->color;
}

PosedSprite Figure::GetPosedSprite(const Shared<const Attachment>& attachment) const {
  const Matrix& frame = _bones[_rig->GetSlots().at(attachment->slot).bone]._frame;
  return {attachment, frame * attachment->placement, attachment->color};
}

void Figure::PoseBones(const Pose& pose) {
  for (Bone& bone : _bones) {
    bone._pose = pose.bones[bone._index];
    const Matrix local = LocalFrame(bone._offsetFromParent, bone._pose);
    // This reads the parent's frame as already set for the same pose, so parents must come before
    // their children in the rig.
    bone._frame = bone._parent < 0 ? local : _bones[bone._parent]._frame * local;
  }
}

void Figure::PoseSlots(const Pose& pose) {
  const uint32_t version = _skin ? _skin->GetVersion() : 0;
  // True after SetSkin, which left no version to compare with, and when the worn skin's own
  // version has moved on.
  const bool hasSkinChanged = std::exchange(_skinVersion, version) != version;
  const std::vector<RigSlot>& restSlots = _rig->GetSlots();
  for (int i = 0; i < Count(_slots); ++i) {
    Slot& slot = _slots[i];
    slot.color = restSlots[i].color * pose.slots[i].color;
    const std::string_view shown = pose.slots[i].shown.value_or(restSlots[i].shown);
    if (hasSkinChanged || shown != slot.shown) {
      slot.shown = shown;
      slot.posed.attachment = FindAttachment(i, shown);
    }
    PoseSprite(slot, i);
  }
}

}  // namespace engine
