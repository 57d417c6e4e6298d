/*
 * Takes one feature from its settings to an open screen. Settings come from the saved file, the
 * shipped default or a server response, and all of them end in `SetData`. `TryInstantiateView`
 * chains `PrepareFeature`, which loads the template by its label into `_activeHandle`, to
 * `TryLoadPreparedFeature`, which picks the remote or the shipped screen. Both choices meet in
 * `TryInstantiateViewImplement`, which has the display turned first and makes the view in the
 * callback. The handle is kept while a remote screen stands and released when that screen goes or
 * a shipped one has taken its place.
 */
#include "features/addressables/addressables_feature_base.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

#include "cloud/analytics/event_data_factory.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_view_base.h"
#include "features/addressables/addressables_manager.h"
#include "features/addressables/addressables_utils.h"
#include "features/kit/remote_data/afcrd_handlers_data.h"
#include "framework/screens/screen_orientation_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

constexpr std::string_view USE_LOCAL = "USE_LOCAL";
constexpr std::string_view FAILED_TO_INSTANTIATE = "Failed_to_instantiate_from_addressables";
constexpr float CLICK_BLOCKER_DELAY = 0.3f;
// Handed to the loader when the caller wants no timeout. It is still a finite value, not a switch
// that turns the limit off.
constexpr float NO_TIMEOUT = 1000;

std::string TextFormOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

/// An address that must be downloaded before the remote screen may speak.
bool IsRemoteAudio(const std::string& url) { return !Trim(url).empty() && url != USE_LOCAL; }

const char* Valid(const RemoteOperation& handle) {
  return handle.IsValid() ? "Handle_is_valid" : "Handle_is_not_valid";
}
const char* Done(const RemoteOperation& handle) { return handle.IsDone() ? "Handle_is_done" : "Handle_is_not_done"; }

}  // namespace

REGISTER_COMPONENT(AddressablesFeatureBase, Component);

void AddressablesFeatureBase::OnCreate() {
  GetObject().KeepAcrossScenes();
  // Read once and kept: the same key finds the feature's entry in a response and names its data
  // file, so the two cannot drift apart.
  _featureCloudResponseKey = GetFeatureCloudResponseKey();
  if (Trim(_featureCloudResponseKey).empty()) {
    _featureCloudResponseKey = NOT_ASSIGNED;
    Utils::SystemLogError("FeatureCloudResponseKey is NOT_ASSIGNED");
  }
  // Being in this list is what gets `Init` called, puts the feature into the server request and
  // has its template downloaded. The manager's `Init` walks the list once, so a feature must
  // register before that.
  AddressablesManager::Features.push_back(this);
  AddressablesManager::OnGetAddressablesDataAction.Add(this, &AddressablesFeatureBase::OnGetAddressablesData);
  AddressablesManager::OnInitializedAction.Add(this, &AddressablesFeatureBase::OnInitialized);
}

void AddressablesFeatureBase::OnTeardown() {
  // Undoes the three registrations of `OnCreate`, so that neither the list nor the two events
  // still refer to this feature.
  std::erase(*AddressablesManager::Features, Ref(this));
  AddressablesManager::OnGetAddressablesDataAction.Remove(this);
  AddressablesManager::OnInitializedAction.Remove(this);
}

std::string AddressablesFeatureBase::DataFileNameKey() const {
  // This is the name before the environment is applied. Saving, loading and deleting all pass it
  // through `Utils::GetKeyForEnvironment`, and new uses must do the same to reach the same file.
  return fmt::format("{}{}{}", AddressablesKeys::KEYS_PREFIX, _featureCloudResponseKey,
                     AddressablesKeys::DATA_FILE_NAME_SUFFIX);
}

void AddressablesFeatureBase::Init(bool didChangeVersion) {
  // Data saved under another version is deleted rather than read, and the feature starts from its
  // shipped settings until the server answers.
  if (didChangeVersion) {
    FileManager::instance->DeleteTextFile(Utils::GetKeyForEnvironment(DataFileNameKey()));
    return SetDefaultData();
  }
  Json data;
  // A saved text that parses but is no object, such as a bare list, counts as no saved data.
  if (TryLoadSavedData(data) && data.is_object()) return SetData(data);
  SetDefaultData();
}

