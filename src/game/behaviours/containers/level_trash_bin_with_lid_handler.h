#pragma once

#include "game/game.h"

namespace game {

class LevelDropArea;
class LevelSpineDoor;

/// A bin that swallows things only while its lid is open. What lies on the lid falls in when that opens.
class LevelTrashBinWithLidHandler : public Component {
  ENGINE_TYPE(LevelTrashBinWithLidHandler);

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void OnLidBeginAnimation(bool isOpen);
  void TipLidItemsIn();
  void SyncAreas(bool isOpen);
  void SyncLidOrder(bool isOpen);

  // Settings
  /// The lid, whose object has a sorting group.
  Ref<LevelSpineDoor> _door;
  Ref<SceneObject> _killArea;
  Ref<LevelDropArea> _doorDropArea;
  int _openedLidSortingOrder = 0;
  int _closedLidSortingOrder = 0;
};

}  // namespace game
