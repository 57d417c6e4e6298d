/*
 * Runs a shopping flow in which SetStep shows the parent of one step at a time. A tap on a shop
 * fills the product list, taps on products change _productsState, and the bottom bar gets totals
 * computed from it. Ordering copies guids and amounts into a package for DeliverySystemManager
 * before the basket is emptied. The thumbs reach this class through static events bound in
 * OnCreate.
 */
#include "game/world/phone/delivery/delivery_content.h"

#include "framework/utils/platform.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/objects.h"
#include "game/level/manager/level_manager.h"
#include "game/world/deliveries/delivery_system_manager.h"
#include "game/world/phone/delivery/delivery_business_thumb.h"
#include "game/world/phone/delivery/delivery_product_thumb.h"
#include "game/world/phone/delivery/delivery_products_bottom_bar.h"

namespace game {

REGISTER_COMPONENT(DeliveryContent, ApplicationContentBase, _bottomBar, _businessesContent, _productsContent,
                   _businessPrefab, _productPrefab, _stepsParents, BusinessesData, OnOrderNowButtonClick);

void DeliveryContent::OnCreate() {
  ApplicationContentBase::OnCreate();
  DeliveryBusinessThumb::OnBusinessThumbClickAction.Add(this, &DeliveryContent::OnBusinessThumbClick);
  DeliveryProductThumb::OnPoductThumbClickAction.Add(this, &DeliveryContent::OnProductThumbClick);
}

void DeliveryContent::OnSetActive(bool value) {
  ApplicationContentBase::OnSetActive(value);
  // A call with false must not reach the exchange, or the shop list would be missing at the first
  // showing. Later showings return here, so step and basket stay as they were.
  if (!value || std::exchange(_isInited, true)) return;
  for (const Shared<DeliveryBusinessData>& businessData : BusinessesData) {
    Instantiate(*_businessPrefab, {.parent = _businessesContent}).Init(businessData);
  }
  SetStep(_stepType);
}

void DeliveryContent::OnBusinessThumbClick(const Shared<DeliveryBusinessData>& businessData) {
  // Emptying first keeps products of two shops out of one order.
  ClearProducts();
  for (const ProductData& productData : businessData->productsData) {
    Instantiate(*_productPrefab, {.parent = _productsContent}).Init(productData);
  }
  SetStep(DeliveryAppStepType::Products);
}

// The amount is the new total for the product, not a step: taps send 1, 2, 3 and then 0, which
// removes the entry. A 0 for an unknown guid changes nothing.
void DeliveryContent::OnProductThumbClick(const ProductData& productData, int amount) {
  if (ProductState* selected = _productsState.Find(productData.PrefabGuid())) {
    if (amount == 0) {
      _productsState.Remove(productData.PrefabGuid());
    } else {
      selected->amount = amount;
    }
  } else if (amount > 0) {
    _productsState.Add(productData.PrefabGuid(), {productData, amount});
  }
  UpdateBottomBar();
}

void DeliveryContent::UpdateBottomBar() {
  float totalPrice = 0;
  int totalAmount = 0;
  // Summed afresh each time: two at 1.5 and one at 4 give an amount of 3 and a price of 7.
  for (const auto& [guid, state] : _productsState) {
    totalAmount += state.amount;
    totalPrice += state.productData.price * static_cast<float>(state.amount);
  }
  _bottomBar->UpdateView(totalPrice, totalAmount);
}

void DeliveryContent::OnOrderNowButtonClick() {
  SetStep(DeliveryAppStepType::Tracking);
  DeliverySystemPackage package{.sceneName = GameSceneManager::GetCurrentSceneId(),
                                .orderTime = Utils::GetTimeNow(),
                                .duration = DELIVERY_SECONDS};
  for (const auto& [guid, state] : _productsState) package.items.push_back({guid, state.amount});
  if (LevelManager::Instance && DeliverySystemManager::Instance) {
    DeliverySystemManager::Instance->AddDelivery(*LevelManager::Instance, std::move(package));
  }
  // Last, because the package above is filled from the basket.
  ClearProducts();
}

void DeliveryContent::OnBackButtonClick() {
  // The totals go with the basket, also when the tracking screen is left.
  _bottomBar->UpdateView(0, 0);
  switch (_stepType) {
    case DeliveryAppStepType::Tracking:
      // The step is reset before the app is left, so that it does not reopen on the tracking
      // screen.
      SetStep(DeliveryAppStepType::Businesses);
      ApplicationContentBase::OnBackButtonClick();
      break;
    case DeliveryAppStepType::Products:
      ClearProducts();
      SetStep(DeliveryAppStepType::Businesses);
      break;
    default: ApplicationContentBase::OnBackButtonClick(); break;
  }
}

void DeliveryContent::SetStep(DeliveryAppStepType stepType) {
  _stepType = stepType;
  for (const auto& [step, parent] : _stepsParents) parent->SetActive(step == _stepType);
}

void DeliveryContent::ClearProducts() {
  _productsState.clear();
  for (const Ref<SceneObject>& thumb : _productsContent->GetChildren()) WenzoUtils::DestroyGeneric(thumb);
  _bottomBar->UpdateView(0, 0);
}

}  // namespace game
