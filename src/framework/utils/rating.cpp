#include "framework/utils/rating.h"

#include "cloud/client/mivo_game_mode_manager.h"
#include "engine/device/device.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/store_links.h"
#include "framework/utils/stored_data.h"
#include "framework/windows/rate_us.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

void OpenRatingWindow(const Callback<bool>& onFinish) {
  const Ref<Window> window = RateUs::OpenWindow();
  if (const Ref<RateUs> rateUs = window.As<RateUs>()) return rateUs->OnButtonClick.Add(rateUs, onFinish);
  Utils::SystemLogError("window is not of type RateUs!");
  if (window) window->CloseWindow();
  onFinish(false);
}

/// The page of this game in the catalogue's store entries.
void OpenOwnStorePage() {
  const Shared<LibraryGame> game =
      LibraryDataManager::Instance ? LibraryDataManager::Instance->GetCurrentGame() : nullptr;
  if (!game) return Utils::SystemLogError("game is null!");
  const StoreLink link = Utils::GetAndroidStoreUrl(game->GetAndroidListings());
  Utils::OpenSpecialUrlAndroid(link.url, link.package, link.urlFallback);
}

void OnReviewEnded(StoreReview result) {
  if (result == StoreReview::Shown) return;
  Utils::SystemLog(ToString(result));
  OpenOwnStorePage();
}

}  // namespace

void Utils::RateApp(bool withParentalGate, Callback<bool> onFinish) {
  // Under store review the store's own sheet is shown, not a window that asks first.
  const bool isInReview = MivoGameModeManager::Instance && MivoGameModeManager::Instance->IsGameInReview;
  const auto rate = [isInReview, onFinish] {
    if (!isInReview) return OpenRatingWindow(onFinish);
    RateAppDirect();
    onFinish(true);
  };
  if (!withParentalGate) return rate();
  WindowManager::instance->OpenPerentalControlWithAction({TheRun(), rate}, {TheRun(), [onFinish] { onFinish(false); }},
                                                         false, "RateApp");
}

void Utils::RateAppDirect() {
  if (SettingsManager::MainSettings().androidStore != GameSettings::AndroidStoreType::GooglePlay) {
    return OpenOwnStorePage();
  }
  Device::Current().RequestStoreReview({TheRun(), &OnReviewEnded});
}

bool Utils::ShouldRateUsButtonBeVisible() { return StoredSettings::GetInt(HIDE_RATE_US_FOREVER_KEY) != 1; }

void Utils::OnGamePlaySessionEnded() { IncrementStoredSettingInt("mivocore_finish_game"); }

}  // namespace mivo
