#pragma once

#include "game/game.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// How a colour is laid over a sprite's own.
ENGINE_ENUM(VrelSpriteColorType, None, Multiply, Overlay, Lerp);

namespace WenzoUtils {

/// Recolours this one sprite. Without `ensureShader` only the colour changes, and the mode stays as it was.
void SetVrelSpriteColor(Ref<SpriteRenderer> spriteRenderer, Color color, VrelSpriteColorType colorType,
                        bool ensureShader = true);
void WenzoSpriteColorEnableProperKeyword(Material& material, VrelSpriteColorType colorType);

}  // namespace WenzoUtils

/// Recolours a sprite once, when it is created.
class VrelSpriteColorSetter : public Component {
  ENGINE_TYPE(VrelSpriteColorSetter);

 private:
  void OnCreate() override;

  // Settings
  VrelSpriteColorType _colorType = VrelSpriteColorType::Multiply;
  /// By default the object's own.
  Ref<SpriteRenderer> _spriteRenderer;
  Color _color = Color::White();
};

}  // namespace game
