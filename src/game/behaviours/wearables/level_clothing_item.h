#pragma once

#include "game/core/persistence/pd_prefab_pack.h"
#include "game/level/characters/clothing/level_character_clothing_handler.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace engine {
class Material;
}

namespace game {

/// A loose piece of clothing. It stands for one skin, shows that skin's sprite, and is gone once somebody wears it.
class LevelClothingItem : public LevelItem, public IPDPrefabPackSpawn, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelClothingItem);

 public:
  static constexpr std::string_view HANGED_SUFFIX = kHangedSuffix;
  static constexpr std::string_view FOLDED_SUFFIX = kFoldedSuffix;
  static constexpr std::string_view COLOR_SUFFIX = "_Color";

  /// The level has given it back, and it falls into place when the level starts.
  bool IsRestoredClothingItem = false;

  /// Empty, and logged, when neither the settings nor the sprite tell it.
  const std::string& GetSkinName();
  /// Call it before `InitIfNeeded`.
  void SetSkinName(std::string skinName) { _skinName = std::move(skinName); }
  CategoryType GetCategoryType();
  bool HasColors() const { return _colors.has_value(); }
  SkinColors GetColors() const { return _colors.value_or(SkinColors{{}, {}}); }
  void SetColors(SkinColors colors);
  /// What a wearer puts on.
  Garment GetGarment() { return {GetCategoryType(), GetSkinName(), _colors}; }

  /// Loads the skin's sprites, once. Without them the item destroys itself.
  void InitIfNeeded();
  /// For a piece with one look.
  virtual void ShowSprite(Shared<Sprite> sprite) { SetSprite(std::move(sprite)); }

  void OnSpawnFromPDPrefabPack() override { OnSpawnDuringGameplay(); }
  void OnSpawnDuringGameplay() override;
  bool TryDropInteraction(ILevelConsumer& consumer) override;
  bool TryDropInteractionWithCharacter(LevelCharacter& character) override;
  void AddToCustomRestoreDataBeforeDestroyWhileInGameplay() override;
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;

  /// False when one is missing.
  virtual bool TryShowSkinSprites();
  virtual void SetColorsMaterial(const Shared<Material>& material);
  Shared<Sprite> TryLoadSkinSprite(std::string_view suffix);

 private:
  std::string ReadSkinNameFromSprite();

  // Settings
  /// From the skin's name, unless it is set.
  std::optional<CategoryType> _categoryType;
  /// From the sprite's name, unless it is set.
  std::string _skinName;
  /// For a colourable piece that a scene places.
  std::optional<Color> _startColor;

  std::optional<SkinColors> _colors;
  bool _didInit = false;
};

}  // namespace game
