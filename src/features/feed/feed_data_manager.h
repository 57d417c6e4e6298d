#pragma once

#include <memory>
#include <optional>

#include "features/addressables/addressables_feature_base.h"
#include "features/feed/feed_data.h"
#include "framework/storage/remote_assets_gc_manager.h"

namespace mivo {

/// The news feed: its screen's feature, and the feed itself. The feed is fetched at start, cached in the stored
/// settings, fetched again when its screen opens (at most once a minute) and paged when the list is scrolled to its
/// end. A new feed marks the hub's feed tab until the feed is seen.
class FeedDataManager : public AddressablesFeatureBase {
  ENGINE_TYPE(FeedDataManager);

 public:
  struct Keys {
    static constexpr std::string_view DATA = "MivoCore_Feed_Data";
    static constexpr std::string_view LAST_LANGUAGE_CODE_REQUEST = "MivoCore_Feed_LastLanguageCodeRequest";
    static constexpr std::string_view LAST_BUILD_NUMBER = "MivoCore_Feed_LastBuildNumber";
    static constexpr std::string_view USER_HAS_NOT_SEEN_NEW_CONTENT = "MivoCore_Feed_UserHasNotSeenNewContent";
  };

  static constexpr int FEED_VERSION = 1;
  static constexpr double ALLOW_GETTING_DATA_AGAIN_AFTER_DURATION = 60.0;
  static constexpr std::string_view OP = "feed";

  static inline Ref<FeedDataManager> Instance;

  void Init(bool didChangeVersion) override;

  /// Whether a download started. A page start is asked for once until the next full download; a full download once
  /// a minute while there is a feed.
  bool GetNewDataFromServer(std::optional<int> lastFeedId = std::nullopt);
  Routine DownloadDataFromServerIfNeeded(std::optional<int> lastFeedId);
  Routine DownloadJson(std::optional<int> lastFeedId);

  /// For the hub's feed tab: a feed came that the user has not opened.
  bool ShouldUserSeeNewContent() const;
  void MarkNewContentAsSeen() const;

  bool IsFeatureLoaded() const;
  /// There was a feed after the last download.
  bool IsReady() const { return _isReady; }
  bool IsGettingDataFromServer() const { return _isGettingDataFromServer; }
  const std::shared_ptr<FeedData>& CurrentFeedData() const { return _currentFeedData; }

  std::string GetFeatureCloudResponseKey() const override { return "Feed"; }
  std::string GetFeatureKey() const override { return "AF_Feed"; }
  AddressablesFeatureType GetFeatureType() const override { return AddressablesFeatureType::Feed; }
  std::string GetFallbackResourcesPath() const override;
  bool AllowNonGameScreenOrientation() const override { return false; }

 private:
  void OnCreate() override;
  void OnTeardown() override;

  void LoadCachedData();
  void OnResponse(const std::string& text, std::optional<int> lastFeedId, const std::string& languageCode);
  void CollectRequiredTextures();

  bool _isReady = false;
  std::shared_ptr<FeedData> _currentFeedData;
  RemoteAssetsGCManager::AssetNames _requiredTextureNames;
  bool _isGettingDataFromServer = false;
  double _lastGettingDataFromServerCallTime = 0;
  OrderedSet<int> lastFeedItemsTriedDownload;
};

}  // namespace mivo
