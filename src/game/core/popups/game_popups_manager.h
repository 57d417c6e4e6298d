#pragma once

#include "game/game.h"

namespace engine {
class SpriteImage;
}

namespace game {

class GamePopup;

/// What a popup asks. Its picture is "GamePopups/" and the name.
ENGINE_ENUM(GamePopupType, None, Delete, Record, Reset);

/// Asks before something is lost. A scene that needs to puts the template GamePopups/Manager last in its canvas.
class GamePopupsManager : public Component {
  ENGINE_TYPE(GamePopupsManager);

 public:
  static inline Ref<GamePopupsManager> Instance;

  void PresentPopup(GamePopupType popupType, Callback<> onConfirmAction);

 private:
  void OnCreate() override;

  void OnButtonPress(bool isConfirmed);
  void ClickBlockerSetActive(bool value);

  // Settings
  Ref<GamePopup> _gamePopupPrefab;
  Ref<SpriteImage> _clickBlocker;

  Callback<> _currentOnConfirmAction;
};

}  // namespace game
