#pragma once

#include "game/core/interaction/game_ui_element.h"

namespace game {

/// A bobbing arrow of the contacts. The button beside it turns the page.
class ContactsArrow : public GameUIElement {
  ENGINE_TYPE(ContactsArrow);

 public:
  /// Grows it or shrinks it away.
  void Animate(bool value);

 private:
  // Settings
  bool _isUp = false;

  std::optional<Vector2> _restPosition;
};

}  // namespace game
