#include "game/core/light/lit_sprite_renderer.h"

#include "engine/render/renderer.h"

namespace game {

REGISTER_COMPONENT(LitColorBase, LitBase, _startColor);
REGISTER_COMPONENT(LitSpriteRenderer, LitColorBase);
REGISTER_COMPONENT(LitTextMesh, LitColorBase);

void LitColorBase::OnCreate() {
  LitBase::OnCreate();
  _startColor = GetStartColor();
}

Color LitColorBase::GetStartColor() const { return _startColor ? *_startColor : GetRenderer().GetColor(); }

void LitColorBase::ApplyIntensity() {
  Renderer& renderer = GetRenderer();
  renderer.SetColor(GetLitColor().WithAlpha(renderer.GetColor().a));
}

void LitColorBase::ShowTrueColors() { GetRenderer().SetColor(GetStartColor()); }

}  // namespace game
