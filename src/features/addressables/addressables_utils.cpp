/*
 * Wraps the remote content operations in coroutines that log a failure and carry on. Loading and
 * instantiating both run through TimedLoad, which holds back until the manager has its data and
 * then watches the handle against a timeout. Catalog updates use the location that the manager
 * keeps in URL and choose between a first initialization and a check for newer catalogues.
 */
#include "features/addressables/addressables_utils.h"

#include "features/addressables/addressables_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

/// A failed operation, logged as its caller would log an exception of it. True when it succeeded.
bool Check(const RemoteOperation& operation, std::string_view name) {
  if (operation.Succeeded()) return true;
  Utils::SystemLogError(fmt::format("Addressables {}: [{}]", name, operation.GetError()));
  return false;
}

// A missing manager counts as busy, and so does an initialized one that is fetching its data
// again.
bool IsManagerBusy() {
  const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
  return !manager || manager->IsGettingData() || !manager->IsInitialized();
}

Routine TimedLoad(std::string key, AddressablesUtils::OnLoaded onComplete, float timeout, bool makeInstance) {
  if (timeout < 0.1f) timeout = AddressablesUtils::ASYNC_OPERATIONS_TIMEOUT;
  float timer = 0;
  while (IsManagerBusy()) {
    co_await NextFrame();
    timer += Time::GetDelta();
    // The callback gets an empty handle here because no load was started.
    if (timer >= timeout) {
      onComplete(RemoteOperation());
      co_return;
    }
  }
  // Each of the two waits has the full timeout to itself: with 3 seconds, a load may report back
  // after almost 6.
  timer = 0;
  RemoteOperation handle = makeInstance ? RemoteContent::Instantiate(key) : RemoteContent::LoadAsset(key);
  while (!handle.IsDone() && timer < timeout) {
    co_await NextFrame();
    timer += Time::GetDelta();
  }
  // A handle that is still loading has not failed, so it goes to the callback unlogged.
  if (handle.IsDone()) Check(handle, makeInstance ? "InstantiateAsync" : "LoadAssetAsync");
  onComplete(handle);
}

}  // namespace

Routine AddressablesUtils::UpdateCatalog(Callback<> onFinish) {
  Utils::SystemLog("Addressables: Updating Catalog...");
  if (!RemoteContent::IsInitialized()) {
    // The first reply had no location, or its server could not be reached: this one may bring what that did not.
    const std::string location = *AddressablesManager::URL;
    // Without a usable location there is nothing to initialize from, yet onFinish still runs
    // below.
    if (!location.empty() && location != AddressablesManager::USE_FALLBACKS) {
      RemoteOperation initialize = RemoteContent::Initialize(location);
      co_await initialize;
      Check(initialize, "InitializeAsync");
    }
    onFinish();
    co_return;
  }
  RemoteOperation check = RemoteContent::CheckForCatalogueUpdates();
  co_await check;
  // The names are read only after the check succeeded; an empty list means that no catalogue needs
  // an update.
  if (Check(check, "CheckForCatalogUpdates") && !check.GetNames().empty()) {
    RemoteOperation update = RemoteContent::UpdateCatalogues(check.GetNames());
    co_await update;
    Check(update, "UpdateCatalogs");
  }
  onFinish();
}

Routine AddressablesUtils::DownloadDependencies(std::vector<std::string> labels) {
  // The labels are not moved yet, since the download below still needs them.
  RemoteOperation size = RemoteContent::GetDownloadSize(labels);
  co_await size;
  if (!Check(size, "GetDownloadSizeAsync") || size.GetSize() <= 0) co_return;
  RemoteOperation download = RemoteContent::DownloadDependencies(std::move(labels));
  co_await download;
  Check(download, "DownloadDependenciesAsync");
}

Routine AddressablesUtils::TryLoadAssetAsync(std::string key, OnLoaded onComplete, float timeout) {
  return TimedLoad(std::move(key), std::move(onComplete), timeout, false);
}

Routine AddressablesUtils::InstantiateAsync(std::string key, OnLoaded onComplete, float timeout) {
  return TimedLoad(std::move(key), std::move(onComplete), timeout, true);
}

void AddressablesUtils::ReleaseHandle(RemoteOperation& handle) { handle.Release(); }

void AddressablesUtils::ReleaseInstance(Ref<SceneObject> instance) {
  if (instance) RemoteContent::ReleaseInstance(*instance);
}

void AddressablesUtils::ClearDependencyCacheAsync(std::string key) {
  // The handle is let go at once: nobody waits for it.
  RemoteContent::ClearDependencyCache(std::move(key));
}

}  // namespace mivo
