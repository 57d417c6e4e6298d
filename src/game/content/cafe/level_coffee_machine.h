#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelDrinkableWithFillItemHandler;
class LevelSingleItemDropArea;
class LevelSpawner;

struct LevelCoffeeMachinePD {
  int drinkTypeCounter = 0;

  ENGINE_RECORD(LevelCoffeeMachinePD, drinkTypeCounter);
};

struct LevelCoffeeMachineCoffeeCupPD {
  std::string spritePath;
  std::string frontSpritePath;

  ENGINE_RECORD(LevelCoffeeMachineCoffeeCupPD, spritePath, frontSpritePath);
};

/// A coffee machine with a choice of three drinks. The arrows on its panel change the drink, and a tap on its picture
/// fills the cup under the spout, or a new cup of that drink when there is none.
class LevelCoffeeMachine : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelCoffeeMachine);

 public:
  ENGINE_NESTED_ENUM(ArrowType, None = 0, Left = 1, Right = 2);

  static constexpr int NUMBER_OF_DRINK_TYPES = 3;
  static constexpr int MAX_CUPS = 3;

  int GetDrinkType() const { return _drinkTypeCounter; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnArrowClick(ArrowType arrow);
  void OnDrinkClick();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void FillCup(LevelItem& cup, LevelDrinkableWithFillItemHandler& drinkable);
  void SetCoffeType();
  void ParticleSystemSetActive(bool isActive);

  // Settings
  Ref<ParticleSystem> _particleSystem;
  Ref<LevelSingleItemDropArea> _cupDropArea;
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<SceneObject> _leftArrow;
  Ref<SceneObject> _rightArrow;
  /// The picture of the chosen drink, which brews it when tapped.
  Ref<SpriteRenderer> _coffeeType;
  Ref<LevelSpawner> _spawner;
  PDPrefabReference _prefab;
  Ref<SceneObject> _spawnPoint;
  Color _coffeeColor{0.509804f, 0.3490196f, 0.2705882f, 1};

  int _drinkTypeCounter = 0;
  std::vector<Shared<Sprite>> _coffeeTypeSprites;
  std::vector<std::string> _coffeeCupSpritesPaths;
  std::vector<std::string> _coffeeCupFrontSpritesPaths;
};

/// A cup from the coffee machine, which shows the drink that it was made for.
class LevelCoffeeMachineCoffeeCup : public LevelItem {
  ENGINE_TYPE(LevelCoffeeMachineCoffeeCup);

 public:
  Ref<LevelDrinkableWithFillItemHandler> DrinkableWithFillItemHandler() const { return _drinkableWithFillItemHandler; }
  const std::string& GetSpritePath() const { return _spritePath; }

  /// An empty cup of this drink.
  void Init(const std::string& spritePath, const std::string& frontSpritePath);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void GetAndSetSprites();

  // Settings
  /// Drawn in front of the liquid.
  Ref<SpriteRenderer> _front;
  Ref<LevelDrinkableWithFillItemHandler> _drinkableWithFillItemHandler;

  std::string _spritePath;
  std::string _frontSpritePath;
};

}  // namespace game
