#pragma once

#include "framework/ui/button_base.h"
#include "game/game.h"

namespace game {

class StreetHouse;

/// Deletes the centred house, after asking. It pops up when a house comes to rest in the middle, and away when the
/// street is dragged.
class StreetDeleteButton : public ButtonBase {
  ENGINE_TYPE(StreetDeleteButton);

 private:
  void OnStart() override;
  void OnClick() override;
  void Hide();
  void Show();

  // Settings
  bool _isInteractable = false;
};

}  // namespace game
