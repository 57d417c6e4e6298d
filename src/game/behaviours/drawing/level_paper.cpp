/*
 * Keeps the drawing both as the sprite on show and as the record that is saved. The two setters
 * change both sides together. A restore joins folder and name to find the sprite, and then goes
 * through the same setters.
 */
#include "game/behaviours/drawing/level_paper.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/light/lit_sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(LevelPaper, LevelSimpleConsumerItemBase, _drawingShape);

void LevelPaper::SetDrawingShapeSprite(Shared<Sprite> sprite, std::string_view basePath) {
  const std::string& path = sprite->GetName();
  _drawing.spriteBasePath = basePath;
  // Keeps what follows the last slash. Without one, rfind gives npos, which wraps to 0 when 1 is
  // added, so the whole name stays.
  _drawing.spriteName = path.substr(path.rfind('/') + 1);
  _drawingShape->SetSprite(std::move(sprite));
}

void LevelPaper::SetDrawingShapeColor(Color color) {
  _drawing.color = color;
  LitSpriteRenderer::Recolor(_drawingShape->GetObject(), color);
}

PersistentData LevelPaper::GetPersistentData() {
  return PDUtils::AddData(LevelSimpleConsumerItemBase::GetPersistentData(), _drawing);
}

void LevelPaper::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleConsumerItemBase::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelPaperPD>(allData);
  if (!saved || saved->spriteName.empty()) return;
  // If the sprite cannot be loaded, the sheet is left as it was.
  if (Shared<Sprite> sprite = Resources::TryLoad<Sprite>(saved->spriteBasePath + saved->spriteName)) {
    SetDrawingShapeSprite(std::move(sprite), saved->spriteBasePath);
    SetDrawingShapeColor(saved->color);
  }
}

}  // namespace game
