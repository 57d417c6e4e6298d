#pragma once

#include "game/core/interaction/game_ui_element.h"

namespace game {

/// Leads to the avatar maker's lobby, whose way out then leads back to this level.
class ContactsAddButton : public GameUIElement {
  ENGINE_TYPE(ContactsAddButton);

 public:
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnStart() override;
};

}  // namespace game
