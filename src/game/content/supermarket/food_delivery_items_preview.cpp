/*
 * Shows an order as a row of picture slots. SyncAppearance assigns templates to slots by position,
 * and MarkFoundItems then compares each slot's template guid with the delivered ones, so it has to
 * run second.
 */
#include "game/content/supermarket/food_delivery_items_preview.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utils/layout.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_utils.h"

namespace game {

REGISTER_COMPONENT(FoodDeliveryPreviewItem, Component, _spriteRenderer, _doneIndicator);
REGISTER_COMPONENT(FoodDeliveryItemsPreview, Component, _items);

void FoodDeliveryPreviewItem::SetVisible(bool isVisible) {
  if (GetObject().IsActiveSelf() != isVisible) GetObject().SetActive(isVisible);
}

void FoodDeliveryPreviewItem::Init(PDPrefab& pdPrefab) {
  const Ref<SpriteRenderer> source = pdPrefab.GetComponentInChildren<SpriteRenderer>(Include::Inactive);
  if (!source || !source->GetSprite()) {
    return Log::Error("No sprite renderer found in [{}]", pdPrefab.GetObject().GetName());
  }
  // Builds a new sprite from the source's texture instead of sharing the template's own sprite.
  _spriteRenderer->SetSprite(Utils::CreateSprite(source->GetSprite()->GetTexture()));
  _pdPrefab = pdPrefab;
}

std::string FoodDeliveryPreviewItem::GetPDPrefabGuid() const {
  return _pdPrefab ? _pdPrefab->GetPrefabGuid() : std::string();
}

void FoodDeliveryPreviewItem::ShowDoneIndicator(bool isDone) {
  if (_doneIndicator) _doneIndicator->SetActive(isDone);
  // Only the alpha changes, so a tint set on the picture survives.
  Color color = _spriteRenderer->GetColor();
  color.a = isDone ? DELIVERED_ALPHA : MISSING_ALPHA;
  _spriteRenderer->SetColor(color);
}

void FoodDeliveryItemsPreview::SyncAppearance(const std::vector<std::string>& prefabGuids) {
  for (size_t i = 0; i < _items.size(); ++i) {
    FoodDeliveryPreviewItem& slot = *_items[i];
    // With three slots and two guids the third slot gets null and is hidden. Guids beyond the last
    // slot are not shown, though the order still contains them.
    const Ref<PDPrefab> prefab = i < prefabGuids.size() ? PDUtils::GetPrefab(prefabGuids[i]) : nullptr;
    slot.SetVisible(static_cast<bool>(prefab));
    if (prefab) slot.Init(*prefab);
  }
}

void FoodDeliveryItemsPreview::MarkFoundItems(const OrderedSet<std::string>& foundGuids) {
  for (const Ref<FoodDeliveryPreviewItem>& slot : _items)
    slot->ShowDoneIndicator(foundGuids.Contains(slot->GetPDPrefabGuid()));
}

}  // namespace game
