#pragma once

#include "framework/mivo.h"

namespace mivo {

/// How one store knows a game.
struct StoreListing {
  std::string bundleId = {};
  /// AppGallery's own number for it.
  std::string storeId = {};
  /// Its web page, if it has one of its own.
  std::string storeUrl = {};
};

/// A game in the three Android stores.
struct AndroidListings {
  int gameId = 0;
  StoreListing googlePlay = {};
  StoreListing amazon = {};
  StoreListing appGallery = {};
};

/// The way to a game's page: a link for the store's app, and a web page for when that app is missing.
struct StoreLink {
  std::string url;
  std::string urlFallback;
  std::string package;
};

namespace Utils {

/// In the store that this build is published in.
StoreLink GetAndroidStoreUrl(const AndroidListings& game);
/// Opens the link in that app, else the fallback address, else runs the action. Only web, mail and store addresses
/// open.
void OpenSpecialUrlAndroid(std::string_view url, std::string_view package, std::string_view fallbackUrl,
                           const Callback<>& fallbackAction = {});
/// How many games the library offers, for a text: the count up to 50, above it rounded down to tens, with "+" in
/// front if asked.
std::string GetGamesAmountToView(bool addPlusIfNeeded);
/// False for a blank one; nothing else is tested.
bool AssertIsValidUrl(std::string_view url, bool logErrorIfNotValid);

}  // namespace Utils

}  // namespace mivo
