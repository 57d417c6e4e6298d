/*
 * Shows one sprite in every state, and offers the piece to a consumer only for hanging.
 */
#include "game/behaviours/wearables/level_hangable_clothing_single_state_item.h"

#include "engine/render/sprite.h"
#include "game/behaviours/hanging/level_hang_handler.h"

namespace game {

REGISTER_COMPONENT(LevelHangableClothingSingleStateItem, LevelClothingItem, _adjustHangPoint, _hangHandler);

void LevelHangableClothingSingleStateItem::ShowSprite(Shared<Sprite> sprite) {
  // The height must be taken before the sprite is moved into the base call.
  if (_adjustHangPoint) _hangHandler->SetHangHeight(sprite->GetBounds().GetMax().y);
  LevelClothingItem::ShowSprite(std::move(sprite));
}

bool LevelHangableClothingSingleStateItem::TryDropInteraction(ILevelConsumer& consumer) {
  // The base class is left out on purpose of the rule above: a consumer that wears clothing is not
  // asked to put it on.
  return _hangHandler->TryHangOnConsumer(consumer);
}

void LevelHangableClothingSingleStateItem::OnBeginDragInternal(const PointerEvent& event) {
  LevelClothingItem::OnBeginDragInternal(event);
  _hangHandler->OnBeginDrag(event);
}

}  // namespace game
