#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class WorldText;
}  // namespace engine

namespace game {

class LevelDropArea;
class LevelItem;

/// A height scale: its slider comes down onto the head of whatever stands on it, and the read-out tells the height.
class LevelHeightMeasureItemHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelHeightMeasureItemHandler);

 public:
  static constexpr float SLIDE_SECONDS = 0.3f;

  void SetScaleHeight(LevelItem& item);
  void DeleteText(LevelItem& item);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void ShowWeight();

  // Settings
  Ref<SceneObject> _movingGameObject;
  Ref<LevelDropArea> _dropArea;
  Ref<WorldText> _textMesh;
  float _factor = 14;

  Tween _tween;
  float _weight = 0;
};

}  // namespace game
