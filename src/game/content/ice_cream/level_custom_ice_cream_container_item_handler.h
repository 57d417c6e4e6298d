#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelFoodOnlyDropArea;
class LevelSpawn;
class LevelSpawner;
class LitSpriteRenderer;

struct LevelIceCreamContainerPD {
  Color color = Color::White();
  /// Empty when there is no topping.
  std::string toppingSpriteName;
  int scoopsLeft = 0;
  /// Empty when there is no topping.
  std::string toppingPrefabReference;
  ENGINE_RECORD(LevelIceCreamContainerPD, color, toppingSpriteName, scoopsLeft, toppingPrefabReference);
};

/// A tub that the parlour machine fills with scoops of one colour and a topping. Each tap hands out a scoop, and once
/// it is empty its opening takes food again.
class LevelCustomIceCreamContainerItemHandler : public Component,
                                                public IPointerClickHandler,
                                                public IHasPersistentData {
  ENGINE_TYPE(LevelCustomIceCreamContainerItemHandler);

 public:
  static constexpr std::string_view TOPPING_SPRITES_PATH_PREFIX = "Level/IcecreamContainer/Food_Topping_Container_";
  static constexpr int MAX_SCOOPS = 20;

  void FillContainer(Color color, std::string toppingName, std::string toppingPrefabReference);
  /// For a caller that hands the scoop out itself.
  void OnSpawnScoop();
  Ref<LevelSpawn> GetPrefabToSpawn() const;

  int GetScoopsLeft() const { return _currentNumberOfScoops; }
  Color GetColor() const { return _currentColor; }
  LevelFoodOnlyDropArea& GetFoodOnlyDropArea() const { return *_LevelFoodOnlyDropArea; }

  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void UpdateContainersSprite();
  void UpdateToppingSprite();
  void DestroyFood() const;

  // Settings
  PDPrefabReference _icsCreamPrefab;
  Ref<LevelSpawner> _spawner;
  Ref<SceneObject> _spawnPoint;
  std::string _soundName;
  int _maxNumberOfScoops = 6;
  Ref<SpriteRenderer> _spriteRenderer;
  /// Full, half and low.
  std::vector<Shared<Sprite>> _containerFilledState;
  Ref<LevelFoodOnlyDropArea> _LevelFoodOnlyDropArea;
  Ref<LitSpriteRenderer> _litSpriteRenderer;
  Ref<SpriteRenderer> _topping;

  int _currentNumberOfScoops = 0;
  Color _currentColor = Color::White();
  std::string _toppingName;
  std::string _toppingPrefabReference;
};

}  // namespace game
