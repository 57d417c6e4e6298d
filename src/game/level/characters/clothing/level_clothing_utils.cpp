#include "game/level/characters/clothing/level_clothing_utils.h"

#include "engine/render/sprite.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/characters/clothing/clothing_type.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game::LevelClothingUtils {

namespace {

constexpr std::string_view kMapPath = "Level/LevelCharacterClothingMap";
constexpr std::string_view kTemplateFolder = "Level/ClothesPrefabs/";
constexpr std::string_view kColorSuffix = "_Color";
/// A piece appears this high above its wearer's feet, and at most this far to the side.
constexpr float kSpawnHeight = 0.5f;
constexpr float kSpawnSpread = 0.1f;

Ref<LevelItem> SpawnWithSprite(const ClothingPrefab& clothing, CategoryType category, Vector2 ownerPosition) {
  const std::string folder = LevelUtils::GetResourcesPathForClothingFolder(category);
  const bool hangsOnly = IsHangableSingleState(category);
  const auto sprite = Resources::TryLoad<Sprite>(folder + (hangsOnly ? clothing.item.hanged : clothing.item.folded));
  if (!sprite) {
    Log::Error("{} == null", hangsOnly ? "hangedSprite" : "folded");
    return nullptr;
  }
  const Vector2 position = ownerPosition + Vector2(Random::Range(-kSpawnSpread, kSpawnSpread), kSpawnHeight);
  const Ref<LevelItem> item = PDUtils::Spawn(clothing.prefab, position)->GetComponent<LevelItem>();
  item->SetSprite(sprite);
  return item;
}

}  // namespace

LevelCharacterClothingMap& GetClothingMap() {
  static PerRun<Shared<LevelCharacterClothingMap>> map;
  if (!map) map = Resources::Load<LevelCharacterClothingMap>(kMapPath);
  return *map.get();
}

std::optional<ClothingPrefab> TryGetClothingPrefab(const std::string& skinName) {
  const std::optional<LevelCharacterClothingMap::Item> item = GetClothingMap().TryGetData(skinName);
  if (!item) {
    Log::Error("No data found! skinName[{}]", skinName);
    return std::nullopt;
  }
  const Ref<PDPrefab> prefab = Templates::Load<PDPrefab>(fmt::format("{}{}", kTemplateFolder, item->prefab));
  return prefab ? std::optional(ClothingPrefab{prefab, *item}) : std::nullopt;
}

Ref<LevelItem> SpawnClothingItem(CategoryType category, const std::string& skinName, Vector2 ownerPosition) {
  const std::optional<ClothingPrefab> clothing = TryGetClothingPrefab(skinName);
  if (!clothing) {
    Log::Error("prefab is null! skinName[{}]", skinName);
    return nullptr;
  }
  if (!clothing->item.isSpecific) return SpawnWithSprite(*clothing, category, ownerPosition);
  const Vector2 position = ownerPosition + clothing->prefab->GetObject().GetLocalPosition();
  return PDUtils::Spawn(clothing->prefab, position)->GetComponent<LevelItem>();
}

std::string GetSkinNameFromSpriteName(std::string_view spriteName) {
  if (spriteName.empty()) {
    Log::Error("spriteName is null or empty!");
    return {};
  }
  for (const std::string_view suffix : {kHangedSuffix, kFoldedSuffix}) {
    if (!spriteName.ends_with(suffix)) continue;
    spriteName = spriteName.substr(0, spriteName.find(suffix));
    break;
  }

  const size_t color = spriteName.find(kColorSuffix, 1);
  std::string name(spriteName.substr(0, color));
  const size_t separator = name.rfind('_');
  if (separator == name.npos) {
    Log::Error("Bad index[-1]");
    return {};
  }
  name[separator] = '/';
  if (color != name.npos) name += kColorSuffix;
  return name;
}

}  // namespace game::LevelClothingUtils
