#pragma once

#include "cloud/client/app_content_data.h"
#include "framework/mivo.h"

namespace mivo {

struct AndroidListings;

/// What a game trains, as the catalogue numbers it.
ENGINE_ENUM(GameSkillType, None = 0, GrossMotor = 1, FineMotor, Coordination, Exploring, Visual, Creativity,
            Imagination, Emotion, ProblemSolving);

/// One of the maker's games, or a bundle of several sold as one store entry, as the catalogue describes it.
struct LibraryGame {
  /// Ids of plain games lie below 1000001; bundles take 1000001 to 1999999.
  struct IdStart {
    static constexpr int TYPE_RANGE = 1000000;
    static constexpr int GAME = 0;
    static constexpr int GAME_BUNDLE = 1000000;
  };

  /// How a row draws its items.
  ENGINE_NESTED_ENUM(AppearanceType, Regular = 0, Round, Numbered, RegularBig, RoundBig, NumberedBig, CoverPhoto,
                     CoverPhotoBig);

  /// A playable piece inside a game, which the game opens at when handed its target.
  struct Content {
    int id = 0;
    std::string coverPhotoUrl;
    std::string roundUrl;
    std::string regularUrl;
    AppContentData appContentData;

    ENGINE_RECORD(Content, id, coverPhotoUrl, roundUrl, regularUrl, appContentData);
  };

  struct Platforms {
    /// The game in one store.
    struct StoreInfo {
      std::string bundleId;
      bool isComingSoon = false;
      std::string storeUrl;
      /// The store's own number for it, as text.
      std::string storeId;

      ENGINE_RECORD(StoreInfo, bundleId, isComingSoon, storeUrl, storeId);
    };
    struct AppGalleryInfo : StoreInfo {
      ENGINE_DERIVED_RECORD(AppGalleryInfo, StoreInfo);
    };
    struct IOSInfo : StoreInfo {
      /// Opens the app, without "://".
      std::string urlScheme;
      std::string itunesLink;

      ENGINE_DERIVED_RECORD(IOSInfo, StoreInfo, urlScheme, itunesLink);
    };

    Shared<IOSInfo> ios;
    Shared<StoreInfo> googlePlay;
    Shared<StoreInfo> amazon;
    Shared<AppGalleryInfo> appGallery;

    ENGINE_RECORD(Platforms, ios, googlePlay, amazon, appGallery);
  };

  int id = 0;
  std::string displayNameKey;
  std::string coverPhotoUrl;
  std::string roundUrl;
  std::string regularUrl;
  std::string iconUrl;
  std::string videoUrl;
  std::vector<int> skills;
  bool isEditorChoice = false;
  bool isNew = false;
  std::string description;
  std::vector<Content> content;
  /// A bundle's member games.
  std::vector<int> games;
  Shared<Platforms> platforms;

  ENGINE_RECORD(LibraryGame, id, displayNameKey, coverPhotoUrl, roundUrl, regularUrl, iconUrl, videoUrl, skills,
                isEditorChoice, isNew, description, content, games, platforms);

  static bool IsGameBundle(int gameId) {
    return gameId > IdStart::GAME_BUNDLE && gameId < IdStart::GAME_BUNDLE + IdStart::TYPE_RANGE;
  }
  bool IsGameBundle() const { return IsGameBundle(id); }

  /// The entry of the store that this build is published in: the iOS one on iOS. The same object each time, so that
  /// callers may tell entries apart by identity.
  const Platforms::StoreInfo* GetStoreInfo() const;
  std::string GetBundleId() const;
  std::string GetStoreUrl() const;
  bool IsComingSoon() const;
  /// -1 when it has none or it is not a number.
  int GetStoreID() const;
  /// A bundle's store page. False when it is no bundle or has no page.
  bool OpenBundleAppStore() const;
  /// The game as the Android store links know it.
  AndroidListings GetAndroidListings() const;

  std::string GetScrollItemTextureUrl(AppearanceType appearanceType) const;
  std::string GetContentScrollItemTextureUrl(AppearanceType appearanceType, const Content& item) const;
  /// Null when it has no such content.
  const Content* GetConent(int contentId) const;
};

namespace LibraryGameAppearanceTypeExtensionMethods {
constexpr bool IsNumbered(LibraryGame::AppearanceType type) {
  return type == LibraryGame::AppearanceType::Numbered || type == LibraryGame::AppearanceType::NumberedBig;
}
}  // namespace LibraryGameAppearanceTypeExtensionMethods

}  // namespace mivo
