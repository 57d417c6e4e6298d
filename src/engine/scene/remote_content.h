#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Folder;

/// A piece of remote content work: it ends on the main thread, in a later frame than the one that started it.
/// An empty one is not valid, and neither is one that was released.
///
///     RemoteOperation load = RemoteContent::LoadAsset("ActionBar");
///     co_await load;
///     if (load.GetResult()) ...
class RemoteOperation {
 public:
  struct State;

  RemoteOperation() = default;
  explicit RemoteOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsValid() const;
  bool IsDone() const;
  bool Succeeded() const;
  /// One line for the log; empty unless it failed.
  const std::string& GetError() const;
  /// The template that was loaded, or the instance that was made.
  Ref<SceneObject> GetResult() const;
  /// What a check for updates found.
  const std::vector<std::string>& GetNames() const;
  /// What a download would bring, in bytes.
  int64_t GetSize() const;

  /// Raised once when it ends, unless it was released before.
  Event<const RemoteOperation&>& OnCompletedAction() const;

  /// Lets go of the result: an instance that it made is destroyed, now or as soon as it is made.
  void Release();

  auto operator co_await() const& {
    return Until([this] { return !IsValid() || IsDone(); });
  }

 private:
  std::shared_ptr<State> _state;
};

/// Templates, atlas pages and sounds that a content server offers in bundles, listed by a catalogue
/// (`RemoteCatalogue`). Bundles are downloaded through `Http` into a cache folder of the app's files, and loaded into
/// the content, where they may add files but hide none that the game ships. Nothing is used whose SHA-256 differs
/// from the catalogue's. Addresses are https, or http on the loopback address.
namespace RemoteContent {

bool IsAllowedLocation(std::string_view address);

/// Takes the server's catalogue, or the cached one when the server's is the same or cannot be reached.
RemoteOperation Initialize(std::string location);
bool IsInitialized();
/// The names of the catalogues whose server copy has changed.
RemoteOperation CheckForCatalogueUpdates();
RemoteOperation UpdateCatalogues(std::vector<std::string> names);

/// What the keys (asset keys or labels) and their dependencies would still download, in bytes.
RemoteOperation GetDownloadSize(std::vector<std::string> keys);
RemoteOperation DownloadDependencies(std::vector<std::string> keys);

/// The template of the key, after its bundle and their dependencies are downloaded and loaded.
RemoteOperation LoadAsset(std::string key);
/// The same, made into an instance under the parent, or at the root of the active scene without one.
RemoteOperation Instantiate(std::string key, Ref<SceneObject> parent = {});
/// False for an object that it did not make.
bool ReleaseInstance(SceneObject& instance);

/// Deletes the cached bundles of a key and of their dependencies.
RemoteOperation ClearDependencyCache(std::string key);
/// Deletes the whole cache, catalogue and all. False when it could not.
bool ClearCache();
Folder GetCacheFolder();

}  // namespace RemoteContent

}  // namespace engine
