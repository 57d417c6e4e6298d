/*
 * Loads the sprite and material on first request; the material is made even for a missing sprite,
 * so its presence means that loading was already tried.
 */
#include "engine/skeleton/attachment.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

const Shared<Sprite>& Attachment::GetSprite() const {
  if (!_material) Load();
  return _sprite;
}

const Shared<Material>& Attachment::GetMaterial() const {
  if (!_material) Load();
  return _material;
}

void Attachment::Load() const {
  _sprite = Resources::Load<Sprite>(spriteName);
  _material = MakeShared<Material>();
  if (_sprite) _material->SetTexture(_sprite->GetTexture());
}

}  // namespace engine
