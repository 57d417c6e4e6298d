/*
 * Turns a url into a stable asset name and gets the file of that name onto the disk. A request
 * enters both the in-progress map and the queue; StartQueuedDownloads passes it to Download when a
 * slot is free, and Finish frees the slot and answers. Download tries the disk, then the shipped
 * media, then the network. The map covers waiting requests as well as running ones, so a name is
 * not queued twice at once. WaitForAsset follows a request by name and starts none itself.
 */
#include "framework/storage/remote_assets_manager.h"

#include "engine/scene/content.h"
#include "engine/video/video_clip.h"
#include "framework/app/manager.h"
#include "framework/storage/downloads.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/utils/encodings.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(RemoteAssetsManager, Component, _mediaBaseUrl);

namespace {

using Type = RemoteAssetsManager::Type;

std::string PrefixOf(Type type) {
  switch (type) {
    case Type::Texture: return "RT_";
    case Type::AudioClip: return "RA_";
    default: Utils::LogNoCaseFound("type", type); return "";
  }
}

bool IsStored(const RemoteAssetsManager::AssetDownloadRequest& request) {
  FileManager& files = *FileManager::instance;
  // Sounds are looked up among the private files whatever isSharedAsset says.
  if (request.type == Type::AudioClip) return files.AudioClipExists(request.assetName);
  return request.isSharedAsset ? files.SharedTextureExists(request.assetName) : files.TextureExists(request.assetName);
}

Routine DownloadAndSave(const RemoteAssetsManager::AssetDownloadRequest& request, const std::string& url,
                        Utils::AssignText onSaved) {
  if (request.type == Type::AudioClip) return Utils::DownloadAudioClipAndSave(request.assetName, url, onSaved);
  return Utils::DownloadTextureAndSave(request.assetName, url, onSaved, {}, request.isSharedAsset);
}

bool IsPlainName(std::string_view name) {
  // The dot is an allowed character, so the two names that mean a folder are refused by
  // themselves.
  if (name.empty() || name == "." || name == "..") return false;
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

/// Plain names between slashes, so that it stays inside the folder that it is taken from.
bool IsPlainPath(std::string_view path) {
  // For "a/b.png", "a" passes, then "b.png" has no slash left and the answer is true. "a/" leaves
  // an empty rest and ends in false, and "a//b" fails on the empty name in the middle.
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (!IsPlainName(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(slash + 1);
  }
  return false;
}

}  // namespace

void RemoteAssetsManager::OnCreate() {
  // Only the component that becomes the instance loads the data. The load reads through
  // FileManager::instance, which must therefore exist already.
  if (BecomeTheInstance(*this, Instance)) RemoteAssetsGCManager::LoadData();
}

std::string RemoteAssetsManager::GetAssetNameForUrl(Type type, const std::string& url) {
  if (url.empty()) {
    Utils::SystemLogError("url is null or empty!");
    return "";
  }
  // The digest is kept without the prefix, so a texture and a sound from one url share it and
  // still get different names.
  std::string& digest = _digestsByUrl[url];
  if (digest.empty()) digest = Utils::CalculateMD5Hash(url);
  return PrefixOf(type) + digest;
}

std::string RemoteAssetsManager::DownloadTextureIfNeeded(const std::string& url, OnFinish onFinish,
                                                         bool isSharedAsset) {
  return Enqueue(Type::Texture, url, std::move(onFinish), isSharedAsset);
}

std::string RemoteAssetsManager::DownloadAudioClipIfNeeded(const std::string& url, OnFinish onFinish) {
  return Enqueue(Type::AudioClip, url, std::move(onFinish), /*isSharedAsset=*/false);
}

std::string RemoteAssetsManager::RequestTexture(const std::string& url, AssignName assign, Callback<> onFailure) {
  std::string assetName = GetTextureNameForUrl(url);
  // This waits for a request made earlier and downloads nothing. Call DownloadTextureIfNeeded
  // first for a url that has not been fetched.
  StartRoutine(WaitForAsset(assetName, std::move(assign), std::move(onFailure)));
  return assetName;
}

std::string RemoteAssetsManager::RequestAudioClip(const std::string& url, AssignName assign, Callback<> onFailure) {
  std::string assetName = GetAudioClipNameForUrl(url);
  StartRoutine(WaitForAsset(assetName, std::move(assign), std::move(onFailure)));
  return assetName;
}

// Gives null once the request is finished, since Finish takes it out of the map.
auto RemoteAssetsManager::TryGetAssetDownloadRequestnProgress(const std::string& assetName) const
    -> Shared<const AssetDownloadRequest> {
  const auto found = _assetDownloadsInProgress.find(assetName);
  if (found == _assetDownloadsInProgress.end()) return nullptr;
  return found->second;
}

void RemoteAssetsManager::PutOnTopOfTheDownloadRequestsQueueIfInQueue(const std::string& assetName) {
  auto& queue = _assetDownloadRequestsQueue;
  const auto found = std::ranges::find_if(queue, [&](const auto& request) { return request->assetName == assetName; });
  // Moves the one request forward and keeps the order of the rest: with C found, A B C becomes C A
  // B.
  if (found != queue.end()) std::rotate(queue.begin(), found, found + 1);
}

void RemoteAssetsManager::StopAndDiscardAllDownloads() {
  // Routines stop first, so that no Download reaches Finish after the count is reset and takes it
  // below zero. Discarded requests and waits get no answer.
  StopAllRoutines();
  _assetDownloadRequestsQueue.clear();
  _assetDownloadsInProgress.clear();
  _assetNamesSucceeded.clear();
  _currentParallelDownloadsCount = 0;
}

std::string RemoteAssetsManager::Enqueue(Type type, const std::string& url, OnFinish onFinish, bool isSharedAsset) {
  std::string assetName = GetAssetNameForUrl(type, url);
  if (assetName.empty()) return assetName;
  if (_assetDownloadsInProgress.contains(assetName)) {
    // The caller hears this before the function returns, and is not called again when the running
    // request ends.
    onFinish(ResultType::AlreadyInProgress);
    return assetName;
  }
  const auto request =
      MakeShared<AssetDownloadRequest>(AssetDownloadRequest{type, assetName, url, std::move(onFinish), isSharedAsset});
  // Entered before the start, because a file that is already stored can finish within
  // StartQueuedDownloads. Entered afterwards, it would stay in the map and block its name. For the
  // same reason onFinish may run before the caller has the returned name.
  _assetDownloadsInProgress[assetName] = request;
  _assetDownloadRequestsQueue.push_back(request);
  StartQueuedDownloads();
  return assetName;
}

void RemoteAssetsManager::StartQueuedDownloads() {
  // A file that exists finishes inside this loop, and must not open another: a long queue would run out of stack.
  if (std::exchange(_isStartingDownloads, true)) return;
  while (!_assetDownloadRequestsQueue.empty() && _currentParallelDownloadsCount < MAX_PARALLEL_DOWNLOADS) {
    const Shared<AssetDownloadRequest> request = _assetDownloadRequestsQueue.front();
    _assetDownloadRequestsQueue.pop_front();
    // Counted before the start, since Download may reach Finish, which lowers the count, before
    // StartRoutine returns.
    ++_currentParallelDownloadsCount;
    StartRoutine(Download(request));
  }
  _isStartingDownloads = false;
}

bool RemoteAssetsManager::IsShippedMediaAddress(std::string_view url) {
  return url.starts_with(SHIPPED_MEDIA_FOLDER) && IsPlainPath(url.substr(SHIPPED_MEDIA_FOLDER.size()));
}

Shared<VideoClip> RemoteAssetsManager::FindShippedVideo(std::string_view url) {
  if (!url.starts_with(SHIPPED_VIDEOS_FOLDER) || !IsPlainPath(url.substr(SHIPPED_VIDEOS_FOLDER.size()))) return nullptr;
  return Resources::TryLoad<VideoClip>(url.substr(SHIPPED_VIDEOS_FOLDER.size()));
}

std::string RemoteAssetsManager::GetShippedMediaDownloadUrl(std::string_view url) const {
  // Empty means that there is no network address to try, and Download then skips that step.
  if (_mediaBaseUrl.empty() || !IsShippedMediaAddress(url)) return "";
  return fmt::format("{}{}", _mediaBaseUrl, url.substr(SHIPPED_MEDIA_FOLDER.size()));
}

Routine RemoteAssetsManager::TryStoreShippedMedia(Shared<AssetDownloadRequest> request, Callback<> onStored) {
  // Ending without calling onStored is how this says no, so Download goes on to the network.
  // Sounds take that way too.
  if (request->type != Type::Texture || !IsShippedMediaAddress(request->url)) co_return;
  std::optional<std::string> bytes = Content::Read(request->url);
  if (!bytes) co_return;
  co_await FileManager::instance->SaveTextureInBackground(request->assetName, std::move(*bytes), request->isSharedAsset,
                                                          std::move(onStored));
}

Routine RemoteAssetsManager::Download(Shared<AssetDownloadRequest> request) {
  bool isStored = IsStored(*request);
  // The callback sets a local of this routine, which stays alive while it waits for the inner one.
  if (!isStored) co_await TryStoreShippedMedia(request, Callback<>(this, [&] { isStored = true; }));
  // A path of the shipped media is no address of the network unless the build names where such media are.
  const std::string url = IsShippedMediaAddress(request->url) ? GetShippedMediaDownloadUrl(request->url) : request->url;
  if (!isStored && !url.empty()) {
    const Utils::AssignText onSaved(this, [&] { isStored = true; });
    co_await DownloadAndSave(*request, url, onSaved);
  }
  // Reached on success and on failure alike, because the slot must be freed either way. The next
  // requests start after the callback has run.
  Finish(*request, isStored);
  StartQueuedDownloads();
}

void RemoteAssetsManager::Finish(AssetDownloadRequest& request, bool isSuccess) {
  --_currentParallelDownloadsCount;
  request.isDone = true;
  request.isSuccess = isSuccess;
  if (isSuccess) _assetNamesSucceeded.insert(request.assetName);
  // Removed before the callback, so that the callback may ask for the same url again without
  // getting AlreadyInProgress. Download holds its own pointer, which keeps the request alive here.
  _assetDownloadsInProgress.erase(request.assetName);
  request.onFinishAction(isSuccess ? ResultType::Success : ResultType::Failure);
}

Routine RemoteAssetsManager::WaitForAsset(std::string assetName, AssignName assign, Callback<> onFailure) {
  // The pointer is kept because the map forgets the request when it finishes. Without a request
  // the wait ends at once.
  const Shared<const AssetDownloadRequest> request = TryGetAssetDownloadRequestnProgress(assetName);
  co_await Until([&] { return !request || request->isDone; });
  // The set of succeeded names decides, not the disk, so a file that no request has confirmed
  // counts as a failure.
  _assetNamesSucceeded.contains(assetName) ? assign(assetName) : onFailure();
}

}  // namespace mivo
