/*
 * Declares a button that takes pointer-down, pointer-up and pointer-click calls, each with a
 * virtual hook of its own for subclasses. The events carry the button itself as their argument.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/sprite_image.h"
#include "framework/mivo.h"

namespace mivo {

/// A button of the feature screens: an image that shows its pressed sprite while it is held.
class AddressablesButton : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
  ENGINE_TYPE(AddressablesButton);

 public:
  // One event for all buttons, unlike the down and up events, which belong to a single button. A
  // click listener therefore hears each button that raises it and must tell them apart by the
  // `Ref` or its `ID()`.
  static inline StaticEvent<Ref<AddressablesButton>> OnButtonClickAction;
  Event<Ref<AddressablesButton>> OnButtonDownAction;
  Event<Ref<AddressablesButton>> OnButtonUpAction;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  const std::string& ID() const { return _id; }

 protected:
  void OnCreate() override;

  virtual void OnPointerClickInternal();
  virtual void OnPointerDownInternal();
  virtual void OnPointerUpInternal();

  // Settings
  Shared<Sprite> _staticSprite;
  Shared<Sprite> _pressedSprite;
  std::string _id;

  Ref<SpriteImage> _image;
};

}  // namespace mivo
