#pragma once

#include "game/level/items/level_simple_consumer_item_base.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct LevelPaperPD {
  std::string spriteBasePath;
  /// Empty for a blank sheet.
  std::string spriteName;
  Color color = Color::White();

  ENGINE_RECORD(LevelPaperPD, spriteBasePath, spriteName, color);
};

/// A sheet with room for one drawing, in one colour.
class LevelPaper : public LevelSimpleConsumerItemBase {
  ENGINE_TYPE(LevelPaper);

 public:
  bool HasSprite() const { return !_drawing.spriteName.empty(); }
  /// The sprite lies in the folder `basePath`, which ends in a slash.
  void SetDrawingShapeSprite(Shared<Sprite> sprite, std::string_view basePath);
  void SetDrawingShapeColor(Color color);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<SpriteRenderer> _drawingShape;

  LevelPaperPD _drawing;
};

}  // namespace game
