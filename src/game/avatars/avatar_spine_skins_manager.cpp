/*
 * Keeps a map from category to worn skin name, and turns each change into skins added to or taken
 * from the base class's composite. Init dresses the avatar from its record or the defaults,
 * AddSkin clears sisters and rivals before it colours the newcomer, and SaveData writes the result
 * under the id that Init was given. RemoveSkin can call AddSkin again when a one-piece goes, so
 * the map has to be right at each step. A second map holds what makeup covers; AddSkin drops its
 * category's entry, so code that keeps one writes it afterwards.
 */
#include "game/avatars/avatar_spine_skins_manager.h"

#include "engine/skeleton/skin.h"
#include "game/avatars/avatar_spine_data_manager.h"

namespace game {
namespace {

std::vector<CategoryType> GroupOf(CategoryType member) { return GetSisterCategories(member, false); }

/// Its colours are saved although its skin is not one that the player colours.
bool IsBodyCategory(CategoryType category) {
  using enum CategoryType;
  return Contains(std::array{Skin, Body_Shadow, Ear_Shadow, Misc}, category);
}

}  // namespace

REGISTER_COMPONENT(AvatarSpineSkinsManager, AvatarSpineMaterialsManager);

const AvatarSpineSkinsManager::SkinNames& AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType() {
  static const SkinNames kDefaults{
      {CategoryType::Skin, "Body_Whites/Body_Whites"},
      {CategoryType::Body_Shadow, "Body_Shad/Body_Shad"},
      {CategoryType::Ear_Shadow, "Ear_Shad/Ear_Shad"},
      {CategoryType::Misc, "Body_Other/Body_Other"},
      {CategoryType::Shirt_Casual, "Shirt_Casual/1"},
      {CategoryType::Bottom_Casual, "Bottom_Casual/1"},
      {CategoryType::Eyes, "Eyes/1_Color"},
      {CategoryType::Mouth, "Mouth/1"},
      {CategoryType::Hair_Front, "Hair_Front/1_Color"},
      {CategoryType::Hair_Back, "Hair_Back/1_Color"},
      {CategoryType::Legs_Socks, "Legs_Socks/2"},
      {CategoryType::Legs_Shoes, "Legs_Shoes/2"},
  };
  return kDefaults;
}

void AvatarSpineSkinsManager::Init(int characterID) {
  _characterID = characterID;
  SetInitialSkins();
}

void AvatarSpineSkinsManager::SaveData() {
  std::vector<SkinData> skins;
  for (const auto& [category, name] : _skinNameByCategoryType) {
    const bool hasColors = IsBodyCategory(category) || IsColorable(name);
    // AddSkin admits only names that the rig has, so a worn category yields at least its skin's
    // own colours and value() has something to return. Other skins are saved as plain white.
    const SkinColors colors = hasColors ? TryGetSkinColor(category).value() : SkinColors{};
    skins.push_back({category, name, colors.a, colors.b});
  }
  std::vector<SkinData> underMakeup;
  for (const auto& [category, skin] : _skinsUnderMakeup) underMakeup.push_back(skin);
  // First, so that a record with makeup never lacks what it covers.
  AvatarSpineDataManager::SaveSkinsUnderMakeup(_characterID, std::move(underMakeup));
  AvatarSpineDataManager::SaveCharacter(_characterID, std::move(skins), _sizeType, _config);
}

void AvatarSpineSkinsManager::AddSkin(CategoryType category, std::string skinName,
                                      bool addRemovedSkinToPremadeRestoreListIfNeeded) {
  const Shared<const Skin> skin = TryGetSkin(skinName);
  // Putting on the skin that is already worn stops here, before the covered skin is forgotten, so
  // it changes neither the colours nor the makeup state.
  if (!skin || IsSkinActive(category, skinName)) return;
  _skinsUnderMakeup.Remove(category);

  // Read before anything is taken off, because with nothing remembered the colours come from the
  // skin still worn. They pass on only to a colourable skin: hair remembered as red stays red on
  // "Hair_Front/1_Color", while a name without "_Color" gets the defaults. Plain opaque white
  // counts as never coloured.
  SkinColors colors = TryGetSkinColor(category).value_or(SkinColors{});
  if (!IsColorable(skinName) || colors == SkinColors{}) colors = AvatarSpineDefaultColors::GetDefaultColors(category);

  for (const CategoryType sister : GetSisterCategories(category, true)) {
    RemoveSkin(sister, false, addRemovedSkinToPremadeRestoreListIfNeeded);
  }
  RemoveSkin(category, false, addRemovedSkinToPremadeRestoreListIfNeeded);
  // Noted before the rivals go, so that a one-piece can tell which half is missing.
  _skinNameByCategoryType[category] = std::move(skinName);
  RemoveRivalsOf(category, addRemovedSkinToPremadeRestoreListIfNeeded);

  const MaterialConfig config = GetMaterialConfig(category);
  AddSkinImplement(*skin, config.isGradient, config.colorType);
  const Shared<const Skin> colored = FindColoredSkin(category);
  // Eyes end here when the rig has no matching pupil skin: they are worn, but take no colour.
  if (!colored) return;
  if (colored != skin) AddSkinImplement(*colored, config.isGradient, config.colorType);
  ColorSkinInternal(category, *colored, colors);
}

void AvatarSpineSkinsManager::RemoveSkin(CategoryType category, bool initiateChainEvent,
                                         bool addSkinToPremadeRestoreListIfNeeded) {
  const Shared<const Skin> skin = FindWornSkin(category);
  if (!skin) return;
  RemoveSkinImplement(*skin);
  // Looked up while the name is still in the map, because FindColoredSkin starts from it.
  if (const auto colored = FindColoredSkin(category); colored && colored != skin) RemoveSkinImplement(*colored);
  // Has to come before the chain event. AddDefaultSkin gets back to RemoveSkin through
  // RemoveRivalsOf, and would find the one-piece again if it were still listed.
  _skinNameByCategoryType.Remove(category);

  if (initiateChainEvent && GetParentCategory(category) == CategoryType::Onepiece) {
    // When a shirt pushes out a one-piece, AddSkin has already listed the shirt, so
    // "Bottom_Casual/1" fills the gap. When a bottom does, no shirt is found and "Shirt_Casual/1"
    // goes on.
    const bool hasShirt = std::ranges::any_of(GroupOf(CategoryType::Shirt_Casual),
                                              [this](CategoryType shirt) { return IsCategoryTypeActive(shirt); });
    AddDefaultSkin(hasShirt ? CategoryType::Bottom_Casual : CategoryType::Shirt_Casual);
  }
  if (addSkinToPremadeRestoreListIfNeeded) {
    AvatarSpineDataManager::AddSkinToMakerExcludedRestoreListIfNeeded(skin->GetName());
  }
}

void AvatarSpineSkinsManager::RemoveAllSkins() {
  // Walks a copy, because RemoveSkin erases from the map. No chain event is asked for, so a
  // one-piece leaves no default clothes behind.
  for (const auto& [category, name] : SkinNames(_skinNameByCategoryType)) RemoveSkin(category);
  _skinsUnderMakeup.clear();
}

void AvatarSpineSkinsManager::PutOnMakeup(CategoryType category, std::string skinName, Color color) {
  if (!TryGetSkin(skinName)) return;
  // A second coat still covers what the first one covered, if only a bare face: an empty name.
  SkinData own{category, {}, {}, {}};
  if (const SkinData* covered = _skinsUnderMakeup.Find(category)) {
    own = *covered;
  } else if (const std::optional<std::string> worn = TryGetSkinName(category)) {
    const SkinColors colors = IsColorable(*worn) ? TryGetSkinColor(category).value_or(SkinColors{}) : SkinColors{};
    own = SkinData{category, *worn, colors.a, colors.b};
  }
  AddSkin(category, std::move(skinName));
  ColorSkin(category, color, color);
  // Stored last, since AddSkin has just dropped the entry. With "Mouth/1" under a first lipstick,
  // a second one copies that entry before AddSkin and puts it back here, so wiping still returns
  // "Mouth/1" and not the first lipstick.
  _skinsUnderMakeup[category] = std::move(own);
}

bool AvatarSpineSkinsManager::TryRestoreSkinUnderMakeup(CategoryType category) {
  const SkinData* covered = _skinsUnderMakeup.Find(category);
  if (!covered) return false;
  // Copied because the pointer leads into the map entry that the next line removes.
  const SkinData own = *covered;
  _skinsUnderMakeup.Remove(category);
  // The entry is gone by now although the answer is false, and the makeup is still worn: taking it
  // off is left to the caller.
  if (own.SkinName.empty() || !TryGetSkin(own.SkinName)) return false;
  AddSkin(category, own.SkinName);
  // Other skins were noted with plain white, which would paint over the default colours that
  // AddSkin has just given them.
  if (IsColorable(own.SkinName)) ColorSkin(category, own.ColorA, own.ColorB);
  return true;
}

std::optional<std::string> AvatarSpineSkinsManager::TryGetSkinName(CategoryType category) const {
  const std::string* name = _skinNameByCategoryType.Find(category);
  return name ? std::optional(*name) : std::nullopt;
}

bool AvatarSpineSkinsManager::IsSkinActive(CategoryType category, std::string_view skinName) const {
  // A category that wears nothing matches no name, not even an empty one.
  return TryGetSkinName(category) == skinName;
}

bool AvatarSpineSkinsManager::IsColorable(CategoryType category) const {
  return IsColorable(_skinNameByCategoryType.GetOr(category));
}

void AvatarSpineSkinsManager::ColorSkin(CategoryType category, Color colorA, Color colorB) {
  if (const Shared<const Skin> skin = FindColoredSkin(category)) ColorSkinInternal(category, *skin, {colorA, colorB});
}

std::optional<SkinColors> AvatarSpineSkinsManager::TryGetSkinColor(CategoryType category) const {
  if (const std::optional<SkinColors> remembered = TryGetCategoryTypeColor(category)) return remembered;
  Shared<const Skin> skin = FindColoredSkin(category);
  // Reached by eyes without a pupil skin, which then answer with the colours of the eye skin
  // itself.
  if (!skin) skin = FindWornSkin(category);
  return skin ? std::optional(GetSkinColorInternal(category, *skin)) : std::nullopt;
}

void AvatarSpineSkinsManager::SkinSetTransparent(CategoryType category, bool value) {
  const Shared<const Skin> skin = FindColoredSkin(category);
  if (!skin) return;
  // What is remembered may be an earlier garment's colour, which must not dye one that has its own.
  const SkinColors colors =
      IsColorable(category) ? TryGetSkinColor(category).value() : GetSkinColorInternal(category, *skin);
  // Only the alpha is replaced, so the hue survives hiding and is there again when this is called
  // with false.
  const float alpha = value ? 0 : 1;
  ColorSkinInternal(category, *skin, {colors.a.WithAlpha(alpha), colors.b.WithAlpha(alpha)});
}

void AvatarSpineSkinsManager::SetInitialSkins() {
  if (const Shared<const AvatarSpineData> data = AvatarSpineDataManager::TryLoadAvatarSpineData(_characterID)) {
    AddSavedSkins(*data);
    // Loaded after the skins are on, because each AddSkin forgets what its category covers and
    // would wipe these entries.
    for (SkinData& own : AvatarSpineDataManager::LoadSkinsUnderMakeup(_characterID)) {
      _skinsUnderMakeup[own.CategoryType] = std::move(own);
    }
    _config = data->Config;
    _sizeType = data->SizeType;
    return;
  }
  for (const auto& [category, name] : GetDefaultSkinNamesByCategoryType()) AddSkin(category, name);
  _config = {.isDisplayInPhone = true};
  _sizeType = CharacterSizeType::Big;
}

void AvatarSpineSkinsManager::AddSavedSkins(const AvatarSpineData& data) {
  for (const SkinData& skin : data.SkinsData) {
    AddSkin(skin.CategoryType, skin.SkinName);
    // Follows AddSkin, which has picked remembered or default colours by itself; the record's
    // colours have to win.
    ColorSkin(skin.CategoryType, skin.ColorA, skin.ColorB);
  }
}

void AvatarSpineSkinsManager::AddDefaultSkin(CategoryType category) {
  // The category has to be in the table of defaults, as the two that the chain event uses are.
  AddSkin(category, GetDefaultSkinNamesByCategoryType().At(category));
}

void AvatarSpineSkinsManager::RemoveRivalsOf(CategoryType category, bool addToRestoreList) {
  using enum CategoryType;
  const auto removeGroup = [&](CategoryType member, bool chain) {
    for (const CategoryType rival : GroupOf(member)) RemoveSkin(rival, chain, addToRestoreList);
  };
  const CategoryType parent = GetParentCategory(category);
  // Only this direction chains. A shirt or bottom replaces half of a one-piece, so the other half
  // must be filled, whereas a one-piece covers both halves and nothing is owed for the clothes it
  // removes.
  if (parent == Shirt || parent == Bottom) removeGroup(Onepiece_Casual, true);
  if (parent == Onepiece) {
    removeGroup(Shirt_Casual, false);
    removeGroup(Bottom_Casual, false);
  }
}

Shared<const Skin> AvatarSpineSkinsManager::FindWornSkin(CategoryType category) const {
  const std::string* name = _skinNameByCategoryType.Find(category);
  return name ? TryGetSkin(*name) : nullptr;
}

Shared<const Skin> AvatarSpineSkinsManager::FindColoredSkin(CategoryType category) const {
  Shared<const Skin> worn = FindWornSkin(category);
  if (!worn || category != CategoryType::Eyes) return worn;
  // "Eyes/1_Color" leads to "Eyes/1_Color-p". The longer name still contains "_Color", so
  // ColorSkinInternal remembers the iris colours.
  return TryGetSkin(worn->GetName() + std::string(kPupilSuffix));
}

}  // namespace game
