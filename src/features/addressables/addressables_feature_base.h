#pragma once

#include "framework/mivo.h"

namespace mivo {

class AddressablesCloudData;
class AddressablesResponse;

/// The server-driven features. The numbers are what the open and close events carry, the names what a request lists.
ENGINE_ENUM(AddressablesFeatureType, None = 0, ActionBar = 5, MyGames = 6, Feed = 7, Library = 8);

/// The manager of one server-driven feature: it keeps its own data from the server, caches it in a file of its own,
/// and registers with `AddressablesManager`, which downloads its remote screen by its label.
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

  virtual std::string GetFeatureCloudResponseKey() const = 0;
  virtual std::string GetFeatureKey() const = 0;
  virtual AddressablesFeatureType GetFeatureType() const = 0;

  const std::string& AddressablesLabel() const { return _addressablesLabel; }
  float AsyncOperationsTimeout() const { return _asyncOperationsTimeout; }
  int DownloadPriority() const { return _downloadPriority; }
  bool IsPreparing() const { return _isPreparing; }
  /// The name of its private data file.
  std::string DataFileNameKey() const;

 protected:
  void OnCreate() override;
  void OnTeardown() override;

  virtual void SetData(const Json& data);
  virtual void SaveData(const Json& data);
  virtual bool TryLoadSavedData(Json& data);
  void SetDefaultData();

  bool _isPreparing = false;

 private:
  std::string _featureCloudResponseKey;
  std::string _addressablesLabel;
  float _asyncOperationsTimeout = 0;
  bool _allowLoadBeforeAudioReady = false;
  std::vector<std::string> _audioKeys;
  int _downloadPriority = 0;
};

}  // namespace mivo
