/*
 * Tints a sprite and its optional effects, and keeps the last color and type, so that saving never
 * has to read the renderer. Loading replays them through the same SetColor.
 */
#include "game/behaviours/looks/level_runtime_colored_sprite_handler.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/core/persistence/records/color_records.h"

namespace game {

REGISTER_COMPONENT(LevelRuntimeColoredSpriteHandler, Component, _spriteRenderer, _effectColorHandler);

void LevelRuntimeColoredSpriteHandler::SetColor(Color color, VrelSpriteColorType colorType, bool ensureShader) {
  _colorType = colorType;
  _color = color;
  WenzoUtils::SetVrelSpriteColor(_spriteRenderer, color, colorType, ensureShader);
  if (_effectColorHandler) _effectColorHandler->SetColor(color);
}

PersistentData LevelRuntimeColoredSpriteHandler::GetPersistentData() {
  // Until SetColor has run, this holds the field defaults, None and white.
  return PDUtils::AddData({}, LevelRuntimeColoredSpriteHandlerPD{_colorType, _color});
}

void LevelRuntimeColoredSpriteHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelRuntimeColoredSpriteHandlerPD>(allData);
  // ensureShader is not part of the record, so a restore passes true.
  if (saved) SetColor(saved->color, saved->colorType, true);
}

}  // namespace game
