#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelDropArea;
class LevelItem;

/// The delivery truck at the supermarket's gate. It comes loaded with boxes of goods; once all is taken off, it drives
/// away and the gate's buttons can be reached. Its boxes and goods are saved as the items that they are.
class SMFoodTruck : public Component {
  ENGINE_TYPE(SMFoodTruck);

 public:
  static constexpr int GOODS_PER_BOX = 5;
  static constexpr float DRIVE_DISTANCE = 10;
  static constexpr float DRIVE_SECONDS = 2;

  void DriveAway();

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  /// False when the truck's set-up is broken and loading has to stop.
  bool LoadBox(LevelDropArea& place);
  void OnItemPickUp(LevelItem& item);

  // Settings
  Ref<SceneObject> _electricGateButtonsParent;
  std::vector<Ref<LevelDropArea>> _dropAreas;
  PDPrefabReference _boxPrefab;
  std::vector<PDPrefabReference> _itemsBank;
};

}  // namespace game
