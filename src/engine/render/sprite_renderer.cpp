/*
 * Fits a sprite around its pivot; drawing and bounds share one area, and both return before asking
 * for it when there is no sprite.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_file.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer, Renderer, _sprite, _flipX, _flipY, _drawMode, _size);

namespace {
const Shorthand kSprite("sprite", "SpriteRenderer", "_sprite");
}

Vector2 SpriteRenderer::GetSize() const { return _size.value_or(_sprite ? _sprite->GetSize() : Vector2()); }

Rect SpriteRenderer::GetArea() const {
  if (!_size) return _sprite->GetArea();
  // The pivot keeps its share: at x 25 of 100, a width of 4 runs from -1 to 3.
  const Vector2 min = -_sprite->GetPivot() / _sprite->GetRect().GetSize() * *_size;
  return Rect::FromMinMax(min, min + *_size);
}

Bounds SpriteRenderer::GetLocalBounds() const {
  if (!_sprite) return {};
  const Rect area = GetArea();
  // Flipped, an area from -1 to 3 has its centre at -1, not 1.
  return Bounds::FromSize(area.GetCenter() * GetFlip(), Abs(area.GetSize()));
}

void SpriteRenderer::OnDraw(DrawList& list) {
  if (!_sprite) return;
  Matrix toWorld = GetObject().GetWorldMatrix();
  if (_flipX) toWorld.x = -toWorld.x;
  if (_flipY) toWorld.y = -toWorld.y;
  list.AddSprite(*_sprite, GetArea(), _drawMode, 1 / _sprite->GetPixelsPerUnit(), toWorld, GetPaint());
}

}  // namespace engine
