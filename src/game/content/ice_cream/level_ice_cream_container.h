#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class CShape;
class LevelIceCreamItemHandler;
class LevelItem;
class LevelSpawn;
class LevelSpawner;

/// A tub of one flavour at the counter: a tap puts a scoop beside it, and a drag pulls one out under the finger.
class LevelIceCreamContainer : public Component,
                               public IPointerDownHandler,
                               public IPointerClickHandler,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
  ENGINE_TYPE(LevelIceCreamContainer);

 public:
  static constexpr int MAX_SCOOPS = 20;

  Ref<LevelSpawn> GetPrefabToSpawn() const;

  /// Does nothing, but keeps the press from the counter under the tub.
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// A scoop of this flavour, not yet dropped anywhere.
  Ref<LevelItem> SpawnScoop();

  // Settings
  Shared<Sprite> _iceCreamSprite;
  PDPrefabReference _icsCreamPrefab;
  Ref<LevelSpawner> _spawner;
  std::string _soundName;
  Color _effectColor = Color::White();

  Ref<LevelItem> _iceCreamLevelItem;
  Ref<LevelIceCreamItemHandler> _iceCreamItemHandler;
  Ref<CShape> _cShape;
};

}  // namespace game
