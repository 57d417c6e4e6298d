#pragma once

#include "game/level/areas/level_drop_area.h"

namespace engine {
class Renderer;
}

namespace game {

/// A belt that carries what is put on it to its end.
class LevelConveyorDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelConveyorDropArea);

 public:
  /// When the belt runs.
  ENGINE_NESTED_ENUM(TilingMovementType, WhenObjectsMoving, WhenObjectsOn, Always);

  Event<LevelConveyorDropArea&> OnMovementBeginAction;
  Event<LevelConveyorDropArea&> OnMovementEndAction;
  /// The item has reached the end, and goes on lying there.
  Event<LevelConveyorDropArea&, LevelItem&> OnItemStopMovingAction;

  bool IsMoving() const { return _isMoving; }
  const std::vector<Ref<LevelItem>>& GetMovingItems() const { return _movingItems; }
  void EnsureMovement();
  void StopMovement();
  /// Carries all that lies on it.
  void SyncState();
  /// Scrolls the belt's picture alone.
  void UpdateMovement(float deltaTime);

  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLevelPostInit() override;

 private:
  void OnFrame() override;
  void Carry(Ref<LevelItem> item);
  bool HasRoomAhead(const LevelItem& item) const;

  // Settings
  Ref<Renderer> _rendererToAnimate;
  Vector2 _startingOffset;
  Vector2 _movementDirection{1, 0};
  /// In repeats of the belt's picture a second.
  float _movementSpeed = 1;
  TilingMovementType _tileMovementType = TilingMovementType::WhenObjectsMoving;

  /// The same speed in the world.
  Vector2 _baseMovementVector;
  std::vector<Ref<LevelItem>> _movingItems;
  bool _isMoving = false;
};

}  // namespace game
