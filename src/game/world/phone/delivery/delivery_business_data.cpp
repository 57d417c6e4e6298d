/*
 * Registers the shop asset's fields and writes prices without rounding or currency sign.
 */
#include "game/world/phone/delivery/delivery_business_data.h"

namespace game {

REGISTER_TYPE(DeliveryBusinessData, DataAsset, businessName, icon, productsData);

std::string FormatPrice(float price) { return fmt::format("{}", price); }

}  // namespace game
