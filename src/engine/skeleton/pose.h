#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// What an animation can change: the first five of a bone, the others of a slot.
enum class PoseProperty { X, Y, Rotate, ScaleX, ScaleY, Red, Green, Blue, Alpha, Show };

constexpr bool IsOfBone(PoseProperty property) { return property <= PoseProperty::ScaleY; }
/// Scales and colours combine by multiplying and rest at 1; moves and turns add up and rest at 0.
constexpr bool IsFactor(PoseProperty property) { return property >= PoseProperty::ScaleX; }
constexpr float RestValue(PoseProperty property) { return IsFactor(property) ? 1.0f : 0.0f; }

/// How a bone differs from rest, in world units and degrees.
struct BonePose {
  float x = 0;
  float y = 0;
  float rotate = 0;
  float scaleX = 1;
  float scaleY = 1;
};

/// How a slot differs from rest.
struct SlotPose {
  Color color = Color::White();
  /// An attachment's name, or empty for none; unset while the slot shows what it does at rest.
  std::optional<std::string_view> shown;
};

/// How a whole figure differs from rest at one moment: what animations write and a skeleton is posed from.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  void Reset();
  /// Any property but Show, of the bone or slot with that index.
  float& Value(PoseProperty property, int index);
};

}  // namespace engine
