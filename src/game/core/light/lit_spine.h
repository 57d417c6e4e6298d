#pragma once

#include "game/core/light/lit_base.h"

namespace engine {
class Material;
class SkeletonRenderer;
}  // namespace engine

namespace game {

/// Lights a skeleton, with the parts that are drawn apart, through its override materials.
class LitSpine : public LitBase {
  ENGINE_TYPE(LitSpine);

 public:
  static void InitMaterial(Material& material);

  /// Gives the skeleton materials of its own, once, unless something else has done so. Call it before reading them.
  void EnsureMateirals();
  /// Adds those that a skeleton with separate parts still lacks.
  void EnsureMaterialsOverrideForSeparator();

 private:
  void ApplyIntensity() override;
  void ShowTrueColors() override { SetLightColor(Color::White()); }
  void SetLightColor(Color color);
  void AddMissingOverrides();
  SkeletonRenderer& GetSkeleton() const;

  bool _didCheckForMaterialOverrides = false;
};

}  // namespace game
