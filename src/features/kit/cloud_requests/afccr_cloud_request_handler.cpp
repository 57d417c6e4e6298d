/*
 * Sends one cloud operation and shares the data of its reply with the other components through a
 * static map keyed by `_responseKey`. PerformAction starts the SendRequest routine, which may wait
 * for the user, checks the operation and sends it; OnResponse then updates the texture group,
 * stores the data and runs `_onFinish`, in that order. A flag keeps a second request from starting
 * while one is under way. The map outlives the component, so OnTeardown takes the entry out unless
 * the settings say to keep it.
 */
#include "features/kit/cloud_requests/afccr_cloud_request_handler.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/response.h"
#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "features/addressables/addressables_manager.h"
#include "features/kit/cloud_requests/afccr_media.h"
#include "features/kit/core/afc_template_guards.h"
#include "features/library/data/library_data_manager.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCCRCloudRequestHandler, AFCMessageDrivenHandlerBase, _op, _sendScreenDimensions,
                   _sendInstalledGamesList, _waitForUserSpecificData, _onFinish, _group, _responseKey,
                   _keepResponseDataPostDestroy, _textureComponents, SendCloudRequest);

bool AFCCRCloudRequestHandler::TryGetResponseData(std::string_view key, ResponseData& data) {
  // Cleared first, so a caller that reuses its pointer never sees the data of an earlier lookup
  // after a failure.
  data = nullptr;
  if (Trim(key).empty()) {
    Utils::SystemLogError("key is null or white space!");
    return false;
  }
  const auto found = _allResponsesData.find(key);
  if (found == _allResponsesData.end()) return false;
  data = found->second;
  return true;
}

void AFCCRCloudRequestHandler::PerformAction() {
  // A call during a request is dropped, not queued. The flag also covers the wait for the user in
  // SendRequest, so repeated calls cannot pile up routines.
  if (_isGettingDataInProgress) return;
  _isGettingDataInProgress = true;
  StartRoutine(SendRequest());
}

Routine AFCCRCloudRequestHandler::SendRequest() {
  if (_waitForUserSpecificData) {
    while (!*User::IsReadyForUserSpecificData) co_await NextFrame();
  }
  // The operation comes with the template, which may have come from the server: only those the app lists go out.
  if (!AFCTemplateGuards::IsCloudOperationAllowed(_op) || !MivoCloudManager::Instance) {
    // No reply will come on this path, so the flag has to be cleared here or the component could
    // never send again.
    _isGettingDataInProgress = false;
    co_return;
  }
  Json data = {{"addressables_version", AddressablesManager::ADDRESSABLES_VERSION}};
  if (_sendScreenDimensions) {
    data["screen_width"] = Screen::GetWidth();
    data["screen_height"] = Screen::GetHeight();
  }
  if (_sendInstalledGamesList && LibraryDataManager::Instance) {
    const Shared<const std::vector<int>> games = LibraryDataManager::Instance->GetInstalledGames();
    // The field is sent even when the list is null, as an empty array.
    data["installed_games"] = games ? *games : std::vector<int>();
  }
  MivoCloudManager::Instance->SendLoggedOperation(_op, std::move(data), {this, &AFCCRCloudRequestHandler::OnResponse});
}

void AFCCRCloudRequestHandler::OnResponse(const Response& response) {
  // Cleared before the checks, so that a failed reply does not block the next request and
  // `_onFinish` may itself start one. `_onFinish` does not run for a failed or unverified reply.
  _isGettingDataInProgress = false;
  if (!response.IsResultOk()) return;
  // Only what the service signed is kept: readers take addresses and games out of it.
  if (!response.jwtData || !response.jwtData->is_object()) {
    return Utils::SystemLogError(fmt::format("The reply of op[{}] has no verified data", _op));
  }
  UpdateTextureGroup(*response.jwtData);
  // Stored before `_onFinish`, whose calls may look the data up by its key.
  StoreResponse(response.jwtData);
  _onFinish();
}

// Reads the addresses from the reply passed in, since the data is not in the map yet. Textures
// without an address are left out, but the group is set even if no names remain.
void AFCCRCloudRequestHandler::UpdateTextureGroup(const Json& data) const {
  if (Trim(_group).empty() || !RemoteAssetsManager::Instance) return;
  RemoteAssetsGCManager::AssetNames names;
  for (const Ref<AFCCRTextureComponent>& texture : _textureComponents) {
    if (!texture) continue;
    const std::optional<std::string> url = texture->GetUrlIn(data);
    if (url && !Trim(*url).empty()) names.Add(RemoteAssetsManager::Instance->GetTextureNameForUrl(*url));
  }
  RemoteAssetsGCManager::SetRequiredTextures("AFCCR_" + _group, names, /*areSharedAssets=*/true);
}

void AFCCRCloudRequestHandler::StoreResponse(ResponseData data) {
  if (Trim(_responseKey).empty()) return Utils::SystemLogError("_responseKey is null or white space!");
  _responseData = data;
  (*_allResponsesData)[_responseKey] = std::move(data);
}

void AFCCRCloudRequestHandler::OnTeardown() {
  AFCMessageDrivenHandlerBase::OnTeardown();
  if (_keepResponseDataPostDestroy || !_responseData) return;
  // Another requester may have stored a newer reply under the key since: that one stays.
  const auto found = _allResponsesData.find(_responseKey);
  // Compares pointers, not contents: a later reply with equal JSON is still another object, and
  // its entry is kept.
  if (found != _allResponsesData.end() && found->second == _responseData) _allResponsesData.erase(found);
}

}  // namespace mivo
