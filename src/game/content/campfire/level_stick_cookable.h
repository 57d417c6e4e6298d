#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelCookableItemHandler;
class LevelCookingStickArea;
class LevelEatableItemHandler;

struct LevelStickCookablePD {
  /// In degrees: the stick's angle, which the food took on its tip.
  float zRotation = 0;
  bool isBurned = false;
  ENGINE_RECORD(LevelStickCookablePD, zRotation, isBurned);
};

/// Food that goes on the tip of a cooking stick and roasts over a fire: done after two seconds over the flames, and
/// burnt after two more. Taken out of the fire it keeps what it has reached, and starts a fresh two seconds when it
/// goes back.
class LevelStickCookable : public LevelItem {
  ENGINE_TYPE(LevelStickCookable);

 public:
  static constexpr float ROAST_SECONDS = 2;

  LevelEatableItemHandler& GetEatableItemHandler() const { return *_eatableItemHandler; }
  bool IsBurned() const { return _isBurned; }
  /// The stick's tip has entered the flames, or left them.
  virtual void CookSetActive(bool isActive) = 0;
  virtual void Burn();

  void TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  /// Cooks, then burns, for as long as it stays over the fire.
  void Roast(LevelCookableItemHandler& cookable, bool isActive);

 private:
  void ShowBurned();

  // Settings
  Ref<LevelEatableItemHandler> _eatableItemHandler;
  Shared<Sprite> _burnedSprite;

  Ref<SpriteRenderer> _spriteRenderer;
  bool _isBurned = false;
  Ref<LevelCookingStickArea> _cookingStickArea;
};

/// A marshmallow, or a sausage, to roast on a stick.
class LevelMarshmallow : public LevelStickCookable {
  ENGINE_TYPE(LevelMarshmallow);

 public:
  void CookSetActive(bool isActive) override { Roast(*_cookableItemHandler, isActive); }

 private:
  // Settings
  Ref<LevelCookableItemHandler> _cookableItemHandler;
};

class LevelSausage : public LevelStickCookable {
  ENGINE_TYPE(LevelSausage);

 public:
  void CookSetActive(bool isActive) override { Roast(*_cookableItemHandler, isActive); }

 private:
  // Settings
  Ref<LevelCookableItemHandler> _cookableItemHandler;
};

}  // namespace game
