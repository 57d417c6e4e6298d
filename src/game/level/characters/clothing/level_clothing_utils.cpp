/*
 * Makes level items out of skin names, and works skin names out of sprite names. A spawn looks the
 * skin up in the clothing map, loads the template named there, and places it with sprites from the
 * category's folder, or as it is if the entry is specific. Colours come last, from the wearer. A
 * failure along the way is passed up as nullopt or a null item, so callers have to check what they
 * get.
 */
#include "game/level/characters/clothing/level_clothing_utils.h"

#include "engine/render/sprite.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/behaviours/wearables/level_hangable_clothing_item.h"
#include "game/behaviours/wearables/level_hangable_clothing_single_state_item.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/characters/clothing/clothing_type.h"
#include "game/level/level_utils.h"

namespace game::LevelClothingUtils {

namespace {

constexpr std::string_view kMapPath = "Level/LevelCharacterClothingMap";
// Ends with a slash because the template name is appended directly.
constexpr std::string_view kTemplateFolder = "Level/ClothesPrefabs/";
/// A piece appears this high above its wearer's feet, and at most this far to the side.
constexpr float kSpawnHeight = 0.5f;
constexpr float kSpawnSpread = 0.1f;

// The template has to carry a LevelClothingItem. The skin name is stored at once, since it is how
// the item is known later, for example in the log of TakeColors.
Ref<LevelClothingItem> SpawnAt(const ClothingPrefab& clothing, Vector2 position) {
  const auto item = PDUtils::Spawn(clothing.prefab, position)->GetComponent<LevelClothingItem>();
  item->SetSkinName(clothing.item.skin);
  return item;
}

// The template's components decide which sprites are needed: both for a hangable item, the hanged
// one for a single-state item, the folded one for the rest. They are checked before spawning, so a
// missing sprite leaves no unfinished item in the level.
Ref<LevelClothingItem> SpawnWithSprites(const ClothingPrefab& clothing, CategoryType category, Vector2 ownerPosition) {
  const std::string folder = LevelUtils::GetResourcesPathForClothingFolder(category);
  const auto folded = Resources::TryLoad<Sprite>(folder + clothing.item.folded);
  const auto hanged = Resources::TryLoad<Sprite>(folder + clothing.item.hanged);
  // A wearer at (2, 1) gets the item at x between 1.9 and 2.1 and y 1.5.
  const Vector2 position = ownerPosition + Vector2(Random::Range(-kSpawnSpread, kSpawnSpread), kSpawnHeight);

  if (clothing.prefab->GetComponent<LevelHangableClothingItem>()) {
    if (!folded || !hanged) {
      Log::Error("foldedSprite == null || hangedSprite == null");
      return nullptr;
    }
    const auto item = SpawnAt(clothing, position).As<LevelHangableClothingItem>();
    item->SetSprite(folded, hanged);
    return item;
  }

  const bool hangsOnly = clothing.prefab->GetObject().HasComponent<LevelHangableClothingSingleStateItem>();
  // A missing sprite of the other kind does not matter here.
  const Shared<Sprite> sprite = hangsOnly ? hanged : folded;
  if (!sprite) {
    Log::Error("{} == null", hangsOnly ? "hangedSprite" : "folded");
    return nullptr;
  }
  const Ref<LevelClothingItem> item = SpawnAt(clothing, position);
  item->ShowSprite(sprite);
  return item;
}

/// Without the wearer's colours the piece stays as it is drawn: clear ones would make it invisible.
void TakeColors(LevelClothingItem& item, CategoryType category, const AvatarSpineSkinsManager& wearer) {
  // The return ends the method once colours are set, so the log below is reached only without
  // them.
  if (const std::optional<SkinColors> colors = wearer.TryGetSkinColor(category)) return item.SetColors(*colors);
  Log::Error("Failed to get colors skinName[{}]", item.GetSkinName());
}

}  // namespace

LevelCharacterClothingMap& GetClothingMap() {
  // Loaded on the first request and reused by later ones.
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
  // The entry is copied along with the template, as the spawn still needs its sprite names and
  // flags.
  return prefab ? std::optional(ClothingPrefab{prefab, *item}) : std::nullopt;
}

Ref<LevelClothingItem> SpawnClothingItem(CategoryType category, const std::string& skinName, Vector2 ownerPosition,
                                         Ref<AvatarSpineSkinsManager> wearer) {
  const std::optional<ClothingPrefab> clothing = TryGetClothingPrefab(skinName);
  if (!clothing) {
    Log::Error("prefab is null! skinName[{}]", skinName);
    return nullptr;
  }
  const Ref<LevelClothingItem> item =
      clothing->item.isSpecific ? SpawnAt(*clothing, ownerPosition + clothing->prefab->GetObject().GetLocalPosition())
                                : SpawnWithSprites(*clothing, category, ownerPosition);
  if (item && wearer && clothing->item.isColorable) TakeColors(*item, category, *wearer);
  return item;
}

// Undoes the sprite naming in three steps: cut the state suffix, set the colour suffix aside, and
// turn the last remaining underscore into the slash between folder and skin. "Hat__Hanged" leaves
// "Hat", which has no underscore, and so gives an empty name.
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

  // Searching from 1 keeps at least one character in front of the colour suffix.
  const size_t color = spriteName.find(LevelClothingItem::COLOR_SUFFIX, 1);
  std::string name(spriteName.substr(0, color));
  // The colour suffix must be off by now. Otherwise "Shirt_Casual_3_Color" would split before
  // "Color" and not before "3".
  const size_t separator = name.rfind('_');
  if (separator == name.npos) {
    Log::Error("Bad index[-1]");
    return {};
  }
  name[separator] = '/';
  if (color != name.npos) name += LevelClothingItem::COLOR_SUFFIX;
  return name;
}

}  // namespace game::LevelClothingUtils
