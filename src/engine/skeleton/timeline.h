#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/motion.h"
#include "engine/skeleton/pose.h"

namespace engine {

/// The course of one property of one bone or slot through an animation.
class Timeline {
 public:
  Timeline(PoseProperty property, int target, std::vector<Motion> motions);

  PoseProperty GetProperty() const { return _property; }
  bool IsOfBone() const { return engine::IsOfBone(_property); }
  /// The index of the bone or slot.
  int GetTarget() const { return _target; }
  const std::vector<Motion>& GetMotions() const { return _motions; }
  /// The attachments that a Show timeline switches its slot to, each once. Other timelines have none.
  std::vector<std::string> GetAttachmentNames() const;

  void Apply(float time, Pose& pose) const;

 private:
  void ApplyShow(float time, SlotPose& slot) const;

  PoseProperty _property;
  int _target;
  std::vector<Motion> _motions;
};

}  // namespace engine
