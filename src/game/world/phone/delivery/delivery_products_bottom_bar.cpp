/*
 * Keeps the last price and amount it was given and writes both to the texts. UpdateView stores
 * them before it calls SetPriceAndAmount, because that method reads the fields.
 */
#include "game/world/phone/delivery/delivery_products_bottom_bar.h"

#include "engine/ui/text.h"
#include "game/world/phone/delivery/delivery_business_data.h"

namespace game {

REGISTER_COMPONENT(DeliveryProductsBottomBar, Component, _totalPriceText, _totalAmountText);

void DeliveryProductsBottomBar::UpdateView(float price, int amount) {
  _totalPrice = price;
  _totalAmount = amount;
  SetPriceAndAmount();
}

void DeliveryProductsBottomBar::SetPriceAndAmount() {
  _totalPriceText->SetText(FormatPrice(_totalPrice));
  _totalAmountText->SetText(std::to_string(_totalAmount));
}

}  // namespace game
