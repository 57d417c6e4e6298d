#pragma once

#include "game/core/interaction/interactable_item.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

class PDPrefab;
class SHTreetopManager;
class ScavengerHuntTypeHandler;

/// The button in the tree that starts the next hunt. It stays pressed while a game runs, and is gone after the last.
class SHTreetopStartGameButton : public InteractableItem, public IPointerClickHandler {
  ENGINE_TYPE(SHTreetopStartGameButton);

 public:
  void SetManager(SHTreetopManager& manager) { _manager = manager; }
  void SyncAppearance(const ScavengerHuntTypeHandler& handler);
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _pressedSprite;
  Shared<Sprite> _unpressedSprite;

  Ref<SHTreetopManager> _manager;
};

/// The time left, as minutes and seconds.
class SHTreetopTimer : public Component {
  ENGINE_TYPE(SHTreetopTimer);

 public:
  /// An hour or more wraps, as only minutes and seconds are shown.
  static std::string Format(int seconds);

  void OnTimeLeftChanged(int seconds);

 private:
  // Settings
  Ref<WorldText> _textMesh;

  int _timeSpan = 0;
};

/// One picture of the board: faint while its item is missing, fainter still and ticked once it is found.
class SHTreetopPreviewItem : public Component {
  ENGINE_TYPE(SHTreetopPreviewItem);

 public:
  static constexpr float FOUND_ALPHA = 0.2f;
  static constexpr float MISSING_ALPHA = 0.5f;

  void Init(PDPrefab& prefab);
  /// Empty while it shows nothing.
  std::string GetPDPrefabGuid() const;
  void ShowDoneIndicator(bool isDone);

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SceneObject> _doneIndicator;

  Ref<PDPrefab> _pdPrefab;
};

/// The board of the items to find. It is up only while a game runs.
class SHTreetopItemsPreview : public Component {
  ENGINE_TYPE(SHTreetopItemsPreview);

 public:
  void SetManager(SHTreetopManager& manager) { _manager = manager; }
  void SyncAppearance();
  void MarkFoundItems(const OrderedSet<std::string>& foundGuids);

 private:
  float GetCentredSlotX(size_t index, size_t count);

  // Settings
  std::vector<Ref<SHTreetopPreviewItem>> _items;

  Ref<SHTreetopManager> _manager;
  /// Where the board puts its places, from the first to the last.
  std::vector<float> _slotXs;
};

}  // namespace game
