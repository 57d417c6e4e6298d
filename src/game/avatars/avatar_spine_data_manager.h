#pragma once

#include "game/avatars/avatar_spine_data.h"

/// The store of every avatar's record, in the stored settings. An id says whose it is: the player's own come first,
/// then the premade characters. Higher ids are for figures that no list shows, such as mannequins.
namespace game::AvatarSpineDataManager {

inline constexpr int kFirstPremadeID = 100000;
inline constexpr int kLastPremadeID = 199999;

constexpr bool IsMakerID(int id) { return id < kFirstPremadeID; }
constexpr bool IsPremadeID(int id) { return id >= kFirstPremadeID && id <= kLastPremadeID; }

/// Once a run. Stores the premade characters that are missing; after an update the others get their new options, and
/// keep their looks.
void Init();

/// Null when there is none.
Shared<const AvatarSpineData> TryLoadAvatarSpineData(int id);
void SaveCharacter(AvatarSpineData data);
void SaveCharacter(int id, std::vector<SkinData> skinsData, CharacterSizeType sizeType, AvatarSpineConfig config);
void DeleteCharacter(int id);
/// The avatar's own skins that its makeup covers, such as the mouth under lipstick. None by default.
std::vector<SkinData> LoadSkinsUnderMakeup(int id);
/// None forgets them.
void SaveSkinsUnderMakeup(int id, std::vector<SkinData> skinsData);

/// These are in ascending order, and give none when no avatar at all is stored.
std::optional<std::vector<int>> TryLoadIDList(bool excludeSpecial = true);
std::optional<std::vector<int>> TryLoadMakerOnlyIDList();
std::optional<std::vector<int>> TryLoadPremadeOnlyIDList();
int GetNewMakerID();

/// These two are false when no avatar at all is stored. The premade characters come back as they were shipped.
bool DeleteAllMakerData();
bool DeleteAllPremadeData();

/// Does nothing for an id that is no premade character's.
void ResetPremadeCharacter(int id);
/// Sends a character back to the level that placed it, unless it is in the phone.
void FixCharacterLocationForMigrate(const AvatarSpineData& data);
/// These two give what was shipped, or null.
Shared<const AvatarSpineData> TryLoadPremadeCharacterFromResources(int id);
Shared<const PremadeAvatarSpineDataList> TryLoadPremadeListFromResources();

/// The avatar maker does not offer it, so once it is taken off the game has to bring it back.
bool IsMakerExcludedSkin(std::string_view skinName);
/// Those that a premade character was shipped in. None when there are none.
std::optional<OrderedSet<std::string>> TryGetMakerExcludedSkinsForCharacter(int id);
void AddSkinToMakerExcludedRestoreListIfNeeded(std::string_view skinName);
/// Whoever restores a skin takes its name out of this set, and then saves the set.
OrderedSet<std::string>& GetMakerExcludedSkinNamesToRestore();
void SaveMakerExcludedRestoreListCurrentState();
void DeleteMakerExcludedRestoreList();

}  // namespace game::AvatarSpineDataManager
