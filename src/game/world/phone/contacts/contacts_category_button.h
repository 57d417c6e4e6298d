#pragma once

#include "game/core/interaction/game_ui_element.h"

namespace engine {
class Graphic;
}

namespace game {

ENGINE_ENUM(ContactsCategoryType, None, Premade, Maker);

/// One of a set of tabs, of which the one pressed last is marked. The list of contacts does not follow them.
class ContactsCategoryButton : public GameUIElement {
  ENGINE_TYPE(ContactsCategoryButton);

 public:
  static inline StaticEvent<ContactsCategoryType> OnContactsCategoryButtonClickAction;

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  // Settings
  ContactsCategoryType _categoryType = ContactsCategoryType::None;
  Ref<Graphic> _indicator;
  bool _isActive = false;
};

}  // namespace game
