/*
 * Fetches a catalogue and its bundles from a server, caches them on the device and adds the
 * bundles' files to the game's content. Each request runs as a routine that shares a `State` with
 * the `RemoteOperation` handed to the caller, and ends through `Finish`. `Initialize` comes first,
 * since it sets the address and takes the catalogue that the other requests consult. Downloads are
 * kept when they match their SHA-256, and cached bytes are hashed again before they are used. The
 * routines share one `LoaderState` that can change at any `co_await`, so they copy what they need
 * beyond it.
 */
#include "engine/scene/remote_content.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/collections.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/crypto/crypto.h"
#include "engine/net/address.h"
#include "engine/net/http.h"
#include "engine/scene/content.h"
#include "engine/scene/remote_catalogue.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/templates.h"
#include "engine/storage/profile.h"

namespace engine {

namespace {

constexpr std::string_view kCacheFolder = "RemoteContent";
// Sets bundles apart from the catalogue and its hash, which lie in the same folder and must
// survive the tidying.
constexpr std::string_view kBundleEnding = ".bundle";
// 4 << 20 is 4,194,304 bytes.
constexpr size_t kMaxCatalogueBytes = 4 << 20;
// More than the 64 characters of a hash, which leaves room for white space around it.
constexpr size_t kMaxHashBytes = 256;
/// An address that names the device itself, which tests serve on without a certificate.
constexpr std::string_view kLoopbackHosts[] = {"127.0.0.1", "[::1]", "localhost"};

struct LoaderState {
  // Has no slash at its end, and is empty until `Initialize` has accepted an address.
  std::string location;
  std::optional<RemoteCatalogue> catalogue;
  // The hash of the catalogue in memory. `ClearCache` empties it, so that the next refresh does
  // not take that catalogue for current.
  std::string catalogueHash;
  bool isInitialized = false;
  /// The paths that each loaded bundle added to the content, by its hash.
  std::map<std::string, std::vector<std::string>> loadedBundles;
  // Tells files that bundles brought from those the game came with, which no bundle may hide.
  std::set<std::string> addedFiles;
  // The hashes of bundles on their way, so that two requests do not fetch the same one at once.
  std::set<std::string> downloading;
  // What `Instantiate` made and has not yet been released. `ReleaseInstance` destroys nothing
  // outside this list.
  std::vector<Ref<SceneObject>> instances;
};

PerRun<LoaderState> loader;

std::string AddressOf(std::string_view file) { return fmt::format("{}/{}", loader.location, file); }

// Named by its hash, so a changed bundle gets a new file and an old one is never mistaken for it.
std::string CachedFileOf(const RemoteBundleEntry& bundle) { return bundle.sha256 + std::string(kBundleEnding); }

std::string HashOf(std::string_view bytes) { return Crypto::ToHex(Crypto::Sha256(bytes)); }

// A cache that cannot be read counts as one without the file, and the caller goes on to download
// or report.
std::optional<std::string> ReadCached(std::string_view name) {
  try {
    const Folder cache = RemoteContent::GetCacheFolder();
    if (cache.HasFile(name)) return cache.Read(name);
  } catch (const StorageError& error) {
    Log::Warning("Remote content: cannot read the cache: {}", error.what());
  }
  return std::nullopt;
}

// Gives an error text, empty on success.
std::string WriteCached(std::string_view name, std::string_view bytes) {
  try {
    RemoteContent::GetCacheFolder().Create().Write(name, bytes);
    return {};
  } catch (const StorageError& error) {
    return fmt::format("Cannot cache [{}]: {}", name, error.what());
  }
}

// Looks just for the file, not at its bytes, which `LoadIntoContent` checks. After a storage error
// the bundle counts as missing, which leads to a download.
bool IsCached(const RemoteBundleEntry& bundle) {
  try {
    return RemoteContent::GetCacheFolder().HasFile(CachedFileOf(bundle));
  } catch (const StorageError&) {
    return false;
  }
}

/// Copies, so that a routine keeps them while the catalogue changes under it.
std::vector<RemoteBundleEntry> BundlesFor(const std::vector<std::string>& keys) {
  std::vector<RemoteBundleEntry> bundles;
  if (!loader.catalogue) return bundles;
  for (const RemoteBundleEntry* bundle : loader.catalogue->Resolve(keys)) bundles.push_back(*bundle);
  return bundles;
}

/// Bundles that the catalogue no longer lists would otherwise stay on the device for good.
void DeleteStaleBundles() {
  try {
    const Folder cache = RemoteContent::GetCacheFolder();
    for (const std::string& file : cache.ListFiles()) {
      if (!file.ends_with(kBundleEnding)) continue;
      const bool isListed = std::ranges::any_of(loader.catalogue->GetBundles(), [&](const RemoteBundleEntry& bundle) {
        return CachedFileOf(bundle) == file;
      });
      if (!isListed) cache.Delete(file);
    }
  } catch (const StorageError& error) {
    Log::Warning("Remote content: cannot tidy the cache: {}", error.what());
  }
}

// The catalogue must be in place before the tidying, which reads it. Pointers into the former
// catalogue are invalid from here on.
void TakeCatalogue(RemoteCatalogue catalogue, std::string hash) {
  loader.catalogue = std::move(catalogue);
  loader.catalogueHash = std::move(hash);
  DeleteStaleBundles();
}

/// The cached catalogue, when it is whole and, if a hash is expected, the one that has it.
bool TryTakeCachedCatalogue(std::string_view expectedHash = {}) {
  const std::optional<std::string> text = ReadCached(RemoteCatalogue::kFile);
  const std::optional<std::string> hash = ReadCached(RemoteCatalogue::kHashFile);
  // The two files are written one after the other. If the app stops in between, they do not match
  // and the pair is ignored.
  if (!text || !hash || HashOf(*text) != *hash) return false;
  // An empty expectation accepts any whole catalogue, which is what a start without a connection
  // relies on.
  if (!expectedHash.empty() && *hash != expectedHash) return false;
  try {
    TakeCatalogue(RemoteCatalogue::Parse(*text), *hash);
    return true;
  } catch (const DataError& error) {
    Log::Warning("Remote content: the cached catalogue is unusable: {}", error.what());
    return false;
  }
}

/// The hash of the server's catalogue, or an error that starts with "!".
Routine FetchCatalogueHash(std::shared_ptr<std::string> hash) {
  // The routine hands its result over through the shared pointer. Trimming and lower case let a
  // hash file with a line break at its end or in upper case still match.
  HttpCall call = Http::Send({.url = AddressOf(RemoteCatalogue::kHashFile), .maxBytes = kMaxHashBytes});
  co_await call;
  const HttpResponse& response = call.GetResponse();
  *hash = response.Succeeded() ? ToLower(Trim(response.body))
                               : fmt::format("!Cannot fetch the catalogue's hash: {}", response.error);
}

/// Brings the catalogue up to the server's, from the cache when it already has that one.
Routine RefreshCatalogue(std::shared_ptr<std::string> error) {
  auto hash = std::make_shared<std::string>();
  co_await FetchCatalogueHash(hash);
  if (hash->starts_with('!')) {
    *error = hash->substr(1);
    co_return;
  }
  // Nothing is fetched when the catalogue in memory is the server's. The cache is asked next,
  // before any download.
  if (loader.catalogue && *hash == loader.catalogueHash) co_return;
  if (TryTakeCachedCatalogue(*hash)) co_return;

  HttpCall call = Http::Send({.url = AddressOf(RemoteCatalogue::kFile), .maxBytes = kMaxCatalogueBytes});
  co_await call;
  const HttpResponse& response = call.GetResponse();
  if (!response.Succeeded()) {
    *error = fmt::format("Cannot fetch the catalogue: {}", response.error);
    co_return;
  }
  // Hash and catalogue come by separate requests, so this also catches a catalogue that was
  // exchanged between them.
  if (HashOf(response.body) != *hash) {
    *error = "Refused the catalogue: it does not match its hash";
    co_return;
  }
  try {
    // Parsing finishes before `TakeCatalogue` runs, so a malformed catalogue leaves the present
    // one in place.
    TakeCatalogue(RemoteCatalogue::Parse(response.body), *hash);
  } catch (const DataError& parseError) {
    *error = fmt::format("Refused the catalogue: {}", parseError.what());
    co_return;
  }
  // A cache that cannot be written costs the next launch a download, nothing more.
  const std::string cached = WriteCached(RemoteCatalogue::kFile, response.body);
  *error = cached.empty() ? WriteCached(RemoteCatalogue::kHashFile, *hash) : cached;
  if (!error->empty()) Log::Warning("Remote content: {}", *error);
  // The catalogue is already in use, so a failed write to the cache is logged but not reported as
  // an error.
  error->clear();
}

/// Into the cache, unless it is there. Only bytes with the catalogue's hash are kept.
Routine Download(RemoteBundleEntry bundle, std::shared_ptr<std::string> error) {
  // A second request for the same bundle waits here and then normally finds it in the cache. If
  // the first one failed, it tries by itself.
  co_await Until([&] { return !loader.downloading.contains(bundle.sha256); });
  if (IsCached(bundle)) co_return;
  // No `co_await` may come between the wait's end and this line, or two waiting routines could
  // both start the download.
  loader.downloading.insert(bundle.sha256);
  HttpCall call =
      Http::Send({.url = AddressOf(bundle.file), .maxBytes = static_cast<size_t>(std::max<int64_t>(bundle.size, 1))});
  co_await call;
  // Taken out before the response is judged, so that those who wait go on after a failure too. The
  // file is written before the next `co_await`, so they do not look for it too early.
  loader.downloading.erase(bundle.sha256);
  const HttpResponse& response = call.GetResponse();
  if (!response.Succeeded()) {
    *error = fmt::format("Cannot download the bundle [{}]: {}", bundle.name, response.error);
  } else if (std::ssize(response.body) != bundle.size || HashOf(response.body) != bundle.sha256) {
    *error = fmt::format("Refused the bundle [{}]: it does not match its hash", bundle.name);
  } else {
    *error = WriteCached(CachedFileOf(bundle), response.body);
  }
}

/// An atlas may name as its pages only pictures of its own bundle.
void CheckAtlasPages(const std::string& path, const std::string& text, const RemoteBundle::Files& files) {
  // An atlas without "pages" has nothing to check. Otherwise each page must be an object whose
  // "file" is the exact path of a ".png" in the same bundle.
  const std::shared_ptr<Json> atlas = ParseJsonFile(text, path);
  if (!atlas->is_object() || !atlas->contains("pages")) return;
  for (const Json& page : atlas->at("pages")) {
    const Json* file = page.is_object() && page.contains("file") ? &page.at("file") : nullptr;
    const bool isOwn = file && file->is_string() && std::ranges::any_of(files, [&](const auto& entry) {
                         return entry.first == file->get_ref<const std::string&>() && entry.first.ends_with(".png");
                       });
    if (!isOwn) throw DataError(fmt::format("{}: a page is not a picture of its bundle", path));
  }
}

/// Adds the bundle's files to the content. An empty text when it is there.
std::string LoadIntoContent(const RemoteBundleEntry& bundle) {
  // The key is the hash, so loading a bundle again does nothing, while a changed bundle under the
  // same name is loaded anew.
  if (loader.loadedBundles.contains(bundle.sha256)) return {};
  const std::optional<std::string> bytes = ReadCached(CachedFileOf(bundle));
  if (!bytes) return fmt::format("The bundle [{}] is not downloaded", bundle.name);
  if (HashOf(*bytes) != bundle.sha256) {
    // Damaged on the device: the next download brings it whole.
    try {
      RemoteContent::GetCacheFolder().Delete(CachedFileOf(bundle));
    } catch (const StorageError& error) {
      Log::Warning("Remote content: {}", error.what());
    }
    return fmt::format("Refused the cached bundle [{}]: it does not match its hash", bundle.name);
  }
  try {
    const RemoteBundle::Files files = RemoteBundle::Unpack(*bytes);
    // All files are checked before the first is added, so a bundle refused for one of them leaves
    // none in the content.
    for (const auto& [path, content] : files) {
      // A path that an earlier bundle added may be replaced, which lets an updated bundle take
      // over from its former version.
      if (Content::Exists(path) && !loader.addedFiles.contains(path))
        throw DataError(fmt::format("it would hide the game's own {}", path));
      // Parsed just for the error it throws when the text is malformed.
      if (path.ends_with(".json")) ParseJsonFile(content, path);
      if (path.starts_with("atlas/") && path.ends_with(".json")) CheckAtlasPages(path, content, files);
    }
    // The entry is made after the checks, since its presence alone marks the bundle as loaded.
    std::vector<std::string>& paths = loader.loadedBundles[bundle.sha256];
    for (const auto& [path, content] : files) {
      Content::AddFile(path, content);
      loader.addedFiles.insert(path);
      paths.push_back(path);
    }
  } catch (const DataError& error) {
    return fmt::format("Refused the bundle [{}]: {}", bundle.name, error.what());
  }
  return {};
}

}  // namespace

// Held jointly by the operation's handles and its routine, so the caller may drop the handle while
// the work goes on.
struct RemoteOperation::State {
  bool isDone = false;
  // Set while the work still runs, it makes `Finish` drop the result and tell nobody.
  bool isReleased = false;
  std::string error;
  Ref<SceneObject> result;
  // True when the result was made for this operation and is destroyed with it. A loaded template
  // is shared and merely let go.
  bool isInstance = false;
  std::vector<std::string> names;
  int64_t size = 0;
  Event<const RemoteOperation&> completed;
};

namespace {

using State = RemoteOperation::State;

void DropResult(State& state) {
  if (state.isInstance && state.result) {
    // Off the list before it is destroyed, so that the list does not keep an object that is gone.
    std::erase(loader.instances, state.result);
    state.result->Destroy();
  }
  state.result = {};
}

// Every way out of a routine has to pass through here, or the operation would never be done. The
// result and error must be set before the event, because handlers read them.
void Finish(const std::shared_ptr<State>& state, std::string error = {}) {
  state->isDone = true;
  state->error = std::move(error);
  if (state->isReleased) return DropResult(*state);
  state->completed(RemoteOperation(state));
}

/// Runs the work in later frames, for as long as the app runs.
template <class F>
RemoteOperation Start(F makeRoutine) {
  // `makeRoutine` runs before this returns, which is why the callers' lambdas may capture their
  // arguments by reference. The routines begin by waiting a frame, which gives the caller time to
  // add a handler.
  auto state = std::make_shared<State>();
  Routines::Start(TheRun(), makeRoutine(state));
  return RemoteOperation(state);
}

// When this gives true, the operation is already finished and the routine must end at once.
bool NeedsCatalogue(const std::shared_ptr<State>& state) {
  if (loader.catalogue) return false;
  Finish(state, "There is no remote catalogue");
  return true;
}

Routine RunInitialize(std::shared_ptr<State> state, std::string location) {
  co_await NextFrame();
  // Checked before the state is touched, so a refused address leaves an earlier one in use.
  if (!RemoteContent::IsAllowedLocation(location)) {
    Finish(state, fmt::format("Refused the address [{}]: content comes only over https", location));
    co_return;
  }
  while (location.ends_with('/')) location.pop_back();
  loader.location = std::move(location);
  auto error = std::make_shared<std::string>();
  co_await RefreshCatalogue(error);
  // Offline, the catalogue of the last launch still serves what is cached.
  if (!loader.catalogue && !TryTakeCachedCatalogue()) {
    Finish(state, *error);
    co_return;
  }
  // Reached even after a failed refresh, as long as memory or the cache had a catalogue. The
  // refresh error is then not reported.
  loader.isInitialized = true;
  Finish(state);
}

Routine RunCheckForUpdates(std::shared_ptr<State> state) {
  co_await NextFrame();
  if (loader.location.empty()) {
    Finish(state, "The remote content is not initialised");
    co_return;
  }
  auto hash = std::make_shared<std::string>();
  co_await FetchCatalogueHash(hash);
  if (hash->starts_with('!')) {
    Finish(state, hash->substr(1));
    co_return;
  }
  // Just names the catalogue and does not take it; that is left to `UpdateCatalogues`. After
  // `ClearCache` the stored hash is empty, so an update is reported even if the server's catalogue
  // is the same.
  if (*hash != loader.catalogueHash) state->names.emplace_back(RemoteCatalogue::kName);
  Finish(state);
}

Routine RunUpdateCatalogues(std::shared_ptr<State> state, std::vector<std::string> names) {
  co_await NextFrame();
  auto error = std::make_shared<std::string>();
  // Without the catalogue's name in the list, or before an address is set, there is nothing to do
  // and the operation succeeds.
  if (Contains(names, std::string(RemoteCatalogue::kName)) && !loader.location.empty())
    co_await RefreshCatalogue(error);
  Finish(state, *error);
}

Routine RunGetDownloadSize(std::shared_ptr<State> state, std::vector<std::string> keys) {
  co_await NextFrame();
  if (NeedsCatalogue(state)) co_return;
  for (const RemoteBundleEntry& bundle : BundlesFor(keys)) {
    // Dependencies count too, each once. With "hub" of 5120 bytes needing a cached "shared" of
    // 2048, the size is 5120.
    if (!IsCached(bundle)) state->size += bundle.size;
  }
  Finish(state);
}

Routine RunDownloadDependencies(std::shared_ptr<State> state, std::vector<std::string> keys) {
  co_await NextFrame();
  if (NeedsCatalogue(state)) co_return;
  // One refused bundle keeps none of the others from coming.
  std::vector<std::string> errors;
  for (RemoteBundleEntry& bundle : BundlesFor(keys)) {
    auto error = std::make_shared<std::string>();
    co_await Download(std::move(bundle), error);
    if (!error->empty()) errors.push_back(*error);
  }
  // Without errors the joined text is empty, which stands for success.
  Finish(state, Join(errors, "; "));
}

// Serves both `LoadAsset` and `Instantiate`. It downloads the bundle and its dependencies, adds
// them to the content, loads the template and, if asked, makes an instance of it.
Routine RunLoad(std::shared_ptr<State> state, std::string key, bool makeInstance, Ref<SceneObject> parent) {
  co_await NextFrame();
  if (NeedsCatalogue(state)) co_return;
  const std::optional<RemoteCatalogue::Asset> asset = loader.catalogue->FindAsset(key);
  if (!asset) {
    Finish(state, fmt::format("No remote asset has the key [{}]", key));
    co_return;
  }
  // Path, hash and entries are copied before the first download, because `asset->bundle` points
  // into a catalogue that a refresh may replace meanwhile.
  const std::string path = asset->path;
  const std::string owner = asset->bundle->sha256;
  std::vector<RemoteBundleEntry> bundles;
  for (const RemoteBundleEntry* bundle : loader.catalogue->WithDependencies(*asset->bundle)) bundles.push_back(*bundle);
  for (const RemoteBundleEntry& bundle : bundles) {
    auto error = std::make_shared<std::string>();
    co_await Download(bundle, error);
    if (!error->empty()) {
      // One failure ends the load, unlike in `RunDownloadDependencies`, because the template may
      // need every one of these bundles.
      Finish(state, *error);
      co_return;
    }
  }
  // Starts when all bundles are cached, and adds dependencies before what needs them.
  for (const RemoteBundleEntry& bundle : bundles) {
    if (std::string error = LoadIntoContent(bundle); !error.empty()) {
      Finish(state, std::move(error));
      co_return;
    }
  }
  // A key leads only to a template of its own bundle.
  if (!Contains(loader.loadedBundles[owner], detail::TemplateFileOf(path))) {
    Finish(state, fmt::format("The bundle of [{}] does not hold its template [{}]", key, path));
    co_return;
  }
  const Ref<SceneObject> original = Templates::Load(path);
  if (!original) {
    Finish(state, fmt::format("The template [{}] of [{}] cannot be loaded", path, key));
    co_return;
  }
  // If the caller released the operation meanwhile, no instance is made just to be destroyed
  // again.
  if (!makeInstance || state->isReleased) {
    state->result = original;
  } else if (parent.GetId() != ObjectId::None && !parent) {
    // A parent that was given but has been destroyed since is an error. Otherwise the instance
    // would appear without one.
    Finish(state, fmt::format("The parent of [{}] is gone", key));
    co_return;
  } else {
    SceneObject& instance = Instantiate(*original, {.parent = parent});
    state->result = instance;
    // Makes the instance belong to the operation, so that `Release` destroys it.
    state->isInstance = true;
    loader.instances.push_back(instance);
  }
  Finish(state);
}

Routine RunClearDependencyCache(std::shared_ptr<State> state, std::string key) {
  co_await NextFrame();
  if (NeedsCatalogue(state)) co_return;
  try {
    // Includes the dependencies, which other keys may share and will then have to download again.
    // What is already in the content stays there.
    for (const RemoteBundleEntry& bundle : BundlesFor({key}))
      RemoteContent::GetCacheFolder().Delete(CachedFileOf(bundle));
    Finish(state);
  } catch (const StorageError& error) {
    Finish(state, error.what());
  }
}

}  // namespace

// A released operation is no longer valid, even though its state may live on in the routine.
bool RemoteOperation::IsValid() const { return _state && !_state->isReleased; }
bool RemoteOperation::IsDone() const { return _state && _state->isDone; }
bool RemoteOperation::Succeeded() const { return IsDone() && _state->error.empty(); }

const std::string& RemoteOperation::GetError() const {
  // Gives a default operation, which has no state, something that a reference can be returned to.
  static const std::string none;
  return _state ? _state->error : none;
}

Ref<SceneObject> RemoteOperation::GetResult() const { return _state ? _state->result : Ref<SceneObject>(); }

const std::vector<std::string>& RemoteOperation::GetNames() const {
  static const std::vector<std::string> none;
  return _state ? _state->names : none;
}

int64_t RemoteOperation::GetSize() const { return _state ? _state->size : 0; }

// Handlers must be added before the operation is done, since `Finish` raises the event once and
// does not repeat it for latecomers.
Event<const RemoteOperation&>& RemoteOperation::OnCompletedAction() const {
  static Event<const RemoteOperation&> none;
  return _state ? _state->completed : none;
}

// Drops the result now if it is there, and otherwise leaves that to `Finish`. Handlers are cleared
// either way, and a second call does nothing.
void RemoteOperation::Release() {
  if (!IsValid()) return;
  _state->isReleased = true;
  _state->completed.Clear();
  if (_state->isDone) DropResult(*_state);
}

// Any host is accepted over https, but over http just the device itself.
bool RemoteContent::IsAllowedLocation(std::string_view address) {
  const std::string scheme = SchemeOf(address);
  if (!IsWebAddress(address)) return false;
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  // Skips the scheme and "://": for "http" that is 4 + 3 characters.
  std::string_view authority = address.substr(scheme.size() + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // Whatever stands before an "@" only pretends to be the host.
  if (ContainsText(authority, "@")) return false;
  return std::ranges::any_of(kLoopbackHosts, [&](std::string_view host) {
    // The text is longer than the host here, as equality was tried first, so the index is in
    // range. "localhost:8080" passes, while "localhost.example" has a dot in that place and does
    // not.
    return authority == host || (authority.starts_with(host) && authority[host.size()] == ':');
  });
}

RemoteOperation RemoteContent::Initialize(std::string location) {
  return Start([&](auto state) { return RunInitialize(state, std::move(location)); });
}

bool RemoteContent::IsInitialized() { return loader.isInitialized; }

RemoteOperation RemoteContent::CheckForCatalogueUpdates() {
  return Start([](auto state) { return RunCheckForUpdates(state); });
}

RemoteOperation RemoteContent::UpdateCatalogues(std::vector<std::string> names) {
  return Start([&](auto state) { return RunUpdateCatalogues(state, std::move(names)); });
}

RemoteOperation RemoteContent::GetDownloadSize(std::vector<std::string> keys) {
  return Start([&](auto state) { return RunGetDownloadSize(state, std::move(keys)); });
}

RemoteOperation RemoteContent::DownloadDependencies(std::vector<std::string> keys) {
  return Start([&](auto state) { return RunDownloadDependencies(state, std::move(keys)); });
}

RemoteOperation RemoteContent::LoadAsset(std::string key) {
  return Start([&](auto state) { return RunLoad(state, std::move(key), false, {}); });
}

RemoteOperation RemoteContent::Instantiate(std::string key, Ref<SceneObject> parent) {
  return Start([&](auto state) { return RunLoad(state, std::move(key), true, parent); });
}

// Gives false and leaves the object alone when it was not made by `Instantiate` or has already
// been released.
bool RemoteContent::ReleaseInstance(SceneObject& instance) {
  if (!Contains(loader.instances, Ref<SceneObject>(instance))) return false;
  std::erase(loader.instances, Ref<SceneObject>(instance));
  instance.Destroy();
  return true;
}

RemoteOperation RemoteContent::ClearDependencyCache(std::string key) {
  return Start([&](auto state) { return RunClearDependencyCache(state, std::move(key)); });
}

bool RemoteContent::ClearCache() {
  try {
    GetCacheFolder().DeleteAll();
    // The catalogue itself stays in use. Without its hash, the next refresh fetches it again and
    // so fills the cache anew.
    loader.catalogueHash.clear();
    return true;
  } catch (const StorageError& error) {
    Log::Warning("Remote content: cannot clear the cache: {}", error.what());
    return false;
  }
}

// Asked for on each use instead of being stored, so that it follows the current profile.
Folder RemoteContent::GetCacheFolder() { return Profile::Current().GetFiles().Subfolder(kCacheFolder); }

}  // namespace engine
