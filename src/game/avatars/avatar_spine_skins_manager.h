#pragma once

#include "game/avatars/avatar_spine_data.h"
#include "game/avatars/avatar_spine_materials_manager.h"

namespace game {

/// Dresses one avatar, a skin to a category, and loads and saves its record. Skins that the rig lacks are ignored.
class AvatarSpineSkinsManager : public AvatarSpineMaterialsManager {
  ENGINE_TYPE(AvatarSpineSkinsManager);

 public:
  using SkinNames = OrderedMap<CategoryType, std::string>;
  using AvatarSpineMaterialsManager::IsColorable;

  /// Eyes are two skins. The one with this ending holds the irises, and takes the colours.
  static constexpr std::string_view kPupilSuffix = "-p";

  /// What a new avatar wears.
  static const SkinNames& GetDefaultSkinNamesByCategoryType();

  /// Dresses it as that avatar, over whatever it wears: to reuse the object, call `RemoveAllSkins` first.
  void Init(int characterID);
  void SaveData();

  /// Takes off whatever is in its way. Whoever loses a one-piece to a shirt or a bottom gets the other half too.
  void AddSkin(CategoryType category, std::string skinName, bool addRemovedSkinToPremadeRestoreListIfNeeded = false);
  /// With the chain event, a one-piece leaves a default shirt behind, or a default bottom under a shirt.
  void RemoveSkin(CategoryType category, bool initiateChainEvent = false,
                  bool addSkinToPremadeRestoreListIfNeeded = false);
  void RemoveAllSkins();
  /// Puts on each skin of the record in its colours, over whatever it wears.
  void AddSavedSkins(const AvatarSpineData& data);

  /// Makeup goes on over the avatar's own skin of its category, which is kept with the record until it is wiped off.
  /// Any other change to that category forgets the covered skin.
  void PutOnMakeup(CategoryType category, std::string skinName, Color color);
  /// Gives back the skin that makeup covered. False when there was none.
  bool TryRestoreSkinUnderMakeup(CategoryType category);

  const SkinNames& GetSkinNameByCategoryType() const { return _skinNameByCategoryType; }
  std::optional<std::string> TryGetSkinName(CategoryType category) const;
  bool IsCategoryTypeActive(CategoryType category) const { return _skinNameByCategoryType.Contains(category); }
  bool IsSkinActive(CategoryType category, std::string_view skinName) const;

  bool IsColorable(CategoryType category) const;
  void ColorSkin(CategoryType category, Color colorA, Color colorB);
  /// The category's remembered colours, or else those of the skin that it wears.
  std::optional<SkinColors> TryGetSkinColor(CategoryType category) const;
  void SkinSetTransparent(CategoryType category, bool value);

  /// Saved with the record. Scaling the object by `GetScaleFactor` is up to its owner.
  CharacterSizeType GetSizeType() const { return _sizeType; }
  void SetSizeType(CharacterSizeType sizeType) { _sizeType = sizeType; }

 protected:
  /// From its record, or as a new avatar when there is none.
  virtual void SetInitialSkins();
  int GetCharacterID() const { return _characterID; }

 private:
  void AddDefaultSkin(CategoryType category);
  void RemoveRivalsOf(CategoryType category, bool addToRestoreList);
  Shared<const Skin> FindWornSkin(CategoryType category) const;
  /// The worn skin that takes the category's colours.
  Shared<const Skin> FindColoredSkin(CategoryType category) const;

  SkinNames _skinNameByCategoryType;
  OrderedMap<CategoryType, SkinData> _skinsUnderMakeup;
  int _characterID = 0;
  AvatarSpineConfig _config;
  CharacterSizeType _sizeType = CharacterSizeType::None;
};

}  // namespace game
