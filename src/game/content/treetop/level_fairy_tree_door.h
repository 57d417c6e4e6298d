#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

struct LevelFairyTreeDoorPD {
  /// How many of the mushrooms are lit.
  int litMushroomsCounter = 0;

  ENGINE_RECORD(LevelFairyTreeDoorPD, litMushroomsCounter);
};

/// The little door of the fairy tree. It slides up into the trunk once all the mushrooms are lit at the same time, and
/// stays open; until then a tap only rattles it.
class LevelFairyTreeDoor : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelFairyTreeDoor);

 public:
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;

 private:
  void OnFairyTreeMushroomClick(bool isOn);
  /// Opens the door when all the mushrooms are lit; `isSnap` puts it there at once.
  void AnimateIfNeeded(bool isSnap);
  bool IsOpen() const;

  int _litMushroomsCounter = 0;
  bool _isAnimatingShake = false;
};

}  // namespace game
