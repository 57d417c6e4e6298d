#pragma once

#include "game/game.h"

namespace engine {
class Text;
}

namespace game {

/// The totals of the basket, below the products.
class DeliveryProductsBottomBar : public Component {
  ENGINE_TYPE(DeliveryProductsBottomBar);

 public:
  void UpdateView(float price, int amount);
  /// Writes the totals that it holds.
  void SetPriceAndAmount();

  float GetTotalPrice() const { return _totalPrice; }
  int GetTotalAmount() const { return _totalAmount; }

 private:
  // Settings
  Ref<Text> _totalPriceText;
  Ref<Text> _totalAmountText;

  float _totalPrice = 0;
  int _totalAmount = 0;
};

}  // namespace game
