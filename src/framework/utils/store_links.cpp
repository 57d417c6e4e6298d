#include "framework/utils/store_links.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/address.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

/// A store that finds a game by its package alone. Each address lacks only that.
struct PackageStore {
  std::string_view appLink;
  std::string_view webPage;
  std::string_view package;
};

constexpr PackageStore kGooglePlay{
    "market://details?id=", "https://play.google.com/store/apps/details?id=", "com.android.vending"};
constexpr PackageStore kAmazon{
    "amzn://apps/android?p=", "https://www.amazon.com/gp/mas/dl/android?p=", "com.amazon.venezia"};

StoreLink LinkTo(const PackageStore& store, const StoreListing& listing, int gameId) {
  if (listing.bundleId.empty()) Utils::SystemLogError(fmt::format("bundleId is null or empty for gameId[{}]", gameId));
  const std::string id = EscapeForAddress(listing.bundleId);
  return {std::string(store.appLink) + id,
          Trim(listing.storeUrl).empty() ? std::string(store.webPage) + id : listing.storeUrl,
          std::string(store.package)};
}

StoreLink LinkToAppGallery(const StoreListing& listing, int gameId) {
  if (listing.bundleId.empty() && listing.storeId.empty()) {
    Utils::SystemLogError(fmt::format("bundleId and storeId are null or empty for gameId[{}]", gameId));
  }
  return {"appmarket://details?id=" + EscapeForAddress(listing.bundleId),
          "https://appgallery.huawei.com/app/C" + EscapeForAddress(listing.storeId), "com.huawei.appmarket"};
}

}  // namespace

StoreLink Utils::GetAndroidStoreUrl(const AndroidListings& game) {
  using enum GameSettings::AndroidStoreType;
  switch (SettingsManager::MainSettings().androidStore) {
    case AmazonAppStore: return LinkTo(kAmazon, game.amazon, game.gameId);
    case HUAWEIAppGallery: return LinkToAppGallery(game.appGallery, game.gameId);
    default: return LinkTo(kGooglePlay, game.googlePlay, game.gameId);
  }
}

void Utils::OpenSpecialUrlAndroid(std::string_view url, std::string_view package, std::string_view fallbackUrl,
                                  const Callback<>& fallbackAction) {
  if (url.empty() && fallbackUrl.empty()) return SystemLogError("url and fallbackUrl are null or empty!");
  Device& device = Device::Current();
  if (Device::MayOpen(url) && device.OpenLinkInApp(url, package)) return;
  if (fallbackUrl.empty()) return fallbackAction();
  device.OpenAddress(fallbackUrl);
}

bool Utils::AssertIsValidUrl(std::string_view url, bool logErrorIfNotValid) {
  const bool isValid = !Trim(url).empty();
  if (!isValid && logErrorIfNotValid) SystemLogError("Url Is Null Or White Space!");
  return isValid;
}

std::string Utils::GetGamesAmountToView(bool addPlusIfNeeded) {
  constexpr size_t kExactUpTo = 50;
  const std::string_view plus = addPlusIfNeeded ? "+" : "";
  const LibraryDataManager* library = LibraryDataManager::Instance.Get();
  if (!library) SystemLogError("LibraryDataManager.Instance is null!");
  if (library && !library->CurrentLibraryData) SystemLogError("LibraryDataManager.Instance.CurrentData is null!");
  if (!library || !library->CurrentLibraryData) return fmt::format("{}{}", plus, kExactUpTo);
  const size_t count = library->CurrentLibraryData->games.size();
  if (count <= kExactUpTo) return std::to_string(count);
  return fmt::format("{}{}", plus, count / 10 * 10);
}

}  // namespace mivo
