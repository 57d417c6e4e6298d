/*
 * Fits a ripple to the width of what it surrounds by choosing a skin, then stretching it, and
 * remembers that scale so a temporary one can be undone.
 */
#include "game/level/water/level_item_water_line.h"

#include "engine/skeleton/skeleton_renderer.h"

namespace game {

namespace {

/// The ripple reaches past both sides.
constexpr float kOverhang = 0.5f;

/// The name of a skin and of its animation.
std::string_view GetSizeName(float width) {
  if (width < 2) return "object_small";
  if (width < 3) return "object_medium";
  return width < 4 ? "object_large" : "object_xlarge";
}

}  // namespace

REGISTER_COMPONENT(LevelItemWaterLine, Component, _skeletonAnimation);

void LevelItemWaterLine::FitWidth(float width) {
  // The overhang counts for the size too: a width of 1.6 becomes 2.1 and takes object_medium.
  width += kOverhang;
  SkeletonRenderer& ripple = *_skeletonAnimation;
  ripple.SetSkin(GetSizeName(width));
  ripple.SetAnimation(0, GetSizeName(width), true);
  ripple.Refresh();

  _calculatedScale = ripple.GetObject().GetLocalScale();
  // Measured after the refresh, so the bounds are those of the new skin. The ripple is stretched
  // but never squeezed.
  _calculatedScale.x *= std::max(width / ripple.GetBounds().GetSize().x, 1.0f);
  ReturnToCalculatedScale();
}

void LevelItemWaterLine::SetAltScale(Vector2 scale) { _skeletonAnimation->GetObject().SetLocalScale(scale); }

void LevelItemWaterLine::SetYPositionAndClearRotation(float y) {
  GetObject().SetY(y);
  GetObject().SetRotation(0);
}

}  // namespace game
