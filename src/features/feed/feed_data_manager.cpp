/*
 * Keeps one feed in memory and brings it up to date from the stored copy and the server. Init
 * loads the stored copy first and then starts a download; later requests come through
 * GetNewDataFromServer, which decides whether one may start. DownloadDataFromServerIfNeeded holds
 * the busy flag around the whole exchange, while DownloadJson sends the request and OnResponse
 * merges or replaces the feed. Views poll the busy flag and then read CurrentFeedData.
 */
#include "features/feed/feed_data_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "features/feed/feed_response.h"
#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

/// The group under which the collector keeps the feed's pictures.
constexpr std::string_view REQUIRED_TEXTURES_KEY = "Feed";

// Stored keys differ by environment, so each access to the stored settings here goes through this.
std::string Key(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

int BuildNumber() { return SettingsManager::instance ? SettingsManager::MainSettings().bundleVersionCode : 0; }

}  // namespace

REGISTER_COMPONENT(FeedDataManager, AddressablesFeatureBase);

void FeedDataManager::OnCreate() {
  AddressablesFeatureBase::OnCreate();
  Instance = this;
}

void FeedDataManager::OnTeardown() {
  AddressablesFeatureBase::OnTeardown();
  if (Instance == this) Instance = nullptr;
}

std::string FeedDataManager::GetFallbackResourcesPath() const {
  return Utils::IsPortrait() ? "MivoCore/AF/Feed/Fallback_FeedView" : "MivoCore/AF/Feed/Fallback_FeedView_Landscape";
}

void FeedDataManager::Init(bool didChangeVersion) {
  AddressablesFeatureBase::Init(didChangeVersion);
  // Must come before the download, whose request carries the publication stamp of the feed already
  // held.
  LoadCachedData();
  StartRoutine(DownloadDataFromServerIfNeeded(std::nullopt));
}

void FeedDataManager::LoadCachedData() {
  // A copy stored by another build is dropped, and the new build number is recorded so that this
  // happens once per build.
  if (StoredSettings::GetInt(Key(Keys::LAST_BUILD_NUMBER)) != BuildNumber()) {
    if (StoredSettings::Has(Key(Keys::DATA))) StoredSettings::Delete(Key(Keys::DATA));
    StoredSettings::SetInt(Key(Keys::LAST_BUILD_NUMBER), BuildNumber());
  }
  const std::string text = StoredSettings::GetString(Key(Keys::DATA));
  if (Trim(text).empty()) return;
  try {
    const std::shared_ptr<Json> json = ParseJson(text, Keys::DATA);
    // When the stored text does not describe a feed, TryParse leaves the current feed as it was,
    // and the download can still supply one.
    FeedParser::TryParse(json.get(), _currentFeedData);
  } catch (const DataError& error) {
    Utils::SystemLogError(fmt::format("Feed LoadCachedData: [{}]", error.what()));
  }
}

bool FeedDataManager::GetNewDataFromServer(std::optional<int> lastFeedId) {
  if (_isGettingDataFromServer) return false;
  // With no feed and no page asked for, the limits below are skipped, so a failed first download
  // can be tried again at once.
  if (_currentFeedData || lastFeedId) {
    if (lastFeedId) {
      // Add refuses an id that is already in the set, so scrolling at the same last item asks for
      // its page once.
      if (!lastFeedItemsTriedDownload.Add(*lastFeedId)) return false;
    } else {
      // A full download started at second 100 blocks another at 130 but not at 160.
      if (Time::GetRealTime() - _lastGettingDataFromServerCallTime < ALLOW_GETTING_DATA_AGAIN_AFTER_DURATION)
        return false;
      // A full download replaces the list, so page starts asked for earlier may be asked for
      // again.
      lastFeedItemsTriedDownload.clear();
    }
  }
  StartRoutine(DownloadDataFromServerIfNeeded(lastFeedId));
  return true;
}

Routine FeedDataManager::DownloadDataFromServerIfNeeded(std::optional<int> lastFeedId) {
  // Checked here as well because Init starts this routine without going through
  // GetNewDataFromServer.
  if (_isGettingDataFromServer) co_return;
  _isGettingDataFromServer = true;
  // The minute counts from the start of a full download; page downloads do not move it.
  if (!lastFeedId) _lastGettingDataFromServerCallTime = Time::GetRealTime();
  co_await Until([] { return *User::IsReadyForUserSpecificData; });
  co_await DownloadJson(lastFeedId);
  if (_currentFeedData) CollectRequiredTextures();
  // An earlier or cached feed counts too, so a failed download does not make the feature unready.
  _isReady = _currentFeedData != nullptr;
  // Lowered last, once the reply is handled: the feed view waits for this before it reads the
  // feed.
  _isGettingDataFromServer = false;
}

