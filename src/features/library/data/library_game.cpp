/*
 * Answers questions about one catalogue entry: how it stands in the store this build uses, which
 * picture suits a way of drawing it, and which content item has a given id. Questions about the
 * current store go through GetStoreInfo, which picks one entry of `platforms`; the getters built
 * on it turn a missing entry into an empty string, false or -1. Pictures of the game and of its
 * content share PictureFor, so both follow the same choice. The methods leave the game unchanged,
 * and the pointers they return refer to data it holds.
 */
#include "features/library/data/library_game.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/game_settings.h"
#include "framework/app/ios_bridges.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/store_links.h"

namespace mivo {

namespace {

using AppearanceType = LibraryGame::AppearanceType;

StoreListing ListingOf(const LibraryGame::Platforms::StoreInfo* entry) {
  if (!entry) return {};
  return {.bundleId = entry->bundleId, .storeId = entry->storeId, .storeUrl = entry->storeUrl};
}

/// The picture of an item of that appearance, or none for an appearance that has no picture.
std::optional<std::string> PictureFor(AppearanceType type, const std::string& regular, const std::string& round,
                                      const std::string& cover) {
  // There is no default case: a value outside the enumerators falls past the switch to the empty
  // optional. Callers can so tell an unknown appearance from a known one whose address is empty.
  switch (type) {
    case AppearanceType::Round:
    case AppearanceType::RoundBig: return round;
    case AppearanceType::CoverPhoto:
    case AppearanceType::CoverPhotoBig: return cover;
    case AppearanceType::Regular:
    case AppearanceType::Numbered:
    case AppearanceType::RegularBig:
    case AppearanceType::NumberedBig: return regular;
  }
  return std::nullopt;
}

}  // namespace

// Null has three causes: the game has no platforms, it has no entry for this store, or the Android
// setting matches no case. Just the last is logged here. The setting is read only off iOS.
const LibraryGame::Platforms::StoreInfo* LibraryGame::GetStoreInfo() const {
  if (!platforms) return nullptr;
  if (Utils::IsIOS()) return platforms->ios.get();
  const GameSettings::AndroidStoreType store = SettingsManager::MainSettings().androidStore;
  switch (store) {
    case GameSettings::AndroidStoreType::GooglePlay: return platforms->googlePlay.get();
    case GameSettings::AndroidStoreType::AmazonAppStore: return platforms->amazon.get();
    case GameSettings::AndroidStoreType::HUAWEIAppGallery: return platforms->appGallery.get();
  }
  Utils::LogNoCaseFound("storeType", store);
  return nullptr;
}

std::string LibraryGame::GetBundleId() const {
  const Platforms::StoreInfo* entry = GetStoreInfo();
  return entry ? entry->bundleId : "";
}

std::string LibraryGame::GetStoreUrl() const {
  const Platforms::StoreInfo* entry = GetStoreInfo();
  return entry ? entry->storeUrl : "";
}

bool LibraryGame::IsComingSoon() const {
  const Platforms::StoreInfo* entry = GetStoreInfo();
  return entry && entry->isComingSoon;
}

// Both failures are logged, so asking for the number of a game without one leaves an error in the
// log. For example, "1234" gives 1234, while "" and "abc" give -1.
int LibraryGame::GetStoreID() const {
  const Platforms::StoreInfo* entry = GetStoreInfo();
  const std::string text = entry ? entry->storeId : "";
  if (text.empty()) {
    Utils::SystemLogError("storeIdString is null or empty!");
    return -1;
  }
  const std::optional<int> number = ParseInt(text);
  if (!number) {
    Utils::SystemLogError(fmt::format("Failed to parst to int! storeIdString[{}]", text));
    return -1;
  }
  return *number;
}

// Tries the native store view first, if the catalogue wants it, and then the plain address. A
// store number of -1 is not final, as the address still gets its turn. True means that a request
// was handed on, not that a page was seen to open.
bool LibraryGame::OpenBundleAppStore() const {
  if (!IsGameBundle()) return false;
  const LibraryDataManager* manager = LibraryDataManager::Instance.Get();
  const LibraryData* catalogue = manager ? manager->CurrentLibraryData.get() : nullptr;
  if (catalogue && catalogue->ShouldUseNativeAppstore()) {
    if (const int storeId = GetStoreID(); storeId != -1) {
      NativeAppstore::OpenAppInStore(std::to_string(storeId));
      return true;
    }
  }
  const std::string url = GetStoreUrl();
  if (url.empty()) {
    Utils::SystemLogError("storeUrl is null or empty!");
    return false;
  }
  Device::Current().OpenAddress(url);
  return true;
}

// Fills in the entries of all the Android stores, whichever one this build uses. Without platforms
// just the game's id is set.
AndroidListings LibraryGame::GetAndroidListings() const {
  AndroidListings listings{.gameId = id};
  if (!platforms) return listings;
  listings.googlePlay = ListingOf(platforms->googlePlay.get());
  listings.amazon = ListingOf(platforms->amazon.get());
  listings.appGallery = ListingOf(platforms->appGallery.get());
  return listings;
}

std::string LibraryGame::GetScrollItemTextureUrl(AppearanceType appearanceType) const {
  const std::optional<std::string> url = PictureFor(appearanceType, regularUrl, roundUrl, coverPhotoUrl);
  if (!url) {
    Utils::SystemLogError(fmt::format("No case found for appearanceType[{}] gameId[{}]", appearanceType, id));
    return "";
  }
  // An empty address is logged but returned all the same, so callers get an empty string here as
  // well as for an unknown appearance.
  if (url->empty()) {
    Utils::SystemLogError(
        fmt::format("textureUrl is null or empty for appearanceType[{}] gameId[{}]", appearanceType, id));
  }
  return *url;
}

std::string LibraryGame::GetContentScrollItemTextureUrl(AppearanceType appearanceType, const Content& item) const {
  const std::optional<std::string> url = PictureFor(appearanceType, item.regularUrl, item.roundUrl, item.coverPhotoUrl);
  if (!url) {
    Utils::SystemLogError(fmt::format("No case found found for appearanceType[{}] gameId[{}] contentId[{}]",
                                      appearanceType, id, item.id));
    return "";
  }
  if (url->empty()) {
    Utils::SystemLogError(fmt::format("textureUrl is null or empty for appearanceType[{}] gameId[{}] contentId[{}]",
                                      appearanceType, id, item.id));
  }
  return *url;
}

// Searches in list order, so the first of several items with the same id wins. The pointer leads
// into `content` and must not be kept past a change to that vector.
const LibraryGame::Content* LibraryGame::GetConent(int contentId) const {
  const auto found = std::ranges::find(content, contentId, &Content::id);
  return found == content.end() ? nullptr : &*found;
}

}  // namespace mivo
