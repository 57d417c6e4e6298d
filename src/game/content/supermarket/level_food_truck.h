#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/transformables/level_pumpable_item_handler.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct LevelFoodTruckDoorPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelFoodTruckDoorPD, isOpen);
};

/// The roller shutter of a food truck's hatch. A tap rolls it up or down, with a bounce at the end.
class LevelFoodTruckDoor : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelFoodTruckDoor);

 public:
  /// The shutter's height, rolled up and down.
  static constexpr float OPEN_HEIGHT = 0.45f;
  static constexpr float CLOSED_HEIGHT = 4.31f;
  static constexpr float MOVE_SECONDS = 2;

  bool IsOpen() const { return _isOpen; }
  void OnPointerClick(const PointerEvent& event) override;
  void Animate(bool isSnap);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void SetHeight(float height);
  void ShowRestingState();

  // Settings
  Ref<SceneObject> _closed;
  Ref<SceneObject> _opened;

  bool _isOpen = false;
  bool _isInteractable = true;
};

/// A flat tyre of the food truck, which three strokes of a pump blow up within one visit.
class LevelFoodTruckWheel : public LevelPumpableItemHandler {
  ENGINE_TYPE(LevelFoodTruckWheel);

 public:
  static constexpr int STROKES_TO_INFLATE = 3;

  void OnPumped() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _blownSprite;

  int _pumpCounter = 0;
  Tween _swelling;
};

}  // namespace game
