/*
 * Gives a piece of clothing two looks, folded and hanged, and leaves the switching between them to
 * `_hangHandler`. Sprites and colours go to both renderers, so either state is ready when it is
 * shown. Drags pass through the handler as well as the base class.
 */
#include "game/behaviours/wearables/level_hangable_clothing_item.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/hanging/level_two_state_hang_handler.h"

namespace game {

REGISTER_COMPONENT(LevelHangableClothingItem, LevelClothingItem, _hangHandler);

bool LevelHangableClothingItem::TryShowSkinSprites() {
  const Shared<Sprite> folded = TryLoadSkinSprite(FOLDED_SUFFIX);
  const Shared<Sprite> hanged = TryLoadSkinSprite(HANGED_SUFFIX);
  // Both sprites are required: with one missing nothing is shown, and `InitIfNeeded` destroys the
  // item.
  if (!folded || !hanged) return false;
  SetSprite(folded, hanged);
  return true;
}

void LevelHangableClothingItem::SetSprite(Shared<Sprite> folded, Shared<Sprite> hanged) {
  // Read the height first, since the next line moves `hanged` away and leaves it null.
  _hangHandler->SetHangHeight(hanged->GetBounds().GetMax().y);
  _hangHandler->GetHanged().GetComponent<SpriteRenderer>()->SetSprite(std::move(hanged));
  _hangHandler->GetFolded().GetComponent<SpriteRenderer>()->SetSprite(std::move(folded));
  // The shapes can be rebuilt only once both sprites are set, and the item's own shape is
  // synchronised after them.
  _hangHandler->RebuildShapes();
  SyncCurrentCShape(true);
  SetDraggingOffset();
  _hangHandler->ChangeToHangedStateOnlyWhenHangable = GetParentCategory(GetCategoryType()) == CategoryType::Hat;
}

void LevelHangableClothingItem::SetColorsMaterial(const Shared<Material>& material) {
  _hangHandler->GetHanged().GetComponent<Renderer>()->SetMaterial(material);
  _hangHandler->GetFolded().GetComponent<Renderer>()->SetMaterial(material);
}

bool LevelHangableClothingItem::TryDropInteraction(ILevelConsumer& consumer) {
  // A consumer that can wear the piece gets it first. Hanging it up is tried only after that is
  // declined.
  return LevelClothingItem::TryDropInteraction(consumer) || _hangHandler->TryHangOnConsumer(consumer);
}

void LevelHangableClothingItem::OnBeginDragInternal(const PointerEvent& event) {
  _hangHandler->OnBeginDrag(event);
  LevelClothingItem::OnBeginDragInternal(event);
}

void LevelHangableClothingItem::OnEndDragInternal(const PointerEvent& event) {
  LevelClothingItem::OnEndDragInternal(event);
  // If the piece folds on release, the drag is begun and ended once more, so that the item is put
  // down again in its folded form.
  if (_hangHandler->TrySetFoldedState()) {
    LevelClothingItem::OnBeginDragInternal(event);
    LevelClothingItem::OnEndDragInternal(event);
  }
  _hangHandler->OnEndDrag();
}

}  // namespace game
