/*
 * Fills the maker's scroll list with entries for the chosen category and slides the panel in and
 * out of view. Work begins with the first edit click, which sets up the category buttons, records
 * the panel's home position and loads the thumbnail overrides. A chosen category reaches
 * PopulateItemsScroll by way of LevelMakerMenuItemsAnimator, once the old entries have shrunk.
 * CurrentItems holds what is on show; a switch parks those entries instead of destroying them, and
 * a cached list is put back without spawning anything.
 */
#include "game/maker/menu/level_maker_menu.h"

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "game/behaviours/looks/level_sprite_variants_handler.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/items/level_item.h"
#include "game/maker/items/level_maker_item.h"
#include "game/maker/menu/level_maker_item_maps.h"
#include "game/maker/menu/level_maker_menu_animator.h"
#include "game/maker/menu/level_maker_menu_category_item.h"
#include "game/maker/menu/level_maker_menu_scroll_item.h"

namespace game {

using LevelMaker::CategoryType;

REGISTER_COMPONENT(LevelMakerMenu, GameUIElement, _defaultItemsParent, _itemsScroll, _categoriesScroll);

namespace {

/// Where an entry waits while its category is not shown.
constexpr Vector3 kParkedPosition{100, 0, 0};

bool IsTextureCategory(CategoryType category) {
  return category == CategoryType::WallTexture || category == CategoryType::FloorTexture;
}

}  // namespace

void LevelMakerMenu::OnCreate() {
  LevelMakerMenuEditButton::OnEditButtonClickAction.Add(this, &LevelMakerMenu::OnEditButtonClick);
  LevelMakerMenuCategoryItem::OnCategoryItemClickAction.Add(this, &LevelMakerMenu::OnCategoryItemClick);
  _uiPrefabMovable = Templates::Load<LevelMakerMenuScrollMovableItem>(kMovableItemPath);
  _uiPrefabStatic = Templates::Load<LevelMakerMenuScrollStaticItem>(kStaticItemPath);
}

RectTransform& LevelMakerMenu::GetRectTransform() const { return *GetComponent<RectTransform>(); }

void LevelMakerMenu::OnEditButtonClick() {
  // Has to come before the move below: on the first click it reads _visibleXPosition from the
  // panel's present place, and until then the field is 0.
  InitIfNeeded();
  _slide.Cancel();
  GetRectTransform().SetAnchoredX(_visibleXPosition);
  _isVisible = true;
}

void LevelMakerMenu::InitIfNeeded() {
  // The flag is set before the work starts, so a call made again from inside the set-up returns at
  // once.
  if (std::exchange(_isInited, true)) return;
  InitCategoryItems();
  _visibleXPosition = GetRectTransform().GetAnchoredPosition().x;
  // The buttons have already announced the chosen category by now, yet the overrides are in time:
  // the items animator waits for the old entries to shrink before it asks for new ones.
  InitThumbsOverride();
}

void LevelMakerMenu::InitCategoryItems() {
  // A button's first choice can change what the others show: walk them as they were.
  std::vector<Ref<LevelMakerMenuCategoryItem>> buttons;
  for (const Ref<SceneObject>& child : _categoriesScroll->GetContent().GetObject().GetChildren()) {
    if (const Ref<LevelMakerMenuCategoryItem> button = child->GetComponent<LevelMakerMenuCategoryItem>()) {
      buttons.push_back(button);
    }
  }
  for (const Ref<LevelMakerMenuCategoryItem>& button : buttons) {
    if (button) button->Init(*this);
  }
}

void LevelMakerMenu::InitThumbsOverride() {
  _thumbsOverride.clear();
  const Shared<LevelMakerItemThumbMap> map = Resources::TryLoad<LevelMakerItemThumbMap>(kThumbMapPath);
  // Without the map asset the table stays empty, and entries fall back on their own pictures.
  if (!map) return;
  for (const LevelMakerItemThumbMap::Thumb& thumb : map->array) {
    if (!thumb.prefab) {
      Log::Error("prefab is null!");
    } else if (!thumb.thumb) {
      Log::Error("thumb is null!");
    } else {
      // If two rows name the same prefab, the later one wins.
      _thumbsOverride[thumb.prefab->GetPrefabGuid()] = thumb.thumb;
    }
  }
}

// On a miss `sprite` is left as it was, so a caller can pass its own field and go on to other
// choices.
bool LevelMakerMenu::TryGetThumbOverride(const std::string& prefabGuid, Shared<Sprite>& sprite) const {
  const Shared<Sprite>* found = _thumbsOverride.Find(prefabGuid);
  if (!found) return false;
  sprite = *found;
  return true;
}

// Entries are hidden and detached but stay alive, since cached lists refer to the same objects.
// Must run while CurrentItems still holds the old category.
void LevelMakerMenu::ParkCurrentItems() {
  for (const ScrollItem& entry : CurrentItems) {
    if (!entry.item) continue;
    SceneObject& object = entry.item->GetObject();
    object.SetActive(false);
    object.SetParent(nullptr, false);
    object.SetLocalPosition3D(kParkedPosition);
  }
}

void LevelMakerMenu::PopulateItemsScroll(CategoryType category) {
  ParkCurrentItems();
  if (const std::vector<ScrollItem>* cached = _cahcedItems.Find(category)) {
    // Two passes: the entries are all back under their parents, in list order, before the first
    // one is activated.
    for (const ScrollItem& entry : *cached) {
      if (entry.item) entry.item->GetObject().SetParent(entry.parent, false);
    }
    for (const ScrollItem& entry : *cached) {
      if (entry.item) entry.item->GetObject().SetActive(true);
    }
    CurrentItems = *cached;
    return;
  }

  // SpawnCategory appends to CurrentItems, so the old list has to go first. The list also stays
  // empty this way when nothing is found.
  CurrentItems = {};
  if (IsTextureCategory(category)) {
    CurrentItems = SpawnTextureCategory(category);
    return;
  }
  const std::vector<Ref<PDPrefab>>& prefabs = GetCategoryItemsPrefabs(category);
  // Nothing is cached for an empty category, so choosing it again comes back here and logs again.
  if (prefabs.empty()) return Log::Error("No items found for category[{}]", ToString(category));
  SpawnCategory(prefabs);
  _cahcedItems[category] = CurrentItems;
}

std::vector<LevelMakerMenu::ScrollItem> LevelMakerMenu::SpawnTextureCategory(CategoryType category) {
  std::vector<ScrollItem> items;
  // For a category named WallTexture this gives
  // LevelMaker/UI/TextureItems/LevelMakerMenuScrollWallTextureItem, and the texture folder below
  // becomes LevelMaker/WallTextures/.
  const Ref<SceneObject> prefab = Templates::Load(fmt::format("{}{}Item", kTextureItemPath, ToString(category)));
  if (!prefab) return items;
  const std::string basePath = fmt::format("LevelMaker/{}s/", ToString(category));
  const std::vector<Shared<Texture>> textures = Resources::LoadAll<Texture>(basePath);
  if (textures.empty()) {
    Log::Error("No textures found for category[{}]", ToString(category));
    return items;
  }
  SpawnTextures(*prefab, basePath, items);
  const std::string solidColorsPath(kSolidColorsPath);
  // Solid colours follow the category's own textures in the same list. Comparing the count before
  // and after tells whether any were added; only then is the list cached.
  const size_t textureCount = items.size();
  SpawnTextures(*prefab, solidColorsPath, items);
  if (items.size() == textureCount) {
    Log::Error("No solidColors found!");
  } else {
    _cahcedItems[category] = items;
  }
  return items;
}

// The prefab must carry a LevelMakerMenuScrollTextureItem. Each item also gets basePath, which it
// later hands to the paint tool along with the texture.
void LevelMakerMenu::SpawnTextures(SceneObject& prefab, const std::string& basePath, std::vector<ScrollItem>& items) {
  for (const Shared<Texture>& texture : Resources::LoadAll<Texture>(basePath)) {
    SceneObject& entry = Instantiate(prefab, {.parent = &_defaultItemsParent->GetObject()});
    const Ref<LevelMakerMenuScrollTextureItem> item = entry.GetComponent<LevelMakerMenuScrollTextureItem>();
    item->Init(*this, *_itemsScroll, texture, basePath);
    items.push_back({item, &_defaultItemsParent->GetObject()});
  }
}

// Looks in three places: the lists already kept, then a map asset, then the category's folder. A
// map that loads wins even if its array is empty; the folder is read only when there is no map.
// The result is kept even when empty, and the reference returned points into _prefabsPerCategory.
const std::vector<Ref<PDPrefab>>& LevelMakerMenu::GetCategoryItemsPrefabs(CategoryType category) {
  if (const std::vector<Ref<PDPrefab>>* kept = _prefabsPerCategory.Find(category)) return *kept;
  std::vector<Ref<PDPrefab>> prefabs;
  const std::string name = ToString(category);
  if (const Shared<LevelMakerItemCategoryMap> map =
          Resources::TryLoad<LevelMakerItemCategoryMap>(fmt::format("{}{}", kCategoryMapPath, name))) {
    prefabs = map->array;
  } else {
    for (const std::string& path : Templates::List(fmt::format("{}{}", kItemsPath, name))) {
      if (const Ref<PDPrefab> prefab = Templates::Load<PDPrefab>(path)) prefabs.push_back(prefab);
    }
    if (prefabs.empty()) Log::Error("No prefabs found!");
  }
  return _prefabsPerCategory[category] = std::move(prefabs);
}

void LevelMakerMenu::SpawnCategory(const std::vector<Ref<PDPrefab>>& prefabs) {
  SceneObject& parent = _defaultItemsParent->GetObject();
  for (const Ref<PDPrefab>& prefab : prefabs) {
    if (!prefab) continue;
    const SceneObject& object = prefab->GetObject();
    Ref<LevelMakerMenuScrollSceneItemBase> uiPrefab;
    // LevelItem is tested first, so an object with both components gets the movable entry.
    if (object.GetComponent<LevelItem>()) {
      uiPrefab = _uiPrefabMovable;
    } else if (object.GetComponent<LevelMakerItem>()) {
      uiPrefab = _uiPrefabStatic;
    } else {
      Log::Error("No Supported components found {}", object.GetName());
      continue;
    }
    if (!uiPrefab) continue;
    std::vector<Shared<Sprite>> variants;
    if (const Ref<LevelSpriteVariantsHandler> handler = object.GetComponent<LevelSpriteVariantsHandler>()) {
      variants = handler->GetSprites();
    }
    // A single null variant makes the loop run once: three sprites give three entries, no sprites
    // give one entry that finds its own picture.
    if (variants.empty()) variants.push_back(nullptr);
    for (const Shared<Sprite>& variant : variants) {
      auto& entry = Instantiate(*uiPrefab, {.parent = &parent});
      entry.Init(*this, *_itemsScroll, prefab, variant);
      CurrentItems.push_back({&entry, &parent});
    }
  }
}

void LevelMakerMenu::ToggleVisibility() {
  RectTransform& rect = GetRectTransform();
  _slide.Cancel();
  // Both ends are computed from the stored home, not from where the panel is now, so toggling in
  // mid-slide cannot make it drift. With a home of 100 the panel goes to 470 and back to 100.
  const float x = _isVisible ? _visibleXPosition + kHiddenOffset : _visibleXPosition;
  _slide = Tween::MoveAnchored(&rect, {x, rect.GetAnchoredPosition().y}, kToggleSeconds);
  // Flips while the slide is still running, so a quick second call heads back.
  _isVisible = !_isVisible;
}

void LevelMakerMenu::SetVisibilityIfNeeded(bool visible) {
  if (visible != _isVisible) ToggleVisibility();
}

}  // namespace game
