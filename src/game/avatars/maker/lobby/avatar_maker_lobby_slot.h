#pragma once

#include "game/game.h"

namespace engine {
class FocusPoint;
}

namespace game {

/// A place in the lobby's row. A tap brings it to the middle, where it rises; a tap there opens the editor.
class AvatarMakerLobbySlot : public Component {
  ENGINE_TYPE(AvatarMakerLobbySlot);

 public:
  bool IsInteractable = true;

  FocusPoint& GetFocusPoint() const;
  void ResetScale() { GetObject().SetLocalScale(1); }

 protected:
  /// It was tapped while in the middle.
  virtual void OnChosen() = 0;
  virtual void OnCenteredChanged(bool /*isCentered*/) {}

 private:
  void OnCreate() override;

  void OnClick();
  void SetCentered(bool isCentered);

  // Settings
  Ref<SceneObject> _animationParent;

  bool _isCentered = false;
  float _lowerYLocalPosition = 0;
};

/// Room for a new avatar.
class AvatarMakerLobbyEmptySlot : public AvatarMakerLobbySlot {
  ENGINE_TYPE(AvatarMakerLobbyEmptySlot);

 public:
  static inline StaticEvent<> OnEmptySlotClickAction;

 private:
  void OnChosen() override;
};

}  // namespace game
