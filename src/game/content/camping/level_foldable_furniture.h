#pragma once

#include "game/behaviours/toggles/level_simple_toggleable_audio_item.h"

namespace game {

/// A stool whose seat and top move down as a tap folds it. On is unfolded.
class LevelFoldableStool : public LevelSimpleToggleableAudioItem {
  ENGINE_TYPE(LevelFoldableStool);

 public:
  void SyncAreasPositions();
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<SceneObject> _restArea;
  Vector2 _restAreaUnfoldedLocalPosition;
  Vector2 _restAreaFoldedLocalPosition;
  Ref<SceneObject> _dropArea;
  Vector2 _dropAreaUnfoldedLocalPosition;
  Vector2 _dropAreaFoldedLocalPosition;
};

/// A table whose top moves down as a tap folds it. On is unfolded.
class LevelFoldableTable : public LevelSimpleToggleableAudioItem {
  ENGINE_TYPE(LevelFoldableTable);

 public:
  void SyncAreasPositions();
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<SceneObject> _dropArea;
  Vector2 _dropAreaUnfoldedLocalPosition;
  Vector2 _dropAreaFoldedLocalPosition;
};

}  // namespace game