void FeedDataManager::CollectRequiredTextures() {
  if (const Ref<RemoteAssetsManager>& assets = RemoteAssetsManager::Instance) {
    for (const std::shared_ptr<FeedItemData>& item : _currentFeedData->items) {
      for (const std::string* url : {&item->assets.coverPhotoUrl, &item->assets.roundPhotoUrl}) {
        if (!Trim(*url).empty()) _requiredTextureNames.Add(assets->GetTextureNameForUrl(*url));
      }
    }
  }
  if (_requiredTextureNames.empty()) return Utils::SystemLog("_requiredTextureNames.Count == 0");
  RemoteAssetsGCManager::SetRequiredTextures(std::string(REQUIRED_TEXTURES_KEY), _requiredTextureNames, true);
  // The names have been handed over; the next download gathers them afresh from the whole feed.
  _requiredTextureNames.clear();
}

Routine FeedDataManager::DownloadJson(std::optional<int> lastFeedId) {
  // Ending here returns to the caller, which still lowers the busy flag.
  if (!MivoCloudManager::Instance) co_return;
  const std::string languageCode = LocalizationInfo::GetLanguageCodeAndCountryCode().language;
  Json feedData = Json::object();
  const std::string lastLanguageCode = StoredSettings::GetString(Key(Keys::LAST_LANGUAGE_CODE_REQUEST));
  // Sent only when an earlier feed was stored under another language; a first request has nothing
  // to compare with.
  if (!lastLanguageCode.empty() && lastLanguageCode != languageCode) feedData["did_user_change_settings"] = "1";
  feedData["language_code"] = languageCode;
  feedData["feed_version"] = FEED_VERSION;
  if (_currentFeedData) feedData["publish_timestamp"] = _currentFeedData->publishTimestamp;
  if (lastFeedId) feedData["last_feed_id"] = *lastFeedId;
  Json data = {{"feed_data", std::move(feedData)}};

  const auto answered = std::make_shared<bool>(false);
  MivoCloudManager::Instance->SendOperation(std::string(OP), &data,
                                            {this, [this, answered, lastFeedId, languageCode](const std::string& text) {
                                               *answered = true;
                                               OnResponse(text, lastFeedId, languageCode);
                                             }});
  // The flag outlives the wait: the reply's callback holds it too.
  co_await Until([&answered] { return *answered; });
}

// Handles a page and a full feed differently. A failed or up-to-date reply changes neither the
// feed in memory nor the stored copy.
void FeedDataManager::OnResponse(const std::string& text, std::optional<int> lastFeedId,
                                 const std::string& languageCode) {
  const FeedResponse response(text);
  response.Log(OP);
  if (!response.IsResultOk() || response.isAlreadyUpToDate) return;
  const Json* payload = response.jwtData.get();
  if (lastFeedId) {
    std::shared_ptr<FeedData> page;
    if (!FeedParser::TryParse(payload, page) || page->items.empty()) return;
    if (!_currentFeedData) _currentFeedData = std::make_shared<FeedData>();
    // Pages are appended in memory only: the stored copy, its stamp and the new-content mark stay
    // those of the last full feed.
    for (std::shared_ptr<FeedItemData>& item : page->items) _currentFeedData->items.push_back(std::move(item));
    return;
  }
  // Storing comes after a successful parse, so a payload that cannot be read never overwrites the
  // stored copy. A full feed also drops the pages appended to the previous one.
  if (!FeedParser::TryParse(payload, _currentFeedData)) return;
  StoredSettings::SetString(Key(Keys::DATA), response.feedData);
  StoredSettings::SetString(Key(Keys::LAST_LANGUAGE_CODE_REQUEST), languageCode);
  StoredSettings::SetInt(Key(Keys::USER_HAS_NOT_SEEN_NEW_CONTENT), 1);
}

bool FeedDataManager::ShouldUserSeeNewContent() const {
  return StoredSettings::GetInt(Key(Keys::USER_HAS_NOT_SEEN_NEW_CONTENT)) == 1;
}

void FeedDataManager::MarkNewContentAsSeen() const { StoredSettings::Delete(Key(Keys::USER_HAS_NOT_SEEN_NEW_CONTENT)); }

bool FeedDataManager::IsFeatureLoaded() const {
  // The loading handle must be valid and finished and also hold a result, so a load that ended
  // with nothing does not count.
  return _activeHandle.IsValid() && _activeHandle.IsDone() && _activeHandle.GetResult();
}

}  // namespace mivo
