#pragma once

#include "game/core/interaction/game_ui_element.h"

namespace engine {
class SpriteImage;
class Text;
}  // namespace engine

namespace game {

class DeliveryBusinessData;

/// A shop in the delivery app's list. A tap shows what it sells.
class DeliveryBusinessThumb : public GameUIElement, public IPointerClickHandler {
  ENGINE_TYPE(DeliveryBusinessThumb);

 public:
  static inline StaticEvent<const Shared<DeliveryBusinessData>&> OnBusinessThumbClickAction;

  void Init(Shared<DeliveryBusinessData> businessData);
  void OnPointerClick(const PointerEvent&) override { OnBusinessThumbClickAction(_businessData); }

 private:
  // Settings
  Ref<SpriteImage> _icon;
  Ref<Text> _nameText;

  Shared<DeliveryBusinessData> _businessData;
};

}  // namespace game
