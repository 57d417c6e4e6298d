#pragma once

#include "engine/tween/tween.h"
#include "game/core/interaction/game_ui_element.h"
#include "game/maker/menu/category_type.h"

namespace engine {
class RectTransform;
class ScrollView;
class Sprite;
}  // namespace engine

namespace game {

class LevelMakerMenuScrollItemBase;
class LevelMakerMenuScrollMovableItem;
class LevelMakerMenuScrollStaticItem;
class PDPrefab;

/// The maker's menu: a column of category buttons beside a grid of the things that can be added to the room. A
/// category's entries are made the first time that it is shown and kept from then on.
class LevelMakerMenu : public GameUIElement {
  ENGINE_TYPE(LevelMakerMenu);

 public:
  struct ScrollItem {
    Ref<LevelMakerMenuScrollItemBase> item;
    /// Where the entry belongs while it is shown.
    Ref<SceneObject> parent;
  };

  static constexpr std::string_view kMovableItemPath = "LevelMaker/UI/LevelMakerMenuScrollMovableItem";
  static constexpr std::string_view kStaticItemPath = "LevelMaker/UI/LevelMakerMenuScrollStaticItem";
  static constexpr std::string_view kTextureItemPath = "LevelMaker/UI/TextureItems/LevelMakerMenuScroll";
  static constexpr std::string_view kSolidColorsPath = "LevelMaker/SolidColors/";
  static constexpr std::string_view kCategoryMapPath = "LevelMaker/ItemCategoryMaps/";
  static constexpr std::string_view kItemsPath = "LevelMaker/Items/";
  static constexpr std::string_view kThumbMapPath = "LevelMaker/ItemThumbMap/ItemThumbMap";
  /// How far the panel slides out of the way when it is put aside.
  static constexpr float kHiddenOffset = 370;
  static constexpr float kToggleSeconds = 0.1f;

  LevelMaker::CategoryType CurrentCategoryType = LevelMaker::CategoryType::WallTexture;
  std::vector<ScrollItem> CurrentItems;

  void PopulateItemsScroll(LevelMaker::CategoryType category);
  const std::vector<Ref<PDPrefab>>& GetCategoryItemsPrefabs(LevelMaker::CategoryType category);
  bool TryGetThumbOverride(const std::string& prefabGuid, Shared<Sprite>& sprite) const;

  void ToggleVisibility();
  void SetVisibilityIfNeeded(bool visible);
  void OnToggleVisibleButtonClick() { ToggleVisibility(); }

 private:
  void OnCreate() override;

  void OnEditButtonClick();
  void OnCategoryItemClick(LevelMaker::CategoryType category) { CurrentCategoryType = category; }
  void InitIfNeeded();
  void InitCategoryItems();
  void InitThumbsOverride();
  void ParkCurrentItems();
  std::vector<ScrollItem> SpawnTextureCategory(LevelMaker::CategoryType category);
  void SpawnTextures(SceneObject& prefab, const std::string& basePath, std::vector<ScrollItem>& items);
  void SpawnCategory(const std::vector<Ref<PDPrefab>>& prefabs);
  RectTransform& GetRectTransform() const;

  // Settings
  Ref<RectTransform> _defaultItemsParent;
  Ref<ScrollView> _itemsScroll;
  Ref<ScrollView> _categoriesScroll;

  bool _isInited = false;
  float _visibleXPosition = 0;
  bool _isVisible = true;
  /// The panel shares its object with the animator, whose tweens are its own.
  Tween _slide;
  Ref<LevelMakerMenuScrollMovableItem> _uiPrefabMovable;
  Ref<LevelMakerMenuScrollStaticItem> _uiPrefabStatic;
  OrderedMap<LevelMaker::CategoryType, std::vector<Ref<PDPrefab>>> _prefabsPerCategory;
  OrderedMap<std::string, Shared<Sprite>> _thumbsOverride;
  OrderedMap<LevelMaker::CategoryType, std::vector<ScrollItem>> _cahcedItems;
};

}  // namespace game
