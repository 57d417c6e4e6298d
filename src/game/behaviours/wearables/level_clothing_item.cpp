/*
 * Runs a loose piece of clothing from its skin name to its end on a wearer. The name leads to the
 * category, and both lead to the sprite, which is loaded once, at level start, on spawning or on
 * restoring. Names and categories are worked out on first use and then kept, so saved or assigned
 * values must be in place before that. Optional colours are applied through a material of the
 * piece's own. Once a wearer accepts the piece, the loose item is destroyed.
 */
#include "game/behaviours/wearables/level_clothing_item.h"

#include "engine/render/sprite_renderer.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/persistence/records/color_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/characters/level_character.h"
#include "game/level/items/level_can_wear_clothing.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {
constexpr std::string_view kColorsMaterial = "Level/ClothingWithColors";
}

REGISTER_COMPONENT(LevelClothingItem, LevelItem, _categoryType, _skinName, _startColor);

void LevelClothingItem::OnCreate() {
  LevelItem::OnCreate();
  SetUseDragPositionOffset(false);
  // A single start colour serves as both the top and the bottom colour.
  if (_startColor) SetColors({*_startColor, *_startColor});
}

void LevelClothingItem::OnLevelPostInit() {
  LevelItem::OnLevelPostInit();
  // A restored piece only falls into place here, and does not go through `InitIfNeeded` on this
  // path.
  if (IsRestoredClothingItem) return PerformBasicDrop();
  InitIfNeeded();
}

void LevelClothingItem::OnSpawnDuringGameplay() {
  // If the level is still being set up, `OnLevelPostInit` does this later.
  if (LevelManager::IsManagerPostInit()) InitIfNeeded();
}

const std::string& LevelClothingItem::GetSkinName() {
  // A name that was found is kept. A failed read leaves the field empty, so the next call tries,
  // and logs, again.
  if (_skinName.empty()) _skinName = ReadSkinNameFromSprite();
  return _skinName;
}

std::string LevelClothingItem::ReadSkinNameFromSprite() {
  const auto renderer = GetComponentInChildren<SpriteRenderer>(Include::Inactive);
  if (renderer && renderer->GetSprite())
    return LevelClothingUtils::GetSkinNameFromSpriteName(renderer->GetSprite()->GetName());
  WenzoUtils::LogErrorWithInfo(renderer ? "sprite is null!" : "spriteRenderer is null!", this);
  return {};
}

CategoryType LevelClothingItem::GetCategoryType() {
  // The category is derived from the skin name only when neither the settings nor a save supplied
  // it. `None` stands for a name that yields no category.
  if (!_categoryType) _categoryType = WenzoUtils::TryGetCategoryTypeFromSkinName(GetSkinName());
  return _categoryType.value_or(CategoryType::None);
}

void LevelClothingItem::InitIfNeeded() {
  // The flag is set before loading, so repeated calls from spawning, restoring and level start do
  // nothing, even if the first one failed.
  if (std::exchange(_didInit, true)) return;
  if (!TryShowSkinSprites()) LevelUtils::DestroyLevelItem(this, true);
}

bool LevelClothingItem::TryShowSkinSprites() {
  const Shared<Sprite> sprite = TryLoadSkinSprite(GetSingleItemSuffix(GetCategoryType()));
  if (sprite) ShowSprite(sprite);
  return static_cast<bool>(sprite);
}

Shared<Sprite> LevelClothingItem::TryLoadSkinSprite(std::string_view suffix) {
  return Resources::TryLoad<Sprite>(
      LevelUtils::GetResourcesPathForClothing(GetCategoryType(), GetSkinName()).append(suffix));
}

void LevelClothingItem::SetColors(SkinColors colors) {
  // Stored before the material is looked up, so the colours are still worn and saved if it cannot
  // be loaded.
  _colors = colors;
  const Shared<Material> source = Resources::TryLoad<Material>(kColorsMaterial);
  if (!source) return;
  // The loaded material may be shared, so the colours go into a copy. Otherwise painting one piece
  // would repaint others.
  const Shared<Material> material = source->Clone();
  material->SetColor("_TopColor", colors.a);
  material->SetColor("_BottomColor", colors.b);
  SetColorsMaterial(material);
}

void LevelClothingItem::SetColorsMaterial(const Shared<Material>& material) { _renderer->SetMaterial(material); }

// The ordinary interaction goes first, and wearing is tried only if it declines. A piece with
// items lying on it is not put on, as it would be destroyed with them. It is destroyed only after
// the wearer has accepted it.
bool LevelClothingItem::TryDropInteraction(ILevelConsumer& consumer) {
  if (LevelItem::TryDropInteraction(consumer)) return true;
  auto* wearer = dynamic_cast<ILevelCanWearClothing*>(&consumer);
  if (!wearer || HasLevelItemsOnSelf() || !wearer->TryPutClothing(*this)) return false;
  LevelUtils::DestroyLevelItem(this, false);
  return true;
}

// Here the order is reversed: wearing goes first, and the ordinary interaction is the fallback,
// also for a piece that carries items.
bool LevelClothingItem::TryDropInteractionWithCharacter(LevelCharacter& character) {
  if (HasLevelItemsOnSelf() || !character.GetInteractionHandler().TryPutClothing(*this, GetGarment()))
    return LevelItem::TryDropInteractionWithCharacter(character);
  LevelUtils::DestroyLevelItem(this, false);
  return true;
}

void LevelClothingItem::AddToCustomRestoreDataBeforeDestroyWhileInGameplay() {
  AvatarSpineDataManager::AddSkinToMakerExcludedRestoreListIfNeeded(GetSkinName());
}

PersistentData LevelClothingItem::GetPersistentData() {
  // A piece without colours writes default ones, so the `HasColors` value is what tells them from
  // a real choice.
  return PDUtils::AddData(
      LevelItem::GetPersistentData(),
      LevelClothingItemPD{GetCategoryType(), GetSkinName(), HasColors(), GetColors().a, GetColors().b});
}

void LevelClothingItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelClothingItemPD>(allData);
  if (!saved) return;
  // `None` and an empty name mean that the save knows nothing, and must not overwrite the
  // settings.
  if (saved->categoryType != CategoryType::None) _categoryType = saved->categoryType;
  if (!saved->skinName.empty()) _skinName = saved->skinName;
  // The name and category have to be restored by now, because this loads the sprite by them.
  InitIfNeeded();
  if (saved->hasColors) SetColors({saved->topColor, saved->bottomColor});
}

}  // namespace game
