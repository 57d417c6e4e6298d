/*
 * Supplies the default tint for components that inherit the interface without overriding it. It
 * casts from the interface to the component, since the sprite and the effects are looked up there.
 */
#include "game/behaviours/looks/level_colorable.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/level_item.h"

namespace game {

void ILevelColorable::SetColor(Color color, VrelSpriteColorType colorType, bool ensureShader) {
  const auto* component = dynamic_cast<Component*>(this);
  if (!component) return Log::Error("ILevelColorable(Default): Only components are supported!");

  // An item's own renderer comes first. The sprite beside the component is tried when there is no
  // item, or when its renderer is not a SpriteRenderer.
  const auto* item = dynamic_cast<LevelItem*>(this);
  Ref<SpriteRenderer> sprite = item ? item->GetMyRenderer().As<SpriteRenderer>() : nullptr;
  if (!sprite) sprite = component->GetComponent<SpriteRenderer>();
  if (sprite) {
    WenzoUtils::SetVrelSpriteColor(sprite, color, colorType, ensureShader);
  } else {
    WenzoUtils::LogErrorWithInfo("ILevelColorable(Default): No spriteRenderer found!", component->GetObject());
  }
  // Runs even when no sprite was found, so the effects still take the color.
  if (const auto effects = component->GetComponent<LevelEffectColorHandler>()) effects->SetColor(color);
}

}  // namespace game
