/*
 * Tints a renderer through its material's `_Color`, and logs an error on an object with a sprite.
 */
#include "game/core/light/lit_renderer.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utils/logging.h"

namespace game {

REGISTER_COMPONENT(LitRenderer, LitBase);
REGISTER_COMPONENT(LitParticleSystem, LitRenderer);

void LitRenderer::OnCreate() {
  LitBase::OnCreate();
  if (HasComponent<SpriteRenderer>()) {
    Utils::SystemLogError(GetName() + ": Please use LitSpriteRenderer for SpriteRenderers!", this);
  }
}

void LitRenderer::SetMaterialColor(Color color) {
  Material& material = *GetRenderer().GetMaterial();
  // Takes the alpha that the material has now, so that relighting does not undo a fade.
  material.SetColor("_Color", color.WithAlpha(material.GetColor().a));
}

}  // namespace game