void AddressablesFeatureBase::OnGetAddressablesData(const AddressablesResponse& response) {
  // The manager raises this event after it has taken in the shared data of the same response, so
  // `LatestData` is already up to date when the audio addresses are looked up below.
  if (!response.IsResultOk() || !response.jwtData || !response.jwtData->is_object()) return;
  const auto entry = response.jwtData->find(_featureCloudResponseKey);
  // An absent or empty entry changes nothing: the feature keeps the settings it has.
  if (entry == response.jwtData->end() || !entry->is_object() || entry->empty()) return;
  SetData(*entry);
  SaveData(*entry);
  // Must follow `SetData`, which fills the `_audioKeys` that this call walks through.
  EnsureAudioClips();
}

void AddressablesFeatureBase::SetData(const Json& data) {
  // Missing members are not treated alike. The label and the handler settings keep their former
  // values, while the timeout and the priority go back to 0, the audio flag to false and the audio
  // keys to none.
  if (const auto label = data.find("label"); label != data.end()) _addressablesLabel = TextFormOf(*label);
  const auto timeout = data.find("async_operations_timeout");
  _asyncOperationsTimeout = timeout != data.end() && timeout->is_number() ? timeout->get<float>() : 0;
  const auto priority = data.find("download_priority");
  // Only whole numbers count: 3 is taken, while 3.5 or the text "3" gives 0.
  _downloadPriority = priority != data.end() && priority->is_number_integer() ? priority->get<int>() : 0;
  const auto allow = data.find("allow_load_before_audio_ready");
  // Both the number 1 and the text "1" switch this on. A JSON `true` reads as "true" and leaves it
  // off.
  _allowLoadBeforeAudioReady = allow != data.end() && TextFormOf(*allow) == "1";
  _audioKeys.clear();
  if (const auto keys = data.find("audio_keys"); keys != data.end() && keys->is_array()) {
    for (const Json& key : *keys) {
      if (key.is_string()) _audioKeys.push_back(key.get<std::string>());
    }
  }
  const auto handlersData = data.find("afcrd_data");
  if (handlersData != data.end() && handlersData->is_string() && !handlersData->get_ref<const std::string&>().empty()) {
    // The new settings are parsed before the old ones are replaced, so a null result leaves the
    // former settings in place.
    if (Shared<AFCRDHandlersData> parsed = AFCRDHandlersData::Parse(handlersData->get_ref<const std::string&>())) {
      _afcrdHandlersData = std::move(parsed);
    }
  }
}

void AddressablesFeatureBase::SaveData(const Json& data) {
  // A failed save is logged and goes no further. The settings are already in memory, so this run
  // is not affected.
  try {
    FileManager::instance->SaveTextFile(Utils::GetKeyForEnvironment(DataFileNameKey()), WriteJson(data));
  } catch (const std::exception& error) {
    Utils::SystemLogError(fmt::format("Addressables Feature SaveData: [{}]", error.what()));
  }
}

bool AddressablesFeatureBase::TryLoadSavedData(Json& data) {
  const std::optional<std::string> text =
      FileManager::instance->TryLoadTextFile(Utils::GetKeyForEnvironment(DataFileNameKey()));
  // No file and unreadable text both give false, and `data` is assigned only after a successful
  // parse. `Init` then turns to the shipped settings.
  if (!text) return false;
  try {
    data = *ParseJson(*text, DataFileNameKey());
    return true;
  } catch (const DataError& error) {
    Utils::SystemLogError(fmt::format("Addressables TryLoadDate: [{}]", error.what()));
    return false;
  }
}

void AddressablesFeatureBase::SetDefaultData() {
  // The feature type's name is the folder: `Feed` reads
  // "MivoCore/AF/Feed/DefaultData/DefaultData".
  const Shared<TextAsset> asset =
      Resources::TryLoad<TextAsset>(fmt::format("MivoCore/AF/{}/DefaultData/DefaultData", GetFeatureType()));
  // A feature may ship without defaults, so this is not logged. Its label then stays empty until
  // the server sends one, and `PrepareFeature` ends in the fallback.
  if (!asset) return;
  if (Trim(asset->text).empty())
    return Utils::SystemLogError("AddressablesFeature SetDefaultData: text is null or empty!");
  try {
    SetData(*ParseJsonFile(asset->text, asset->name));
  } catch (const DataError& error) {
    Utils::SystemLogError(fmt::format("AddressablesFeature SetDefaultData: [{}]", error.what()));
  }
}

