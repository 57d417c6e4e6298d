#include "game/world/phone/delivery/delivery_business_thumb.h"

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/world/phone/delivery/delivery_business_data.h"

namespace game {

REGISTER_COMPONENT(DeliveryBusinessThumb, GameUIElement, _icon, _nameText);

void DeliveryBusinessThumb::Init(Shared<DeliveryBusinessData> businessData) {
  _businessData = std::move(businessData);
  // So that a script or a test can tell the shops apart.
  GetObject().SetName(_businessData->GetName());
  _icon->SetSprite(_businessData->icon);
  _icon->SetKeepAspect(true);
  _nameText->SetText(_businessData->businessName);
}

}  // namespace game
