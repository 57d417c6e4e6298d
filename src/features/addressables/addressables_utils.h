#pragma once

#include "engine/scene/remote_content.h"
#include "framework/mivo.h"

namespace mivo {

/// Timed and guarded access to the remote content: a failure is logged as "Addressables" and the operation's name,
/// and never reaches the caller as more than an empty or failed handle.
namespace AddressablesUtils {

/// Used when a caller gives less than 0.1 seconds.
inline constexpr float ASYNC_OPERATIONS_TIMEOUT = 3.0f;

using OnLoaded = Callback<const RemoteOperation&>;

/// Calls `onFinish` once at its end, also after an error.
Routine UpdateCatalog(Callback<> onFinish);
/// Downloads what the labels need, unless it is all in the cache.
Routine DownloadDependencies(std::vector<std::string> labels);
/// Waits for the manager to have its data, then loads; after the timeout the callback gets the handle as it is, which
/// may still be loading, or an empty one.
Routine TryLoadAssetAsync(std::string key, OnLoaded onComplete, float timeout);
Routine InstantiateAsync(std::string key, OnLoaded onComplete, float timeout);
void ReleaseHandle(RemoteOperation& handle);
void ReleaseInstance(Ref<SceneObject> instance);
void ClearDependencyCacheAsync(std::string key);

}  // namespace AddressablesUtils

}  // namespace mivo
