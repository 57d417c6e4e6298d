#pragma once

#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

class GameSoundPlayer;
class LevelZiplineSeatMoveArea;

/// The seat that hangs from a zipline's wire. It is dragged along the wire, and a tap or a character who sits down on
/// it sends it to the far end. Whatever the pointer does, its height is the wire's.
class LevelZiplineSeat : public DragDropItemBase, public IHasPersistentData {
  ENGINE_TYPE(LevelZiplineSeat);

 public:
  /// Rides to the end farther away; from the very middle, to the right one. Nothing takes the seat on the way.
  void AnimateToClosestSide();
  void PlaySound();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  Routine SyncPosition() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelZiplineSeatMoveArea> _moveArea;
  Ref<GameSoundPlayer> _soundPlayer;

  float _minXPosition = 0;
  float _maxXPosition = 0;
};

}  // namespace game
