#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelDropArea;
class LevelItem;
class LevelSpawn;
class LevelSpawner;

/// The pharmacy's machine: a prescription put in its slot is drawn in, and a box of pills drops into the tray.
class LevelPerscriptionMachineItemHandler : public Component {
  ENGINE_TYPE(LevelPerscriptionMachineItemHandler);

 public:
  static constexpr float PULL_SECONDS = 0.5f;
  static constexpr int MAX_PILLS = 6;

  bool IsInteractable() const { return _isInteractable; }
  void EnterPrescription(LevelItem& item);

 private:
  void OnCreate() override;
  void GivePills(Ref<LevelItem> prescription, Ref<LevelSpawn> pills);

  // Settings
  Ref<LevelDropArea> _prescriptionDropArea;
  Ref<SceneObject> _pillDropArea;
  Ref<SceneObject> _endPosition;
  Ref<LevelSpawner> _levelSpawner;
  std::vector<PDPrefabReference> _pills;

  bool _isInteractable = true;
  Tween _tween;
};

}  // namespace game
