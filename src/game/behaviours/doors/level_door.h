#pragma once

#include "game/core/interaction/interactable_item.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// A door that a tap opens and closes, by swapping two objects. It starts open if `_opened` is active.
class LevelDoor : public InteractableItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelDoor);

 public:
  /// With whether it is open now. Not raised by a restore.
  Event<bool> OnDoorChangeStateAction;
  /// Answering false refuses a tap, whether that would open or close it.
  Hook<bool()> CanOpenDoorAction;

  bool IsOpen() const { return _isOpen; }
  void OnPointerClick(const PointerEvent& event) override;
  virtual void ToggleState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;

  void SyncObjects();
  void PlayStateSound() const;
  void ReleaseItemsOnClosedDoor() const;

  // Settings
  Ref<SceneObject> _opened;
  /// May carry a drop area, whose items fall off whenever the door moves.
  Ref<SceneObject> _closed;
  std::string _onSound = "Door Open";
  std::string _offSound = "Door Close";

  bool _isOpen = false;
};

}  // namespace game
