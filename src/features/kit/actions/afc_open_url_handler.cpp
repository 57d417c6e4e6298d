/*
 * Turns the configured key into a localized address and hands it to the device; a blank key,
 * missing data or a blank address is logged and ends the call first.
 */
#include "features/kit/actions/afc_open_url_handler.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCOpenUrlHandler, Component, _key, OpenUrl);

void AFCOpenUrlHandler::OpenUrl() {
  if (Trim(_key).empty()) return Utils::SystemLogError("_key is null or white space!", this);
  const Shared<AddressablesCloudData>& data = AddressablesFeatureBase::CurrentData;
  if (!data) return Utils::SystemLogError("CurrentData is null!", this);
  std::string languageCode;
  // The lookup needs `languageCode` as an argument, but nothing here reads it afterwards.
  const std::string url = data->GetLocalizedText(_key, languageCode);
  if (Trim(url).empty()) return Utils::SystemLogError("url is null or white space!", this);
  Device::Current().OpenAddress(url);
}

}  // namespace mivo