void AddressablesFeatureBase::EnsureAudioClips() {
  const Ref<RemoteAssetsManager>& assets = RemoteAssetsManager::Instance;
  const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
  // The latest data, not the current one: after a shipped screen that has no addresses, and would let the
  // downloaded clips go.
  if (!assets || !manager || !manager->LatestData) return;
  RemoteAssetsGCManager::AssetNames assetNames;
  for (const std::string& key : _audioKeys) {
    const std::string url = manager->LatestData->GetLocalizedAudioUrl(key);
    // Blank addresses and `USE_LOCAL` need no download, so they are also left out of the required
    // names.
    if (!IsRemoteAudio(url)) continue;
    std::string assetName = assets->DownloadAudioClipIfNeeded(url);
    assets->PutOnTopOfTheDownloadRequestsQueueIfInQueue(assetName);
    assetNames.Add(std::move(assetName));
  }
  // Also called with an empty set, when the feature has no remote audio.
  RemoteAssetsGCManager::SetRequiredAduioClips(GetFeatureKey(), assetNames);
}

bool AddressablesFeatureBase::HasAllRequiredAudioClips() const {
  // Without keys there is nothing to wait for, so the answer is yes even when the managers are
  // missing.
  if (_audioKeys.empty()) return true;
  const Ref<RemoteAssetsManager>& assets = RemoteAssetsManager::Instance;
  const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
  // Readiness cannot be checked here, so the answer is no, which leads to the shipped screen
  // unless the server allows opening early.
  if (!assets || !manager || !manager->LatestData) return false;
  for (const std::string& key : _audioKeys) {
    const std::string url = manager->LatestData->GetLocalizedAudioUrl(key);
    // The file on disk decides, not the request: a clip that is still queued or downloading counts
    // as missing.
    if (IsRemoteAudio(url) && !FileManager::instance->AudioClipExists(assets->GetAudioClipNameForUrl(url)))
      return false;
  }
  return true;
}

void AddressablesFeatureBase::TryInstantiateView() {
  // Passes false because `PrepareFeature` has its own reports for a load that brought no template;
  // true would send a second event for the same problem.
  PrepareFeature(true, true, {this, [this] { TryLoadPreparedFeature(false); }});
}

void AddressablesFeatureBase::PrepareFeature(bool showClickBlocker, bool useTimeout, Callback<> onFinish) {
  // `DownloadDependenciesIfNeeded` waits on this flag, so each way out of this method has to run
  // `finish`, or the downloads of the other features stand still.
  _isPreparing = true;
  Callback<> finish = {this, [this, onFinish = std::move(onFinish)] {
                         // The flag falls only after the callback, so code that runs inside
                         // `onFinish` still sees `IsPreparing()` as true.
                         onFinish();
                         _isPreparing = false;
                       }};
  const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
  // This and the next two exits call `finish` directly, so `onFinish` may run before
  // `PrepareFeature` returns.
  if (!manager || manager->UseFallbacks) return finish();
  if (_addressablesLabel.empty()) {
    Utils::SystemLog("AddressablesFeature: Fallback. (Label not assigned yet)");
    CreateAnalyticsEvent({std::string(FAILED_TO_INSTANTIATE), "No_Label"});
    return finish();
  }
  if (AddressablesManager::URL.empty()) {
    Utils::SystemLog("AddressablesFeature: Fallback. (No URL)");
    CreateAnalyticsEvent({std::string(FAILED_TO_INSTANTIATE), "No_Url"});
    return finish();
  }
  if (showClickBlocker && WindowManager::instance) WindowManager::instance->ShowClickBlocker(CLICK_BLOCKER_DELAY);
  // Queued before the template load starts, so the clips have that time to arrive before
  // `HasAllRequiredAudioClips` is asked.
  EnsureAudioClips();
  auto onLoaded = [this, showClickBlocker, finish = std::move(finish)](const RemoteOperation& handle) {
    // The window manager is looked up again, as it may have gone while the load ran.
    if (showClickBlocker && WindowManager::instance) WindowManager::instance->HideClickBlocker();
    // Set before `finish`, which may build the screen that uses this data. Without latest data an
    // empty object stands in, so that lookups give empty strings rather than meet a null pointer.
    const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
    *CurrentData = manager && manager->LatestData ? manager->LatestData : MakeShared<AddressablesCloudData>();
    // Kept even when the load failed: `TryLoadPreparedFeature` tests it again, and a valid handle
    // still has to be released.
    _activeHandle = handle;
    if (handle.IsValid() && handle.IsDone() && handle.GetResult()) return finish();
    if (handle.IsValid() && handle.IsDone()) {
      Utils::SystemLog("AddressablesFeature: Fallback. (No Result)");
      // Runs before the event, so if the shipped screen is already up, the event carries that
      // screen's analytics name instead of "0".
      finish();
      return CreateAnalyticsEvent({std::string(FAILED_TO_INSTANTIATE), "Handle_result_is_null"});
    }
    Utils::SystemLog(
        fmt::format("AddressablesFeature: Fallback. ( isValid[{}] isDone[{}] )", handle.IsValid(), handle.IsDone()));
    finish();
    CreateAnalyticsEvent({std::string(FAILED_TO_INSTANTIATE), Valid(handle), Done(handle)});
  };
  StartRoutine(AddressablesUtils::TryLoadAssetAsync(_addressablesLabel, {this, std::move(onLoaded)},
                                                    useTimeout ? _asyncOperationsTimeout : NO_TIMEOUT));
}

