#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Who the app is, in the stores and in the maker's catalogue.
class GameSettings : public DataAsset {
  ENGINE_TYPE(GameSettings);

 public:
  ENGINE_NESTED_ENUM(AndroidStoreType, GooglePlay = 1, AmazonAppStore, HUAWEIAppGallery);

  struct IOSAlternativeIconsFolders {
    std::vector<std::string> elements;

    ENGINE_RECORD(IOSAlternativeIconsFolders, elements);
  };

  std::string iconsPathRelativeToAssetsFolder;
  bool useIOSAlternativeIcons = false;
  IOSAlternativeIconsFolders iconsFolders;
  AndroidStoreType androidStore = AndroidStoreType::GooglePlay;
  int gameId = 0;
  std::string schemeUrl;
  std::string productName;
  std::string companyName;
  std::string version;
  /// The build number. Saved data is compared with it to tell that the app was upgraded.
  int bundleVersionCode = 0;
  std::string androidIdentifier;
  std::string iosIdentifier;
  std::string huaweiStoreId;
};

namespace GameSettingsAndroidStoreTypeExtensionMethods {
constexpr bool IsUDP(GameSettings::AndroidStoreType store) {
  return store == GameSettings::AndroidStoreType::HUAWEIAppGallery;
}
}  // namespace GameSettingsAndroidStoreTypeExtensionMethods

/// What an iOS build tells the store that it is.
ENGINE_ENUM(IOSAppCategory, Business, Developer_Tools, Education, Entertainment, Finance, Games, Action_Games,
            Adventure_Games, Arcade_Games, Board_Games, Card_Games, Casino_Games, Dice_Games, Educational_Games,
            Family_Games, Kids_Games, Music_Games, Puzzle_Games, Racing_Games, Role_Playing_Games, Simulation_Games,
            Sports_Games, Strategy_Games, Trivia_Games, Word_Games, Graphics_Design, Healthcare_Fitness, Lifestyle,
            Medical, Music, News, Photography, Productivity, Reference, Social_Networking, Sports, Travel, Utilities,
            Video, Weather);

namespace IOSAppCategoryExtensionMethods {
/// Such as "public.app-category.kids-games".
std::string Name(IOSAppCategory category);
}  // namespace IOSAppCategoryExtensionMethods

}  // namespace mivo
