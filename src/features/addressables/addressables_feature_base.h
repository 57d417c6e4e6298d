#pragma once

#include "engine/scene/remote_content.h"
#include "framework/mivo.h"

namespace mivo {

class AddressablesCloudData;
class AddressablesFeatureViewBase;
class AddressablesResponse;
struct AFCRDHandlersData;

/// The server-driven features. The numbers are what the open and close events carry, the names what a request lists.
ENGINE_ENUM(AddressablesFeatureType, None = 0, ActionBar = 5, MyGames = 6, Feed = 7, Library = 8);

/// The manager of one server-driven feature: it keeps its own data from the server, caches it in a file of its own,
/// and registers with `AddressablesManager`, which downloads its remote screen by its label. It opens that screen, or
/// the one that the app ships when the remote one cannot be had, in the orientation that the screen needs.
class AddressablesFeatureBase : public Component {
  ENGINE_TYPE(AddressablesFeatureBase);

 public:
  static constexpr std::string_view NOT_ASSIGNED = "NOT_ASSIGNED";

  /// The shared data of the feature screen being built.
  static inline PerRun<Shared<AddressablesCloudData>> CurrentData;

  virtual void Init(bool didChangeVersion);
  virtual void OnGetAddressablesData(const AddressablesResponse& response);
  virtual void OnInitialized() {}
  virtual void OnGameResumeAfterTryGetAddressablesData() {}
  virtual Json GetFeatureParams() const;
  /// The screen now, from the remote template when it is loaded and its audio allows, else the shipped one.
  virtual void TryInstantiateView();
  /// Loads the remote template in the background. `onFinish` runs once the load has ended, also when there is none.
  virtual void PrepareFeature(bool showClickBlocker, bool useTimeout, Callback<> onFinish = {});
  /// Whether a screen was opened, or will be once the screen has turned.
  bool TryLoadPreparedFeature(bool reportHandleProblems);
  /// Queues the downloads of the feature's spoken audio, first in the line.
  void EnsureAudioClips();
  bool HasAllRequiredAudioClips() const;
  virtual void OnAddressableViewDestroy();
  /// Sends one user-interaction item: the feature key, its label, the screen's analytics name, then `items`.
  void CreateAnalyticsEvent(std::vector<std::string> items) const;

  virtual std::string GetFeatureCloudResponseKey() const = 0;
  virtual std::string GetFeatureKey() const = 0;
  virtual AddressablesFeatureType GetFeatureType() const = 0;
  /// The shipped screen, portrait or landscape by `Utils::IsPortrait`.
  virtual std::string GetFallbackResourcesPath() const = 0;
  /// Whether its screen may turn the display away from the game's own orientation.
  virtual bool AllowNonGameScreenOrientation() const { return true; }

  const std::string& AddressablesLabel() const { return _addressablesLabel; }
  float AsyncOperationsTimeout() const { return _asyncOperationsTimeout; }
  int DownloadPriority() const { return _downloadPriority; }
  /// The settings that the server gives the remote-data handlers of its screen; none without.
  const Shared<AFCRDHandlersData>& GetAFCRDHandlersData() const { return _afcrdHandlersData; }
  bool IsPreparing() const { return _isPreparing; }
  const Ref<AddressablesFeatureViewBase>& CurrentView() const { return _currentView; }
  const RemoteOperation& ActiveHandle() const { return _activeHandle; }
  /// The name of its private data file.
  std::string DataFileNameKey() const;

 protected:
  void OnCreate() override;
  void OnTeardown() override;

  virtual void SetData(const Json& data);
  virtual void SaveData(const Json& data);
  virtual bool TryLoadSavedData(Json& data);
  void SetDefaultData();

  virtual bool TryInstantiateViewFromResources();
  virtual bool TryInstantiateViewFromAddressables(const Ref<SceneObject>& original);
  bool TryInstantiateViewImplement(const Ref<AddressablesFeatureViewBase>& original, bool fromRemote,
                                   Callback<> onSuccess);
  /// Lets the remote template go once a shipped screen has replaced it.
  void ReleaseActiveHandleIfNeeded(Callback<> onComplete = {});

  bool _isPreparing = false;
  RemoteOperation _activeHandle;
  Ref<AddressablesFeatureViewBase> _currentView;

 private:
  std::string _featureCloudResponseKey;
  std::string _addressablesLabel;
  float _asyncOperationsTimeout = 0;
  bool _allowLoadBeforeAudioReady = false;
  std::vector<std::string> _audioKeys;
  int _downloadPriority = 0;
  Shared<AFCRDHandlersData> _afcrdHandlersData;
};

}  // namespace mivo
