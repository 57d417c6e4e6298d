#pragma once

#include "game/game.h"

namespace engine {
class SortingGroup;
}

namespace game {

class LevelSpineDoor;

/// Draws a swinging door at one order while it is open and at another while it is closed.
class LevelSpineDoorDynamicSortingHandler : public Component {
  ENGINE_TYPE(LevelSpineDoorDynamicSortingHandler);

 public:
  ENGINE_NESTED_ENUM(ChangeType, None, BeginAnimation, EndAnimation);

 private:
  void OnCreate() override;
  void OnSwingReached(ChangeType moment, bool isOpen);
  void SyncOrder(bool isOpen);

  // Settings
  int _openedSortingOrder = 0;
  int _closedSortingOrder = 0;
  ChangeType _openChangeType = ChangeType::None;
  ChangeType _closeChangeType = ChangeType::None;
  Ref<LevelSpineDoor> _door;
  Ref<SortingGroup> _sortingGroup;
};

}  // namespace game
