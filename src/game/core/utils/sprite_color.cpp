/*
 * Tints a sprite through its material: the shader is swapped in first, then the keyword for the
 * blend mode is enabled, and the colour is written last. The setter component makes the same call
 * once from its own settings.
 */
#include "game/core/utils/sprite_color.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utils/logging.h"

namespace game {

void WenzoUtils::SetVrelSpriteColor(Ref<SpriteRenderer> spriteRenderer, Color color, VrelSpriteColorType colorType,
                                    bool ensureShader) {
  if (!spriteRenderer) return Log::Error("spriteRenderer is null!");
  Material& material = *spriteRenderer->GetMaterial();
  if (ensureShader) {
    material.SetShader(Shader::VrelSprite);
    WenzoSpriteColorEnableProperKeyword(material, colorType);
  }
  material.SetColor("_VrelColor", color);
}

void WenzoUtils::WenzoSpriteColorEnableProperKeyword(Material& material, VrelSpriteColorType colorType) {
  // The order must match VrelSpriteColorType, whose value is the index: Multiply is 1 and gives
  // VRELCOLOR_MULTIPLY.
  static constexpr std::array kKeywords{"VRELCOLOR_NONE", "VRELCOLOR_MULTIPLY", "VRELCOLOR_OVERLAY", "VRELCOLOR_LERP"};
  const int index = static_cast<int>(colorType);
  if (!engine::IsValidIndex(kKeywords, index)) return Utils::LogNoCaseFound("colorType", colorType);
  material.EnableKeyword(kKeywords[index]);
}

REGISTER_COMPONENT(VrelSpriteColorSetter, Component, _colorType, _spriteRenderer, _color);

void VrelSpriteColorSetter::OnCreate() {
  if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
  // Still null only when neither the settings nor the object itself supply a renderer.
  if (!_spriteRenderer) return Utils::SystemLogError(GetName() + " _spriteRenderer is null!", this);
  WenzoUtils::SetVrelSpriteColor(_spriteRenderer, _color, _colorType);
}

}  // namespace game