bool AddressablesFeatureBase::TryLoadPreparedFeature(bool reportHandleProblems) {
  const RemoteOperation& handle = _activeHandle;
  const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
  // The server's command wins even over a template that is already loaded; the shipped screen then
  // releases the handle.
  if (manager && manager->UseFallbacks) {
    Utils::SystemLog("AddressablesFeature: Fallback. (By server command)");
  } else if (handle.IsValid() && handle.IsDone() && handle.GetResult()) {
    // With the flag set, the files are not looked at and the remote screen may open before its
    // audio is there.
    if (_allowLoadBeforeAudioReady || HasAllRequiredAudioClips()) {
      if (TryInstantiateViewFromAddressables(handle.GetResult())) {
        Utils::SystemLog("AddressablesFeature: Loaded.");
        return true;
      }
      Utils::SystemLog("AddressablesFeature: Fallback. (Failed To Instantiate Addressables Prefab)");
      CreateAnalyticsEvent({std::string(FAILED_TO_INSTANTIATE), "TryInstantiateViewFromAddressables_failed"});
    } else {
      CreateAnalyticsEvent({std::string(FAILED_TO_INSTANTIATE), "Not_All_AudioClips_Downloaded"});
    }
  } else if (reportHandleProblems) {
    const bool hasResult = handle.IsValid() && handle.IsDone() && handle.GetResult();
    Utils::SystemLog(
        fmt::format("AddressablesFeature: Fallback. Handle Problem isHandleValid[{}] handleIsDone[{}] "
                    "hasResult[{}]",
                    handle.IsValid(), handle.IsDone(), hasResult));
    CreateAnalyticsEvent(
        {std::string(FAILED_TO_INSTANTIATE), Valid(handle), Done(handle), hasResult ? "has_result" : "has_no_result"});
  }
  // Reached from each branch that has not opened the remote screen, so a problem with the remote
  // template still leads to the shipped one.
  return TryInstantiateViewFromResources();
}

bool AddressablesFeatureBase::TryInstantiateViewFromAddressables(const Ref<SceneObject>& original) {
  if (!original) {
    Utils::SystemLogError("Addressables Prefab is null!");
    return false;
  }
  // The component is looked up on the template itself, before any copy is made, so a wrong
  // template is refused without leaving an object behind.
  const Ref<AddressablesFeatureViewBase> view = original->GetComponent<AddressablesFeatureViewBase>();
  if (!view) {
    Utils::SystemLogError("Addressable dosen't contain component: [AddressablesFeatureViewBase]");
    return false;
  }
  // No success callback here: the remote screen still needs its handle, which
  // `OnAddressableViewDestroy` releases when the screen goes.
  return TryInstantiateViewImplement(view, true, {});
}

bool AddressablesFeatureBase::TryInstantiateViewFromResources() {
  const Ref<AddressablesFeatureViewBase> original =
      Templates::Load<AddressablesFeatureViewBase>(GetFallbackResourcesPath());
  // Only the screen's own data: the latest data stays, and with it the addresses of the downloaded audio.
  if (const Ref<AddressablesManager>& manager = AddressablesManager::Instance) {
    *CurrentData = manager->EnsureDefaultData();
  }
  // The handle goes only after the shipped screen has been created. If the turn fails, the
  // callback does not run and the handle stays.
  return TryInstantiateViewImplement(original, false, {this, [this] { ReleaseActiveHandleIfNeeded(); }});
}

