/*
 * Brings a pose back to rest and hands out its numbers by property and index, so that one piece of
 * code can write them all.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>

namespace engine {

void Pose::Reset() {
  std::ranges::fill(bones, BonePose{});
  std::ranges::fill(slots, SlotPose{});
}

float& Pose::Value(PoseProperty property, int index) {
  switch (property) {
    case PoseProperty::X: return bones[index].x;
    case PoseProperty::Y: return bones[index].y;
    case PoseProperty::Rotate: return bones[index].rotate;
    case PoseProperty::ScaleX: return bones[index].scaleX;
    case PoseProperty::ScaleY: return bones[index].scaleY;
    case PoseProperty::Red: return slots[index].color.r;
    case PoseProperty::Green: return slots[index].color.g;
    case PoseProperty::Blue: return slots[index].color.b;
    // For Alpha. Show must not come here, as it has no number to refer to.
    default: return slots[index].color.a;
  }
}

}  // namespace engine
