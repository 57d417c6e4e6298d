#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DragDropItemBase;
class LevelDropArea;
class LevelItem;

/// A light bulb for the science experiment. It glows in the colour that the experiment gives it, and goes out when it
/// is picked up.
class LevelScientificExperimentLightBulbItemHandler : public Component {
  ENGINE_TYPE(LevelScientificExperimentLightBulbItemHandler);

 public:
  bool IsOn() const;
  void TurnOn(Color color);
  void TurnOff();

 private:
  void OnCreate() override;
  void OnBeginDrag(DragDropItemBase& item, const PointerEvent& event);

  // Settings
  Ref<LevelItem> _levelItem;
  Ref<SpriteRenderer> _light;
};

/// A lemon, a tomato or any other coloured food set on its stand lights the bulb in its socket in the food's colour.
class LevelScientificExperiment : public Component {
  ENGINE_TYPE(LevelScientificExperiment);

 public:
  bool IsOn() const;
  void OnFoodItemEndDrop(LevelItem& item);
  void OnFoodItemPickUp(LevelItem& item);
  void OnBulbItemEndDrop(LevelItem& item);
  void OnBulbItemPickUp(LevelItem& item);
  bool TryExperiment();
  void SetState(bool isOn);

 private:
  void OnCreate() override;
  void OnLevelPostInit();

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onState;
  Shared<Sprite> _offState;
  Ref<LevelDropArea> _foodDropArea;
  Ref<LevelDropArea> _bulbDropArea;

  std::optional<Color> _currentColor;
  Ref<LevelScientificExperimentLightBulbItemHandler> _currentLightBulb;
};

}  // namespace game
