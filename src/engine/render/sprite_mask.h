#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// An unseen shape that renderers can be shown only inside or only outside of. All masks act as one, whatever their
/// order.
class SpriteMask : public Renderer {
  ENGINE_TYPE(SpriteMask);

 public:
  const Shared<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Shared<Sprite> sprite) { _sprite = std::move(sprite); }

  Bounds GetLocalBounds() const override { return _sprite ? _sprite->GetBounds() : Bounds{}; }

 private:
  void OnDraw(DrawList& list) override;

  Shared<Sprite> _sprite;
};

}  // namespace engine
