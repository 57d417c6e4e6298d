#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/skeleton/bone.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skin.h"

namespace engine {

/// A picture where a pose puts it.
struct PosedSprite {
  Shared<const Attachment> attachment;
  /// From the sprite's own space (world units from its pivot, y up) to the figure's.
  Matrix matrix;
  Color color;
};

/// A rig, dressed and posed. It knows nothing of time or drawing.
class Figure {
 public:
  /// At rest, in the default skin alone.
  explicit Figure(Shared<const Rig> rig);

  /// What a rig shows in these skins, back to front, at a time of an animation or at rest: for thumbnails.
  /// It loads no sprite. Throws `std::invalid_argument` for a skin or an animation that the rig lacks.
  static std::vector<PosedSprite> ListPosedSprites(const Shared<const Rig>& rig, std::span<const std::string> skins,
                                                   std::string_view animation = {}, float time = 0);

  const Shared<const Skin>& GetSkin() const { return _skin; }
  void SetSkin(Shared<const Skin> skin);
  /// In the skin that is worn, or else in the default one.
  Shared<const Attachment> FindAttachment(int slot, std::string_view name) const;
  void SetSlotTint(int slot, Color tint);

  Pose MakeRestPose() const;
  /// Sizes the pose for this figure and puts all of it at rest.
  void ResetPose(Pose& pose) const;
  void SetPose(const Pose& pose);

  const std::vector<Bone>& GetBones() const { return _bones; }
  /// These go back to front, and leave out empty slots.
  std::vector<PosedSprite> ListPosedSprites() const;
  template <class F>
  void ForEachPosedSprite(F visit) const {
    ForEachPosedSprite(visit, [](int) { return true; });
  }
  /// Of the slots whose indices pass the test.
  template <class F, class Test>
  void ForEachPosedSprite(F visit, Test isWanted) const {
    for (int slot = 0; slot < Count(_slots); ++slot) {
      if (_slots[slot].posed.attachment && isWanted(slot)) visit(_slots[slot].posed);
    }
  }
  /// Every picture that the skin worn and the default one hold, each where its slot's bone is now: all that an
  /// animation could show.
  template <class F>
  void ForEachWearableSprite(F visit) const {
    for (const Skin* skin : {_skin ? &*_skin : nullptr, &_rig->GetDefaultSkin()}) {
      if (!skin) continue;
      for (const Shared<const Attachment>& attachment : skin->GetAttachments()) visit(GetPosedSprite(attachment));
    }
  }

 private:
  struct Slot {
    std::string shown;
    Color color;
    Color tint = Color::White();
    /// Where its picture is, as of the last pose: culling, measuring and every view read it, often several times a
    /// frame.
    PosedSprite posed;
  };

  PosedSprite GetPosedSprite(const Shared<const Attachment>& attachment) const;
  void PoseSprite(Slot& slot, int index);
  void PoseBones(const Pose& pose);
  void PoseSlots(const Pose& pose);

  Shared<const Rig> _rig;
  std::vector<Bone> _bones;
  std::vector<Slot> _slots;
  Shared<const Skin> _skin;
  /// The version of the skin in which the slots' attachments were looked up.
  std::optional<uint32_t> _skinVersion;
};

}  // namespace engine
