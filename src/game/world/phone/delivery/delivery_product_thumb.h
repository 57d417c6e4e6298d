#pragma once

#include "game/core/interaction/game_ui_element.h"
#include "game/world/phone/delivery/delivery_business_data.h"

namespace engine {
class SpriteImage;
class Text;
}  // namespace engine

namespace game {

/// A product in a shop of the delivery app. Taps choose one, two or three of it, and a fourth none again.
class DeliveryProductThumb : public GameUIElement, public IPointerClickHandler {
  ENGINE_TYPE(DeliveryProductThumb);

 public:
  static constexpr int MAX_AMOUNT = 3;

  static inline StaticEvent<const ProductData&, int> OnPoductThumbClickAction;

  void Init(const ProductData& productData);
  void OnPointerClick(const PointerEvent&) override;

 private:
  void ShowAmount();

  // Settings
  Ref<SpriteImage> _icon;
  Ref<Text> _priceText;
  Ref<Text> _amountText;
  /// Holds the amount, and is seen only while there is one.
  Ref<SceneObject> _amountBadge;

  Ref<PDPrefab> _myPDPrefab;
  ProductData _productData;
  int _currentAmount = 0;
};

}  // namespace game
