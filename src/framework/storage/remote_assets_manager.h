#pragma once

#include "framework/mivo.h"

namespace engine {
struct VideoClip;
}

namespace mivo {

/// Downloads the pictures and sounds that a server names, a few at a time, into files of `FileManager`.
///
/// A feature queues every address as soon as its data arrives. A view later requests the address, and is told the
/// file's name when it is there.
///
/// An address may also be a path of the shipped media, such as "media/library/bakery_icon.png": the picture that the
/// app ships there is used without the network, and only a build with a media address downloads one that it lacks.
/// A trailer that the app ships is named "videos/Games/bakery" in the same way.
class RemoteAssetsManager : public Component {
  ENGINE_TYPE(RemoteAssetsManager);

 public:
  ENGINE_NESTED_ENUM(ResultType, Success, Failure, AlreadyInProgress);
  using OnFinish = Callback<ResultType>;
  using AssignName = Callback<const std::string&>;

  /// One download, from being queued until it ends.
  struct AssetDownloadRequest {
    ENGINE_NESTED_ENUM(Type, None, Texture, AudioClip);

    Type type = Type::None;
    std::string assetName;
    std::string url;
    OnFinish onFinishAction;
    bool isSharedAsset = false;
    bool isDone = false;
    bool isSuccess = false;
  };
  using Type = AssetDownloadRequest::Type;

  static constexpr int MAX_PARALLEL_DOWNLOADS = 10;
  /// Where the shipped media lie among the content, and how their addresses start.
  static constexpr std::string_view SHIPPED_MEDIA_FOLDER = "media/";
  static constexpr std::string_view SHIPPED_VIDEOS_FOLDER = "videos/";
  static inline Ref<RemoteAssetsManager> Instance;

  // All of these give the asset's name, which is that of its file. An empty address is logged and has none.
  std::string GetAssetNameForUrl(Type type, const std::string& url);
  std::string GetTextureNameForUrl(const std::string& url) { return GetAssetNameForUrl(Type::Texture, url); }
  std::string GetAudioClipNameForUrl(const std::string& url) { return GetAssetNameForUrl(Type::AudioClip, url); }

  /// When the file exists, its turn succeeds without the network. A failure is not tried again by itself.
  std::string DownloadTextureIfNeeded(const std::string& url, OnFinish onFinish = {}, bool isSharedAsset = false);
  std::string DownloadAudioClipIfNeeded(const std::string& url, OnFinish onFinish = {});

  /// Waits for a download, but starts none: an address that was not queued in this run fails at once.
  std::string RequestTexture(const std::string& url, AssignName assign, Callback<> onFailure = {});
  std::string RequestAudioClip(const std::string& url, AssignName assign, Callback<> onFailure = {});

  /// Null unless it is queued or running.
  Shared<const AssetDownloadRequest> TryGetAssetDownloadRequestnProgress(const std::string& assetName) const;
  void PutOnTopOfTheDownloadRequestsQueueIfInQueue(const std::string& assetName);
  /// For a file that was deleted.
  void RemoveAssetNameFromSuccededCollection(const std::string& assetName) { _assetNamesSucceeded.erase(assetName); }
  /// Nobody who waits is called back.
  void StopAndDiscardAllDownloads();

  /// A path of the shipped media: below their folder, of plain names, never above it.
  static bool IsShippedMediaAddress(std::string_view url);
  /// A shipped video's address, such as "videos/Games/bakery", gives its clip; null for any other.
  static Shared<VideoClip> FindShippedVideo(std::string_view url);
  /// Where a picture of the shipped media that the app lacks is downloaded from; empty when it is not.
  std::string GetShippedMediaDownloadUrl(std::string_view url) const;

 private:
  void OnCreate() override;

  std::string Enqueue(Type type, const std::string& url, OnFinish onFinish, bool isSharedAsset);
  void StartQueuedDownloads();
  Routine Download(Shared<AssetDownloadRequest> request);
  void Finish(AssetDownloadRequest& request, bool isSuccess);
  /// A picture of the shipped media is stored under its asset's name, the disk written off the main thread.
  Routine TryStoreShippedMedia(Shared<AssetDownloadRequest> request, Callback<> onStored);
  Routine WaitForAsset(std::string assetName, AssignName assign, Callback<> onFailure);

  std::deque<Shared<AssetDownloadRequest>> _assetDownloadRequestsQueue;
  /// Both the queued and the running ones, by asset name.
  std::unordered_map<std::string, Shared<AssetDownloadRequest>> _assetDownloadsInProgress;
  std::unordered_set<std::string> _assetNamesSucceeded;
  std::unordered_map<std::string, std::string> _digestsByUrl;
  /// Settings
  /// Where the media that the app does not ship can be had, ending in "/". Empty: they cannot.
  std::string _mediaBaseUrl;

  int _currentParallelDownloadsCount = 0;
  bool _isStartingDownloads = false;
};

}  // namespace mivo
