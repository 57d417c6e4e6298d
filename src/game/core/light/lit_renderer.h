#pragma once

#include "game/core/light/lit_base.h"

namespace game {

/// Lights a mesh, or any other renderer, through the colour of its own material.
class LitRenderer : public LitBase {
  ENGINE_TYPE(LitRenderer);

 private:
  void OnCreate() override;
  void ApplyIntensity() override { SetMaterialColor(IlluminateCapped(Color::White())); }
  void ShowTrueColors() override { SetMaterialColor(Color::White()); }
  void SetMaterialColor(Color color);
};

/// Lights all the particles of a system alike.
class LitParticleSystem : public LitRenderer {
  ENGINE_TYPE(LitParticleSystem);
};

}  // namespace game
