/*
 * Lights sprites and texts by writing the renderer's colour, worked out each time from the
 * remembered start colour.
 */
#include "game/core/light/lit_sprite_renderer.h"

#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(LitColorBase, LitBase, _startColor);
REGISTER_COMPONENT(LitSpriteRenderer, LitColorBase);
REGISTER_COMPONENT(LitTextMesh, LitColorBase);

void LitColorBase::OnCreate() {
  LitBase::OnCreate();
  _startColor = GetStartColor();
}

// Reading the renderer again after lighting would darken it twice: 1 at intensity 0.6 becomes 0.6,
// then 0.36.
Color LitColorBase::GetStartColor() const { return _startColor ? *_startColor : GetRenderer().GetColor(); }

void LitColorBase::ApplyIntensity() {
  Renderer& renderer = GetRenderer();
  renderer.SetColor(GetLitColor().WithAlpha(renderer.GetColor().a));
}

void LitColorBase::ShowTrueColors() { GetRenderer().SetColor(GetStartColor()); }

void LitSpriteRenderer::Recolor(SceneObject& object, Color color) {
  // Enough for a sprite with no active receiver. Otherwise the refresh below replaces it with the
  // tinted colour.
  if (const auto sprite = object.GetComponent<SpriteRenderer>()) sprite->SetColor(color);
  if (const auto lit = object.GetComponent<LitSpriteRenderer>()) {
    lit->SetStartColor(color);
    if (lit->IsActiveAndEnabled()) lit->RefreshAppearance();
  }
}

}  // namespace game
