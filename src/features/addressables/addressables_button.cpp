/*
 * Turns pointer events on its object into button actions, and shows the pressed sprite while the
 * pointer is down.
 */
#include "features/addressables/addressables_button.h"

namespace mivo {

REGISTER_COMPONENT(AddressablesButton, Component, _staticSprite, _pressedSprite, _id);

void AddressablesButton::OnCreate() { _image = GetComponent<SpriteImage>(); }

void AddressablesButton::OnPointerDown(const PointerEvent&) {
  // Subscribers hear of the press before the sprite changes.
  OnButtonDownAction(this);
  OnPointerDownInternal();
}

void AddressablesButton::OnPointerUp(const PointerEvent&) {
  OnButtonUpAction(this);
  OnPointerUpInternal();
}

void AddressablesButton::OnPointerClick(const PointerEvent&) { OnPointerClickInternal(); }

void AddressablesButton::OnPointerClickInternal() { OnButtonClickAction(this); }

void AddressablesButton::OnPointerDownInternal() {
  // Without an image on the object, the actions still run and no picture changes.
  if (_image) _image->SetSprite(_pressedSprite);
}

void AddressablesButton::OnPointerUpInternal() {
  if (_image) _image->SetSprite(_staticSprite);
}

}  // namespace mivo
