#pragma once

#include "game/game.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PDPrefab;

/// One picture of an ordered kind of goods, greyed out once it has been delivered.
class FoodDeliveryPreviewItem : public Component {
  ENGINE_TYPE(FoodDeliveryPreviewItem);

 public:
  static constexpr float DELIVERED_ALPHA = 0.2f;
  static constexpr float MISSING_ALPHA = 0.5f;

  void SetVisible(bool isVisible);
  /// Shows the first picture of the template.
  void Init(PDPrefab& pdPrefab);
  /// Empty while it shows nothing.
  std::string GetPDPrefabGuid() const;
  void ShowDoneIndicator(bool isDone);
  Ref<SpriteRenderer> GetSpriteRenderer() const { return _spriteRenderer; }

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SceneObject> _doneIndicator;

  Ref<PDPrefab> _pdPrefab;
};

/// The pictures of the goods that an order asks for, in display order.
class FoodDeliveryItemsPreview : public Component {
  ENGINE_TYPE(FoodDeliveryItemsPreview);

 public:
  void SetVisible(bool isVisible) { GetObject().SetActive(isVisible); }
  void SyncAppearance(const std::vector<std::string>& prefabGuids);
  void MarkFoundItems(const OrderedSet<std::string>& foundGuids);

 private:
  // Settings
  std::vector<Ref<FoodDeliveryPreviewItem>> _items;
};

}  // namespace game
