#pragma once

#include "game/world/phone/application_content_base.h"
#include "game/world/phone/delivery/delivery_business_data.h"

namespace game {

class DeliveryBusinessThumb;
class DeliveryProductThumb;
class DeliveryProductsBottomBar;

/// The phone's delivery app: a list of shops, the products of one with the totals of the basket, and the drone on its
/// way once the order is placed. The order comes to the place where it was made.
class DeliveryContent : public ApplicationContentBase {
  ENGINE_TYPE(DeliveryContent);

 public:
  static constexpr float DELIVERY_SECONDS = 3;

  DeliveryAppStepType GetStepType() const { return _stepType; }
  void OnOrderNowButtonClick();

 protected:
  void OnBackButtonClick() override;

 private:
  void OnCreate() override;
  void OnSetActive(bool value) override;
  void OnBusinessThumbClick(const Shared<DeliveryBusinessData>& businessData);
  void OnProductThumbClick(const ProductData& productData, int amount);

  void SetStep(DeliveryAppStepType stepType);
  void UpdateBottomBar();
  /// Empties the basket, with its totals.
  void ClearProducts();

  // Settings
  Ref<DeliveryProductsBottomBar> _bottomBar;
  Ref<SceneObject> _businessesContent;
  Ref<SceneObject> _productsContent;
  Ref<DeliveryBusinessThumb> _businessPrefab;
  Ref<DeliveryProductThumb> _productPrefab;
  OrderedMap<DeliveryAppStepType, Ref<SceneObject>> _stepsParents;
  std::vector<Shared<DeliveryBusinessData>> BusinessesData;

  bool _isInited = false;
  OrderedMap<std::string, ProductState> _productsState;
  DeliveryAppStepType _stepType = DeliveryAppStepType::Businesses;
};

}  // namespace game
