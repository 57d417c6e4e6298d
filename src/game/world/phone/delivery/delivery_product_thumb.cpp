/*
 * Shows one product with its picture, price and chosen amount, and reports taps through a static
 * event. Init copies the product data, which OnPointerClick later hands to the listeners.
 */
#include "game/world/phone/delivery/delivery_product_thumb.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"

namespace game {

REGISTER_COMPONENT(DeliveryProductThumb, GameUIElement, _icon, _priceText, _amountText, _amountBadge);

void DeliveryProductThumb::Init(const ProductData& productData) {
  _productData = productData;
  _myPDPrefab = _productData.pdPrefabReference.GetPDPrefab();
  if (_myPDPrefab) GetObject().SetName(_myPDPrefab->GetObject().GetName());
  Shared<Sprite> sprite = _productData.spriteOverride;
  // An override sprite wins; otherwise a SpriteRenderer in the prefab, even an inactive one,
  // supplies the picture.
  if (!sprite && _myPDPrefab) {
    if (const auto renderer = _myPDPrefab->GetComponentInChildren<SpriteRenderer>(Include::Inactive)) {
      sprite = renderer->GetSprite();
    }
  }
  _icon->SetSprite(std::move(sprite));
  _icon->SetKeepAspect(true);
  _priceText->SetText(FormatPrice(_productData.price));
  ShowAmount();
}

void DeliveryProductThumb::OnPointerClick(const PointerEvent&) {
  // With MAX_AMOUNT at 3 this counts 1, 2, 3 and back to 0, since 4 % 4 is 0.
  _currentAmount = (_currentAmount + 1) % (MAX_AMOUNT + 1);
  ShowAmount();
  OnPoductThumbClickAction(_productData, _currentAmount);
}

void DeliveryProductThumb::ShowAmount() {
  _amountText->SetText(std::to_string(_currentAmount));
  _amountBadge->SetActive(_currentAmount > 0);
}

}  // namespace game
