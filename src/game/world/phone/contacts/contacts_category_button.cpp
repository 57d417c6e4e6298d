/*
 * Keeps a set of tabs in step through one static event: a press is sent to every tab, and each
 * marks or unmarks itself by comparing the type with its own. No tab needs to know the others.
 */
#include "game/world/phone/contacts/contacts_category_button.h"

#include "engine/ui/graphic.h"
#include "framework/sound/sound_manager.h"
#include "game/world/phone/contacts/contacts_content.h"

namespace game {

REGISTER_COMPONENT(ContactsCategoryButton, GameUIElement, _categoryType, _indicator, _isActive);

void ContactsCategoryButton::OnCreate() {
  OnContactsCategoryButtonClickAction.Add(this, [this](ContactsCategoryType pressed) {
    _isActive = pressed == _categoryType;
    _indicator->SetEnabled(_isActive);
  });
}

void ContactsCategoryButton::OnPointerDown(const PointerEvent& event) {
  GameUIElement::OnPointerDown(event);
  // The marked tab stays silent, and no tab reacts while a page is being turned.
  if (_isActive || ContactsContent::IsAnimating) return;
  SoundManager::instance->Play("Button Click 3");
  OnContactsCategoryButtonClickAction(_categoryType);
}

}  // namespace game
