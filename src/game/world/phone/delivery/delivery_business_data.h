#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

ENGINE_ENUM(DeliveryAppStepType, None, Businesses, Products, Tracking);

/// One thing that a business sells. Prices are only for show: nothing is paid.
struct ProductData {
  PDPrefabReference pdPrefabReference;
  float price = 0;
  /// In place of the item's own sprite.
  Shared<Sprite> spriteOverride;

  const std::string& PrefabGuid() const { return pdPrefabReference.prefabGuid; }

  ENGINE_RECORD(ProductData, pdPrefabReference, price, spriteOverride);
};

/// How many of a product are in the basket.
struct ProductState {
  ProductData productData;
  int amount = 0;
};

/// A shop of the delivery app, with what it sells in the order that it is shown.
class DeliveryBusinessData : public DataAsset {
  ENGINE_TYPE(DeliveryBusinessData);

 public:
  std::string businessName;
  Shared<Sprite> icon;
  std::vector<ProductData> productsData;
};

/// A price as it is shown: "17", "7.5".
std::string FormatPrice(float price);

}  // namespace game
