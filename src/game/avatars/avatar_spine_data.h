#pragma once

#include "game/avatars/category_type.h"
#include "game/avatars/character_size_type.h"

namespace game {

/// One skin that an avatar wears.
struct SkinData {
  game::CategoryType CategoryType = game::CategoryType::None;
  std::string SkinName;
  /// The only colour of most skins, and the top of a gradient.
  Color ColorA;
  Color ColorB;

  bool operator==(const SkinData&) const = default;
  ENGINE_RECORD(SkinData, CategoryType, SkinName, ColorA, ColorB);
};

/// An avatar's options.
struct AvatarSpineConfig {
  /// It is among the phone's contacts.
  bool isDisplayInPhone = false;

  bool operator==(const AvatarSpineConfig&) const = default;
  ENGINE_RECORD(AvatarSpineConfig, isDisplayInPhone);
};

/// All that is saved of how one avatar looks.
struct AvatarSpineData {
  int ID = 0;
  std::vector<SkinData> SkinsData;
  CharacterSizeType SizeType = CharacterSizeType::None;
  AvatarSpineConfig Config;

  bool operator==(const AvatarSpineData&) const = default;
  ENGINE_RECORD(AvatarSpineData, ID, SkinsData, SizeType, Config);
};

/// The characters that come with the game.
struct PremadeAvatarSpineDataList {
  std::vector<AvatarSpineData> AvatarSpineDatas;

  ENGINE_RECORD(PremadeAvatarSpineDataList, AvatarSpineDatas);
};

}  // namespace game
