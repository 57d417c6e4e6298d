#include "features/addressables/addressables_feature_base.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

std::string TextFormOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

REGISTER_COMPONENT(AddressablesFeatureBase, Component);

void AddressablesFeatureBase::OnCreate() {
  GetObject().KeepAcrossScenes();
  _featureCloudResponseKey = GetFeatureCloudResponseKey();
  if (Trim(_featureCloudResponseKey).empty()) {
    _featureCloudResponseKey = NOT_ASSIGNED;
    Utils::SystemLogError("FeatureCloudResponseKey is NOT_ASSIGNED");
  }
  AddressablesManager::Features.push_back(this);
  AddressablesManager::OnGetAddressablesDataAction.Add(this, &AddressablesFeatureBase::OnGetAddressablesData);
  AddressablesManager::OnInitializedAction.Add(this, &AddressablesFeatureBase::OnInitialized);
}

void AddressablesFeatureBase::OnTeardown() { std::erase(*AddressablesManager::Features, Ref(this)); }

std::string AddressablesFeatureBase::DataFileNameKey() const {
  return fmt::format("{}{}{}", AddressablesKeys::KEYS_PREFIX, _featureCloudResponseKey,
                     AddressablesKeys::DATA_FILE_NAME_SUFFIX);
}

void AddressablesFeatureBase::Init(bool didChangeVersion) {
  if (didChangeVersion) {
    FileManager::instance->DeleteTextFile(Utils::GetKeyForEnvironment(DataFileNameKey()));
    return SetDefaultData();
  }
  Json data;
  if (TryLoadSavedData(data) && data.is_object()) return SetData(data);
  SetDefaultData();
}

void AddressablesFeatureBase::OnGetAddressablesData(const AddressablesResponse& response) {
  if (!response.IsResultOk() || !response.jwtData || !response.jwtData->is_object()) return;
  const auto entry = response.jwtData->find(_featureCloudResponseKey);
  if (entry == response.jwtData->end() || !entry->is_object() || entry->empty()) return;
  SetData(*entry);
  SaveData(*entry);
}

void AddressablesFeatureBase::SetData(const Json& data) {
  if (const auto label = data.find("label"); label != data.end()) _addressablesLabel = TextFormOf(*label);
  const auto timeout = data.find("async_operations_timeout");
  _asyncOperationsTimeout = timeout != data.end() && timeout->is_number() ? timeout->get<float>() : 0;
  const auto priority = data.find("download_priority");
  _downloadPriority = priority != data.end() && priority->is_number_integer() ? priority->get<int>() : 0;
  const auto allow = data.find("allow_load_before_audio_ready");
  _allowLoadBeforeAudioReady = allow != data.end() && TextFormOf(*allow) == "1";
  _audioKeys.clear();
  if (const auto keys = data.find("audio_keys"); keys != data.end() && keys->is_array()) {
    for (const Json& key : *keys) {
      if (key.is_string()) _audioKeys.push_back(key.get<std::string>());
    }
  }
}

void AddressablesFeatureBase::SaveData(const Json& data) {
  try {
    FileManager::instance->SaveTextFile(Utils::GetKeyForEnvironment(DataFileNameKey()), WriteJson(data));
  } catch (const std::exception& error) {
    Utils::SystemLogError(fmt::format("Addressables Feature SaveData: [{}]", error.what()));
  }
}

bool AddressablesFeatureBase::TryLoadSavedData(Json& data) {
  const std::optional<std::string> text =
      FileManager::instance->TryLoadTextFile(Utils::GetKeyForEnvironment(DataFileNameKey()));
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
  const Shared<TextAsset> asset =
      Resources::TryLoad<TextAsset>(fmt::format("MivoCore/AF/{}/DefaultData/DefaultData", GetFeatureType()));
  if (!asset) return;
  if (Trim(asset->text).empty())
    return Utils::SystemLogError("AddressablesFeature SetDefaultData: text is null or empty!");
  try {
    SetData(*ParseJsonFile(asset->text, asset->name));
  } catch (const DataError& error) {
    Utils::SystemLogError(fmt::format("AddressablesFeature SetDefaultData: [{}]", error.what()));
  }
}

Json AddressablesFeatureBase::GetFeatureParams() const { return {{"type", fmt::format("{}", GetFeatureType())}}; }

}  // namespace mivo
