/*
 * Sets the stencil to be replaced where the sprite is drawn, then adds it in a clear colour, so
 * the scope comes first.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/draw_list.h"

namespace engine {

REGISTER_COMPONENT(SpriteMask, Renderer, _sprite);

void SpriteMask::OnDraw(DrawList& list) {
  if (!_sprite) return;
  DrawScope scope = list.GetScope();
  scope.stencil = {Stencil::kSpriteMask, Stencil::Compare::Always, Stencil::Operation::Replace};
  list.SetScope(scope);
  list.AddSprite(*_sprite, GetObject().GetWorldMatrix(), {Color::Clear()});
}

}  // namespace engine