bool AddressablesFeatureBase::TryInstantiateViewImplement(const Ref<AddressablesFeatureViewBase>& original,
                                                          bool fromRemote, Callback<> onSuccess) {
  if (!original) {
    Utils::SystemLogError(fmt::format("View is null for path[{}]", GetFallbackResourcesPath()));
    return false;
  }
  const Ref<ScreenOrientationManager>& orientation = ScreenOrientationManager::Instance;
  // Without an orientation manager, the current shape of the display stands for the game's own.
  const ScreenType gameScreenType = orientation ? orientation->GetGameScreenType() : Utils::GetScreenType();
  const AddressablesFeatureViewBase::OrientationType type = original->GetOrientationType();
  // A template must state its orientation, since the code below reads anything but landscape as
  // portrait.
  if (type == AddressablesFeatureViewBase::OrientationType::None) {
    Utils::SystemLogError(fmt::format("No case found for OrientationType[{}]", type));
    return false;
  }
  const bool landscape = type == AddressablesFeatureViewBase::OrientationType::Landscape;
  // A portrait game with a landscape screen gives false against true and is refused, unless the
  // feature allows it. A refused remote screen still leads to a try with the shipped one.
  if (!AllowNonGameScreenOrientation() && ScreenTypeExtensionMethods::IsLandscape(gameScreenType) != landscape) {
    Utils::SystemLogError("Must use game's orientation!");
    return false;
  }
  Callback<bool> onTurned = {this, [this, original, fromRemote, onSuccess = std::move(onSuccess)](bool success) {
                               if (!success) return Utils::SystemLogError("Screen Orientation Error!");
                               // The turn may take a while, and the template may have been
                               // unloaded by then.
                               if (!original) return;
                               _currentView = Instantiate(*original);
                               // The order matters. `Init` sets the manager and the origin that
                               // `OnCreated` reports, and `_currentView` must already be assigned
                               // because the report reads the analytics name through it.
                               _currentView->Init(this, fromRemote);
                               _currentView->OnCreated();
                               onSuccess();
                             }};
  // With nobody to turn the display, the screen is made at once in the present orientation.
  if (!orientation) {
    onTurned(true);
  } else if (landscape) {
    orientation->EnterLandscape(std::move(onTurned));
  } else {
    orientation->EnterPortrait(std::move(onTurned));
  }
  // Means that the checks passed and the turn was asked for. The view may not exist yet, and a
  // failed turn is only logged.
  return true;
}

void AddressablesFeatureBase::ReleaseActiveHandleIfNeeded(Callback<> onComplete) {
  // With no valid handle there is nothing to release, and `onComplete` does not run.
  if (!_activeHandle.IsValid()) return;
  if (_activeHandle.IsDone()) {
    AddressablesUtils::ReleaseHandle(_activeHandle);
    return onComplete();
  }
  // A load in progress is not cut short; the release waits for its end.
  _activeHandle.OnCompletedAction().Add(this, [this, onComplete = std::move(onComplete)](const RemoteOperation&) {
    // A remote screen may have opened while the load was running, and it still lives from this
    // handle.
    if (_currentView && _currentView->IsAddressable()) return;
    AddressablesUtils::ReleaseHandle(_activeHandle);
    onComplete();
  });
}

void AddressablesFeatureBase::OnAddressableViewDestroy() {
  // The view calls this from its teardown, and only when it came from the remote template.
  if (_activeHandle.IsValid() && _activeHandle.IsDone()) AddressablesUtils::ReleaseHandle(_activeHandle);
}

void AddressablesFeatureBase::CreateAnalyticsEvent(std::vector<std::string> items) const {
  // With no screen open and no label yet, a failed start sends the feature key, "", "0",
  // "Failed_to_instantiate_from_addressables" and "No_Label". Readers depend on position, so the
  // first three always stand, even when empty.
  std::vector<std::string> all = {GetFeatureKey(), _addressablesLabel,
                                  _currentView ? _currentView->AnalyticsID() : "0"};
  all.insert(all.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  EventDataFactory::CreateUserInteraction(std::move(all));
}

// For `Feed` this gives {"type": "Feed"}, one element of the list that the manager sends as
// "types".
Json AddressablesFeatureBase::GetFeatureParams() const { return {{"type", fmt::format("{}", GetFeatureType())}}; }

}  // namespace mivo
