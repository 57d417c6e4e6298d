#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
  ENGINE_TYPE(SpriteRenderer);

 public:
  const Shared<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Shared<Sprite> sprite) { _sprite = std::move(sprite); }

  bool IsFlippedX() const { return _flipX; }
  void SetFlipX(bool isFlipped) { _flipX = isFlipped; }
  bool IsFlippedY() const { return _flipY; }
  void SetFlipY(bool isFlipped) { _flipY = isFlipped; }

  SpriteDrawMode GetDrawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
  /// The area that the sprite fills, in units: the sprite's own until it is set. The pivot keeps its share of it.
  Vector2 GetSize() const;
  void SetSize(Vector2 size) { _size = size; }

  Bounds GetLocalBounds() const override;

 private:
  void OnDraw(DrawList& list) override;
  Rect GetArea() const;
  Vector2 GetFlip() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }

  Shared<Sprite> _sprite;
  bool _flipX = false;
  bool _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  std::optional<Vector2> _size;
};

}  // namespace engine
