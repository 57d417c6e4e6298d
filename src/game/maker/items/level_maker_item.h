#pragma once

#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/light/movable_light_system_object.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/level_entity.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelDoor;
class LitSpriteRenderer;

/// A piece of furniture of a room that the player furnishes. It moves only in maker mode, and shows its outline then.
class LevelMakerItem : public DragDropItemBase, public ILevelEntity, public IHasPersistentData {
  ENGINE_TYPE(LevelMakerItem);

 public:
  /// Every piece alive, in the order of creation.
  static inline PerRun<std::vector<Ref<LevelMakerItem>>> List;

  Event<> OnEnterMakerModeAction;
  Event<> OnExitMakerModeAction;

  SceneObject& GetTransform() const override { return GetObject(); }
  int GetSortingOrder() const override;
  Ref<SortingElement> GetSortingElement() const override { return _sortingElement; }
  bool IsInMakerMode() const { return _isInMakerMode; }

  void StartSyncPosition() override;

  virtual bool ShouldUpdateLight() const { return true; }
  virtual void OnEnterMakerMode();
  virtual void OnExitMakerMode();
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnTeardown() override;

  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnSyncPosition(Vector2 pointerPosition) override;
  void OnEndDragInternal(const PointerEvent& event) override;

  MovableLightSystemObject& GetMovableLightSystemObject() { return _movableLightSystemObject.value(); }
  void SetLockingOnPointerEvents(bool isLocking);

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SceneObject> _outline;

 private:
  /// Level items cannot come to rest on a piece that stands in front of them.
  void EnsureUndroppableAreaIfNeeded();

  Ref<SortingGroup> _sortingGroup;
  Ref<SortingElement> _sortingElement;
  std::optional<MovableLightSystemObject> _movableLightSystemObject;
  Ref<LitSpriteRenderer> _litSpriteRenderer;
  std::vector<Ref<LevelDoor>> _doors;
  float _lastPointerXPosition = 0;
  /// Where a piece that is being moved was picked up: a save in mid-move keeps it there, not where it is held.
  std::optional<Vector2> _pickedUpAt;
  bool _isInMakerMode = false;
};

/// A piece that hangs from the ceiling, and slides along it.
class LevelMakerCeilingItem : public LevelMakerItem {
  ENGINE_TYPE(LevelMakerCeilingItem);

 public:
  float GetCeilingOffset() const { return _ceilingHeightOffset; }

 protected:
  void OnCreate() override;

 private:
  // Settings
  float _ceilingHeightOffset = 0;
};

}  // namespace game
